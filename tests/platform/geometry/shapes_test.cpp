/*
 * Builds meshes with the shape builders and measures the result instead of comparing stored
 * vertices. Two tests walk tables of named cases, each pairing a deferred builder with an expected
 * volume, and pass every mesh to ExpectSolid. The others check that texture coordinates fill their
 * range and keep their scale, that segment counts give exact triangle counts, and that MakeShape
 * accepts each alternative of ShapeParams. The cases share no mesh, except where one tube is
 * deliberately rebuilt inside another's buffers.
 */
#include "mesh_checks.h"
#include "platform/geometry/capsule.h"
#include "platform/geometry/cylinder.h"
#include "platform/geometry/extrusion.h"
#include "platform/geometry/lathe.h"
#include "platform/geometry/plane_grid.h"
#include "platform/geometry/rounded_box.h"
#include "platform/geometry/shape.h"
#include "platform/geometry/sphere.h"
#include "platform/geometry/torus.h"
#include "platform/geometry/tube.h"
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hearth;
using hearth::testing::ExpectSolid;
using hearth::testing::ExpectWellFormed;

namespace {

// One row of a volume table. The builder is stored as a function and runs inside the loop, so a
// failure during building is reported under the row's name. A volume of 0 means no formula is
// known, and the loop then takes its other branch.
struct SolidCase {
    const char* name;
    std::function<MeshData()> make;
    float volume;     // Analytic volume of the ideal shape.
    // A 48-gon inscribed in a circle has about 0.3 percent less area than the circle, so 0.01
    // leaves room for that but not for a missing cap.
    float tolerance;  // Relative: faceting loses a little of a curved shape.
};

// Volume of a box of size s whose edges are rounded by r: the core box grown by r (a Minkowski sum).
float RoundedBoxVolume(Vec3 s, float r) {
    // What is left of each side once the rounding is taken off both ends. r may be at most half
    // the shortest side, or a core length goes negative and the sum means nothing.
    Vec3 c = s - Vec3(2.f * r);
    // The terms are the core, six face slabs of thickness r, twelve quarter-round edges that make
    // one full cylinder per axis, and eight corners that make one ball. For sides 1, 2, 3 and r =
    // 0.3 the core is 0.4 by 1.4 by 2.4, and the sum is 1.344 + 2.928 + 1.188 + 0.113, about
    // 5.573.
    return c.x * c.y * c.z + 2.f * r * (c.x * c.y + c.y * c.z + c.z * c.x) + kPi * r * r * (c.x + c.y + c.z) +
           4.f / 3.f * kPi * r * r * r;
}

}  // namespace

TEST(Shapes, AreClosedOutwardSolidsOfTheirAnalyticVolume) {
    const float pi = kPi;
    // The expected values also fix how parameters are read. The capsule's height includes its
    // caps: 1.5 less two radii of 0.25 leaves a straight part of 1. Coarse prisms are held to the
    // polygon really built, so they can use a tight tolerance: twelve sides at radius 1 have area
    // 6 sin 30° = 3, which at height 2 gives 6.
    std::vector<SolidCase> cases = {
        {"sphere", [] { return MakeSphere({.radius = 0.5f, .segments = 48, .rings = 24}); }, 4.f / 3.f * pi * 0.125f,
         0.01f},
        {"ellipsoid", [] { return MakeEllipsoid({.radii = {0.3f, 0.8f, 0.5f}, .segments = 48, .rings = 24}); },
         4.f / 3.f * pi * 0.3f * 0.8f * 0.5f, 0.01f},
        {"capsule", [] { return MakeCapsule({.radius = 0.25f, .height = 1.5f, .segments = 48, .capRings = 12}); },
         pi * 0.0625f * 1.f + 4.f / 3.f * pi * 0.015625f, 0.01f},
        {"sharp cylinder",
         [] { return MakeCylinder({.bottomRadius = 1.f, .topRadius = 1.f, .height = 2.f, .segments = 12}); },
         6.f * std::sin(2.f * pi / 12.f) * 2.f, 1e-4f},  // The inscribed 12-gon prism, exactly.
        {"cone", [] { return MakeCylinder({.bottomRadius = 1.f, .topRadius = 0.f, .height = 3.f, .segments = 96}); },
         pi * 1.f, 0.005f},
        {"rounded cylinder",
         [] {
             // With 96 segments the polygon loses only about 0.07 percent of the circle's area, so
             // faceting uses up little of the 0.5 percent allowed.
             return MakeCylinder({.bottomRadius = 1.f,
                                  .topRadius = 1.f,
                                  .height = 1.f,
                                  .segments = 96,
                                  .heightSegments = 3,
                                  .rimRadius = 0.2f,
                                  .rimSegments = 8});
         },
         // Cylinder less the rim's missing ring: per unit of circumference the corner loses (1 - pi/4) r²,
         // at the centroid radius R - r + 4r / (3 pi) (Pappus).
         pi - 2.f * 2.f * pi * (1.f - 0.2f + 4.f * 0.2f / (3.f * pi)) * (1.f - pi / 4.f) * 0.04f, 0.005f},
        {"torus", [] { return MakeTorus({.radius = 0.5f, .thickness = 0.15f, .segments = 64, .sides = 32}); },
         2.f * pi * pi * 0.5f * 0.0225f, 0.01f},
        {"sharp box", [] { return MakeRoundedBox({.size = {1.f, 2.f, 3.f}, .radius = 0.f}); }, 6.f, 1e-5f},
        {"rounded box",
         [] {
             // The flat parts are divided differently along each axis, which must change neither
             // the volume nor the closed seams. The pill box that follows asks for a radius of 5
             // but is expected at 0.5, half its shortest side, so an oversized radius has to be
             // limited.
             return MakeRoundedBox(
                 {.size = {1.f, 2.f, 3.f}, .radius = 0.3f, .segments = 16, .flatSegments = {2, 3, 1}});
         },
         RoundedBoxVolume({1.f, 2.f, 3.f}, 0.3f), 0.005f},
        {"pill box", [] { return MakeRoundedBox({.size = {1.f, 1.f, 2.f}, .radius = 5.f, .segments = 16}); },
         RoundedBoxVolume({1.f, 1.f, 2.f}, 0.5f), 0.01f},
        {"lathe cylinder", [] { return MakeLathe({.profile = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .segments = 12}); },
         6.f * std::sin(2.f * pi / 12.f), 1e-4f},
        {"lathe drawn downward with caps",
         [] { return MakeLathe({.profile = {{1, 1}, {1, 0}}, .segments = 12, .capStart = true, .capEnd = true}); },
         6.f * std::sin(2.f * pi / 12.f), 1e-4f},
        {"lathe smooth dome",
         [] {
             // The profile starts and ends at x = 0, on the axis, so the turned surface closes
             // itself without caps.
             return MakeLathe({.profile = {{0, 0}, {0.8f, 0.05f}, {1, 0.3f}, {0.6f, 0.8f}, {0, 0.9f}},
                               .smoothSteps = 6,
                               .segments = 32});
         },
         0.f, 0.f},  // No formula: checked closed and outward only.
        {"lathe hollow bowl",
         [] {
             // The outline climbs the outside, crosses the rim and returns down the inside to the
             // axis, so the wall has thickness. The rim is only 0.1 wide, and its two rounded
             // corners must share that. The wedge after it turns just 90 degrees and is closed
             // only if both cut faces are filled.
             return MakeLathe({.profile = {{0, 0}, {1, 0}, {1.2f, 1}, {1.1f, 1}, {0.9f, 0.1f}, {0, 0.1f}},
                               .cornerRadius = 0.04f,
                               .segments = 32});
         },
         0.f, 0.f},
        {"lathe quarter wedge",
         [] { return MakeLathe({.profile = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .segments = 8, .sweep = 90.f}); },
         8.f * 0.5f * std::sin(2.f * pi / 32.f), 1e-4f},  // 8 slices of a 90 degree turn.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh = c.make();
        // An assertion, not an expectation: an empty mesh ends the whole test here, before the
        // volume checks run on nothing.
        ASSERT_GT(mesh.TriangleCount(), 0u);
        if (c.volume > 0.f)
            ExpectSolid(mesh, c.volume, c.tolerance);
        else {
            // The mesh is compared with its own volume, so that part of the check cannot fail and
            // the structural checks remain. Inward-facing triangles would give a negative volume,
            // which the next line rejects.
            ExpectSolid(mesh, SignedVolume(mesh), 1.f);
            EXPECT_GT(SignedVolume(mesh), 0.f);
        }
    }
}

TEST(Shapes, ExtrusionsAndTubesAreClosedSolids) {
    const float pi = kPi;
    // Area 3, as a 2 by 2 square less one unit corner, so a depth of 0.5 gives 1.5.
    std::vector<Vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Serves as an extrusion outline and as a tube profile. The tube scales it by its radius: at
    // 0.1 the side of 2 becomes 0.2 and the section area 0.04.
    std::vector<Vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The three points lie on one line, so the middle one adds a joint without a bend and the
    // volume is simply section area times length.
    VertexPath straight = VertexPath::FromPolyline({{0, 0, 0}, {0, 0.5f, 1}, {0, 1, 2}});
    const float straightLength = std::sqrt(5.f);
    // A closed path has no ends to cap. Its measured length times the section area gives the
    // expected volume, so no formula for the curve is needed.
    VertexPath ring = VertexPath::BySpacing(BezierPath({{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}}, true), 0.05f);
    // Area of a regular n-gon inscribed in a unit circle, to be scaled by the radius squared. For
    // n = 16 it is 8 sin 22.5°, about 3.061.
    auto prism = [](int n) { return static_cast<float>(n) * 0.5f * std::sin(2.f * kPi / static_cast<float>(n)); };

    // These builders capture the paths and outlines above by reference, so the table must not
    // outlive this function. The tapering tube's radii multiply its radius: running from 1 to 0
    // they make a cone, hence the division by 3.
    std::vector<SolidCase> cases = {
        {"concave extrusion",
         [&] { return MakeExtrusion({.outline = lShape, .depth = 0.5f, .facesOwnSubmesh = true}); }, 1.5f, 1e-5f},
        {"clockwise outline with a hole",
         [&] {
             // Reversing the square makes it clockwise, and the hole is clockwise too, so the
             // builder cannot rely on the two winding in opposite directions. The area is 4 - 1 =
             // 3 either way.
             std::vector<Vec2> cw(square.rbegin(), square.rend());
             return MakeExtrusion({.outline = cw,
                                   .holes = {{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}},
                                   .depth = 1.f,
                                   .depthSegments = 3});
         },
         3.f, 1e-5f},
        // A 2 by 2 by 1 block whose square shrinks by o = r - sqrt(r² - u²) within r = 0.2 of each face: each end
        // loses the integral of 4 - (2 - 2o)², which is 8 (1 - pi/4) r² - 4 (5/3 - pi/2) r³.
        {"bevelled extrusion",
         [&] { return MakeExtrusion({.outline = square, .depth = 1.f, .bevelRadius = 0.2f, .bevelSegments = 8}); },
         4.f - 2.f * (8.f * (1.f - pi / 4.f) * 0.04f - 4.f * (5.f / 3.f - pi / 2.f) * 0.008f), 0.002f},
        {"bevelled star with a hole",
         [&] {
             std::vector<Vec2> star, hole;
             for (int k = 0; k < 10; ++k) {
                 float a = static_cast<float>(k) * 36.f * kDegToRad;
                 // Sine for x and cosine for y start at the top and run clockwise. Even steps are
                 // tips at radius 1, odd ones valleys at 0.5, which leaves at least 0.3 between
                 // the star and the hole's 0.2 for the bevels.
                 star.push_back(Vec2{std::sin(a), std::cos(a)} * (k % 2 == 0 ? 1.f : 0.5f));
                 hole.push_back(Vec2{std::sin(a), std::cos(a)} * 0.2f);
             }
             return MakeExtrusion({.outline = star, .holes = {hole}, .depth = 0.2f, .bevelRadius = 0.03f});
         },
         0.f, 0.f},
        {"smoothed extrusion",
         [&] { return MakeExtrusion({.outline = square, .smoothSteps = 8, .depth = 0.3f, .bevelRadius = 0.05f}); }, 0.f,
         0.f},
        {"tube with flat caps", [&] { return MakeTube(straight, {.radius = 0.1f, .sides = 16}); },
         prism(16) * 0.01f * straightLength, 1e-4f},
        {"tube with round caps",
         [&] { return MakeTube(straight, {.radius = 0.1f, .sides = 48, .caps = TubeCap::Round, .capSegments = 12}); },
         pi * 0.01f * straightLength + 4.f / 3.f * pi * 0.001f, 0.01f},
        {"tapering tube", [&] { return MakeTube(straight, {.radius = 0.1f, .radii = {1.f, 0.f}, .sides = 48}); },
         pi * 0.01f * straightLength / 3.f, 0.01f},
        {"square strand", [&] { return MakeTube(straight, {.radius = 0.1f, .profile = square}); },
         0.04f * straightLength, 1e-4f},
        {"tube round a loop", [&] { return MakeTube(ring, {.radius = 0.2f, .sides = 32}); }, ring.Length() * pi * 0.04f,
         0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh = c.make();
        ASSERT_GT(mesh.TriangleCount(), 0u);
        if (c.volume > 0.f)
            ExpectSolid(mesh, c.volume, c.tolerance);
        else {
            ExpectSolid(mesh, SignedVolume(mesh), 1.f);
            EXPECT_GT(SignedVolume(mesh), 0.f);
        }
    }

    // A tube rebuilt in place, as a strand may be each frame, leaves nothing of its last shape behind.
    MeshData reused = MakeTube(ring, {.radius = 0.3f, .sides = 40, .style = {.color = Color{1, 0, 0, 1}}});
    // The straight tube needs far fewer vertices than the loop did, so triangles left from the old
    // shape would spoil the closed surface or the volume.
    BuildTube(straight, {.radius = 0.1f, .sides = 16}, reused);
    ExpectSolid(reused, prism(16) * 0.01f * straightLength, 1e-4f);
    // The new style sets no colour, so the red of the first tube must be gone too.
    EXPECT_TRUE(reused.colors.empty());
}

TEST(Shapes, TextureCoordinatesFillTheirRangeAndKeepTexelsSquareInUnits) {
    VertexPath straight = VertexPath::FromPolyline({{0, 0, 0}, {0, 0.5f, 1}, {0, 1, 2}});
    std::vector<Vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    UvMapping units{.inUnits = true};
    struct Case {
        const char* name;
        MeshData natural, inUnits;  // The second empty when it is not meant to be free of stretch.
    };
    // Only surfaces that flatten without stretching get a mesh in units, such as flat faces and
    // cylinder sides. A sphere or torus curves both ways and cannot keep a uniform scale.
    std::vector<Case> cases = {
        {"sphere", MakeSphere({}), {}},
        {"capsule", MakeCapsule({}), {}},
        {"torus", MakeTorus({}), {}},
        {"lathe", MakeLathe({.profile = {{0, 0}, {1, 0.2f}, {0.5f, 1}, {0, 1.1f}}}), {}},
        {"rounded box", MakeRoundedBox({}), MakeRoundedBox({.size = {1, 2, 3}, .radius = 0.f, .style = {units}})},
        {"cylinder", MakeCylinder({}),
         MakeCylinder({.bottomRadius = 0.5f, .topRadius = 0.5f, .height = 3.f, .segments = 48, .style = {units}})},
        {"extrusion", MakeExtrusion({.outline = lShape}), MakeExtrusion({.outline = lShape, .style = {units}})},
        {"tube", MakeTube(straight, {}), MakeTube(straight, {.radius = 0.2f, .sides = 48, .style = {units}})},
        {"plane", MakePlaneGrid({.segments = {3, 2}}), MakePlaneGrid({.size = {4, 1}, .style = {units}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bounds start inside out, so a mesh without texture coordinates keeps these huge
        // values and fails the checks below.
        Vec2 lo{1e9f}, hi{-1e9f};
        for (Vec2 uv : c.natural.uv0) lo = glm::min(lo, uv), hi = glm::max(hi, uv);
        EXPECT_NEAR(lo.x, 0.f, 1e-5f);
        EXPECT_NEAR(lo.y, 0.f, 1e-5f);
        EXPECT_NEAR(hi.x, 1.f, 1e-5f);
        EXPECT_NEAR(hi.y, 1.f, 1e-5f);

        // In units a texture lies on the surface unstretched: each triangle covers as much texture as surface.
        const MeshData& m = c.inUnits;
        for (const auto& tris : m.submeshes)
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                Vec3 a = m.positions[tris[i]], b = m.positions[tris[i + 1]], d = m.positions[tris[i + 2]];
                Vec2 ua = m.uv0[tris[i]], ub = m.uv0[tris[i + 1]], ud = m.uv0[tris[i + 2]];
                // Twice the triangle's area, like uvArea below, so the factor cancels in the
                // ratio. A triangle of no area would divide by zero and fail the comparison.
                float area = glm::length(glm::cross(b - a, d - a));
                float uvArea = std::abs((ub.x - ua.x) * (ud.y - ua.y) - (ub.y - ua.y) * (ud.x - ua.x));
                EXPECT_NEAR(uvArea / area, 1.f, 0.02f) << "triangle " << i / 3;
                // Equal area alone would accept a texture stretched to double one way and halved
                // the other; comparing an edge length as well exposes that.
                EXPECT_NEAR(glm::length(ub - ua) / glm::length(b - a), 1.f, 0.02f) << "triangle " << i / 3;
            }
    }
}

TEST(Shapes, SegmentCountsSetTheTriangleBudget) {
    // A UV sphere: two pole fans and quads between.
    EXPECT_EQ(MakeSphere({.segments = 16, .rings = 8}).TriangleCount(), 16u * 2u + 16u * 6u * 2u);
    EXPECT_EQ(MakeRoundedBox({.radius = 0.f}).TriangleCount(), 12u);
    // 4 by 3 cells of two triangles each.
    EXPECT_EQ(MakePlaneGrid({.segments = {4, 3}}).TriangleCount(), 24u);
    // Only the order is checked, so the default counts may change as long as they stay finer than
    // 12 by 6.
    EXPECT_LT(MakeTorus({.segments = 12, .sides = 6}).TriangleCount(), MakeTorus({}).TriangleCount());

    // A cylinder: a fan on each cap and one quad per segment for each side step, however flat it is; a wide thin
    // disc once got rings on its caps, one per side length across.
    struct CylinderCase {
        const char* name;
        CylinderParams params;
        std::size_t triangles;
    };
    // In the cone the upper of the two side steps meets the apex and is a fan of 12, the lower one
    // is 12 quads, and the single cap adds 12: 48 in all.
    const CylinderCase cylinders[] = {
        {"tall", {.bottomRadius = 0.35f, .topRadius = 0.35f, .height = 2.f, .segments = 20}, 20u * 2u + 20u * 2u},
        {"thin disc", {.bottomRadius = 0.35f, .topRadius = 0.35f, .height = 0.02f, .segments = 20}, 20u * 2u + 20u * 2u},
        {"three side steps",
         {.bottomRadius = 0.35f, .topRadius = 0.35f, .height = 0.02f, .segments = 20, .heightSegments = 3},
         20u * 2u + 20u * 3u * 2u},
        {"cone", {.bottomRadius = 1.f, .topRadius = 0.f, .height = 3.f, .segments = 12, .heightSegments = 2},
         12u + 12u + 12u * 2u},
    };
    for (const CylinderCase& c : cylinders) EXPECT_EQ(MakeCylinder(c.params).TriangleCount(), c.triangles) << c.name;
}

// Every kind content can name builds a sound mesh through the one entry point; the defaults alone make a usable one.
TEST(Shapes, EveryKindBuildsThroughOneEntryPoint) {
    std::vector<ShapeParams> kinds = {
        RoundedBoxParams{},
        SphereParams{},
        EllipsoidParams{},
        CapsuleParams{},
        CylinderParams{},
        TorusParams{},
        LatheParams{.profile = {{0, 0}, {0.5f, 0.1f}, {0.3f, 0.6f}, {0, 0.7f}}},
        ExtrusionParams{.outline = {{0, 0}, {1, 0}, {0.5f, 1}}},
        PathTubeParams{.points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}}},
        PlaneGridParams{},
    };
    // A kind added to the variant fails here until it is also listed above.
    ASSERT_EQ(kinds.size(), std::variant_size_v<ShapeParams>);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind.index());
        MeshData mesh = MakeShape(kind);
        ASSERT_GT(mesh.TriangleCount(), 0u);
        ExpectWellFormed(mesh);
        hearth::testing::ExpectUnmirrored(mesh);
        // A plane grid is an open sheet, so it has border edges and encloses no volume.
        if (std::holds_alternative<PlaneGridParams>(kind)) continue;
        EXPECT_EQ(OpenEdgeCount(mesh), 0u);
        EXPECT_GT(SignedVolume(mesh), 0.f);
    }
    EXPECT_EQ(MakeShape(LatheParams{}).TriangleCount(), 0u);  // Nothing described, nothing built.
}
