/*
 * Walks the sauce spots in order, makes a drop above each and hands it to Souce, whose tween
 * brings it down. Surv waits between spawns, not for landings, so several drops can be in the air
 * at once, and `_exitDelay` gives the last ones time to land. The landing itself is handled in the
 * tween's completion callback.
 */
#include "stations/rolling/serving/sauce_server.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"

#include "platform/base/log.h"
#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(Souce);
HEARTH_COMPONENT(SouceSurving);

void Souce::Describe(hearth::Fields& f) {
    f("_moveDuration", _moveDuration);
    f("_dropCurve", _dropCurve);
    f("_dropEffect", _dropEffect);
}

void Souce::LaunchTo(hearth::Vec3 target, hearth::Handle<hearth::Object> parent) {
    hearth::TweenHandle fall = Owner().Move(target, _moveDuration);
    if (_dropCurve.Empty())
        fall.Ease(hearth::Easing::InQuad);
    else
        fall.Ease(_dropCurve);
    // Holds a handle and not a bare pointer, since the drop may be gone when the fall ends.
    fall.OnComplete([self = hearth::Handle<Souce>(this), parent] {
        if (!self) return;
        Brevano::AudioManager::PlaySfx(&Sounds::sauceLand);
        if (parent) self->Owner().SetParent(parent, true);
        VibrationInitiator::Instance().QuickVibrate();
        if (!self->_dropEffect) return;
        if (hearth::Handle<hearth::Object> splash = self->_dropEffect->Instantiate()) {
            splash->SetPose(self->Owner().Position(), self->Owner().Rotation());
            // The splash is an object of its own, so it needs its own removal, one second after
            // the landing.
            hearth::tween::DelayedCall(1.f, [splash] {
                if (splash) hearth::Destroy(splash);
            }).Target(splash);
        }
    });
}

void SouceSurving::Describe(hearth::Fields& f) {
    f("_souces", _souces);
    f("_instantiateYOffset", _instantiateYOffset);
    f("_delayBetweenSpawnes", _delayBetweenSpawnes);
    f("_exitDelay", _exitDelay);
}

hearth::Routine SouceSurving::Surv(std::vector<hearth::Handle<hearth::Object>> spots,
                                   hearth::Handle<hearth::Object> parent) {
    if (_souces.empty() && !spots.empty()) {
        hearth::log::Error("The sauce server on '{}' has no sauces: the dish goes without.", Owner().Path());
        // Emptying the spots skips the loop, and with it a modulo by zero; the exit delay still
        // passes.
        spots.clear();
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        hearth::Object* spot = spots[i].Get();
        // Two templates over five spots are used in the order 0, 1, 0, 1, 0.
        const std::shared_ptr<hearth::Template>& sauce = _souces[i % _souces.size()];
        if (spot && sauce)
            if (hearth::Handle<hearth::Object> drop = sauce->Instantiate()) {
                drop->SetPose(spot->Position() + hearth::Vec3(0.f, _instantiateYOffset, 0.f), spot->Rotation());
                if (Souce* piece = drop->Get<Souce>())
                    piece->LaunchTo(spot->Position(), parent);
                else
                    hearth::log::Error("The sauce '{}' has no Souce to drop it.", drop->Name());
            }
        // A spot that got no drop still takes its wait, so the rhythm stays even.
        co_await hearth::Wait(_delayBetweenSpawnes);
    }
    co_await hearth::Wait(_exitDelay);
}
