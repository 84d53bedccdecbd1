#pragma once
// A small world for the physics tests: a static floor whose top is at y = 0, and helpers to add boxes and to run
// frames of 1/60 s.

#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hearth::testing {

class PhysicsTest : public ::testing::Test {
protected:
    BodyId Floor(int layer = 0) {
        BodyId floor = world.CreateBody({.kind = BodyKind::Static, .pose = {{0, -0.5f, 0}}});
        floorCollider = world.AddCollider(floor, {.size = {40, 1, 40}, .layer = layer});
        return floor;
    }

    BodyId Box(Vec3 position, BodyKind kind = BodyKind::Dynamic, Vec3 size = Vec3(1), int layer = 0) {
        BodyId body = world.CreateBody({.kind = kind, .pose = {position}});
        world.AddCollider(body, {.size = size, .layer = layer});
        return body;
    }

    void Run(float seconds) {
        int frames = static_cast<int>(std::lround(seconds * 60.f));
        for (int i = 0; i < frames; ++i) world.Step(1.f / 60.f);
    }

    PhysicsWorld world;
    ColliderId floorCollider;
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace hearth::testing
