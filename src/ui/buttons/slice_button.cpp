/*
 * Plays the cut as a chain: the whole image gives way to two halves, a line sweeps across, the
 * halves drift off and the action fires while they still move. Awake records the rest poses that
 * ResetLook later restores, so it has to run before the first reset. The base class calls
 * ResetLook on enable and Animate on a start.
 */
#include "ui/buttons/slice_button.h"

#include "ui/buttons/anchored_move.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(SliceButton);

namespace {
void SetShown(const hearth::Handle<hearth::ui::RectTransform>& rect, bool shown) {
    if (rect) rect->Owner().SetActive(shown);
}

// The drift lasts 3 s and may still be running when the button is enabled again, so it is killed
// first; otherwise it would overwrite the restored pose on its next step.
void Restore(hearth::ui::RectTransform* rect, hearth::Vec3 position, hearth::Quat rotation) {
    if (!rect) return;
    hearth::tween::Kill(hearth::TweenTarget(&rect->Owner()));
    rect->SetAnchoredPosition({position.x, position.y});
    rect->Owner().SetLocalRotation(rotation);
}

// The tween belongs to the image, not to its object as in MoveAnchored, so stopping it takes a
// kill on the image.
hearth::TweenHandle Fill(const hearth::Handle<hearth::ui::Image>& image, float to, float seconds) {
    hearth::Handle<hearth::ui::Image> target = image;
    return hearth::tween::To<float>(
        hearth::TweenTarget(target), [target] { return target ? target->fillAmount : 0.f; },
        [target](const float& amount) {
            if (target) target->fillAmount = amount;
        },
        to, seconds);
}
}  // namespace

void SliceButton::Describe(hearth::Fields& f) {
    StartLevelButton::Describe(f);
    f("fxLine", fxLine);
    f("fxBoubles", fxBoubles);
    f("topImage", topImage);
    f("bottomImage", bottomImage);
    f("animCurve", animCurve);
}

void SliceButton::Awake() {
    StartLevelButton::Awake();
    if (topImage) {
        hearth::Vec2 at = topImage->AnchoredPosition();
        topButtonPartStartPos = {at.x, at.y, 0.f};
        topButtonPartStartRot = topImage->Owner().LocalRotation();
    }
    if (bottomImage) {
        hearth::Vec2 at = bottomImage->AnchoredPosition();
        bottomButtonPartStartPos = {at.x, at.y, 0.f};
        bottomButtonPartStartRot = bottomImage->Owner().LocalRotation();
    }
}

void SliceButton::ResetLook() {
    if (hearth::ui::Image* image = buttonImage.Get()) {
        // Animate switches the whole image off, so each reset has to bring it back.
        image->SetEnabled(true);
        image->SetNativeSize();
    }
    if (fxLine) {
        hearth::tween::Kill(hearth::TweenTarget(fxLine));
        fxLine->fillAmount = 0.f;
    }
    SetShown(topImage, false);
    SetShown(bottomImage, false);
    if (fxBoubles) {
        hearth::tween::Kill(hearth::TweenTarget(&fxBoubles->Owner()));
        // The effect rests at scale zero, and Animate grows it to full size.
        fxBoubles->Owner().SetLocalScale(0.f);
    }
    Restore(topImage.Get(), topButtonPartStartPos, topButtonPartStartRot);
    Restore(bottomImage.Get(), bottomButtonPartStartPos, bottomButtonPartStartRot);
}

// The move is relative to where the half is now, the turn is an absolute angle: a half resting at
// (0, 30) and moved by (-20, 50) ends at (-20, 80). Starting again without Restore would carry it
// further each time.
void SliceButton::Drift(hearth::ui::RectTransform& half, hearth::Vec2 by, float degrees) {
    hearth::TweenHandle move = MoveAnchored(half, half.AnchoredPosition() + by, 3.f);
    hearth::TweenHandle turn = half.Owner().RotateLocalTo(hearth::Euler({0.f, 0.f, degrees}), 3.f);
    if (animCurve.Empty()) return;  // the default easing
    move.Ease(animCurve);
    turn.Ease(animCurve);
}

hearth::Routine SliceButton::Animate() {
    if (hearth::ui::Image* image = buttonImage.Get()) image->SetEnabled(false);
    SetShown(topImage, true);
    SetShown(bottomImage, true);
    if (fxBoubles) fxBoubles->Owner().Scale(1.f, 0.3f).Ease(hearth::Easing::Flash);
    if (fxLine) {
        // The line is drawn in from its far end, then wiped out towards it.
        fxLine->fillOrigin = hearth::ui::FillOrigin::Right;
        hearth::Handle<hearth::ui::Image> line = fxLine;
        // Only the drawing-in is awaited; the wipe starts at its end and overlaps the drift. At
        // full fill the origin makes no visible difference, so it can be switched there without a
        // jump.
        co_await Fill(fxLine, 1.f, 0.1f).OnComplete([line] {
            if (!line) return;
            line->fillOrigin = hearth::ui::FillOrigin::Left;
            Fill(line, 0.f, 0.1f);
        });
    }
    if (topImage) Drift(*topImage, {-20.f, 50.f}, 5.f);
    if (bottomImage) Drift(*bottomImage, {-5.f, -10.f}, -5.f);
    // With the line's 0.1 s the action comes about 0.4 s after the tap at normal game speed, when
    // the halves have some 2.7 s of drift left.
    co_await hearth::WaitRealtime(0.3f);
    InvokeOnClickAction();
}
