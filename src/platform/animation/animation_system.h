#pragma once
// Steps every enabled animator and clip player once a frame, in the frame's Animators stage (after tweens, before
// LateUpdate), on game time or, for those that ask, on real time (they go on at time scale 0).

#include "platform/animation/listeners.h"
#include "platform/scene/world.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace hearth {

/// The base of components that the animation system steps: registered while enabled, so a disabled one holds
/// its pose. A subclass that overrides OnEnable or OnDisable calls these too.
class Animated : public Component {
public:
    bool realTime = false;  ///< Step on real time, so it goes on at time scale 0.

    /// Moves on by `seconds` (already of the right clock) and writes the pose; the system calls it each frame.
    virtual void Advance(float seconds) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class AnimationSystem : public WorldService {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    void Add(Animated& animated);
    void Remove(Animated& animated);
    std::size_t Count() const;
    /// A warning the first time `message` comes up in this world; for unknown names, which stop nothing.
    void WarnOnce(const std::string& message);

private:
    void Step();

    World& world_;
    int hook_ = 0;
    std::vector<Handle<Animated>> animated_;
    std::unordered_set<std::string> warned_;
};

/// Hands an event to every component on the object that listens for animation events.
void RaiseAnimationEvent(Object& object, const AnimationEvent& event);

}  // namespace hearth
