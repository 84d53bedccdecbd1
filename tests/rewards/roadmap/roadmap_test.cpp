// The roadmap and the location maps on their real content: which ticket each level lays (reward levels lay none),
// what each kind of ticket shows, the day badge's colour before and after the room exists, event marks by pass, and
// what the progress screen shows after a location's last level.

#include "rewards/roadmap/road_map_ui.h"
#include "rewards/roadmap/roadmap_element.h"
#include "rewards/roadmap/widget_location_map.h"
#include "rewards/roadmap/widget_roadmap.h"

#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include "platform/base/enum_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Sheet = RoadmapElement::SheetType;
using Color = RoadmapElement::SheetColor;

/// A location from letters: c common, r reward, b bonus, g chest with a knife, p chest with a plate, n new dish.
Location Make(std::string_view kinds) {
    Location location;
    for (char kind : kinds) {
        auto level = std::make_shared<LevelData>();
        level->rewardLevel = kind == 'r';
        if (kind == 'b') level->_levelType = LevelData::LevelTypes::Bonus;
        if (kind == 'n') level->_levelType = LevelData::LevelTypes::NewIngredient;
        if (kind == 'g' || kind == 'p') {
            level->_chestBox = LevelData::ChestBox::Chest;
            level->levelSprite = std::make_shared<hearth::ui::Sprite>();
            if (kind == 'p')
                level->present = std::make_shared<Inventory::Plate>();
            else
                level->present = std::make_shared<Inventory::Knife>();
        }
        location.levelContainers.push_back(level);
    }
    return location;
}

TEST(RoadmapPlan, RewardLevelsLayNoTicketAndTheNextLevelTakesTheirPlace) {
    // The third level is a reward level: the fourth's ticket takes the third element.
    std::vector<WidgetRoadmap::Sheet> plan = WidgetRoadmap::PlanSheets(Make("ccrcb"), 1);
    std::vector<int> elements;
    std::vector<bool> laid;
    for (const WidgetRoadmap::Sheet& sheet : plan) {
        elements.push_back(sheet.element);
        laid.push_back(sheet.laid);
    }
    EXPECT_EQ(elements, (std::vector<int>{0, 1, 2, 2, 3}));
    EXPECT_EQ(laid, (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(plan[0].type, Sheet::PASSED);
    EXPECT_EQ(plan[1].type, Sheet::DEFAULT);
    EXPECT_TRUE(plan[1].current);
    EXPECT_EQ(plan[4].type, Sheet::BONUS);

    // Standing on the reward level, its element (the third) is the current one.
    plan = WidgetRoadmap::PlanSheets(Make("ccrcb"), 2);
    EXPECT_TRUE(plan[2].current);
    EXPECT_EQ(plan[2].element, 2);

    // Gifts: blue for a plate, pink for anything else; passed levels are passed whatever they were.
    plan = WidgetRoadmap::PlanSheets(Make("gpbcr"), 0);
    EXPECT_EQ(plan[0].type, Sheet::GIFT);
    EXPECT_EQ(plan[0].color, Color::Pink);
    EXPECT_NE(plan[0].sprite, nullptr);
    EXPECT_EQ(plan[1].color, Color::Blue);
    EXPECT_EQ(WidgetRoadmap::PlanSheets(Make("gpbcr"), 4)[2].type, Sheet::PASSED);
    // Ending in a reward level: it names one element more than the tickets laid.
    EXPECT_EQ(plan.back().element, 4);
    EXPECT_FALSE(plan.back().laid);
}

class RoadmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        hearth::testing::InstallQuietQuibKit();
        screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        world.Create("Level")->Add<Runtime>();
        roadmap = content.Instantiate("ui/widgets/roadmap", screens)->Get<WidgetRoadmap>();
        progressMap = content.Instantiate("ui/widgets/location_map_progress", screens)->Get<WidgetLocationMap>();
        startMap = content.Instantiate("ui/widgets/location_map_start", screens)->Get<WidgetLocationMapOnStartScreen>();
        screens->SetActive(true);
        world.Tick();
    }
    void TearDown() override { QuibKit::Install(nullptr); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    void Locations(std::vector<Location> locations) { Runtime::Instance().locations = std::move(locations); }
    /// Which elements are switched on.
    std::vector<bool> On() const {
        std::vector<bool> on;
        for (const hearth::Handle<RoadmapElement>& element : roadmap->roadmapElements)
            on.push_back(element->Owner().ActiveSelf());
        return on;
    }
    RoadmapElement& Element(int index) const { return *roadmap->roadmapElements.at(static_cast<std::size_t>(index)); }
    /// The screen manager's current screen, as when that screen shows the widget.
    void On(TypeScreen screen) { UIScreens::Instance().GoToScreen(screen, true); }
    std::vector<std::shared_ptr<hearth::ui::Sprite>> PointSprites(const LocationMapBase& map) const {
        std::vector<std::shared_ptr<hearth::ui::Sprite>> sprites;
        for (const hearth::Handle<hearth::Object>& point : map.pointsTransforms)
            sprites.push_back(point->Get<hearth::ui::Image>()->sprite);
        return sprites;
    }
    int EventIcons(const LocationMapBase& map) const {
        int count = 0;
        for (const hearth::Handle<hearth::Object>& point : map.pointsTransforms)
            count += static_cast<int>(point->ChildCount());
        return count;
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screens;
    WidgetRoadmap* roadmap = nullptr;
    WidgetLocationMap* progressMap = nullptr;
    WidgetLocationMapOnStartScreen* startMap = nullptr;
};

TEST_F(RoadmapTest, EachKindOfTicketShowsItsOwnPaperIconAndShine) {
    roadmap->Owner().SetActive(true);
    RoadmapElement& sheet = Element(0);
    sheet.Owner().SetActive(true);
    auto ribbon = [&] { return sheet.sheetEntroptionImage->Owner().ActiveSelf(); };
    auto shine = [&] { return sheet.flare->Owner().ActiveSelf() && sheet.light->Owner().ActiveSelf(); };
    auto levelSprite = std::make_shared<hearth::ui::Sprite>();

    sheet.SetOrder(Sheet::BONUS, levelSprite, Color::Pink);
    EXPECT_EQ(sheet.orderSheetImage->sprite, sheet.bonusSheetSprite);
    EXPECT_EQ(sheet.GetIconImage()->sprite, sheet.bonusIconSprite);
    EXPECT_TRUE(shine());
    Ticks(30);
    EXPECT_NE(sheet.light->Owner().LocalEulerAngles().z, 0.f) << "the light turns";

    sheet.SetOrder(Sheet::GIFT, levelSprite, Color::Pink);
    EXPECT_EQ(sheet.orderSheetImage->sprite, sheet.giftSheetSprite);
    EXPECT_EQ(sheet.GetIconImage()->sprite, levelSprite);
    EXPECT_TRUE(ribbon());
    EXPECT_FALSE(shine()) << "a ticket laid again drops the bonus shine";

    sheet.SetOrder(Sheet::GIFT, nullptr, Color::Blue);
    EXPECT_EQ(sheet.orderSheetImage->sprite, sheet.plateGiftSheetSprite);
    EXPECT_EQ(sheet.GetIconImage()->sprite, sheet.giftIconSprite);
    EXPECT_FALSE(ribbon());

    sheet.GetIconImage()->fillAmount = 0.f;
    sheet.SetOrder(Sheet::PASSED, nullptr, Color::Pink);
    EXPECT_EQ(sheet.orderSheetImage->sprite, sheet.defaultSheetSprite);
    EXPECT_EQ(sheet.GetIconImage()->sprite, sheet.passedIconSprite);
    EXPECT_EQ(sheet.GetIconImage()->fillAmount, 1.f);
    EXPECT_EQ(sheet.FX()->color.a, 0.f);
}

TEST_F(RoadmapTest, TheRoadLaysTheSavedLevelsLocationAndOnTheProgressScreenTheNextLevels) {
    Locations({Make("cccb"), Make("ccrc")});
    PlayerData::Instance().level = 4;  // the last level of the first location
    On(TypeScreen::START_GAME);
    roadmap->Show(false);
    EXPECT_EQ(On(), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false, false, false,
                                       false, false, false, false}));
    EXPECT_EQ(Element(3).orderSheetImage->sprite, Element(3).bonusSheetSprite);
    EXPECT_EQ(Element(0).GetIconImage()->sprite, Element(0).passedIconSprite);
    EXPECT_TRUE(roadmap->_roadMapUI->DayDisplayBackground()->Owner().ActiveSelf());
    roadmap->Hide(true);

    // After that level the progress screen looks one on: the next location, its first level current, and its
    // reward level leaves the element after its last ticket on.
    On(TypeScreen::GAME_PROGRESS);
    roadmap->Show(false);
    EXPECT_EQ(On(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false, false, false,
                                       false, false, false, false}));
    EXPECT_EQ(Element(0).GetIconImage()->sprite, Element(0).defaultIconSprite);
    EXPECT_FALSE(roadmap->_roadMapUI->DayDisplayBackground()->Owner().ActiveSelf());
    Ticks(240);
    EXPECT_TRUE(roadmap->Owner().ActiveSelf());
    roadmap->Hide(false);
    Ticks(40);
    EXPECT_FALSE(roadmap->Owner().ActiveSelf());
}

TEST_F(RoadmapTest, TheCurrentTicketBeatsAgainAfterTheRoadWasHiddenMidBeat) {
    Locations({Make("cccc")});
    PlayerData::Instance().level = 2;
    On(TypeScreen::START_GAME);
    hearth::Object& current = Element(1).Owner();
    // Ticks until the current ticket is seen beating, up to a limit; true when it was.
    auto beats = [&](int limit) {
        for (int i = 0; i < limit; ++i) {
            Ticks(1);
            if (std::abs(current.LocalScale().x - 1.f) > 0.01f) return true;
        }
        return false;
    };
    roadmap->Show(false);
    Ticks(60);  // popped in: what moves the ticket from here on is its beat
    ASSERT_TRUE(beats(240));
    roadmap->Hide(true);  // in the middle of a beat
    roadmap->Show(false);
    Ticks(60);  // popped in again
    EXPECT_TRUE(beats(240));
}

TEST_F(RoadmapTest, LeavingForTheRoomTakesTheRoadAwayAtOnceAndForAnyOtherScreenItFades) {
    Locations({Make("cccc")});
    PlayerData::Instance().level = 2;
    for (const TypeScreen next : {TypeScreen::ROOM_SCREEN, TypeScreen::GAME_HUD}) {
        SCOPED_TRACE(hearth::EnumName(next));
        On(TypeScreen::START_GAME);
        roadmap->Show(false);
        Ticks(60);
        UIScreens::Instance().GoToScreen(next, false);
        roadmap->Hide(false);  // as the start screen's composition leaves
        // The room's camera is far from the counter the road stands over: no fading ghost over the room's floor.
        EXPECT_EQ(roadmap->Owner().ActiveSelf(), next != TypeScreen::ROOM_SCREEN);
        Ticks(40);
        EXPECT_FALSE(roadmap->Owner().ActiveSelf());
    }
}

TEST_F(RoadmapTest, TheFinishedLevelsTicketFillsInOnTheProgressScreen) {
    Locations({Make("cccc")});
    PlayerData::Instance().level = 2;
    On(TypeScreen::GAME_PROGRESS);
    roadmap->Show(false);
    hearth::ui::Image* finished = Element(1).GetIconImage();
    EXPECT_EQ(finished->sprite, Element(1).passedIconSprite);
    EXPECT_EQ(finished->fillAmount, 0.f) << "emptied first";
    Ticks(40);
    EXPECT_GT(finished->fillAmount, 0.f);
    EXPECT_LT(finished->fillAmount, 1.f);
    Ticks(40);
    EXPECT_EQ(finished->fillAmount, 1.f);
}

TEST_F(RoadmapTest, ALocationLongerThanTheRoadLaysWhatFits) {
    Locations({Make(std::string(40, 'c'))});
    PlayerData::Instance().level = 30;
    On(TypeScreen::START_GAME);
    roadmap->Show(false);
    EXPECT_EQ(On(), std::vector<bool>(16, true));
    Ticks(120);
}

TEST_F(RoadmapTest, TheDayBadgeTakesTheBarTablesColourAndAMissingOneGivesTheFirst) {
    RoadMapUI& badge = *roadmap->_roadMapUI;
    Locations({Make("cc"), Make("cc")});
    PlayerData::Instance().level = 3;
    struct Case {
        std::vector<PlayerData::RoomItemState> states;
        std::size_t colour;
    } cases[] = {
        {{}, 0},  // before the room was ever opened
        {{{RoomItemType::Table1, 4}, {RoomItemType::BarTable, 2}}, 2},
        {{{RoomItemType::BarTable, 99}}, badge._backgroundColors.size() - 1},
        {{{RoomItemType::BarTable, -3}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        PlayerData::Instance().roomItemsStates = c.states;
        badge.Owner().SetActive(false);
        badge.Owner().SetActive(true);
        roadmap->Owner().SetActive(true);
        badge.OnEnable();
        EXPECT_EQ(badge.DayDisplayBackground()->color, badge._backgroundColors[c.colour]);
        EXPECT_EQ(badge._dayDisplayText->values, (std::vector<std::string>{"2"}));
    }
    const hearth::Color before = badge.DayDisplayBackground()->color;
    badge._backgroundColors.clear();
    badge.OnEnable();
    EXPECT_EQ(badge.DayDisplayBackground()->color, before);
}

TEST(LocationMapIcons, NewDishesAreMarkedOnTheFirstPassOnlyAndBonusesAlways) {
    using Type = LevelData::LevelTypes;
    struct Case {
        Type type;
        int location, locations;
        bool icon;
    } cases[] = {{Type::Bonus, 1, 2, true},
                 {Type::Bonus, 5, 2, true},
                 {Type::NewIngredient, 2, 2, true},
                 {Type::NewIngredient, 3, 2, false},
                 {Type::Common, 1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(LocationMapBase::HasEventIcon(c.type, c.location, c.locations), c.icon);
    }
}

TEST_F(RoadmapTest, TheStartMapMarksTheSavedLevelAndTheProgressMapMovesTheMarkOn) {
    Locations({Make("cbnc"), Make("cnb")});
    PlayerData::Instance().level = 2;
    startMap->Show(false);
    EXPECT_EQ(PointSprites(*startMap), (std::vector<std::shared_ptr<hearth::ui::Sprite>>{
                                           startMap->passedLevelSprite, startMap->currentBonusLevelSprite,
                                           startMap->defaultLevelSprite, startMap->defaultLevelSprite}));
    EXPECT_EQ(EventIcons(*startMap), 2);
    EXPECT_EQ(startMap->curLevelPoint, startMap->pointsTransforms[1]);
    EXPECT_EQ(startMap->dayNumberText->text, "Day 1");

    // After the location's last level: the next day's number, the finished location's points, the first one marked.
    PlayerData::Instance().level = 4;
    progressMap->Show(false);
    EXPECT_EQ(progressMap->dayNumberText->text, "Day 2");
    EXPECT_EQ(progressMap->pointsTransforms.size(), 4u);
    EXPECT_EQ(progressMap->curLevelPoint, progressMap->pointsTransforms[0]);
    Ticks(30);
    EXPECT_EQ(PointSprites(*progressMap)[0], progressMap->currentLevelSprite);

    // The second location's new dish is marked on the first pass; on the second pass (which starts again from the
    // second location) only its bonus is.
    PlayerData::Instance().level = 5;
    startMap->Show(false);
    EXPECT_EQ(EventIcons(*startMap), 2);
    PlayerData::Instance().level = 8;
    startMap->Show(false);
    EXPECT_EQ(startMap->dayNumberText->text, "Day 3");
    EXPECT_EQ(EventIcons(*startMap), 1);
    startMap->Hide(false);
    Ticks(20);
    EXPECT_FALSE(startMap->Owner().ActiveSelf());
}

TEST_F(RoadmapTest, TheProgressMapsCurrentPointKeepsItsSizeThroughItsTransitionAndThenPulses) {
    Locations({Make(std::string(14, 'c'))});
    for (int level :
         {0, 3, 6, 10}) {  // the location's first point, points that pop in under the transition, a late one
        SCOPED_TRACE(level);
        PlayerData::Instance().level = level == 0 ? 14 : level;
        progressMap->Show(false);
        ASSERT_TRUE(progressMap->curLevelPoint);
        hearth::Object& point = *progressMap->curLevelPoint;
        Ticks(180);
        EXPECT_GT(point.LocalScale().x, 0.9f);
        EXPECT_LT(point.LocalScale().x, 1.3f);
        // The pulse lives on after the transition.
        float least = 10.f, most = 0.f;
        for (int i = 0; i < 240; ++i) {
            Ticks(1);
            least = std::min(least, point.LocalScale().x);
            most = std::max(most, point.LocalScale().x);
        }
        EXPECT_GT(most - least, 0.03f) << "pulsing";
        EXPECT_GT(least, 0.85f);
        progressMap->Hide(true);
    }
}

}  // namespace
