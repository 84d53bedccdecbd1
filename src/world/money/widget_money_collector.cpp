/*
 * Pays a sum into the save and then plays the payout. CollectMoney stores the new balance,
 * activates the object and starts Flight, which launches the coins one by one and tweens the
 * wallet's label from the old balance to the new. The wallet is looked up afresh through UIScreens
 * at each step, so a wallet that is absent only costs the display. The end of the count hides the
 * collector again.
 */
#include "world/money/widget_money_collector.h"

#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"

#include <cmath>
#include <string>

HEARTH_COMPONENT(WidgetMoneyCollector);

namespace {
// Serves both as the first coin's wait and as the share of the effect's duration that is not
// flight. As the two are equal, that coin lands one effect duration after its launch.
constexpr float kMoveDelay = 1.f;
}  // namespace

void WidgetMoneyCollector::Describe(hearth::Fields& f) { f("coin", coin); }

void WidgetMoneyCollector::Show(bool) { Owner().SetActive(true); }
void WidgetMoneyCollector::Hide(bool) { Owner().SetActive(false); }

void WidgetMoneyCollector::CollectMoney(hearth::Vec3 moneySpawnPos, hearth::Vec3 moneyTargetPos, int moneyCount,
                                        int walletCount, float walletUpdateDelay) {
    // The money is paid now: neither hiding the collector nor quitting while the coins fly can lose it.
    PlayerData& player = PlayerData::Instance();
    // Taken before the payment because Flight counts up from the old balance; it repeats the same
    // SaturatingAdd, so the label ends on the sum saved here.
    const int before = player.money.Value();
    player.money = SaturatingAdd(before, moneyCount);
    player.money.Save();
    // Each finished payout deactivates the collector, so it has to be activated again before the
    // next routine starts.
    Show(false);
    StartRoutine(Flight(moneySpawnPos, moneyTargetPos, before, moneyCount, walletCount, walletUpdateDelay));
}

void WidgetMoneyCollector::LaunchCoin(hearth::Vec3 from, hearth::Vec3 to, float delay, bool punch) {
    if (!coin) {
        hearth::log::Error("WidgetMoneyCollector has no coin to fly");
        return;
    }
    // Coins go under the first child if there is one; with no children, or an empty first handle,
    // they go under the collector itself.
    hearth::Object* holder = Owner().Children().empty() ? &Owner() : Owner().Children().front().Get();
    std::function<void()> arrived;
    if (punch)
        arrived = [] {
            if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) wallet->MoneyPunch();
        };
    // Launch overwrites this with the effect's duration and takes kMoveDelay off: 1.8 s leaves a
    // 0.8 s flight. A coin without an effect keeps 1 s and so flies for 0 s.
    float duration = kMoveDelay;
    MoneyParticlePart::Launch(*coin, holder ? holder->Self() : OwnerHandle(), from, to, duration, kMoveDelay, delay,
                              std::move(arrived), "The collector");
}

hearth::Routine WidgetMoneyCollector::Flight(hearth::Vec3 from, hearth::Vec3 to, int paidFrom, int paid, int coins,
                                             float counterDelay) {
    // Sends all coins but the last. For 5 coins the delays are 1.00, 0.99, 0.98 and 0.97 s at
    // launches 0.025 s apart, so they set off about 0.015 s after one another.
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
            // The steps pass through float, which holds whole numbers exactly only up to
            // 16,777,216, so the end writes the integer total itself.
            show(total);
            if (self) self->Hide(false);
        });
    // The last coin lands without popping the wallet. It flies even for a count of 0, where
    // std::max keeps its delay at 1 s.
    LaunchCoin(from, to, kMoveDelay - 0.01f * static_cast<float>(std::max(coins - 1, 0)), false);
}
