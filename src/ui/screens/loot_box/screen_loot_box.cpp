/*
 * Runs the loot-box screen from spawning its boxes to moving the level's end on. Show lights the
 * key icons, builds the boxes and starts the entrance; after that the clicks announced by
 * LootBox::OnClick drive it. A click closes one key icon, and once the last is closed the static
 * isAllKeysUsed goes up and a delayed step either leaves or shows the video offer, whose result
 * leaves or lights the icons again. Leave both fades the screen out and calls NextSquension, while
 * Hide only takes the screen away.
 */
#include "ui/screens/loot_box/screen_loot_box.h"

#include "rewards/keys/key_collector.h"
#include "rewards/keys/key_display_item.h"
#include "rewards/loot/loot_box.h"

#include "services/ads/ad_names.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sounds.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/scene_camera.h"
#include "platform/input/viewport.h"
#include "platform/motion/tween.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(ScreenLootBox);

namespace {
// The flag belongs to the class, not to a screen object, so destroying a screen does not clear it.
HEARTH_STATIC_RESET([] { ScreenLootBox::isAllKeysUsed = false; });

// The target picks the easing: growing to 1 overshoots and settles, shrinking to 0 pulls back
// first.
void ScaleTo(const hearth::Handle<hearth::ui::RectTransform>& rect, float to, float seconds) {
    if (rect) rect->Owner().Scale(to, seconds).Ease(to > 0.f ? hearth::Easing::OutBack : hearth::Easing::InBack);
}
void ScaleNow(const hearth::Handle<hearth::ui::RectTransform>& rect, float to) {
    if (rect) rect->Owner().SetLocalScale(to);
}
}  // namespace

void ScreenLootBox::Describe(hearth::Fields& f) {
    f("_lootBoxTemplate", _lootBoxTemplate);
    f("_lootBoxSpawnPoint", _lootBoxSpawnPoint);
    f("_lootBoxesCount", _lootBoxesCount);
    f("_boxAnimationDifference", _boxAnimationDifference);
    f("_spawnedDisplayKeys", _spawnedDisplayKeys);
    f("background", background);
    f("topText", topText);
    f("_bestPrize", _bestPrize);
    f("_bestPrizeImage", _bestPrizeImage);
    f("_boxesStash", _boxesStash);
    f("_keyStash", _keyStash);
    f("getKeysButton", getKeysButton);
    f("noThanksButton", noThanksButton);
    f("_adsMediator", _adsMediator);
    f("_backgroundCanvasGroup", _backgroundCanvasGroup);
    f("_areaFixerCanvasGroup", _areaFixerCanvasGroup);
    f("_chestSlots", _chestSlots);
    f("_chestTemplates", _chestTemplates);
    f("_chestStage", _chestStage);
    f("_boxesRoom", _boxesRoom);
    f("_boxesFit", _boxesFit);
    f("_chestPictureMinimum", _chestPictureMinimum);
}

// OnClick is shared by the class and hands over no box, so the handler can only count keys. The
// subscription holds this object, so each Subscribe needs its Unsubscribe in OnDisable.
void ScreenLootBox::OnEnable() { LootBox::OnClick.Subscribe(this, &ScreenLootBox::OnOpenLootBoxClick); }
void ScreenLootBox::OnDisable() { LootBox::OnClick.Unsubscribe(this, &ScreenLootBox::OnOpenLootBoxClick); }

void ScreenLootBox::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    if (_chestStage) _chestStage->SetActive(true);
    ActivateAllKeys();
    SpawnLootBoxes();
    CearKeysHistory();
    if (_spawnedLootBoxes.empty()) {
        // Nothing to open would hold the level's end for good.
        hearth::log::Error("ScreenLootBox: no box to open; the level's end goes on");
        Leave();
        return;
    }
    StartRoutine(ShowRoutine());
}

// Clears showing_ at once, so IsShowing is false while the fade still runs. Leave goes straight to
// HideRoutine instead, and there the flag stays true until the fade is over.
void ScreenLootBox::Hide(bool immediately) {
    showing_ = false;
    if (immediately) {
        SetWorldDrawn(true);
        if (_chestStage) _chestStage->SetActive(false);
        Owner().SetActive(false);
        return;
    }
    StartRoutine(HideRoutine());
}

// True for an empty list too; boxes whose handles have died do not count as closed.
bool ScreenLootBox::IsAllBoxesOpened() const {
    for (const hearth::Handle<LootBox>& box : _spawnedLootBoxes)
        if (box && !box->IsOpened()) return false;
    return true;
}

void ScreenLootBox::ActivateAllKeys() {
    isAllKeysUsed = false;
    for (const hearth::Handle<KeyDisplayItem>& key : _spawnedDisplayKeys)
        if (key) key->Open();
}

void ScreenLootBox::ClearLootBoxes() {
    for (const hearth::Handle<LootBox>& box : _spawnedLootBoxes)
        if (box) {
            // The chest is reached through its box, so it has to be destroyed first.
            if (LootBoxChest* chest = box->Chest()) hearth::World::Current().Destroy(chest->OwnerHandle());
            hearth::World::Current().Destroy(box->OwnerHandle());
        }
    _spawnedLootBoxes.clear();
}

// Replaces the boxes of an earlier showing. A failure part way keeps the boxes already made, and
// Show gives up only when there are none.
void ScreenLootBox::SpawnLootBoxes() {
    ClearLootBoxes();
    KeyCollector& collector = KeyCollector::Instance();
    collector.GeneratePrizeList();
    if (_bestPrizeImage) _bestPrizeImage->sprite = collector.BestPrizeSprite();
    if (!_lootBoxTemplate || !_lootBoxSpawnPoint) {
        hearth::log::Error("ScreenLootBox: no box template or place for the boxes");
        return;
    }
    for (int i = 0; i < _lootBoxesCount; ++i) {
        hearth::Handle<hearth::Object> made = _lootBoxTemplate->Instantiate(_lootBoxSpawnPoint->OwnerHandle());
        LootBox* box = made ? made->Get<LootBox>() : nullptr;
        if (!box) {
            if (made) hearth::World::Current().Destroy(made);
            hearth::log::Error("ScreenLootBox: the box template has no LootBox");
            return;
        }
        // A box beyond the end of the slot list keeps the spawn point it came with. The slot and
        // the template must both be set before SpawnChestBox below.
        if (i < static_cast<int>(_chestSlots.size())) box->_chestSpawnPoint = _chestSlots[static_cast<std::size_t>(i)];
        // The templates are dealt round by index: with 4 of them, the box at index 5 takes
        // template 1.
        if (!_chestTemplates.empty())
            box->_chestTemplate = _chestTemplates[static_cast<std::size_t>(i) % _chestTemplates.size()];
        box->SpawnChestBox(_boxAnimationDifference * static_cast<float>(i));
        _spawnedLootBoxes.push_back(box);
    }
}

// The saved keys are spent as the screen opens, not tap by tap. From here on the open icons alone
// tell how many taps are left.
void ScreenLootBox::CearKeysHistory() {
    PlayerData::Instance().currentKeyCount = 0;
    KeyCollector::Instance().CurrentKeysCount(0);
}

hearth::Routine ScreenLootBox::ShowRoutine() {
    for (const auto* rect : {&_bestPrize, &topText, &_boxesStash, &_keyStash}) ScaleNow(*rect, 0.f);
    if (_backgroundCanvasGroup) _backgroundCanvasGroup->alpha = 1.f;
    if (_areaFixerCanvasGroup) _areaFixerCanvasGroup->alpha = 1.f;
    if (background) {
        hearth::Color white{1.f, 1.f, 1.f, 0.f};
        background->color = white;
        hearth::ui::FadeAlpha(*background, 1.f, 0.5f);
    }
    if (_adsMediator) {
        _adsMediator->Disable();
        _adsMediator->Owner().SetActive(false);  // its loading mark too, until keys are offered
    }
    // This wait and the next add up to 0.5 seconds, the length of the backdrop's fade, so the
    // world is covered only once nothing of it shows through.
    co_await hearth::Wait(0.2f);
    for (const auto* rect : {&topText, &_bestPrize, &_boxesStash, &_keyStash}) ScaleTo(*rect, 1.f, 0.3f);
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseAppear);
    co_await hearth::Wait(0.3f);
    // Faded in, the backdrop hides the whole world: the world's camera rests until the screen goes.
    SetWorldDrawn(false);
}

void ScreenLootBox::SetWorldDrawn(bool drawn) {
    if (drawn)
        worldCover_.Uncover();
    else
        worldCover_.Cover();
}

// A screen destroyed while the world is covered must still give the world back.
void ScreenLootBox::OnDestroy() { SetWorldDrawn(true); }

void ScreenLootBox::LateUpdate() { FitBoxes(); }

// Runs each frame from LateUpdate, so both halves do work only on a change. A holder of 750 by 750
// in a room of 600 by 900 gets min(0.8, 1.2) = 0.8; in a room of 900 by 900 the 1.2 is held to 1.
void ScreenLootBox::FitBoxes() {
    hearth::ui::RectTransform* room = _boxesRoom.Get();
    hearth::ui::RectTransform* fit = _boxesFit.Get();
    if (!room || !fit || !room->IsLaidOut()) return;
    const hearth::Vec2 space = room->Size();
    const hearth::Vec2 size = fit->SizeDelta();
    // Guards the divisions below against a holder without a size.
    if (size.x < 1.f || size.y < 1.f) return;
    // Never grown past the size it was made for: a tall window gives the boxes air, not bulk.
    const float scale = std::clamp(std::min(space.x / size.x, space.y / size.y), 0.05f, 1.f);
    if (std::abs(fit->Owner().LocalScale().x - scale) > 1e-4f) fit->Owner().SetLocalScale(scale);

    hearth::Handle<hearth::Object> lens = _chestStage ? _chestStage->Find("Camera") : hearth::Handle<hearth::Object>();
    hearth::SceneCamera* camera = lens ? lens->Get<hearth::SceneCamera>() : nullptr;
    auto* graphics = hearth::World::Current().FindService<hearth::GraphicsSystem>();
    hearth::Renderer* renderer = graphics ? graphics->GetRenderer() : nullptr;
    if (!camera || !renderer) return;
    // Turns interface units into target pixels. At one pixel per unit, a side of 600 becomes (600
    // + 31) / 32 * 32 = 608.
    const float pixelsPerUnit = renderer->TargetSize(hearth::Camera{}).x / hearth::kUnits.x;
    // In steps of 32 pixels, so that a window being dragged to a new size does not remake the picture every frame.
    const int side = std::max(_chestPictureMinimum, (static_cast<int>(size.x * scale * pixelsPerUnit) + 31) / 32 * 32);
    if (camera->renderTextureSize == hearth::IVec2(side, side)) return;
    camera->renderTextureSize = {side, side};
    // The old picture has the old size, so the camera lets go of it. A camera that is not active
    // just keeps the new size and is not switched on here.
    camera->target = nullptr;
    if (camera->IsActiveAndEnabled()) {
        // Enabling makes the picture at the new size, under the name the screen's picture shows.
        camera->SetEnabled(false);
        camera->SetEnabled(true);
    }
}

// Closes the first open icon in list order, so the last icon in the list is also the last to go.
KeyDisplayItem* ScreenLootBox::CloseKey() {
    for (const hearth::Handle<KeyDisplayItem>& key : _spawnedDisplayKeys)
        if (key && key->IsOpened()) {
            key->Close();
            return key.Get();
        }
    return nullptr;
}

// With three icons the first two taps return here and the third, closing the back of the list,
// goes on. A tap that finds no open icon also goes on.
void ScreenLootBox::OnOpenLootBoxClick() {
    KeyDisplayItem* closed = CloseKey();
    const bool last = !_spawnedDisplayKeys.empty() && closed == _spawnedDisplayKeys.back().Get();
    if (closed && !last) return;
    OnAllKeyUsedHandler();
}

// The flag goes up before any delay, so that no further box is taken while the offer or the
// leaving is pending.
void ScreenLootBox::OnAllKeyUsedHandler() {
    isAllKeysUsed = true;
    if (IsAllBoxesOpened()) {
        StartRoutine(AfterDelayAction(2.5f, [this] { Leave(); }));
        return;
    }
    StartRoutine(AfterDelayAction(1.f, [this] {
        ScaleTo(_keyStash, 0.f, 0.3f);
        if (AdsMediator* offer = _adsMediator.Get()) {
            offer->Owner().SetActive(true);
            offer->ShowOffer(ZQ::AdNames::Video_GetMoreKeys);
            offer->callbackResult = [this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); };
        } else {
            // Without an offer to show there is no way to get more keys, so the level's end moves
            // on.
            Leave();
        }
    }));
}

void ScreenLootBox::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    switch (result) {
        case AdsMediator::ResultMediator::NoThanks:
            Leave();
            break;
        case AdsMediator::ResultMediator::AdsDone:
            OnRewardedKeysHandler();
            break;
        // Neither leaves nor gives keys: isAllKeysUsed stays true and the choice is still open.
        case AdsMediator::ResultMediator::AdsAbort:
            break;
    }
}

// Lighting the icons also lowers isAllKeysUsed, so the boxes take taps again. The boxes and the
// prize list are not made anew.
void ScreenLootBox::OnRewardedKeysHandler() {
    if (_adsMediator) {
        _adsMediator->Disable();
        _adsMediator->Owner().SetActive(false);
    }
    ScaleTo(_keyStash, 1.f, 0.3f);
    ActivateAllKeys();
}

// The fade runs as a routine, so NextSquension is called without waiting for it to end.
void ScreenLootBox::Leave() {
    StartRoutine(HideRoutine());
    UIScreens::NextSquension();
}

void ScreenLootBox::HideClosedBoxes() {
    for (const hearth::Handle<LootBox>& box : _spawnedLootBoxes)
        if (box && !box->IsOpened()) box->HideChest();
}

hearth::Routine ScreenLootBox::HideRoutine() {
    // The world must be drawn again before the backdrop starts to turn transparent.
    SetWorldDrawn(true);
    HideClosedBoxes();
    if (_backgroundCanvasGroup) hearth::ui::FadeAlpha(*_backgroundCanvasGroup, 0.f, 0.3f);
    if (_areaFixerCanvasGroup) hearth::ui::FadeAlpha(*_areaFixerCanvasGroup, 0.f, 0.3f);
    // Slightly longer than the 0.3 second fades, so they finish before the objects are switched
    // off.
    co_await hearth::Wait(0.31f);
    showing_ = false;
    if (_chestStage) _chestStage->SetActive(false);
    Owner().SetActive(false);
}

// The action is taken by value so that the routine owns it across the wait; a reference could
// outlive the caller's lambda.
hearth::Routine ScreenLootBox::AfterDelayAction(float seconds, std::function<void()> action) {
    co_await hearth::Wait(seconds);
    if (action) action();
}
