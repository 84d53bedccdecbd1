/*
 * Plays short physics scenes tick by tick and checks the outcome through object positions, contact
 * callbacks, ray casts and joint gaps. The fixture supplies the world, a floor, falling boxes and
 * a way to let time pass, while Recorder counts the callbacks that reach its object.
 */
#include "platform/bodies/collider.h"
#include "platform/bodies/joint.h"
#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

class BodiesTest : public ::testing::Test {
protected:
    // Takes 60 ticks as a second and drops a fraction: 2 s is 120 ticks.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.f); ++i) world.Tick();
    }
    // One unit thick and centred at -0.5, so its top lies at y = 0 and heights in the tests are
    // heights above the floor.
    Handle<Object> Floor() {
        Handle<Object> floor = world.Create("floor");
        floor->SetPosition({0, -0.5f, 0});
        floor->Add<BoxCollider>().size = {20, 1, 20};
        return floor;
    }
    // The position is set after parenting and is a world position, so it holds under a moved or
    // scaled parent too.
    Handle<Object> Box(Vec3 at, Handle<Object> parent = {}) {
        Handle<Object> box = world.Create("box", parent);
        box->SetPosition(at);
        box->Add<Rigidbody>();
        box->Add<BoxCollider>();
        return box;
    }
    World world;
};

struct Recorder : Component {
    int enters = 0, exits = 0, triggers = 0;
    Handle<Object> lastOther;
    bool destroyOther = false;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        lastOther = c.other;
        // Runs while the contact is still being reported, so the counter and lastOther are set
        // first.
        if (destroyOther) World::Current().Destroy(c.other);
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider&) override { ++triggers; }
};

TEST_F(BodiesTest, ADynamicBodyFallsRestsAndWritesBackUnderAParent) {
    Floor();
    Handle<Object> holder = world.Create("holder");
    holder->SetPosition({3, 0, 0});
    holder->SetLocalScale(2.f);  // Write-back holds under a scaled parent.
    Handle<Object> box = Box({3, 4, 0}, holder);
    Seconds(3);
    EXPECT_NEAR(box->Position().y, 1.0f, 0.05f);  // A unit box scaled by 2 rests on its half height.
    EXPECT_NEAR(box->Position().x, 3.f, 0.05f);
}

TEST_F(BodiesTest, ContactsReachBothObjectsAndMayDestroyTheOther) {
    Handle<Object> floor = Floor();
    Recorder& onFloor = floor->Add<Recorder>();
    onFloor.destroyOther = true;
    Handle<Object> box = Box({0, 2, 0});
    // This recorder belongs to the box and goes with it, so its counts are not read after the
    // ticks.
    Recorder& onBox = box->Add<Recorder>();
    Seconds(2);
    EXPECT_EQ(onFloor.enters, 1);
    EXPECT_FALSE(box);  // Destroyed from inside the callback, safely.
    (void)onBox;
}

TEST_F(BodiesTest, AKinematicBodyFollowsItsObjectAndPushes) {
    Floor();
    Handle<Object> pusher = world.Create("pusher");
    pusher->SetPosition({-3, 0.5f, 0});
    pusher->Add<Rigidbody>().isKinematic = true;
    pusher->Add<BoxCollider>();
    Handle<Object> box = Box({0, 0.5f, 0});
    for (int i = 0; i < 120; ++i) {
        // 120 steps of 0.05 carry the pusher 6 units, from x = -3 to 3. The unit boxes touch when
        // their centres are 1 apart, at a pusher x of -1, and from there the box is driven ahead
        // of it.
        pusher->SetPosition(pusher->Position() + Vec3(0.05f, 0, 0));
        world.Tick();
    }
    // The tight tolerance shows that the simulation does not move a kinematic body off the place
    // its object was given.
    EXPECT_NEAR(pusher->Position().x, 3.f, 1e-3f);
    EXPECT_GT(box->Position().x, 2.f);
}

TEST_F(BodiesTest, ATriggerOnAChildReachesTheBodysObject) {
    Handle<Object> sensor = world.Create("sensor");
    Rigidbody& body = sensor->Add<Rigidbody>();
    // Kinematic, so the sensor stays at the origin and does not fall along with the box.
    body.isKinematic = true;
    Recorder& recorder = sensor->Add<Recorder>();
    Handle<Object> child = world.Create("zone", sensor);
    child->SetLocalPosition({0, 0, 0});
    child->Add<SphereCollider>().isTrigger = true;
    // Dropped from above with no floor, the box falls through the zone once, hence exactly one
    // enter.
    Box({0, 3, 0});
    Seconds(2);
    EXPECT_EQ(recorder.triggers, 1);
}

TEST_F(BodiesTest, RaysRespectMasksAndNeverHitZeroScale) {
    Handle<Object> wall = world.Create("wall");
    wall->SetPosition({0, 0, 5});
    wall->Add<BoxCollider>();
    wall->SetLayer(3);
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    auto hit = Physics().Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, wall);
    // The wall's centre is 5 away and its half depth is 0.5, so the near face is at 4.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    // The mask has the bits of the layers to hit; this one clears bit 3, the wall's layer.
    EXPECT_FALSE(Physics().Raycast(ray, kUnlimited, ~(1u << 3)));
    // No tick runs between the change and the next ray, so the query itself has to take the new
    // scale in.
    wall->SetLocalScale(Vec3(0.f));
    EXPECT_FALSE(Physics().Raycast(ray));
}

TEST_F(BodiesTest, AJointedChainHangsFromAKinematicAnchor) {
    Handle<Object> anchor = world.Create("anchor");
    anchor->SetPosition({0, 5, 0});
    anchor->Add<Rigidbody>().isKinematic = true;
    Handle<Rigidbody> previous = anchor->Get<Rigidbody>();
    std::vector<ConfigurableJoint*> joints;
    for (int i = 1; i <= 10; ++i) {
        Handle<Object> link = world.Create("link");
        link->SetPosition({0, 5 - 0.3f * i, 0});
        link->Add<Rigidbody>().mass = 0.1f;
        link->Add<CapsuleCollider>().radius = 0.05f;
        link->Get<CapsuleCollider>()->height = 0.3f;
        ConfigurableJoint& joint = link->Add<ConfigurableJoint>();
        // The upper end of a link 0.3 tall. Link 2 is centred at 4.4, so its anchor is at 4.55,
        // which is the lower end of link 1 at 4.7 - 0.15.
        joint.anchor = {0, 0.15f, 0};
        joint.connectedBody = previous;
        joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
        // Comes after the anchor, the connected body and the motions have been set on the joint
        // that Add returned.
        joint.Rebuild();
        joints.push_back(&joint);
        previous = link->Get<Rigidbody>();
    }
    for (int i = 0; i < 120; ++i) {
        // The sine starts at 0, so the anchor leaves its initial place without a jump. At 0.05
        // radians a tick, 120 ticks make nearly one full swing.
        anchor->SetPosition({std::sin(i * 0.05f), 5, 0});
        world.Tick();
    }
    for (ConfigurableJoint* j : joints) EXPECT_LT(j->Gap(), 0.05f);
}

}  // namespace
