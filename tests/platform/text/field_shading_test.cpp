#include "platform/text/field_shading.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(FieldShading, EffectsStayInsideTheFieldAndSmoothingFollowsTheScreenSize) {
    const FieldSettings field;  // 48 px to the em, 8 px of spread: the field reaches 1/6 em out.
    EXPECT_FLOAT_EQ(MaxEffectReach(field), 8.f / 48.f);

    const FieldShading plain = ShadeField(field, 1024, {}, 40);
    EXPECT_FLOAT_EQ(plain.outlineEdge, plain.fillEdge) << "no outline";
    // One screen pixel is 48 / 40 atlas pixels here, and 1 / 16 of the field's range per atlas pixel.
    EXPECT_NEAR(plain.smoothing, 0.5f * 48.f / 40.f / 16.f, 1e-6f);
    EXPECT_NEAR(ShadeField(field, 1024, {}, 80).smoothing, 0.5f * plain.smoothing, 1e-6f) << "crisper when larger";

    const FieldShading outlined = ShadeField(field, 1024, {.outlineWidth = 0.1f}, 40);
    EXPECT_NEAR(plain.fillEdge - outlined.outlineEdge, 0.1f * 48 / 16, 1e-5f);

    // Far more than the field holds: the outline stops at its end and the shadow has nothing left.
    const TextEffect greedy{
        .outlineWidth = 1, .shadowColor = {0, 0, 0, 1}, .shadowOffset = {0.3f, -0.4f}, .shadowSoftness = 0.2f};
    const FieldShading clamped = ShadeField(field, 1024, greedy, 40);
    EXPECT_NEAR(clamped.outlineEdge, 0, 1e-6f);
    EXPECT_NEAR(glm::length(clamped.shadowUvOffset), 0, 1e-6f);

    // A shadow within reach keeps its direction: down on screen is down the page's rows.
    const FieldShading dropped = ShadeField(field, 1024, {.shadowOffset = {0.02f, -0.05f}}, 40);
    EXPECT_NEAR(dropped.shadowUvOffset.x, 0.02f * 48 / 1024, 1e-7f);
    EXPECT_NEAR(dropped.shadowUvOffset.y, 0.05f * 48 / 1024, 1e-7f);
}

TEST(FieldShading, PassesSplitTheLayersAndAddUpToTheWhole) {
    const FieldShading all = ShadeField({}, 1024,
                                        {.outlineColor = {0.3f, 0.2f, 0.2f, 1},
                                         .outlineWidth = 0.08f,
                                         .shadowColor = {0, 0, 0, 0.5f},
                                         .shadowOffset = {0, -0.04f}},
                                        40);
    const Color fill{1, 1, 1, 1};
    struct Case {
        float field, shadow;
    };
    for (auto [field, shadow] : {Case{0.9f, 0.9f}, Case{0.47f, 0.6f}, Case{0.3f, 0.5f}, Case{0.1f, 0.1f}}) {
        const Color whole = ShadeTexel(all, field, shadow, fill);
        // Back to front, each pass blended over the last.
        Color layered{0.f};
        for (TextPass pass : {TextPass::Shadow, TextPass::Outline, TextPass::Fill}) {
            const Color layer = ShadeTexel(ForPass(all, pass), field, shadow, fill);
            layered = layer + layered * (1 - layer.a);
        }
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(layered[c], whole[c], 1e-5f) << field << " " << shadow << " " << c;
    }
    EXPECT_FLOAT_EQ(ShadeTexel(all, 0.9f, 0, fill).a, 1) << "deep inside: opaque fill";
    EXPECT_FLOAT_EQ(ShadeTexel(all, 0.f, 0.f, fill).a, 0) << "far outside: nothing";
}
