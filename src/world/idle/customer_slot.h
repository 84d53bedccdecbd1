#pragma once
// One seat of the room: the path from the room's entrance (distance 0) to the seat (its end), and the table item the
// seat belongs to, whose level sets how much a guest there earns.

#include "core/paths/distance_path.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class RoomItem;

namespace Idle {

class CustomerSlot : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    DistancePath* Path() const { return pathCreator.Get(); }
    /// The table item among the seat's parents, found on first use and kept.
    RoomItem* Item();
    /// The multiplier of the table item's current level; 1 without an item.
    float Multiplier();

    hearth::Handle<DistancePath> pathCreator;

private:
    hearth::Handle<RoomItem> item_;
};

}  // namespace Idle
