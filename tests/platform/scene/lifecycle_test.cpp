/*
 * Drives a World frame by frame through Tick and checks what its objects, components, events,
 * timers and transforms do. Probe appends one entry per callback to the file-level journal, so the
 * order of calls can be compared as plain text. SceneTest empties that list and supplies a new
 * world for each of its tests. Destroying an object takes effect at the end of a frame, so a test
 * has to tick before it sees the object gone.
 */
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace hearth;

namespace {

std::vector<std::string> journal;

struct Probe : Component {
    std::string tag = "p";
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

struct Quiet : Component {};

class SceneTest : public ::testing::Test {
protected:
    // The journal outlives each world, so entries from an earlier test, including those made while
    // its world was torn down, would otherwise lead the list.
    void SetUp() override { journal.clear(); }
    World world;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndStartWaitsForTheFrame) {
    Handle<Object> o = world.Create("a");
    o->Add<Probe>();
    // Awake and OnEnable have run by the time Add returns; Start is held back until the first
    // Tick, just ahead of the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    world.Tick();
    world.Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
    journal.clear();
    world.Destroy(o);
    EXPECT_TRUE(o);  // Destruction waits for the end of the frame.
    world.Tick();
    EXPECT_FALSE(o);
    // The object still gets its Update in the frame that destroys it, and is disabled before
    // OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsWakeOnFirstActivationOnly) {
    Handle<Object> parent = world.CreateInactive("parent");
    Handle<Object> child = world.Create("child", parent);
    child->Add<Probe>();
    // The child is switched on itself, but its parent is not, so adding a component wakes nothing
    // yet.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Switching off and on again adds OnDisable and OnEnable but no second Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentsStopUpdatingButStillWake) {
    Handle<Object> o = world.Create("a");
    Probe& probe = o->Add<Probe>();
    world.Tick();
    probe.SetEnabled(false);
    journal.clear();
    world.Tick();
    EXPECT_TRUE(journal.empty());
    probe.SetEnabled(true);
    world.Tick();
    // Start does not come again, as it ran in the first Tick, before the component was disabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "p.Update"}));
}

TEST_F(SceneTest, DeadHandleUseEndsOnlyThatCallback) {
    struct User : Component {
        Handle<Object> target;
        int reached = 0;
        void Update() override {
            target->SetName("x");  // Throws once the target is gone.
            ++reached;
        }
    };
    Handle<Object> target = world.Create("target");
    User& user = world.Create("user")->Add<User>();
    user.target = target;
    world.Tick();
    EXPECT_EQ(user.reached, 1);
    world.Destroy(target);
    world.Tick();  // Target destroyed at this frame's end, after Update.
    world.Tick();
    // The second Tick still finds the target alive and brings reached to 2. The third throws in
    // SetName, so the increment is skipped, one error is counted, and Tick itself returns
    // normally.
    EXPECT_EQ(user.reached, 2);
    EXPECT_EQ(world.CallbackErrors(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseEvenUnderZeroScale) {
    Handle<Object> a = world.Create("a");
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalEulerAngles({0, 90, 0});
    a->SetLocalScale({2, 2, 2});
    Handle<Object> b = world.Create("b");
    b->SetPosition({5, 0, 0});
    b->SetParent(a);
    EXPECT_NEAR(glm::distance(b->Position(), Vec3(5, 0, 0)), 0.f, 1e-4f);
    // b keeps its world scale of 1, so under a parent scaled by 2 its local scale becomes 1 / 2 =
    // 0.5.
    EXPECT_NEAR(b->LocalScale().x, 0.5f, 1e-5f);
    Handle<Object> flat = world.Create("flat");
    // A y scale of 0 has no inverse, so working out c's local position by plain division could
    // give 0 / 0, which is NaN.
    flat->SetLocalScale({1, 0, 1});
    Handle<Object> c = world.Create("c");
    c->SetPosition({1, 1, 1});
    c->SetParent(flat);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::isnan(c->LocalPosition()[i]));
}

TEST_F(SceneTest, FindsByPathAndTypeIncludingInterfaces) {
    struct Shown {
        virtual ~Shown() = default;
    };
    // Shown is no Component, so the search by type has to reach it through the object's real
    // class, not through the Component base alone.
    struct Screen : Component, Shown {};
    Handle<Object> root = world.Create("Root");
    Handle<Object> mid = world.CreateInactive("Mid", root);
    Handle<Object> leaf = world.Create("Leaf", mid);
    leaf->Add<Screen>();
    EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
    EXPECT_EQ(leaf->Find("../.."), root);
    // Leaf is active itself, but it sits under the inactive Mid, so the plain search passes over
    // it; the true argument lets it in.
    EXPECT_EQ(root->GetInChildren<Shown>(), nullptr);
    EXPECT_NE(root->GetInChildren<Shown>(true), nullptr);
    EXPECT_EQ(world.Find("Root/Mid/Leaf"), leaf);
}

TEST_F(SceneTest, TheStructureSerialMovesWithWhatASearchCouldFindAndNeverRepeats) {
    Handle<Object> root = world.Create("Root");
    Handle<Object> a = world.Create("A", root);
    Handle<Object> b = world.Create("B", root);
    Component* quiet = &b->Add<Quiet>();
    // Each step may change what FindFirst or FindAll returns; each must move the serial.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"create", [&] { world.Create("C", a); }},
        {"add a component", [&] { a->Add<Quiet>(); }},
        {"destroy a component", [&] { world.Destroy(*quiet); }},
        {"reparent", [&] { b->SetParent(a); }},
        {"reorder siblings", [&] { b->SetSiblingIndex(0); }},
        {"make a root", [&] { b->SetParent({}); }},
        {"hide a root from searches", [&] { world.HideFromSearches(b); }},
        {"destroy an object",
         [&] {
             // Destroy alone leaves the object in place until the frame ends, so the Tick belongs
             // to the step.
             world.Destroy(a);
             world.Tick();
         }},
    };
    for (const auto& [what, step] : steps) {
        const std::uint64_t before = world.StructureSerial();
        step();
        EXPECT_NE(world.StructureSerial(), before) << what;
    }
    // Switching on and off leaves it: a kept search checks that itself.
    const std::uint64_t kept = world.StructureSerial();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(world.StructureSerial(), kept);
    // A later world never takes up an earlier world's serial.
    World other;
    other.Create("Root");
    EXPECT_GT(other.StructureSerial(), kept);
}

TEST_F(SceneTest, ClearSceneKeepsWhatWasKept) {
    Handle<Object> kept = world.Create("kept");
    Handle<Object> gone = world.Create("gone");
    world.KeepAcrossLoads(kept);
    world.ClearScene();
    EXPECT_TRUE(kept);
    // No Tick is needed here: unlike Destroy, ClearScene has ended the object by the time it
    // returns.
    EXPECT_FALSE(gone);
}

TEST_F(SceneTest, EventsAreSafeToChangeDuringADispatchAndEndWithTheirOwner) {
    // Being static, the event outlives this test, while the lambda below refers to locals such as
    // order. The Clear at the end must drop that listener before those locals go out of scope.
    static Event<int> event;
    event.Clear();
    struct Listener : Component {
        int got = 0;
        void On(int v) { got += v; }
    };
    Listener& a = world.Create("a")->Add<Listener>();
    Listener& b = world.Create("b")->Add<Listener>();
    std::vector<int> order;
    event.Subscribe(&a, &Listener::On);
    event.Subscribe(nullptr, [&](int) {
        order.push_back(1);
        // Only the first dispatch changes the listeners; in the second, order already holds two
        // entries and the lambda stops here.
        if (order.size() > 1) return;
        event.Unsubscribe(&a, &Listener::On);  // Already called this time.
        event.Subscribe(&b, &Listener::On);    // First called next time.
    });
    event(5);
    EXPECT_EQ(a.got, 5);
    EXPECT_EQ(b.got, 0);
    event(1);
    EXPECT_EQ(a.got, 5);
    EXPECT_EQ(b.got, 1);
    // Once the owner has died in the next Tick, a further dispatch must neither fail nor alter the
    // number of listeners.
    world.Destroy(b.OwnerHandle());
    world.Tick();
    std::size_t before = event.ListenerCount();
    event(1);
    EXPECT_EQ(event.ListenerCount(), before);
    event.Clear();
}

TEST_F(SceneTest, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
    struct Caller : Component {
        int fired = 0, ticked = 0;
        void Fire() { ++fired; }
        void Tick() { ++ticked; }
    };
    Caller& c = world.Create("c")->Add<Caller>();
    c.Invoke(&Caller::Fire, 0.1f);
    c.InvokeRepeating(&Caller::Tick, 0.f, 0.05f);
    EXPECT_TRUE(c.IsInvoking(&Caller::Fire));
    for (int i = 0; i < 5; ++i) world.Tick();
    // Five frames of 1/60 s make about 0.083 s, still short of the 0.1 s delay.
    EXPECT_EQ(c.fired, 0);
    world.Tick();  // 6 frames = 0.1 s
    EXPECT_EQ(c.fired, 1);
    EXPECT_FALSE(c.IsInvoking(&Caller::Fire));
    int ticks = c.ticked;
    c.CancelInvoke(&Caller::Tick);
    for (int i = 0; i < 10; ++i) world.Tick();
    EXPECT_EQ(c.ticked, ticks);
    // Six frames cover 0.1 s, which has room for repeated calls at 0, 0.05 and 0.1 s, hence at
    // least three.
    EXPECT_GE(ticks, 3);
}

TEST_F(SceneTest, TimeScaleStopsGameTimeButNotRealTime) {
    world.SetTimeScale(0);
    world.Tick();
    EXPECT_EQ(world.Delta(), 0.f);
    EXPECT_FLOAT_EQ(world.RealDelta(), 1.f / 60.f);
    EXPECT_DOUBLE_EQ(world.Now(), 0.0);
    EXPECT_GT(world.RealNow(), 0.0);
}

}  // namespace

namespace {

TEST(Transform, ScaleUnderATurnedChildOfASquashedParentStaysTrue) {
    World world;
    Handle<Object> parent = world.Create("parent");
    parent->SetLocalScale({2, 1, 1});
    Handle<Object> child = world.Create("child", parent);
    child->SetLocalEulerAngles({0, 90, 0});
    // The child's own x runs along the parent's z, which is not stretched.
    Vec3 lossy = child->LossyScale();
    // The quarter turn about y swaps the roles of x and z: the child's z lies along the parent's
    // stretched x and picks up the 2, while its x keeps 1.
    EXPECT_NEAR(lossy.x, 1.f, 1e-4f);
    EXPECT_NEAR(lossy.z, 2.f, 1e-4f);
    Mat4 before = child->LocalToWorld();
    Handle<Object> other = world.Create("other");
    other->SetPosition({1, 2, 3});
    child->SetParent(other);
    Mat4 after = child->LocalToWorld();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(after[c][r], before[c][r], 1e-4f);
    // Under other, the child has to carry the stretch itself, as a local scale of 2 on z. Back
    // under parent that must cancel out again, or the stretch would be applied twice and the
    // matrix would differ.
    child->SetParent(parent);
    after = child->LocalToWorld();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(after[c][r], before[c][r], 1e-4f);
}

}  // namespace

namespace {

TEST(Handles, AHandleFromAnEarlierWorldNeverNamesAnObjectOfALaterOne) {
    Handle<Object> kept;
    {
        World first;
        kept = first.Create("first");
    }
    World second;
    // If a handle named its object by position alone, one of these new objects could pass for the
    // one from the first world.
    for (int i = 0; i < 4; ++i) second.Create("second");
    EXPECT_FALSE(kept);
}

TEST(Time, DeltaInsideAPhysicsStepIsTheStepsLength) {
    World world;
    world.SetTimeScale(0.5f);
    struct Stepper : Component {
        float seen = 0;
        void FixedUpdate() override { seen = World::Current().Delta(); }
    };
    Stepper& s = world.Create("s")->Add<Stepper>();
    // At half speed four frames give 4 / 60 / 2 = 0.033 s of game time. At least one physics step
    // has to fall within that, or seen stays 0; the value it then reads is the step's length, not
    // the frame's scaled 1/120 s.
    for (int i = 0; i < 4; ++i) world.Tick();
    EXPECT_FLOAT_EQ(s.seen, world.FixedDelta());
}

}  // namespace
