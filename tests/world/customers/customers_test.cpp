// The customers and their queue: filling for the saved level, places and walks, leaving the order and walking out
// with the next level's customer taking the last place, eating a dish, emotions, tiredness and the mood rule.

#include "world/customers/mood.h"
#include "world/customers/person.h"
#include "world/customers/persons_queue.h"

#include "ui/screens/order_result/screen_order_completion.h"

#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/level/game_stash.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"
#include "support/test_customers.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using hearth::Handle;
using hearth::Object;
using hearth::Vec3;
using Strings = std::vector<std::string>;
using Emotion = PersonEmotionType;

class CustomersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, because the lines below fill process-wide places (the backend, the game
        // cycle, the runtime) that a later reset could empty again.
        hearth::statics::ResetAll();
        // These letters must cover the ones the levels load further down, or a level would be left
        // without its customer.
        hearth::test::WriteTestCustomers(root_.Path(), {"a", "b", "c", "d", "e", "f"});
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        auto backend = std::make_unique<hearth::testing::QuietQuibKit>();
        backend->started = true;
        QuibKit::Install(std::move(backend));
        // Both components are added while the object is inactive and are then switched on
        // together.
        Handle<Object> level = world.CreateInactive("Level");
        level->Add<GameCycle>();
        level->Add<Runtime>();
        level->SetActive(true);
        // One location of six levels, a customer each: level n is served by the n-th letter.
        Location location;
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
            auto data = std::make_shared<LevelData>();
            data->character = content_->Load<Inventory::Character>(std::string("Inventory/Items/") + name);
            location.levelContainers.push_back(data);
        }
        Runtime::Instance().locations = {location};
        // Levels count from 1, so this is the level of customer a. A test that wants another one
        // sets it before it fills its queue.
        SetLevel(1);
        Tick();  // the runtime starts (laying out a bare level) before the tests' queues exist
        // startErrors is still 0 here, so Errors() returns the raw count. From now on that count
        // is subtracted, and a test sees only the errors it caused itself.
        startErrors = Errors();
    }
    // Drops the content before the members are destroyed. Left to the members' reverse order, the
    // world would go first and the content after it.
    void TearDown() override {
        QuibKit::Install(nullptr);
        content_.reset();
    }

    static void SetLevel(int level) { PlayerData::Instance().level = level; }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Tick();
    }
    // Sixty frames make a second, and the added half rounds to the nearest frame: 7.9 seconds are
    // 474 frames.
    void Seconds(float seconds) { Tick(static_cast<int>(seconds * 60.f + 0.5f)); }
    // Lists the customers in queue order. A handle whose customer is gone shows as a dash, so a
    // stale entry fails the comparison instead of being followed.
    static Strings Names(const PersonsQueue& queue) {
        Strings names;
        for (const Handle<Person>& person : queue.Persons()) names.push_back(person ? person->Owner().Name() : "-");
        return names;
    }
    /// The customers below the queue object that are not on their way out of the world.
    static Strings Below(const PersonsQueue& queue) {
        Strings names;
        // A destroyed object stays in place until the frame ends, so replaced customers may still
        // hang here. Leaving them out lets a test compare right after a refill, without a tick.
        for (Person* person : queue.Owner().GetAllInChildren<Person>(true))
            if (!person->Owner().IsDestroying()) names.push_back(person->Owner().Name());
        return names;
    }
    // Reads the standing model's animator, whichever model is on show.
    static std::string State(Person& person) { return std::string(person.StandingAnimator()->CurrentState().name); }
    // Looks at the object's own switch, not at its parents'. A path that is not found also counts
    // as not shown, so a false result does not prove that the object exists.
    static bool Shown(Person& person, const std::string& path) {
        Handle<Object> found = person.Owner().Find(path);
        return found && found->ActiveSelf();
    }

    // Declared ahead of the content, so the folder is removed only after the content that reads
    // from it is gone.
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::World world;
    hearth::test::LogRecorder log_;
    int startErrors = 0;
    int Errors() const { return log_.Count(hearth::log::Level::Error) - startErrors; }
};

TEST_F(CustomersTest, TheQueueFillsForTheSavedLevelAndACopyStartsAfresh) {
    SetLevel(2);
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 3);
    queue.Owner().SetPosition({5, 0, 10});
    queue.InitializeQueueOfPersons();
    EXPECT_EQ(Names(queue), (Strings{"b", "c", "d"}));
    EXPECT_EQ(queue.CurrentLevelNumber(), 2);
    for (int i = 0; i < 3; ++i) {
        Person& person = *queue.Persons()[static_cast<std::size_t>(i)];
        EXPECT_EQ(person.Owner().Parent().Get(), &queue.Owner());
        // Places lie 2 apart along x in the queue's own space: with the queue at x 5 they are 5, 7
        // and 9.
        EXPECT_EQ(person.Owner().Position(), Vec3(5.f + 2.f * static_cast<float>(i), 0, 10));
        EXPECT_TRUE(Shown(person, "Stand/Default"));
        EXPECT_FALSE(Shown(person, "Walk"));
    }
    EXPECT_EQ(queue.FirstPersonInQueue()->personAdRewardName, "ad_b");

    // A copy of the queue object brings the customers along; filling it replaces them with the saved level's.
    SetLevel(4);
    Handle<Object> copy = world.Clone(queue.OwnerHandle());
    PersonsQueue& next = *copy->Get<PersonsQueue>();
    next.InitializeQueueOfPersons();
    EXPECT_EQ(Names(next), (Strings{"d", "e", "f"}));
    // Names reads the queue's list and Below the objects under it. Only both together show that
    // the customers cloned with the object were cleared and not merely dropped from the list.
    EXPECT_EQ(Below(next), (Strings{"d", "e", "f"}));
    EXPECT_EQ(Names(queue), (Strings{"b", "c", "d"}));  // the original keeps its own
    Tick();

    // Refilling the same queue clears what it had; past the last level the levels start over.
    SetLevel(5);
    // Three places from level 5 ask for levels 5, 6 and 7. There are six, so the seventh is level
    // 1 again and brings a.
    next.InitializeQueueOfPersons();
    Tick();
    EXPECT_EQ(Below(next), (Strings{"e", "f", "a"}));

    // A level without a customer leaves a shorter queue, and says so.
    Runtime::Instance().locations[0].levelContainers[4]->character = nullptr;
    // Entry 4 is level 5, the first place's. It is skipped rather than left as a gap, so f and a
    // move up and the queue holds two.
    next.InitializeQueueOfPersons();
    Tick();
    EXPECT_EQ(Below(next), (Strings{"f", "a"}));
    // One error in the whole test: the fills before this one, the wrapped one included, logged
    // nothing.
    EXPECT_EQ(Errors(), 1);
}

TEST_F(CustomersTest, PlacesAreWalkedToOneAfterAnotherAndOnlyAMoveSetsTheWalk) {
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 3);
    queue.InitializeQueueOfPersons();
    Tick();
    // The queue moves on by a place: each customer walks to the next place forward, the i-th after i seconds.
    for (const Handle<Person>& person : queue.Persons())
        person->Owner().SetPosition(person->Owner().Position() + Vec3(2, 0, 0));
    queue.Persons()[0]->Owner().SetPosition({0, 0, 0});  // the head is at its place already
    // Starts the walks. Moving the customers by hand above has changed their positions only, not
    // their animation.
    queue.UpdatePlayersPositions();
    // Two frames in, nobody walks: the head has no way to go, the second waits one second and the
    // third two.
    Tick(2);
    Person& head = *queue.Persons()[0];
    Person& second = *queue.Persons()[1];
    Person& third = *queue.Persons()[2];
    for (Person* person : {&head, &second, &third}) EXPECT_EQ(State(*person), "Idle");
    Seconds(1.f);
    EXPECT_EQ(State(head), "Idle");  // it was at its place already
    EXPECT_EQ(State(second), "Walk");
    EXPECT_EQ(State(third), "Idle");  // still waiting for its turn
    // Now a little over two seconds in: the second customer's walk of 2 units began at one second
    // and is over, and the third's has just begun.
    Seconds(1.f);
    EXPECT_EQ(second.Owner().Position(), Vec3(2, 0, 0));
    EXPECT_EQ(State(second), "Idle");
    EXPECT_EQ(State(third), "Walk");
    Seconds(1.f);
    EXPECT_EQ(third.Owner().Position(), Vec3(4, 0, 0));
    EXPECT_EQ(State(third), "Idle");

    // The walks run in the queue's space: moving the queue meanwhile takes the walkers along.
    third.Owner().SetPosition({8, 0, 0});
    queue.UpdatePlayersPositions();
    Seconds(1.5f);
    // At 1.5 seconds the third customer is still in its two-second wait, so the queue moves before
    // the walk begins. A goal fixed in world space would bring it to z 0 instead of 500.
    queue.Owner().SetPosition({0, 0, 500});
    Seconds(2.f);
    EXPECT_EQ(third.Owner().Position(), Vec3(4, 0, 500));
}

TEST_F(CustomersTest, TheFreedCustomerWalksOutAndTheNextLevelsCustomerTakesTheLastPlace) {
    for (int size : {1, 2, 3}) {
        SCOPED_TRACE(size);
        // The round before left the saved level at 2, and the queue has to start from a again.
        SetLevel(1);
        PersonsQueue& queue = hearth::test::MakeTestQueue(world, size);
        queue.InitializeQueueOfPersons();
        Tick();
        // Kept as a handle, because the customer is destroyed during the test and the handle then
        // reads false.
        Handle<Person> leaving = queue.FirstPersonInQueue();
        // Takes the head off the list but keeps it as the person to exit. A queue of one is empty
        // from here until the exit call fills the place.
        queue.FreePersonFromOrder();
        EXPECT_EQ(queue.PersonToExit(), leaving.Get());
        EXPECT_EQ(queue.Persons().size(), static_cast<std::size_t>(size - 1));
        EXPECT_TRUE(leaving->IsGoingOut());
        Seconds(1.f);
        EXPECT_EQ(leaving->Owner().Position(), Vec3(0, 0, 0));  // freeing does not move it

        // The next level is laid out: the freed customer turns about, takes its walking model and walks 30 away from
        // the table's camera, which looks on along +z.
        SetLevel(2);
        // Reads the level saved just before it: with three places and level 2, c and d stay behind
        // b, and the newcomer at the end is d.
        queue.ExitPersonFromOrder();
        queue.UpdatePlayersPositions();
        // The way out by the clock: still turning at 0.25 seconds, on the walking model at 0.55,
        // beyond z 10 at 1.05 and gone at 1.65. Changing the length of the turn or the walk shifts
        // these checks.
        Seconds(0.25f);
        EXPECT_TRUE(Shown(*leaving, "Stand"));
        EXPECT_EQ(leaving->Owner().Position().z, 0.f) << "it turns before it walks";
        Seconds(0.3f);
        EXPECT_FALSE(Shown(*leaving, "Stand"));
        EXPECT_TRUE(Shown(*leaving, "Walk"));
        Seconds(0.5f);
        EXPECT_GT(leaving->Owner().Position().z, 10.f);
        Seconds(0.6f);
        EXPECT_FALSE(leaving);
        // Level 2's customer waits at the head; behind it the queue goes on with levels 3, 4 ...
        Strings expected;
        for (int i = 0; i < size; ++i) expected.push_back(std::string(1, static_cast<char>('b' + i)));
        EXPECT_EQ(Names(queue), expected);
        // The newcomer is put straight on the last place. With three places only 1.65 seconds have
        // passed, while a walk to the third place would not begin before two.
        EXPECT_EQ(queue.Persons().back()->Owner().Position(), Vec3(2.f * static_cast<float>(size - 1), 0, 0));
        world.Destroy(queue.OwnerHandle());
        Tick();
    }
    // With nobody to free or to walk out, both do nothing.
    PersonsQueue& empty = hearth::test::MakeTestQueue(world, 1);
    // This queue was never filled, so it has neither a head nor a person to exit. The calls must
    // pass quietly, without an error in the log.
    empty.FreePersonFromOrder();
    empty.ExitPersonFromOrder();
    empty.UpdatePlayersPositions();
    EXPECT_EQ(empty.FirstPersonInQueue(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CustomersTest, EatingSlidesTheDishInShowsTheMoodAndEndsWhileTheCustomerGoesOnHoldingIt) {
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 1);
    // The tests in which a dish is eaten make their queue the active one first; those without a
    // dish do not need it.
    GameCycle::Instance().ActivePersonsQueue(&queue);
    queue.InitializeQueueOfPersons();
    Tick();
    Handle<Object> dish = world.Create("Dish");
    dish->SetPosition({0, 1, -5});

    struct Case {
        Emotion dish;
        float seconds;  ///< how long eating takes
        const char* face;
        bool handsUp;
    } cases[] = {{Emotion::Default, 4.5f, "Stand/Default", true},
                 {Emotion::Spicy, 4.5f, "Stand/Spicy", true},
                 {Emotion::Present, 2.3f, "Stand/Default", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(hearth::EnumName(c.dish));
        Handle<Person> eater = queue.FirstPersonInQueue();
        // Input of the eating routine, so it is set before the routine starts. The routine puts it
        // back to Default at its end, which keeps one dish's emotion from reaching the next
        // customer.
        GameStash::PersonFinishEmotion = c.dish;
        // Switched on by hand, so that the check after the meal shows that eating switches it off.
        if (c.dish == Emotion::Spicy) eater->Owner().Find("Stand/Spicy/Steam")->SetActive(true);
        hearth::RoutineHandle eating = eater->StartRoutine(eater->EatDish(dish));
        // Brackets the end of the meal: still running 0.2 seconds before the expected time,
        // finished 0.2 seconds after it.
        Seconds(c.seconds - 0.2f);
        EXPECT_TRUE(eating.IsRunning());
        if (c.dish != Emotion::Present) EXPECT_TRUE(Shown(*eater, c.face));
        Seconds(0.4f);
        EXPECT_FALSE(eating.IsRunning());
        EXPECT_EQ(GameStash::PersonFinishEmotion, Emotion::Default);
        if (c.dish == Emotion::Spicy) EXPECT_FALSE(Shown(*eater, "Stand/Spicy/Steam"));
        if (c.handsUp) {
            // The routine is over, yet the customer goes on by itself: it raises its hands, the
            // dish slides to the dish spot, and later it hangs below the hands.
            Tick(2);
            EXPECT_EQ(State(*eater), "HandsUp");
            Seconds(0.6f);
            EXPECT_EQ(dish->Position(), eater->Owner().Find("Dish spot")->Position());
            Seconds(2.5f);
            EXPECT_EQ(dish->Parent().Get(), eater->Owner().Find("Stand/Hands").Get());
        } else {
            EXPECT_EQ(State(*eater), "Hang");  // on the tree: it hangs and keeps no dish
        }
        // Detached before the refill. The refill destroys the eater, and a dish still below its
        // hands would be destroyed with it.
        dish->SetParent({}, true);
        dish->SetPosition({0, 1, -5});
        queue.InitializeQueueOfPersons();
        Tick();
    }
}

TEST_F(CustomersTest, TheDishsEffectIsPutOnTheDishFollowsItAndGoesWithTheCustomer) {
    {
        // The temporary stream closes at the end of this statement, so the whole template is on
        // disk when it is loaded below.
        std::ofstream(root_.Path() / "fx.json") << R"({"type": "Template", "root": {"name": "Fx", "components": [
                  {"type": "DishMainEffect", "_moveableObject": "Spoon", "_startPosition": [1, 2],
                   "_immediateSpawn": true, "_hideDuration": 0.2}], "children": [{"name": "Spoon"}]}})";
    }
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 1);
    GameCycle::Instance().ActivePersonsQueue(&queue);
    queue.InitializeQueueOfPersons();
    Tick();
    Handle<Object> dish = world.Create("Dish");
    dish->SetPosition({0, 1, -5});
    // Effect and emotion both wait in the stash for the meal to pick them up, so they are set
    // before it starts.
    GameStash::MainEffect = content_->Load<hearth::Template>("fx");
    GameStash::PersonFinishEmotion = Emotion::Meat;
    Handle<Person> eater = queue.FirstPersonInQueue();
    eater->StartRoutine(eater->EatDish(dish));
    Tick(2);
    // The effect is a root object and not a child of the customer, so it does not vanish merely
    // because the customer's object does.
    Handle<Object> effect = world.FindRoot("Fx");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Position(), Vec3(1, 2, -5));  // at its start x and y, the dish's z
    Handle<Object> spoon = effect->Find("Spoon");
    dish->SetPosition({0, 1, -4});
    Tick(2);
    // Only the spoon, named as the moveable object, takes the dish's full position. The effect
    // itself started from its own x and y.
    EXPECT_EQ(spoon->Position(), Vec3(0, 1, -4)) << "pinned to the dish";

    // Lets the meal finish before the customer is freed. The three seconds further down cover its
    // turn and its walk out.
    Seconds(5.f);
    queue.FreePersonFromOrder();
    SetLevel(2);
    queue.ExitPersonFromOrder();
    Seconds(3.f);
    EXPECT_FALSE(eater);
    EXPECT_FALSE(world.FindRoot("Fx")) << "the effect goes with its customer";
    EXPECT_EQ(GameStash::MainEffect, nullptr);
}

TEST_F(CustomersTest, ACustomerCaughtInAReactionGoesAtOnceWithItsIceBlockOrWithout) {
    std::shared_ptr<hearth::Template> ice = content_->Load<hearth::Template>("customers/ice");
    for (bool withBlock : {false, true}) {
        SCOPED_TRACE(withBlock);
        SetLevel(1);
        PersonsQueue& queue = hearth::test::MakeTestQueue(world, 2);
        GameCycle::Instance().ActivePersonsQueue(&queue);
        queue.InitializeQueueOfPersons();
        Tick();
        Handle<Person> frozen = queue.FirstPersonInQueue();
        // Without a template the customer freezes all the same; there is just no block to show.
        if (withBlock) frozen->IceCostume = ice;
        Handle<Object> dish = world.Create("Dish");
        GameStash::PersonFinishEmotion = Emotion::Ice;
        frozen->StartRoutine(frozen->EatDish(dish));
        Seconds(5.5f);
        EXPECT_TRUE(frozen->IsFreezed());
        EXPECT_FALSE(frozen->StandingAnimator()->Enabled());
        EXPECT_EQ(static_cast<bool>(world.Find("Ice block")), withBlock);
        queue.FreePersonFromOrder();

        SetLevel(2);
        queue.ExitPersonFromOrder();
        // No turn and no walk: the customer (and its block) go, and the replacement stands at the last place now.
        EXPECT_EQ(Names(queue), (Strings{"b", "c"}));
        // One frame is enough for customer and block, where a walking customer needs more than a
        // second and a half.
        Tick();
        EXPECT_FALSE(frozen);
        EXPECT_FALSE(world.Find("Ice block"));
        world.Destroy(queue.OwnerHandle());
        world.Destroy(dish);
        Tick();
    }
}

TEST_F(CustomersTest, EmotionsReplaceOrAddAndAMissingOneChangesNothing) {
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 1);
    queue.InitializeQueueOfPersons();
    Tick();
    Person& person = *queue.FirstPersonInQueue();
    EXPECT_FALSE(Shown(person, "Stand/Crown"));  // the Jingu crown is put away at start
    // A replacing emotion changes the faces of both models, so the walking model has lost its
    // default face as well.
    person.PlayEmotion(Emotion::Happy);
    EXPECT_TRUE(Shown(person, "Stand/Happy"));
    EXPECT_FALSE(Shown(person, "Stand/Default"));
    EXPECT_FALSE(Shown(person, "Walk/Default"));
    Tick();
    EXPECT_EQ(State(person), "Happy");
    person.PlayEmotion(Emotion::Rich);  // an addition keeps the face
    EXPECT_TRUE(Shown(person, "Stand/Happy"));
    EXPECT_TRUE(Shown(person, "Stand/Coins"));
    person.PlayEmotion(Emotion::Durian);  // not among its emotions
    EXPECT_TRUE(Shown(person, "Stand/Happy"));
    EXPECT_TRUE(Shown(person, "Stand/Coins"));
    // A new face clears what was added before it too: the coins go together with the happy face.
    person.PlayEmotion(Emotion::Sad);
    EXPECT_TRUE(Shown(person, "Stand/Sad"));
    EXPECT_FALSE(Shown(person, "Stand/Happy"));
    EXPECT_FALSE(Shown(person, "Stand/Coins"));
    person.PlayEmotion(Emotion::Jingu);
    EXPECT_TRUE(Shown(person, "Stand/Crown"));
}

TEST_F(CustomersTest, AWaitingCustomerSighsNowAndThenUntilItLeavesTheOrder) {
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 2);
    queue.InitializeQueueOfPersons();
    Handle<Person> head = queue.Persons()[0];
    Handle<Person> second = queue.Persons()[1];
    Seconds(7.9f);
    EXPECT_EQ(State(*second), "Idle");
    // The head is freed at 7.9 seconds, before it has sighed at all. The second customer stays in
    // the queue and is found sighing at 15.1 seconds, so the waiting itself still works.
    queue.FreePersonFromOrder();  // the head leaves the order: it never sighs again
    Seconds(7.2f);
    EXPECT_EQ(State(*second), "Tired");
    EXPECT_EQ(State(*head), "Idle");
    Seconds(30.f);
    EXPECT_EQ(State(*head), "Idle");
}

TEST_F(CustomersTest, TheCustomerLikesTheOrderAsTheOrderResultRatesIt) {
    // Only the result differs between these orders; the other answers are fixed.
    struct Order : IOrder {
        explicit Order(int result) : result(result) {}
        bool IsAccount() override { return true; }
        OrderPhaseType PhaseType() override { return OrderPhaseType::Rolling; }
        int GetResult() override { return result; }
        int result;
    };
    Handle<Object> screenObject = world.Create("Order result", UIScreens::Instance().OwnerHandle());
    ScreenOrderCompletion& screen = screenObject->Add<ScreenOrderCompletion>();
    screen.screenOrderCompletionDefault = &world.Create("Default", screenObject)->Add<ScreenOrderCompletionDefault>();
    PersonsQueue& queue = hearth::test::MakeTestQueue(world, 1);
    GameCycle::Instance().ActivePersonsQueue(&queue);
    queue.InitializeQueueOfPersons();
    Tick();
    Handle<Object> dish = world.Create("Dish");

    // Two results count as their mean: 30 and 70 give 50, a Default mood, where the worse one
    // alone would be Sad and the better one Happy. 70 and 100 give 85.
    struct Case {
        std::vector<int> results;
        const char* face;
    } cases[] = {{{49}, "Stand/Sad"}, {{30, 70}, "Stand/Default"}, {{70, 100}, "Stand/Happy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // The screen gets pointers into this vector, so it is complete before the first one is
        // handed over and does not grow afterwards.
        std::vector<Order> orders(c.results.begin(), c.results.end());
        screen.Clear();
        for (Order& order : orders) screen.AddPhaseToScreen(&order);
        Handle<Person> eater = queue.FirstPersonInQueue();
        eater->StartRoutine(eater->EatDish(dish));
        Seconds(4.3f);
        EXPECT_TRUE(Shown(*eater, c.face));
        Seconds(4.f);
        // Clears the screen while the orders still exist; they go out of scope at the end of the
        // round.
        screen.Clear();
        dish->SetParent({}, true);
        queue.InitializeQueueOfPersons();
        Tick();
    }
}

// Both borders belong to the better mood: 50 is already Default and 70 already Happy.
TEST(CustomerMood, TheOrderResultGivesTheMoodByTheBorders) {
    struct Case {
        int result;
        Emotion mood;
    } cases[] = {{0, Emotion::Sad},      {49, Emotion::Sad},   {50, Emotion::Default},
                 {69, Emotion::Default}, {70, Emotion::Happy}, {100, Emotion::Happy}};
    for (const Case& c : cases) EXPECT_EQ(MoodForResult(c.result), c.mood) << c.result;
    // With borders passed in, 60 lies below 65 and is Sad; by the usual borders it would be
    // Default.
    EXPECT_EQ(MoodForResult(60, 65, 80), Emotion::Sad);
}

}  // namespace
