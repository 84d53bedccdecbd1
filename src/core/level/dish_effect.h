#pragma once
// What the customer who eats asks of the dish's special effect. The effect is a station's (it lives with the
// stations); the customer knows it only by this face, found on a copy of the stashed template.

#include "platform/math/types.h"
#include "platform/scene/object.h"

class IDishEffect {
public:
    virtual ~IDishEffect() = default;
    /// x and y where the customer places the copy (z is the dish's).
    virtual hearth::Vec2 StartPosition() const = 0;
    /// The part the customer pins to a body part; none when the effect has none.
    virtual hearth::Object* MoveableObject() const = 0;
    virtual void ActivateOnDishEffect(hearth::Object& finishDish) = 0;
    virtual void MoveObjectToTarget(hearth::Object& targetPosition) = 0;
    virtual void UpdateMoveObjectParentToMove(hearth::Object& newParent) = 0;
    /// Shrinks away, empties the dish's effect slot and goes.
    virtual void Kill() = 0;

    /// The effect on that object, or none.
    static IDishEffect* On(hearth::Object& object) {
        for (const std::unique_ptr<hearth::Component>& component : object.Components())
            if (auto* effect = dynamic_cast<IDishEffect*>(component.get())) return effect;
        return nullptr;
    }
};
