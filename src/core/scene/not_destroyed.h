#pragma once
// Keeps its object's whole tree (from the root) through scene loads, from the moment it wakes.

#include "platform/scene/component.h"

class NotDestroyed : public hearth::Component {
public:
    void Awake() override;
};
