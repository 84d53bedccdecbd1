// The idle economy as the game's own scene carries it: the seat lists the model keeps are the room's seats, a
// customer served in a level takes one of them, every level's customer can sit in the room, and the scene's model
// is the one every caller reaches.

#include "world/idle/customer_slot.h"
#include "world/idle/idle_customer.h"
#include "world/idle/idle_model.h"

#include "support/quiet_quibkit.h"

#include "core/conductors/level/runtime.h"
#include "core/items/item.h"
#include "core/level/level_data.h"

#include "platform/animation/animator.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using Idle::IdleModel;

// Each test gets a fresh fixture: SetUp puts the main scene into a world, ticks it and keeps the
// IdleModel found under it, and the tests compare that model with the one IdleModel::Instance()
// returns. Members are destroyed in reverse order of declaration, so the world outlives both the
// content and the scene handle.
class IdleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static state can outlive a test when several run in one process, so it is reset before
        // the kit is installed and the scene is built.
        hearth::statics::ResetAll();
        QuibKit::Install(std::make_unique<hearth::testing::QuietQuibKit>());
        scene = content.Instantiate("scenes/Main");
        ASSERT_TRUE(scene);
        for (int i = 0; i < 3; ++i) world.Tick();
        sceneModel = scene->GetInChildren<IdleModel>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // sceneModel without a null check. TearDown still runs.
        ASSERT_NE(sceneModel, nullptr);
    }
    void TearDown() override { QuibKit::Install(nullptr); }
    /// Every level's customer template, once each.
    std::set<std::shared_ptr<hearth::Template>> LevelCustomers() {
        // The set orders by pointer, so two levels sharing one template give one entry, and the
        // order of entries follows addresses, not levels.
        std::set<std::shared_ptr<hearth::Template>> found;
        for (const Location& location : Runtime::Instance().locations)
            for (const std::shared_ptr<LevelData>& level : location.levelContainers)
                if (level && level->Character() && level->Character()->character)
                    found.insert(level->Character()->character);
        return found;
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> scene;
    // Not owned: it points into the scene the fixture instantiated. The reload test looks up its
    // own model instead.
    IdleModel* sceneModel = nullptr;
};

TEST_F(IdleSceneTest, TheScenesSeatListsAreWhatBindingTheRoomGives) {
    // Copied by value because Bind runs on this same model below; references would compare the
    // lists with themselves.
    const std::vector<IdleModel::SlotModel> slots = sceneModel->slots;
    const std::vector<IdleModel::PathModel> paths = sceneModel->paths;
    hearth::Handle<hearth::Object> room = content.Instantiate("world/room/room");
    ASSERT_TRUE(room);
    sceneModel->Bind(*room);
    // Collects the bound paths as JSON-like text for the failure messages. The doubled braces in
    // the format print as single ones.
    std::string wanted;
    for (const IdleModel::PathModel& p : sceneModel->paths)
        wanted += fmt::format("{{\"name\": \"{}\", \"lenght\": {:.4f}}}, ", p.name, p.lenght);
    ASSERT_EQ(sceneModel->slots.size(), 12u) << "the hall's eight seats and the street's four";
    ASSERT_EQ(slots.size(), sceneModel->slots.size()) << "the scene's paths should be: " << wanted;
    ASSERT_EQ(paths.size(), sceneModel->paths.size()) << "the scene's paths should be: " << wanted;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(sceneModel->slots[i].name);
        EXPECT_EQ(slots[i].name, sceneModel->slots[i].name);
        EXPECT_EQ(slots[i].path, sceneModel->slots[i].path);
        EXPECT_EQ(paths[i].name, sceneModel->paths[i].name);
        // The message prints lengths to four decimals, so a printed value is at most 0.00005 off,
        // well within the 0.001 allowed here.
        EXPECT_NEAR(paths[i].lenght, sceneModel->paths[i].lenght, 1e-3f) << wanted;
        // Two zero lengths would pass the comparison above, so a path without length is caught
        // separately.
        EXPECT_GT(paths[i].lenght, 0.f);
    }
}

TEST_F(IdleSceneTest, TheScenesModelIsTheOneReachedAndAServedCustomerGetsASeat) {
    EXPECT_EQ(&IdleModel::Instance(), sceneModel) << "a second model has no room under it";
    const std::set<std::shared_ptr<hearth::Template>> customers = LevelCustomers();
    ASSERT_FALSE(customers.empty());
    // Only the last path component without its extension is used: "some/dir/guest.ext" would give
    // "guest".
    const std::string name = std::filesystem::path((*customers.begin())->AssetPath()).stem().string();
    // Starting from an empty list makes the guest below the first one, which is what the expected
    // size of 1 and "Seat 01" rest on.
    sceneModel->Cutomers().clear();
    IdleModel::Instance().AddCustomer(name);
    ASSERT_EQ(sceneModel->Cutomers().size(), 1u);
    const IdleModel::CutomerModel& guest = sceneModel->Cutomers()[0];
    EXPECT_EQ(guest.name, name);
    EXPECT_EQ(guest.slot, "Seat 01");
    EXPECT_EQ(guest.path, "Seat 01");
    EXPECT_GT(guest.lenghtPath, 0.f);
    // Compared again after AddCustomer, so a call that swapped the instance would show.
    EXPECT_EQ(&IdleModel::Instance(), sceneModel);
}

TEST_F(IdleSceneTest, TheSceneLoadedAgainReachesItsOwnModelAndNoStrayOne) {
    // The game loads its scene again after a level (and from the menu): the old scene's teardown must not leave a
    // model of its own making for the new scene's callers.
    for (int load = 0; load < 2; ++load) {
        // The second pass loads over a scene the loader itself brought in, not only over the
        // fixture's first one.
        SCOPED_TRACE(load);
        ASSERT_TRUE(hearth::SceneLoader::Load("scenes/Main"));
        for (int i = 0; i < 3; ++i) world.Tick();
        // Checked before this pass calls Instance(), so a root found here was not made by the
        // test's own call.
        EXPECT_FALSE(world.FindRoot("[Idle.IdleModel]"));
        IdleModel* fresh = world.FindFirst<IdleModel>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->Owner().Name(), "Idle");
        EXPECT_EQ(&IdleModel::Instance(), fresh);
        EXPECT_EQ(fresh->slots.size(), 12u);
    }
}

TEST_F(IdleSceneTest, EveryLevelsCustomerCanWalkAndSitInTheRoom) {
    for (const std::shared_ptr<hearth::Template>& customer : LevelCustomers()) {
        SCOPED_TRACE(customer->AssetPath());
        hearth::Handle<hearth::Object> made = customer->Instantiate();
        ASSERT_TRUE(made);
        Idle::Customer* guest = made->Get<Idle::Customer>();
        ASSERT_NE(guest, nullptr);
        ASSERT_TRUE(guest->animator);
        ASSERT_TRUE(guest->animator->graph);
        // Each flag needs name and type to match on the same parameter: one with the walk name
        // that is not a Bool leaves walk false.
        bool walk = false, sit = false;
        for (const hearth::AnimatorParameter& p : guest->animator->graph->parameters) {
            walk |= p.name == Idle::Customer::IS_WALK && p.type == hearth::ParameterType::Bool;
            sit |= p.name == Idle::Customer::SIT_DOWN && p.type == hearth::ParameterType::Trigger;
        }
        EXPECT_TRUE(walk);
        EXPECT_TRUE(sit);
        // Removes the guest before the next template is tried, so customers do not pile up in the
        // world.
        world.Destroy(made);
    }
}

}  // namespace
