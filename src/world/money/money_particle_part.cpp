/*
 * Makes flying icons and looks after them until they land. Both Launch overloads instantiate the
 * template and place the copy, then share Send, which takes the flight time from the icon's
 * particle effect and starts MoveToPosition. From there the tween's completion owns the ending, so
 * a launched icon needs no cleanup by its caller.
 */
#include "world/money/money_particle_part.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"

#include "platform/base/log.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <array>

HEARTH_COMPONENT(MoneyParticlePart);

hearth::TweenHandle MoneyParticlePart::MoveToPosition(hearth::Vec3 target, float duration, float delay,
                                                      std::function<void()> onArrived) {
    Brevano::AudioManager::PlaySfx(&Sounds::moneySpawn);
    // The completion tests this handle after onArrived has run, so an icon that the callback
    // itself destroyed is not destroyed a second time.
    hearth::Handle<hearth::Object> icon = OwnerHandle();
    _moveTweener = Owner().Move(target, duration).Delay(delay).RealTime().OnComplete([icon, onArrived] {
        VibrationInitiator::Instance().QuickVibrate(0.8f, 0.5f);
        if (onArrived) onArrived();
        if (icon) hearth::World::Current().Destroy(icon);
    });
    return _moveTweener;
}

hearth::Vec3 MoneyParticlePart::CenterOf(const hearth::ui::RectTransform& rect) {
    // Corners 0 and 2 lie opposite each other, so their mean is the middle even of a rotated
    // element: (0, 0) and (4, 2) give (2, 1).
    std::array<hearth::Vec3, 4> corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

namespace {

// Sends an icon just made, wherever it stands.
MoneyParticlePart* Send(hearth::Handle<hearth::Object> made, hearth::Vec3 to, float& duration, float moveDelay,
                        float delay, std::function<void()> onArrived, std::string_view owner) {
    if (const hearth::ParticleEffect* effect = made->Get<hearth::ParticleEffect>())
        duration = effect->Settings().duration;
    MoneyParticlePart* part = made->Get<MoneyParticlePart>();
    // On this path onArrived is dropped without being called, though duration may already hold the
    // effect's value. A caller whose payout hangs on the arrival has to check for nullptr.
    if (!part) {
        hearth::log::Error("{}'s coin has no MoneyParticlePart", owner);
        hearth::World::Current().Destroy(made);
        return nullptr;
    }
    // A 2.5 s effect with a moveDelay of 1 s flies for 1.5 s; an effect shorter than moveDelay
    // gives a flight of 0 s, not a negative one.
    part->MoveToPosition(to, std::max(0.f, duration - moveDelay), delay, std::move(onArrived));
    return part;
}

}  // namespace

MoneyParticlePart* MoneyParticlePart::Launch(const hearth::Template& icon, hearth::Handle<hearth::Object> parent,
                                             const hearth::ui::RectTransform* from, hearth::Vec3 to, float& duration,
                                             float moveDelay, float delay, std::function<void()> onArrived,
                                             std::string_view owner) {
    hearth::Handle<hearth::Object> made = icon.Instantiate(parent);
    if (!made) return nullptr;
    if (hearth::ui::RectTransform* rect = made->Get<hearth::ui::RectTransform>()) {
        if (from) {
            std::array<hearth::Vec2, 4> corners = from->ScreenCorners();
            rect->SetScreenPosition((corners[0] + corners[2]) * 0.5f);
        }
    } else if (from) {
        // An icon without a RectTransform is placed in world space. When from is null, neither
        // kind is moved and the copy starts where Instantiate left it.
        made->SetPosition(CenterOf(*from));
    }
    return Send(made, to, duration, moveDelay, delay, std::move(onArrived), owner);
}

MoneyParticlePart* MoneyParticlePart::Launch(const hearth::Template& icon, hearth::Handle<hearth::Object> parent,
                                             hearth::Vec3 from, hearth::Vec3 to, float& duration, float moveDelay,
                                             float delay, std::function<void()> onArrived, std::string_view owner) {
    hearth::Handle<hearth::Object> made = icon.Instantiate(parent);
    if (!made) return nullptr;
    made->SetPosition(from);
    made->SetRotation(hearth::kIdentity);
    return Send(made, to, duration, moveDelay, delay, std::move(onArrived), owner);
}
