// One of a kind per scene, and one per run.

#include "core/singleton.h"
#include "core/items/database.h"

#include "platform/content/content.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace Brevano {
// Checks two lifetimes of a single instance: Database is found or made per scene, while a
// SingletonGameObject outlives ClearScene and is made anew once its object has been destroyed.
class Conductor : public ZQ::SingletonGameObject<Conductor> {};
}  // namespace Brevano

TEST(Singleton, IsFoundOrMadeInTheSceneAndTheNextSceneGetsItsOwn) {
    hearth::World world;
    hearth::Content content(std::filesystem::temp_directory_path().string());
    Database& first = Database::Instance();
    EXPECT_EQ(first.Owner().Name(), "[Database]");
    EXPECT_EQ(&Database::Instance(), &first);
    hearth::Handle<hearth::Object> second = world.Create("Another");
    second->Add<Database>();  // neither set up nor removed
    EXPECT_EQ(&Database::Instance(), &first);

    world.ClearScene();
    EXPECT_FALSE(world.FindRoot("[Database]"));
    // Only the name is checked, not the address: first dangles after ClearScene, and the new
    // component could be placed where the old one was.
    Database& next = Database::Instance();
    EXPECT_EQ(next.Owner().Name(), "[Database]");
}

TEST(SingletonGameObject, LivesAcrossLoadsAndRemovesOtherCopies) {
    hearth::World world;
    hearth::Handle<hearth::Object> stray = world.Create("Stray");
    stray->Add<Brevano::Conductor>();
    // The stray copy is not adopted: the instance gets an object of its own, named after the type,
    // and the tick below removes the stray's object.
    Brevano::Conductor& one = Brevano::Conductor::inst();
    EXPECT_EQ(one.Owner().Name(), "Conductor");
    world.Tick();
    EXPECT_FALSE(stray);
    world.ClearScene();
    EXPECT_EQ(&Brevano::Conductor::inst(), &one);
    world.Destroy(one.OwnerHandle());
    world.Tick();
    EXPECT_EQ(Brevano::Conductor::inst().Owner().Name(), "Conductor");  // made again
}

}  // namespace
