// The knife that breaks into flying parts, and the old knife list.

#include "stations/slicing/roll_cutting/knife_keepers.h"

#include "platform/bodies/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

TEST(KnifeKeepers, ABrokenKnifeThrowsItsPartsApartAndIsGoneThreeSecondsLater) {
    hearth::World world;
    hearth::Handle<hearth::Object> knife = world.Create("Knife");
    KnifeDestroyer& destroyer = knife->Add<KnifeDestroyer>();
    destroyer.realKnife = world.Create("Whole", knife);
    hearth::Handle<hearth::Object> broken = world.Create("Broken", knife);
    // Broken starts inactive, so finding it active later shows that DestroyKnife made the swap.
    broken->SetActive(false);
    for (int i = 0; i < 2; ++i) destroyer.knifeParts.push_back(world.Create("Part", broken));
    destroyer.DestroyKnife();
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_FALSE(destroyer.realKnife->ActiveSelf());
    EXPECT_TRUE(broken->ActiveSelf());
    for (const auto& part : destroyer.knifeParts) {
        EXPECT_FALSE(part->Parent());
        const hearth::Vec3 v = part->Get<hearth::Rigidbody>()->Velocity();
        EXPECT_GT(v.x, 2.f);
        EXPECT_GT(v.z, 2.f);
    }
    // Three ticks have already run, so this makes 183 in all, or 3.05 s at sixty ticks a second,
    // just past the three seconds the knife is given.
    for (int i = 0; i < 180; ++i) world.Tick();
    for (const auto& part : destroyer.knifeParts) EXPECT_FALSE(part);
    EXPECT_FALSE(knife);
}

TEST(KnifeKeepers, TheOldListFindsAKnifeByNameElseItsFirst) {
    hearth::World world;
    KnifeDatabaseOld& list = KnifeDatabaseOld::Instance();
    // This has to come before the list is filled: an empty list gives null, but once it holds a
    // knife an unknown name gives the first entry, as K_Missing does below.
    EXPECT_EQ(list.GetKnife("K_Default"), nullptr);
    hearth::Handle<hearth::Object> first = world.Create("K_Default"), second = world.Create("K_Hunter");
    list.knifes = {first, second};
    EXPECT_EQ(list.GetKnife("K_Hunter"), second.Get());
    EXPECT_EQ(list.GetKnife("K_Missing"), first.Get());
}

}  // namespace
