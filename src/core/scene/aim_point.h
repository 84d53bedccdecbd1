#pragma once
// Marks an object as a point to aim at; it carries no behaviour and nothing looks it up.

#include "platform/scene/component.h"

class AimPoint : public hearth::Component {};
