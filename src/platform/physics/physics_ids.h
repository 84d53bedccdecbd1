#pragma once
// Handles to bodies, colliders and joints: an index and a generation. A handle reads as dead once its target is
// removed, and a new target in the same slot never answers to an old handle.

#include <cstdint>

namespace hearth {

template <class Tag>
struct PhysicsId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 is never used by a live target, so a default handle is empty.

    bool IsEmpty() const { return generation == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    bool operator==(const PhysicsId&) const = default;
};

using BodyId = PhysicsId<struct BodyTag>;
using ColliderId = PhysicsId<struct ColliderTag>;
using JointId = PhysicsId<struct JointTag>;

}  // namespace hearth
