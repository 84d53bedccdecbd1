/*
 * Closes a level: it arms one way forward, hands over the level's progress item and moves the
 * sequence on. SetState chooses between the next button, the collect button and a video offer, and
 * their answers meet in HandleOpenMechanic. From there GoToNextLevel is reached directly when
 * there is no item, or through the chest's callback when there is one. Show clears released_ and
 * GoToNextLevel sets it, so later answers in the same showing do not advance the sequence again.
 * The world picture in still_ is held from Show until Hide or OnDisable.
 */
#include "ui/screens/progress/screen_progress.h"

#include "ui/ads/ads_mediator.h"

#include "rewards/presents/chest.h"
#include "services/ads/ad.h"

#include "core/audio/vibration_initiator.h"
#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <cctype>

HEARTH_COMPONENT(ScreenProgress);

namespace {
constexpr const char* kItemAdPlace = "skin_vozu";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Looked up afresh at each use instead of being stored, so callers must handle null: there may be
// no current level, or no item for it.
std::shared_ptr<Inventory::Item> ProgressItem() {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    return level ? level->ProgressItemPresent() : nullptr;
}

// Used for tracking alone: a saved level of 0 or 1 reports the item as free, 2 and above as gained
// through ads.
QuibKitInternal::SourceType Source() {
    return PlayerData::Instance().level.Value() < 2 ? QuibKitInternal::SourceType::Free
                                                    : QuibKitInternal::SourceType::Ads;
}

void FadeGroup(const hearth::Handle<hearth::ui::CanvasGroup>& group, float to, float seconds,
               std::function<void()> then = {}) {
    // Without a group there is nothing to fade, but the follow-up still runs; otherwise Hide would
    // leave the screen switched on.
    if (!group) {
        if (then) then();
        return;
    }
    // Ends a fade still running on this group, so a Show in the middle of Hide's half second does
    // not leave two tweens writing the same alpha.
    hearth::tween::Kill(hearth::TweenTarget(group));
    hearth::ui::FadeAlpha(*group, to, seconds).OnComplete(std::move(then));
}
}  // namespace

void ScreenProgress::Describe(hearth::Fields& f) {
    f("nextButton", nextButton);
    f("collectButton", collectButton);
    f("adsMediator", adsMediator);
}

void ScreenProgress::Awake() { canvasGroup = Owner().Get<hearth::ui::CanvasGroup>(); }

// Covers a screen switched off without Hide. After a normal Hide the picture has been thawed
// already, so Thaw has to accept a repeated call.
void ScreenProgress::OnDisable() { still_.Thaw(); }

void ScreenProgress::Show(bool) {
    showing_ = true;
    released_ = false;
    Owner().SetActive(true);
    still_.Freeze();
    if (canvasGroup) canvasGroup->alpha = 0.f;
    FadeGroup(canvasGroup, 1.f, 0.4f);
    ZQ::AD::OpenLoadMsg(0.45f);
}

void ScreenProgress::Hide(bool immediately) {
    showing_ = false;
    still_.Thaw();  // the next level's start screen shows the live world from its first frame
    ZQ::AD::CloseLoadMsg();
    if (immediately) {
        Owner().SetActive(false);
        return;
    }
    // The object stays active for the 0.5 s fade although showing_ is already false. The handle is
    // checked at the end because the object may be destroyed meanwhile.
    hearth::Handle<hearth::Object> self = OwnerHandle();
    FadeGroup(canvasGroup, 0.f, 0.5f, [self] {
        if (self) self->SetActive(false);
    });
}

// Switches every way forward off and then arms at most one, so it can be called repeatedly as the
// state changes. State::None leaves them all off.
void ScreenProgress::SetState(State state) {
    if (released_) return;  // resolved: no button comes alive again this showing
    if (nextButton) nextButton->Disable();
    if (adsMediator) {
        adsMediator->Disable();
        adsMediator->Owner().SetActive(false);  // its loading ring shows only with an offer
    }
    if (collectButton) collectButton->Disable();
    hearth::Handle<ScreenProgress> self(this);
    auto next = [self] {
        if (self) self->OnNext();
    };
    if (state == State::Next) {
        if (nextButton) {
            nextButton->OnClickAction = next;
            nextButton->Active();
        }
        return;
    }
    if (state != State::Collect) return;
    std::shared_ptr<Inventory::Item> item = ProgressItem();
    // Collect without an item falls back to the next button, so the player is not left on a screen
    // with nothing to press.
    if (!item) {
        if (nextButton) {
            nextButton->OnClickAction = next;
            nextButton->Active();
        }
        return;
    }
    // A video is asked for only when the item is marked for it, the config value is 1 and the
    // mediator exists. If one of these fails, the collect button gives the item without a video.
    if (item->isByReward && QuibKit::gameConfig().ads_reward_mechanic == 1 && adsMediator) {
        adsMediator->Owner().SetActive(true);
        adsMediator->ShowOffer(kItemAdPlace);
        adsMediator->callbackResult = [self](AdsMediator::ResultMediator result) {
            if (self) self->OnAdsMediatorResult(static_cast<int>(result));
        };
        return;
    }
    if (collectButton) {
        collectButton->OnClickAction = next;
        collectButton->Active();
    }
}

// Serves both the next and the collect button; whether there is an item to hand over is decided in
// HandleOpenMechanic.
void ScreenProgress::OnNext() {
    VibrationInitiator::Instance().QuickVibrate();
    HandleOpenMechanic(true);
}

void ScreenProgress::OnAdsMediatorResult(int result) {
    switch (static_cast<AdsMediator::ResultMediator>(result)) {
        case AdsMediator::ResultMediator::AdsDone:
            VibrationInitiator::Instance().QuickVibrate();
            HandleOpenMechanic(true);
            break;
        case AdsMediator::ResultMediator::NoThanks: {
            std::shared_ptr<Inventory::Item> item = ProgressItem();
            if (item && item->Kind() == typeid(Inventory::Mechanic))
                QuibKit::trackItemLoss(Lower(item->Name()), Database::Instance().GetInventoryItemsCount(item->Kind()),
                                       Source(),
                                       {{"type", Lower(item->TypeName())},
                                        {"loss type", "lose_it_pressed"},
                                        {"source", "progress_screen"}});
            HandleOpenMechanic(false);
            break;
        }
        case AdsMediator::ResultMediator::AdsAbort:
            break;  // the offer stays
    }
}

void ScreenProgress::HandleOpenMechanic(bool isRewarded) {
    std::shared_ptr<Inventory::Item> item = ProgressItem();
    // Tracked before the chest is asked, so the reported inventory count is the one from before
    // the handover.
    if (isRewarded && item)
        QuibKit::trackItem(Lower(item->Name()), Database::Instance().GetInventoryItemsCount(item->Kind()), Source(),
                           {{"type", Lower(item->TypeName())}, {"source", "screen_progress"}});
    if (!item) {
        GoToNextLevel(true);
        return;
    }
    // A new dish is added at once; anything else is offered on the present screen, which answers here.
    if (nextButton) nextButton->Disable();
    // With the buttons and the offer off, a second tap cannot ask the chest for the same item
    // while the first request waits for its answer.
    if (collectButton) collectButton->Disable();
    if (adsMediator) adsMediator->Disable();
    hearth::Handle<ScreenProgress> self(this);
    Chest::Instance().GivePresent(
        item,
        [self](bool taken) {
            if (self) self->GoToNextLevel(taken);
        },
        item->Kind() == typeid(Inventory::Mechanic), false);
}

// The argument is ignored: taken or declined, the level goes on the same way.
void ScreenProgress::GoToNextLevel(bool) {
    if (released_) return;  // once per showing
    released_ = true;
    if (nextButton) nextButton->Disable();
    if (collectButton) collectButton->Disable();
    if (adsMediator) adsMediator->Disable();
    UIScreens::NextSquension();
}
