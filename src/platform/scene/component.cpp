/*
 * Connects a component to its owner object and, through it, to the world. SetEnabled stores the
 * flag and, when the owner is active, brings Awake, OnEnable or OnDisable up to date with it.
 * Routines and delayed calls are handed to the world with this component or its slot as the owner,
 * which is how they are later stopped together. Those operations test owner_ and do nothing
 * without one, while the name and pose shortcuts dereference it and need an attached component.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace hearth {

Component::~Component() = default;

Handle<Object> Component::OwnerHandle() const { return owner_ ? owner_->Self() : Handle<Object>(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive owner only the flag changes. World::Clone depends on this when it sets the
    // flag on copies below a switched-off root.
    if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) return;
    World& world = owner_->world_;
    if (enabled) {
        if (!awoken_) {
            // Set before the call, so that SetEnabled used inside Awake does not run Awake again.
            awoken_ = true;
            world.Guarded("Awake", this, [&] { Awake(); });
        }
        // Awake may have switched the component off or already caused OnEnable, so both flags are
        // read afresh.
        if (enabled_ && !enabledCalled_) world.OnEnabled(*this);
    } else if (enabledCalled_) {
        world.OnDisabled(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

const std::string& Component::Name() const { return owner_->Name(); }
Vec3 Component::Position() const { return owner_->Position(); }
void Component::SetPosition(Vec3 position) { owner_->SetPosition(position); }
Quat Component::Rotation() const { return owner_->Rotation(); }
void Component::SetRotation(Quat rotation) { owner_->SetRotation(rotation); }
Vec3 Component::LocalPosition() const { return owner_->LocalPosition(); }
void Component::SetLocalPosition(Vec3 position) { owner_->SetLocalPosition(position); }
Vec3 Component::Forward() const { return owner_->Forward(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        // Like an object that is switched off: nothing runs.
        log::Warning("A routine of {} on '{}' was not started: its object is switched off", TypeName(),
                     owner_ ? owner_->Path() : std::string("(nothing)"));
        return {};
    }
    return owner_->world_.Routines().Start(std::move(routine), slot_, true);
}

void Component::StopRoutine(RoutineHandle& routine) {
    // An id of 0 means the handle names no routine. The caller's handle is emptied in either case.
    if (owner_ && routine.Id() != 0) owner_->world_.Routines().Stop(routine.Id());
    routine.Reset();
}

void Component::StopAllRoutines() {
    if (owner_) owner_->world_.Routines().StopOwnedBy(slot_);
}

void Component::ScheduleCall(const CallKey& key, std::function<void()> call, float delay, float interval) {
    if (owner_) owner_->world_.ScheduleCall(*this, key, std::move(call), delay, interval);
}

void Component::CancelCalls(const CallKey& key) {
    if (owner_) owner_->world_.CancelCalls(*this, &key);
}

void Component::CancelInvoke() {
    if (owner_) owner_->world_.CancelCalls(*this, nullptr);
}

bool Component::HasCall(const CallKey& key) const { return owner_ && owner_->world_.HasCall(*this, key); }

}  // namespace hearth
