#pragma once
// Marks the end of a track: its object's world position is where a track, a sashimi slab line or a nigiri level
// ends. Users find it among their level's children and read only its transform.

#include "platform/scene/component.h"

class FinishLine : public hearth::Component {};
