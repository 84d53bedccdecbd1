// A level played to its end on the game's own scene with the finger alone: a test stage scores the order, and the
// order result's offer is declined or taken by taps where its buttons are on screen. What the player is offered and
// paid, how the customer takes the order, and what a quit and a new start make of a level that was or was not paid.

#include "ui/ads/ads_mediator.h"
#include "ui/ads/ads_mediator_varlo.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/screens/progress/screen_progress.h"
#include "ui/screens/screen_start_game.h"
#include "ui/widgets/widget_bonus_scale.h"
#include "world/customers/person.h"
#include "world/customers/persons_queue.h"
#include "world/money/money_particle_part.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"
#include "support/temp_dir.h"

#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Emotion = PersonEmotionType;

/// A stage that scores its part of the order with a fixed result and ends at once.
struct ScoredStage : GamePhase {
    // The order is a member of its stage and the screen is handed a pointer to it, so the stage
    // has to live as long as that pointer is used.
    struct Order : IOrder {
        int result = 0;
        bool IsAccount() override { return true; }
        OrderPhaseType PhaseType() override { return OrderPhaseType::Rolling; }
        int GetResult() override { return result; }
    };
    int result = 0;
    Order order;
    void Describe(hearth::Fields& f) override {
        GamePhase::Describe(f);
        f("result", result);
    }
    // The score is handed over before the cycle moves on, so the last stage's result is already on
    // the screen when the level can end. Without the screen the score is skipped, but the level
    // still goes on.
    void Execute() override {
        order.result = result;
        if (auto* screen = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) screen->AddPhaseToScreen(&order);
        GameCycle::Instance().ToNextPhase();
    }
    void Clear() override {}
    void Prepare(LevelData&) override {}
};
// Registers the type under the name that Launch() passes to RecordRegistry::Make().
HEARTH_RECORD(ScoredStage);

class OrderResultPlayTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too. Close() returns at once when the game is already down, so
    // a test may also have closed it itself.
    void TearDown() override { Close(); }

    /// Starts the game on the saved data with the first level scored by those results, the switch as given.
    void Launch(const std::vector<int>& results, bool bonus = false, int varloSwitch = 0) {
        // The order matters from here on: statics are cleared first, then the store, the ad
        // channel and the publisher are put in place, and only then is the main scene created, so
        // the game starts with the test's doubles and switch.
        hearth::statics::ResetAll();
        // The folder belongs to the fixture and survives Close(), so a second launch opens the
        // saves that the first one committed.
        store = std::make_unique<hearth::SettingsStore>(folder.Path());
        hearth::app::SetServices({store.get(), nullptr, nullptr});
        channel = hearth::testing::InstallScriptedChannel();
        auto publisher = std::make_unique<hearth::testing::QuietQuibKit>();
        publisher->started = true;
        // The publisher writes into the fixture's list, which no launch clears: Incomes() counts
        // over the whole test, relaunches included.
        publisher->events = &events;
        publisher->config.ads_active_varlo_reward = varloSwitch;
        QuibKit::Install(std::move(publisher));
        AdsMediatorVarlo::isInternetReachable = [] { return true; };

        world = std::make_unique<hearth::World>();
        ui = std::make_unique<hearth::ui::UiSystem>(*world);
        content = std::make_unique<hearth::Content>(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
        // Feeds the pointer once per tick, then clears both edges so that a press or a release
        // lasts a single tick. The position stays where the last tap put it.
        feed = world->AddHook(hearth::Stage::Input, [this] {
            ui->Events().Feed(next);
            next.pressed = next.released = false;
        });
        level = content->Load<LevelData>("levels/level_1");
        ASSERT_TRUE(level);
        // The asset is edited in place below, so this copy has to be taken before the stages are
        // cleared. Close() writes it back.
        saved = *level;
        level->levelStages.clear();
        // One stage per result, in the given order: {80, 60, 40} makes a level of three stages
        // that average 60.
        for (int result : results) {
            auto stage = std::dynamic_pointer_cast<ScoredStage>(hearth::RecordRegistry::Make("ScoredStage"));
            stage->result = result;
            level->levelStages.push_back(stage);
        }
        level->_levelType = bonus ? LevelData::LevelTypes::Bonus : LevelData::LevelTypes::Common;

        // Seeds the player once per set of saves. Were it repeated on a relaunch, the 1075 saved
        // by an earlier payment would be overwritten with 1000 and the quit tests would prove
        // nothing.
        if (!playerReady) {
            PlayerData& player = PlayerData::Instance();
            player.money = 1000;
            player.tutorials.Value().isShowedMoneyDrag = true;
            // The flag was changed inside the value that Value() returns, so the save is asked for
            // explicitly.
            player.tutorials.Save();
            playerReady = true;
        }
        ASSERT_TRUE(content->Instantiate("scenes/Main"));
        // Thirty ticks for the scene to start up before its screen is looked up.
        Seconds(0.5f);
        result = UIScreens::Instance().GetElement<ScreenOrderCompletion>();
        ASSERT_NE(result, nullptr);
    }
    /// Quits as the game does: the frame's saves are committed and everything goes.
    void Close() {
        // The world doubles as the mark that a game is running, so closing twice, or before any
        // launch, does nothing.
        if (!world) return;
        if (level) *level = saved;  // the level asset may outlive this content
        // The hook calls into the ui, so it goes first. The ui was built on the world, so it is
        // destroyed before it.
        world->RemoveHook(feed);
        ui.reset();
        world.reset();
        content.reset();
        // The commit comes after the world is gone, so whatever the game still saved while being
        // torn down is included. The services are then cleared before the store they point to is
        // freed.
        store->Commit();
        hearth::app::SetServices({});
        store.reset();
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }
    // Keeps the save folder and the seeded player, so the new game sees just what the old one left
    // behind.
    void Relaunch(const std::vector<int>& results, int varloSwitch = 0) {
        Close();
        Launch(results, false, varloSwitch);
    }

    void Seconds(float seconds) {
        // Counts 60 ticks to a second and drops any fraction: 0.5 gives 30 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) world->Tick();
    }
    /// Ticks until the condition holds, for at most that long.
    bool Until(const std::function<bool()>& done, float seconds = 20.f) {
        // The condition is tested before each tick, so one that already holds costs no time, and
        // once more after the last tick. The default of 20 seconds is at most 1200 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            world->Tick();
        }
        return done();
    }
    /// A finger's tap at the middle of the object as it is on screen: down on one tick, up on the next.
    void Tap(const hearth::Object& target) {
        const hearth::ui::RectTransform* rect = target.Get<hearth::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        hearth::Rect area = rect->ScreenRect();
        // The middle of the rect: x 100 with width 40 gives 120.
        next.position = {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        next.pressed = true;
        world->Tick();
        // The hook has already cleared the press, so this tick carries the release alone. The
        // position is not read again, so the finger lifts where it went down even if the button
        // has moved or shrunk.
        next.released = true;
        world->Tick();
    }
    /// Taps the level's start button and waits for the order result's offer.
    void PlayToOffer() {
        ScreenStartGame* start = UIScreens::Instance().GetElement<ScreenStartGame>();
        ASSERT_TRUE(start && start->rollButton && start->rollButton->Owner().ActiveInHierarchy());
        Tap(start->rollButton->Owner());
        ASSERT_TRUE(Until([this] { return result->IsShowing(); })) << "the level ends in its order result";
        // Taken while the customer is still at the head of the queue. Face() reads this handle
        // later.
        eater = GameCycle::Instance().ActivePersonsQueue()->FirstPersonInQueue();
        // The offer is on screen a little before it can report an outcome, so the tests wait until
        // its callback is set before they tap.
        ASSERT_TRUE(Until([this] { return Variant().Offer()->callbackResult != nullptr; }, 5.f));
    }
    OrderCompletionVariant& Variant() const { return *result->Active(); }
    ScreenOrderCompletionDefault& Default() const { return *result->screenOrderCompletionDefault; }
    int Money() const { return PlayerData::Instance().money.Value(); }
    int Level() const { return PlayerData::Instance().level.Value(); }
    // A tap counts only if the button exists, is shown along with its parents, accepts clicks
    // itself, and the screens as a whole accept input.
    bool Usable(const hearth::Handle<CustomButton>& button) const {
        return button && button->Owner().ActiveInHierarchy() && button->IsClickable() &&
               UIScreens::Instance().IsInteractable();
    }
    /// Which of the three faces the customer who ate shows.
    std::optional<Emotion> Face() const {
        // The first face with an active piece wins, in this order, so Sad is reported if pieces of
        // several faces are on together. With none on the result is empty, which equals no
        // expected face.
        for (Emotion face : {Emotion::Sad, Emotion::Happy, Emotion::Default})
            for (const PersonEmotion& emotion : eater->emotions)
                if (emotion.emotionType == face)
                    for (const hearth::Handle<hearth::Object>& piece : emotion.emotionObjects)
                        if (piece && piece->ActiveSelf()) return face;
        return std::nullopt;
    }
    int Incomes(const std::string& place) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& event) {
            // The space before the place makes it match as a whole last word: "level" would not
            // count an event ending in "next_level".
            return event.starts_with("income ") && event.ends_with(" " + place);
        }));
    }

    hearth::test::TempDir folder;
    hearth::test::LogRecorder log;
    std::unique_ptr<hearth::SettingsStore> store;
    std::unique_ptr<hearth::World> world;
    std::unique_ptr<hearth::ui::UiSystem> ui;
    std::unique_ptr<hearth::Content> content;
    int feed = 0;
    // The pointer state for the coming tick: Tap() fills it and the input hook delivers it.
    hearth::ui::PointerFrame next;
    hearth::testing::ScriptedChannel* channel = nullptr;
    std::vector<std::string> events;
    std::shared_ptr<LevelData> level;
    LevelData saved;
    bool playerReady = false;
    // Points into the running world, so it is good only until Close(). Launch() looks it up anew.
    ScreenOrderCompletion* result = nullptr;
    hearth::Handle<Person> eater;
};

TEST_F(OrderResultPlayTest, DecliningTheTripleAddsTheBaseMoneyAndAQuitAfterThePaymentMovesOn) {
    // The three results average 60, which pays the middle tier: 75 as the base and 3 x 75 = 225
    // for the video.
    Launch({80, 60, 40});
    PlayToOffer();
    EXPECT_EQ(Default().moneyCountText->text, "75");
    EXPECT_EQ(Default().moneyRewardCountText->text, "+225");
    AdsMediator& offer = *Default().adsMediator;
    ASSERT_TRUE(Usable(offer.noThanks)) << "no video: the decline is there at once";
    EXPECT_FALSE(offer.takeOffer->Owner().ActiveInHierarchy());
    Tap(offer.noThanks->Owner());
    // Stops on the first tick that changes the money, which leaves the game between the payment
    // and the level's end. The relaunch below depends on that moment.
    ASSERT_TRUE(Until([this] { return Money() != 1000; }, 3.f));
    EXPECT_EQ(Money(), 1075);
    EXPECT_EQ(Incomes("soft_money_place_level_complete"), 1);
    EXPECT_EQ(Level(), 1) << "the level's end has not run yet";

    // The payment alone has marked the level as done: the new game starts on level 2, and the 75
    // is not paid a second time.
    Relaunch({80});
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Money(), 1075);
    EXPECT_EQ(Runtime::Instance().CurrentLevelData(), content->Load<LevelData>("levels/level_2"));
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::START_GAME);
}

TEST_F(OrderResultPlayTest, WatchingTheVideoAddsTheTripleAloneAndTheProgressScreenLeadsOn) {
    Launch({80, 60, 40});
    // Made ready before the level is played, so the offer finds a video when it opens and shows
    // its take button.
    channel->ready.insert("double_vozu");
    PlayToOffer();
    AdsMediator& offer = *Default().adsMediator;
    ASSERT_TRUE(Usable(offer.takeOffer));
    Tap(offer.takeOffer->Owner());
    ASSERT_EQ(channel->playing.size(), 1u) << "the tap opened the video";
    channel->Finish(true);
    ScreenProgress* progress = UIScreens::Instance().GetElement<ScreenProgress>();
    ASSERT_TRUE(Until([&] { return progress->IsShowing() && Usable(progress->nextButton); }));
    // 1000 + 225. The triple replaces the base money; paying both would give 1300.
    EXPECT_EQ(Money(), 1225);
    EXPECT_EQ(Incomes("soft_money_place_level_ad_reward_complete"), 1);
    EXPECT_EQ(Incomes("soft_money_place_level_complete"), 0);
    Tap(progress->nextButton->Owner());
    ASSERT_TRUE(Until([this] { return Level() == 2; }, 3.f));
    EXPECT_EQ(Money(), 1225);
}

TEST_F(OrderResultPlayTest, TheAverageResultPaysItsTierAndSetsTheCustomersFace) {
    // 49 and 50 stand on either side of the lower limit, and 70 already belongs to the top tier. A
    // bonus level changes the sums but not the faces.
    struct Case {
        int average;
        bool bonus;
        int paid;
        Emotion face;
    } cases[] = {{49, false, 40, Emotion::Sad}, {50, false, 75, Emotion::Default}, {70, false, 100, Emotion::Happy},
                 {49, true, 100, Emotion::Sad}, {50, true, 200, Emotion::Default}, {70, true, 300, Emotion::Happy}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.average) + (c.bonus ? " bonus" : ""));
        // Each case needs untouched saves. Closing comes first because it commits to the folder,
        // which would otherwise fill again after being emptied. Clearing playerReady makes
        // Launch() seed the 1000 again.
        Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        playerReady = false;
        // With a single stage, the average is that stage's result.
        Launch({c.average}, c.bonus);
        PlayToOffer();
        Seconds(3.f);  // the customer has eaten and shows the mood
        EXPECT_EQ(Face(), c.face);
        Tap(Default().adsMediator->noThanks->Owner());
        ASSERT_TRUE(Until([this] { return Money() != 1000; }, 3.f));
        EXPECT_EQ(Money(), 1000 + c.paid);
    }
}

TEST_F(OrderResultPlayTest, AQuitBeforeThePaymentPlaysTheLevelAgain) {
    Launch({80, 60, 40});
    PlayToOffer();
    // Quits with the offer still open. Nothing has been paid, so the level and the money must be
    // as they were at the start, and the replay must pay the usual 75 once.
    Relaunch({80, 60, 40});
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Money(), 1000);
    PlayToOffer();
    Tap(Default().adsMediator->noThanks->Owner());
    ASSERT_TRUE(Until([this] { return Money() != 1000; }, 3.f));
    EXPECT_EQ(Money(), 1075);
}

TEST_F(OrderResultPlayTest, TheMultiplierOfferPaysTheFieldItWasStoppedAtAndLeavesTheLevelUnmarked) {
    Launch({80, 60, 40}, false, 1);
    ASSERT_TRUE(ScreenOrderCompletion::useVarloScale);
    channel->ready.insert("double_vozu");
    PlayToOffer();
    ScreenOrderCompletionVarlo& varlo = *result->screenOrderCompletionVarlo;
    EXPECT_EQ(varlo.moneyCount->text, "75");
    AdsMediatorVarlo& offer = *varlo.adsMediator;
    ASSERT_TRUE(Until([&] { return Usable(offer.takeOffer); }, 1.f)) << "the widget finds the video";
    WidgetBonusScale& scale = *varlo.bonusScale;
    EXPECT_TRUE(scale.Owner().ActiveInHierarchy());
    // Lets the pointer run along the scale for 36 ticks before the tap stops it.
    Seconds(0.6f);
    // Copied before the tap, because the button and its coin shrink away afterwards and the flying
    // coins are compared with this spot.
    const hearth::Rect coinSpot = offer.takeOffer->Owner().Find("Coin")->Get<hearth::ui::RectTransform>()->ScreenRect();
    Tap(offer.takeOffer->Owner());
    ASSERT_FALSE(scale.isActive) << "the take button stopped the pointer";
    // The field is read back from the scale, not fixed in the test, so the check holds wherever
    // the pointer stopped. A field of 3 would make 3 x 75 = 225.
    const int paid = scale.GetCurrentFieldValue() * 75;
    EXPECT_EQ(varlo.moneyBoostedCount->text, std::to_string(paid));
    Seconds(1.f);  // the take button has shrunk away while the video plays
    channel->Finish(true);
    Seconds(0.2f);  // the coins wait at their start before they fly
    int coins = 0;
    for (const hearth::Handle<hearth::Object>& child : varlo.Owner().Children()) {
        // The variant has other children too; only those carrying a money particle are coins.
        if (!child || !child->Get<MoneyParticlePart>()) continue;
        ++coins;
        hearth::Rect coin = child->Get<hearth::ui::RectTransform>()->ScreenRect();
        // Centres are compared, with a quarter of the coin's size allowed: 20 units for a spot 80
        // wide.
        EXPECT_NEAR(coin.x + coin.width * 0.5f, coinSpot.x + coinSpot.width * 0.5f, coinSpot.width * 0.25f)
            << "from where the take button showed its coin (it pulses)";
        EXPECT_NEAR(coin.y + coin.height * 0.5f, coinSpot.y + coinSpot.height * 0.5f, coinSpot.height * 0.25f)
            << "from where the take button showed its coin (it pulses)";
    }
    // Without any coin the loop above would have checked nothing and passed.
    EXPECT_GT(coins, 0);
    ASSERT_TRUE(Until([this] { return Money() != 1000; }, 3.f));
    EXPECT_EQ(Money(), 1000 + paid);
    EXPECT_EQ(Incomes("soft_money_place_level_ad_reward_complete"), 1);

    // Paid, but not marked: a quit now plays the level again.
    Relaunch({80, 60, 40}, 1);
    // The contrast with the declined offer, where the same quit led to level 2: here the money is
    // kept but the level stays at 1.
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Money(), 1000 + paid);
}

TEST_F(OrderResultPlayTest, FiveScoredStagesFitTheirPanelInBothVariants) {
    for (int varloSwitch : {0, 1}) {
        SCOPED_TRACE(varloSwitch);
        // The saves are kept between the two passes. Nothing is paid in the first, so the second
        // starts on level 1 again.
        Close();
        Launch({80, 60, 40, 90, 20}, false, varloSwitch);
        PlayToOffer();
        Seconds(1.f);  // every row and smile has popped in
        const OrderCompletionVariant& variant = Variant();
        hearth::Rect panel = variant._awardInfoPanel->ScreenRect();
        // One row per scored stage. The exact count also keeps the loop below from passing on an
        // empty list.
        ASSERT_EQ(variant.Rows().size(), 5u);
        for (const hearth::Handle<OrderResultItem>& row : variant.Rows()) {
            // Row and panel are both taken as screen rects, so their edges compare directly
            // whatever their parents' offsets and scales are.
            hearth::Rect box = row->Owner().Get<hearth::ui::RectTransform>()->ScreenRect();
            EXPECT_GE(box.x, panel.x);
            EXPECT_LE(box.x + box.width, panel.x + panel.width);
            EXPECT_GE(box.y, panel.y);
        }
    }
}

}  // namespace
