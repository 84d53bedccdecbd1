/*
 * Keeps one progress record per good ingredient line and measures it against the sheets registered
 * with it. RegisterOrder comes before the rest: until it has stored a descriptor, UpdateIngredient
 * does nothing. Sheets and the widget are held by handle, but the descriptor is a bare pointer, so
 * it has to outlive its use here.
 */
#pragma once
// The rolling stage's part of the order: the ingredient progress on the collect-ingredient widget, and the score,
// which is the track's live result times 100.

#include "core/items/ingredient_types.h"
#include "core/level/game_phase.h"
#include "stations/rolling/stage/rolling_phase_data.h"

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <vector>

class ComplexSurface;
class WidgetCollectIngredient;

class RollOrder : public hearth::Component, public IOrder {
public:
    struct IngredientProgress {
        IngredientTypes _ingredientType = IngredientTypes::Rice;
        float _completeLength = 0.f;
        float _maxLength = 1.f;
        IngredientTypes Ingredient() const { return _ingredientType; }
        float MaxLength() const { return _maxLength; }
        float CompleteLength() const { return _completeLength; }
        void CompleteLength(float value) { _completeLength = value; }
        float CompletePercent() const;
    };

    void Start() override;

    bool IsAccount() override { return true; }
    OrderPhaseType PhaseType() override { return OrderPhaseType::Rolling; }
    // Returns 100 while no order is registered, and can go below 0 when the track's live result
    // does.
    int GetResult() override;

    void RegisterOrder(RollingPhaseData* descriptor);
    void RegisterProgreses();
    void RegisterSurface(ComplexSurface& sheet);
    void UpdateIngredient(ComplexSurface& sheet);
    // Expects the kind's whole length so far, not the part added since the last call.
    void UpdateIngredientByType(IngredientTypes kind, float length);
    void AddBadInfluence(int badEffect) { _badEffectValue += badEffect; }

    const std::vector<RollingPhaseData::GoodIngredient>& GoodIngredients() const { return _goodIngredients; }
    const std::vector<IngredientTypes>& BadIngredients() const { return _badIngredients; }
    const std::vector<IngredientProgress>& IngredientProgresses() const { return _ingredientProgresses; }

    std::vector<RollingPhaseData::GoodIngredient> _goodIngredients;
    std::vector<IngredientTypes> _badIngredients;
    RollingPhaseData* _rollingPhaseData = nullptr;
    // Emptied by RegisterProgreses together with the progress lines, so a new attempt doesn't
    // count the sheets of the last one.
    std::vector<hearth::Handle<ComplexSurface>> _registeredSurfaces;
    hearth::Handle<WidgetCollectIngredient> _ingredientsDisplay;
    int _badEffectValue = 0;
    std::vector<IngredientProgress> _ingredientProgresses;
    hearth::Handle<hearth::Object> startCameraPosition;
};
