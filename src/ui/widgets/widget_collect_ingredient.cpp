/*
 * Builds one HUD item per ingredient kind of an order and passes progress and bad pickups on to
 * the item of that kind. RegisterIngredientTypes fills a map from kind to item, which the update
 * calls look up, and a separate list of the objects made, which ResetWidget uses to destroy them.
 * Showing and hiding slide the whole widget and do not touch the items.
 */
#include "ui/widgets/widget_collect_ingredient.h"

#include "ui/widgets/ingredients_container.h"

#include "core/conductors/level/runtime.h"

#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(WidgetCollectIngredient);

void WidgetCollectIngredient::Describe(hearth::Fields& f) {
    f("itemTemplate", itemTemplate);
    f("_goodMainPanelTransform", _goodMainPanelTransform);
}

void WidgetCollectIngredient::RegisterIngredientTypes(const std::vector<IngredientTypes>& goodIngredientTypes,
                                                      const std::vector<IngredientTypes>& badIngredientTypes) {
    ResetWidget();
    _spawnedGoodIngredientTypes = goodIngredientTypes;
    _spawnedBadIngredientTypes = badIngredientTypes;
    // Good kinds go first, so a kind on both lists ends up mapped to its bad item.
    Spawn(goodIngredientTypes, false);
    ZeroGoodFills();
    Spawn(badIngredientTypes, true);
    ZeroGoodFills();
}

void WidgetCollectIngredient::ResetWidget() {
    ZeroGoodFills();
    for (const hearth::Handle<hearth::Object>& item : spawned_)
        if (item) hearth::World::Current().Destroy(item);
    spawned_.clear();
    _ingredientCollectItems.clear();
}

void WidgetCollectIngredient::Spawn(const std::vector<IngredientTypes>& types, bool isBad) {
    for (IngredientTypes type : types) {
        const IngredientsContainer::Ingredient* row = IngredientsContainer::Instance().Find(type);
        if (!row) {
            hearth::log::Error("Pallete is not found.");
            continue;
        }
        if (!itemTemplate || !_goodMainPanelTransform) continue;
        hearth::Handle<hearth::Object> object = itemTemplate->Instantiate(_goodMainPanelTransform->OwnerHandle());
        if (!object) continue;
        // Listed before the component check, so that an object without an IngredientCollectItem is
        // still destroyed at the next reset.
        spawned_.push_back(object);
        IngredientCollectItem* item = object->Get<IngredientCollectItem>();
        if (!item) {
            hearth::log::Error("The ingredient item template holds no IngredientCollectItem.");
            continue;
        }
        item->RegisterItem(type, row->sprite, isBad);
        // A repeated kind overwrites the map's handle only; the earlier object stays in the panel
        // and in spawned_ until the reset.
        _ingredientCollectItems[type] = item;
    }
}

void WidgetCollectIngredient::ZeroGoodFills() {
    for (auto& [type, item] : _ingredientCollectItems)
        if (item && !item->IsBad() && item->_progressFill) item->_progressFill->fillAmount = 0.f;
}

// Looks up with find rather than [], which would add an empty entry for an unknown kind; the
// answer is also null when the stored handle is empty.
IngredientCollectItem* WidgetCollectIngredient::Item(IngredientTypes type) const {
    auto found = _ingredientCollectItems.find(type);
    return found == _ingredientCollectItems.end() ? nullptr : found->second.Get();
}

void WidgetCollectIngredient::SetProgressValueOfIngredient(IngredientTypes type, float progress) {
    if (IngredientCollectItem* item = Item(type)) item->ProgressFillAmount(std::clamp(progress, 0.f, 1.f));
}

void WidgetCollectIngredient::UpdateBadIngredient(IngredientTypes type) {
    if (IngredientCollectItem* item = Item(type)) item->UpdateBadDisplay();
}

void WidgetCollectIngredient::Show(bool) {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    // On a bonus level the widget is left as it stands, neither slid in nor out.
    if (level && level->LevelType() == LevelData::LevelTypes::Bonus) return;
    slide_.In(Owner(), kAwayY);
}

void WidgetCollectIngredient::Hide(bool immediately) { slide_.Out(Owner(), kAwayY, immediately); }
