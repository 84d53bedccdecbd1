#pragma once
// A crystal standing in a level. The first touch counts it for the running level (the wallet shows it at once,
// the level's completion saves it), bursts, flies its picture up on the screen and removes the crystal.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <memory>

namespace hearth {
class Collider;
class Template;
}  // namespace hearth

class LevelCrystal : public hearth::Component {
public:
    /// Picked up in the running level and not yet saved.
    static inline int crystalsCollectedOnLevel = 0;

    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void OnTriggerEnter(hearth::Collider& other) override;
    void Collect();

    std::shared_ptr<hearth::Template> _crystalPicture;
    std::shared_ptr<hearth::Template> _effect;

private:
    bool collected_ = false;
};
