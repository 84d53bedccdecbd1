#include "platform/particles/particle_effect.h"
#include "platform/particles/particle_runner.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    /// A still effect (no speed, long lives) that emits nothing until told.
    ParticleEffect& Effect(const char* name = "fx", Handle<Object> parent = {}) {
        Handle<Object> o = world.CreateInactive(name, parent);
        auto& fx = o->Add<ParticleEffect>();
        ParticleSettings& s = fx.Settings();
        s.startSpeed = 0.f;
        s.startLifetime = 100.f;
        s.emission.rateOverTime = 0.f;
        s.duration = 1.f;
        s.looping = false;
        return fx;
    }
    World world;
};

TEST_F(ParticleTest, BurstsEmitTheirCountsAtTheirTimes) {
    ParticleEffect& fx = Effect();
    fx.Settings().emission.bursts = {{.time = 0.f, .count = 5.f},
                                     {.time = 0.5f, .count = 3.f, .cycles = 3, .interval = 0.1f}};
    fx.Owner().SetActive(true);
    Frames(1);
    EXPECT_EQ(fx.ParticleCount(), 5u);
    Frames(28);  // 29 frames: just before 0.5 s.
    EXPECT_EQ(fx.ParticleCount(), 5u);
    Frames(2);
    EXPECT_EQ(fx.ParticleCount(), 8u);
    Frames(6);  // 0.6 s and a frame.
    EXPECT_EQ(fx.ParticleCount(), 11u);
    Frames(12);
    EXPECT_EQ(fx.ParticleCount(), 14u);
    Frames(60);
    EXPECT_EQ(fx.ParticleCount(), 14u) << "a one-shot fires its bursts once";
}

}  // namespace
