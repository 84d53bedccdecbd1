#include "platform/motion/tween.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    World world;
    Handle<Object> box = world.Create("box");
};

TEST_F(TweenTest, ReachesItsEndWithTheDefaultOutQuadAndCallsBack) {
    int completed = 0;
    box->MoveLocalX(10, 1.f).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(box->LocalPosition().x, 10 * Ease(Easing::OutQuad, 0.5f), 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelay) {
    box->MoveLocalX(10, 0.5f).Delay(0.5f).Ease(Easing::Linear);
    Frames(10);
    box->SetLocalPosition({4, 0, 0});  // Moved during the delay: the tween starts from here.
    Frames(20 + 15);
    EXPECT_NEAR(box->LocalPosition().x, 4 + 6 * 0.5f, 1e-3f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheFirstStep) {
    bool done = false;
    box->Scale(2.f, 0.f).OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 2);
}

TEST_F(TweenTest, KillSkipsCallbacksCompleteFiresThem) {
    int a = 0, b = 0;
    TweenHandle killed = box->MoveLocalY(1, 1.f).OnComplete([&] { ++a; });
    TweenHandle completed = box->MoveLocalZ(3, 1.f).OnComplete([&] { ++b; });
    Frames(2);
    killed.Kill();
    completed.Complete();
    Frames(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(box->LocalPosition().z, 3);
    EXPECT_LT(box->LocalPosition().y, 0.2f);
}

TEST_F(TweenTest, EndsSilentlyWhenItsTargetDiesAndGoesOnWhileInactive) {
    int completed = 0;
    Handle<Object> other = world.Create("other");
    other->MoveLocalX(5, 0.2f).OnComplete([&] { ++completed; });
    box->MoveLocalX(5, 0.2f).OnComplete([&] { ++completed; });
    box->SetActive(false);
    world.Destroy(other);
    Frames(20);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 5);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZero) {
    world.SetTimeScale(0);
    box->MoveLocalX(1, 0.5f).RealTime();
    box->MoveLocalY(1, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, 0);
}

TEST_F(TweenTest, OverlappingTweensLetTheLaterOneWriteLast) {
    box->MoveLocalX(10, 1.f);
    box->MoveLocalX(-10, 1.f);
    Frames(60);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, -10);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndPunchReturnsToRest) {
    box->MoveLocalX(2, 0.5f).Loops(2, LoopType::Yoyo).Ease(Easing::Linear);
    box->PunchScale(Vec3(0.5f), 0.5f, 3, 1);
    Frames(15);
    EXPECT_NEAR(box->LocalPosition().x, 1.f, 1e-3f);
    EXPECT_NE(box->LocalScale().x, 1.f);
    Frames(60);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1);
}

TEST_F(TweenTest, ARoutineAwaitsCompletionOrKill) {
    struct Waiter : Component {
        int phase = 0;
        TweenHandle first;
        Routine Run() {
            co_await Owner().MoveLocalX(1, 0.1f);
            phase = 1;
            first = Owner().MoveLocalX(2, 10.f);
            co_await first;
            phase = 2;
        }
    };
    Waiter& w = box->Add<Waiter>();
    w.StartRoutine(w.Run());
    Frames(8);
    EXPECT_EQ(w.phase, 1);
    w.first.Kill();
    Frames(2);
    EXPECT_EQ(w.phase, 2);
}

TEST_F(TweenTest, SequencePlaysInOrderAndJoins) {
    std::vector<int> order;
    Sequence s;
    s.Append(box->MoveLocalX(1, 0.25f).OnComplete([&] { order.push_back(1); }))
        .Join(box->MoveLocalY(1, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { order.push_back(2); })
        .Append(box->MoveLocalZ(1, 0.25f).OnComplete([&] { order.push_back(3); }));
    bool done = false;
    s.Handle().OnComplete([&] { done = true; });
    Frames(20);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, 1);
    EXPECT_FLOAT_EQ(box->LocalPosition().z, 0);
    Frames(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(box->LocalPosition().z, 1);
    EXPECT_TRUE(done);
}

TEST(Easing, EveryEasingStartsAtZeroAndEndsAtOne) {
    for (const auto& [name, easing] : EnumNames<Easing>::Get()) {
        EXPECT_FLOAT_EQ(Ease(easing, 0.f), 0.f) << name;
        EXPECT_FLOAT_EQ(Ease(easing, 1.f), 1.f) << name;
        float mid = Ease(easing, 0.5f);
        EXPECT_TRUE(std::isfinite(mid)) << name;
    }
    EXPECT_GT(Ease(Easing::OutBack, 0.8f), 1.f);  // Overshoots.
    EXPECT_EQ(EnumNames<Easing>::Get().size(), 35u);
}

}  // namespace

namespace {

TEST_F(TweenTest, AFreeValueTiedToAComponentEndsWithIt) {
    struct Counter : Component {
        float value = 0;
    };
    Counter& counter = box->Add<Counter>();
    Counter* raw = &counter;
    int completed = 0;
    tween::Value(0, 1, 1.f, [raw](float v) { raw->value = v; }).Target(&counter).OnComplete([&] { ++completed; });
    Frames(10);
    EXPECT_GT(counter.value, 0.f);
    world.Destroy(box);
    Frames(60);  // The setter would write into a destroyed component.
    EXPECT_EQ(completed, 0);
}

}  // namespace
