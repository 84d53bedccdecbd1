/*
 * Adds the same turn about z on each Update, without a time step.
 */
#include "core/scene/rotate_item.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(RotateItem);

void RotateItem::Update() { Owner().Rotate(hearth::Vec3(0.f, 0.f, _speed), true); }
