/*
 * Keeps the tip jar's look in step with the amount saved in PlayerData and pays that amount out.
 * AddMoney and ClearBank change the saved value, then SetFillLevel redraws the money groups from
 * it. The canCollectTeabank flag gates every payout, so whichever jar pays first, the table's or
 * the popup's, uses it up for all of them. A tap on a table jar leads through a video to
 * ClearBank, which hands the money to WidgetMoneyCollector or, without one, credits it directly.
 * screenMoneyPos has to be set before ClearBank, since the coins start there.
 */
#include "rewards/tea_bank/tea_bank.h"

#include "world/money/money_particle_part.h"
#include "world/money/widget_money_collector.h"
#include "world/money/widget_wallet.h"

#include "services/ads/ad.h"

#include "core/audio/audio_manager.h"
#include "core/camera/eye.h"
#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/base/text.h"
#include "platform/bodies/physics_system.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

HEARTH_COMPONENT(TeaBank);

namespace {
HEARTH_STATIC_RESET([] { TeaBank::isBankNeeded = true; });

constexpr float kAppearHeight = 40.f;
constexpr float kAppearSeconds = 0.4f;
constexpr int kCoinsPerBoost = 10;
constexpr float kWalletUpdateDelay = 0.6f;

// Multiplies in 64 bits and clamps to the int range, so a large jar cannot wrap to a negative
// payout: 3 times 1,000,000,000 gives 2,147,483,647.
int Times(int boost, int money) {
    const std::int64_t product = static_cast<std::int64_t>(boost) * money;
    return static_cast<int>(std::clamp<std::int64_t>(product, INT_MIN, INT_MAX));
}
}  // namespace

void TeaBank::Describe(hearth::Fields& f) {
    f("fillLevels", fillLevels);
    f("rewardFX", rewardFX);
    f("moneyPosition", moneyPosition);
}

void TeaBank::Awake() {
    if (!isBankNeeded) Owner().SetActive(false);
}

void TeaBank::OnEnable() {
    // The order matters. The caps come first because the fill is measured against them, and the
    // effect is hidden before SetFillLevel, which may start it again for a collectable jar.
    ReadRemoteCaps();
    StopFullBankAnimation(true);
    SetFillLevel();
    InputHandler::OnClickEvent.Subscribe(this, &TeaBank::OnClick);
}

// Pairs with the subscription in OnEnable, so a switched-off jar does not react to taps.
void TeaBank::OnDisable() { InputHandler::OnClickEvent.Unsubscribe(this, &TeaBank::OnClick); }

void TeaBank::ReadRemoteCaps() {
    const std::string& text = QuibKit::gameConfig().json_tips;
    if (hearth::IsBlank(text)) return;
    if (std::optional<JSONTips> record = ReadRemoteRecord<JSONTips>(text, "json_tips"))
        SetJSON(*record);
    else
        hearth::log::Warning("Null JSON Room Idle");
}

void TeaBank::SetJSON(const JSONTips& json) {
    // Only steps that have a matching cap change. With five steps and three caps, the first three
    // take new counts and the last two keep theirs, and so the capacity stays too. Surplus caps
    // are ignored.
    const std::size_t count = std::min(fillLevels.size(), json.caps.size());
    for (std::size_t i = 0; i < count; ++i) fillLevels[i].moneyCount = json.caps[i].value;
    hearth::log::Info("JSON Room Idle load done!");
}

int TeaBank::Capacity() const { return fillLevels.empty() ? 0 : fillLevels.back().moneyCount; }

bool TeaBank::IsFull() const {
    if (fillLevels.empty()) return true;
    return PlayerData::Instance().teaBankMoney.Value() >= Capacity();
}

// The loop does not stop at the first unmet step, so the counts are expected to rise. With 10, 50
// and 100, an amount of 60 gives 2. The check for less than 1 keeps a step with a count of 0 from
// showing in an empty jar.
int TeaBank::ReachedSteps(const std::vector<FillLevel>& levels, int money) {
    if (money < 1) return 0;
    int reached = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (money >= levels[i].moneyCount) reached = static_cast<int>(i) + 1;
    return reached;
}

// Hides all the groups first, then shows those reached, so it works for a jar that has shrunk as
// well as for one that has grown. An empty jar returns before the effect can start, even when it
// is marked collectable.
void TeaBank::SetFillLevel() {
    for (FillLevel& level : fillLevels)
        for (hearth::Handle<hearth::Object>& money : level.moneyObjects)
            if (money) money->SetActive(false);
    PlayerData& player = PlayerData::Instance();
    const int reached = ReachedSteps(fillLevels, player.teaBankMoney.Value());
    if (player.teaBankMoney.Value() < 1) return;
    if (player.canCollectTeabank.Value()) StartFullBankAnimation();
    for (int i = 0; i < reached; ++i)
        for (hearth::Handle<hearth::Object>& money : fillLevels[static_cast<std::size_t>(i)].moneyObjects)
            if (money) money->SetActive(true);
}

void TeaBank::AddMoney(int money) {
    if (fillLevels.empty()) {
        hearth::log::Error("The tip jar '{}' has no fill steps: the tips are not kept", Owner().Path());
        return;
    }
    PlayerData& player = PlayerData::Instance();
    const int added = SaturatingAdd(player.teaBankMoney.Value(), money);
    // Money over the capacity is lost: 90 held plus 30 in a jar of 100 stays at 100. The inner max
    // keeps the upper bound from falling below 0, since std::clamp needs its bounds in order.
    player.teaBankMoney = std::clamp(added, 0, std::max(0, Capacity()));
    hearth::log::Info("Add money - {}", money);
    SetFillLevel();
}

void TeaBank::ClearBank(int moneyBoost) {
    PlayerData& player = PlayerData::Instance();
    if (!player.canCollectTeabank.Value()) return;
    // Cleared before anything is paid, so a second call returns at once, and the SetFillLevel
    // calls below do not start the effect again.
    player.canCollectTeabank = false;
    // Worked out while the saved amount is still there; it is set to 0 further down. A boost of 3
    // on 120 pays 360 and asks for 30 coins.
    const int paid = Times(moneyBoost, player.teaBankMoney.Value());
    // The collector credits the money at the call, so the payout and the emptied jar are one frame's saves.
    UIScreens& screens = UIScreens::Instance();
    WidgetMoneyCollector* collector = screens.GetElement<WidgetMoneyCollector>();
    WidgetWallet* wallet = screens.GetElement<WidgetWallet>();
    hearth::ui::RectTransform* target = wallet ? wallet->MoneyImageTransform() : nullptr;
    if (collector) {
        // Without a wallet on screen the coins get their own starting point as the target, and the
        // amount is still handed over in full.
        collector->CollectMoney(screenMoneyPos, target ? MoneyParticlePart::CenterOf(*target) : screenMoneyPos, paid,
                                Times(moneyBoost, kCoinsPerBoost), kWalletUpdateDelay);
    } else {
        hearth::log::Error("No money collector on screen: the tip jar pays without coins");
        player.money = SaturatingAdd(player.money.Value(), paid);
        if (wallet) wallet->UpdateCounter(false);
    }
    player.teaBankMoney = 0;
    Brevano::AudioManager::PlaySfx(&Sounds::moneySpawn);
    StopFullBankAnimation(false);
    SetFillLevel();
    // Every jar shows the one saved content: the table's jar behind the popup empties with the popup's.
    for (TeaBank* other : hearth::World::Current().FindAll<TeaBank>()) {
        if (other == this) continue;
        other->StopFullBankAnimation(false);
        other->SetFillLevel();
    }
}

void TeaBank::TrackRewardedOffer() {
    if (!isBankNeeded || !PlayerData::Instance().canCollectTeabank.Value()) return;
    hearth::log::Info("Track Rewarded Offer Bank");
    QuibKit::trackRewardedOffer(kRewardedOffer);
}

void TeaBank::AnimateBankAppear() {
    if (!isBankNeeded) return;
    // A drop still falling lands first, so the jar always comes back to where it stands.
    if (appear_.IsActive()) appear_.Complete();
    const hearth::Vec3 place = Owner().Position();
    // The jar is lifted before it is switched on, so it does not become active at its resting
    // place first.
    Owner().SetPosition(place + hearth::Vec3(0.f, kAppearHeight, 0.f));
    Owner().SetActive(true);
    appear_ = Owner().Move(place, kAppearSeconds);
    Brevano::AudioManager::PlaySfx(&Sounds::tipJarLand);
}

// The effect grows only when the table's video is ready. Otherwise it stays at scale 0, so the jar
// does not advertise a payout that a tap could not start.
void TeaBank::StartFullBankAnimation() {
    hearth::log::Info("StartFullBankAnimation");
    if (!rewardFX) return;
    hearth::tween::Kill(hearth::TweenTarget(rewardFX));
    rewardFX->SetLocalScale(0.f);
    if (ZQ::AD::IsVideoReady(kTableVideo, true)) rewardFX->Scale(1.f, 0.3f);
}

void TeaBank::StopFullBankAnimation(bool immediatlely) {
    hearth::log::Info("StopFullBankAnimation");
    if (!rewardFX) return;
    // Stops a growth that is still running, which would otherwise compete with the shrink or undo
    // the scale of 0.
    hearth::tween::Kill(hearth::TweenTarget(rewardFX));
    if (immediatlely)
        rewardFX->SetLocalScale(0.f);
    else
        rewardFX->Scale(0.f, 1.f);
}

hearth::Vec3 TeaBank::CallculatePosition() const {
    const hearth::Object& point = moneyPosition ? *moneyPosition : Owner();
    WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>();
    hearth::ui::RectTransform* plane = wallet ? wallet->Owner().Get<hearth::ui::RectTransform>() : nullptr;
    hearth::ui::Canvas* canvas = UIScreens::Instance().canvas.Get();
    std::optional<Eye::ScreenSpot> screen = Eye::Instance().ScreenSpotOf(point.Position());
    // With no screen spot or no canvas there is nothing to map through, so the point's world
    // position is returned unchanged.
    if (!screen || !canvas) return point.Position();
    // The canvas maps its world to screen units; its inverse lays the screen point back on the wallet's plane.
    const float depth = plane ? MoneyParticlePart::CenterOf(*plane).z : 0.f;
    const hearth::Mat4 toWorld = glm::inverse(canvas->WorldToScreen());
    const hearth::Vec4 onPlane = toWorld * hearth::Vec4(screen->point, 0.f, 1.f);
    // Dividing by w turns the homogeneous result back into plain coordinates. Depth is taken from
    // the wallet's centre, or is 0 without a wallet.
    return {onPlane.x / onPlane.w, onPlane.y / onPlane.w, depth};
}

void TeaBank::OnClick(const InputHandler::PointerEvent& event) {
    if (!PlayerData::Instance().canCollectTeabank.Value()) return;
    hearth::SceneCamera* camera = Eye::Instance().MainCamera();
    hearth::PhysicsSystem* physics = hearth::World::Current().FindService<hearth::PhysicsSystem>();
    if (!camera || !physics) return;
    std::optional<hearth::SceneRaycastHit> hit =
        physics->Raycast(camera->ScreenPointToRay(event.position), hearth::kUnlimited, ~0u, hearth::QueryTriggers::Hit);
    // Every enabled jar gets the click event and casts its own ray, so each must check that it was
    // the one hit. The lookup is on the hit object itself, so the collider has to sit on the
    // object that carries the TeaBank.
    if (!hit || !hit->object || hit->object->Get<TeaBank>() != this) return;
    // The video may outlast the jar, so the callback keeps a handle and pays nothing if the jar is
    // gone by then.
    hearth::Handle<TeaBank> self(this);
    ZQ::AD::ReadyThenOpenVideo(kTableVideo, [self](bool played) {
        if (!played) {
            hearth::log::Info("NOT Rewarded!");
            return;
        }
        hearth::log::Info("Rewarded!");
        if (!self) return;
        // Computed when the video has ended, not at the tap, so the coins start from where the jar
        // is seen at that moment.
        self->screenMoneyPos = self->CallculatePosition();
        self->ClearBank(1);
    });
}
