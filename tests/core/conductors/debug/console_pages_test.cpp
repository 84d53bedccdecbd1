// The game's console pages and the gesture that opens the console.

#include "core/audio/vibration_initiator.h"
#include "core/conductors/debug/console_pages.h"
#include "core/conductors/boot/game_test.h"
#include "core/conductors/debug/game_debug.h"
#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/level/ab_manager.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "ui/screens/order_result/screen_order_completion.h"

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test gets its own content root on disk, a world to tick and a log to search, while the
// console and the game's singletons belong to the whole process and have to be reset. The content
// is kept to two knives and a starter pack, which is what the pages read here.
class ConsolePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Goes first, so that a level, knife or forced variant left by another test is gone before
        // anything reads it.
        hearth::statics::ResetAll();
        for (const char* knife : {"K_Default", "K_Wave"}) {
            fs::create_directories(root_.Path() / "Inventory/Items");
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete on disk before the content is opened over the folder.
            std::ofstream(root_.Path() / "Inventory/Items" / (std::string(knife) + ".json"))
                << R"({"type": "Inventory.Knife"})";
        }
        std::ofstream(root_.Path() / "Inventory/StarterPack.json") << R"({"type": "Inventory.StarterPack"})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
    }
    void TearDown() override {
        // The held fingers are process-wide input and stay until replaced, so a test that ends
        // with them down would pass them on to the next one.
        hearth::input::SetThisTick({});
        content_.reset();
    }
    // Gives the first widget with this title, or null when the category or the title is missing.
    // The pointer leads into the category's own widget list, so look the widget up again after an
    // action that may rebuild the page.
    static const hearth::ConsoleWidget* Widget(hearth::ConsoleView& view, const std::string& category,
                                               const std::string& title) {
        hearth::ConsoleCategory* found = view.FindCategory(category);
        if (!found) return nullptr;
        for (const hearth::ConsoleWidget& widget : found->widgets)
            if (widget.title == title) return &widget;
        return nullptr;
    }

    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::World world;
    hearth::test::LogRecorder log_;
    // Bound when the fixture is constructed, before SetUp resets the statics, so it relies on the
    // console staying the same object across a reset.
    hearth::Console& console = hearth::Console::Instance();
};

TEST_F(ConsolePagesTest, TheLevelPageStepsTheSavedLevelAndShowsWhatItIs) {
    PlayerData::Instance().level = 1;
    auto level = std::make_shared<LevelData>();
    level->_levelType = LevelData::LevelTypes::Bonus;
    level->_orderType = LevelData::LevelOrderType::Soup;
    level->_chestBox = LevelData::ChestBox::Chest;
    level->present = Database::Instance().GetItemByName("K_Wave");
    // One location with one level, so the saved number 1 resolves to the level built above.
    Runtime::Instance().locations = {{ABVersion::A, {level}}};
    LevelCommand command;
    command.Execute(console);
    EXPECT_TRUE(command.keepOpen);
    ASSERT_EQ(console.Top(), command.levelView.get());
    hearth::ConsoleCategory* info = command.levelView->FindCategory("Current Level");
    ASSERT_NE(info, nullptr);
    // Nine characters are exactly "Number: 1", so this looks at the first line of the text alone.
    EXPECT_EQ(info->widgets.at(0).text.substr(0, 9), "Number: 1");
    EXPECT_EQ(command.levelView->info, "Number: 1\nLevelType: Bonus\nOrderType: Soup\nChest: Chest\nPresent: K_Wave");
    EXPECT_EQ(info->widgets.at(0).text, command.levelView->info);

    // One step back from level 1 stores 0. The page then has to show the new number without being
    // opened again.
    Widget(*command.levelView, "LoadLevel", "Previus")->onClick();
    EXPECT_EQ(PlayerData::Instance().level.Value(), 0);  // stored as it is, even below 1
    EXPECT_TRUE(log_.Contains("Previus Level"));
    // Looked up anew, because the click replaced the block and the earlier pointer may no longer
    // be good.
    EXPECT_EQ(command.levelView->FindCategory("Current Level")->widgets.at(0).text.substr(0, 9), "Number: 0");
    EXPECT_EQ(command.levelView->Categories().size(), 2u);  // the block is replaced, not added to

    // Holding the first view keeps it alive, so a second view could not turn up at the same
    // address and pass for it.
    std::shared_ptr<LevelCommand::LevelView> built = command.levelView;
    command.Execute(console);
    EXPECT_EQ(command.levelView, built);  // built once
}

TEST_F(ConsolePagesTest, TheDatabasePagePicksTheKnifeInHandAndUnlocksEverything) {
    // Set before the page is built, so the first check shows that the page reads the saved knife
    // and does not simply tick the first row.
    PlayerData::Instance().currentKnife.Value().name = "K_Wave";
    DataBaseCommand command;
    command.Execute(console);
    hearth::ConsoleView& view = *command.dataBaseView;
    EXPECT_FALSE(Widget(view, "Knifes", "K_Default")->checked);
    EXPECT_TRUE(Widget(view, "Knifes", "K_Wave")->checked);

    // The toggles act as a choice of one: ticking a knife makes it current, and unticking the
    // current one leaves it chosen, so there is no state without a knife in hand.
    Widget(view, "Knifes", "K_Default")->onToggle(true);
    EXPECT_EQ(PlayerData::Instance().currentKnife.Value().name, "K_Default");
    EXPECT_TRUE(Widget(view, "Knifes", "K_Default")->checked);
    Widget(view, "Knifes", "K_Default")->onToggle(false);  // touching the current one keeps it current
    EXPECT_TRUE(Widget(view, "Knifes", "K_Default")->checked);
    EXPECT_FALSE(Widget(view, "Knifes", "K_Wave")->checked);

    Widget(view, "Data base", "Unlock All")->onClick();
    EXPECT_TRUE(Database::IsOwned("K_Wave"));
}

TEST_F(ConsolePagesTest, TheVersionPageForcesAVariantForTheNextRun) {
    // The running variant decides which option is preselected: B is at index 1 of the list.
    ABManager::Instance().version = ABVersion::B;
    VersionCommand command;
    command.Execute(console);
    const hearth::ConsoleWidget* versions = Widget(*command.versionView, "Version", "Version");
    ASSERT_NE(versions, nullptr);
    EXPECT_EQ(versions->options, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(versions->selected, 1);
    // The list index is turned into the variant's flag value before it is stored: index 2 is C,
    // kept as 4. An index past the five options must leave that 4 alone.
    versions->onSelect(2);
    EXPECT_EQ(ABManager::DebugVersion(), 4);
    versions->onSelect(9);  // out of the list: nothing
    EXPECT_EQ(ABManager::DebugVersion(), 4);
}

TEST_F(ConsolePagesTest, HoldingThreeFingersTogglesTheConsoleOnceASecond) {
    // Has to be set before the component is added, since the commands are checked straight after
    // that, without a tick between.
    ZQ::GameTest::isEnabled = true;
    GameDebug& debug = world.Create("Debug")->Add<GameDebug>();
    EXPECT_FALSE(console.Commands().empty());  // the game's pages are there in test mode
    hearth::InputTick held;
    held.fingers = 3;
    hearth::input::SetThisTick(held);
    int toggles = 0;
    bool was = console.IsVisible();
    // Three toggles fit into 2.5 s at one a second only if the first comes near the start, then
    // one and two seconds later. Waiting out a full second before the first would give two.
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
        world.Tick();
        // Counts changes of visibility, not frames in which it is shown, and leaves the final
        // state in the variable for the two-finger check below.
        if (console.IsVisible() != was) ++toggles, was = console.IsVisible();
    }
    EXPECT_EQ(toggles, 3);
    EXPECT_EQ(debug.isShow, console.IsVisible());

    hearth::InputTick two;
    two.fingers = 2;
    hearth::input::SetThisTick(two);
    // Two seconds are long enough for at least one more toggle if two fingers counted.
    for (int frame = 0; frame < 120; ++frame) world.Tick();
    EXPECT_EQ(debug.isShow, was);  // two fingers are a game touch
}

TEST_F(ConsolePagesTest, OutsideTestModeTheToolsAreNotInTheScene) {
    ZQ::GameTest::isEnabled = false;
    hearth::Handle<hearth::Object> tools = world.Create("Debug");
    tools->Add<GameDebug>();
    tools->Add<DownGradePerfomace>();
    // The components are added as usual and are expected to be gone after a single tick, with no
    // command left in the console.
    world.Tick();
    EXPECT_EQ(tools->Get<GameDebug>(), nullptr);
    EXPECT_EQ(tools->Get<DownGradePerfomace>(), nullptr);
    EXPECT_TRUE(console.Commands().empty());
}

}  // namespace

namespace {

TEST_F(ConsolePagesTest, TheVibrationPageTunesEachIngredientsRowAndIgnoresWhatIsNotANumber) {
    VibrationInitiator& vibration = world.Create("Vibration")->Add<VibrationInitiator>();
    // Each row is type, intensity, sharpness. All four numbers differ, so a box bound to the wrong
    // row or field would show the wrong text.
    vibration.vibrationTypes = {{IngredientTypes::Nori, 0.45f, 0.8f}, {IngredientTypes::Salmon, 0.3f, 0.2f}};
    VibrationSettings command;
    command.Execute(console);
    EXPECT_TRUE(command.keepOpen);
    hearth::ConsoleView& view = *command.settingsView;
    ASSERT_EQ(view.Categories().size(), 2u);
    const hearth::ConsoleWidget* intensity = Widget(view, "Nori vibration", "Intensity");
    const hearth::ConsoleWidget* sharpness = Widget(view, "Salmon vibration", "Sharpnes");
    ASSERT_TRUE(intensity && sharpness);
    // The text is the short decimal, although 0.45f is not exactly 0.45 in binary.
    EXPECT_EQ(intensity->text, "0.45");
    EXPECT_EQ(sharpness->text, "0.2");

    // Blanks around a number are accepted, and each box writes to the live component's row at
    // once.
    intensity->onChange(" 0.9 ");
    sharpness->onChange("1");
    EXPECT_FLOAT_EQ(vibration.vibrationTypes[0].intensity, 0.9f);
    EXPECT_FLOAT_EQ(vibration.vibrationTypes[1].sharpness, 1.f);
    // Rejected text leaves the last good value, here 0.9, in place. The nan and inf spellings are
    // listed because the standard float parsers accept them, so a successful parse is not enough
    // to let a value through.
    for (const char* text : {"", "0.5x", "strong", ".", "nan", "inf", "-inf"}) intensity->onChange(text);
    EXPECT_FLOAT_EQ(vibration.vibrationTypes[0].intensity, 0.9f);
    EXPECT_FLOAT_EQ(vibration.vibrationTypes[0].sharpness, 0.8f);

    command.Execute(console);  // the page is built once
    EXPECT_EQ(command.settingsView.get(), &view);
}

TEST_F(ConsolePagesTest, TheOrderResultPageSetsBothBordersAndStoresZeroForWhatDoesNotParse) {
    OrderResultSettings command;
    command.Execute(console);
    EXPECT_TRUE(command.keepOpen);
    hearth::ConsoleView& view = *command.settingsView;
    const hearth::ConsoleWidget* bad = Widget(view, "Settings", "BadEmotionBorder");
    const hearth::ConsoleWidget* good = Widget(view, "Settings", "DefaultEmotionBorder");
    ASSERT_TRUE(bad && good);
    // With nothing stored yet, the boxes show the default borders.
    EXPECT_EQ(bad->text, "50");
    EXPECT_EQ(good->text, "70");

    bad->onChange("42.5");
    good->onChange("85");
    EXPECT_FLOAT_EQ(ScreenOrderCompletion::badResultBorder(), 42.5f);
    EXPECT_FLOAT_EQ(ScreenOrderCompletion::defaultResultBorder(), 85.f);
    // The two boxes parse differently: the lower border takes 42.5, while here 85.5 does not count
    // as a number and 0 replaces the stored 85. This is unlike the vibration page, which keeps the
    // old value.
    good->onChange("85.5");  // a whole number is asked for
    EXPECT_FLOAT_EQ(ScreenOrderCompletion::defaultResultBorder(), 0.f);
    for (const char* text : {"", "high", "nan", "inf"}) {
        // Puts a good value back each round, so the 0 checked below comes from this text and not
        // from the round before.
        bad->onChange("42.5");
        bad->onChange(text);
        EXPECT_FLOAT_EQ(ScreenOrderCompletion::badResultBorder(), 0.f) << text;
    }
}

}  // namespace
