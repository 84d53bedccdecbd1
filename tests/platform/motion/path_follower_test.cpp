#include "platform/motion/path_follower.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(PathFollower, WalksItsPathBySpeedTimesTimeInWorldSpace) {
    World world;
    Handle<Object> pathObject = world.Create("path");
    pathObject->SetPosition({0, 0, 10});
    PathComponent& path = pathObject->Add<PathComponent>();
    path.points = {{0, 0, 0}, {0, 0, 10}};
    path.Rebuild();
    Handle<Object> walker = world.Create("walker");
    PathFollower& follower = walker->Add<PathFollower>();
    follower.path = &path;
    follower.speed = 2.f;
    follower.startDistance = 1.f;
    follower.end = PathEnd::Stop;
    for (int i = 0; i < 61; ++i) world.Tick();  // Start, then one second.
    EXPECT_NEAR(walker->Position().z, 10.f + 1.f + 2.f, 0.05f);
    EXPECT_NEAR(Angle(walker->Forward(), {0, 0, 1}), 0.f, 1.f);
    follower.speed = -100.f;
    for (int i = 0; i < 30; ++i) world.Tick();
    EXPECT_NEAR(walker->Position().z, 10.f, 1e-3f);  // Held at the start.
}
