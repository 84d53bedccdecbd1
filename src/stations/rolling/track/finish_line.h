#pragma once
// Marks the end of a track: its object's world position is where a level's run is over. It has no fields and does
// nothing; the tracks that end at it read only its position.

#include "platform/scene/component.h"

class FinishLine : public hearth::Component {};
