#include "stations/rolling/stage/roll_order.h"

#include "stations/rolling/complex_surface.h"

#include "ui/widgets/widget_collect_ingredient.h"

#include <algorithm>

HEARTH_COMPONENT(RollOrder);

float RollOrder::IngredientProgress::CompletePercent() const {
    return std::min(_completeLength / _maxLength, 1.f);
}

void RollOrder::Start() {}
int RollOrder::GetResult() { return 100; }
void RollOrder::RegisterOrder(RollingPhaseData*) {}
void RollOrder::RegisterProgreses() {}
void RollOrder::RegisterSurface(ComplexSurface&) {}
void RollOrder::UpdateIngredient(ComplexSurface&) {}
void RollOrder::UpdateIngredientByType(IngredientTypes, float) {}
