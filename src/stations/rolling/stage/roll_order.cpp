/*
 * Adds up the length of sheet rolled for each ingredient, shows the progress on a widget and gives
 * the stage's score. RegisterOrder has to run first, since it takes in the order lines and starts
 * them at zero; UpdateIngredient then works out a fresh total from the registered sheets. The
 * score comes from the track's live result, so the progress kept here matters to it only through
 * whether there are any lines.
 */
#include "stations/rolling/stage/roll_order.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/stage/stage_rules.h"
#include "stations/rolling/track/level_object.h"

#include "core/screens/ui_screens.h"

#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/widgets/widget_collect_ingredient.h"

#include "platform/base/log.h"

#include <algorithm>

HEARTH_COMPONENT(RollOrder);

// Capped at 1: 15 rolled against 12 asked reads as 1, while 3 against 12 reads as 0.25.
float RollOrder::IngredientProgress::CompletePercent() const {
    if (!(_maxLength > 0.f)) return 1.f;  // a line asking for nothing is done
    return std::min(_completeLength / _maxLength, 1.f);
}

void RollOrder::Start() {
    if (!_ingredientsDisplay) _ingredientsDisplay = UIScreens::Instance().GetElement<WidgetCollectIngredient>();
}

int RollOrder::GetResult() {
    if (!_rollingPhaseData) return 100;
    LevelObject* track = _rollingPhaseData->GetLevelObject();
    stage_rules::Input in;
    in.isBonus = _rollingPhaseData->IsBonus();
    in.hasLines = !_ingredientProgresses.empty();
    in.trackGood = track ? track->TotalLenghtGoodSurfaces() : 0.f;
    // A missing track leaves trackGood at 0 and ends here, unless the stage is a bonus (100) or
    // has no lines (0, with no error logged).
    if (!stage_rules::Scorable(in)) {
        hearth::log::Error("RollOrder: the track has no good sheets; the stage scores 0");
        return 0;
    }
    in.liveResult = in.isBonus || !in.hasLines || !track ? 0.f : track->GetResultStars();
    return stage_rules::Score(in);
}

void RollOrder::RegisterOrder(RollingPhaseData* descriptor) {
    if (!descriptor) return;
    _rollingPhaseData = descriptor;
    _goodIngredients = descriptor->GoodIngredients();
    _badIngredients = descriptor->BadIngredients();
    // Looked up here as well, so the widget gets its list even if Start hasn't run yet.
    if (!_ingredientsDisplay) _ingredientsDisplay = UIScreens::Instance().GetElement<WidgetCollectIngredient>();
    if (WidgetCollectIngredient* widget = _ingredientsDisplay.Get()) {
        std::vector<IngredientTypes> good;
        for (const auto& line : _goodIngredients) good.push_back(line.IngredientType());
        widget->RegisterIngredientTypes(good, _badIngredients);
    }
    RegisterProgreses();
    if (ScreenOrderCompletion* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>())
        result->AddPhaseToScreen(this);
}

void RollOrder::RegisterProgreses() {
    if (!_rollingPhaseData) return;
    _registeredSurfaces.clear();
    _ingredientProgresses.clear();
    for (const auto& line : _goodIngredients)
        _ingredientProgresses.push_back({line.IngredientType(), 0.f, line.Length()});
}

// Each sheet is listed once; a second entry would count its length twice in UpdateIngredient.
void RollOrder::RegisterSurface(ComplexSurface& sheet) {
    for (const auto& listed : _registeredSurfaces)
        if (listed.Get() == &sheet) return;
    _registeredSurfaces.emplace_back(&sheet);
}

// The total is rebuilt on each call, not added to, so repeated calls for one sheet don't inflate
// it: sheets at 3 and 4 give 7, and when the second reaches 5 the line gets 8.
void RollOrder::UpdateIngredient(ComplexSurface& sheet) {
    if (!_rollingPhaseData) return;
    RegisterSurface(sheet);
    float length = 0.f;
    for (const auto& listed : _registeredSurfaces)
        if (const ComplexSurface* s = listed.Get(); s && s->IngredientType() == sheet.IngredientType())
            length += s->RollLength();
    UpdateIngredientByType(sheet.IngredientType(), length);
}

void RollOrder::UpdateIngredientByType(IngredientTypes kind, float length) {
    WidgetCollectIngredient* widget = _ingredientsDisplay.Get();
    // The bad list is checked first, so a kind on both lists never fills an order line.
    if (std::find(_badIngredients.begin(), _badIngredients.end(), kind) != _badIngredients.end()) {
        if (widget) widget->UpdateBadIngredient(kind);
        return;
    }
    for (IngredientProgress& line : _ingredientProgresses) {
        if (line.Ingredient() != kind) continue;
        line.CompleteLength(length);
        if (widget) widget->SetProgressValueOfIngredient(kind, line.CompletePercent());
        return;
    }
}
