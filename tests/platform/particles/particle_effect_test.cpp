/*
 * Tests the life of a particle effect inside a ticking World: emission, particle motion, playback
 * control, sub-effects, copies and repeatable randomness. The usual path is to create a
 * switched-off object, fill in its settings, switch it on, and then advance whole frames of 1/60 s
 * before reading counts or the arrays in View. Expected numbers therefore follow from frame
 * counts, and the first frame already emits. Most tests keep particles alive for 100 s, so that a
 * changed count comes from emission or clearing and not from age.
 */
#include "platform/particles/particle_effect.h"
#include "platform/particles/particle_runner.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace hearth;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    // One Tick is 1/60 s of game time at time scale 1, so 60 frames make a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    /// A one-shot of a second whose particles stand still and live long, emitting nothing until told to.
    /// Made switched off, so that settings are in place before it plays.
    ParticleEffect& Effect(const char* name = "fx", Handle<Object> parent = {}) {
        // The world owns the object, and the returned reference is good until that object is
        // destroyed.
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
    // The second burst fires at 0.5, 0.6 and 0.7 s, so the total climbs from 5 to 8, 11 and 14.
    fx.Settings().emission.bursts = {{.time = 0.f, .count = 5.f},
                                     {.time = 0.5f, .count = 3.f, .cycles = 3, .interval = 0.1f}};
    fx.Owner().SetActive(true);
    Frames(1);
    EXPECT_EQ(fx.ParticleCount(), 5u);
    Frames(28);  // 29 frames: just before 0.5 s.
    EXPECT_EQ(fx.ParticleCount(), 5u);
    // Frame 31 is 0.517 s, past the first cycle but before the second.
    Frames(2);
    EXPECT_EQ(fx.ParticleCount(), 8u);
    Frames(6);  // 0.6 s and a frame.
    EXPECT_EQ(fx.ParticleCount(), 11u);
    Frames(12);
    EXPECT_EQ(fx.ParticleCount(), 14u);
    // Runs well beyond the duration of 1 s, where a looping effect would have fired again.
    Frames(60);
    EXPECT_EQ(fx.ParticleCount(), 14u) << "a one-shot fires its bursts once";
}

TEST_F(ParticleTest, RateOverTimeAveragesItsRate) {
    struct Case {
        VaryingFloat rate;
        int frames;
        float expected, tolerance;
    };
    // Expected is the mean rate times the seconds run: 7.5 for 240 frames is 7.5 * 4 = 30. The
    // random range averages 30 over 10 s, hence 300 with a wider tolerance.
    for (const Case& c : {Case{30.f, 120, 60.f, 1.f}, Case{7.5f, 240, 30.f, 1.f},
                          Case{VaryingFloat::Between(10.f, 50.f), 600, 300.f, 30.f},
                          Case{VaryingFloat::Over(Curve::Linear(0, 0, 1, 60)), 60, 30.f, 1.f}}) {
        ParticleEffect& fx = Effect();
        fx.Settings().emission.rateOverTime = c.rate;
        // A second more than the run, so that the one-shot does not stop emitting before the count
        // is taken.
        fx.Settings().duration = c.frames / 60.f + 1.f;
        // The curve is read across the duration, so it must span exactly the 60 frames run: a rise
        // from 0 to 60 averages 30.
        if (c.rate.GetMode() == VaryingFloat::Mode::Curve) fx.Settings().duration = 1.f;
        fx.Owner().SetActive(true);
        Frames(c.frames);
        EXPECT_NEAR(static_cast<float>(fx.ParticleCount()), c.expected, c.tolerance);
        // Ends this case's effect before the next one is made in the same world; fx must not be
        // used after this.
        Destroy(fx.OwnerHandle());
    }
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLives) {
    ParticleEffect& fixed = Effect("fixed");
    fixed.Settings().startLifetime = 0.5f;
    fixed.Settings().emission.bursts = {{.count = 10.f}};
    ParticleEffect& spread = Effect("spread");
    spread.Settings().startLifetime = VaryingFloat::Between(0.2f, 0.6f);
    spread.Settings().emission.bursts = {{.count = 50.f}};
    fixed.Owner().SetActive(true);
    spread.Owner().SetActive(true);
    // The particles are 24 frames old, 0.4 s: under the fixed life of 0.5 s and in the middle of
    // the spread from 0.2 to 0.6 s.
    Frames(25);
    EXPECT_EQ(fixed.ParticleCount(), 10u);
    EXPECT_GT(spread.ParticleCount(), 0u);
    EXPECT_LT(spread.ParticleCount(), 50u);
    Frames(7);  // Born at the first frame: 31 frames later, 0.517 s old.
    EXPECT_EQ(fixed.ParticleCount(), 0u);
    // Now 36 frames old, 0.6 s, the longest life in the range.
    Frames(5);
    EXPECT_EQ(spread.ParticleCount(), 0u);
}

TEST_F(ParticleTest, OneShotsFinishOnceAndLoopsGoOn) {
    ParticleEffect& once = Effect("once");
    once.Settings().startLifetime = 0.25f;
    // Firing at 0.9 s with a life of 0.25 s makes the particles outlast the duration of 1 s, which
    // separates the end of emission from the end of the effect.
    once.Settings().emission.bursts = {{.time = 0.9f, .count = 4.f}};
    once.onFinish = ParticleFinish::Destroy;
    ParticleEffect& loop = Effect("loop");
    loop.Settings().looping = true;
    loop.Settings().emission.bursts = {{.time = 0.9f, .count = 4.f}};
    int finishedOnce = 0, finishedLoop = 0;
    once.finished.Subscribe(nullptr, [&](Handle<ParticleEffect> e) {
        EXPECT_EQ(e.Get(), &once);
        ++finishedOnce;
    });
    loop.finished.Subscribe(nullptr, [&](Handle<ParticleEffect>) { ++finishedLoop; });
    // Finishing destroys the object, and once with it, so a handle is kept to ask about it
    // afterwards.
    Handle<Object> onceObject = once.OwnerHandle();
    onceObject->SetActive(true);
    loop.Owner().SetActive(true);

    Frames(61);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsAlive()) << "its particles still live";
    EXPECT_EQ(finishedOnce, 0);
    // Frame 76 is 1.27 s, later than the last death at about 1.17 s.
    Frames(15);
    EXPECT_EQ(finishedOnce, 1);
    EXPECT_FALSE(onceObject) << "it destroyed its object";

    // Frame 196 is 3.27 s, which takes in bursts at 0.9, 1.9 and 2.9 s: three times 4.
    Frames(120);
    EXPECT_TRUE(loop.IsEmitting());
    EXPECT_EQ(loop.ParticleCount(), 12u) << "a loop fires its bursts every loop";
    EXPECT_EQ(finishedLoop, 0);
    // Stopping ends emission but does not finish the effect; that also needs the last particle
    // gone, as the next checks show.
    loop.Stop();
    Frames(1);
    EXPECT_TRUE(loop.IsAlive());
    EXPECT_EQ(finishedLoop, 0) << "not while its particles live";
    loop.Clear();
    // The finished event is raised by the frame after Clear.
    Frames(1);
    EXPECT_FALSE(loop.IsAlive());
    EXPECT_EQ(finishedLoop, 1) << "a stopped loop finishes once its last particle is gone";
}

TEST_F(ParticleTest, EmissionOffStopsNewParticlesAndSparesLiveOnes) {
    ParticleEffect& fx = Effect();
    fx.Settings().looping = true;
    fx.Settings().emission.rateOverTime = 60.f;
    fx.Settings().emission.bursts = {{.time = 0.5f, .count = 100.f}};
    fx.Owner().SetActive(true);
    Frames(10);
    EXPECT_EQ(fx.ParticleCount(), 10u);
    fx.SetEmission(false);
    Frames(60);  // Past the burst too.
    EXPECT_EQ(fx.ParticleCount(), 10u);
    EXPECT_TRUE(fx.IsEmitting()) << "its clock runs on";
    // Emit adds its particles at once, without waiting for a frame.
    fx.Emit(3);
    EXPECT_EQ(fx.ParticleCount(), 13u) << "Emit works with emission off";
    fx.SetEmission(true);
    // Ten frames add ten particles, so the time spent switched off is not made up. The run ends at
    // frame 80, before the second loop's burst at frame 90.
    Frames(10);
    EXPECT_EQ(fx.ParticleCount(), 23u);
}

TEST_F(ParticleTest, ChildrenFollowPlayStopAndEmission) {
    ParticleEffect& parent = Effect("parent");
    ParticleEffect& child = Effect("child", parent.OwnerHandle());
    // Its own switch is on now, but it counts as off until the parent is switched on.
    child.Owner().SetActive(true);  // Stays off with its parent.
    for (ParticleEffect* fx : {&parent, &child}) {
        fx->autoPlay = false;
        fx->Settings().looping = true;
        fx->Settings().emission.rateOverTime = 60.f;
    }
    parent.Owner().SetActive(true);
    Frames(5);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0u) << "autoPlay is off";

    parent.Play();
    Frames(5);
    EXPECT_EQ(parent.ParticleCount(), 5u);
    EXPECT_EQ(child.ParticleCount(), 5u);

    parent.SetEmission(false);
    Frames(5);
    EXPECT_EQ(child.ParticleCount(), 5u);
    // The second argument leaves the children out. The child's count stays at 5, which shows that
    // it is still off from the call above.
    parent.SetEmission(true, false);
    Frames(5);
    EXPECT_EQ(parent.ParticleCount(), 10u);
    EXPECT_EQ(child.ParticleCount(), 5u) << "without children only the parent switches";

    // Colour and emission reach effects that are switched off too, and hold when they come on.
    ParticleEffect& resting = Effect("resting", child.OwnerHandle());
    resting.Settings().emission.rateOverTime = 60.f;
    parent.SetEmission(false);
    parent.SetStartColor(Hex("#7E8CF0"));
    resting.Owner().SetActive(true);
    Frames(1);
    // Emitting here means that its clock is running; the inherited switch still holds back new
    // particles.
    EXPECT_TRUE(resting.IsEmitting());
    EXPECT_EQ(resting.ParticleCount(), 0u);
    parent.SetEmission(true);
    Frames(1);
    ASSERT_EQ(resting.ParticleCount(), 1u);
    EXPECT_EQ(resting.View().colors[0], Hex("#7E8CF0"));
    // Taken out of play so that the checks on IsAlive below depend on parent and child.
    resting.Owner().SetActive(false);

    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    std::size_t childCount = child.ParticleCount();
    Frames(5);
    EXPECT_EQ(child.ParticleCount(), childCount) << "live particles finish their lives";
    // Clears the parent alone, which sets up the difference between the two forms of IsAlive.
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_TRUE(parent.IsAlive()) << "a child is still alive";
    EXPECT_FALSE(parent.IsAlive(false));
    // Stops and clears the children as well, which is why the parent's IsAlive turns false.
    parent.Stop(true, ParticleStop::Clear);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
    ParticleEffect& fx = Effect();
    fx.Settings().startSpeed = 1.f;
    fx.Settings().shape.kind = EmitShape::Point;
    fx.Settings().emission.bursts = {{.count = 1.f}};
    fx.Settings().emission.rateOverTime = 30.f;
    fx.Owner().SetActive(true);
    Frames(10);
    std::size_t count = fx.ParticleCount();
    float time = fx.Time();
    // Nothing dies within this test, so index 0 is taken to be the same particle before and after
    // the pause.
    Vec3 where = fx.View().positions[0];
    fx.Pause();
    Frames(30);
    EXPECT_TRUE(fx.IsPaused());
    EXPECT_EQ(fx.ParticleCount(), count);
    EXPECT_EQ(fx.Time(), time);
    EXPECT_EQ(fx.View().positions[0], where);
    fx.Play();
    Frames(1);
    EXPECT_NE(fx.View().positions[0], where);
    // Exactly one frame has been added to the time from before the pause; the 30 paused frames do
    // not count.
    EXPECT_NEAR(fx.Time(), time + 1 / 60.f, 1e-5f) << "resumed, not restarted";
}

TEST_F(ParticleTest, RealTimeEffectsRunAtTimeScaleZero) {
    ParticleEffect& game = Effect("game");
    ParticleEffect& real = Effect("real");
    real.realTime = true;
    for (ParticleEffect* fx : {&game, &real}) {
        fx->Settings().emission.rateOverTime = 60.f;
        fx->Owner().SetActive(true);
    }
    world.SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(game.ParticleCount(), 0u);
    EXPECT_EQ(real.ParticleCount(), 10u);
    // Both end at 20 by different routes: the game effect gets 10 frames at double speed, the
    // real-time one adds 10 plain frames to its earlier 10.
    world.SetTimeScale(2.f);
    Frames(10);
    EXPECT_EQ(game.ParticleCount(), 20u);
    EXPECT_EQ(real.ParticleCount(), 20u);
}

TEST_F(ParticleTest, StartValuesDelayAndCap) {
    ParticleEffect& fx = Effect();
    ParticleSettings& s = fx.Settings();
    s.startDelay = 0.5f;
    s.maxParticles = 25;
    s.emission.rateOverTime = 60.f;
    s.startColor = Hex("#FF7F50");
    s.startSize = 0.25f;
    fx.Owner().SetActive(true);
    Frames(30);
    EXPECT_EQ(fx.ParticleCount(), 0u) << "still waiting";
    // The delay uses up 30 frames, so 40 frames leave 10 for emission at one particle a frame.
    Frames(10);
    EXPECT_EQ(fx.ParticleCount(), 10u);
    EXPECT_EQ(fx.View().colors[0], Hex("#FF7F50"));
    EXPECT_FLOAT_EQ(fx.View().sizes[0], 0.25f);
    fx.SetStartColor(Hex("#6CC84A"));
    // The largest axis, 3, sets the factor: 0.25 * 3 = 0.75.
    fx.Owner().SetLocalScale(Vec3(1, 3, 2));
    Frames(1);
    EXPECT_EQ(fx.View().colors[0], Hex("#FF7F50")) << "old particles keep theirs";
    // Ten particles were born before the colour changed, so index 10 is the first new one.
    EXPECT_EQ(fx.View().colors[10], Hex("#6CC84A"));
    EXPECT_FLOAT_EQ(fx.View().sizes[10], 0.75f) << "sizes grow with the object's largest scale";
    // At 60 a second for 1 s the effect would reach 60 particles, but maxParticles holds it at 25.
    Frames(60);
    EXPECT_EQ(fx.ParticleCount(), 25u);
}

TEST_F(ParticleTest, PlayFromStartRewindsAPlayingEffect) {
    ParticleEffect& fx = Effect();
    fx.Settings().emission.bursts = {{.count = 3.f}};
    fx.Owner().SetActive(true);
    Frames(30);
    // Play on an effect that is already playing neither rewinds it nor fires the burst again.
    fx.Play();
    Frames(1);
    EXPECT_EQ(fx.ParticleCount(), 3u) << "Play goes on";
    // Removes the live particles at once and sets the clock back, so the next frame fires the
    // burst at time 0 again.
    fx.PlayFromStart();
    EXPECT_EQ(fx.ParticleCount(), 0u);
    Frames(1);
    EXPECT_EQ(fx.ParticleCount(), 3u);
    EXPECT_NEAR(fx.Time(), 1 / 60.f, 1e-6f);
}

TEST_F(ParticleTest, OverLifetimePartsShapeSizeColourAndFrames) {
    ParticleEffect& fx = Effect();
    ParticleSettings& s = fx.Settings();
    s.startLifetime = 1.f;
    s.startSize = 2.f;
    // The curve multiplies the start size, so 2 shrinks to 1 at half life.
    s.sizeOverLifetime = VaryingFloat::Over(Curve::Linear(0, 1, 1, 0));
    s.colorOverLifetime = VaryingColor::Over(Gradient::Between(Color(1, 1, 1, 1), Color(1, 0, 0, 0)));
    s.render.columns = 2;
    s.render.rows = 2;
    s.render.frameOverLifetime = VaryingFloat::Over(Curve::Linear(0, 0, 1, 1));
    s.emission.bursts = {{.count = 1.f}};
    fx.Owner().SetActive(true);
    Frames(1);
    // A particle is aged 0 on the frame that emits it, so the curves are read at their start.
    EXPECT_FLOAT_EQ(fx.View().sizes[0], 2.f);
    EXPECT_EQ(fx.View().frames[0], 0.f);
    Frames(30);  // Half its life.
    EXPECT_NEAR(fx.View().sizes[0], 1.f, 1e-4f);
    EXPECT_NEAR(fx.View().colors[0].g, 0.5f, 1e-4f);
    EXPECT_NEAR(fx.View().colors[0].a, 0.5f, 1e-4f);
    // The grid of 2 by 2 has 4 frames, and the curve at 0.5 picks 0.5 * 4 = 2.
    EXPECT_EQ(fx.View().frames[0], 2.f);
}

TEST_F(ParticleTest, GravityAndTheGround) {
    ParticleEffect& fx = Effect();
    ParticleSettings& s = fx.Settings();
    s.space = ParticleSpace::World;
    s.shape.kind = EmitShape::Point;
    s.gravity = 1.f;
    // A hit takes a quarter of the whole lifetime of 10 s, so it adds 2.5 s to the age.
    s.ground = ParticleGround{.height = -1.f, .bounce = 0.5f, .lifetimeLoss = 0.25f};
    s.startLifetime = 10.f;
    s.emission.bursts = {{.count = 1.f}};
    fx.Owner().SetActive(true);
    Frames(1);
    float lowest = 0.f;
    int hits = 0;
    for (int i = 0; i < 60; ++i) {
        float before = fx.View().velocities[0].y;
        Frames(1);
        lowest = std::min(lowest, fx.View().positions[0].y);
        // Falling before the frame and rising after it marks a bounce.
        if (before < 0.f && fx.View().velocities[0].y > 0.f) ++hits;
    }
    EXPECT_GE(lowest, -1.f) << "never through the ground";
    // The hits come at about 0.45 and 0.90 s. The next would come near 1.13 s, after the 60 frames
    // are over.
    EXPECT_EQ(hits, 2) << "falling a unit takes 0.45 s, and the bounce at half speed as long again";
    // One second of plain ageing plus two hits: 1 + 2 * 2.5 = 6.
    EXPECT_NEAR(fx.View().ages[0], 1.f + hits * 2.5f, 1e-3f) << "each hit cost a quarter of its life";
}

TEST_F(ParticleTest, DragAndSpeedLimitSlowParticles) {
    ParticleEffect& dragged = Effect("drag");
    ParticleEffect& capped = Effect("cap");
    dragged.Settings().limitVelocity = ParticleLimit{.drag = 1.f};
    // With dampen 1 the speed above the limit is removed in full, so 2 falls to 1.
    capped.Settings().limitVelocity = ParticleLimit{.speed = 1.f, .dampen = 1.f};
    for (ParticleEffect* fx : {&dragged, &capped}) {
        fx->Settings().startSpeed = 2.f;
        fx->Settings().emission.bursts = {{.count = 1.f}};
        fx->Owner().SetActive(true);
    }
    Frames(61);
    // The first frame creates the particle and 60 frames slow it. Drag 1 takes 1/60 of the speed
    // per frame, which leaves about 0.73 of the original 2.
    EXPECT_NEAR(glm::length(dragged.View().velocities[0]), 2.f * std::pow(1.f - 1.f / 60, 60.f), 1e-3f);
    EXPECT_NEAR(glm::length(capped.View().velocities[0]), 1.f, 1e-5f);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitterLocalOnesComeAlong) {
    ParticleEffect& worldFx = Effect("world");
    ParticleEffect& localFx = Effect("local");
    worldFx.Settings().space = ParticleSpace::World;
    localFx.Settings().space = ParticleSpace::Local;
    for (ParticleEffect* fx : {&worldFx, &localFx}) {
        fx->Settings().shape.kind = EmitShape::Point;
        fx->Settings().emission.bursts = {{.count = 1.f}};
        fx->Owner().SetActive(true);
    }
    // The particles must exist before the emitter moves, or both would simply be born at the new
    // place.
    Frames(1);
    for (ParticleEffect* fx : {&worldFx, &localFx}) {
        fx->Owner().SetPosition({5, 0, 0});
        fx->Owner().SetRotation(Euler(0, 90, 0));
    }
    Frames(1);
    auto worldPosition = [](const ParticleEffect& fx) {
        ParticleView v = fx.View();
        // View gives positions in the effect's own space, so toWorld is needed to compare the two
        // effects.
        return Vec3(v.toWorld * Vec4(v.positions[0], 1.f));
    };
    EXPECT_NEAR(glm::distance(worldPosition(worldFx), Vec3(0.f)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(worldPosition(localFx), Vec3(5, 0, 0)), 0.f, 1e-5f);
}

TEST_F(ParticleTest, AMovingEmitterLeavesAnEvenTrailByDistance) {
    ParticleEffect& fx = Effect();
    fx.Settings().space = ParticleSpace::World;
    fx.Settings().looping = true;
    fx.Settings().shape.kind = EmitShape::Point;
    fx.Settings().emission.rateOverDistance = 10.f;
    fx.Owner().SetActive(true);
    // Gives the effect a frame at its old place, so that the move below is measured from the
    // origin.
    Frames(1);
    EXPECT_EQ(fx.ParticleCount(), 0u) << "standing still";
    fx.Owner().SetPosition({2, 0, 0});
    // Ten per unit over 2 units makes 20, laid out along the path 0.1 apart from 0.1 to 2 instead
    // of bunched at the end.
    Frames(1);
    ASSERT_EQ(fx.ParticleCount(), 20u);
    float minX = 10.f, maxX = -10.f;
    for (const Vec3& p : fx.View().positions) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    EXPECT_NEAR(minX, 0.1f, 1e-4f);
    EXPECT_NEAR(maxX, 2.f, 1e-4f);
}

TEST_F(ParticleTest, SubEffectsEmitWhereParticlesDie) {
    ParticleEffect& rocket = Effect("rocket");
    ParticleSettings& r = rocket.Settings();
    r.space = ParticleSpace::Local;
    r.shape.kind = EmitShape::Point;
    r.startSpeed = 1.f;
    r.startLifetime = 0.5f;
    r.startColor = Color(1, 0.5f, 1, 1);
    r.emission.bursts = {{.count = 2.f}};
    rocket.Owner().SetPosition({0, 5, 0});
    ParticleEffect& sparks = Effect("sparks", rocket.OwnerHandle());
    // It emits just what the rocket's deaths ask for, so a particle seen before a death would be
    // an error.
    sparks.autoPlay = false;
    sparks.Settings().space = ParticleSpace::World;
    sparks.Settings().shape.kind = EmitShape::Point;
    sparks.Settings().startColor = Color(0.5f, 1, 1, 1);
    rocket.subEffects = {{.effect = &sparks, .when = SubEffectWhen::Death, .count = 5, .inheritColor = true}};
    sparks.Owner().SetActive(true);
    rocket.Owner().SetActive(true);
    Frames(30);
    std::vector<Vec3> deaths;
    // The rocket's particles are in local space, so they are converted to world space, where the
    // sparks live.
    for (const Vec3& p : rocket.View().positions) deaths.push_back(rocket.Owner().TransformPoint(p));  // Last seen.
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
    // The rockets reach 0.5 s on this frame. They must die before moving again, since one more
    // step of about 0.017 would break the limit of 1e-4.
    Frames(1);
    EXPECT_EQ(rocket.ParticleCount(), 0u);
    ASSERT_EQ(sparks.ParticleCount(), 10u) << "five at each death, though it does not play";
    for (std::size_t i = 0; i < 10; ++i) {
        float nearest = std::min(glm::distance(sparks.View().positions[i], deaths[0]),
                                 glm::distance(sparks.View().positions[i], deaths[1]));
        EXPECT_LT(nearest, 1e-4f) << "born where the rocket died";
        // The colours are multiplied channel by channel: (0.5, 1, 1) times (1, 0.5, 1) gives (0.5,
        // 0.5, 1).
        EXPECT_EQ(sparks.View().colors[i], Color(0.5f, 0.5f, 1, 1)) << "tinted by the rocket";
    }
}

// Runs a fresh world with many random settings for two seconds and returns the positions and sizes
// of the live particles after each frame as one flat list. The list's length depends on the random
// counts as well.
std::vector<float> SeededRun(std::uint64_t seed) {
    World world(WorldOptions{.seed = seed});
    Handle<Object> o = world.CreateInactive("fx");
    auto& fx = o->Add<ParticleEffect>();
    ParticleSettings& s = fx.Settings();
    s.shape.kind = EmitShape::Sphere;
    s.startSpeed = VaryingFloat::Between(1.f, 3.f);
    s.startSize = VaryingFloat::Between(0.1f, 0.3f);
    s.startLifetime = VaryingFloat::Between(0.5f, 1.5f);
    s.noise = ParticleNoise{};
    s.emission.rateOverTime = 40.f;
    s.emission.bursts = {
        {.count = VaryingFloat::Between(5.f, 15.f), .cycles = 0, .interval = 0.3f, .probability = 0.7f}};
    o->SetActive(true);
    std::vector<float> trace;
    for (int i = 0; i < 120; ++i) {
        world.Tick();
        // Keeps the emitter moving, so its motion takes part in the comparison too.
        o->Translate({0.01f, 0, 0});
        for (const Vec3& p : fx.View().positions) trace.insert(trace.end(), {p.x, p.y, p.z});
        for (float size : fx.View().sizes) trace.push_back(size);
    }
    return trace;
}

TEST(ParticleDeterminism, ASeededRunRepeatsExactly) {
    std::vector<float> a = SeededRun(7), b = SeededRun(7), c = SeededRun(8);
    // Equal sizes are required first, because memcmp below reads a.size() floats from both.
    ASSERT_EQ(a.size(), b.size());
    // Compares bits, not values, so even a last-digit rounding difference between two runs fails.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    // Guards against a seed that is ignored, which would pass the check above.
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, CopiesOfATemplateEffectAreIndependent) {
    ParticleEffect& original = Effect("template");
    original.Settings().looping = true;
    original.Settings().emission.rateOverTime = 60.f;
    original.Settings().colorOverLifetime = VaryingColor::Over(Gradient::Between(Color(1.f), Color(0.f)));
    // The original is switched off, and so are its copies until they are activated below.
    Handle<Object> a = world.Clone(original.OwnerHandle());
    Handle<Object> b = world.Clone(original.OwnerHandle());
    a->SetActive(true);
    b->SetActive(true);
    ParticleEffect& fa = *a->Get<ParticleEffect>();
    ParticleEffect& fb = *b->Get<ParticleEffect>();
    EXPECT_TRUE(fb.Settings().colorOverLifetime.has_value());
    // Changes one copy after cloning: in 10 frames it emits 5 while the other emits 10, so their
    // settings are separate.
    fb.Settings().emission.rateOverTime = 30.f;
    Frames(10);
    EXPECT_EQ(fa.ParticleCount(), 10u);
    EXPECT_EQ(fb.ParticleCount(), 5u);
    fa.Stop(true, ParticleStop::Clear);
    Frames(2);
    EXPECT_EQ(fa.ParticleCount(), 0u);
    // 12 frames at 30 a second make 6; clearing the other copy took nothing from this one.
    EXPECT_EQ(fb.ParticleCount(), 6u);
    EXPECT_EQ(original.ParticleCount(), 0u) << "the template itself stays off";
    EXPECT_FLOAT_EQ(original.Settings().emission.rateOverTime.Max(), 60.f);
    // The particle arrays are separate memory too, not only the settings.
    EXPECT_NE(fa.View().positions.data(), fb.View().positions.data());
}

TEST_F(ParticleTest, SwitchingOffClearsAndSwitchingOnReplays) {
    ParticleEffect& fx = Effect();
    fx.Settings().emission.bursts = {{.count = 4.f}};
    fx.Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(fx.ParticleCount(), 4u);
    fx.Owner().SetActive(false);
    // The particles go as soon as the object is switched off, with no frame in between.
    EXPECT_EQ(fx.ParticleCount(), 0u);
    // The runner must let go of the effect too, not merely skip it.
    EXPECT_TRUE(world.Service<ParticleRunner>().Effects().empty());
    fx.Owner().SetActive(true);
    Frames(1);
    EXPECT_EQ(fx.ParticleCount(), 4u);
}

TEST_F(ParticleTest, PrewarmStartsFull) {
    ParticleEffect& fx = Effect();
    fx.Settings().looping = true;
    fx.Settings().prewarm = true;
    fx.Settings().startLifetime = 2.f;
    fx.Settings().emission.rateOverTime = 30.f;
    fx.Owner().SetActive(true);
    // There was no Tick: switching on ran the effect ahead. The count matches one duration of 1 s
    // at 30 a second, not the 60 that lives of 2 s would build up to.
    EXPECT_NEAR(static_cast<float>(fx.ParticleCount()), 30.f, 1.f);
    // The clock still reads as the start of a loop after the run ahead.
    EXPECT_NEAR(fx.Time(), 0.f, 0.05f);
}

}  // namespace
