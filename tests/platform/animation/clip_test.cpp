/*
 * Tests clips as played by a ClipPlayer and, for events, also by a one-state Animator. SetUp
 * writes a looping clip and a template whose object tree matches its track paths; tests step the
 * rig, then compare poses, the Gauge value and recorded events with numbers worked out from the
 * keys. The remaining tests build a Clip in code, or load faulty JSON and check the reported
 * messages.
 */
#include "animation_fixture.h"

namespace animation_test {
namespace {

class ClipTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // No length is given, so the clip runs to its last keys at 1 s, and position.y and the
        // gauge read the same as the time within the pass. Gauge.fill is found by the name that
        // HEARTH_ANIMATABLE registers.
        Write("clips/wave.json", R"({
            // One second, looping: the head rises, turns and swells; the lid goes away halfway.
            "type": "Clip", "loop": true,
            "tracks": [
                {"path": "Body/Head", "interpolation": "Linear",
                 "position.y": [[0, 0], [1, 1]], "rotation": [[0, [0, 0, 0]], [1, [0, 0, 90]]], "scale": [[0, 1], [1, 3]]},
                {"path": "Body/Lid", "active": [[0, true], [0.5, false]]},
                {"path": "Body", "Gauge.fill": [[0, 0], [1, 1]], "interpolation": "Linear"}],
            "events": [[0, "start"], [0.5, "half", "mid"], [0.875, "late", 2]]
        })");
        // Head starts at y 7 and Body at x 5: the first must give way to its track, while the
        // second has none and must stay.
        Write("waver.json", R"({
            "type": "Template",
            "root": {"name": "Waver", "components": [{"type": "ClipPlayer", "clip": "clips/wave"}, {"type": "Recorder"}],
                     "children": [{"name": "Body", "position": [5, 0, 0], "components": [{"type": "Gauge"}],
                                   "children": [{"name": "Head", "position": [0, 7, 0]}, {"name": "Lid"}]}]}
        })");
    }
};

TEST_F(ClipTest, TracksMoveTheRightObjectsAndLoopsWrap) {
    Handle<Object> waver = Make("waver");
    ASSERT_TRUE(waver);
    Handle<Object> body = waver->Find("Body"), head = waver->Find("Body/Head"), lid = waver->Find("Body/Lid");
    Tick(2);  // 0.25 s
    EXPECT_FLOAT_EQ(head->LocalPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(head->LocalPosition().x, 0.f);  // Axes without a track keep their values.
    EXPECT_NEAR(head->LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(head->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(body->Get<Gauge>()->fill, 0.25f);
    EXPECT_EQ(body->LocalPosition(), Vec3(5, 0, 0));  // Only the tracked values move.
    EXPECT_TRUE(lid->ActiveSelf());
    Tick(3);  // 0.625 s: past the lid's step.
    EXPECT_FALSE(lid->ActiveSelf());
    Tick(6);  // 1.375 s wraps to 0.375 s, and the lid is back.
    EXPECT_FLOAT_EQ(head->LocalPosition().y, 0.375f);
    // The active track still reaches the lid while it is switched off, which is how it comes back
    // on.
    EXPECT_TRUE(lid->ActiveSelf());
}

TEST_F(ClipTest, APlayerThatDoesNotLoopEndsOnItsLastPoseOnce) {
    Handle<Object> waver = Make("waver");
    auto* player = waver->Get<ClipPlayer>();
    // The player's own flag wins here over the clip, which is written as looping.
    player->loop = false;
    player->Play();
    int finished = 0;
    player->finished.Subscribe(nullptr, [&] { ++finished; });
    // Half a second past the end: finished must fire once at 1 s and not on the steps after it.
    Tick(12);  // 1.5 s
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(waver->Find("Body/Head")->LocalPosition().y, 1.f);
    EXPECT_EQ(waver->Get<Recorder>()->Count("start"), 1);

    player->SetTime(0.5f);  // Scrubbing a stopped player shows that pose without raising events.
    Tick();
    EXPECT_FLOAT_EQ(waver->Find("Body/Head")->LocalPosition().y, 0.5f);
    // The one count is from the playing pass; the scrub lands exactly on the event at 0.5 and adds
    // nothing.
    EXPECT_EQ(waver->Get<Recorder>()->Count("half:mid"), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(ClipTest, ClipsBuiltInCodeTakeTheirLengthFromKeysAndEvents) {
    Clip clip;
    clip.Track("A").Add(ClipChannel::PositionX, Curve::Linear(0, 0, 2, 1));
    clip.events.push_back({3.f, "late"});
    clip.events.push_back({1.f, "early"});
    // Finish works out the length and sorts the events, so it comes after the last edit. The event
    // at 3 s lies beyond the curve's keys and sets the length.
    clip.Finish();
    EXPECT_FLOAT_EQ(clip.length, 3.f);
    EXPECT_EQ(clip.events.front().name, "early");
}

TEST_F(ClipTest, AuthoringErrorsNameTheField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "Clip", "tracks": [{"path": "A", "position.w": [[0, 1]]}]})",
         "/tracks/0/position.w: 'position' has no axis 'w'"},
        {R"({"type": "Clip", "tracks": [{"path": "A", "Lamp.glow": [[0, 1]]}]})",
         "/tracks/0/Lamp.glow: unknown value 'Lamp.glow'"},
        {R"({"type": "Clip", "tracks": [{"path": "A", "position": [[0, 1], [1]]}]})", "/tracks/0/position/1: a key is"},
        {R"({"type": "Clip", "tracks": [{"path": "A", "scale.x": [[1, 1], [0, 2]]}]})", "keys must be in time order"},
        {R"({"type": "Clip", "tracks": [{"path": "A", "active": [[0, 1]]}]})",
         "/tracks/0/active/0/1: expected true or false"},
        {R"({"type": "Clip", "tracks": [{"path": "A", "position.x": [[0, 1]], "interpolation": "Cubic"}]})",
         "'Cubic' is not a value"},
        {R"({"type": "Clip", "events": [["start", 0]]})", "/events/0: an event is [time, name]"},
        {R"({"type": "Clip", "length": -1})", "/length: a length is 0"},
    };
    int i = 0;
    for (const Case& c : cases) {
        std::string file = "bad/clip" + std::to_string(i++) + ".json";
        Write(file, c.text);
        EXPECT_EQ(content->Load(file), nullptr) << c.text;
        auto errors = content->TakeErrors();
        ASSERT_FALSE(errors.empty()) << c.text;
        // Only the first error is compared, so each case should hold a single mistake.
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

/// The same clip events through a clip player and through a one-state animator, at steps that land on the loop
/// point and steps that cross it.
TEST_F(ClipTest, EventsFireOncePerPassEvenWhenAStepCrossesTheLoopPoint) {
    Write("graphs/wave.json", R"({"type": "AnimatorGraph", "layers": [{"states": {"Wave": {"clip": "clips/wave"}}}]})");
    Write("animated.json", R"({"type": "Template",
        "root": {"name": "Animated", "components": [{"type": "Animator", "graph": "graphs/wave"}, {"type": "Recorder"}],
                 "children": [{"name": "Body", "components": [{"type": "Gauge"}],
                               "children": [{"name": "Head"}, {"name": "Lid"}]}]}})");
    struct Case {
        const char* what;
        float tick;
        int frames;
        int start, half, late;
    };
    // Both players must agree. Eight steps of 0.375 s end at 3 s: start fires at 0, 1, 2 and 3,
    // half at 0.5, 1.5 and 2.5, late at 0.875, 1.875 and 2.875. The step from 0.75 to 1.125 passes
    // late and the next start together. Eleven steps of 0.25 s stop at 2.75, so the third late is
    // not reached.
    const Case cases[] = {
        {"waver", 0.25f, 11, 3, 3, 2},  // to 2.75 s, landing on 1 and 2
        {"waver", 0.375f, 8, 4, 3, 3},  // to 3 s, crossing the loop point between 0.875 and 1
        {"animated", 0.25f, 11, 3, 3, 2},
        {"animated", 0.375f, 8, 4, 3, 3},
    };
    for (const Case& c : cases) {
        Handle<Object> made = Make(c.what);
        ASSERT_TRUE(made);
        // Stepped by hand, as the frame loop does, at the case's step.
        Animated* animated = made->Get<Animated>();
        for (int f = 0; f < c.frames; ++f) animated->Advance(c.tick);
        const Recorder& r = *made->Get<Recorder>();
        EXPECT_EQ(r.Count("start"), c.start) << c.what << " at " << c.tick;
        EXPECT_EQ(r.Count("half:mid"), c.half) << c.what << " at " << c.tick;
        EXPECT_EQ(r.Count("late:2"), c.late) << c.what << " at " << c.tick;
        Destroy(made);
        Tick();
    }
}

}  // namespace
}  // namespace animation_test
