/*
 * Runs a level key from its creation to its pick-up. Awake caches the parts needed later and
 * removes the key if the level has none. A touch leads to OnDetectCollision, which switches the
 * key off, starts its effects, shrinks it away and then tells the collector. The key's own object
 * is not destroyed by a pick-up.
 */
#include "rewards/keys/level_key.h"

#include "rewards/keys/key_collector.h"
#include "rewards/keys/pickup_flight.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sounds.h"
#include "core/conductors/level/runtime.h"

#include "platform/animation/animator.h"
#include "platform/bodies/collider.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(LevelKey);

namespace {
// Missing level data counts as a level without a key.
bool LevelHasKey() {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    return level && level->WithKey();
}
}  // namespace

void LevelKey::Describe(hearth::Fields& f) {
    f("_centerKey", _centerKey);
    f("_pickUpEffect", _pickUpEffect);
    f("_keyPicture", _keyPicture);
}

void LevelKey::Awake() {
    _collider = Owner().GetInChildren<hearth::SphereCollider>(true);
    _animator = Owner().Get<hearth::Animator>();
    _keyCollector = &KeyCollector::Instance();
    if (!LevelHasKey()) hearth::World::Current().Destroy(OwnerHandle());
}

void LevelKey::OnTriggerEnter(hearth::Collider&) { OnDetectCollision(); }

void LevelKey::OnDetectCollision() {
    if (_collected || !LevelHasKey()) return;
    _collected = true;
    // The collider goes off at once so the shrinking key gets no more touches, and the animator
    // stops before Hide starts its own motion.
    Deactivate();
    hearth::Vec3 at = _centerKey ? _centerKey->Position() : Position();
    if (_pickUpEffect)
        if (hearth::Handle<hearth::Object> burst = _pickUpEffect->Instantiate()) {
            burst->SetPosition(at);
            burst->SetRotation(hearth::kIdentity);
        }
    Brevano::AudioManager::PlaySfx(&Sounds::pickKey);
    // No landing callback is given: the collector counts the key below without waiting for the
    // picture.
    pickup::Fly(_keyPicture, at, {});
    Hide();
    if (KeyCollector* collector = _keyCollector.Get()) collector->CollectKey();
}

void LevelKey::Deactivate() {
    if (hearth::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (hearth::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void LevelKey::Hide() {
    if (!_centerKey) return;
    // The callback holds its own handle to the visible part and does not use the key component, so
    // it can run after the key is gone.
    hearth::Handle<hearth::Object> center = _centerKey;
    center->Scale(0.f, 0.2f).OnComplete([center] {
        if (center) center->SetActive(false);
    });
}
