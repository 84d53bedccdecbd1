/*
 * Sweeps a sky picture vertically across the screen by moving its anchored y between two fixed
 * heights. Both public sweeps go through Wipe, which raises _isInProcess for the length of the
 * tween. Hide reads that flag and leaves the object active while it is set, so a caller has to
 * hide again once the sweep has ended.
 */
#include "ui/screens/room/screen_sky_transition.h"

#include "core/audio/audio_manager.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(ScreenSkyTransition);

namespace {
constexpr float kAbove = 3000.f;
constexpr float kBelow = -4000.f;
}  // namespace

void ScreenSkyTransition::Describe(hearth::Fields& f) {
    f("_sky", _sky);
    f("_isInProcess", _isInProcess);
}

void ScreenSkyTransition::Show(bool) { Owner().SetActive(true); }

void ScreenSkyTransition::Hide(bool) {
    if (_isInProcess) return;
    Owner().SetActive(false);
}

void ScreenSkyTransition::SkyUpsideDown(float duration) { Wipe(kAbove, kBelow, duration); }

void ScreenSkyTransition::SkyDownUpside(float duration) { Wipe(kBelow, kAbove, duration); }

void ScreenSkyTransition::Wipe(float fromY, float toY, float duration) {
    if (!_sky) return;
    hearth::Handle<hearth::ui::RectTransform> sky = _sky;
    // A sweep still running on this sky would keep writing its own y against the new one.
    hearth::tween::Kill(hearth::TweenTarget(sky.Get()));
    sky->SetAnchoredPosition({0.f, fromY});
    // The end callback goes through a handle, so it does nothing if the component is gone by then.
    hearth::Handle<ScreenSkyTransition> self(this);
    _isInProcess = true;
    Brevano::AudioManager::PlaySfx(&Sounds::whooshFast);
    hearth::tween::Value(fromY, toY, duration,
                         [sky](float y) {
                             if (sky) sky->SetAnchoredPosition({sky->AnchoredPosition().x, y});
                         })
        .Target(sky)
        .OnComplete([self] {
            if (self) self->_isInProcess = false;
        });
}
