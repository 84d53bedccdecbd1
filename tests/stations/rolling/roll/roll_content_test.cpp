// The roll's templates keep what the roll and the cutting rely on: a 3.5-long roll with a spinning root that picks
// things up, trails that start off, and cores whose quarters stand at the centres of the four cut pieces.

#include "stations/rolling/roll/roll.h"

#include "platform/bodies/collider.h"
#include "platform/bodies/rigidbody.h"
#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(RollContent, TheRollHasARootThatPicksThingsUpAndTrailsThatStartOff) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    hearth::Handle<hearth::Object> made = content.Instantiate("stations/rolling/roll/roll");
    ASSERT_TRUE(made);
    Roll* roll = made->Get<Roll>();
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(roll->Root(), nullptr);
    const hearth::Rigidbody* body = roll->Root()->Get<hearth::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    const hearth::CapsuleCollider* reach = roll->Root()->Get<hearth::CapsuleCollider>();
    ASSERT_NE(reach, nullptr);
    EXPECT_TRUE(reach->isTrigger);
    EXPECT_EQ(reach->direction, 0);
    EXPECT_NEAR(reach->height, 3.5f, 1e-4f);
    for (const auto* trail : {&roll->moisture, &roll->breakTrail, &roll->speedTrail}) {
        ASSERT_TRUE(*trail);
        EXPECT_FALSE((*trail)->EmissionOn());
    }
    ASSERT_TRUE(roll->slap);
    // Gold pieces on a bonus level.
    EXPECT_GT(roll->_bonusEndColor.r, 0.9f);
    EXPECT_GT(roll->_bonusEndColor.g, 0.6f);
    EXPECT_LT(roll->_bonusEndColor.b, 0.4f);
}

TEST(RollContent, EveryCoreIsThickEnoughAndQuarteredAtTheCutPieces) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    for (const char* path : {"stations/rolling/roll/skins/white_rice", "stations/rolling/roll/skins/black_rice"}) {
        SCOPED_TRACE(path);
        hearth::Handle<hearth::Object> core = content.Instantiate(path);
        ASSERT_TRUE(core);
        const Ingradient* ingradient = core->Get<Ingradient>();
        ASSERT_NE(ingradient, nullptr);
        EXPECT_GE(ingradient->radius, 0.2f);
        // Renderers at the pieces' centres; the rice itself lines up with the sheets' quarters over the roll's
        // 3.5, as thick as the core says.
        std::vector<std::pair<float, hearth::Box>> quarters;
        for (const hearth::MeshRenderer* renderer : core->GetAllInChildren<hearth::MeshRenderer>(true))
            quarters.emplace_back(renderer->Owner().Position().x, renderer->WorldBounds());
        std::sort(quarters.begin(), quarters.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ASSERT_EQ(quarters.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(quarters[i].first, float(i) - 1.5f, 1e-4f);
            EXPECT_NEAR(quarters[i].second.Min().x, -1.75f + 0.875f * float(i), 2e-3f);
            EXPECT_NEAR(quarters[i].second.Max().x, -0.875f + 0.875f * float(i), 2e-3f);
            EXPECT_NEAR(quarters[i].second.extents.y, ingradient->radius, 1e-3f);
        }
    }
}

}  // namespace
