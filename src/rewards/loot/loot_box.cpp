/*
 * Carries a tap on a loot box through to the counted-up reward. LootBox::OnBoxClick starts the
 * chest's opening and hands the drawn prize to LootBoxInfo, which credits the player during the
 * tap itself; the panel, the flying particles and the wallet count-up come later and only show
 * what was paid. The show runs in separate routines that do not signal each other, so their fixed
 * waits must agree: counted from the tap, the lid opens at 1.1 s, the burst comes at 1.15 s, the
 * panel at 2 s, and the chest shrinks from 2.3 s.
 */
#include "rewards/loot/loot_box.h"

#include "rewards/keys/key_collector.h"
#include "rewards/keys/level_crystal.h"
#include "rewards/presents/chest.h"

#include "ui/screens/loot_box/screen_loot_box.h"
#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sounds.h"
#include "core/audio/vibration_initiator.h"
#include "core/items/database.h"
#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/math/math.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(LootBoxKey);
HEARTH_COMPONENT(LootBoxChest);
HEARTH_COMPONENT(LootBoxInfo);
HEARTH_COMPONENT(LootBox);

namespace {
// OnClick is static and so outlives any one box; its subscribers are dropped by this registered
// reset, not with a component.
HEARTH_STATIC_RESET([] { LootBox::OnClick.Clear(); });

// The result may be null, so each caller checks it. Payment does not depend on it: without a
// wallet the prize is still credited and only the display is skipped.
WidgetWallet* Wallet() { return UIScreens::Instance().GetElement<WidgetWallet>(); }
}  // namespace

// The chest.

void LootBoxChest::Describe(hearth::Fields& f) {
    f("_keyTemplate", _keyTemplate);
    f("_keySpawnPoint", _keySpawnPoint);
    f("_chestAnimator", _chestAnimator);
    f("_openEffect", _openEffect);
}

void LootBoxChest::Awake() {
    // An animator set through the fields wins over the one on the chest's own object. If neither
    // exists the triggers are skipped, but the routines keep their timing.
    if (!_chestAnimator) _chestAnimator = Owner().Get<hearth::Animator>();
}

void LootBoxChest::Launch(float delay) { StartRoutine(Idle(delay)); }
void LootBoxChest::Open() { StartRoutine(Opening()); }

hearth::Routine LootBoxChest::Idle(float delay) {
    co_await hearth::Wait(delay);
    if (hearth::Animator* animator = _chestAnimator.Get()) animator->SetTrigger("idle");
}

// Key first, lid after 1.1 s, shrinking after another 1.2 s. The waits run even when the key or
// the effect is missing, so the chest stays in step with the panel's own 2 s delay.
hearth::Routine LootBoxChest::Opening() {
    if (_keyTemplate && _keySpawnPoint) {
        hearth::Handle<hearth::Object> made = _keyTemplate->Instantiate(_keySpawnPoint);
        if (made) {
            made->SetPosition(_keySpawnPoint->Position());
            made->SetRotation(_keySpawnPoint->Rotation());
            _animationKey = made->Get<LootBoxKey>();
            if (hearth::Object* body = _animationKey ? _animationKey->Body() : nullptr) {
                // Read before the scale is zeroed, because this is the size the key has to grow
                // back to.
                const hearth::Vec3 scale = body->LocalScale();
                body->SetLocalScale(hearth::Vec3(0.f));
                body->Scale(scale, 0.3f).Ease(hearth::Easing::OutBack);
            }
        }
    }
    co_await hearth::Wait(1.1f);
    if (hearth::Animator* animator = _chestAnimator.Get()) animator->SetTrigger("open");
    Brevano::AudioManager::PlaySfx(&Sounds::chestOpen);
    if (_openEffect)
        if (hearth::Handle<hearth::Object> burst = _openEffect->Instantiate(OwnerHandle())) {
            // Local to the chest, so the 0.9 offset grows with the chest's scale.
            burst->SetLocalPosition({0.f, 0.9f, 0.f});
            burst->SetLocalRotation(hearth::kIdentity);
        }
    co_await hearth::Wait(1.2f);
    Hide();
}

void LootBoxChest::Hide() {
    // The callback runs 0.3 s later, when the object may be gone, so it holds a handle it can test
    // instead of this component's pointer.
    hearth::Handle<hearth::Object> self = OwnerHandle();
    Owner().Scale(0.f, 0.3f).Ease(hearth::Easing::InBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// The prize panel.

void LootBoxInfo::Describe(hearth::Fields& f) {
    f("_moneyLootInfoObject", _moneyLootInfoObject);
    f("_bestPrizeInfoObject", _bestPrizeInfoObject);
    f("_crystalInfoObject", _crystalInfoObject);
    f("_startInfoPoint", _startInfoPoint);
    f("_endInfoPoint", _endInfoPoint);
    f("_speedMove", _speedMove);
    f("_moneyRewardText", _moneyRewardText);
    f("_crystalRewardText", _crystalRewardText);
    f("_bestPrizeImage", _bestPrizeImage);
    f("_crystalParticle", _crystalParticle);
    f("_moneyParticle", _moneyParticle);
    f("_moneyImageTransform", _moneyImageTransform);
    f("_delayParticleMove", _delayParticleMove);
    f("_moneyPartsCount", _moneyPartsCount);
    f("_particleDurationMove", _particleDurationMove);
}

void LootBoxInfo::Awake() {
    // The particle targets are looked up once. If the wallet is not there yet they stay empty, and
    // SpawnParticles then launches nothing but still goes on to the count-up.
    if (WidgetWallet* wallet = Wallet()) {
        if (hearth::ui::RectTransform* money = wallet->MoneyImageTransform())
            _moneyTargetTransform = money->OwnerHandle();
        if (hearth::ui::RectTransform* crystals = wallet->CrystalsImageTransform())
            _cyrstalTargetTransform = crystals->OwnerHandle();
    }
}

// Starts the matching panel and credits the prize in the same call, so the reward does not wait
// for any routine. The delayed count-up relies on this: it reads a total that already holds the
// prize and works backwards from it.
void LootBoxInfo::ActivatePrizeInfo(const LootPrize& prize) {
    PlayerData& player = PlayerData::Instance();
    switch (prize._prizeType) {
        case PrizeType::Money:
            ActivateMoneyInfo(prize._value);
            player.money = SaturatingAdd(player.money.Value(), prize._value);
            if (WidgetWallet* wallet = Wallet()) wallet->UpdateCounter(true);
            break;
        case PrizeType::Item: {
            // Only the name and the sprite matter for an item; the generator leaves the value of
            // its cell at 0.
            ActivateBestPrizeInfo(prize._srpite);
            Chest::JustAddPresentToPlayerData(Database::Instance().GetItemByName(prize._name));
            // The entry that was offered goes, not merely the oldest one.
            std::vector<PlayerData::DeferredItem> deferred = player.deferredItems.Value();
            auto it = std::find_if(deferred.begin(), deferred.end(),
                                   [&](const PlayerData::DeferredItem& entry) { return entry.name == prize._name; });
            // One entry goes per prize, even if the name is listed twice: winning A from A, B, A
            // leaves B, A. Without a match the saved list is not written at all.
            if (it != deferred.end()) {
                deferred.erase(it);
                player.deferredItems = deferred;
            }
            break;
        }
        case PrizeType::Crystal:
            ActivateCrystalInfo();
            // A crystal prize is worth exactly one, whatever its value says; the "1" on the panel
            // and the count-up from one below the total rest on the same number.
            player.crystals = SaturatingAdd(player.crystals.Value(), 1);
            break;
    }
}

void LootBoxInfo::ActivateMoneyInfo(int value) {
    // Kept for CountUpMoney, which runs seconds later and needs the amount to find the total
    // before the prize.
    moneyBoost = value;
    if (_moneyRewardText) _moneyRewardText->SetText(std::to_string(value));
    StartRoutine(ActivatingInfo(_moneyLootInfoObject, 2.f));
}

void LootBoxInfo::ActivateBestPrizeInfo(const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (_bestPrizeImage && sprite) _bestPrizeImage->sprite = sprite;
    StartRoutine(ActivatingInfo(_bestPrizeInfoObject, 2.f));
}

void LootBoxInfo::ActivateCrystalInfo() {
    if (_crystalRewardText) _crystalRewardText->SetText("1");
    StartRoutine(ActivatingInfo(_crystalInfoObject, 2.f));
}

// The panel handle is taken by value because the routine outlives the call that started it. It is
// tested again after the long wait and on each frame of the slide, as the panel may be destroyed
// in between.
hearth::Routine LootBoxInfo::ActivatingInfo(hearth::Handle<hearth::Object> panel, float delay) {
    // The three panels are hidden first, so that only the won one shows after the delay.
    for (const hearth::Handle<hearth::Object>& each : {_moneyLootInfoObject, _bestPrizeInfoObject, _crystalInfoObject})
        if (each) each->SetActive(false);
    co_await hearth::Wait(delay);
    if (!panel) co_return;
    // Handles are compared to tell the prize kind. The item panel matches neither branch: an item
    // has no particles and no counter.
    if (panel == _moneyLootInfoObject)
        StartSpawnMoneyProcess();
    else if (panel == _crystalInfoObject)
        StartSpawnCrystalProcess();
    // The panel's full size must be read before it is zeroed below, or it would pop up to nothing.
    const hearth::Vec3 scale = panel->LocalScale();
    const hearth::Vec3 start = _startInfoPoint ? _startInfoPoint->Position() : panel->Position();
    // Without an end point the panel stays at its start, since the slide then covers no distance.
    const hearth::Vec3 end = _endInfoPoint ? _endInfoPoint->Position() : start;
    panel->SetPosition(start);
    panel->SetActive(true);
    panel->SetLocalScale(hearth::Vec3(0.f));
    panel->Scale(scale, 0.2f).Ease(hearth::Easing::OutBack);
    // These two waits add up to 0.3 s, the delay given to SpawnParticles, so the slide and the
    // first particle start together.
    co_await hearth::Wait(0.2f);
    co_await hearth::Wait(0.1f);
    // _speedMove is slides per second: 1 takes about a second, 2 about half a second. It must be
    // above zero, or the loop never ends.
    for (float t = 0.f; t < 1.f; t += hearth::time::Delta() * _speedMove) {
        if (!panel) co_return;
        panel->SetPosition(start + (end - start) * t);
        co_await hearth::NextFrame();
    }
}

void LootBoxInfo::StartSpawnMoneyProcess() {
    // Money and crystals share this flag and nothing here clears it, so a panel plays one particle
    // run in its life.
    if (_isSpawnMoneyProcess) return;
    _isSpawnMoneyProcess = true;
    VibrationInitiator::Instance().QuickVibrate();
    StartRoutine(SpawnParticles(Run::Money, _moneyTargetTransform, _moneyPartsCount, 0.3f));
}

void LootBoxInfo::StartSpawnCrystalProcess() {
    if (_isSpawnMoneyProcess) return;
    _isSpawnMoneyProcess = true;
    VibrationInitiator::Instance().QuickVibrate();
    StartRoutine(SpawnParticles(Run::Crystal, _cyrstalTargetTransform, 1, 0.3f));
}

// Sends the particles towards the wallet, then starts the count-up after a further 0.85 s. The
// count-up does not depend on the particles: with no template, no target or a failed launch the
// loop just ends early and the number still runs.
hearth::Routine LootBoxInfo::SpawnParticles(Run run, hearth::Handle<hearth::Object> target, unsigned count,
                                            float delay) {
    co_await hearth::Wait(delay);
    const std::shared_ptr<hearth::Template>& particle = run == Run::Money ? _moneyParticle : _crystalParticle;
    // The target is tested on every pass because each one waits, and the wallet may go away
    // meanwhile.
    for (unsigned i = 0; i < count && particle && target; ++i) {
        const hearth::Vec3 from = _moneyImageTransform ? _moneyImageTransform->Owner().Position() : Position();
        // The last delay shrinks by 0.01 per particle and stops at 0: with _delayParticleMove at 1
        // the first gets 1.00 and the tenth 0.91.
        if (!MoneyParticlePart::Launch(*particle, OwnerHandle(), from - hearth::Vec3(0.f, 0.f, 50.f),
                                       target->Position(), _particleDurationMove, _delayParticleMove,
                                       std::max(0.f, _delayParticleMove - 0.01f * static_cast<float>(i)), {},
                                       "The loot box"))
            break;
        co_await hearth::Wait(0.025f);
    }
    co_await hearth::Wait(0.35f);
    co_await hearth::Wait(0.5f);
    if (run == Run::Money)
        CountUpMoney();
    else
        CountUpCrystal();
    co_await hearth::Wait(0.65f);
    co_await hearth::Wait(1.f);
}

// Replays the payment on the label without changing any saved value. With 580 saved after a prize
// of 80, it counts from 500 to 580.
void LootBoxInfo::CountUpMoney() {
    WidgetWallet* wallet = Wallet();
    hearth::ui::Label* label = wallet ? wallet->MoneyConutText() : nullptr;
    if (!label) return;
    const int saved = PlayerData::Instance().money.Value();
    hearth::Handle<hearth::ui::Label> shown = label;
    hearth::tween::Value(static_cast<float>(saved - moneyBoost), static_cast<float>(saved), 0.65f,
                         [shown](float v) {
                             if (shown) shown->SetText(std::to_string(static_cast<int>(v)));
                         })
        .Target(OwnerHandle())
        .OnComplete([shown, saved] {
            // Written from the integer, since a float cannot hold every whole number above
            // 16,777,216 and the truncated last step could miss the total.
            if (shown) shown->SetText(std::to_string(saved));
        });
}

void LootBoxInfo::CountUpCrystal() {
    WidgetWallet* wallet = Wallet();
    hearth::ui::Label* label = wallet ? wallet->CrystalsCountText() : nullptr;
    if (!label) return;
    // The crystal is in the saved value since the tap: the count ends on it and adds nothing.
    const int saved = PlayerData::Instance().crystals.Value() + LevelCrystal::crystalsCollectedOnLevel;
    hearth::Handle<hearth::ui::Label> shown = label;
    hearth::tween::Value(static_cast<float>(saved - 1), static_cast<float>(saved), 0.65f,
                         [shown](float v) {
                             if (shown) shown->SetText(std::to_string(static_cast<int>(v)));
                         })
        .Target(OwnerHandle())
        .OnComplete([shown, saved] {
            if (shown) shown->SetText(std::to_string(saved));
        });
}

// The box.

void LootBox::Describe(hearth::Fields& f) {
    f("_chestTemplate", _chestTemplate);
    f("_lootBoxInfo", _lootBoxInfo);
    f("_chestSpawnPoint", _chestSpawnPoint);
    f("_chestScale", _chestScale);
    f("_openBurst", _openBurst);
}

void LootBox::Awake() {
    _button = Owner().Get<hearth::ui::Button>();
    if (hearth::ui::Button* button = _button.Get()) button->onClick.Subscribe(this, &LootBox::OnBoxClick);
}

// Leaves _lootBoxChest empty on failure. The box can still be tapped then, as OnBoxClick and
// HideChest both test the handle.
void LootBox::SpawnChestBox(float delay) {
    if (!_chestTemplate || !_chestSpawnPoint) return;
    hearth::Handle<hearth::Object> made = _chestTemplate->Instantiate(_chestSpawnPoint);
    _lootBoxChest = made ? made->Get<LootBoxChest>() : nullptr;
    if (!_lootBoxChest) {
        // An object without the component could not be opened or hidden later, so it is not left
        // in the scene.
        if (made) hearth::World::Current().Destroy(made);
        hearth::log::Error("LootBox: the chest template has no LootBoxChest");
        return;
    }
    made->SetPosition(_chestSpawnPoint->Position());
    made->SetRotation(hearth::kIdentity);
    made->SetLocalScale(hearth::Vec3(_chestScale));
    // Set after the world position, so this offset from the spawn point is the one that stays.
    made->SetLocalPosition({0.f, 0.f, -60.f});
    _lootBoxChest->Launch(delay);
}

hearth::Routine LootBox::BurstAsTheLidOpens() {
    // Just after the lid trigger at 1.1 s in LootBoxChest::Opening; the two numbers have to move
    // together.
    co_await hearth::Wait(1.15f);
    if (_openBurst) _openBurst->Instantiate(OwnerHandle());
}

void LootBox::HideChest() {
    if (LootBoxChest* chest = _lootBoxChest.Get()) chest->Hide();
}

void LootBox::OnBoxClick() {
    if (_isOpened || ScreenLootBox::isAllKeysUsed) return;
    if (LootBoxChest* chest = _lootBoxChest.Get()) chest->Open();
    // Set before the prize is drawn and before OnClick runs, so a repeated tap, even one caused by
    // a subscriber, cannot draw a second prize for this box.
    _isOpened = true;
    StartRoutine(BurstAsTheLidOpens());
    LootPrize prize = KeyCollector::Instance().GetLootPrize();
    if (LootBoxInfo* info = _lootBoxInfo.Get()) info->ActivatePrizeInfo(prize);
    // Raised last, so subscribers see IsOpened() true and the player data already updated.
    OnClick();
}
