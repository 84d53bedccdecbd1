// The shop on its real screen and catalogue: which state each card starts in, how the list is ordered and built,
// and what buying, unlocking by video and choosing do to the balance and the owned items.

#include "rewards/shop/screen_inventory.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/present/screen_give_item.h"

#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

namespace {

using State = InventoryScreen::Item::ItemState;

// Runs the shop and the give-item screen in a world of their own over a settings store in a
// temporary folder. Tests arrange balances and owned items through PlayerData first and then show
// the shop, since the cards they check are looked up after Show. Writes reach the store's folder
// only at a commit, which the fixture ties to the world's tick, so a test decides when a save
// happens.
class ShopTest : public ::testing::Test {
protected:
    // The order matters: statics are reset before anything here uses a singleton, the store is
    // registered as a service before the screens are built, and both screens hang under an
    // inactive parent that is switched on once they are in place.
    void SetUp() override {
        hearth::statics::ResetAll();
        store = std::make_unique<hearth::SettingsStore>(folder.Path());
        hearth::app::SetServices({store.get(), nullptr, nullptr});
        // The hook runs inside world.Tick(), so a test that never ticks or commits by hand leaves
        // its changes uncommitted.
        world.AddHook(hearth::Stage::Commit, [this] { store->Commit(); });  // as the engine commits each frame
        // Reported events land in this vector as plain text lines, which the buying tests search.
        hearth::testing::InstallQuietQuibKit(&events);
        screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        shop = content.Instantiate("ui/screens/shop/shop_screen", screens);
        giveItem = content.Instantiate("ui/screens/present/give_item_screen", screens);
        screens->SetActive(true);
        content.Instantiate("props/presents/present_stage");
        Database::Instance();
    }
    // The installed kit and the services were given pointers to members of this fixture, so both
    // are detached before those members are destroyed.
    void TearDown() override {
        QuibKit::Install(nullptr);
        hearth::app::SetServices({});
    }

    ScreenInventory& Shop() { return *shop->Get<ScreenInventory>(); }
    // Takes the first tab as the knives' tab; Card() searches nowhere else.
    InventoryScreen::ItemsView& Knives() { return *Shop().InventoryTabs.front()->GetItemsView(); }
    // Finds a card by its item's name, passing over empty handles and cards that carry no item. An
    // unknown name records a failure and gives null, so callers should pass a knife that the tab
    // lists.
    InventoryScreen::Item* Card(const std::string& name) {
        for (const hearth::Handle<InventoryScreen::Item>& card : Knives().items)
            if (card && card->ItemInfo() && card->ItemInfo()->Name() == name) return card.Get();
        ADD_FAILURE() << "no card of " << name;
        return nullptr;
    }
    // Reads the saved inventory rather than the cards, so it also reports selected items that the
    // list hides. Comparing it with a single name therefore proves that nothing else is marked.
    std::vector<std::string> Selected() {
        std::vector<std::string> names;
        for (const PlayerData::Item& owned : PlayerData::Instance().inventory.Value())
            if (owned.isSelected) names.push_back(owned.name);
        return names;
    }
    // Adds the entry directly, without deselecting others or looking for a duplicate. Passing true
    // can thus leave two knives selected at once, which one test uses on purpose.
    void Own(const std::string& name, bool selected) {
        PlayerData::Instance().inventory.Value().push_back({name, selected});
        PlayerData::Instance().inventory.Save();
    }

    // Members are destroyed in reverse order: the world, whose hook uses the store, goes before
    // the store, and the store goes before its folder.
    hearth::test::TempDir folder;
    std::unique_ptr<hearth::SettingsStore> store;
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screens, shop, giveItem;
    std::vector<std::string> events;
};

// The price is 200 throughout, so 200 coins is just enough and 199 is one short. The 999 in the
// other currency shows that a full purse of the wrong kind doesn't help. An empty optional means
// that StateFor settles on no state for an item unlocked by video.
TEST_F(ShopTest, ACardStartsInTheStateItsOwnershipPriceAndCurrencyGive) {
    PlayerData& player = PlayerData::Instance();
    auto item = std::make_shared<Inventory::Knife>();  // nameless: owned once "" is owned
    struct Case {
        const char* what;
        bool canBuy;
        Inventory::Item::Currency currency;
        int money, crystals;
        bool deferred;
        std::optional<State> state;
    } cases[] = {
        {"not for sale", false, Inventory::Item::Currency::Soft, 999, 999, false, State::Closed},
        {"coins, enough", true, Inventory::Item::Currency::Soft, 200, 0, false, State::CanBuy},
        {"coins, short", true, Inventory::Item::Currency::Soft, 199, 999, false, State::NotEnoughMoney},
        {"crystals, enough", true, Inventory::Item::Currency::Hard, 0, 200, false, State::CanBuyByCrystals},
        {"crystals, short", true, Inventory::Item::Currency::Hard, 999, 199, false, State::NotEnoughCrystals},
        {"video after a present never declined", true, Inventory::Item::Currency::AdsAfterShowInPresent, 0, 0, false,
         State::Closed},
        {"video after a present declined", true, Inventory::Item::Currency::AdsAfterShowInPresent, 0, 0, true,
         std::nullopt},
        {"video", true, Inventory::Item::Currency::Ads, 0, 0, false, std::nullopt},
        {"in-app, by video", true, Inventory::Item::Currency::InApp, 0, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        item->canBuy = c.canBuy;
        item->currency = c.currency;
        item->price = 200;
        player.money = c.money;
        player.crystals = c.crystals;
        // Cleared for each case, so that a declined present in one row cannot change the next. The
        // entry added below matches the item because both are nameless.
        player.deferredItems.Value().clear();
        if (c.deferred) player.deferredItems.Value().push_back({""});
        EXPECT_EQ(InventoryScreen::ItemsView::StateFor(*item), c.state);
    }
    // The item still has the last row's currency and price; ownership is enough to override them,
    // and the selected mark then decides between Opened and Selected.
    Own("", false);
    EXPECT_EQ(InventoryScreen::ItemsView::StateFor(*item), State::Opened);
    PlayerData::Instance().inventory.Value().back().isSelected = true;
    EXPECT_EQ(InventoryScreen::ItemsView::StateFor(*item), State::Selected);
}

TEST_F(ShopTest, OwnedItemsComeFirstThenByOrderAndHiddenOnesAreLeftOut) {
    auto make = [](const std::string& name, int order, bool visible) {
        auto item = std::make_shared<Inventory::Knife>();
        // The item's name comes from the last part of this path, as the expected names below show.
        item->SetAssetPath("Inventory/Items/" + name);
        item->order = order;
        item->isVisible = visible;
        return std::static_pointer_cast<Inventory::Item>(item);
    };
    Own("owned5", false);
    // Given out of order on purpose. The owned item has the highest order, 5, yet must lead, while
    // the hidden one has the lowest, 0, and would come first if it were not dropped.
    std::vector<std::shared_ptr<Inventory::Item>> listed =
        InventoryScreen::ItemsView::Arrange({make("three", 3, true), make("owned5", 5, true), make("hidden", 0, false),
                                             make("one", 1, true), make("two", 2, true)});
    std::vector<std::string> names;
    for (const auto& item : listed) names.push_back(item->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"owned5", "one", "two", "three"}));
}

TEST_F(ShopTest, RowsOfThreeWithSeparatorsBetweenAndTheBottomGiveTheListsHeight) {
    Shop().Show(true);
    InventoryScreen::ItemsView& view = Knives();
    for (int count : {4, 0}) {
        SCOPED_TRACE(count);
        // Showing the shop has already filled the list, so it is emptied before shells are laid
        // for the count under test.
        view.ClearItems();
        view.SetShells(count);
        // Rounds up to whole rows: 4 items give (4 + 2) / 3 = 2 rows with one separator, and 0
        // items give 2 / 3 = 0 rows, leaving the bottom as the whole height.
        int rows = (count + 2) / 3;
        EXPECT_EQ(view.shells.size(), static_cast<std::size_t>(rows));
        float height = hearth::ui::RectOf(view.Owner())->SizeDelta().y;
        EXPECT_FLOAT_EQ(height,
                        rows * view.shellHeight + std::max(0, rows - 1) * view.separatorHeight + view.bottomHeight);
    }
}

TEST_F(ShopTest, BuyingAKnifeFor200From500LeavesTheRestSelectsItAloneAndReportsTheSpending) {
    PlayerData& player = PlayerData::Instance();
    player.money = 500;
    Own("K_Golden", false);  // an owned knife the list would show; the default one is selected
    Shop().Show(true);
    ASSERT_EQ(Card("K_Cleaver")->GetItemState(), State::CanBuy);
    ASSERT_EQ(Card("K_Hand")->GetItemState(), State::CanBuy);
    // Commits the starting state, so the checks on the saved text further down concern only what
    // the purchase writes.
    store->Commit();

    // A single click on an affordable card pays, records ownership, selects the knife, refreshes
    // the other cards and opens the give-item screen; no tick is needed for the checks that
    // follow.
    Card("K_Cleaver")->OnClick();
    EXPECT_EQ(player.money.Value(), 300);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"K_Cleaver"}));
    EXPECT_EQ(Database::Instance().GetSelectedItemByType<Inventory::Knife>()->Name(), "K_Cleaver");
    EXPECT_EQ(Card("K_Cleaver")->GetItemState(), State::Selected);
    EXPECT_EQ(Card("K_Default")->GetItemState(), State::Opened);
    EXPECT_EQ(Card("K_Hunter")->GetItemState(), State::CanBuy);        // 300: still affordable
    EXPECT_EQ(Card("K_Hand")->GetItemState(), State::NotEnoughMoney);  // 500: no longer
    EXPECT_NE(std::find(events.begin(), events.end(), "outcome 200 soft_money_place_shop"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "item k_cleaver"), events.end());
    EXPECT_EQ(Shop().MoneyCountText()->text, "300");
    EXPECT_TRUE(giveItem->ActiveSelf());
    EXPECT_EQ(giveItem->Get<ScreenGiveItem>()->item->Name(), "K_Cleaver");

    // Killed before the frame ends, the save holds neither side; after its commit, both.
    auto saved = [this](std::string_view key) { return hearth::SettingsStore(folder.Path()).GetText(key); };
    // Each call opens a second store on the same folder, so it sees what was committed and not the
    // values still pending in the fixture's store.
    EXPECT_EQ(saved("MONEY").find("300"), std::string::npos);
    EXPECT_EQ(saved("Items").find("K_Cleaver"), std::string::npos);
    // The tick runs the commit hook, which writes the payment and the knife together.
    world.Tick();
    EXPECT_NE(saved("MONEY").find("300"), std::string::npos);
    EXPECT_NE(saved("Items").find("K_Cleaver"), std::string::npos);

    Card("K_Hand")->OnClick();  // too dear now: a notice, no sale
    EXPECT_EQ(player.money.Value(), 300);
    EXPECT_FALSE(Database::IsOwned("K_Hand"));
}

TEST_F(ShopTest, BuyingWithCrystalsSpendsThemSavesThePurchaseAndSelectsTheItemAlone) {
    PlayerData& player = PlayerData::Instance();
    player.crystals = 30;
    player.money = 1000;
    Shop().Show(true);
    ASSERT_EQ(Card("K_Chainsaw")->GetItemState(), State::CanBuyByCrystals);  // 25 crystals

    // 30 crystals less 25 leaves 5, and the coins must stay at 1000.
    Card("K_Chainsaw")->OnClick();
    EXPECT_EQ(player.crystals.Value(), 5);
    EXPECT_EQ(player.money.Value(), 1000);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"K_Chainsaw"}));
    EXPECT_EQ(Card("K_Chainsaw")->GetItemState(), State::Selected);
    EXPECT_EQ(Card("K_Default")->GetItemState(), State::Opened);
    EXPECT_NE(std::find(events.begin(), events.end(), "outcome 25 hard_money_place_shop"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "item k_chainsaw"), events.end());
    EXPECT_EQ(Shop().CrystalsCountText()->text, "5");
    EXPECT_EQ(giveItem->Get<ScreenGiveItem>()->item->Name(), "K_Chainsaw");
    world.Tick();
    hearth::SettingsStore saved(folder.Path());
    // The colon and brace pin the whole number: a balance of 25 or 50 would not match.
    EXPECT_NE(saved.GetText("Crystals").find(":5}"), std::string::npos) << saved.GetText("Crystals");
    EXPECT_NE(saved.GetText("Items").find("K_Chainsaw"), std::string::npos);
}

TEST_F(ShopTest, ChoosingLeavesExactlyOneOfTheKindSelectedEvenAHiddenOne) {
    std::shared_ptr<Inventory::Item> golden = Database::Instance().GetItemByName("K_Golden");
    golden->isVisible = false;
    // With the default knife already selected, this makes two marks at the start. Choosing must
    // clear marks across the owned items, not just on the cards in the list.
    Own("K_Golden", true);  // hidden from the list, but marked too
    Own("K_Hunter", false);
    Own("K_Cleaver", false);
    Shop().Show(true);
    InventoryScreen::Item* hunter = Card("K_Hunter");
    hunter->OnClick();
    EXPECT_EQ(hunter->GetItemState(), State::SelectButtonShowed);
    Card("K_Cleaver")->OnClick();  // another offers its button; the first goes back
    EXPECT_EQ(hunter->GetItemState(), State::Opened);
    // The card went back to Opened, so it takes two clicks again: one to offer the button, one to
    // select.
    hunter->OnClick();
    hunter->OnClick();
    EXPECT_EQ(Selected(), (std::vector<std::string>{"K_Hunter"}));
    EXPECT_EQ(Database::Instance().GetSelectedItemByType<Inventory::Knife>()->Name(), "K_Hunter");
    // The test changed the database's own item, so it puts the flag back.
    golden->isVisible = true;
}

TEST_F(ShopTest, AnItemThatCannotBeChosenIsBoughtOpenedAndTheChoiceStays) {
    std::shared_ptr<Inventory::Item> hunter = Database::Instance().GetItemByName("K_Hunter");
    // Buying normally selects the new knife; with this flag off the sale still goes through, but
    // the card stops at Opened and the default knife keeps its mark.
    hunter->canSelect = false;
    PlayerData::Instance().money = 1000;
    Shop().Show(true);
    Card("K_Hunter")->OnClick();
    EXPECT_TRUE(Database::IsOwned("K_Hunter"));
    EXPECT_EQ(Card("K_Hunter")->GetItemState(), State::Opened);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"K_Default"}));
    hunter->canSelect = true;
}

TEST_F(ShopTest, AVideoUnlockWithoutAReadyVideoShowsClosedAndAWatchedOneOwnsAndSelects) {
    EXPECT_EQ(InventoryScreen::ItemsView::getAdName("ad_rewarded_shop_knife"), "buff_vozu");
    EXPECT_EQ(InventoryScreen::ItemsView::getAdName("ad_rewarded_shop_plate"), "upgrade_dj_vozu");
    EXPECT_EQ(InventoryScreen::ItemsView::getAdName("ad_rewarded_shop_other"), "");
    Shop().Show(true);
    InventoryScreen::Item* samurai = Card("K_Samurai");
    EXPECT_EQ(samurai->GetItemState(), State::Closed);  // no channel here: no video is ready
    // The results are handed to the callback directly, as no video can play here. An abort must
    // grant nothing, and a second success must not add a second inventory entry.
    samurai->Adsmediator()->callbackResult(AdsMediator::ResultMediator::AdsAbort);
    EXPECT_FALSE(Database::IsOwned("K_Samurai"));
    samurai->Adsmediator()->callbackResult(AdsMediator::ResultMediator::AdsDone);
    samurai->Adsmediator()->callbackResult(AdsMediator::ResultMediator::AdsDone);  // never twice
    EXPECT_EQ(
        std::count_if(PlayerData::Instance().inventory.Value().begin(), PlayerData::Instance().inventory.Value().end(),
                      [](const PlayerData::Item& item) { return item.name == "K_Samurai"; }),
        1);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"K_Samurai"}));
    EXPECT_EQ(Card("K_Guillotine")->GetItemState(), State::Closed);  // never declined as a present
    // Clicking this closed card unlocks nothing; it switches on the card's notice instead.
    Card("K_Guillotine")->OnClick();
    EXPECT_TRUE(Card("K_Guillotine")->playToUnlockNotification->Owner().ActiveSelf());
}

TEST_F(ShopTest, ChoosingATabMovesItsPageToWhereTheFirstStood) {
    Shop().Show(true);
    InventoryScreen::InventoryTab* tab = Shop().InventoryTabs.front().Get();
    hearth::ui::RectTransform* page = hearth::ui::RectOf(tab->Owner());
    // The parent of the pages moves by the opposite of the page's own position: a page at 2160
    // needs the parent at -2160 to stand at 0.
    page->SetAnchoredPosition({2160.f, 0.f});
    Shop().SelectTab(tab);
    // The move takes time, so the position is read after 30 ticks.
    for (int i = 0; i < 30; ++i) world.Tick();
    EXPECT_FLOAT_EQ(Shop().tabsParent->AnchoredPosition().x, -2160.f);
    // With the page at 0 the parent must return to 0, which shows that the target follows from the
    // page's position and does not add to the previous move.
    page->SetAnchoredPosition({0.f, 0.f});
    Shop().SelectTab(tab);
    for (int i = 0; i < 30; ++i) world.Tick();
    EXPECT_FLOAT_EQ(Shop().tabsParent->AnchoredPosition().x, 0.f);
}

TEST_F(ShopTest, TheRestaurantIsNotDrawnBehindTheShopAndComesBackWhenItCloses) {
    hearth::SceneCamera& camera = world.Create("Camera")->Add<hearth::SceneCamera>();
    // A layer list unlike the one the shop sets, so the last check proves that the camera's own
    // list was restored. It must come back straight after Hide, with no tick between.
    camera.layers = {"Default"};
    Shop().Show(true);
    EXPECT_EQ(camera.layers, (std::vector<std::string>{"UI"}));
    Shop().Hide(false);
    EXPECT_EQ(camera.layers, (std::vector<std::string>{"Default"}));
}

}  // namespace
