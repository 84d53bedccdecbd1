#include "world/money/money_particle_part.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(MoneyParticlePart);

hearth::TweenHandle MoneyParticlePart::MoveToPosition(hearth::Vec3 target, float duration, float delay,
                                                      std::function<void()> onArrived) {
    Brevano::AudioManager::PlaySfx(&Sounds::moneySpawn);
    hearth::Handle<hearth::Object> icon = OwnerHandle();
    _moveTweener = Owner().Move(target, duration).Delay(delay).RealTime().OnComplete([icon, onArrived] {
        VibrationInitiator::Instance().QuickVibrate(0.8f, 0.5f);
        if (onArrived) onArrived();
        if (icon) hearth::World::Current().Destroy(icon);
    });
    return _moveTweener;
}
