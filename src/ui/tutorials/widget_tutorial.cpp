/*
 * Runs one tip at a time. ShowTutor ends the previous tip, puts the described defaults back and
 * starts the Showing routine, which waits a frame before reading the values, so setters chained on
 * the returned reference still count. Showing then waits out the delay, fades in, pulses and ends
 * in Hide, which fades out and switches the object off. The routine, pulse and hide handles are
 * kept as members so that a stop or a new tip can cancel a run at whatever stage it has reached.
 */
#include "ui/tutorials/widget_tutorial.h"

#include "core/saves/game_data.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(WidgetTutorial);

namespace {
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kPulseSeconds = 1.f;
const hearth::Vec3 kPulse{0.2f};
}  // namespace

void WidgetTutorial::Describe(hearth::Fields& f) {
    f("canvasGroup", canvasGroup);
    f("tutorialParent", tutorialParent);
    f("tipLabel", tipLabel);
    f("tutorialImage", tutorialImage);
    f("tutorialField", tutorialField);
    f("tutorialFinger", tutorialFinger);
    f("windowPosition", windowPosition);
    f("textPosition", textPosition);
    f("fontSize", fontSize);
    f("fieldColor", fieldColor);
    f("isEverlasting", isEverlasting);
    f("loopsCount", loopsCount);
    f("delay", delay);
    f("imagePosition", imagePosition);
}

// Null when `tutorialParent` is not set or has no parent; Showing then times the tip with a plain
// wait instead of a pulse.
hearth::Object* WidgetTutorial::Pulsing() const {
    if (!tutorialParent) return nullptr;
    return tutorialParent->Owner().Parent().Get();
}

hearth::ui::Label* WidgetTutorial::TipText() const { return tipLabel ? tipLabel->Label() : nullptr; }

// The order matters: the old tip is ended before the defaults are written, and the defaults are
// written before the return, so chained setters override them and not the other way round.
WidgetTutorial& WidgetTutorial::ShowTutor(std::string key) {
    StopTutoral(true);
    RestoreDefaults();
    showing_ = true;
    Owner().SetActive(true);
    // Keeps the tip invisible through the one-frame wait and the delay, although its object is
    // already on.
    if (canvasGroup) canvasGroup->alpha = 0.f;
    showRoutine_ = StartRoutine(Showing());
    if (tipLabel) tipLabel->SetKey(key);
    ShowFinger(key);
    return *this;
}

// Undoes what an earlier tip's setters changed. Font size, colour and text position go straight to
// the widgets; window position, loops, delay and the endless flag go to the `current` fields,
// which Showing reads later.
void WidgetTutorial::RestoreDefaults() {
    currentPosition = windowPosition;
    if (tipLabel)
        if (hearth::ui::RectTransform* rect = tipLabel->Owner().Get<hearth::ui::RectTransform>())
            rect->SetAnchoredPosition(textPosition);
    if (hearth::ui::Label* label = TipText()) label->fontSize = static_cast<float>(fontSize);
    if (tutorialField) tutorialField->color = fieldColor;
    currentIsEverlasting = isEverlasting;
    currentLoopsCount = loopsCount;
    currentDelay = delay;
    // A tip has no picture unless SetImage is called after this.
    currentSprite.reset();
    if (tutorialImage) {
        tutorialImage->Owner().SetActive(false);
        if (hearth::ui::RectTransform* rect = tutorialImage->Owner().Get<hearth::ui::RectTransform>())
            rect->SetAnchoredPosition(imagePosition);
    }
}

void WidgetTutorial::ShowFinger(const std::string& key) {
    if (!tutorialFinger) return;
    // The flag is kept per key, here "haveShowTutortutorial_hold_to_roll". For other keys the
    // comparison fails first, so the save is not read and the finger is switched off.
    const std::string flag = std::string(FINGER_SHOWN_PREFIX) + key;
    const bool first = key == FINGER_KEY && ZQ::GameData::GetInt(flag) != 1;
    tutorialFinger->SetActive(first);
    if (!first) return;
    // The finger shows while the roll waits for the first touch, which may be with the game slowed down.
    if (hearth::Animator* animator = tutorialFinger->Get<hearth::Animator>()) animator->realTime = true;
    if (hearth::ClipPlayer* player = tutorialFinger->Get<hearth::ClipPlayer>()) player->realTime = true;
    // Marked as soon as the finger is switched on, so a tip stopped early still uses up its one
    // showing.
    ZQ::GameData::SetInt(flag, 1);
}

hearth::Routine WidgetTutorial::Showing() {
    co_await hearth::NextFrame();  // setters chained on ShowTutor in the same frame apply to this tip
    // The window is this object's first child, so the order of children in the scene matters.
    if (!Owner().Children().empty())
        if (hearth::ui::RectTransform* window = Owner().Children().front()->Get<hearth::ui::RectTransform>())
            window->SetAnchoredPosition(currentPosition);
    if (currentDelay > 0.f) co_await hearth::WaitRealtime(currentDelay);
    if (canvasGroup) hearth::ui::FadeAlpha(*canvasGroup, 1.f, kFadeInSeconds).Ease(hearth::Easing::Flash).RealTime();
    if (hearth::Object* pulsing = Pulsing()) {
        pulse_ = pulsing->PunchScale(kPulse, kPulseSeconds, 1, 1.f).RealTime();
        // An endless tip ends the routine here without reaching Hide; it stays until a stop, a
        // hide or a new tip.
        if (currentIsEverlasting) {
            pulse_.Loops(-1);
            co_return;
        }
        // Fewer than one loop counts as one, because -1 would mean endless. The default of 3 gives
        // three pulses of 1 s, the first overlapping the fade-in.
        pulse_.Loops(currentLoopsCount < 1 ? 1 : currentLoopsCount);
        co_await pulse_;
    } else if (currentIsEverlasting) {
        co_return;
    } else {
        // Keeps the timing of a pulsing tip: 3 loops wait 3 s.
        co_await hearth::WaitRealtime(kPulseSeconds * static_cast<float>(currentLoopsCount));
    }
    Hide(false);
}

void WidgetTutorial::StopTutoral(bool immediately) {
    // Stopped first, so that the routine cannot go on to its own Hide after this one.
    StopRoutine(showRoutine_);
    if (pulse_.IsActive()) {
        pulse_.Kill();
        if (hearth::Object* pulsing = Pulsing()) pulsing->SetLocalScale(1.f);  // not left mid-punch
    }
    Hide(immediately);
}

void WidgetTutorial::Show(bool) {
    hiding_.Kill();  // a pending hide must not switch off the tip shown again
    showing_ = true;
    Owner().SetActive(true);
}

void WidgetTutorial::Hide(bool immediately) {
    showing_ = false;
    hiding_.Kill();
    // Ends a fade-in still running, which would otherwise pull alpha up against the fade-out.
    if (canvasGroup) hearth::tween::Kill(hearth::TweenTarget(canvasGroup));
    // With nothing to fade, or nothing visible to fade, the object goes off at once.
    if (immediately || !canvasGroup || !Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    // The widget may be destroyed during the fade, so the callback holds a handle and tests it.
    hearth::Handle<WidgetTutorial> self(this);
    hiding_ = hearth::ui::FadeAlpha(*canvasGroup, 0.f, kFadeOutSeconds)
                  .Ease(hearth::Easing::Flash)
                  .RealTime()
                  .OnComplete([self] {
                      if (!self) return;
                      if (hearth::Object* pulsing = self->Pulsing()) pulsing->SetLocalScale(1.f);
                      self->Owner().SetActive(false);
                  });
}

// Stores the position; Showing applies it one frame after ShowTutor, so a later call does not move
// the current window.
WidgetTutorial& WidgetTutorial::SetWindowPosition(float x, float y) {
    currentPosition = {x, y};
    return *this;
}

WidgetTutorial& WidgetTutorial::SetWindowColor(float r, float g, float b, float, float colorAlpha) {
    if (tutorialField) tutorialField->color = hearth::Color(r, g, b, colorAlpha);
    return *this;
}

WidgetTutorial& WidgetTutorial::SetTextFontSize(int size) {
    if (hearth::ui::Label* label = TipText()) label->fontSize = static_cast<float>(size);
    return *this;
}

WidgetTutorial& WidgetTutorial::SetIsEverlasting(bool everlasting) {
    currentIsEverlasting = everlasting;
    return *this;
}

// Read when the pulse starts, after the delay.
WidgetTutorial& WidgetTutorial::SetDuration(int loops) {
    currentLoopsCount = loops;
    return *this;
}

WidgetTutorial& WidgetTutorial::SetDelay(float seconds) {
    currentDelay = seconds;
    return *this;
}

// A null sprite hides the picture again.
WidgetTutorial& WidgetTutorial::SetImage(std::shared_ptr<hearth::ui::Sprite> sprite) {
    currentSprite = std::move(sprite);
    if (tutorialImage) {
        tutorialImage->sprite = currentSprite;
        tutorialImage->SetNativeSize();
        tutorialImage->Owner().SetActive(static_cast<bool>(currentSprite));
    }
    return *this;
}

WidgetTutorial& WidgetTutorial::SetTextPosition(float, float) { return *this; }
WidgetTutorial& WidgetTutorial::SetImagePosition(float, float) { return *this; }
