/*
 * Tests the Animator from the outside: JSON graphs and clips are written to the fixture's folder,
 * a rig is made from a template, parameters or calls such as Play and CrossFade are applied, the
 * world is stepped, and the resulting pose, state and recorded callbacks are read back. SetUp
 * writes a shared door graph and constant-pose clips; other tests write their own graphs and reuse
 * WriteTemplate for the rig. The behaviours defined here report from inside a state by writing
 * animator parameters that tests read. Transitions are decided during a step, so the order of set,
 * Tick and check matters.
 */
#include "animation_fixture.h"

namespace animation_test {
namespace {

/// Counts its own entries into its state and shows the count in the animator's "entries" parameter.
struct CountEntries : StateBehaviour {
    // Lives in the behaviour object, so it shows whether rigs share one: a shared instance would
    // give the second rig 2 instead of 1.
    int count = 0;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.SetInt("entries", ++count); }
};
HEARTH_RECORD(CountEntries);

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        // The base must run first: it creates the folder that Write puts these files in.
        AnimationTest::SetUp();
        // Steady poses, so that what a test reads is the blend and not the curve.
        Write("clips/low.json", R"({"type": "Clip", "length": 1, "tracks": [
            {"path": "Body", "position.y": [[0, 0]], "rotation.y": [[0, 0]]}, {"path": "Arm", "scale.x": [[0, 2]]}]})");
        Write("clips/high.json", R"({"type": "Clip", "length": 1, "tracks": [
            {"path": "Body", "position.y": [[0, 2]], "rotation.y": [[0, 90]]}]})");
        Write("clips/top.json",
              R"({"type": "Clip", "length": 1, "tracks": [{"path": "Body", "position.y": [[0, 4]]}]})");
        // Low is listed first and no default is named, so a rig starts there. The transitions give
        // no duration, so each switches the whole pose in one step: Body's y is 0, 2 and 4 in Low,
        // High and Top.
        Write("graphs/door.json", R"({"type": "AnimatorGraph",
            "parameters": {"go": "bool", "hit": "trigger", "entries": "int 0"},
            "layers": [{"states": {
                    "Low": {"clip": "clips/low"},
                    "High": {"clip": "clips/high", "behaviours": [{"type": "CountEntries"}]},
                    "Top": {"clip": "clips/top"}},
                "transitions": [
                    {"from": "Low", "to": "High", "when": ["go"]},
                    {"from": "High", "to": "Top", "when": ["hit"]},
                    {"from": "Top", "to": "Low", "when": ["!go"]}]}]})");
        WriteTemplate("door", "graphs/door");
    }
    // The extra text is pasted inside the Animator's JSON object right after the graph, so a
    // non-empty value must start with a comma, as the speed setting in the lid test does. The
    // child names are the paths that clip tracks use, so renaming one here detaches its tracks.
    void WriteTemplate(const std::string& name, const std::string& graph, const std::string& extra = "") {
        Write(name + ".json", R"({"type": "Template", "root": {"name": "Rig", "components": [
            {"type": "Animator", "graph": ")" +
                                  graph + "\"" + extra + R"(}, {"type": "Recorder"}],
            "children": [{"name": "Body"}, {"name": "Arm"}, {"name": "Lid"}]}})");
    }
    static float Y(Handle<Object> rig) { return rig->Find("Body")->LocalPosition().y; }
};

TEST_F(AnimatorTest, TriggersLatchUntilATransitionTakesThem) {
    Handle<Object> door = Make("door");
    auto* a = door->Get<Animator>();
    a->SetTrigger("hit");  // Nothing leaves Low on "hit": it waits.
    Tick(3);
    EXPECT_EQ(a->CurrentState().name, "Low");
    EXPECT_TRUE(a->GetBool("hit"));
    a->SetBool("go", true);
    Tick();
    EXPECT_EQ(a->CurrentState().name, "High");  // One transition a step; "hit" is still latched.
    EXPECT_FLOAT_EQ(Y(door), 2.f);
    Tick();
    EXPECT_EQ(a->CurrentState().name, "Top");
    EXPECT_FALSE(a->GetBool("hit"));

    // Top leaves on !go, so this returns to Low; raising go again leads back to High with no
    // trigger pending.
    a->SetBool("go", false);
    Tick();
    a->SetBool("go", true);
    Tick(3);
    EXPECT_EQ(a->CurrentState().name, "High");  // Taken once: it does not fire again.
    a->SetTrigger("hit");
    a->ResetTrigger("hit");
    Tick();
    EXPECT_EQ(a->CurrentState().name, "High");
}

TEST_F(AnimatorTest, ConditionsCompareParameters) {
    struct Case {
        const char* when;
        const char* set;  ///< "name value" applied before stepping, or empty.
        bool moves;
    };
    // Cases with an empty set test the defaults: n is 0, so "n < 1" moves without any call. The
    // case "n > 1" with n at 1 checks that the comparison is strict.
    const Case cases[] = {
        {"n > 1", "n 2", true},   {"n > 1", "n 1", false},     {"n < 1", "", true},          {"n == 3", "n 3", true},
        {"n != 3", "n 3", false}, {"f > 0.5", "f 0.75", true}, {"f < 0.5", "f 0.75", false}, {"!b", "", true},
        {"b", "", false},         {"b", "b 1", true},          {"t", "t 1", true},           {"t", "", false},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The graph gets a new name for each case, but the template is rewritten under the same
        // one. That is why the loop ends with Unload: a template kept from the last case would
        // still name the previous graph.
        std::string graph = "graphs/cond" + std::to_string(i++);
        Write(graph + ".json", std::string(R"({"type": "AnimatorGraph",
            "parameters": {"n": "int 0", "f": "float 0", "b": "bool false", "t": "trigger"},
            "layers": [{"states": {"A": {}, "B": {}}, "transitions": [{"from": "A", "to": "B", "when": [")") +
                                   c.when + R"("]}]}]})");
        WriteTemplate("cond", graph);
        Handle<Object> made = Make("cond");
        ASSERT_TRUE(made) << c.when;
        auto* a = made->Get<Animator>();
        std::string set = c.set;
        if (!set.empty()) {
            // Names are one letter, so the value starts at index 2: "f 0.75" gives the name f and
            // the value 0.75.
            std::string name = set.substr(0, 1);
            float value = std::stof(set.substr(2));
            if (name == "n") a->SetInt(name, static_cast<int>(value));
            if (name == "f") a->SetFloat(name, value);
            if (name == "b") a->SetBool(name, value != 0.f);
            if (name == "t") a->SetTrigger(name);
        }
        Tick();
        EXPECT_EQ(a->CurrentState().name, c.moves ? "B" : "A") << c.when << " with " << c.set;
        Destroy(made);
        content->Unload();
    }
}

TEST_F(AnimatorTest, ExitTimeStartsACrossFadeThatBlendsPosesAndCallsBack) {
    // The transition has no conditions; its exit time alone starts it, at half of Low's one
    // second, which is the fourth step.
    Write("graphs/fade.json", R"({"type": "AnimatorGraph", "layers": [{
        "states": {"Low": {"clip": "clips/low"}, "High": {"clip": "clips/high"}, "Top": {"clip": "clips/top"}},
        "transitions": [{"from": "Low", "to": "High", "exitTime": 0.5, "duration": 0.5}]}]})");
    WriteTemplate("fade", "graphs/fade");
    Handle<Object> rig = Make("fade");
    auto* a = rig->Get<Animator>();
    Handle<Object> arm = rig->Find("Arm");
    Tick(3);  // 0.375 s
    EXPECT_FALSE(a->IsInTransition());
    Tick();  // 0.5: the exit time; the fade begins from Low alone.
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_EQ(a->CurrentState().name, "High");
    EXPECT_FLOAT_EQ(Y(rig), 0.f);
    Tick(2);  // Halfway through the fade.
    // Two steps are 0.25 s of a 0.5 s fade, so High weighs one half: y is 0.5 * 0 + 0.5 * 2 = 1,
    // and the turn is half of 90 degrees.
    EXPECT_FLOAT_EQ(Y(rig), 1.f);
    EXPECT_NEAR(rig->Find("Body")->LocalEulerAngles().y, 45.f, 1e-3f);
    // Half of Low's scale of 2 plus half of the rest scale of 1.
    EXPECT_FLOAT_EQ(arm->LocalScale().x, 1.5f);  // High leaves the arm alone: it fades back to its rest scale.
    Tick(2);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_FLOAT_EQ(Y(rig), 2.f);
    EXPECT_FLOAT_EQ(arm->LocalScale().x, 1.f);
    EXPECT_EQ(rig->Get<Recorder>()->seen, (std::vector<std::string>{"enter Low", "enter High", "exit Low"}));

    // A cross-fade cut into another one fades out from what was showing, without a jump.
    a->CrossFade("Low", 1.f);
    Tick(4);
    EXPECT_FLOAT_EQ(Y(rig), 1.f);
    a->CrossFade("Top", 1.f);
    Tick();
    // The outgoing side stays at the 1 that was showing, so the first of eight steps gives 0.875 +
    // 0.5 = 1.375. Fading from Low alone would give 0.5, and from High alone 2.25.
    EXPECT_FLOAT_EQ(Y(rig), 0.875f * 1.f + 0.125f * 4.f);
    Tick(7);
    EXPECT_FLOAT_EQ(Y(rig), 4.f);
    EXPECT_EQ(a->CurrentState().name, "Top");

    // Fading into a turn from a state that has none turns the part along with the fade, not all at once at its end.
    a->CrossFade("High", 1.f);
    Tick(4);
    float halfway = rig->Find("Body")->LocalEulerAngles().y;
    // The bounds accept any gradual turn: a rotation that ignored the fade would read 0 or 90
    // here.
    EXPECT_GT(halfway, 30.f);
    EXPECT_LT(halfway, 89.f);
    Tick(5);
    EXPECT_NEAR(rig->Find("Body")->LocalEulerAngles().y, 90.f, 1e-3f);
}

TEST_F(AnimatorTest, OnlyAnInterruptibleTransitionLetsAnotherCutIntoItsFade) {
    // The two runs differ only in the interrupt flag. The second transition names no from, so it
    // can also start in High.
    for (bool interrupt : {false, true}) {
        std::string graph = std::string("graphs/cut") + (interrupt ? "1" : "0");
        Write(graph + ".json", std::string(R"({"type": "AnimatorGraph", "parameters": {"go": "bool", "hit": "trigger"},
            "layers": [{"states": {"Low": {"clip": "clips/low"}, "High": {"clip": "clips/high"}, "Top": {}},
                "transitions": [
                    {"from": "Low", "to": "High", "when": ["go"], "duration": 1, "offset": 0.5, "interrupt": )") +
                                   (interrupt ? "true" : "false") + R"(},
                    {"to": "Top", "when": ["hit"]}]}]})");
        WriteTemplate("cut", graph);
        Handle<Object> rig = Make("cut");
        auto* a = rig->Get<Animator>();
        a->SetBool("go", true);
        Tick();
        EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 0.5f);  // Entered at its offset.
        // The trigger arrives while the one-second fade to High is still running. With interrupt
        // it is taken and Top replaces High; without, High goes on and the trigger stays latched.
        a->SetTrigger("hit");
        Tick();
        EXPECT_EQ(a->CurrentState().name, interrupt ? "Top" : "High") << interrupt;
        EXPECT_EQ(a->GetBool("hit"), !interrupt) << interrupt;
        Tick(8);  // Once the fade is over, the latched trigger goes through.
        EXPECT_EQ(a->CurrentState().name, "Top") << interrupt;
        Destroy(rig);
        content->Unload();  // The next case writes the template anew.
    }
}

TEST_F(AnimatorTest, AnExitTimeBelowOneOnALoopHoldsInTheRestOfEachPass) {
    Write("clips/chop.json", R"({"type": "Clip", "loop": true, "length": 1})");
    Write("graphs/chop.json", R"({"type": "AnimatorGraph", "parameters": {"cut": "trigger"},
        "layers": [{"states": {"Chop": {"clip": "clips/chop", "events": [[0.5, "half"]]}},
                    "transitions": [{"from": "Chop", "to": "Chop", "exitTime": 0.75, "when": ["cut"]}]}]})");
    WriteTemplate("chop", "graphs/chop");
    Handle<Object> rig = Make("chop");
    auto* a = rig->Get<Animator>();
    const Recorder& r = *rig->Get<Recorder>();
    // Each entry restarts the pass, so the times below count from the last entry and not from the
    // start of the test.
    Tick(2);
    a->SetTrigger("cut");  // Early in the pass: waits for the exit time.
    Tick(3);
    EXPECT_EQ(r.Count("enter Chop"), 1);
    Tick();  // 0.75
    EXPECT_EQ(r.Count("enter Chop"), 2);
    Tick(6);
    // Six steps put the second pass at 0.75. The exit time acts as a threshold and not as a moment
    // to be crossed; otherwise the trigger would wait for the same point of the next pass, eight
    // steps later.
    a->SetTrigger("cut");  // Already past the exit time in this pass: goes at once.
    Tick();
    EXPECT_EQ(r.Count("enter Chop"), 3);
    EXPECT_FALSE(a->GetBool("cut"));
    EXPECT_EQ(r.Count("half"), 2);  // A state's own event, at half of each of the two finished passes.
}

/// Calls back once per entry when its state passes nine tenths, and asks for the state again from there, as a
/// tool that repeats while held does.
struct RepeatPastNineTenths : StateBehaviour {
    // Keeps later steps from calling back again: once a clip that does not loop has finished, its
    // state stays past 0.9 until it is entered anew.
    bool sent = false;
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { sent = false; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        if (sent || state.normalizedTime < 0.9f) return;
        sent = true;
        animator.SetInt("passes", animator.GetInt("passes") + 1);
        // The first and second passes ask again and the third does not, so a run ends with three
        // entries: one from Rest and two re-entries.
        if (animator.GetInt("passes") < 3) animator.SetTrigger("again");
    }
};
HEARTH_RECORD(RepeatPastNineTenths);

TEST_F(AnimatorTest, ATriggerOnAStateOfItsOwnReentersAFinishedStateOncePerCall) {
    // A clip that does not loop, re-entered from its last tenth: each entry starts it over and calls back once.
    for (const char* fade : {"0", "0.3"}) {
        Write("clips/swing.json", R"({"type": "Clip", "length": 1, "tracks": [
            {"path": "Body", "position.y": [[0, 0], [0.5, 2], [1, 0]], "interpolation": "Linear"}]})");
        // One trigger serves both transitions. Entering Swing from Rest uses it up, so Swing
        // restarts only when the behaviour sets it anew.
        Write("graphs/swing.json", std::string(R"({"type": "AnimatorGraph",
            "parameters": {"again": "trigger", "passes": "int 0", "entries": "int 0"},
            "layers": [{"states": {"Rest": {}, "Swing": {"clip": "clips/swing",
                    "behaviours": [{"type": "RepeatPastNineTenths"}, {"type": "CountEntries"}]}},
                "transitions": [{"from": "Rest", "to": "Swing", "when": ["again"]},
                                {"from": "Swing", "to": "Swing", "when": ["again"], "duration": )") +
                                       fade + "}]}]}");
        WriteTemplate("swing", "graphs/swing");
        Handle<Object> rig = Make("swing");
        auto* a = rig->Get<Animator>();
        a->SetTrigger("again");
        // The step that takes a transition leaves the new state at its start, so eight steps are
        // one for the entry and seven of 0.125 s.
        Tick(8);  // entered on the first step, now 0.875 s into it
        EXPECT_EQ(a->GetInt("passes"), 0) << fade;
        Tick();  // past 0.9: called back, and asked again
        EXPECT_EQ(a->GetInt("passes"), 1) << fade;
        Tick();
        EXPECT_EQ(a->GetInt("entries"), 2) << fade;
        EXPECT_EQ(a->GetInt("passes"), 1) << fade;  // the pass fading out is not the new entry's
        EXPECT_LT(a->CurrentState().normalizedTime, 0.2f) << fade;
        EXPECT_LT(Y(rig), 0.5f) << fade;  // started over from the bottom
        // Each pass calls back eight steps after its entry and is re-entered on the ninth. The
        // third callback thus comes 17 steps into these 30, and the other 13 show that nothing
        // more happens.
        Tick(30);
        // Three passes, however long it then holds the last pose; nothing else re-entered it.
        EXPECT_EQ(a->GetInt("passes"), 3) << fade;
        EXPECT_EQ(a->GetInt("entries"), 3) << fade;
        EXPECT_EQ(a->CurrentState().name, "Swing") << fade;
        EXPECT_EQ(rig->Get<Recorder>()->Count("exit Swing"), 2) << fade;  // one per re-entry, none as a fade ends
        Destroy(rig);
        content->Unload();
    }
}

TEST_F(AnimatorTest, AtSpeedZeroPlayShowsExactlyTheRequestedPose) {
    // The clip gives no length, so it runs to its last key at 2 s. The event at 1 s and the
    // graph's exit time of 0.5 therefore name the same moment.
    Write("clips/open.json", R"({"type": "Clip", "tracks": [
        {"path": "Lid", "rotation.x": [[0, 0], [2, 90]], "interpolation": "Linear"}], "events": [[1, "creak"]]})");
    Write("graphs/lid.json", R"({"type": "AnimatorGraph", "layers": [{
        "states": {"Shut": {}, "Open": {"clip": "clips/open"}, "Gone": {}},
        "transitions": [{"from": "Open", "to": "Gone", "exitTime": 0.5}]}]})");
    WriteTemplate("lid", "graphs/lid", R"(, "speed": 0)");
    Handle<Object> rig = Make("lid");
    auto* a = rig->Get<Animator>();
    // Each value is a fraction of the two-second clip: 0.8 is 1.6 s and 72 degrees. They go up and
    // then down, so a pose cannot depend on time only moving forward.
    for (float t : {0.25f, 0.8f, 0.1f}) {
        a->Play("Open", 0, t);
        Tick();
        EXPECT_NEAR(rig->Find("Lid")->LocalEulerAngles().x, 90.f * t, 1e-3f) << t;
        EXPECT_EQ(a->CurrentState().name, "Open");  // Past its exit time, yet it stays: the pose was asked for.
        EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, t);
    }
    EXPECT_EQ(rig->Get<Recorder>()->Count("creak"), 0);  // Jumps raise nothing.
    a->speed = 1;
    Tick(6);  // 0.2 s + 0.75 s
    EXPECT_EQ(rig->Get<Recorder>()->Count("creak"), 0);
    Tick();  // 1.075 s: past the event and the exit time.
    EXPECT_EQ(rig->Get<Recorder>()->Count("creak"), 1);
    EXPECT_EQ(a->CurrentState().name, "Gone");
}

TEST_F(AnimatorTest, AStateOnATimeParameterShowsThePoseItsValueNames) {
    Write("clips/open.json", R"({"type": "Clip", "length": 2, "tracks": [
        {"path": "Lid", "rotation.x": [[0, 0], [2, 90]], "interpolation": "Linear"}], "events": [[1, "creak"]]})");
    Write("graphs/lid.json", R"({"type": "AnimatorGraph", "parameters": {"progress": "float 0"},
        "layers": [{"states": {"Open": {"clip": "clips/open", "timeParameter": "progress"}}}]})");
    WriteTemplate("lid", "graphs/lid");
    Handle<Object> rig = Make("lid");
    auto* a = rig->Get<Animator>();
    Tick(20);
    EXPECT_NEAR(rig->Find("Lid")->LocalEulerAngles().x, 0.f, 1e-3f) << "time alone does not move it";
    // The event sits at 0.5 of the clip: 0.3 to 0.75 crosses it, 0.75 to 0.4 goes back over it in
    // silence, and 0.4 to 2 crosses it again, which makes two. The value 2 lies past the end and
    // shows the last pose, 90 degrees.
    for (float t : {0.3f, 0.75f, 0.4f, 2.f}) {
        a->SetFloat("progress", t);
        Tick();
        EXPECT_NEAR(rig->Find("Lid")->LocalEulerAngles().x, 90.f * std::min(t, 1.f), 1e-3f) << t;
    }
    EXPECT_EQ(rig->Get<Recorder>()->Count("creak"), 2) << "each forward pass over the event raises it";
}

TEST_F(AnimatorTest, DisabledItHoldsAndAtTimeScaleZeroOnlyRealTimeGoesOn) {
    Write("clips/rise.json", R"({"type": "Clip", "loop": true, "tracks": [
        {"path": "Body", "position.y": [[0, 0], [8, 8]], "interpolation": "Linear"}]})");
    Write("graphs/rise.json", R"({"type": "AnimatorGraph", "layers": [{"states": {"Rise": {"clip": "clips/rise"}}}]})");
    WriteTemplate("rise", "graphs/rise");
    Handle<Object> rig = Make("rise");
    auto* a = rig->Get<Animator>();
    Tick(4);
    EXPECT_FLOAT_EQ(Y(rig), 0.5f);
    a->SetEnabled(false);
    rig->Find("Body")->SetLocalPosition(Vec3(0, 0.5f, 0));
    Tick(4);
    EXPECT_FLOAT_EQ(Y(rig), 0.5f);
    EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 0.5f / 8.f);
    a->SetEnabled(true);
    Tick();
    EXPECT_FLOAT_EQ(Y(rig), 0.625f);  // On from where it was.

    world.SetTimeScale(0.f);
    Tick(2);
    EXPECT_FLOAT_EQ(Y(rig), 0.625f);
    // The switch works on a running animator: two steps add 0.25 s although the world's scaled
    // time stands still.
    a->realTime = true;
    Tick(2);
    EXPECT_FLOAT_EQ(Y(rig), 0.875f);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnoredAndToldOnce) {
    Handle<Object> door = Make("door");
    auto* a = door->Get<Animator>();
    // A baseline, since the count may already hold errors from earlier tests in the same process.
    int errors = log::ErrorCount();
    for (int i = 0; i < 3; ++i) {
        a->SetBool("nope", true);
        a->SetFloat("go", 1.f);  // A bool, not a float.
        a->Play("Nowhere");
        a->CrossFade("High", 0.1f, 4);
        Tick();
    }
    EXPECT_EQ(a->CurrentState().name, "Low");
    EXPECT_FALSE(a->GetBool("go"));
    EXPECT_EQ(LoggedMentioning("'nope'"), 1);
    EXPECT_EQ(LoggedMentioning("'go' is a bool"), 1);
    EXPECT_EQ(LoggedMentioning("'Nowhere'"), 1);
    EXPECT_EQ(LoggedMentioning("no layer 4"), 1);
    // The count has not moved although the fixture captured the messages, so they are told at a
    // level below error.
    EXPECT_EQ(log::ErrorCount(), errors);
}

TEST_F(AnimatorTest, CopiesAnimateIndependentlyWithTheirOwnBehaviours) {
    Handle<Object> first = Make("door"), second = Make("door");
    first->Get<Animator>()->SetBool("go", true);
    Tick();
    EXPECT_FLOAT_EQ(Y(first), 2.f);
    EXPECT_FLOAT_EQ(Y(second), 0.f);
    EXPECT_EQ(second->Get<Animator>()->CurrentState().name, "Low");

    Handle<Object> copy = Clone(first);  // Of a live one: the copy starts over from its own default state.
    // The first rig is already in High and stays there; only the second and the copy enter it in
    // this step.
    second->Get<Animator>()->SetBool("go", true);
    copy->Get<Animator>()->SetBool("go", true);
    Tick();
    EXPECT_FLOAT_EQ(Y(copy), 2.f);
    EXPECT_FLOAT_EQ(Y(first), 2.f);
    // Each animator's behaviour counted only its own entry into High.
    for (Handle<Object> rig : {first, second, copy}) EXPECT_EQ(rig->Get<Animator>()->GetInt("entries"), 1);

    // A trigger on the original does not reach its copy: the original goes on to Top while the
    // copy stays at 2.
    first->Get<Animator>()->SetTrigger("hit");
    Tick();
    EXPECT_FLOAT_EQ(Y(first), 4.f);
    EXPECT_FLOAT_EQ(Y(copy), 2.f);
}

TEST_F(AnimatorTest, AFadeToAStateThatLeavesARotationAloneTurnsItHalfwayBack) {
    // Mid-fade the lid has half the open state's weight; the other half is its rest pose.
    Write("clips/open.json", R"({"type": "Clip", "length": 1, "tracks": [{"path": "Lid", "rotation.x": [[0, 90]]}]})");
    Write("graphs/lid.json", R"({"type": "AnimatorGraph", "layers": [{
        "states": {"Open": {"clip": "clips/open"}, "Top": {"clip": "clips/top"}},
        "transitions": [{"from": "Open", "to": "Top", "exitTime": 0.5, "duration": 0.5}]}]})");
    WriteTemplate("lid", "graphs/lid");
    Handle<Object> rig = Make("lid");
    // At 0.5 s the fade starts with Top at weight 0, so the lid still shows the full 90 degrees.
    Tick(4);
    EXPECT_NEAR(rig->Find("Lid")->LocalEulerAngles().x, 90.f, 1e-3f);
    Tick(2);
    EXPECT_NEAR(rig->Find("Lid")->LocalEulerAngles().x, 45.f, 1e-2f);
    Tick(3);
    EXPECT_NEAR(rig->Find("Lid")->LocalEulerAngles().x, 0.f, 1e-2f);
}

TEST_F(AnimatorTest, LayersOverrideByWeightAndAddOnTop) {
    Write("clips/bob.json", R"({"type": "Clip", "tracks": [
        {"path": "Body", "position.y": [[0, 0], [1, 1]], "interpolation": "Linear"}]})");
    Write("clips/side.json", R"({"type": "Clip", "length": 1, "tracks": [{"path": "Body", "position.x": [[0, 2]]}]})");
    // Base holds Body at y 2. Side names no blend and acts as an override, but only of what its
    // clip tracks: it moves x and leaves y to the layers before it.
    Write("graphs/layers.json", R"({"type": "AnimatorGraph", "layers": [
        {"name": "Base", "states": {"High": {"clip": "clips/high"}}},
        {"name": "Bob", "blend": "Additive", "weight": 0.5, "states": {"Bob": {"clip": "clips/bob"}}},
        {"name": "Side", "weight": 0.5, "states": {"Side": {"clip": "clips/side"}}}]})");
    WriteTemplate("layers", "graphs/layers");
    Handle<Object> rig = Make("layers");
    auto* a = rig->Get<Animator>();
    Tick(8);  // The bob ends one unit up.
    EXPECT_FLOAT_EQ(Y(rig), 2.f + 0.5f * 1.f);
    EXPECT_FLOAT_EQ(rig->Find("Body")->LocalPosition().x, 1.f);
    a->SetLayerWeight(a->LayerIndex("Bob"), 0.f);
    a->SetLayerWeight(a->LayerIndex("Side"), 1.f);
    // Bob at weight 0 adds nothing, so y falls back to Base's 2, and Side at weight 1 gives its
    // full 2 on x.
    Tick();
    EXPECT_FLOAT_EQ(Y(rig), 2.f);
    EXPECT_FLOAT_EQ(rig->Find("Body")->LocalPosition().x, 2.f);
}

TEST_F(AnimatorTest, GraphErrorsNameTheField) {
    struct Case {
        const char* layer;
        const char* expected;
    };
    // Each layer text is pasted between the braces of a graph's only layer. The expected text is a
    // fragment of the message, often starting with the path to the field at fault, where array
    // positions count from 0: when/1 is the second condition.
    const Case cases[] = {
        {R"("states": {"A": {}}, "transitions": [{"from": "A", "to": "Z", "when": ["b"]}])",
         "/layers/0/transitions/0/to: no state 'Z'"},
        {R"("states": {"A": {}}, "transitions": [{"from": "Y", "to": "A", "when": ["b"]}])",
         "/layers/0/transitions/0/from: no state 'Y'"},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["b", "q"]}])",
         "/layers/0/transitions/0/when/1: unknown parameter 'q'"},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["b > 1"]}])", "'b' is a bool: compare only"},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["f"]}])", "'f' is a float: write 'f > 0'"},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["f > x"]}])", "'x' is not a number"},
        {R"("states": {"A": {}}, "transitions": [{"from": "A", "to": "A"}])", "needs conditions"},
        {R"("states": {"A": {"speedParameter": "b"}})", "/layers/0/states/A/speedParameter: 'b' is not a float"},
        {R"("states": {"A": {"timeParameter": "q"}})", "/layers/0/states/A/timeParameter: 'q' is not a float"},
        {R"("states": {"A": {}}, "default": "B")", "/layers/0/default: no state 'B'"},
        {R"("states": {})", "/layers/0: a layer needs at least one state"},
        {R"("states": {"A": {"clip": "clips/none"}})", "/layers/0/states/A/clip: cannot load 'clips/none'"},
    };
    int i = 0;
    for (const Case& c : cases) {
        std::string file = "bad/graph" + std::to_string(i++) + ".json";
        Write(file, std::string(R"({"type": "AnimatorGraph", "parameters": {"b": "bool", "f": "float 1"},
                                    "layers": [{)") +
                        c.layer + "}]}");
        // A null result would also fit a file that was not found, so the reported text is checked
        // as well.
        EXPECT_EQ(content->Load(file), nullptr) << c.layer;
        auto errors = content->TakeErrors();
        ASSERT_FALSE(errors.empty()) << c.layer;
        // One load may report several problems, so the expected one need not come first.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.expected) != std::string::npos;
        })) << errors[0];
    }
    // Both parameters are bad and both are reported from one load, in this order: checking does
    // not stop at the first error.
    Write("bad/params.json", R"({"type": "AnimatorGraph", "parameters": {"a": "bool 2", "b": "vector"}})");
    EXPECT_EQ(content->Load("bad/params"), nullptr);
    auto errors = content->TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("/parameters/a: '2' is not a default for a bool"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("/parameters/b: 'vector' is not bool"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace animation_test
