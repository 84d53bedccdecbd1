#include "world/money/widget_money_collector.h"

#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <cmath>
#include <string>

HEARTH_COMPONENT(WidgetMoneyCollector);

namespace {
constexpr float kMoveDelay = 1.f;
}  // namespace

void WidgetMoneyCollector::Describe(hearth::Fields& f) { f("coin", coin); }

void WidgetMoneyCollector::Show(bool) { Owner().SetActive(true); }
void WidgetMoneyCollector::Hide(bool) { Owner().SetActive(false); }

void WidgetMoneyCollector::CollectMoney(hearth::Vec3 moneySpawnPos, hearth::Vec3 moneyTargetPos, int moneyCount,
                                        int walletCount, float walletUpdateDelay) {
    // The money is paid now: neither hiding the collector nor quitting while the coins fly can lose it.
    PlayerData& player = PlayerData::Instance();
    const int before = player.money.Value();
    player.money = SaturatingAdd(before, moneyCount);
    player.money.Save();
    Show(false);
    StartRoutine(Flight(moneySpawnPos, moneyTargetPos, before, moneyCount, walletCount, walletUpdateDelay));
}

void WidgetMoneyCollector::LaunchCoin(hearth::Vec3 from, hearth::Vec3 to, float delay, bool punch) {
    if (!coin) {
        hearth::log::Error("WidgetMoneyCollector has no coin to fly");
        return;
    }
    hearth::Object* holder = Owner().Children().empty() ? &Owner() : Owner().Children().front().Get();
    hearth::Handle<hearth::Object> made = coin->Instantiate(holder ? holder->Self() : OwnerHandle());
    if (!made) return;
    made->SetPosition(from);
    made->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
    MoneyParticlePart* part = made->Get<MoneyParticlePart>();
    if (!part) {
        hearth::log::Error("The collector's coin has no MoneyParticlePart");
        hearth::World::Current().Destroy(made);
        return;
    }
    const hearth::ParticleEffect* effect = made->GetInChildren<hearth::ParticleEffect>(true);
    float duration = effect ? effect->Settings().duration : kMoveDelay;
    std::function<void()> arrived;
    if (punch)
        arrived = [] {
            if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) wallet->MoneyPunch();
        };
    part->MoveToPosition(to, std::max(0.f, duration - kMoveDelay), delay, std::move(arrived));
}

hearth::Routine WidgetMoneyCollector::Flight(hearth::Vec3 from, hearth::Vec3 to, int paidFrom, int paid, int coins,
                                             float counterDelay) {
    for (int i = 0; i + 1 < coins; ++i) {
        LaunchCoin(from, to, kMoveDelay - 0.01f * static_cast<float>(i), true);
        co_await hearth::Wait(0.025f);
    }
    // Only the display counts up; the saved money was paid at the call.
    const int total = SaturatingAdd(paidFrom, paid);
    hearth::Handle<WidgetMoneyCollector> self(this);
    auto show = [](int value) {
        if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>())
            if (hearth::ui::Label* label = wallet->MoneyConutText()) label->SetText(std::to_string(value));
    };
    hearth::tween::Value(static_cast<float>(paidFrom), static_cast<float>(total), 0.8f,
                         [show](float value) { show(static_cast<int>(value)); })
        .Target(this)
        .Delay(counterDelay)
        .OnComplete([self, show, total] {
            show(total);
            if (self) self->Hide(false);
        });
    LaunchCoin(from, to, kMoveDelay - 0.01f * static_cast<float>(std::max(coins - 1, 0)), false);
}
