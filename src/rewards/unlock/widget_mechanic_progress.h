#pragma once
// On the progress screen: how far the player has come toward the next level that hands out an item, as a filling
// silhouette with a percentage, and the item revealed when the bar is full. It sets the progress screen's buttons.

#include "core/items/item.h"
#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <string>
#include <vector>

struct Location;

class WidgetMechanicProgress : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }
    void Update() override;

    /// The percentages the bar runs from and to on the way from the last item's level to the next one's, and that
    /// item shown as a silhouette; false when no level from the saved one on hands out an item.
    bool FindPersents(int& start, int& target);
    /// The same rule over given locations and level number (the levels numbered through the locations in order).
    static bool FindPersents(const std::vector<Location>& locations, int level, int& start, int& target,
                             std::shared_ptr<Inventory::Item>* item);
    void ShowIngredientSiluet(const Inventory::Item& item);

    hearth::Handle<hearth::ui::CanvasGroup> progressIngredientParent;
    hearth::Handle<hearth::ui::Image> backIngredientImage;
    hearth::Handle<hearth::ui::Image> fillImage;
    hearth::Handle<hearth::ui::Label> persentsText;
    hearth::Handle<hearth::Object> progressTopTextParent;
    std::string unlockLocalizationTitileDish;
    std::string unlockLocalizationTitileGift;
    std::string unlockLocalizationMessageDish;
    std::string unlockLocalizationMessageGift;
    hearth::Handle<LocalizationText> unlockTitleLabel;
    hearth::Handle<LocalizationText> unlockMessageLabel;
    hearth::Handle<hearth::Object> openParent;
    hearth::Handle<hearth::ui::Image> openedIngredientImage;
    hearth::Handle<LocalizationText> ingredientNameText;
    hearth::Handle<hearth::ui::CanvasGroup> shyness;
    bool isRotateShyness = false;

private:
    hearth::Routine Fill();
    hearth::Routine Reveal();
};
