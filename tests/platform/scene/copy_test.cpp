/*
 * Clones objects in a live world and compares each copy with its original: references, records,
 * component fields and local pose. Hatch and Step name their fields in Describe, and the clone
 * carries over just those. Handles that point inside the cloned tree come out pointing at the
 * copies, while handles to other objects stay as they were.
 */
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

struct Step : Record {
    float seconds = 0;
    Handle<Object> target;
    void Describe(Fields& f) override {
        f("seconds", seconds);
        f("target", target);
    }
};
// Registers the type by name, which RecordRegistry::Make("Step") below relies on.
HEARTH_RECORD(Step);

struct Hatch : Component {
    Handle<Object> door;
    Handle<Object> outside;
    Handle<Hatch> twin;
    std::vector<Handle<Object>> parts;
    std::vector<std::shared_ptr<Step>> steps;
    float openSeconds = 0.3f;
    // Absent from Describe, so the copy shows the default 0 while the original holds 9.
    int notDescribed = 0;
    // Stays 0 until Awake runs, then 1 if door was set and parented to this object, or -1 if not.
    int woke = 0;
    void Describe(Fields& f) override {
        f("door", door);
        f("outside", outside);
        f("twin", twin);
        f("parts", parts);
        f("steps", steps);
        f("openSeconds", openSeconds);
    }
    void Awake() override {
        // Fields and references are in place before the copy wakes.
        woke = door && door->Parent() == OwnerHandle() ? 1 : -1;
    }
};

TEST(Clone, RemapsInsideReferencesKeepsOutsideOnesAndCopiesOnlyDescribedFields) {
    World world;
    Handle<Object> outside = world.Create("outside");
    // Created inactive, so neither Hatch wakes while its fields are still being filled in.
    Handle<Object> original = world.CreateInactive("hatch");
    Handle<Object> door = world.Create("door", original);
    Hatch& hatch = original->Add<Hatch>();
    Hatch& twin = door->Add<Hatch>();
    hatch.door = door;
    hatch.outside = outside;
    hatch.twin = &twin;
    hatch.parts = {door, outside};
    hatch.steps = {std::make_shared<Step>()};
    hatch.steps[0]->seconds = 2;
    hatch.steps[0]->target = door;
    hatch.openSeconds = 0.7f;
    hatch.notDescribed = 9;
    // Records made outside the registry carry no type name; make one the way content does.
    hatch.steps[0] = std::static_pointer_cast<Step>(RecordRegistry::Make("Step"));
    hatch.steps[0]->seconds = 2;
    hatch.steps[0]->target = door;

    Handle<Object> copy = world.Clone(original);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf());  // Like its original.
    copy->SetActive(true);
    Hatch* made = copy->Get<Hatch>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->woke, 1);
    Handle<Object> copiedDoor = copy->Find("door");
    EXPECT_EQ(made->door, copiedDoor);
    EXPECT_EQ(made->outside, outside);
    EXPECT_EQ(made->twin.Get(), copiedDoor->Get<Hatch>());
    EXPECT_EQ(made->parts, (std::vector<Handle<Object>>{copiedDoor, outside}));
    ASSERT_EQ(made->steps.size(), 1u);
    EXPECT_NE(made->steps[0], hatch.steps[0]);  // Its own records,
    EXPECT_EQ(made->steps[0]->target, copiedDoor);  // remapped too.
    EXPECT_FLOAT_EQ(made->steps[0]->seconds, 2);
    EXPECT_FLOAT_EQ(made->openSeconds, 0.7f);
    EXPECT_EQ(made->notDescribed, 0);
    // The original is untouched.
    EXPECT_EQ(hatch.door, door);
    EXPECT_EQ(hatch.steps[0]->target, door);
}

TEST(Clone, KeepsLocalPoseUnderANewParent) {
    World world;
    Handle<Object> original = world.Create("a");
    original->SetLocalPosition({1, 2, 3});
    Handle<Object> parent = world.Create("p");
    parent->SetPosition({10, 0, 0});
    Handle<Object> copy = world.Clone(original, parent);
    EXPECT_EQ(copy->Parent(), parent);
    // The local x of 1 is kept, so under a parent at x = 10 the copy stands at 11; keeping the
    // world pose would have left it at 1.
    EXPECT_NEAR(copy->Position().x, 11.f, 1e-5f);
}

}  // namespace
