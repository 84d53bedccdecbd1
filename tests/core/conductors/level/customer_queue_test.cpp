// The level cycle drives the customers: the scene's queue fills at start and stands at each new table, a copy waits
// at the next one, the head eats at the level's end before it leaves the order, and walks out when the next level
// is laid out, also while the world is brought back to the origin.

#include "level_fixture.h"

#include "core/saves/player_data.h"

#include "support/test_customers.h"
#include "world/customers/person.h"
#include "world/customers/persons_queue.h"

#include "platform/scene/object.h"

namespace level_test {
namespace {

using Strings = std::vector<std::string>;

class CustomerQueueTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        hearth::test::WriteTestCustomers(root_.Path(), {"a", "b", "c", "d"});
        std::vector<std::shared_ptr<LevelData>> levels;
        for (const char* name : {"a", "b", "c", "d"}) {
            levels.push_back(MakeLevel({}));
            levels.back()->character = content_->Load<Inventory::Character>(std::string("Inventory/Items/") + name);
        }
        SetLocations({levels});
        startErrors = log_.Count(hearth::log::Level::Error);
        PlayerData::Instance().level = 1;
        PersonsQueue& queue = hearth::test::MakeTestQueue(world, 2, "Scene queue");
        Cycle().personsQueue = &queue;
    }
    GameCycle& Cycle() { return GameCycle::Instance(); }
    static Strings Names(const PersonsQueue* queue) {
        Strings names;
        if (!queue) return names;
        for (const hearth::Handle<Person>& person : queue->Persons())
            names.push_back(person ? person->Owner().Name() : "-");
        return names;
    }
    int startErrors = 0;
    void Seconds(float seconds) { Tick(static_cast<int>(seconds * 60.f + 0.5f)); }
    /// Plays the prepared level to the progress screen, its stages ending at once.
    void PlayToProgress() {
        Screen(TypeScreen::ORDER_RESULT).onShow = [] { UIScreens::NextSquension(); };  // pays before the eating ends
        Runtime::Instance().StartLevel();
    }
};

TEST_F(CustomerQueueTest, TheQueueStandsAtEachTableAndTheHeadEatsBeforeItLeavesTheOrder) {
    Cycle().LoadFirst();
    Runtime::Instance().LoadLevel();
    PersonsQueue* active = Cycle().ActivePersonsQueue();
    PersonsQueue* next = Cycle().NextPersonsQueue();
    ASSERT_NE(active, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(active, Cycle().personsQueue.Get());
    EXPECT_NE(next, active);
    EXPECT_EQ(active->Owner().Position(), Cycle().ActiveOrderTable()->GetOrderAnchor());
    EXPECT_EQ(next->Owner().Position(), Cycle().NextOrderTable()->GetOrderAnchor());
    EXPECT_EQ(Names(active), (Strings{"a", "b"}));
    EXPECT_EQ(Names(next), (Strings{"a", "b"}));
    Tick();
    EXPECT_EQ(next->Owner().GetAllInChildren<Person>(true).size(), 2u);  // fresh ones; the copied ones went
    EXPECT_FALSE(next->Owner().ActiveSelf()) << "stages that take no room leave both tables on one spot";

    // Laying the level out again replaces the copy.
    hearth::Handle<PersonsQueue> firstCopy = next;
    Runtime::Instance().LoadLevel();
    Tick();
    EXPECT_FALSE(firstCopy);
    next = Cycle().NextPersonsQueue();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Names(next), (Strings{"a", "b"}));

    PlayToProgress();
    Seconds(0.8f);
    // The played table's queue is gone; the next table's head eats, with the order result already paid.
    EXPECT_FALSE(Cycle().personsQueue);
    active = Cycle().ActivePersonsQueue();
    ASSERT_EQ(active, next);
    EXPECT_EQ(notes.back(), "show ORDER_RESULT");
    EXPECT_TRUE(active->Owner().ActiveSelf());
    Seconds(4.2f);
    EXPECT_EQ(Names(active), (Strings{"a", "b"})) << "still eating";
    Seconds(0.5f);
    EXPECT_EQ(Names(active), (Strings{"b"}));
    Person* leaving = active->PersonToExit();
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->Owner().Name(), "a");
    EXPECT_EQ(notes.back(), "show GAME_PROGRESS");

    // The next level: the one who ate walks out, and level 2's customers wait at both tables.
    UIScreens::NextSquension();
    Seconds(2.f);
    EXPECT_EQ(PlayerData::Instance().level.Value(), 2);
    EXPECT_EQ(Cycle().ActivePersonsQueue(), active);
    EXPECT_EQ(Names(active), (Strings{"b", "c"}));
    EXPECT_EQ(Names(Cycle().NextPersonsQueue()), (Strings{"b", "c"}));

    // Skipping: the next table's head leaves the order at once, and walks out at the layout that follows.
    PersonsQueue* skippedTo = Cycle().NextPersonsQueue();
    Cycle().SkipLevel();
    EXPECT_EQ(Cycle().ActivePersonsQueue(), skippedTo);
    Seconds(2.f);
    EXPECT_EQ(Names(skippedTo), (Strings{"c", "d"}));
    EXPECT_EQ(log_.Count(hearth::log::Level::Error), startErrors);
}

TEST_F(CustomerQueueTest, CustomersWalkingWhenTheWorldMovesBackEndWhereTheyWereGoing) {
    Runtime::Instance().locations[0].levelContainers[0] = MakeLevel({"long"});
    Runtime::Instance().locations[0].levelContainers[0]->character =
        content_->Load<Inventory::Character>("Inventory/Items/a");
    TestStage::onPrepare = [](TestStage& stage) { stage.rows = 25; };
    Cycle().LoadFirst();
    Runtime::Instance().LoadLevel();
    TestStage::onPrepare = nullptr;
    Tick();
    // As the progress screen shows, the freed customer has begun to leave and the other one walks to its place.
    Screen(TypeScreen::GAME_PROGRESS).onShow = [this] {
        PersonsQueue* queue = Cycle().ActivePersonsQueue();
        queue->ExitPersonFromOrder();
        Person* waiting = queue->FirstPersonInQueue();
        waiting->Owner().SetPosition(waiting->Owner().Position() + hearth::Vec3(3, 0, 0));
        queue->UpdatePlayersPositions();
        UIScreens::NextSquension();  // the next level is laid out, the world moved back, while they walk
    };
    PlayToProgress();
    Cycle().ToNextPhase();
    Seconds(5.5f);
    PersonsQueue* queue = Cycle().ActivePersonsQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(PlayerData::Instance().level.Value(), 2);
    EXPECT_LT(std::abs(queue->Owner().Position().z), 10.f) << "the world came back to the origin";
    // The walks were brought to their ends as the world moved: the leaver is gone and replaced, in the new places.
    EXPECT_FALSE(queue->PersonToExit());
    Seconds(1.5f);
    EXPECT_EQ(Names(queue), (Strings{"b", "c"}));
    EXPECT_EQ(queue->FirstPersonInQueue()->Owner().Position(), queue->Owner().Find("Place 0")->Position());
    EXPECT_EQ(queue->Persons()[1]->Owner().Position(), queue->Owner().Find("Place 1")->Position());
}

}  // namespace
}  // namespace level_test
