/*
 * Feeds one shop page and links it to its tab button: SetItems filters the item database down to
 * the page's kind and hands the result to the ItemsView, while a click on the button only raises
 * OnSelectedEvent, leaving the subscriber to switch pages.
 */
#include "rewards/shop/inventory_tab.h"

#include "core/items/database.h"

#include "platform/scene/object.h"

namespace InventoryScreen {

HEARTH_COMPONENT_NAMED(InventoryTab, "InventoryScreen.InventoryTab");

void InventoryTab::Describe(hearth::Fields& f) {
    f("scrollRect", scrollRect);
    f("itemsView", itemsView);
    f("chooseTabButton", chooseTabButton);
    f("itemType", itemType);
}

void InventoryTab::Awake() {
    if (TabButton* tab = chooseTabButton.Get()) {
        hearth::Handle<InventoryTab> self(this);
        tab->reusable = true;  // a tab is chosen again and again
        // The handle is checked at click time, so a button that outlives its tab does nothing.
        tab->OnClickAction = [self] {
            if (self) self->OnPressButton();
        };
    }
}

void InventoryTab::OnPressButton() { OnSelectedEvent(this); }

void InventoryTab::SetItems() {
    ItemsView* view = itemsView.Get();
    if (!view) return;
    std::vector<std::shared_ptr<Inventory::Item>> list = Database::Instance().GetItems();
    // Kinds are compared as exact types, so an item of a derived type is dropped. Without an
    // itemType the page shows an empty list, not the whole database.
    if (itemType) {
        const std::type_info& kind = itemType->Kind();
        std::erase_if(list,
                      [&kind](const std::shared_ptr<Inventory::Item>& item) { return !item || item->Kind() != kind; });
    } else {
        list.clear();
    }
    view->SetItemsInfo(std::move(list));
}

void InventoryTab::ClearItems() {
    if (ItemsView* view = itemsView.Get()) view->ClearItems();
}

void InventoryTab::SelectTab() {
    if (TabButton* tab = chooseTabButton.Get()) tab->Select();
}

void InventoryTab::DeselectTab() {
    if (TabButton* tab = chooseTabButton.Get()) tab->Deselect();
}

void InventoryTab::UpdateItemsState() {
    if (ItemsView* view = itemsView.Get()) view->UpdateItemsStates();
}

}  // namespace InventoryScreen
