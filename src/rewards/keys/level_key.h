#pragma once
// A key standing in a level. The roll picks it up by touching it: a burst, the key's picture flies up on the
// screen and the key collector counts it. A level without a key (or with the key system off) removes it at once.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>

class KeyCollector;
namespace hearth {
class Animator;
class Collider;
class Template;
}  // namespace hearth

class LevelKey : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnTriggerEnter(hearth::Collider& other) override;

    /// Stops answering touches and stops its idle motion.
    void Deactivate();
    /// Shrinks the visible key away; the key's own object stays.
    void Hide();
    void OnDetectCollision();
    bool Collected() const { return _collected; }

    hearth::Handle<hearth::Object> _centerKey;
    std::shared_ptr<hearth::Template> _pickUpEffect;
    std::shared_ptr<hearth::Template> _keyPicture;

private:
    hearth::Handle<hearth::Collider> _collider;
    hearth::Handle<hearth::Animator> _animator;
    hearth::Handle<KeyCollector> _keyCollector;
    bool _collected = false;
};
