#pragma once
// The cutting stage's part of the order: always full marks, and not counted in the customer's mood.

#include "core/level/game_phase.h"

#include "platform/scene/component.h"

class CuttingOrder : public hearth::Component, public IOrder {
public:
    bool IsAccount() override { return false; }
    OrderPhaseType PhaseType() override { return OrderPhaseType::Cutting; }
    int GetResult() override { return 100; }

    /// Adds this part to the order result.
    void RegisterOrder();
};
