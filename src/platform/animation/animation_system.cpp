#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"

#include <algorithm>

namespace hearth {

// Content makes these by name alone, which a static library's linker cannot see: using either one keeps both (and
// with them the clip and graph assets) registered. Non-virtual members, so that the pointers are real references.
namespace detail {
extern void (Animator::* const kKeepAnimator)(std::shared_ptr<AnimatorGraph>);
extern void (ClipPlayer::* const kKeepClipPlayer)(float);
void (Animator::* const kKeepAnimator)(std::shared_ptr<AnimatorGraph>) = &Animator::SetGraph;
void (ClipPlayer::* const kKeepClipPlayer)(float) = &ClipPlayer::Play;
}  // namespace detail

void Animated::OnEnable() { World::Current().Service<AnimationSystem>().Add(*this); }

void Animated::OnDisable() {
    if (World* world = World::TryCurrent())
        if (auto* system = world->FindService<AnimationSystem>()) system->Remove(*this);
}

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    hook_ = world.AddHook(Stage::Animators, [this] { Step(); });
}

AnimationSystem::~AnimationSystem() { world_.RemoveHook(hook_); }

void AnimationSystem::Add(Animated& animated) {
    Handle<Animated> handle(&animated);
    if (std::find(animated_.begin(), animated_.end(), handle) == animated_.end()) animated_.push_back(handle);
}

void AnimationSystem::Remove(Animated& animated) {
    // Left as an empty handle while a step may be walking the list; Step compacts.
    Handle<Animated> handle(&animated);
    for (Handle<Animated>& h : animated_)
        if (h == handle) h = {};
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(animated_.begin(), animated_.end(), [](auto& h) { return bool(h); }));
}

void AnimationSystem::WarnOnce(const std::string& message) {
    if (warned_.insert(message).second) log::Warning("{}", message);
}

void AnimationSystem::Step() {
    float game = world_.Delta(), real = world_.RealDelta();
    // Ones enabled during the step wait for the next frame.
    std::size_t count = animated_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animated* a = animated_[i].Get();
        if (!a) continue;
        world_.Guarded("Animator", a, [&] { a->Advance(a->realTime ? real : game); });
    }
    std::erase_if(animated_, [](const Handle<Animated>& h) { return !h; });
}

void RaiseAnimationEvent(Object& object, const AnimationEvent& event) {
    // By index: a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (component->IsDestroyed()) continue;
        if (auto* listener = dynamic_cast<AnimationEventListener*>(component))
            World::Current().Guarded("OnAnimationEvent", component, [&] { listener->OnAnimationEvent(event); });
    }
}

}  // namespace hearth
