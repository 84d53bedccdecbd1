/*
 * Tests the pieces that give a particle its starting values: points sampled from an emission
 * shape, colour gradients, and values that vary with time or chance. The shape test draws from a
 * seeded Random and holds its points against a geometric rule, while the other two compare
 * worked-out results. A varying value is asked with a time and a chance, and its mode decides
 * which of them it reads. Colours over time go through a Gradient, so the last test builds on the
 * one before it.
 */
#include "platform/particles/emit_shape.h"
#include "platform/math/math.h"
#include "platform/particles/gradient.h"
#include "platform/particles/varying.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hearth;

namespace {

TEST(EmitShape, PointsLieInTheirShapesAndHeadTheirWay) {
    struct Case {
        const char* name;
        ParticleShape shape;
        std::function<bool(const EmitPoint&)> holds;
    };
    // The shape rules capture this by reference, so it must outlive the table of cases.
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    Case cases[] = {
        {"point", {.kind = EmitShape::Point}, [](const EmitPoint& p) { return p.position == Vec3(0.f); }},
        {"sphere volume",
         {.kind = EmitShape::Sphere, .radius = 2.f},
         [&](const EmitPoint& p) {
             // A dot product of 1 between two unit vectors means that the particle heads straight
             // out from the centre.
             return glm::length(p.position) <= 2.f + 1e-4f && near(glm::dot(p.direction, Normalized(p.position)), 1.f);
         }},
        {"sphere surface",
         {.kind = EmitShape::Sphere, .from = EmitFrom::Surface, .radius = 2.f},
         [&](const EmitPoint& p) { return near(glm::length(p.position), 2.f); }},
        {"hemisphere", {.kind = EmitShape::Hemisphere}, [](const EmitPoint& p) { return p.position.z >= 0.f; }},
        {"cone",
         {.kind = EmitShape::Cone, .radius = 1.f, .angle = 30.f},
         [&](const EmitPoint& p) {
             // On the base, leaning out no more than the cone's side, and more the farther out it starts.
             float lean = Angle(p.direction, kForward);
             // The lean grows with the distance from the axis: with radius 1 and angle 30, a start
             // at 0.5 leans 15 degrees.
             return near(p.position.z, 0.f) && glm::length(p.position) <= 1.f + 1e-4f && lean <= 30.f + 1e-3f &&
                    near(lean, 30.f * glm::length(p.position));
         }},
        {"cone rim, half round",
         {.kind = EmitShape::Cone, .from = EmitFrom::Surface, .arc = 180.f},
         [&](const EmitPoint& p) { return near(glm::length(p.position), 1.f) && p.position.y >= -1e-4f; }},
        {"box surface",
         {.kind = EmitShape::Box, .from = EmitFrom::Surface, .boxSize = {2, 4, 6}},
         [&](const EmitPoint& p) {
             // Taking absolute values folds the box onto one corner. boxSize holds full edge
             // lengths, so {2, 4, 6} puts the faces at 1, 2 and 3.
             Vec3 a = glm::abs(p.position);
             return a.x <= 1.0001f && a.y <= 2.0001f && a.z <= 3.0001f &&
                    (near(a.x, 1.f) || near(a.y, 2.f) || near(a.z, 3.f));
         }},
        {"circle",
         {.kind = EmitShape::Circle, .radius = 3.f},
         [&](const EmitPoint& p) {
             return near(p.position.z, 0.f) && glm::length(p.position) <= 3.0001f && near(p.direction.z, 0.f);
         }},
        {"edge",
         {.kind = EmitShape::Edge, .radius = 2.f},
         [](const EmitPoint& p) {
             return std::abs(p.position.x) <= 2.f && p.position.y == 0.f && p.direction == Vec3(0, 1, 0);
         }},
        {"posed cone points up",
         {.kind = EmitShape::Cone, .radius = 0.f, .position = {0, 1, 0}, .rotation = Euler(-90, 0, 0)},
         [&](const EmitPoint& p) { return glm::distance(p.position, Vec3(0, 1, 0)) < 1e-5f && p.direction.y > 0.86f; }},
    };
    // The fixed seed makes a failure repeatable. The cases share this generator, so a case added
    // in the middle changes the samples of those after it.
    Random random(3);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            EmitPoint p = SampleShape(c.shape, random);
            ASSERT_NEAR(glm::length(p.direction), 1.f, 1e-4f) << c.name;
            ASSERT_TRUE(c.holds(p)) << c.name << " at " << p.position.x << " " << p.position.y << " " << p.position.z;
        }
    }
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
    // Colour and alpha have separate keys: at 0.25 the colour is a quarter of the way to blue
    // while alpha is still 1, and at 0.75 alpha is halfway from 1 to 0.
    Gradient g({{0.f, Color(1, 0, 0, 1)}, {1.f, Color(0, 0, 1, 1)}}, {{0.f, 1.f}, {0.5f, 1.f}, {1.f, 0.f}});
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 1.f));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0.5f));
    // Times outside the keys take the nearest end key.
    EXPECT_EQ(g.Evaluate(-1.f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2.f), Color(0, 0, 1, 0));
    g.fixed = true;
    // Fixed gradients hold the last key passed instead of blending: at 0.75 that is red from 0 and
    // alpha 1 from 0.5.
    EXPECT_EQ(g.Evaluate(0.75f), Color(1, 0, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color(1.f)) << "no keys: white";
}

TEST(Varying, EachModeReadsTimeAndChanceItsWay) {
    Curve rise = Curve::Linear(0, 0, 1, 1), fall = Curve::Linear(0, 1, 1, 0);
    EXPECT_EQ(VaryingFloat(3.f).Evaluate(0.7f, 0.2f), 3.f);
    // Reads chance and ignores time: 2 + 0.25 * (4 - 2) = 2.5.
    EXPECT_FLOAT_EQ(VaryingFloat::Between(2.f, 4.f).Evaluate(0.7f, 0.25f), 2.5f);
    // The second argument of Over scales the curve: 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(VaryingFloat::Over(rise, 2.f).Evaluate(0.25f, 0.9f), 0.5f);
    // Time reads both curves, giving 0.25 and 0.75, and chance 0.5 then blends them to 0.5.
    EXPECT_FLOAT_EQ(VaryingFloat::BetweenCurves(rise, fall).Evaluate(0.25f, 0.5f), 0.5f);
    Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    EXPECT_EQ(VaryingColor::Between(red, blue).Evaluate(0.9f, 0.5f), Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(VaryingColor::Over(Gradient::Between(red, blue)).Evaluate(1.f, 0.f), blue);
    // Pick uses chance as the place on the gradient, so time 0 does not matter, whereas Over above
    // reads time.
    EXPECT_EQ(VaryingColor::Pick(Gradient::Between(red, blue)).Evaluate(0.f, 1.f), blue);
}

}  // namespace
