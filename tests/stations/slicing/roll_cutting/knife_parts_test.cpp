// The knife that breaks into flying parts, the old knife list, the chainsaw's running chain and the splashes a chop
// leaves.

#include "stations/slicing/roll_cutting/knife_keepers.h"
#include "stations/slicing/roll_cutting/chainsaw_knife.h"
#include "stations/slicing/roll_cutting/drop_effector.h"

#include "platform/bodies/rigidbody.h"
#include "platform/graphics/mesh_renderer.h"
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
    broken->SetActive(false);
    for (int i = 0; i < 2; ++i) destroyer.knifeParts.push_back(world.Create("Part", broken));
    destroyer.DestroyKnife();
    // The swap, the detaching and the throw must all be done within these three ticks, 0.05 s of
    // game time.
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_FALSE(destroyer.realKnife->ActiveSelf());
    EXPECT_TRUE(broken->ActiveSelf());
    for (const auto& part : destroyer.knifeParts) {
        // A part without a parent no longer goes with the knife when that is destroyed, so the end
        // of the parts is checked apart from the knife's own.
        EXPECT_FALSE(part->Parent());
        const hearth::Vec3 v = part->Get<hearth::Rigidbody>()->Velocity();
        EXPECT_GT(v.x, 2.f);
        EXPECT_GT(v.z, 2.f);
    }
    const std::vector<hearth::Handle<hearth::Object>> parts = destroyer.knifeParts;  // the destroyer goes too
    for (int i = 0; i < 180; ++i) world.Tick();
    for (const auto& part : parts) EXPECT_FALSE(part);
    EXPECT_FALSE(knife);
}

TEST(KnifeKeepers, TheOldListFindsAKnifeByNameElseItsFirst) {
    hearth::World world;
    KnifeDatabaseOld& list = KnifeDatabaseOld::Instance();
    EXPECT_EQ(list.GetKnife("K_Default"), nullptr);
    hearth::Handle<hearth::Object> first = world.Create("K_Default"), second = world.Create("K_Hunter");
    list.knifes = {first, second};
    EXPECT_EQ(list.GetKnife("K_Hunter"), second.Get());
    // No entry is called K_Missing, so the lookup falls back to the front of the list; the order
    // in which knifes is filled therefore matters.
    EXPECT_EQ(list.GetKnife("K_Missing"), first.Get());
}

}  // namespace

namespace {

TEST(ChainsawKnifeTest, TheChainRunsFourTexturesASecondKeepingItsTiling) {
    hearth::World world;
    // The chain stays inactive until its renderer has a material, so ChainsawKnife first runs with
    // the tiling of 6 by 1 in place.
    hearth::Handle<hearth::Object> chain = world.CreateInactive("Chain");
    auto& renderer = chain->Add<hearth::MeshRenderer>();
    auto material = std::make_shared<hearth::MaterialAsset>();
    material->tiling = {6.f, 1.f};
    renderer.materials = {material};
    chain->Add<ChainsawKnife>();
    chain->SetActive(true);
    for (int i = 0; i < 30; ++i) world.Tick();
    const hearth::Vec4 st = renderer.Properties().GetVector(hearth::PropertyIdOf("_MainTex_ST"));
    EXPECT_FLOAT_EQ(st.x, 6.f);
    EXPECT_FLOAT_EQ(st.y, 1.f);
    // _MainTex_ST holds the tiling in x and y and the offset in z and w. Thirty ticks are about
    // 0.5 s, so the offset is near 4 x 0.5 = 2: it grows past 1 without being wrapped.
    EXPECT_NEAR(st.z, 4.f * static_cast<float>(world.Now()), 1e-4f);
    // The check above would also hold with the clock and the offset both at zero; this floor
    // proves that the chain has moved.
    EXPECT_GT(st.z, 1.5f);
}

}  // namespace

namespace {

TEST(DropPartiecleTest, SplashesStartUnseenTakeAChopsColourAtOnceAndFadeOverItsDurationAndABitMore) {
    hearth::World world;
    hearth::Handle<hearth::Object> drops = world.CreateInactive("Drops");
    std::vector<hearth::MeshRenderer*> splashes;
    for (int i = 0; i < 2; ++i) splashes.push_back(&world.Create("Splash", drops)->Add<hearth::MeshRenderer>());
    DropPartiecle& partiecle = drops->Add<DropPartiecle>();
    drops->SetActive(true);
    auto alpha = [](const hearth::MeshRenderer* r) {
        return r->Properties().GetVector(hearth::PropertyIdOf("_Color")).w;
    };
    for (auto* splash : splashes) EXPECT_FLOAT_EQ(alpha(splash), 0.f);

    partiecle.SetColor({0.9f, 0.4f, 0.2f, 1.f}, 0.5f);  // a fade of 2 s in all
    // No tick runs between SetColor and this check, so the call itself must write the colour to
    // both splashes.
    for (auto* splash : splashes) EXPECT_FLOAT_EQ(alpha(splash), 1.f);
    // Sixty ticks are 1 s: past the duration of 0.5 s, where CurrentTime stops, but only halfway
    // through the 2 s fade, so the splash is still partly seen.
    for (int i = 0; i < 60; ++i) world.Tick();
    EXPECT_FLOAT_EQ(partiecle.CurrentTime(), 0.5f);  // counts up to the duration only
    EXPECT_GT(alpha(splashes[0]), 0.05f);
    EXPECT_LT(alpha(splashes[0]), 1.f);
    for (int i = 0; i < 62; ++i) world.Tick();
    for (auto* splash : splashes) EXPECT_FLOAT_EQ(alpha(splash), 0.f);
    // The fade takes alpha to 0 but leaves red at the 0.9 given to SetColor.
    EXPECT_FLOAT_EQ(splashes[1]->Properties().GetVector(hearth::PropertyIdOf("_Color")).x, 0.9f);
}

}  // namespace
