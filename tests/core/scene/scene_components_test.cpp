// The small scene components against a ticking world: spinning, surviving loads, the collider ring, emission
// switching, the state behaviour that clears a bool, and what content can set on them.

#include "core/scene/aim_point.h"
#include "core/scene/animation_set_bool.h"
#include "core/scene/collider_tor.h"
#include "core/scene/color_ability.h"
#include "core/scene/hand.h"
#include "core/scene/not_destroyed.h"
#include "core/scene/particle_system_utility.h"
#include "core/scene/rotate_item.h"
#include "core/scene/uv_scroll.h"

#include "platform/animation/animator.h"
#include "platform/bodies/collider.h"
#include "platform/content/content.h"
#include "platform/math/math.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/world.h"

#include "support/temp_dir.h"

#include "support/vec3_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using hearth::Handle;
using hearth::Object;
using hearth::Vec3;

class SceneComponentsTest : public ::testing::Test {
protected:
    // One Tick is one frame, so tests count in frames and not in seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    hearth::World world;
};

TEST_F(SceneComponentsTest, RotateItemTurnsAboutItsForwardByDegreesAFrameWhateverTheTimeScale) {
    Handle<Object> fan = world.Create("fan");
    fan->SetLocalRotation(hearth::Euler(90, 0, 0));  // its forward points down
    fan->Add<RotateItem>()._speed = 10.f;
    Frames(3);
    world.SetTimeScale(0.25f);
    Frames(3);
    // Six frames at 10 degrees make 60. If the step followed the time scale, the last three frames
    // would add only 2.5 each and the angle would be 37.5.
    EXPECT_NEAR(hearth::Angle(fan->LocalRotation(), hearth::Euler(90, 0, 0)), 60.f, 1e-3f);
    ExpectNear(fan->Forward(), {0, -1, 0});  // the axis stays put
}

TEST_F(SceneComponentsTest, NotDestroyedKeepsItsWholeTreeThroughASceneLoad) {
    Handle<Object> root = world.Create("music");
    Handle<Object> child = world.Create("player", root);
    // The component sits on the child, not on the root, so the root survives only if the whole
    // tree is kept and not just the marked object.
    child->Add<NotDestroyed>();
    Handle<Object> level = world.Create("level");
    world.ClearScene();
    EXPECT_TRUE(root.IsAlive());
    EXPECT_TRUE(child.IsAlive());
    EXPECT_EQ(child->Parent(), root);
    // The unmarked object shows that the scene really was cleared; without it the checks above
    // could pass on a load that did nothing.
    EXPECT_FALSE(level.IsAlive());
}

TEST_F(SceneComponentsTest, ColliderTorBuildsAClosedRingOfCapsulesAroundItsAxis) {
    Handle<Object> bowl = world.Create("bowl");
    auto& tor = bowl->Add<ColliderTor>();
    tor.axis = {0, 1, 0};  // a ring lying flat
    tor.radius = 2.f;
    tor.thickness = 0.25f;
    tor.countSegments = 6;
    // Generate is called by hand and its ring is read before any frame has run, so the objects
    // must exist as soon as it returns.
    tor.Generate();

    Handle<Object> ring = bowl->Find("Colliders");
    ASSERT_TRUE(ring);
    ExpectNear(ring->Forward(), {0, 1, 0});
    ASSERT_EQ(ring->ChildCount(), 6u);
    // Six segments take 60 degrees each, 30 to either side of the middle. A straight side touching
    // the circle of radius 2 at its middle therefore reaches 2 * tan(30) = 1.1547 each way.
    const float halfCore = 2.f * std::tan(30.f * hearth::kDegToRad);  // half the capsule less its caps
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Handle<Object> segment = ring->Child(i);
        EXPECT_EQ(segment->Name(), "Collider " + std::to_string(i));
        // It is the middle of each capsule that lies on the radius; the corners where two of them
        // meet lie farther out.
        EXPECT_NEAR(glm::length(segment->LocalPosition()), 2.f, 1e-4f);
        EXPECT_NEAR(segment->Position().y, 0.f, 1e-4f);  // in the plane across the axis
        auto* capsule = segment->Get<hearth::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_EQ(capsule->direction, 0);
        EXPECT_FLOAT_EQ(capsule->radius, 0.25f);
        // The height counts the round caps too: 2 * 1.1547 for the core plus a thickness of 0.25
        // at each end gives about 2.81.
        EXPECT_NEAR(capsule->height, 2.f * halfCore + 0.5f, 1e-5f);
        // The end of each capsule's core is where the next one's begins: the ring has no gaps.
        Handle<Object> next = ring->Child((i + 1) % 6);
        Vec3 end = segment->TransformPoint({halfCore, 0, 0});
        Vec3 nextStart = next->TransformPoint({-halfCore, 0, 0});
        Vec3 otherEnd = segment->TransformPoint({-halfCore, 0, 0});
        // The ring may run either way round, so a segment's right end may meet the next one's left
        // end or the reverse. Both pairings are measured and the closer one counts; the modulo
        // above pairs segment 5 with segment 0, which closes the ring.
        EXPECT_LT(
            std::min(glm::length(end - nextStart), glm::length(otherEnd - next->TransformPoint({halfCore, 0, 0}))),
            1e-4f);
    }

    // The physics builds each capsule lying along its local x.
    Frames(1);
    // The bounds are read only after a frame, once the physics has had a chance to build the
    // shape.
    hearth::Box bounds = ring->Child(0)->Get<hearth::CapsuleCollider>()->Bounds();
    Vec3 across = glm::abs(ring->Child(0)->TransformDirection({1, 0, 0}));
    // The dot product picks out the box's size along the capsule's length. That equals the height
    // only while segment 0 lies along a world axis; on a slanted one the radius would count in
    // more than one direction.
    EXPECT_NEAR(glm::dot(bounds.Size(), across), 2.f * halfCore + 0.5f, 1e-2f);
}

TEST_F(SceneComponentsTest, ColliderTorReplacesItsRingAtOnceAndMakesNoneWithoutSegments) {
    Handle<Object> bowl = world.Create("bowl");
    auto& tor = bowl->Add<ColliderTor>();
    // This first ring uses the component's default settings, so those must produce one as well.
    tor.Generate();
    Handle<Object> first = bowl->Find("Colliders");
    tor.countSegments = 3;
    tor.Generate();
    // The count is taken before any frame runs: the old ring has to leave the parent within
    // Generate itself, or two rings would hang there until the frame ends.
    ASSERT_EQ(bowl->ChildCount(), 1u);
    EXPECT_NE(bowl->Find("Colliders"), first);
    EXPECT_EQ(bowl->Find("Colliders")->ChildCount(), 3u);
    // The old ring still exists here, only detached and switched off, which is why its handle can
    // be followed. It is gone after the next frame, as the last check shows.
    EXPECT_FALSE(first->ActiveSelf());

    // With no segments the previous ring is still removed, and no empty "Colliders" object takes
    // its place.
    tor.countSegments = 0;
    tor.Generate();
    EXPECT_FALSE(bowl->Find("Colliders"));
    Frames(1);
    EXPECT_FALSE(first.IsAlive());
}

TEST_F(SceneComponentsTest, SetEmissionSwitchesTheSystemAloneOrWithEverySystemBelowIt) {
    Handle<Object> trail = world.Create("trail");
    auto& self = trail->Add<hearth::ParticleEffect>();
    Handle<Object> sparks = world.Create("sparks", trail);
    auto& child = sparks->Add<hearth::ParticleEffect>();
    sparks->SetActive(false);  // switched-off ones follow too, for when they are switched on

    ParticleSystemUtility::SetEmission(self, false, true);
    EXPECT_FALSE(self.EmissionOn());
    EXPECT_FALSE(child.EmissionOn());
    // The last argument decides whether the systems below follow. Here it is false, so the child
    // keeps the off state from the call before while the parent goes on.
    ParticleSystemUtility::SetEmission(self, true, false);
    EXPECT_TRUE(self.EmissionOn());
    EXPECT_FALSE(child.EmissionOn());
    ParticleSystemUtility::SetEmission(self, true, true);
    EXPECT_TRUE(child.EmissionOn());
}

TEST_F(SceneComponentsTest, AnimationSetBoolClearsItsBoolWhenItsStateIsEntered) {
    auto graph = std::make_shared<hearth::AnimatorGraph>();
    graph->parameters = {{.name = "isJump", .type = hearth::ParameterType::Bool}};
    hearth::AnimatorLayer layer;
    layer.states.resize(2);
    layer.states[0].name = "Idle";
    layer.states[1].name = "Jump";
    // The behaviour is made from its type name through the registry. An unregistered name or
    // another type leaves the pointer null, which the next line catches.
    auto behaviour = std::dynamic_pointer_cast<AnimationSetBool>(hearth::RecordRegistry::Make("AnimationSetBool"));
    ASSERT_TRUE(behaviour);
    behaviour->m_boolName = "isJump";
    layer.states[1].behaviours = {behaviour};
    layer.transitions.push_back({.from = "Idle", .to = "Jump", .when = {"isJump"}});
    // This way back has no condition, only an exit time of 1, so Jump plays through once and then
    // leaves whatever the bool says.
    layer.transitions.push_back({.from = "Jump", .to = "Idle", .exitTime = 1.f});
    graph->layers = {layer};
    // Transitions name their states and parameters as text, so the graph is resolved before an
    // animator gets it.
    ASSERT_TRUE(graph->Resolve());

    auto& animator = world.Create("frog")->Add<hearth::Animator>();
    animator.SetGraph(graph);
    animator.SetBool("isJump", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState().name, "Jump");
    // Nothing in the test sets the bool back to false, so entering Jump must have done it. Were it
    // still true, Idle would start the jump again as soon as it was reached.
    EXPECT_FALSE(animator.GetBool("isJump"));
    Frames(90);  // back to Idle, and it stays there: the jump does not start again
    EXPECT_EQ(animator.CurrentState().name, "Idle");
}

TEST_F(SceneComponentsTest, UVScrollTakesItsRendererWhenItStarts) {
    Handle<Object> belt = world.Create("belt");
    auto& renderer = belt->Add<hearth::MeshRenderer>();
    auto& scroll = belt->Add<Trevanola::UVScroll>();
    // Adding the component does not look the renderer up yet; that happens in the first frame, so
    // a renderer added later in the same frame could still be found.
    EXPECT_EQ(scroll.Renderer(), nullptr);
    Frames(1);
    EXPECT_EQ(scroll.Renderer(), &renderer);
    EXPECT_EQ(scroll.ScrollSpeed(), hearth::Vec2(0.f, -0.24f));
}

/// Content names every component by type and sets its fields by name (which also shows that the game's library is
/// linked whole: ColorAbility, AimPoint and BezierWay are named by nothing but content).
TEST_F(SceneComponentsTest, ContentSetsTheirFields) {
    namespace fs = std::filesystem;
    // The folder is declared outside the inner block, so it outlives the Content that reads from
    // it and is removed only after that is destroyed.
    hearth::test::TempDir dir;
    const fs::path& root = dir.Path();
    std::ofstream(root / "prop.json") << R"({"type": "Template", "root": {"name": "Prop", "components": [
        {"type": "RotateItem", "_speed": 4},
        {"type": "Hand", "m_side": "Right"},
        {"type": "ColorAbility", "_color": "#ff0000"},
        {"type": "ColliderTor", "axis": [1, 0, 0], "radius": 1.5, "thickness": 0.1, "countSegments": 12},
        {"type": "Trevanola.UVScroll", "m_uvScrollSpeed": [0.5, 0]},
        {"type": "AimPoint"}, {"type": "NotDestroyed"}, {"type": "BezierWay"}]}})";
    {
        hearth::Content content(root.string());
        Handle<Object> prop = content.Instantiate("prop");
        auto errors = content.TakeErrors();
        // Loading problems are collected and not thrown. They are checked before the object, so a
        // failure prints the first message; errors[0] is evaluated only when the list is not
        // empty.
        ASSERT_TRUE(errors.empty()) << errors[0];
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->Get<RotateItem>()->_speed, 4.f);
        EXPECT_EQ(prop->Get<Hand>()->GetHandSide(), Hand::HandSide::Right);
        // The colour text gives no alpha, and the result is fully opaque.
        EXPECT_EQ(prop->Get<ColorAbility>()->Color(), hearth::Color(1, 0, 0, 1));
        const ColliderTor& tor = *prop->Get<ColliderTor>();
        ExpectNear(tor.axis, {1, 0, 0});
        EXPECT_EQ(tor.radius, 1.5f);
        EXPECT_EQ(tor.thickness, 0.1f);
        EXPECT_EQ(tor.countSegments, 12);
        // The type name in content separates the namespace with a dot where C++ writes two colons.
        EXPECT_EQ(prop->Get<Trevanola::UVScroll>()->ScrollSpeed(), hearth::Vec2(0.5f, 0.f));
        EXPECT_NE(prop->Get<AimPoint>(), nullptr);
    }
}

TEST_F(SceneComponentsTest, ColorAbilityHoldsTheLaunchedColour) {
    auto& piece = world.Create("piece")->Add<ColorAbility>();
    piece.Launch({0.2f, 0.4f, 0.6f, 1.f});
    EXPECT_EQ(piece.Color(), hearth::Color(0.2f, 0.4f, 0.6f, 1.f));
}

}  // namespace
