/*
 * Runs the shop screen around its item pages. Awake gathers the pages under tabsParent and
 * subscribes to their selection events; Show has each page build its list, opens the leftmost page
 * and writes the balances; Hide empties the lists again. Changing page slides the shared parent,
 * not the pages themselves. Awake must run before Show, which works from the list of tabs it
 * gathered.
 */
#include "rewards/shop/screen_inventory.h"

#include "ui/buttons/anchored_move.h"
#include "ui/screens/present/screen_give_item.h"

#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

#include <algorithm>

HEARTH_COMPONENT(ScreenInventory);

namespace {
// A page without a rect counts as standing at 0.
float PageX(const InventoryScreen::InventoryTab& tab) {
    hearth::ui::RectTransform* rect = hearth::ui::RectOf(tab.Owner());
    return rect ? rect->AnchoredPosition().x : 0.f;
}
}  // namespace

void ScreenInventory::Describe(hearth::Fields& f) {
    f("backButton", backButton);
    f("tabsParent", tabsParent);
    f("moneyCountText", moneyCountText);
    f("crystalsCountText", crystalsCountText);
}

void ScreenInventory::Awake() {
    InventoryTabs.clear();
    // Only children active at this moment become pages; one switched on later is neither filled
    // nor selectable through this screen.
    if (hearth::ui::RectTransform* parent = tabsParent.Get())
        for (const hearth::Handle<hearth::Object>& child : parent->Owner().Children())
            if (child && child->ActiveSelf())
                if (auto* tab = child->Get<InventoryScreen::InventoryTab>()) {
                    InventoryTabs.emplace_back(tab);
                    tab->OnSelectedEvent.Subscribe(this, &ScreenInventory::SelectTab);
                }
    hearth::Handle<ScreenInventory> self(this);
    if (backButton) {
        backButton->reusable = true;
        backButton->OnClickAction = [self] {
            if (self) self->Back();
        };
    }
}

void ScreenInventory::Update() {
    hearth::ui::RectTransform* pages = tabsParent.Get();
    if (!pages) return;
    ScreenGiveItem* reveal = UIScreens::Instance().GetElement<ScreenGiveItem>();
    bool covered = reveal && reveal->CoversTheScreen();
    // Active while covered, or inactive while uncovered, means the pages are in the wrong state,
    // so SetActive is called only when something changes.
    if (pages->Owner().ActiveSelf() == covered) pages->Owner().SetActive(!covered);
}

void ScreenInventory::Show(bool immediately) {
    showing_ = true;
    // A scale tween left from an earlier Show or Hide would otherwise compete with the scale set
    // here.
    Owner().KillTweens();
    if (immediately) {
        Owner().SetLocalScale(1.f);
    } else {
        Owner().SetLocalScale(0.4f);
        Owner().Scale(1.f, 0.1f);
    }
    Owner().SetActive(true);
    cover_.Cover();  // the shop's backdrop is opaque: the restaurant behind it need not be drawn
    for (const hearth::Handle<InventoryScreen::InventoryTab>& tab : InventoryTabs)
        if (tab) tab->SetItems();
    // The leftmost page is the first; of two at the same place, the first listed.
    InventoryScreen::InventoryTab* first = nullptr;
    for (const hearth::Handle<InventoryScreen::InventoryTab>& tab : InventoryTabs)
        if (tab && (!first || PageX(*tab) < PageX(*first))) first = tab.Get();
    if (first) SelectTab(first);
    PlayerData& player = PlayerData::Instance();
    if (moneyCountText) moneyCountText->text = std::to_string(player.money.Value());
    if (crystalsCountText) crystalsCountText->text = std::to_string(player.crystals.Value());
}

void ScreenInventory::Hide(bool immediately) {
    showing_ = false;
    if (!immediately) {
        Owner().SetLocalScale(1.f);
        Owner().Scale(0.f, 0.1f);
    }
    Owner().SetActive(false);
    cover_.Uncover();
    // Destroys the cards, so the next Show builds rows to fit the items of that moment.
    for (const hearth::Handle<InventoryScreen::InventoryTab>& tab : InventoryTabs)
        if (tab) tab->ClearItems();
}

void ScreenInventory::SelectTab(InventoryScreen::InventoryTab* tab) {
    if (!tab) return;
    // A purchase refreshes only the list it was made in. Updating here lets the cards of the page
    // being opened reflect money spent on another page.
    tab->UpdateItemsState();
    for (const hearth::Handle<InventoryScreen::InventoryTab>& each : InventoryTabs)
        if (each) each->DeselectTab();
    // Moves the parent by the opposite of the page's place: a page at x 1080 comes into view with
    // the parent at -1080. The parent's y is kept.
    if (hearth::ui::RectTransform* parent = tabsParent.Get())
        MoveAnchored(*parent, {-PageX(*tab), parent->AnchoredPosition().y}, 0.3f);
    tab->SelectTab();
}

void ScreenInventory::Back() { UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, false); }
