/*
 * Registers the table with the scene and answers where its queue stands, falling back to its own
 * position.
 */
#include "core/conductors/level/order_table.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(OrderTable);

void OrderTable::Describe(hearth::Fields& f) {
    f("orderAnchor", orderAnchor);
    f("eyeAnchor", eyeAnchor);
    f("teaBank", teaBank);
}

hearth::Vec3 OrderTable::GetOrderAnchor() const { return orderAnchor ? orderAnchor->Position() : Owner().Position(); }
