// The way to the next unlock and the progress screen's buttons: the percentages between two item levels, which
// button the player gets, what is reported, and one release per showing.

#include "rewards/unlock/widget_mechanic_progress.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/progress/screen_progress.h"

#include "services/ads/ad.h"

#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

// Makes levels numbered from 1 and gives the same item to those listed. They are split in half
// over two locations, so of ten levels the first location has 1 to 5 and the second 6 to 10; with
// an odd count the second gets the extra one.
std::vector<Location> Levels(int count, std::vector<int> withItems, std::shared_ptr<Inventory::Item> item) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (int i = 1; i <= count; ++i) {
        auto level = std::make_shared<LevelData>();
        if (std::find(withItems.begin(), withItems.end(), i) != withItems.end()) level->progressItemPresent = item;
        levels.push_back(level);
    }
    // Two locations, so that numbering runs through them.
    std::vector<std::shared_ptr<LevelData>> first(levels.begin(), levels.begin() + count / 2);
    std::vector<std::shared_ptr<LevelData>> second(levels.begin() + count / 2, levels.end());
    return {{ABVersion::A, first}, {ABVersion::A, second}};
}

// The bar covers the levels after the last item level up to and including the next one. With items
// at 3 and 8 the stretch is 4 to 8, five levels, and level 5 is the second of them, so the bar
// runs from 1/5 to 2/5, that is 20 to 40. At level 3 the stretch is 1 to 3, and 2/3 is cut down to
// 66.
TEST(UnlockProgress, TheBarRunsBetweenTheLastItemLevelAndTheNext) {
    auto item = std::make_shared<Inventory::Mechanic>();
    struct Case {
        std::vector<int> items;
        int level;
        bool found;
        int start, target;
    } cases[] = {{{3, 8}, 5, true, 20, 40}, {{3, 8}, 3, true, 66, 100}, {{3, 8}, 4, true, 0, 20},
                 {{1}, 1, true, 0, 100},    {{3, 8}, 9, false, 0, 0},   {{}, 1, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Both start at -1, a value no case expects, so a search that finds no item must still
        // write 0 into them.
        int start = -1, target = -1;
        std::shared_ptr<Inventory::Item> shown;
        // For levels 4 and 5 the next item, at level 8, lies in the second location, so the search
        // has to go on past the end of the first.
        EXPECT_EQ(WidgetMechanicProgress::FindPersents(Levels(10, c.items, item), c.level, start, target, &shown),
                  c.found);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(shown != nullptr, c.found);
    }
}

/// Writes down, besides the line, each item report's source and custom data.
struct ItemReports : hearth::testing::QuietQuibKit {
    struct Report {
        QuibKitInternal::SourceType source;
        QuibKitData data;
    };
    // Gains and losses go into one list in the order they come. The entry does not say which of
    // the two it is; that shows only in the event line that the base class writes.
    std::vector<Report> reports;
    void trackItem(std::string_view item, int count, QuibKitInternal::SourceType source,
                   const QuibKitData& data) override {
        QuietQuibKit::trackItem(item, count, source, data);
        reports.push_back({source, data});
    }
    void trackItemLoss(std::string_view item, int count, QuibKitInternal::SourceType source,
                       const QuibKitData& data) override {
        QuietQuibKit::trackItemLoss(item, count, source, data);
        reports.push_back({source, data});
    }
};

// The fixture sets up a game of a single level with the progress screen on top. The level is
// shared with Runtime, so a test gives the player an item by setting progressItemPresent on it
// before showing the screen. Reports arrive as lines in events and, with source and data, in the
// double's own list.
class ProgressScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        quibkit = hearth::testing::InstallQuietQuibKit<ItemReports>(&events);
        hearth::Handle<hearth::Object> screensObject = world.CreateInactive("Screens");
        screensObject->Add<UIScreens>();
        world.Create("Level")->Add<Runtime>();
        progressObject = content.Instantiate("ui/screens/progress/progress_screen", screensObject);
        screensObject->SetActive(true);
        screen = progressObject->Get<ScreenProgress>();
        level = std::make_shared<LevelData>();
        // The only location holds the only level, and the player stands on level 1, so the screen
        // finds exactly the level that the test holds.
        Runtime::Instance().locations = {{ABVersion::A, {level}}};
        PlayerData::Instance().level = 1;
    }
    void TearDown() override { QuibKit::Install(nullptr); }
    // A button counts only if it is both on the screen and open to clicks, since a visible button
    // may be blocked and a clickable one hidden.
    bool Usable(const hearth::Handle<CustomButton>& button) const {
        return button->Owner().ActiveSelf() && button->IsClickable();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> progressObject;
    ScreenProgress* screen = nullptr;
    std::shared_ptr<LevelData> level;
    std::vector<std::string> events;
    ItemReports* quibkit = nullptr;
};

// The next button is the way on when the level brings no item. It releases the waiting level's end
// once per showing and afterwards stays dead, even if the state is set again.
TEST_F(ProgressScreenTest, WithoutAnItemTheNextButtonReleasesOnceAndReportsNothing) {
    screen->Show(false);
    screen->SetState(ScreenProgress::State::Collect);
    ASSERT_TRUE(Usable(screen->nextButton));
    EXPECT_FALSE(Usable(screen->collectButton));
    UIScreens::WaitSquension wait;
    EXPECT_TRUE(UIScreens::waitingSquension);
    screen->nextButton->InvokeOnClickAction();
    EXPECT_FALSE(UIScreens::waitingSquension);
    // The flag is raised again by hand because after the first release it is already down, and a
    // second release would otherwise go unnoticed.
    UIScreens::waitingSquension = true;
    screen->nextButton->InvokeOnClickAction();  // a second tap of the same showing
    EXPECT_TRUE(UIScreens::waitingSquension);
    EXPECT_TRUE(events.empty());
    screen->SetState(ScreenProgress::State::Next);  // the unlock widget's late word: resolved, it stays dead
    EXPECT_FALSE(Usable(screen->nextButton));
}

// An item marked isByReward is offered against a video only while the remote switch is 1. At 0 it
// can be collected with a plain tap, as if the mark were not there. The mechanic made here has no
// name, so the event lines end right after \"item \" and \"item loss \".
TEST_F(ProgressScreenTest, AnItemThatNeedsAVideoOffersOneUnlessTheRemoteSwitchIsOff) {
    auto mechanic = std::make_shared<Inventory::Mechanic>();
    mechanic->isByReward = true;
    level->progressItemPresent = mechanic;

    quibkit->config.ads_reward_mechanic = 0;
    screen->Show(false);
    screen->SetState(ScreenProgress::State::Collect);
    EXPECT_TRUE(Usable(screen->collectButton));
    screen->collectButton->InvokeOnClickAction();
    EXPECT_EQ(events, (std::vector<std::string>{"item "}));  // reported as collected from the progress screen

    quibkit->config.ads_reward_mechanic = 1;
    events.clear();
    // Shown again with the switch at 1, the screen has to decide afresh, although the showing
    // before it was already resolved.
    screen->Show(false);
    screen->SetState(ScreenProgress::State::Collect);
    EXPECT_FALSE(Usable(screen->collectButton));
    // While the offer is open neither button may work, or the player could pass by without giving
    // the offer an answer.
    EXPECT_FALSE(Usable(screen->nextButton));
    EXPECT_EQ(events, (std::vector<std::string>{"offer skin_vozu"}));
    screen->adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
    EXPECT_EQ(events, (std::vector<std::string>{"offer skin_vozu", "item loss "}));
}

// Uses an item from the content because the report carries its name, in lower case: M_2Decorating
// is reported as m_2decorating.
TEST_F(ProgressScreenTest, ItemReportsSayHowTheItemCameAndFromWhere) {
    std::shared_ptr<Inventory::Item> mechanic =
        content.Load<Inventory::Item>("Inventory/Items/Mechanics/M_2Decorating");
    ASSERT_TRUE(mechanic);
    mechanic->isByReward = true;
    level->progressItemPresent = mechanic;
    // Collected and lost items carry different source texts, screen_progress and progress_screen,
    // and the data are compared whole, so a change to either text fails here.
    const QuibKitData collected{{"type", "inventory.mechanic"}, {"source", "screen_progress"}};
    const QuibKitData lost{
        {"type", "inventory.mechanic"}, {"loss type", "lose_it_pressed"}, {"source", "progress_screen"}};
    struct Case {
        int level;
        AdsMediator::ResultMediator result;
        QuibKitInternal::SourceType source;
        QuibKitData data;
    };
    // A first-level player's item is free, a later one's from an ad, whether or not a video was watched.
    for (const Case& c : {Case{1, AdsMediator::ResultMediator::AdsDone, QuibKitInternal::SourceType::Free, collected},
                          Case{2, AdsMediator::ResultMediator::AdsDone, QuibKitInternal::SourceType::Ads, collected},
                          Case{2, AdsMediator::ResultMediator::NoThanks, QuibKitInternal::SourceType::Ads, lost}}) {
        SCOPED_TRACE(c.level);
        PlayerData::Instance().level = c.level;
        quibkit->reports.clear();
        events.clear();
        UIScreens::WaitSquension wait;
        screen->Show(false);
        screen->SetState(ScreenProgress::State::Collect);
        // An aborted video is no answer: it must neither release the wait nor send a report, which
        // is why exactly one report is expected after the real answer.
        screen->adsMediator->callbackResult(AdsMediator::ResultMediator::AdsAbort);  // the offer stays
        EXPECT_TRUE(UIScreens::waitingSquension);
        screen->adsMediator->callbackResult(c.result);
        EXPECT_FALSE(UIScreens::waitingSquension);
        ASSERT_EQ(quibkit->reports.size(), 1u);
        // Only the last line is compared, because the offer's own line comes before it.
        EXPECT_EQ(events.back(), (c.result == AdsMediator::ResultMediator::NoThanks ? "item loss " : "item ") +
                                     std::string("m_2decorating"));
        EXPECT_EQ(quibkit->reports[0].source, c.source);
        EXPECT_EQ(quibkit->reports[0].data, c.data);
        // The screen is hidden at once, so that the next case starts from a closed one.
        screen->Hide(true);
    }
}

// Showing the screen opens the ad box and narrows the camera to the UI layer, and hiding it must
// undo both. This has to happen inside Hide for both ways of hiding, without waiting for the
// screen to finish going away.
TEST_F(ProgressScreenTest, EveryHideClosesTheAdBoxAndGivesBackTheWorldThatTheShowStilled) {
    // The fixture has no camera of its own, so this test adds the one whose layers it watches.
    hearth::SceneCamera& camera = world.Create("Camera")->Add<hearth::SceneCamera>();
    for (bool immediately : {true, false}) {
        SCOPED_TRACE(immediately);
        screen->Show(false);
        EXPECT_TRUE(ZQ::AD::isLoadMsgOpened);
        EXPECT_EQ(camera.LayerMask(), hearth::layers::Bit(hearth::layers::Find("UI"))) << "a picture of the world";
        screen->Hide(immediately);
        EXPECT_FALSE(ZQ::AD::isLoadMsgOpened);
        EXPECT_EQ(camera.LayerMask(), hearth::layers::kAll) << "the world live again as the next screen comes";
        // A hide that is not immediate takes some frames; only after them does the object have to
        // be inactive.
        for (int i = 0; i < 40; ++i) world.Tick();
        EXPECT_FALSE(progressObject->ActiveSelf());
    }
}

}  // namespace
