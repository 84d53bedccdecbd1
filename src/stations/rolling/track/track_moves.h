#pragma once
// Two moves the track's pieces share: following the track when it is laid again further on, and throwing the parts
// of something cut apart.

#include "platform/math/types.h"
#include "platform/scene/handle.h"

namespace hearth {
class Object;
}

/// Moves `piece` to `start` + `offset`, unless it already stands beyond that along z.
void MoveAlongTrack(hearth::Object& piece, hearth::Vec3 start, hearth::Vec3 offset);

/// Gives each part a body, wakes it and pushes it by a random vector inside the unit sphere times 10.
void ThrowApart(hearth::Handle<hearth::Object> neg, hearth::Handle<hearth::Object> pos);
