/*
 * Keeps a row of image slots made once in Awake and shows stashed pieces in them, filling from the
 * end of the row. UpdateSushiStash counts a piece and starts a landing, which lights its slot;
 * DiscardSushiStash flies the pieces to their rolls and fades them; ResetStash clears them at
 * once. activeStashItemsCount decides which slots are taken, and stashItems and slotPlaces_ share
 * one index, so they must stay the same length.
 */
#include "ui/widgets/widget_sushi_stash.h"

#include "core/camera/eye.h"

#include "platform/base/log.h"
#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(WidgetSushiStash);

namespace {
constexpr hearth::Color kWhite{1.f, 1.f, 1.f, 1.f};

float LengthOf(const std::shared_ptr<hearth::Clip>& clip) { return clip ? clip->length : 0.f; }
}  // namespace

void WidgetSushiStash::Describe(hearth::Fields& f) {
    f("stashTransform", stashTransform);
    f("slotTemplate", slotTemplate);
    f("maxStashSize", maxStashSize);
    f("slotGap", slotGap);
    f("stashAnimRect", stashAnimRect);
    f("stashAnimator", stashAnimator);
    f("placeClip", placeClip);
    f("hideClip", hideClip);
}

void WidgetSushiStash::Awake() {
    if (!stashTransform || !slotTemplate || maxStashSize <= 0) return;
    for (int k = 0; k < maxStashSize; ++k) {
        hearth::Handle<hearth::Object> made = slotTemplate->Instantiate(stashTransform->OwnerHandle());
        hearth::ui::Image* image = made ? made->Get<hearth::ui::Image>() : nullptr;
        // Both lists grow even when no image was made, so index k means the same slot in each.
        stashItems.emplace_back(image);
        slotPlaces_.emplace_back(0.f);
        if (!image) continue;
        image->SetEnabled(false);
        if (hearth::ui::RectTransform* rect = hearth::ui::RectOf(*made)) {
            const float step = rect->SizeDelta().x + slotGap;
            // Centres the row on zero: 5 slots with a step of 100 get x = -200, -100, 0, 100, 200.
            const float x = (static_cast<float>(k) - static_cast<float>(maxStashSize - 1) / 2.f) * step;
            rect->SetAnchoredPosition({x, 0.f});
            // Read after the anchoring, as this is the place a slot returns to after a flight.
            slotPlaces_.back() = made->LocalPosition();
        }
    }
}

void WidgetSushiStash::UpdateSushiStash() {
    const int size = static_cast<int>(stashItems.size());
    if (activeStashItemsCount >= size) {
        hearth::log::Warning("The roll stash is full; the piece is not shown.");
        return;
    }
    // With 5 slots the first piece takes index 4, the second 3, the fifth 0.
    const int index = size - 1 - activeStashItemsCount;
    hearth::Handle<hearth::ui::Image> slot = stashItems[index];
    // Counted before the landing ends, so a hide or discard in between still includes the piece.
    ++activeStashItemsCount;
    if (!slot) return;
    // The slot may still be flying or fading from the last discard: its end would put the new piece out.
    Clear(*slot);
    slot->Owner().SetLocalPosition(slotPlaces_[index]);
    if (stashAnimRect) stashAnimRect->Owner().SetPosition(slot->Owner().Position());
    if (Owner().ActiveInHierarchy())
        landings_.push_back(StartRoutine(Land(slot)));
    else
        slot->SetEnabled(true);
}

// The slot lights between the two clips, once the placing one has run its length; a missing clip
// waits 0 seconds. The slot comes as a handle, since it may go during a wait.
hearth::Routine WidgetSushiStash::Land(hearth::Handle<hearth::ui::Image> slot) {
    // Game time: the landing is part of the play.
    if (stashAnimRect) stashAnimRect->Owner().SetActive(true);
    if (stashAnimator && placeClip) stashAnimator->Play(placeClip->Name());
    co_await hearth::Wait(LengthOf(placeClip));
    if (slot) slot->SetEnabled(true);
    if (stashAnimator && hideClip) stashAnimator->Play(hideClip->Name());
    co_await hearth::Wait(LengthOf(hideClip));
    if (stashAnimRect) stashAnimRect->Owner().SetActive(false);
}

// A stopped landing never reaches its last line, so the animation object is switched off here.
void WidgetSushiStash::StopLandings() {
    for (hearth::RoutineHandle& landing : landings_) StopRoutine(landing);
    landings_.clear();
    if (stashAnimRect) stashAnimRect->Owner().SetActive(false);
}

void WidgetSushiStash::OnDisable() {
    // Hiding ends the landings; the pieces they carried are stashed all the same and show when the stash is back.
    landings_.clear();
    if (stashAnimRect) stashAnimRect->Owner().SetActive(false);
    const int size = static_cast<int>(stashItems.size());
    for (int i = 0; i < activeStashItemsCount && i < size; ++i)
        if (hearth::ui::Image* slot = stashItems[size - 1 - i].Get()) slot->SetEnabled(true);
}

void WidgetSushiStash::Clear(hearth::ui::Image& slot) {
    // Tweens are killed on both the object, which moves and scales, and the image, which fades.
    hearth::tween::Kill(&slot.Owner());
    hearth::tween::Kill(&slot);
    slot.color = kWhite;
    slot.SetEnabled(false);
    slot.Owner().SetLocalScale(1.f);
}

void WidgetSushiStash::ResetStash() {
    // A landing still running would light its slot again afterwards.
    StopLandings();
    const int size = static_cast<int>(stashItems.size());
    for (int i = 0; i < activeStashItemsCount && i < size; ++i) {
        const int index = size - 1 - i;
        if (hearth::ui::Image* slot = stashItems[index].Get()) {
            Clear(*slot);
            slot->Owner().SetLocalPosition(slotPlaces_[index]);
        }
    }
    activeStashItemsCount = 0;
}

// Returns the seconds until the pieces reach their targets, 0 for an empty stash; the fade and
// swell that follow take as long again.
float WidgetSushiStash::DiscardSushiStash(const std::vector<hearth::Handle<hearth::Object>>& stashRolls) {
    if (activeStashItemsCount == 0) return 0.f;
    StopLandings();
    const int size = static_cast<int>(stashItems.size());
    for (int i = 0; i < activeStashItemsCount && i < size; ++i) {
        const int index = size - 1 - i;
        hearth::ui::Image* slot = stashItems[index].Get();
        if (!slot) continue;
        // A piece whose landing was just cut short may not be lit yet.
        slot->SetEnabled(true);
        hearth::Object& piece = slot->Owner();
        hearth::tween::Kill(&piece);
        const hearth::Vec3 home = slotPlaces_[index];
        piece.SetLocalPosition(home);
        // The piece moves in its own row's space to where the roll shows on screen.
        hearth::Vec3 target = home;
        hearth::ui::RectTransform* rect = hearth::ui::RectOf(piece);
        hearth::Handle<hearth::ui::RectTransform> parent = rect ? rect->ParentRect() : nullptr;
        // Roll i is paired with the i-th piece stashed; a piece without a roll, or whose point
        // cannot be found, stays at home and fades there.
        if (i < static_cast<int>(stashRolls.size()) && stashRolls[i] && parent)
            if (std::optional<hearth::Vec2> local = Eye::Instance().PointIn(*parent, stashRolls[i]->Position()))
                target = {local->x, local->y, 0.f};
        hearth::Handle<hearth::ui::Image> handle(slot);
        piece.MoveLocal(target, kFlightSeconds).Ease(hearth::Easing::InOutSine).OnComplete([handle, home] {
            if (!handle) return;
            hearth::Handle<hearth::ui::Image> image = handle;
            hearth::ui::FadeAlpha(*image, 0.f, kFlightSeconds).OnComplete([image, home] {
                if (!image) return;
                image->color = kWhite;
                image->SetEnabled(false);
                image->Owner().SetLocalPosition(home);
            });
            image->Owner().Scale(2.f, kFlightSeconds).OnComplete([image] {
                if (image) image->Owner().SetLocalScale(1.f);
            });
        });
    }
    // Freed at once, while the pieces still fly, so new pieces can take these slots;
    // UpdateSushiStash clears a slot before reuse.
    activeStashItemsCount = 0;
    return kFlightSeconds;
}
