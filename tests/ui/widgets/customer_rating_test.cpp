// The customer's rating emojis on their real content: how many a burst makes and what each is worth, where they
// fly, that a finger sliding onto one (no press on it) bursts it into coins that add to the order's money, that the
// first burst teaches and holds the emojis until the tip is ready, and that hiding clears the burst and the tip.

#include "ui/widgets/customer_rating.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/tutorials/tutorial_overlays.h"
#include "ui/widgets/rating_rules.h"
#include "world/customers/person.h"
#include "world/customers/persons_queue.h"

#include "core/conductors/level/runtime.h"
#include "core/level/game_phase.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"
#include "support/test_customers.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Checks the rating numbers and placements as plain functions, then plays whole bursts on a screen
// built from real content. A burst reads its result from the test's order, spawns emojis and, the
// first time, starts the money tip, which slows time and holds the emojis until its hand is ready.
// A slide of the finger then turns an emoji into coins, whose worth reaches the result screen's
// money boost after their flight. The order, level and player record are shared with the widgets,
// so tests change them before the burst that should see them.
TEST(RatingRules, CountAndMoneyFollowTheirOwnFixedNumbers) {
    // The values stand on both sides of each border: 40 is the last result that gives 5 emojis
    // worth 1, 41 the first that gives 6 worth 2, and 71 the first that gives 7 worth 4.
    struct Case {
        int result, count, money;
    } cases[] = {{0, 5, 1}, {40, 5, 1}, {41, 6, 2}, {50, 6, 2}, {70, 6, 2}, {71, 7, 4}, {100, 7, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(rating::EmojiCount(c.result), c.count) << c.result;
        EXPECT_EQ(rating::EmojiMoney(c.result), c.money) << c.result;
    }
}

TEST(RatingRules, ABonusSpiralWindsThreeRings) {
    rating::Placement placement;
    // The 24 emojis fill two full rings, 12 steps of 30 degrees and 9 of 40, and begin a third
    // with 3 steps of 50.
    for (int emoji = 1; emoji <= 24; ++emoji) {
        // Each call moves the same placement one step on, so the angle depends on how many calls
        // came before.
        placement.NextSpiral();
        float angle = 0.f, radius = 0.f;
        if (emoji <= 12) {
            angle = 30.f * emoji;
            radius = 1.f;
        } else if (emoji <= 21) {
            // Angles add up across the rings without wrapping: the first ring ends at 360, so
            // emoji 13 is at 400 and emoji 21 at 720.
            angle = 400.f + 40.f * (emoji - 13);
            radius = 0.65f;
        } else {
            // Emoji 22 goes on from 720 to 770, and emoji 24 reaches 870.
            angle = 770.f + 50.f * (emoji - 22);
            radius = 0.35f;
        }
        EXPECT_EQ(placement.angle, angle) << "emoji " << emoji;
        EXPECT_EQ(placement.radius, radius) << "emoji " << emoji;
    }
}

TEST(RatingRules, RegularEmojisAlternateSidesStartingLeft) {
    // The fixed seed gives the same angles on every run.
    hearth::Random random(7);
    // 65 and 66 are neighbours on either side of the switch in the right-hand range, from 0 to 69
    // degrees over to 290 to 358.
    for (int d : {0, 65, 66, 99}) {
        rating::Placement placement;
        for (int emoji = 0; emoji < 40; ++emoji) {
            placement.NextSide(random, d);
            const float a = placement.angle;
            // Even emojis fall around 180 degrees, which is the left; the range on that side is
            // the same for every d.
            if (emoji % 2 == 0) {
                EXPECT_TRUE(a >= 110.f && a <= 249.f) << a;
            } else if (d <= 65) {
                EXPECT_TRUE(a >= 0.f && a <= 69.f) << a;
            } else {
                EXPECT_TRUE(a >= 290.f && a <= 358.f) << a;
            }
        }
    }
}

// The result stays writable because the screen is given this object's address once, in SetUp,
// while each burst needs its own result.
struct TestOrder : IOrder {
    explicit TestOrder(int result) : result(result) {}
    bool IsAccount() override { return true; }
    OrderPhaseType PhaseType() override { return OrderPhaseType::Rolling; }
    int GetResult() override { return result; }
    int result;
};

class CustomerRatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        channel = hearth::testing::InstallScriptedChannel();
        auto publisher = std::make_unique<hearth::testing::QuietQuibKit>();
        publisher->started = true;
        // The publisher is marked as started before its ownership passes to QuibKit, which keeps
        // it until TearDown installs null.
        QuibKit::Install(std::move(publisher));
        // The root stays inactive while the screen, the rating and the tip are put under it, so
        // they come alive together when it is switched on below.
        screens = world.CreateInactive("Screens");
        screens->Add<hearth::ui::Canvas>();
        screens->Add<UIScreens>();
        world.Create("Level")->Add<Runtime>();
        hearth::Handle<hearth::Object> resultObject =
            content.Instantiate("ui/screens/order_result/order_result", screens);
        rating = content.Instantiate("ui/widgets/customer_rating", screens)->Get<WidgetCustomerRating>();
        tutorial = content.Instantiate("ui/tutorials/money_collect", screens)->Get<WidgetTutorialMoneyCollect>();
        screens->SetActive(true);
        result = resultObject->Get<ScreenOrderCompletion>();
        level = std::make_shared<LevelData>();
        // The runtime shares this level with the fixture, so a test can still turn it into a bonus
        // level after SetUp.
        Runtime::Instance().locations = {{ABVersion::A, {level}}};
        PlayerData::Instance().level = 1;
        world.Tick();  // the runtime prepares its level, which clears the screen
        // The result screen is shown after the tick on purpose: shown before it, the runtime's
        // clearing would take it away again.
        result->Show(true);
        result->AddPhaseToScreen(&order);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so both installed doubles are
        // taken out while the world still exists.
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// One tick with the finger at a screen point.
    void Finger(hearth::Vec2 at, bool pressed = false, bool released = false) {
        // The frame is only stored here; the input hook feeds it during the tick, at the stage
        // where input belongs.
        frame = {.position = at, .pressed = pressed, .released = released};
        feed = true;
        world.Tick();
    }
    /// Presses beside the emoji and slides the finger onto it, and off again.
    void SlideOver(const hearth::ui::RectTransform& emoji) {
        const std::array<hearth::Vec2, 4> corners = emoji.ScreenCorners();
        // The centre is worked out once, so an emoji that flies on is not followed during the four
        // ticks of the slide.
        const hearth::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        const hearth::Vec2 beside(20.f, centre.y);  // on the screen's edge, clear of every emoji
        // The press lands beside the emoji and the finger arrives already held down, so what is
        // tested is the slide and not a press.
        Finger(beside, true);
        Finger(centre);
        Finger(centre);
        Finger(beside, false, true);
    }
    std::vector<FinishEmojiPart*> Emojis() const {
        std::vector<FinishEmojiPart*> parts;
        // The widget's list can keep handles of emojis that are gone; they are left out. The raw
        // pointers returned hold good only while their emojis live, so callers fetch a new list
        // after ticks that may remove some.
        for (const auto& emoji : rating->SpawnedEmojis())
            if (emoji) parts.push_back(emoji->Owner().Get<FinishEmojiPart>());
        return parts;
    }
    void Burst(int orderResult, PersonEmotionType mood = PersonEmotionType::Happy) {
        // The result has to be set before ShowEmoji, since the number of emojis and their worth
        // follow from it and it is not passed as an argument.
        order.result = orderResult;
        rating->Show(false);
        rating->ShowEmoji(static_cast<int>(mood));
    }

    hearth::World world;
    hearth::ui::UiSystem ui{world, {.windowPixels = {1080.f, 1920.f}}};
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::testing::ScriptedChannel* channel = nullptr;
    hearth::Handle<hearth::Object> screens;
    ScreenOrderCompletion* result = nullptr;
    WidgetCustomerRating* rating = nullptr;
    WidgetTutorialMoneyCollect* tutorial = nullptr;
    std::shared_ptr<LevelData> level;
    TestOrder order{80};
    hearth::ui::PointerFrame frame;
    bool feed = false;
    // The hook is declared after the world and the frame it uses. It clears the flag before
    // feeding, so each call of Finger reaches the event system once and plain ticks feed nothing.
    int hook = world.AddHook(hearth::Stage::Input, [this] {
        if (!feed) return;
        feed = false;
        ui.Events().Feed(frame);
    });
};

TEST_F(CustomerRatingTest, TheFirstBurstTeachesAndLaterOnesDoNot) {
    // A result of 71 is the lowest that gives seven emojis, the number expected below.
    Burst(71);
    ASSERT_EQ(rating->SpawnedEmojis().size(), 7u) << "all made in the same frame";
    EXPECT_TRUE(rating->IsTutorial());
    EXPECT_TRUE(tutorial->Owner().ActiveSelf());
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedMoneyDrag);
    for (FinishEmojiPart* emoji : Emojis()) {
        // The face is the texture on the emoji's first child.
        const std::string& face = emoji->Owner().Children().front()->Get<hearth::ui::RawImage>()->texture;
        EXPECT_NE(std::find(rating->goodEmoji.begin(), rating->goodEmoji.end(), face), rating->goodEmoji.end()) << face;
    }
    EXPECT_EQ(tutorial->_emojis.size(), 7u) << "the hand knows every emoji";

    rating->Hide(false);
    Ticks(120);
    // Either the widget has emptied its list or the handles in it are dead; both count as cleared.
    EXPECT_TRUE(rating->SpawnedEmojis().empty() || Emojis().empty()) << "hiding clears the burst";
    EXPECT_FALSE(tutorial->Owner().ActiveSelf()) << "and the tip it started";
    EXPECT_EQ(world.TimeScale(), 1.f);

    // The player's record now marks the tip as shown, so this burst must start without it; 40
    // gives five emojis.
    Burst(40, PersonEmotionType::Sad);
    EXPECT_EQ(rating->SpawnedEmojis().size(), 5u);
    EXPECT_FALSE(rating->IsTutorial());
    EXPECT_FALSE(tutorial->Owner().ActiveSelf());
}

TEST_F(CustomerRatingTest, ASlideOntoAnEmojiBurstsItIntoCoinsThatAddItsMoneyOnlyOnceTheTipIsReady) {
    Burst(71);
    const int before = result->screenOrderCompletionDefault->MoneyBoost();
    // Twenty ticks fall within the slow-down of about sixty, so the hand is not ready yet.
    Ticks(20);
    FinishEmojiPart* first = Emojis().front();
    SlideOver(*first->Owner().Get<hearth::ui::RectTransform>());
    EXPECT_FALSE(first->IsEntered()) << "while time slows down the emoji waits";
    EXPECT_TRUE(tutorial->Owner().ActiveSelf());

    Ticks(60);  // time has stopped: the hand shows the swipe
    ASSERT_TRUE(tutorial->IsReadyToSwipe());
    SlideOver(*first->Owner().Get<hearth::ui::RectTransform>());
    EXPECT_TRUE(first->IsEntered());
    EXPECT_EQ(first->CountOfMoney(), 4);
    EXPECT_TRUE(tutorial->IsInHideProcess()) << "the touch sends the tip away";
    // Time runs again under the held finger, so another emoji may slide under it too: each pays its own.
    const std::vector<FinishEmojiPart*> burst = Emojis();
    // The count has to be taken now: the touched emojis are gone after the coins' flight, and the
    // pointers in burst would then lead nowhere.
    const int entered =
        static_cast<int>(std::count_if(burst.begin(), burst.end(), [](FinishEmojiPart* e) { return e->IsEntered(); }));
    Ticks(150);  // the coins' flight, 1.6 s on real time
    // The worth is 4 at a result of 71, so one touched emoji adds 4 and two add 8.
    EXPECT_EQ(result->screenOrderCompletionDefault->MoneyBoost(), before + 4 * entered);
    EXPECT_EQ(world.TimeScale(), 1.f);
    EXPECT_FALSE(tutorial->Owner().ActiveSelf());
    EXPECT_EQ(Emojis().size(), 7u - static_cast<std::size_t>(entered)) << "the touched emojis are gone";

    // Time runs again: the others fly on and shrink away within seven seconds.
    Ticks(60 * 8);
    EXPECT_TRUE(Emojis().empty());
    EXPECT_EQ(result->screenOrderCompletionDefault->MoneyBoost(), before + 4 * entered) << "only touched emojis pay";
}

TEST_F(CustomerRatingTest, ATipGoneBeforeItsHandWasReadyLeavesTheEmojisTouchable) {
    Burst(50);
    ASSERT_TRUE(rating->IsTutorial());
    // The tip goes before time has stopped, so its hand is not ready and will not become so.
    // Emojis that waited for readiness alone would stay locked.
    tutorial->Hide(true);
    ASSERT_FALSE(tutorial->IsReadyToSwipe());
    Ticks(30);
    FinishEmojiPart* first = Emojis().front();
    SlideOver(*first->Owner().Get<hearth::ui::RectTransform>());
    EXPECT_TRUE(first->IsEntered());
    EXPECT_EQ(first->CountOfMoney(), 2);
}

TEST_F(CustomerRatingTest, OnABonusLevelTheSpiralHasItsOwnCountOneEmojiAfterAnother) {
    // Marking the tip as seen keeps time at full speed, so the spiral comes out at its normal
    // pace.
    PlayerData::Instance().tutorials.Value().isShowedMoneyDrag = true;
    level->_levelType = LevelData::LevelTypes::Bonus;
    Burst(20);
    // A regular burst makes its emojis in one frame; the spiral makes one in the call and the
    // others over the following ticks.
    EXPECT_EQ(rating->SpawnedEmojis().size(), 1u);
    Ticks(80);
    // The result of 20 would give five emojis by the regular rule, but the spiral's number comes
    // from the widget's own field.
    EXPECT_EQ(rating->SpawnedEmojis().size(), static_cast<std::size_t>(rating->_bonusEmojiSpawnCount));
    Ticks(30);
    // An emoji worth one coin bursts at the touch and is gone, so what it held is read from what the touched ones
    // pay (the slide may pass over others on its way).
    const int before = result->screenOrderCompletionDefault->MoneyBoost();
    const std::size_t shown = Emojis().size();
    SlideOver(*Emojis().back()->Owner().Get<hearth::ui::RectTransform>());
    // A result of 20 makes each emoji worth 1, so the number that vanished is also the money
    // expected.
    const int touched = static_cast<int>(shown - Emojis().size());
    ASSERT_GE(touched, 1);
    Ticks(150);  // the coins' flight
    EXPECT_EQ(result->screenOrderCompletionDefault->MoneyBoost(), before + touched)
        << "each one's money still follows the result";
}

TEST_F(CustomerRatingTest, ATeachingSpiralHandsEachNewEmojiToTheHand) {
    level->_levelType = LevelData::LevelTypes::Bonus;
    // The seen flag is left unset here, so the tip starts along with the spiral and receives its
    // list while that is still growing.
    Burst(20);
    ASSERT_TRUE(rating->IsTutorial());
    EXPECT_EQ(tutorial->_emojis.size(), 1u) << "the hand sets out with the first";
    Ticks(80);  // time eases to a stop while some more are made
    // The number made while time slows is not fixed in advance, so the hand's list is compared
    // with the widget's own.
    const std::size_t made = rating->SpawnedEmojis().size();
    ASSERT_GT(made, 1u);
    EXPECT_EQ(tutorial->_emojis.size(), made);
}

// Adds a queue of test customers to the rating fixture. The queue is a member initialiser, so it
// is made after the base's world and before SetUp runs.
class MoodRatingTest : public CustomerRatingTest {
protected:
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 1);
};

TEST_F(MoodRatingTest, TheMoodStepShowsTheRatingAndASecondLaterItsBurstUnlessTheMultiplierVariantRuns) {
    for (bool varlo : {false, true}) {
        SCOPED_TRACE(varlo ? "multiplier variant" : "default variant");
        // The switch is static and outlives a pass, so each pass sets it explicitly.
        ScreenOrderCompletion::useVarloScale = varlo;
        rating->Hide(true);
        order.result = 30;
        queue.StartRoutine(queue.MakePersonMood());
        // The rating is already visible with no tick in between, so the routine must run up to its
        // first wait as soon as it is started.
        EXPECT_TRUE(rating->Owner().ActiveSelf());
        // The second is bracketed: after 55 ticks there is nothing yet, and after 65 the burst is
        // there.
        Ticks(55);
        EXPECT_TRUE(Emojis().empty());
        Ticks(10);
        // A result of 30 gives five emojis in the default variant; with the multiplier the rating
        // is shown but makes none.
        EXPECT_EQ(Emojis().size(), varlo ? 0u : 5u);
        if (!varlo) {
            const std::string& face =
                Emojis().front()->Owner().Children().front()->Get<hearth::ui::RawImage>()->texture;
            EXPECT_NE(std::find(rating->badEmoji.begin(), rating->badEmoji.end(), face), rating->badEmoji.end())
                << "30 is below the bad border: a sad face";
        }
        // Four more seconds leave the routine time to go on before the next pass starts another on
        // the same queue.
        Ticks(240);
    }
}

}  // namespace
