/*
 * Dims the screen for the crystals tutorial and fades two hint groups, finger and counter, in and
 * out over it. Show brings in only the dark and resets both groups to transparent, so it has to
 * come before ShowFingerTutor or ShowCounterTutor, each of which plays the step sound. Hide fades
 * the dark and switches the object off when that fade completes. During that time hiding_ is
 * active, which makes IsShowing false before the object is really off. The fades run on real time,
 * so a stopped game clock does not hold them up.
 */
#include "ui/tutorials/room/widget_crystals_tutor.h"

#include "ui/screens/room/screen_room.h"

#include "core/audio/audio_manager.h"
#include "core/camera/eye.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(WidgetCrystalsTutor);

void WidgetCrystalsTutor::Describe(hearth::Fields& f) {
    f("counterTutor", counterTutor);
    f("fingerTutor", fingerTutor);
    f("fingerRT", fingerRT);
    f("focusPanel", focusPanel);
    f("stepSound", stepSound);
}

void WidgetCrystalsTutor::Play() const {
    if (stepSound && Brevano::AudioManager::Instance()) stepSound->Play();
}

void WidgetCrystalsTutor::Show(bool) {
    // A fade-out still under way would switch the object off from its completion callback, after
    // this call had shown it again.
    hiding_.Kill();
    Owner().SetActive(true);
    // The room screen goes to the front for its city hint, just under the room's popups: the dark comes over it, and
    // so still under those popups.
    if (ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>()) {
        hearth::Object& room = screen->Owner();
        if (room.Parent() == Owner().Parent() && room.SiblingIndex() > Owner().SiblingIndex())
            Owner().SetSiblingIndex(room.SiblingIndex());
    }
    for (hearth::ui::CanvasGroup* group : {counterTutor.Get(), fingerTutor.Get()}) {
        if (!group) continue;
        hearth::tween::Kill(hearth::TweenTarget(group));
        group->alpha = 0.f;
    }
    if (hearth::ui::Image* background = Background()) {
        hearth::tween::Kill(hearth::TweenTarget(background));
        hearth::ui::FadeAlpha(*background, kBackgroundAlpha, kFade).RealTime();
    }
}

void WidgetCrystalsTutor::Hide(bool) {
    hiding_.Kill();
    hearth::ui::Image* background = Background();
    // The switch-off normally hangs on the end of the background's fade, so with no image to fade,
    // or inside an inactive hierarchy, it is done here directly.
    if (!background || !Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    hearth::tween::Kill(hearth::TweenTarget(background));
    // The callback runs later, when the widget may be gone, so it holds a handle and tests it
    // instead of using this.
    hearth::Handle<WidgetCrystalsTutor> self(this);
    hiding_ = hearth::ui::FadeAlpha(*background, 0.f, kFade).RealTime().OnComplete([self] {
        if (self) self->Owner().SetActive(false);
    });
}

void WidgetCrystalsTutor::ShowFingerTutor(hearth::Object& buttonPos) {
    // The finger is placed before its group fades in, so it is never seen at the previous button's
    // position.
    if (hearth::ui::RectTransform* finger = fingerRT.Get()) Eye::Instance().PlaceOver(*finger, buttonPos.Position());
    if (fingerTutor) {
        hearth::tween::Kill(hearth::TweenTarget(fingerTutor.Get()));
        hearth::ui::FadeAlpha(*fingerTutor, 1.f, kFade).RealTime();
    }
    Play();
}

void WidgetCrystalsTutor::HideFingerTutor() {
    if (!fingerTutor) return;
    hearth::tween::Kill(hearth::TweenTarget(fingerTutor.Get()));
    hearth::ui::FadeAlpha(*fingerTutor, 0.f, kFade).RealTime();
}

void WidgetCrystalsTutor::ShowCounterTutor() {
    if (!counterTutor) return;
    hearth::tween::Kill(hearth::TweenTarget(counterTutor.Get()));
    hearth::ui::FadeAlpha(*counterTutor, 1.f, kFade).RealTime();
    Play();
}

void WidgetCrystalsTutor::HideCounterTutor() {
    if (!counterTutor) return;
    hearth::tween::Kill(hearth::TweenTarget(counterTutor.Get()));
    hearth::ui::FadeAlpha(*counterTutor, 0.f, kFade).RealTime();
}
