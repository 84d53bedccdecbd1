#pragma once
// The ingredients of the level's order, along the top of the level's HUD: a filling ring for each good kind and a
// cross for each bad one. The order registers its kinds when it starts and reports them as they are collected.

#include "ui/widgets/hud_slide.h"
#include "ui/widgets/ingredient_collect_item.h"

#include "core/items/ingredient_types.h"
#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

#include <map>
#include <memory>
#include <vector>

class WidgetCollectIngredient : public hearth::Component, public IScreenElement {
public:
    static constexpr float kAwayY = 300.f;

    void Describe(hearth::Fields& fields) override;

    /// Drops the previous order's items and makes one per kind, the good ones first. A kind without a picture in
    /// the IngredientsContainer is logged and left out; of two equal kinds the later item answers.
    void RegisterIngredientTypes(const std::vector<IngredientTypes>& goodIngredientTypes,
                                 const std::vector<IngredientTypes>& badIngredientTypes);
    /// The kind's ring takes the progress, held to 0..1; a kind without an item is ignored.
    void SetProgressValueOfIngredient(IngredientTypes type, float progress);
    /// The bad kind's item jumps; a kind without an item is ignored.
    void UpdateBadIngredient(IngredientTypes type);

    /// Slides in from above, except on a bonus level.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return slide_.Showing(Owner()); }

    IngredientCollectItem* Item(IngredientTypes type) const;
    const std::vector<IngredientTypes>& GoodTypes() const { return _spawnedGoodIngredientTypes; }
    const std::vector<IngredientTypes>& BadTypes() const { return _spawnedBadIngredientTypes; }

    std::shared_ptr<hearth::Template> itemTemplate;  ///< Holds an IngredientCollectItem.
    hearth::Handle<hearth::ui::RectTransform> _goodMainPanelTransform;

private:
    void ResetWidget();
    void Spawn(const std::vector<IngredientTypes>& types, bool isBad);
    void ZeroGoodFills();

    std::vector<IngredientTypes> _spawnedGoodIngredientTypes;
    std::vector<IngredientTypes> _spawnedBadIngredientTypes;
    std::map<IngredientTypes, hearth::Handle<IngredientCollectItem>> _ingredientCollectItems;
    std::vector<hearth::Handle<hearth::Object>> spawned_;  ///< Every item made, also those a later kind replaced.
    HudSlide slide_;
};
