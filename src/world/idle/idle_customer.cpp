#include "world/idle/idle_customer.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace Idle {

HEARTH_COMPONENT_NAMED(Customer, "Idle.Customer");

void Customer::Describe(hearth::Fields& f) {
    f("animator", animator);
    f("standingModel", standingModel);
    f("direction", direction);
}

void Customer::MoveOnPath(const DistancePath& path, int walkDirection, float distance) {
    const float length = path.Length();
    if (walkDirection != 0) {
        const float along = std::min(distance, length);
        Owner().SetPosition(path.PointAtDistance(along));
        hearth::Vec3 facing = path.DirectionAtDistance(along) * static_cast<float>(walkDirection);
        facing.y = 0.f;  // guests stay upright on a path that climbs a step
        if (glm::length(facing) > 1e-4f) Owner().SetForward(hearth::Normalized(facing));
    }
    if (length < distance + 0.1f) {
        if (animator) animator->SetBool(IS_WALK, false);
        OnSit();
    } else {
        seated_ = false;
        if (animator) animator->SetBool(IS_WALK, walkDirection != 0);
    }
}

void Customer::OnSit() {
    // A seated guest is posed every frame; it sits down once, not again each frame.
    if (seated_) return;
    seated_ = true;
    if (animator) animator->SetTrigger(SIT_DOWN);
}

void Customer::ShowInRoom() {
    if (standingModel) standingModel->SetActive(false);
    if (!animator) return;
    hearth::Object& model = animator->Owner();
    model.SetActive(true);
    // The level's models hang a unit under the customer's object, which stands that high over the level's floor.
    if (hearth::Object* offset = model.Parent().Get(); offset && offset != &Owner()) {
        hearth::Vec3 at = offset->LocalPosition();
        at.y = 0.f;
        offset->SetLocalPosition(at);
    }
}

}  // namespace Idle
