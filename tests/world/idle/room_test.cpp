// The idle room on a small room of its own: items register their levels once, upgrades pay by their currency and
// are stored, two items of a type share a level, the remote table is copied by position, the start screen's hint
// reads the template, the progress gives its presents and the kitchen once, the floating buttons answer only when
// they may, the drag camera is held inside its border, and the street's cars never pile up.

#include "world/idle/room.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/idle_model.h"
#include "world/idle/idle_progress.h"
#include "world/idle/room_camera_mover.h"
#include "world/idle/room_cars.h"
#include "world/idle/room_item.h"
#include "world/idle/room_shower.h"

#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_progress.h"
#include "ui/tutorials/room/widget_idle_focus.h"

#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"
#include "support/temp_dir.h"
#include "support/vec3_near.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/json_records.h"
#include "platform/graphics/scene_light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ItemType = RoomItem::ItemType;
using State = UpgradeButton::ButtonState;

/// Writes the item reports with their source, which the plain recorder leaves out.
struct SourceKit : hearth::testing::QuietQuibKit {
    // The line reads "item", the name, "source" with the enum as a number, then the type and
    // source data, as in "item wallfloor_lvl2 source 3 room_item meta_room". Tests compare these
    // lines whole, so a change of wording or order here breaks them.
    void trackItem(std::string_view item, int, QuibKitInternal::SourceType source, const QuibKitData& data) override {
        Note("item " + std::string(item) + " source " + std::to_string(static_cast<int>(source)) + " " +
             data.at("type") + " " + data.at("source"));
    }
};

// The order of "roomItems" gives the indexes the tests pass to Item: walls 0, table 1, its twin 2,
// bar 3, tree 4, stove 5. A state's position is its level and its price is what reaching that
// level costs, so the walls start at 1 and pay 100 for level 2. Tree level 1 costs a video, and
// the stove names no start level, which counts as 0.
constexpr const char* kRoom = R"({"type": "Template", "root": {"name": "Room",
    "components": [{"type": "Room", "roomItems": ["Walls", "Table", "Table twin", "Bar", "Tree", "Stove"],
                    "_idleKitchen": "Kitchen", "_kitchenUnlockDisplay": "Sign", "_tutorialTableId": 1},
                   {"type": "SceneLight", "enabled": false}],
    "children": [
        {"name": "Walls", "components": [{"type": "RoomItem", "itemType": "WallFloor", "startItemLevel": 1,
            "upgradeButtonPosition": "Anchor", "upgradeButtonTemplate": "buttons/upgrade", "states": [
            {"stateTemplate": "states/s0"}, {"stateTemplate": "states/s1"},
            {"stateTemplate": "states/s2", "price": 100, "points": 50, "multiplier": 1.5}]}], "children": [{"name": "Anchor"}]},
        {"name": "Table", "components": [{"type": "RoomItem", "itemType": "Table1", "startItemLevel": 1,
            "upgradeButtonPosition": "Anchor", "upgradeButtonTemplate": "buttons/upgrade", "states": [
            {"stateTemplate": "states/s0"}, {"stateTemplate": "states/s1"},
            {"stateTemplate": "states/s2", "price": 100, "points": 20, "multiplier": 2}]}], "children": [{"name": "Anchor"}]},
        {"name": "Table twin", "components": [{"type": "RoomItem", "itemType": "Table1", "startItemLevel": 1,
            "upgradeButtonPosition": "Anchor", "upgradeButtonTemplate": "buttons/upgrade", "states": [
            {"stateTemplate": "states/s0"}, {"stateTemplate": "states/s1"},
            {"stateTemplate": "states/s2", "price": 100, "points": 20, "multiplier": 2}]}], "children": [{"name": "Anchor"}]},
        {"name": "Bar", "components": [{"type": "RoomItem", "itemType": "BarTable", "startItemLevel": 1,
            "upgradeButtonPosition": "Anchor", "upgradeButtonTemplate": "buttons/upgrade", "states": [
            {"stateTemplate": "states/s0"}, {"stateTemplate": "states/s1"},
            {"stateTemplate": "states/s2", "price": 3, "points": 10, "currencyType": "Hard", "multiplier": 3}]}], "children": [{"name": "Anchor"}]},
        {"name": "Tree", "components": [{"type": "RoomItem", "itemType": "Tree", "startItemLevel": 0,
            "upgradeButtonPosition": "Anchor", "upgradeButtonTemplate": "buttons/upgrade", "states": [
            {"stateTemplate": "states/s0"}, {"stateTemplate": "states/s1", "points": 5, "currencyType": "Reward"},
            {"stateTemplate": "states/s2", "price": 50}]}], "children": [{"name": "Anchor"}]},
        {"name": "Stove", "components": [{"type": "RoomItem", "itemType": "Stove", "room": "Kitchen",
            "upgradeButtonPosition": "Anchor", "upgradeButtonTemplate": "buttons/upgrade", "states": [
            {"stateTemplate": "states/s0"}, {"stateTemplate": "states/s1", "price": 1},
            {"stateTemplate": "states/s2", "price": 1}]}], "children": [{"name": "Anchor"}]},
        {"name": "Kitchen", "components": [{"type": "IdleKitchen", "_items": ["../Stove"]}]},
        {"name": "Sign", "components": [{"type": "KitchenUnlockDisplay", "_hidePanel": "Panel"}],
         "children": [{"name": "Panel"}]}
    ]}})";

// The names in the UpgradeButton component refer to the child objects below, so renaming a child
// means changing the reference too. One template serves all six items; what a button asks for
// comes from its item's next state.
constexpr const char* kButton = R"({"type": "Template", "root": {"name": "Upgrade button",
    "components": [{"type": "RectTransform"}, {"type": "Image"},
                   {"type": "UpgradeButton", "reusable": true, "openedButton": "Buy", "infoPanel": "Panel",
                    "notEnoughMoneyText": "Money notice", "notEnoughCrystalsText": "Crystal notice",
                    "spritesChangeSpeed": 30}],
    "children": [
        {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "CustomButton", "reusable": true}]},
        {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "Money notice", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "Crystal notice", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}
    ]}})";

/// Counts the kitchen popup's showings.
struct KitchenProbe : ScreenKitchenUnlocked {
    // The base version is not called, so the popup itself stays out of the tests and only the call
    // is seen. A test that needs the player's tap calls OnCollectClick on the probe directly.
    void Show(bool) override { ++shown; }
    int shown = 0;
};

/// Counts the room tutorial's showings.
struct FocusProbe : WidgetIdleFocus {
    // Showing does nothing but count, and Hide is emptied as well, so the focus widget never takes
    // over the screen. A test that reuses the probe has to set the counter back to zero itself.
    void Show(bool) override { ++shown; }
    void Hide(bool) override {}
    int shown = 0;
};

// Each test gets its own directory, store, content and world. Most tests then start from one of
// three helpers: Shower for the idle object alone, OpenRoom for a room built without the opening,
// and Opened for a room brought up through ShowRoom. Each of them makes a new idle object, so a
// test calls just one of them, once.
class RoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The statics are reset before anything else, and the store is registered before the first
        // use of PlayerData, so the player's values belong to this test and this directory.
        hearth::statics::ResetAll();
        std::filesystem::create_directories(root.Path() / "saves");
        store = std::make_unique<hearth::SettingsStore>(root.Path() / "saves");
        hearth::app::SetServices({store.get(), nullptr, nullptr});
        channel = hearth::testing::InstallScriptedChannel();
        // The kit writes into `events` through the pointer it gets here. TearDown uninstalls it
        // while the vector still exists.
        kit = hearth::testing::InstallQuietQuibKit<SourceKit>(&events);
        Write("room/room.json", kRoom);
        Write("buttons/upgrade.json", kButton);
        for (const char* name : {"s0", "s1", "s2"})
            Write(std::string("states/") + name + ".json",
                  std::string(R"({"type": "Template", "root": {"name": "State )") + name + R"("}})");
        for (const char* name : {"G_First", "G_Second", "G_Third"})
            Write(std::string("gifts/") + name + ".json", R"({"type": "Inventory.Mechanic"})");
        Write("cars/car.json", R"({"type": "Template", "root": {"name": "Car"}})");
        content = std::make_unique<hearth::Content>(root.Path().string());

        // The screens are built under an inactive parent and switched on at the end, so the
        // progress widget already has its fill image when it becomes active.
        hearth::Handle<hearth::Object> screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        focus = &world.Create("Focus", screens)->Add<FocusProbe>();
        kitchenScreen = &world.Create("Kitchen unlocked", screens)->Add<KitchenProbe>();
        hearth::Handle<hearth::Object> bar = world.Create("Idle progress", screens);
        bar->Add<hearth::ui::RectTransform>();
        bar_ = &bar->Add<WidgetIdleProgress>();
        bar_->_progressFill = &world.Create("Fill", bar)->Add<hearth::ui::Image>();
        screens->SetActive(true);
        // All tutorial flags go back to their defaults, which means the room's tutorials would
        // still run. Tests that don't want them call TutorialsDone.
        PlayerData::Instance().tutorials.Value() = {};
    }
    void TearDown() override {
        content.reset();
        QuibKit::Install(nullptr);
        Xr::Install(nullptr);
        // The services are cleared before the store is reset, so the application never holds a
        // pointer to a destroyed store.
        hearth::app::SetServices({});
        store.reset();
    }
    /// What the store holds under a key: the saves, not the values in memory.
    std::string Stored(const char* key) {
        // The commit comes first so that the text read back includes the changes made just before
        // the call.
        store->Commit();
        return store->GetText(key);
    }
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing directories, and a failed open would pass silently
        // and leave the file out, so the parent path is made first.
        std::filesystem::create_directories((root.Path() / path).parent_path());
        std::ofstream(root.Path() / path) << text;
    }
    // The tests count sixty ticks as one second: 15 ticks cover the 0.2 s before the buttons are
    // placed, which is 12 ticks, with a few to spare.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // Only the four flags of the room's own tutorials are set. The start screen focus, the world
    // tutorial and the crystals tutorial keep their values, and the tests about those set the
    // flags per case.
    static void TutorialsDone() {
        PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
        flags.isShowedIdleTableFocus = flags.isShowedIdleMoneyFocus = flags.isShowedIdleMoneyFocusExit = true;
        flags.isShowedIdleBarFocus = true;
    }
    /// The scene's idle object: model, shower and progress, with the fixture room as the shower's template.
    RoomShower& Shower() {
        // The object stays inactive until the room template and the three presents are assigned,
        // so the components come up with everything they refer to. Activation is also what
        // registers the room's items in the saved levels.
        hearth::Handle<hearth::Object> idle = world.CreateInactive("Idle");
        idle->Add<Idle::IdleModel>();
        RoomShower& shower = idle->Add<RoomShower>();
        shower.roomTemplate = content->Load<hearth::Template>("room/room");
        IdleProgress& progress = idle->Add<IdleProgress>();
        progress._firstPresent = content->Load<Inventory::Item>("gifts/G_First");
        progress._secondPresent = content->Load<Inventory::Item>("gifts/G_Second");
        progress._thirdPresent = content->Load<Inventory::Item>("gifts/G_Third");
        idle->SetActive(true);
        return shower;
    }
    /// The shower with its room opened and on show, the room tutorials done.
    RoomShower& Opened() {
        RoomShower& shower = Shower();
        // The flags are set before ShowRoom, since an opened room would otherwise start its first
        // tutorial. Thirty ticks are enough for the opening to finish.
        TutorialsDone();
        shower.ShowRoom();
        Ticks(30);
        return shower;
    }
    /// A registered room, built with its buttons placed.
    Room& OpenRoom() {
        RoomShower& shower = Shower();
        // This takes the room straight from the shower without ShowRoom, so no fade runs and no
        // opening is reported. That is also why SetButtons has to be called by hand here.
        Room* room = shower.GetInstanceRoom();
        room->SetButtons();
        Ticks(15);  // the buttons are placed 0.2 s later
        return *room;
    }
    static RoomItem& Item(Room& room, std::size_t index) { return *room.RoomItems()[index]; }
    // The answer -1 means the type was never registered, which differs from 0, a registered item
    // that has not been bought yet.
    static int Saved(ItemType type) {
        for (const PlayerData::RoomItemState& entry : PlayerData::Instance().roomItemsStates.Value())
            if (entry.type == type) return entry.level;
        return -1;
    }
    // The click action of the inner buy button is invoked directly, past the pointer handling and
    // the opening animation. A purchase can therefore be tried on a button that is closed or even
    // hidden.
    static void Buy(RoomItem& item) { item.GetUpgradeButton()->OpenedButton()->InvokeOnClickAction(); }
    // The names come in the order the presents were queued, so comparing the whole vector checks
    // the order and catches a present given twice.
    std::vector<std::string> Deferred() const {
        std::vector<std::string> names;
        for (const PlayerData::DeferredItem& item : PlayerData::Instance().deferredItems.Value())
            names.push_back(item.name);
        return names;
    }

    hearth::test::TempDir root;
    std::unique_ptr<hearth::Content> content;
    hearth::World world;
    hearth::testing::ScriptedChannel* channel = nullptr;
    std::vector<std::string> events;
    // These plain pointers refer to components that live in `world` and are owned by it. They are
    // valid for the length of a test and are never deleted here.
    FocusProbe* focus = nullptr;
    KitchenProbe* kitchenScreen = nullptr;
    WidgetIdleProgress* bar_ = nullptr;
    std::unique_ptr<hearth::SettingsStore> store;
    SourceKit* kit = nullptr;
};

TEST_F(RoomTest, RegistrationAppendsEachTypeOnceWithItsStartLevel) {
    RoomShower& shower = Shower();
    using Entry = PlayerData::RoomItemState;
    // Six items give five entries, because the table and its twin share the type Table1. The order
    // is that of the first item of each type in the room.
    const std::vector<Entry> expected = {{ItemType::WallFloor, 1},
                                         {ItemType::Table1, 1},
                                         {ItemType::BarTable, 1},
                                         {ItemType::Tree, 0},
                                         {ItemType::Stove, 0}};
    EXPECT_EQ(PlayerData::Instance().roomItemsStates.Value(), expected);
    // Level 2 stands for a purchase made earlier. If registration wrote start levels over existing
    // entries, the second Setup would put it back to 1.
    PlayerData::Instance().roomItemsStates.Value()[1].level = 2;
    shower.Setup();  // a second scene start
    std::vector<Entry> bought = expected;
    bought[1].level = 2;
    EXPECT_EQ(PlayerData::Instance().roomItemsStates.Value(), bought) << "a known type keeps its saved level";
}

TEST_F(RoomTest, EveryTouchAtAnyMomentGivesOneOpeningAndOneClosing) {
    RoomShower& shower = Shower();
    TutorialsDone();
    // A destroyed room can remain among the children for a while, so those already being destroyed
    // are left out. Otherwise a room on its way out would count as a second one.
    auto rooms = [&] {
        int count = 0;
        for (const hearth::Handle<hearth::Object>& child : shower.Owner().Children())
            count += child->Get<Room>() && !child->IsDestroying();
        return count;
    };
    // The whole line has to match, so the count is the exact number of times the event was
    // reported.
    auto said = [&](const std::string& name) { return std::count(events.begin(), events.end(), "event " + name); };

    shower.ShowRoom();
    shower.ShowRoom();  // while opening
    Ticks(30);
    shower.ShowRoom();  // while open
    EXPECT_EQ(rooms(), 1);
    EXPECT_EQ(shower.room(), shower.Owner().Children().back()->Get<Room>());
    shower.HideRoom();
    shower.HideRoom();  // the back button again during the fade
    Ticks(60);
    EXPECT_EQ(rooms(), 0);
    EXPECT_EQ(said("OpenIdleGame"), 1);
    EXPECT_EQ(said("CloseIdleGame"), 1);
    EXPECT_FALSE(shower.IsBusy());

    shower.ShowRoom();
    // The request to close is kept rather than dropped while the opening runs. After sixty ticks
    // both have played out, which brings the closings to two.
    shower.HideRoom();  // while opening: it opens, then closes
    Ticks(60);
    EXPECT_EQ(rooms(), 0);
    EXPECT_FALSE(shower.IsBusy());
    EXPECT_EQ(said("CloseIdleGame"), 2);

    shower.ShowRoom();
    Ticks(30);
    shower.HideRoom();
    shower.ShowRoom();  // while closing: it closes, then opens again
    Ticks(60);
    EXPECT_EQ(rooms(), 1);
    EXPECT_TRUE(shower.room());
    // The openings add up to four: one from the three calls at the start, one from the opening
    // that was closed at once, and two from the last block. Of the closings, the last block adds
    // only one, as the room is left open.
    EXPECT_EQ(said("OpenIdleGame"), 4);
    EXPECT_EQ(said("CloseIdleGame"), 3);
}

TEST_F(RoomTest, SwitchedOffMidwayTheShowerCanStillOpenAndClose) {
    RoomShower& shower = Shower();
    TutorialsDone();
    shower.ShowRoom();
    Ticks(30);
    shower.HideRoom();
    Ticks(5);
    // Switching the object off ends the running fade halfway. The transition flag has to be
    // cleared at that moment, or every later ShowRoom and HideRoom would be turned away as if a
    // fade were still going on.
    shower.Owner().SetActive(false);  // leaving for the city during the fade
    EXPECT_FALSE(shower.IsInTransition());
    shower.HideRoom();  // nothing runs on a switched-off object
    EXPECT_FALSE(shower.IsInTransition());
    shower.Owner().SetActive(true);
    ASSERT_TRUE(shower.room()) << "the room still stands";
    // The interrupted closing left the room standing, so it takes a new HideRoom after switching
    // back on to remove it.
    shower.HideRoom();
    Ticks(60);
    EXPECT_FALSE(shower.IsBusy()) << "Back closes it";
    EXPECT_FALSE(shower.room());

    shower.ShowRoom();
    Ticks(3);
    shower.Owner().SetActive(false);  // during the opening's fade
    EXPECT_FALSE(shower.IsBusy());
    // A call on a switched-off object must leave no trace: it neither marks the shower as busy nor
    // reports an opening.
    shower.ShowRoom();
    EXPECT_FALSE(shower.IsBusy());
    shower.Owner().SetActive(true);
    shower.ShowRoom();
    Ticks(30);
    EXPECT_TRUE(shower.IsBusy());
    EXPECT_TRUE(shower.room());
    // Four calls of ShowRoom were made and three are reported. The opening cut off by the switch
    // counts, because its event had already been sent; the call made while the object was off does
    // not.
    EXPECT_EQ(std::count(events.begin(), events.end(), "event OpenIdleGame"), 3) << "not the refused one";
}

TEST_F(RoomTest, TheRoomsLightShinesOnlyWhileTheRoomIsShown) {
    RoomShower& shower = Shower();
    TutorialsDone();
    // A room made this way stands in the world without being shown, so its light must not reach
    // the scene. The template has the light disabled, and only the finished opening turns it on.
    Room* copy = shower.GetInstanceRoom();  // as the offline income builds one, hidden
    ASSERT_TRUE(copy->Owner().Get<hearth::SceneLight>());
    EXPECT_FALSE(copy->Owner().Get<hearth::SceneLight>()->Enabled());
    shower.ShowRoom();
    Ticks(3);
    // A handle is kept instead of a raw pointer because closing destroys the room with its light.
    // The last check first asks whether the light still exists.
    hearth::Handle<hearth::SceneLight> light(shower.room()->Owner().Get<hearth::SceneLight>());
    EXPECT_FALSE(light->Enabled()) << "not under the opening's fade";
    Ticks(30);
    EXPECT_TRUE(light->Enabled());
    shower.HideRoom();
    Ticks(60);
    EXPECT_TRUE(!light || !light->Enabled());
}

TEST_F(RoomTest, BackJustAfterAPresentsUpgradeGivesThePresentInTheRoom) {
    RoomShower& shower = Shower();
    TutorialsDone();
    IdleProgress& progress = *shower.Owner().Get<IdleProgress>();
    shower.ShowRoom();
    Ticks(30);
    // Progress counts upgrades as the saved levels above the start total, which is 3 here: one
    // each for walls, tables and bar. A single entry of 7 therefore means 7 - 3 = 4 upgrades, and
    // the first present is due at the fourth.
    PlayerData::Instance().roomItemsStates.Value() = {{ItemType::WallFloor, 7}};  // the fourth upgrade
    progress.UpdateDisplay(nullptr, false);
    // Two ticks leave the bar's fill still running, so the present is pending and not yet given
    // when Back is pressed.
    Ticks(2);
    shower.HideRoom();
    EXPECT_EQ(Deferred(), std::vector<std::string>{"G_First"}) << "given at once";
    Ticks(60);
    EXPECT_TRUE(shower.room()) << "that tap was the present's; the room stays";
    // With no present pending any more, the same call now closes the room as usual.
    shower.HideRoom();
    Ticks(60);
    EXPECT_FALSE(shower.room());
    EXPECT_EQ(Deferred(), std::vector<std::string>{"G_First"}) << "once";
}

// Without the start screen's focus the room tutorial comes as soon as the room is open. With it,
// the tutorial waits a second, and a closing in that time cancels it. The cases share one shower,
// so each ends with the room closed and the counter is reset at the start of the next.
TEST_F(RoomTest, TheFirstTutorialWaitsASecondAfterTheStartScreensFocusAndNotPastAClosing) {
    struct Case {
        bool startFocusShown, closeDuringTheWait;
        int shown;
    } cases[] = {{false, false, 1}, {true, false, 1}, {true, true, 0}};
    RoomShower& shower = Shower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFocusShown * 2 + c.closeDuringTheWait);
        focus->shown = 0;
        PlayerData::Instance().tutorials.Value().isShowedIdleStartScreenFocus = c.startFocusShown;
        shower.ShowRoom();
        // Fifteen ticks are a quarter of a second: long enough for the opening, short enough to
        // fall inside the one-second wait. The next check relies on both.
        Ticks(15);  // open, and in the wait when there is one
        EXPECT_EQ(focus->shown, c.startFocusShown ? 0 : 1);
        if (c.closeDuringTheWait) shower.HideRoom();
        // Two seconds go well past the wait, so a tutorial that outlived the closing would be
        // counted by now.
        Ticks(120);
        EXPECT_EQ(focus->shown, c.shown);
        shower.HideRoom();
        Ticks(60);
        ASSERT_FALSE(shower.IsBusy());
    }
}

TEST_F(RoomTest, AnUpgradePaysByItsCurrencyAndIsStored) {
    Room& room = OpenRoom();
    TutorialsDone();
    PlayerData& player = PlayerData::Instance();
    // The amounts cover one purchase of each kind with something left: 250 - 100 = 150 money and 5
    // - 3 = 2 crystals. The rest shows that each purchase touches its own currency alone.
    player.money = 250;
    player.crystals = 5;

    Buy(Item(room, 0));  // walls, 100 money
    EXPECT_EQ(player.money.Value(), 150);
    EXPECT_EQ(Saved(ItemType::WallFloor), 2);
    EXPECT_EQ(player.roomPointsCount.Value(), 50);
    EXPECT_EQ(room.GetMultiplier({ItemType::WallFloor}), 1.5f);
    EXPECT_EQ(Item(room, 0).Table()->Name(), "State s2") << "the new level is shown";

    Buy(Item(room, 3));  // bar, 3 crystals
    EXPECT_EQ(player.crystals.Value(), 2);
    EXPECT_EQ(player.money.Value(), 150);
    EXPECT_EQ(Saved(ItemType::BarTable), 2);
    // Points add up across currencies: 50 from the walls and 10 from the bar.
    EXPECT_EQ(player.roomPointsCount.Value(), 60);
    // The search is for the saved text, in which the item type is a number and not a name. The
    // doubled braces are fmt's way of writing a single brace.
    EXPECT_NE(Stored("RoomItemsStates").find(fmt::format(R"({{"type":{},"level":2}})", int(ItemType::WallFloor))),
              std::string::npos)
        << Stored("RoomItemsStates");
    EXPECT_NE(Stored("RoomItemsStates").find(fmt::format(R"({{"type":{},"level":2}})", int(ItemType::BarTable))),
              std::string::npos);
    EXPECT_NE(Stored("RoomPointsCount").find(R"("m_Value":60})"), std::string::npos) << Stored("RoomPointsCount");

    // Each purchase reports first what was spent and then the item, with a source that depends on
    // the currency: 3 for money and 4 for crystals here. Other events are filtered out below, but
    // the order among these lines is checked.
    const std::vector<std::string> reports = {
        "outcome 100 soft_money_place_idle_game_item_upgrade", "item wallfloor_lvl2 source 3 room_item meta_room",
        "outcome 3 hard_money_place_idle_game_item_upgrade", "item bartable_lvl2 source 4 room_item meta_room"};
    std::vector<std::string> seen;
    for (const std::string& line : events)
        if (line.starts_with("outcome") || line.starts_with("item")) seen.push_back(line);
    EXPECT_EQ(seen, reports);
}

TEST_F(RoomTest, TooLittleMoneyOrCrystalsBuysNothingAndShowsTheNotice) {
    Room& room = OpenRoom();
    TutorialsDone();
    PlayerData& player = PlayerData::Instance();
    // Both amounts are one short of the price, 99 against 100 and 2 against 3, so a comparison
    // that is off by one would let a purchase through.
    player.money = 99;
    player.crystals = 2;
    const auto before = player.roomItemsStates.Value();

    Buy(Item(room, 0));
    Buy(Item(room, 3));
    EXPECT_EQ(player.money.Value(), 99);
    EXPECT_EQ(player.crystals.Value(), 2);
    EXPECT_EQ(player.roomItemsStates.Value(), before);
    EXPECT_EQ(player.roomPointsCount.Value(), 0);
    // No tick has passed since the taps, so the notice has to be fully visible at once. Each
    // button shows the notice of its own currency.
    EXPECT_EQ(Item(room, 0).GetUpgradeButton()->notEnoughMoneyText->alpha, 1.f);
    EXPECT_EQ(Item(room, 3).GetUpgradeButton()->notEnoughCrystalsText->alpha, 1.f);
    EXPECT_EQ(Item(room, 0).GetUpgradeButton()->currentButtonState, State::NoMoney);
    EXPECT_EQ(Item(room, 3).GetUpgradeButton()->currentButtonState, State::NoCrystals);
}

TEST_F(RoomTest, AStageOfAnUnknownCurrencyIsNeverBoughtForNothing) {
    Room& room = OpenRoom();
    TutorialsDone();
    PlayerData& player = PlayerData::Instance();
    // The player is rich in both currencies, so a refusal can only come from the currency itself
    // and not from a lack of funds.
    player.money = 100000;
    player.crystals = 100;
    RoomItem& item = Item(room, 0);
    // NextState returns a pointer to const, but the state it points to belongs to the item and is
    // not const itself, so writing through the cast is allowed. The change affects this room's
    // copy of the walls.
    const_cast<RoomItem::State*>(item.NextState())->currencyType = static_cast<RoomItem::CurrencyType>(3);
    const auto before = player.roomItemsStates.Value();
    EXPECT_FALSE(item.IsCanBeUpgraded());
    hearth::test::LogRecorder log;
    Buy(item);
    EXPECT_EQ(player.roomItemsStates.Value(), before);
    EXPECT_EQ(player.money.Value(), 100000);
    EXPECT_EQ(player.crystals.Value(), 100);
    // The refusal must be reported, and only once for the tap.
    EXPECT_EQ(log.Count(hearth::log::Level::Error), 1);
}

TEST_F(RoomTest, ARewardUpgradeIsBoughtOnlyAfterACompletedVideoAndPaysNothing) {
    Room& room = OpenRoom();
    TutorialsDone();
    PlayerData& player = PlayerData::Instance();
    player.money = 40;
    // The tree starts at level 0 and its level 1 is paid with a video, which makes it the item to
    // test rewards with.
    RoomItem& tree = Item(room, 4);

    Buy(tree);  // no video ready
    EXPECT_TRUE(channel->playing.empty());
    EXPECT_EQ(Saved(ItemType::Tree), 0);

    channel->ready.insert(RoomItem::REWARD_PLACE);
    Buy(tree);
    ASSERT_EQ(channel->playing.size(), 1u);
    EXPECT_EQ(Saved(ItemType::Tree), 0) << "nothing before the video ends";
    // A video that is broken off ends without a purchase. The item can be tapped again afterwards,
    // which starts a new video.
    channel->Finish(false);
    EXPECT_EQ(Saved(ItemType::Tree), 0);

    Buy(tree);
    channel->Finish(true);
    EXPECT_EQ(Saved(ItemType::Tree), 1);
    // A reward purchase still gives its points, 5 here, and is reported with source 2, while the
    // money stays as it was.
    EXPECT_EQ(player.money.Value(), 40);
    EXPECT_EQ(player.roomPointsCount.Value(), 5);
    EXPECT_NE(std::find(events.begin(), events.end(), "item tree_lvl1 source 2 room_item meta_room"), events.end());
}

TEST_F(RoomTest, TwoItemsOfATypeShareOneLevel) {
    Room& room = OpenRoom();
    TutorialsDone();
    // The 250 would pay for two upgrades of 100, so the second purchase cannot fail for lack of
    // money. It fails because the twin already shares level 2, the top of its states.
    PlayerData::Instance().money = 250;
    Buy(Item(room, 1));
    EXPECT_EQ(Item(room, 2).Level(), 2);
    // The room multiplies the values of all items of a type. Both tables are at level 2 with a
    // multiplier of 2, so the product is 4.
    EXPECT_EQ(Item(room, 1).Multiplier() * Item(room, 2).Multiplier(), room.GetMultiplier({ItemType::Table1}));
    EXPECT_FALSE(Item(room, 2).GetUpgradeButton()->Owner().ActiveSelf()) << "the twin is at its top as well";
    Buy(Item(room, 2));
    EXPECT_EQ(PlayerData::Instance().money.Value(), 150) << "the twin's level cannot be bought twice";
}

// Prices go to items and states by position, and the copy stops at the first one that has no
// counterpart. With four stages for the walls' three states, the walls get 1, 2, 3 and the copy
// ends there, so the table keeps 0, 0, 100 and never sees 5, 6, 7. What was copied before the stop
// stays.
TEST_F(RoomTest, TheRemoteTableIsCopiedByPositionAndStopsWhereTheRoomEnds) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> prices;  // per item, per stage
        std::vector<int> walls, table;         // prices after the copy
        bool logsError;
    } cases[] = {
        {"fewer items", {{1, 2, 3}}, {1, 2, 3}, {0, 0, 100}, false},
        {"more stages than states", {{1, 2, 3, 4}, {5, 6, 7}}, {1, 2, 3}, {0, 0, 100}, true},
        {"more items than the room", {{1}, {2}, {3}, {4}, {5}, {6}, {7}}, {1, 0, 100}, {2, 0, 100}, true},
    };
    RoomShower& shower = Shower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case takes a new room from the template and destroys it at the end, since prices
        // written by one case would otherwise show up in the next.
        Room& room = *shower.GetInstanceRoom();
        JSONRoom table;
        for (const std::vector<int>& stages : c.prices) {
            table.items.emplace_back();
            for (int price : stages) table.items.back().stages.push_back({price, 2.f, 7, false, {}});
        }
        hearth::test::LogRecorder log;
        room.SetJSON(&table);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_EQ(Item(room, 0).states[j].price, c.walls[j]);
            EXPECT_EQ(Item(room, 1).states[j].price, c.table[j]);
        }
        EXPECT_EQ(Item(room, 0).states[0].stateTemplate->Source()->Name(), "State s0") << "models stay";
        EXPECT_EQ(log.Count(hearth::log::Level::Error) > 0, c.logsError);
        // The closing message is logged only when the whole table was copied, so it never appears
        // together with an error.
        EXPECT_EQ(log.Contains("JSON Room load done!"), !c.logsError);
        hearth::Destroy(room.OwnerHandle());
    }
    hearth::test::LogRecorder log;
    shower.GetInstanceRoom()->SetJSON(nullptr);
    EXPECT_TRUE(log.Contains("Null JSON Room"));
}

TEST_F(RoomTest, TheUpgradeHintReadsTheTemplatePrices) {
    struct Case {
        int money, crystals;
        bool kitchenOwned, available;
    } cases[] = {
        {0, 0, false, false},   // the tree's next level is a video: never a hint
        {1, 0, false, false},   // the stove is cheap, but its kitchen is closed
        {1, 0, true, true},     // ... until the kitchen is owned
        {99, 2, false, false},  // just short of walls and bar
        {100, 0, false, true},  // walls or tables
        {0, 3, false, true},    // the bar by crystals
    };
    RoomShower& shower = Shower();
    Room& room = *shower.GetInstanceRoom();
    // With every price at 9999 in the open room and in the remote table, no case could afford
    // anything there. A hint that still comes at 100 money or 3 crystals must have read the
    // template.
    JSONRoom dear;  // the open room's prices, far above the template's
    for (std::size_t i = 0; i < room.RoomItems().size(); ++i)
        dear.items.push_back({{{0, 1.f, 0, false, {}}, {9999, 1.f, 0, false, {}}, {9999, 1.f, 0, false, {}}}});
    room.SetJSON(&dear);
    kit->config.json_room = hearth::ToJson(dear, {.enumsAsNumbers = true});  // and the remote table as well
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money * 10 + c.crystals);
        PlayerData& player = PlayerData::Instance();
        player.money = c.money;
        player.crystals = c.crystals;
        // Ownership of the kitchen is saved in the inventory, so it is cleared for each case and
        // added only where the case asks for it.
        player.inventory.Value().clear();
        if (c.kitchenOwned) player.inventory.Value().push_back({RoomItem::KITCHEN_ITEM, false});
        EXPECT_EQ(shower.IsAnyUpgradeAvailable(), c.available);
    }
}

TEST_F(RoomTest, ASavedLevelAboveTheStatesShowsTheTopStateAndIsKept) {
    RoomShower& shower = Shower();
    // The entries exist because Shower has already registered the items. The level is changed
    // before the room is built, so the room meets it while setting itself up.
    for (PlayerData::RoomItemState& entry : PlayerData::Instance().roomItemsStates.Value())
        if (entry.type == ItemType::Table1) entry.level = 7;
    Room& room = *shower.GetInstanceRoom();
    room.SetButtons();
    Ticks(15);
    PlayerData::Instance().money = 1000;
    RoomItem& table = Item(room, 1);
    // A level of 7 with three states is capped at index 2 for display and multiplier. The cap
    // applies only to reading: the saved 7 must survive, also through the SetState and UpgradeItem
    // calls below.
    EXPECT_EQ(table.GetCurrentState(), &table.states[2]);
    EXPECT_EQ(table.Table()->Name(), "State s2");
    EXPECT_EQ(table.Multiplier(), 2.f);
    EXPECT_EQ(table.NextState(), nullptr);
    EXPECT_FALSE(table.IsCanBeUpgraded());
    EXPECT_FALSE(table.GetUpgradeButton()->Owner().ActiveSelf());
    table.SetState();
    table.UpgradeItem();
    EXPECT_EQ(Saved(ItemType::Table1), 7);
    EXPECT_EQ(PlayerData::Instance().money.Value(), 1000);
}

TEST_F(RoomTest, PresentsComeAtTheFourthNinthAndFourteenthUpgradeAndTheKitchenAtTheTwelfthOnce) {
    RoomShower& shower = Shower();
    IdleProgress& progress = *shower.Owner().Get<IdleProgress>();
    PlayerData& player = PlayerData::Instance();
    // The list is replaced by one entry of 3, the sum of the start levels, so that each loop step
    // raises the total by exactly one upgrade.
    player.roomItemsStates.Value() = {{ItemType::WallFloor, 3}};  // the start levels: no upgrade yet
    std::vector<std::string> given;
    for (int upgrade = 1; upgrade <= 16; ++upgrade) {
        SCOPED_TRACE(upgrade);
        player.roomItemsStates.Value()[0].level += 1;
        progress.UpdateDisplay(nullptr, false);
        // The bar fills up and drops back to empty within the same forty ticks, so the highest
        // value has to be collected on the way. The value at the end alone would show 0.
        float fullest = 0.f;
        for (int i = 0; i < 40; ++i) {
            world.Tick();
            fullest = std::max(fullest, bar_->CurrentProgressValue());
        }
        if (upgrade == 4) {
            EXPECT_GT(fullest, 0.99f) << "the bar fills up to its present";
            EXPECT_FLOAT_EQ(bar_->CurrentProgressValue(), 0.f) << "and starts over after it";
        }
        EXPECT_EQ(kitchenScreen->shown, upgrade >= 12 ? 1 : 0);
        EXPECT_EQ(Stored("Items").find(RoomItem::KITCHEN_ITEM) != std::string::npos, upgrade >= 12);
        // Expected presents pile up from step to step, so each upgrade also checks that nothing
        // was given early, twice or out of order. The loop runs two upgrades past the last present
        // for the same reason.
        std::vector<std::string> expected = given;
        if (upgrade == 4) expected.push_back("G_First");
        if (upgrade == 9) expected.push_back("G_Second");
        if (upgrade == 14) expected.push_back("G_Third");
        EXPECT_EQ(Deferred(), expected);
        given = expected;
        EXPECT_EQ(Database::IsOwned(RoomItem::KITCHEN_ITEM), upgrade >= 12);
        EXPECT_EQ(progress.IsBarFinished(), upgrade >= 14);
    }
    // IsOwned would be true for two kitchens as well, so the entries are counted.
    long kitchens = std::count_if(player.inventory.Value().begin(), player.inventory.Value().end(),
                                  [](const PlayerData::Item& item) { return item.name == RoomItem::KITCHEN_ITEM; });
    EXPECT_EQ(kitchens, 1);
    TutorialsDone();
    shower.ShowRoom();
    Ticks(30);
    EXPECT_EQ(kitchenScreen->shown, 1) << "not again on a later opening";
}

TEST_F(RoomTest, ARoomOpenedWithTheKitchenOwnedShowsItsKitchenButtonsAtOnce) {
    // The kitchen is put into the inventory before the shower exists, so the room finds it owned
    // from the start and nobody has to call ActivateItems.
    PlayerData::Instance().inventory.Value().push_back({RoomItem::KITCHEN_ITEM, false});
    RoomShower& shower = Opened();
    ASSERT_TRUE(shower.room());
    RoomItem& stove = Item(*shower.room(), 5);
    EXPECT_FALSE(stove.IsHided);
    EXPECT_TRUE(stove.GetUpgradeButton()->Owner().ActiveSelf());
    EXPECT_EQ(kitchenScreen->shown, 0) << "an owned kitchen is no news";
}

TEST_F(RoomTest, TheKitchenPopupsTapVisitsTheSignThenGivesTheDragAndTheKitchenItemsBack) {
    RoomShower& shower = Opened();
    ASSERT_TRUE(shower.room());
    RoomItem& stove = Item(*shower.room(), 5);
    ASSERT_TRUE(stove.IsHided);
    // Adding the kitchen does not by itself change the room that is already open: the stove stays
    // hidden until the visit to the sign is over.
    PlayerData::Instance().inventory.Value().push_back({RoomItem::KITCHEN_ITEM, false});  // just unlocked

    // The switch is static and shared by all movers. It is set to true first so that the check for
    // false shows that the visit turned it off.
    RoomCameraMover::IsEnabled = true;
    kitchenScreen->OnCollectClick();
    Ticks(60);
    EXPECT_FALSE(RoomCameraMover::IsEnabled) << "no dragging while the camera visits the sign";
    EXPECT_TRUE(stove.IsHided);
    // Another five and a half seconds, after the second already spent, outlast the whole visit. By
    // then the drag must be given back, or the player could no longer move the camera.
    Ticks(5 * 60 + 30);
    EXPECT_TRUE(RoomCameraMover::IsEnabled);
    EXPECT_FALSE(stove.IsHided);
    EXPECT_TRUE(stove.GetUpgradeButton()->Owner().ActiveSelf());
}

TEST_F(RoomTest, APresentIsStillGivenWhenASecondPurchaseCutsItsFillShort) {
    RoomShower& shower = Shower();
    IdleProgress& progress = *shower.Owner().Get<IdleProgress>();
    PlayerData& player = PlayerData::Instance();
    player.roomItemsStates.Value() = {{ItemType::WallFloor, 6}};  // three upgrades
    player.roomItemsStates.Value()[0].level = 7;                  // the fourth: the fill ends on the present
    progress.UpdateDisplay(nullptr, false);
    // After two ticks the fill toward the present is still on its way, so the second UpdateDisplay
    // replaces it before it could hand the present over.
    Ticks(2);
    player.roomItemsStates.Value()[0].level = 8;  // bought again before the fill ended
    progress.UpdateDisplay(nullptr, false);
    // No tick comes between the update and this check: the present has to be given by the second
    // UpdateDisplay itself, not by the new fill, which leads past it.
    EXPECT_EQ(Deferred(), std::vector<std::string>{"G_First"});
    Ticks(60);
    EXPECT_EQ(Deferred(), std::vector<std::string>{"G_First"}) << "once";
}

TEST_F(RoomTest, TheKitchenItemsStayHiddenUntilTheKitchenIsOwned) {
    Room& room = OpenRoom();
    TutorialsDone();
    RoomItem& stove = Item(room, 5);
    EXPECT_TRUE(stove.IsHided);
    EXPECT_FALSE(stove.GetUpgradeButton()->Owner().ActiveSelf());
    PlayerData::Instance().inventory.Value().push_back({RoomItem::KITCHEN_ITEM, false});
    // Ownership is read when the items are activated. The kitchen knows the stove through its own
    // item list, so it can show both the item and its button.
    room.Kitchen()->ActivateItems();
    EXPECT_FALSE(stove.IsHided);
    EXPECT_TRUE(stove.GetUpgradeButton()->Owner().ActiveSelf());
}

TEST_F(RoomTest, DuringTheFirstTutorialOnlyTheFocusedButtonReacts) {
    Room& room = OpenRoom();
    // The fixture's "_tutorialTableId" is 1, which makes the first table the focused item. The
    // tutorial flags are still unset here, so the limit on the other buttons applies.
    UpgradeButton& focused = *Item(room, 1).GetUpgradeButton();
    UpgradeButton& other = *Item(room, 0).GetUpgradeButton();
    EXPECT_TRUE(Item(room, 1).IsSetTutorialFinger());
    for (RoomItem* item : {&Item(room, 0), &Item(room, 1)}) item->ActivateTutorialTouch();
    EXPECT_TRUE(focused.InTutorialFocus);
    EXPECT_FALSE(other.InTutorialFocus);

    // The blocked button is tapped first. If its tap were only delayed and not ignored, it would
    // show as open after the six ticks.
    other.OnPointerClick({});
    focused.OnPointerClick({});
    EXPECT_FALSE(focused.IsOpened()) << "the action comes a moment later";
    Ticks(6);
    EXPECT_TRUE(focused.IsOpened());
    EXPECT_FALSE(other.IsOpened());

    // Once the tutorials are done, the same tap on the same button works, and opening it closes
    // the one that was open before.
    TutorialsDone();
    other.OnPointerClick({});
    Ticks(6);
    EXPECT_TRUE(other.IsOpened());
    EXPECT_FALSE(focused.IsOpened()) << "one open button at a time";
}

TEST_F(RoomTest, ARewardButtonHidesWithoutAVideoAndComesBackWithOne) {
    Room& room = OpenRoom();
    UpgradeButton& tree = *Item(room, 4).GetUpgradeButton();
    EXPECT_EQ(tree.currentButtonState, State::Reward);
    EXPECT_FALSE(tree.Owner().ActiveSelf());
    // A video becoming available does not bring the button back by itself; the refresh by
    // UpdateAllButtons looks at it again.
    channel->ready.insert(RoomItem::REWARD_PLACE);
    room.UpdateAllButtons();
    EXPECT_TRUE(tree.Owner().ActiveSelf());
}

TEST_F(RoomTest, TappingAnOpenButtonPlaysItsOpeningAgain) {
    Room& room = OpenRoom();
    RoomItem& walls = Item(room, 0);
    UpgradeButton& button = *walls.GetUpgradeButton();
    std::vector<std::shared_ptr<hearth::ui::Sprite>> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<hearth::ui::Sprite>());
    // The frames go into the set for too little money, since the test gives the player none and
    // that is the set the walls' button draws from. Four separate sprites make each frame
    // recognizable by its pointer.
    button.noMoneyButtonSprites = frames;
    hearth::ui::Image& image = *button.Owner().Get<hearth::ui::Image>();

    walls.OpenButton();
    Ticks(20);
    EXPECT_TRUE(button.IsOpened());
    EXPECT_EQ(image.sprite, frames[3]) << "open: the last frame";
    walls.OpenButton();
    EXPECT_TRUE(button.IsOpened());
    // No tick has passed since the second call, yet the image has already gone from the last frame
    // to the second. Opening starts again from the beginning and takes its first step at once.
    EXPECT_EQ(image.sprite, frames[1]) << "the opening starts over";
    Ticks(20);
    EXPECT_EQ(image.sprite, frames[3]);
    room.CloseAllButtons();
    Ticks(20);
    EXPECT_FALSE(button.IsOpened());
    EXPECT_EQ(image.sprite, frames[0]);
}

TEST_F(RoomTest, ACompletedLevelOpensTheRoomAtItsLevelsOnly) {
    struct Case {
        int level;  // the level just completed
        bool tapWorldShown, crystalsShown;
        int crystals;
        bool opens;
        int crystalsAfter;
    } cases[] = {
        {4, false, false, 0, false, 0},  // to level 5, inside the first location
        {5, false, false, 0, true, 0},   // to 6, the first of the second location
        {6, false, false, 0, false, 0},  // to 7
        {10, false, false, 0, true, 0},  // to 11: the world tutorial
        {10, true, false, 0, false, 0},  // ... once
        {15, true, false, 0, true, 1},   // to 16: the crystals tutorial, with a crystal to spend
        {15, true, false, 4, true, 4},   // ... crystals kept when there are some
        {15, true, true, 0, false, 0},   // ... once: its flag alone keeps the room shut after
    };
    hearth::Handle<hearth::Object> level = world.Create("Level");
    Runtime& runtime = level->Add<Runtime>();
    auto levels = [](int count) {
        std::vector<std::shared_ptr<LevelData>> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<LevelData>());
        return made;
    };
    // The locations hold five and seven levels, so level 6 is the first of the second one.
    // Completing level 5 must open the room for that reason, while 4 and 6 must not.
    runtime.locations = {{ABVersion::A, levels(5)}, {ABVersion::A, levels(7)}};
    RoomShower& shower = Shower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.crystals);
        PlayerData& player = PlayerData::Instance();
        player.level = c.level;
        player.crystals = c.crystals;
        PlayerData::Tutorals& flags = player.tutorials.Value();
        // The player's data lives on between the cases, so both flags are set anew each time
        // instead of relying on what the last completed level left behind.
        flags.isShowedTapWorld = c.tapWorldShown;
        flags.isShowedCrystalsIdleRoom = c.crystalsShown;
        runtime.CompleteLevel();
        EXPECT_EQ(player.level.Value(), c.level + 1);
        EXPECT_EQ(shower.IsBusy(), c.opens);
        EXPECT_EQ(player.crystals.Value(), c.crystalsAfter);
        Ticks(30);
        // This is called even when the room never opened, where it has nothing to do. It leaves
        // the shower idle for the next case either way.
        shower.HideRoom();
        Ticks(60);
        ASSERT_FALSE(shower.IsBusy());
    }
}

// The camera tests need neither templates nor saves, so this fixture has only a world and a reset
// of the statics, among them the shared IsEnabled switch.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { hearth::statics::ResetAll(); }
    /// A mover inside a square of side 20 around the origin, its center at `center`.
    RoomCameraMover& Mover(hearth::Vec3 center) {
        hearth::Handle<hearth::Object> object = world.CreateInactive("Room");
        RoomCameraMover& mover = object->Add<RoomCameraMover>();
        hearth::Handle<hearth::Object> border = world.Create("Border", object);
        // The corners are added in order around the square, so each child and the next one form an
        // edge. In a mixed order the border would cross itself.
        for (hearth::Vec3 corner :
             {hearth::Vec3(-10, 0, -10), hearth::Vec3(10, 0, -10), hearth::Vec3(10, 0, 10), hearth::Vec3(-10, 0, 10)})
            world.Create("Corner", border)->SetPosition(corner);
        hearth::Handle<hearth::Object> middle = world.Create("Center", object);
        middle->SetPosition(center);
        // The object is activated only after the border, center and camera are assigned, because
        // the mover works with all three once it runs.
        hearth::Handle<hearth::Object> camera = world.Create("Camera", object);
        mover.borderPointsParent = border;
        mover.center = middle;
        mover.cameraPositionTransform = camera;
        object->SetActive(true);
        return mover;
    }
    hearth::World world;
};

// The fixed segment runs from the origin to x = 10. Only x and z count, and the crossing is
// returned at height 0 even when the other segment lies at 3. In the slanted case the line from
// (2, -1) to (8, 1) reaches z = 0 halfway, at x = 5.
TEST_F(CameraTest, SegmentsCrossOnlyStrictlyOnTheFloorPlane) {
    struct Case {
        hearth::Vec3 s2, e2;
        bool crosses;
        hearth::Vec3 at;
    } cases[] = {
        {{5, 3, -5}, {5, 3, 5}, true, {5, 0, 0}},  // height does not matter
        {{0, 0, 2}, {10, 0, 2}, false, {}},        // parallel
        {{5, 0, 0}, {5, 0, 5}, false, {}},         // touches at its end point
        {{15, 0, -5}, {15, 0, 5}, false, {}},      // past the first segment's end
        {{2, 0, -1}, {8, 0, 1}, true, {5, 0, 0}},  // slanted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s2.x + c.s2.z);
        // The output starts at 7 on every axis, so the zero expected for a miss shows that the
        // method clears it and does not leave the old value behind.
        hearth::Vec3 out(7.f);
        EXPECT_EQ(RoomCameraMover::IsIntersected({0, 0, 0}, {10, 0, 0}, c.s2, c.e2, out), c.crosses);
        ExpectNear(out, c.at, 1e-4f);
    }
}

// The held point keeps its height: (30, 2, 0) moves to x = 10 on the border and stays at 2. Where
// the line toward the center never meets the square there is no place to enter, and the point is
// left where it is. The same goes for a point on the center, whose direction has no length.
TEST_F(CameraTest, APointOutsideIsPulledToWhereTheLineTowardTheCenterEnters) {
    struct Case {
        hearth::Vec3 center, point, held;
    } cases[] = {
        {{0, 0, 0}, {30, 2, 0}, {10, 2, 0}},    // outside: to the near border
        {{0, 0, 0}, {3, 2, 1}, {3, 2, 1}},      // inside: one crossing
        {{50, 0, 50}, {30, 0, 0}, {30, 0, 0}},  // the line misses the area
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},      // on the center: no direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x + c.point.z + c.center.x);
        RoomCameraMover& mover = Mover(c.center);
        mover.movingPoint = c.point;
        // The method is called directly without a tick, so the result comes from the hold alone
        // and not from drag or smoothing.
        mover.HoldInZone();
        ExpectNear(mover.movingPoint, c.held, 1e-3f);
    }
}

TEST_F(CameraTest, WhileSwitchedOffDragsAreKeptButTheCameraStays) {
    RoomCameraMover& mover = Mover({0, 0, 0});
    mover.speed = 30.f;
    // The switch stops the camera, not the input. The drag and its velocity are still recorded, so
    // the movement goes on as soon as the switch is back on, without a new drag.
    RoomCameraMover::IsEnabled = false;
    mover.OnBeginDrag({});
    hearth::ui::PointerEvent drag;
    drag.delta = {4.f, 0.f};
    mover.OnDrag(drag);
    world.Tick();
    EXPECT_TRUE(mover.isDrag);
    EXPECT_GT(mover.dragVelocity.x, 0.f);
    ExpectNear(mover.cameraPositionTransform->Position(), hearth::Vec3(0.f), 1e-5f);
    RoomCameraMover::IsEnabled = true;
    world.Tick();
    // A drag to the right gives a positive velocity and moves the camera to the left, so its x has
    // to fall below zero.
    EXPECT_LT(mover.cameraPositionTransform->Position().x, 0.f) << "the scene follows the finger";
}

TEST_F(CameraTest, TheDragCameraTakesTheRigsViewAfterAGlideOrATutorialsHold) {
    for (bool glide : {true, false}) {
        SCOPED_TRACE(glide);
        RoomCameraMover& mover = Mover({0, 0, 0});
        hearth::Handle<hearth::Object> rig = world.Create("Rig");
        mover.cameraTransform = rig;
        // The mover's own target is far from the view the rig is about to take. If the mover held
        // on to it, the rig would be pulled back to x = -5 afterwards.
        mover.movingPoint = {-5, 0, 0};  // where the finger left it
        for (int i = 0; i < 30; ++i) world.Tick();
        const hearth::Vec3 view(5, 0, 5);
        if (glide) {
            rig->Move(view, 1.f);  // back from the city
            float last = rig->Position().x;
            for (int i = 0; i < 60; ++i) {
                // The glide leads from the negative side to x = 5, so x may only grow. A mover
                // still steering toward its old target would show as a step back on one of these
                // ticks.
                world.Tick();
                EXPECT_GE(rig->Position().x, last - 1e-4f) << "the glide never jumps back, tick " << i;
                last = rig->Position().x;
            }
        } else {
            RoomCameraMover::IsEnabled = false;  // a focus moves the camera
            rig->SetPosition(view);
            world.Tick();
            RoomCameraMover::IsEnabled = true;
        }
        // Two seconds with the mover in charge again give an outdated target time to show. The rig
        // must still be at the view it was given.
        for (int i = 0; i < 120; ++i) world.Tick();
        ExpectNear(rig->Position(), view, 1e-3f);
    }
}

TEST_F(RoomTest, CarsDoNotPileUpOverVisits) {
    TutorialsDone();
    hearth::Handle<hearth::Object> street = world.CreateInactive("Street");
    RoomCars& cars = street->Add<RoomCars>();
    cars.cars = {content->Load<hearth::Template>("cars/car")};
    // Equal limits fix the rest between cars at 0.1 s, which removes chance from the test.
    cars.minTimeRest = cars.maxTimeRest = 0.1f;
    cars.followerSpeed = 1.f;  // slow: a car is still driving at each leaving
    for (int i = 0; i < 2; ++i) {
        hearth::Handle<hearth::Object> road = world.Create("Road", street);
        DistancePath& path = road->Add<DistancePath>();
        path.points = {{0, 0, 0}, {100, 0, 0}};
        cars.paths.push_back(&path);
    }
    auto driving = [&] {
        // Cars are found by the name from their template, so the roads, which are children of the
        // street too, are not counted.
        return std::count_if(street->Children().begin(), street->Children().end(),
                             [](const hearth::Handle<hearth::Object>& child) { return child->Name() == "Car"; });
    };
    // Cars left over from a visit would add to the next one, giving 2, 4 and 6 instead of 2 each
    // time.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        street->SetActive(true);
        Ticks(11 * 60);  // every road has sent its car
        EXPECT_EQ(driving(), 2);
        street->SetActive(false);
        // One tick after the street is switched off the cars must be gone, although they were
        // still far from the end of their road.
        Ticks(1);
        EXPECT_EQ(driving(), 0);
    }
}

}  // namespace
