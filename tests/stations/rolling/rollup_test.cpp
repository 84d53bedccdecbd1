// The spiral a sheet is wound into, and the lengths a rolling result is made of: plain arithmetic, no scene.

#include "stations/rolling/rollup.h"
#include "stations/rolling/sheet_lengths.h"

#include "support/log_recorder.h"

#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hearth::Box;
using hearth::Vec2;
using hearth::Vec3;

/// A sheet 6 long along z (from -3 to 3), one layer thick with its underside on y = 0, 1 wide.
const Box kSheet = Box::FromMinMax({-0.5f, 0.f, -3.f}, {0.5f, 0.08f, 3.f});

Vec3 Wound(const Winding& w, Vec3 p, Vec3* normal = nullptr) {
    Vec3 n(0.f, 1.f, 0.f);
    Wind(w, p, n);
    if (normal) *normal = n;
    return p;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(Winding, AFlatSheetOnlyCollapsesWhatLiesOutsideItsClipRange) {
    Winding w = EvaluateWinding(kSheet, {0.3f, 0.8f}, 0.f, 0.2f, 0.f);
    const float start = -3.f + 6.f * 0.3f, end = -3.f + 6.f * 0.8f;
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{0.2f, 0.08f, -2.9f}, {0.2f, 0.04f, start}},  // before the range: onto its start, half a layer up
        {{-0.4f, 0.f, 2.9f}, {-0.4f, 0.04f, end}},     // after it: onto its end
        {{0.1f, 0.08f, 0.f}, {0.1f, 0.08f, 0.f}},      // inside: untouched
        {{0.1f, 0.f, 1.7f}, {0.1f, 0.f, 1.7f}},
    };
    for (const Case& c : cases) {
        Vec3 got = Wound(w, c.in);
        EXPECT_NEAR(glm::length(got - c.out), 0.f, 1e-5f) << c.in.z;
    }
}

TEST(Winding, WoundVerticesLieOnTheSpiralAroundTheRollLine) {
    const float radius = 0.25f;
    Winding w = EvaluateWinding(kSheet, {0.f, 1.f}, 1.f, radius, 0.f);
    for (int frame = 0; frame < 40; ++frame) w = EvaluateWinding(kSheet, {0.f, 1.f}, 1.f, radius, w.additveRadius);
    const float R = radius + kLayerThickness, A = w.additveRadius, C = w.lenghtCircle;
    const Vec3 centre(0.f, R + A, 3.f);  // fully wound: the roll line stands at the range's end
    float lastDistance = -1.f;
    for (int i = 0; i <= 60; ++i) {
        float z = -3.f + 6.f * i / 60.f;
        for (float y : {0.f, 0.08f}) {
            Vec3 normal;
            Vec3 p = Wound(w, {0.3f, y, z}, &normal);
            float k = 6.f * (i / 60.f) / C;
            float rho = R + kLayerThickness * k - y;
            EXPECT_NEAR(p.x, 0.3f, 1e-6f);
            EXPECT_NEAR(glm::length(Vec3(0.f, p.y, p.z) - Vec3(0.f, centre.y, centre.z)), rho, 1e-4f) << z;
            EXPECT_NEAR(glm::length(normal), 1.f, 1e-5f);
            // The sheet's top faces the roll's core: its normal points at the roll line.
            if (y > 0.f) {
                Vec3 inward = glm::normalize(Vec3(0.f, centre.y - p.y, centre.z - p.z));
                EXPECT_GT(glm::dot(normal, inward), 0.99f) << z;
                // The first rolled lies innermost; every later bit a little farther out.
                EXPECT_GT(rho, lastDistance);
                lastDistance = rho;
            }
        }
    }
    // The spiral turns about x and leaves x alone, so a side face keeps facing its own side.
    for (float sideways : {1.f, -1.f}) {
        Vec3 p(0.5f, 0.04f, -1.f), n(sideways, 0.f, 0.f);
        Wind(w, p, n);
        EXPECT_NEAR(glm::length(n - Vec3(sideways, 0.f, 0.f)), 0.f, 1e-5f);
    }
    // Once the layers have settled, the last bit rolled, on the roll line, keeps its own height.
    Vec3 line = Wound(w, {0.f, 0.f, 3.f});
    EXPECT_NEAR(line.y, 0.f, 1e-4f);
    EXPECT_NEAR(line.z, 3.f, 1e-4f);
}

TEST(Winding, PartlyWoundSheetsWindOnlyWhatTheRollHasPassed) {
    Winding w = EvaluateWinding(kSheet, {0.f, 1.f}, 0.5f, 0.2f, 0.f);
    Vec3 ahead = Wound(w, {0.f, 0.08f, 1.5f});
    EXPECT_EQ(ahead, Vec3(0.f, 0.08f, 1.5f));
    Vec3 behind = Wound(w, {0.f, 0.08f, -1.5f});
    EXPECT_GT(behind.y, 0.2f);  // up on the roll
    EXPECT_NEAR(w.angle, 0.5f * 6.f / w.lenghtCircle * 360.f, 1e-3f);
}

TEST(Winding, AnEmptyClipRangeOrASheetOfNoLengthWindsToFiniteValues) {
    const Box flat = Box::FromMinMax({-0.5f, 0.f, 2.f}, {0.5f, 0.08f, 2.f});
    struct Case {
        Box sheet;
        Vec2 clip;
        float normalize;
    } cases[] = {
        {kSheet, {0.4f, 0.4f}, 1.f}, {kSheet, {0.f, 0.f}, 1.f}, {kSheet, {1.f, 1.f}, 1.f},
        {kSheet, {0.4f, 0.4f}, 0.f}, {flat, {0.f, 1.f}, 1.f},   {flat, {0.5f, 0.5f}, 0.3f},
    };
    for (const Case& c : cases) {
        Winding w = EvaluateWinding(c.sheet, c.clip, c.normalize, 0.3f, 0.f);
        EXPECT_TRUE(std::isfinite(w.additveRadius) && std::isfinite(w.angle) && std::isfinite(w.lenghtCircle));
        for (float z : {-3.f, -0.6f, 0.f, 2.f, 3.f}) {
            Vec3 normal;
            Vec3 p = Wound(w, {0.1f, 0.08f, z}, &normal);
            EXPECT_TRUE(Finite(p) && Finite(normal)) << c.clip.x << " " << z;
        }
    }
    // A fresh copy at p: everything gathers on the roll line at the place p, not at NaN.
    Winding fresh = EvaluateWinding(kSheet, {0.4f, 0.4f}, 1.f, 0.3f, 0.f);
    Vec3 gathered = Wound(fresh, {0.f, 0.08f, 2.f});
    EXPECT_NEAR(gathered.z, -3.f + 6.f * 0.4f, 1e-4f);
    EXPECT_NEAR(gathered.y, 0.04f, 1e-4f);
}

TEST(Winding, TheLayersRadiusSettlesOverSuccessiveEvaluations) {
    const float R = 0.2f + kLayerThickness;
    Winding first = EvaluateWinding(kSheet, {0.f, 1.f}, 1.f, 0.2f, 0.f);
    EXPECT_NEAR(first.additveRadius, 6.f / (2.f * hearth::kPi * R) * kLayerThickness, 1e-6f);
    float a = first.additveRadius, previousStep = 1.f;
    for (int i = 0; i < 40; ++i) {
        float next = EvaluateWinding(kSheet, {0.f, 1.f}, 1.f, 0.2f, a).additveRadius;
        EXPECT_LE(std::abs(next - a), previousStep + 1e-7f);
        previousStep = std::abs(next - a);
        a = next;
    }
    // The fixed point: the layers' turns measured on their own circumference.
    EXPECT_NEAR(a, 6.f / (2.f * hearth::kPi * (R + a)) * kLayerThickness, 1e-5f);
}

TEST(Winding, TheEnvelopeHoldsEveryWoundVertex) {
    struct Case {
        float radius, normalize;
        Vec2 clip;
        float previous;
    } cases[] = {{0.2f, 1.f, {0.f, 1.f}, 0.f},  {0.2f, 1.f, {0.f, 1.f}, 0.5f}, {0.6f, 0.4f, {0.2f, 0.9f}, 0.1f},
                 {0.2f, 0.f, {0.5f, 1.f}, 0.f}, {1.f, 1.f, {0.3f, 0.3f}, 0.f}, {0.25f, 0.7f, {0.f, 0.6f}, 0.2f}};
    for (const Case& c : cases) {
        Winding w = EvaluateWinding(kSheet, c.clip, c.normalize, c.radius, c.previous);
        Box envelope = WindingEnvelope(kSheet, c.radius);
        for (int i = 0; i <= 100; ++i)
            for (float y : {0.f, 0.08f})
                for (float x : {-0.5f, 0.5f}) {
                    Vec3 p = Wound(w, {x, y, -3.f + 6.f * i / 100.f});
                    Box grown = envelope;
                    grown.Expand(1e-4f);
                    EXPECT_TRUE(grown.Contains(p)) << c.radius << " " << i;
                }
    }
}

TEST(SheetLengths, TheResultIsMeasuredAgainstTheTracksGoodLength) {
    struct Case {
        SheetLengths rolled, track;
        float influence, result;
    } cases[] = {
        {{8.f, 0.f}, {10.f, 0.f}, 0.f, 0.8f},
        {{8.f, 2.f}, {10.f, 4.f}, 0.1f, 0.8f - 2.f * 0.4f / 4.f - 0.1f},  // bad length counts by the bad share
        {{8.f, 3.f}, {10.f, 0.f}, 0.f, 0.8f},         // no bad sheets on the track: rolled bad length does not count
        {{2.f, 9.f}, {10.f, 4.f}, 0.f, 0.2f - 0.9f},  // unclamped: a bad roll scores below 0
    };
    for (const Case& c : cases) EXPECT_NEAR(RolledResult(c.rolled, c.track, c.influence), c.result, 1e-6f);
}

TEST(SheetLengths, ATrackWithoutGoodSheetsGivesNoResultInsteadOfNaN) {
    for (SheetLengths track : {SheetLengths{0.f, 0.f}, SheetLengths{0.f, 5.f}}) {
        float result = RolledResult({0.f, 2.f}, track, 0.3f);
        EXPECT_EQ(result, 0.f);
    }
    hearth::test::LogRecorder log;
    SheetLengths sum = SumSheetLengths({}, "Track 3");
    EXPECT_EQ(sum.good, 0.f);
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "Track 3"), 1);
}

}  // namespace
