/*
 * Cuts closed and open meshes by planes and checks the two halves and the caps that close them. A
 * plane holds a normal n and a distance d; points with n·p + d above zero go to the positive half,
 * those below to the negative one. The cap triangles of both halves sit in the submesh numbered
 * capSubmesh, which the tests use to measure or inspect them apart from the walls.
 * ExpectClosedHalves is the common check, and the tests add areas, volumes and attributes worked
 * out by hand.
 */
#include "platform/geometry/plane_cut.h"
#include "mesh_checks.h"
#include "platform/geometry/extrusion.h"
#include "platform/geometry/lathe.h"
#include "platform/geometry/plane_grid.h"
#include "platform/geometry/rounded_box.h"
#include "platform/geometry/sphere.h"
#include "platform/geometry/torus.h"
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hearth;
using hearth::testing::ExpectSolid;
using hearth::testing::ExpectWellFormed;

namespace {

// Empties the other submeshes of a copy and measures what is left. The vertices stay, so the
// indices of the kept submesh remain valid.
float CapArea(const MeshData& mesh, std::size_t submesh) {
    MeshData cap = mesh;
    for (std::size_t s = 0; s < cap.submeshes.size(); ++s)
        if (s != submesh) cap.submeshes[s].clear();
    return SurfaceArea(cap);
}

// Both halves closed and sound, together holding what the whole did.
void ExpectClosedHalves(const MeshData& whole, const PlaneCutResult& cut) {
    {
        SCOPED_TRACE("negative");
        // Each half is given its own volume to match, so what counts here is that it is well
        // formed, unmirrored and without open edges. The volumes are judged below, as a sum.
        ExpectSolid(cut.negative, SignedVolume(cut.negative), 1.f);
    }
    {
        SCOPED_TRACE("positive");
        ExpectSolid(cut.positive, SignedVolume(cut.positive), 1.f);
    }
    float volume = SignedVolume(whole);
    // Comparing the sum with the whole catches material lost or counted twice at the cut, even
    // when both halves are closed.
    EXPECT_NEAR(SignedVolume(cut.negative) + SignedVolume(cut.positive), volume, std::abs(volume) * 1e-4f);
}

}  // namespace

TEST(PlaneCut, SplitsASphereIntoClosedCapsOfTheRightSize) {
    const float r = 0.5f;
    MeshData sphere = MakeSphere({.radius = r, .segments = 64, .rings = 32});
    struct Case {
        const char* name;
        Plane plane;
    };
    // The equator case puts a whole ring of vertices exactly on the plane.
    for (auto [name, plane] : {Case{"equator", {{0, 1, 0}, 0.f}}, Case{"high", {{0, 1, 0}, -0.3f}},
                               Case{"oblique", Plane::FromPointNormal({0.05f, -0.1f, 0.1f}, Normalized({1, 2, 3}))},
                               Case{"unnormalised", {{0, 0, -4}, 1.f}}}) {
        SCOPED_TRACE(name);
        PlaneCutResult cut = CutByPlane(sphere, plane);
        ExpectClosedHalves(sphere, cut);
        EXPECT_EQ(cut.capLoops, 1u);
        // The sphere has one submesh, number 0, so the cap is added after it as number 1.
        EXPECT_EQ(cut.capSubmesh, 1u);
        ASSERT_EQ(cut.negative.submeshes.size(), 2u);

        // A spherical cap of height h holds pi h² (3r - h) / 3; its flat face is a disc of radius sqrt(r² - d²).
        float d = plane.distance / glm::length(plane.normal);  // Centre's signed distance to the plane.
        // For the high plane d is -0.3, so h = 0.2 and the small part holds pi · 0.04 · 1.3 / 3,
        // about 0.054 of the sphere's 0.524. The unnormalised plane has d = 1 / 4 = 0.25.
        float h = r - std::abs(d);
        float small = kPi * h * h * (3.f * r - h) / 3.f;
        // With d above zero the centre is on the positive side, which then holds the larger part.
        // At d = 0 both branches give half the sphere.
        float expectedPositive = d > 0.f ? 4.f / 3.f * kPi * r * r * r - small : small;
        EXPECT_NEAR(SignedVolume(cut.positive), expectedPositive, expectedPositive * 0.01f);
        float disc = kPi * (r * r - d * d);
        EXPECT_NEAR(CapArea(cut.negative, cut.capSubmesh), disc, disc * 0.01f);
        EXPECT_NEAR(CapArea(cut.positive, cut.capSubmesh), disc, disc * 0.01f);

        Vec3 n = Normalized(plane.normal);
        // A cap faces out of its own half: the negative half lies behind the plane, so its cap
        // looks along n, and the positive one looks the other way.
        for (std::uint32_t i : cut.negative.submeshes[1]) EXPECT_NEAR(glm::dot(cut.negative.normals[i], n), 1.f, 1e-5f);
        for (std::uint32_t i : cut.positive.submeshes[1])
            EXPECT_NEAR(glm::dot(cut.positive.normals[i], n), -1.f, 1e-5f);
        for (Vec3 p : cut.negative.positions) EXPECT_LE(glm::dot(n, p) + d, 1e-5f);
        for (Vec3 p : cut.positive.positions) EXPECT_GE(glm::dot(n, p) + d, -1e-5f);
    }
}

TEST(PlaneCut, CapsLoopsWithHolesAndSeveralLoops) {
    MeshData torus = MakeTorus({.radius = 0.5f, .thickness = 0.15f, .segments = 48, .sides = 24});
    {
        SCOPED_TRACE("flat through the ring: one cap with a hole");
        // A distance of -0.05 puts the plane at height y = 0.05, a little above the middle of the
        // tube.
        PlaneCutResult cut = CutByPlane(torus, {{0, 1, 0}, -0.05f});
        ExpectClosedHalves(torus, cut);
        // An outline and the hole inside it count as one loop.
        EXPECT_EQ(cut.capLoops, 1u);
        // An annulus between the radii where the plane crosses the tube.
        float half = std::sqrt(0.15f * 0.15f - 0.05f * 0.05f);
        // half is the square root of 0.02, about 0.141, so the ring runs from radius 0.359 to
        // 0.641 and has an area of about 0.889.
        float annulus = kPi * ((0.5f + half) * (0.5f + half) - (0.5f - half) * (0.5f - half));
        EXPECT_NEAR(CapArea(cut.negative, cut.capSubmesh), annulus, annulus * 0.02f);  // The tube is a 24-gon.
    }
    {
        SCOPED_TRACE("upright through the middle: two separate caps");
        PlaneCutResult cut = CutByPlane(torus, {{1, 0, 0}, 0.f});
        ExpectClosedHalves(torus, cut);
        // The upright plane crosses the tube on two opposite sides, and neither outline lies
        // inside the other.
        EXPECT_EQ(cut.capLoops, 2u);
        EXPECT_NEAR(SignedVolume(cut.negative), SignedVolume(cut.positive), 1e-4f);
    }
    {
        SCOPED_TRACE("hollow bowl: a ring-shaped cap");
        // The profile goes up the outer wall and back down the inner one, with both ends on the
        // axis, so the turned solid is closed. At height 0.5 the wall runs from radius 0.989 to
        // 1.1.
        MeshData bowl = MakeLathe({.profile = {{0, 0}, {1, 0}, {1.2f, 1}, {1.1f, 1}, {0.9f, 0.1f}, {0, 0.1f}}});
        ExpectClosedHalves(bowl, CutByPlane(bowl, {{0, 1, 0}, -0.5f}));
    }
    {
        SCOPED_TRACE("concave outline along its depth");
        std::vector<Vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        MeshData slab = MakeExtrusion({.outline = lShape, .depth = 1.f});
        PlaneCutResult cut = CutByPlane(slab, {{0, 0, 1}, -0.2f});
        ExpectClosedHalves(slab, cut);
        // The L is a 2 by 1 bar with a unit square on top, area 3. Its inner corner must stay
        // uncovered; filling it would give more.
        EXPECT_NEAR(CapArea(cut.positive, cut.capSubmesh), 3.f, 1e-4f);
        // The slab is centred on z = 0 and reaches 0.5, so the plane at 0.2 leaves a depth of 0.3.
        EXPECT_NEAR(SignedVolume(cut.positive), 3.f * 0.3f, 1e-4f);
    }
}

// A box whose colour and texture vary linearly with position: interpolation at the cut must keep that exactly, on
// the walls and on the caps. The cap's texture is the position on the plane in units.
TEST(PlaneCut, InterpolatesEveryAttributeAndMapsCapsFlat) {
    MeshData box = MakeRoundedBox({.size = {1, 1, 1}, .radius = 0.f, .flatSegments = {3, 2, 2}});
    auto colourOf = [](Vec3 p) { return Color{0.5f + p.x * 0.5f, 0.5f + p.y * 0.5f, 0.5f - p.z * 0.5f, 1.f}; };
    for (std::size_t i = 0; i < box.positions.size(); ++i) box.colors.push_back(colourOf(box.positions[i]));
    // This texture channel stores the position itself, so after the cut a vertex must still carry
    // its own position.
    box.uv0w = std::vector<Vec3>(box.positions.begin(), box.positions.end());
    // Bone indices cannot be blended like the other values, so all vertices share one pair and new
    // vertices must carry it unchanged.
    box.boneIndices.assign(box.positions.size(), IVec2{2, 5});
    for (Vec3 p : box.positions) box.boneWeights.push_back(0.5f + p.y);

    Plane plane = Plane::FromPointNormal({0.1f, 0.2f, 0}, Normalized({0.3f, 1, 0.2f}));
    PlaneCutResult cut = CutByPlane(box, plane);
    ExpectClosedHalves(box, cut);
    for (const MeshData* half : {&cut.negative, &cut.positive}) {
        ASSERT_EQ(half->colors.size(), half->positions.size());
        ASSERT_EQ(half->boneWeights.size(), half->positions.size());
        for (std::size_t i = 0; i < half->positions.size(); ++i) {
            Vec3 p = half->positions[i];
            Color expected = colourOf(p);
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(half->colors[i][c], expected[c], 1e-5f);
            EXPECT_NEAR(glm::length(half->uv0w[i] - p), 0.f, 1e-5f);
            EXPECT_NEAR(half->boneWeights[i], 0.5f + p.y, 1e-5f);
            EXPECT_EQ(half->boneIndices[i], (IVec2{2, 5}));
        }
        const auto& cap = half->submeshes[cut.capSubmesh];
        ASSERT_FALSE(cap.empty());
        // Comparing the corners pair by pair shows that the flat map keeps lengths, without having
        // to know where its origin lies or how it is turned.
        for (std::uint32_t a : cap)
            for (std::uint32_t b : cap)
                EXPECT_NEAR(glm::length(half->uv0[a] - half->uv0[b]),
                            glm::length(half->positions[a] - half->positions[b]), 1e-4f);
    }
    // Fitted, a picture fills each cap; the two faces of the cut show it as mirror images of each other, as the
    // two faces of a real cut are (each reads the right way round from its own side).
    PlaneCutResult fitted = CutByPlane(box, plane, {.capUvFit = true, .capColor = Color{1, 0, 0, 1}});
    const MeshData &neg = fitted.negative, &pos = fitted.positive;
    std::size_t matched = 0;
    // A negative value means not set yet. Fitted coordinates lie between 0 and 1, so a real sum
    // does not come near -1. The first matching pair sets it and the later ones must repeat it.
    float uSum = -1.f;
    for (std::uint32_t i : neg.submeshes[fitted.capSubmesh]) {
        EXPECT_EQ(neg.colors[i], (Color{1, 0, 0, 1}));
        EXPECT_TRUE(neg.uv0[i].x >= -1e-5f && neg.uv0[i].x <= 1.f + 1e-5f && neg.uv0[i].y >= -1e-5f &&
                    neg.uv0[i].y <= 1.f + 1e-5f);
        for (std::uint32_t j : pos.submeshes[fitted.capSubmesh]) {
            // Compares exactly, so only corners with the very same position in both halves are
            // paired.
            if (pos.positions[j] != neg.positions[i]) continue;
            ++matched;
            EXPECT_NEAR(pos.uv0[j].y, neg.uv0[i].y, 1e-5f);
            if (uSum < 0.f) uSum = pos.uv0[j].x + neg.uv0[i].x;
            // Mirrored in u means that the two values add up to a constant while v stays equal:
            // with a sum of 1, a point at 0.2 on one face is at 0.8 on the other.
            EXPECT_NEAR(pos.uv0[j].x + neg.uv0[i].x, uSum, 1e-5f);
            break;
        }
    }
    // Corners without a partner are passed over silently, so this makes sure that the mirror
    // checks really ran. Shared vertices count once for each triangle corner.
    EXPECT_GT(matched, 3u);
}

TEST(PlaneCut, HandlesPlanesOnFacesMissesAndOpenMeshes) {
    MeshData box = MakeRoundedBox({.size = {1, 1, 1}, .radius = 0.f, .flatSegments = {2, 2, 2}});
    {
        SCOPED_TRACE("through a row of vertices");
        // Two segments a side put a row of vertices at x = 0, exactly on the plane.
        ExpectClosedHalves(box, CutByPlane(box, {{1, 0, 0}, 0.f}));
    }
    {
        SCOPED_TRACE("on the top face: nothing to cap");
        // The plane is y = 0.5, the top of the box. Its top vertices lie on the plane and the rest
        // below, so the whole box goes to the negative half.
        PlaneCutResult cut = CutByPlane(box, {{0, 1, 0}, -0.5f});
        EXPECT_EQ(cut.negative.TriangleCount(), box.TriangleCount());
        EXPECT_EQ(cut.positive.TriangleCount(), 0u);
        EXPECT_EQ(cut.capLoops, 0u);
        ExpectClosedHalves(box, cut);
    }
    {
        SCOPED_TRACE("missing the mesh");
        // The plane is y = -3, below the box, so everything is on the positive side.
        PlaneCutResult cut = CutByPlane(box, {{0, 1, 0}, 3.f});
        EXPECT_EQ(cut.positive.TriangleCount(), box.TriangleCount());
        EXPECT_EQ(cut.negative.VertexCount(), 0u);
    }
    {
        SCOPED_TRACE("a degenerate plane keeps the mesh whole");
        // A zero normal gives no direction to divide by, and the mesh goes to the positive half
        // uncut.
        PlaneCutResult cut = CutByPlane(box, {{0, 0, 0}, 1.f});
        EXPECT_EQ(cut.positive.TriangleCount(), box.TriangleCount());
        EXPECT_EQ(cut.negative.TriangleCount(), 0u);
    }
    {
        SCOPED_TRACE("an open sheet: split, but no cap");
        MeshData sheet = MakePlaneGrid({.size = {2, 2}, .segments = {5, 5}});
        PlaneCutResult cut = CutByPlane(sheet, Plane::FromPointNormal({0.1f, 0, 0}, Normalized({1, 0, 0.4f})));
        EXPECT_EQ(cut.capLoops, 0u);
        // The cap submesh is there even when nothing was capped, so capSubmesh can be used as an
        // index in either half.
        EXPECT_TRUE(cut.negative.submeshes[cut.capSubmesh].empty());
        EXPECT_TRUE(cut.positive.submeshes[cut.capSubmesh].empty());
        ExpectWellFormed(cut.negative);
        ExpectWellFormed(cut.positive);
        // A sheet has no volume to compare, so the areas must add up to the 2 by 2 whole.
        EXPECT_NEAR(SurfaceArea(cut.negative) + SurfaceArea(cut.positive), 4.f, 1e-4f);
    }
    {
        SCOPED_TRACE("an open wedge of a lathe: only the loop that closes is capped");
        MeshData wedge = MakeLathe({.profile = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .sweep = 180.f, .capSweep = false});
        PlaneCutResult cut = CutByPlane(wedge, {{0, 1, 0}, -0.5f});
        // Half a turn with its flat ends left open gives a half circle at height 0.5, whose two
        // ends do not meet, so no loop closes.
        EXPECT_EQ(cut.capLoops, 0u);
        ExpectWellFormed(cut.negative);
    }
}

// Many planes through several closed shapes, including ones that graze vertices, edges and seams.
TEST(PlaneCut, KeepsHalvesClosedForAnyPlane) {
    std::vector<std::pair<const char*, MeshData>> shapes = {
        {"sphere", MakeSphere({.segments = 20, .rings = 10})},
        {"rounded box", MakeRoundedBox({.size = {1, 0.6f, 0.8f}, .radius = 0.2f, .segments = 4})},
        {"torus", MakeTorus({.segments = 24, .sides = 12})},
        {"bowl", MakeLathe({.profile = {{0, 0}, {0.5f, 0}, {0.6f, 0.5f}, {0.55f, 0.5f}, {0.45f, 0.05f}, {0, 0.05f}},
                            .segments = 20})},
    };
    std::uint32_t seed = 12345;
    auto random = [&] {  // Small LCG: the same planes on every run.
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 gives 0
        // up to but not including 1, and the rest stretches that to -1 up to 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    };
    for (const auto& [name, shape] : shapes) {
        for (int i = 0; i < 25; ++i) {
            Vec3 normal = Normalized({random(), random(), random()});
            // Up for i = 0, 10 and 20, right for 5 and 15.
            if (i % 5 == 0) normal = i % 10 == 0 ? kUp : kRight;  // Axis planes meet rows of vertices.
            Vec3 through = shape.bounds.center + shape.bounds.extents * Vec3(random(), random(), random()) * 0.8f;
            // Puts the plane through an actual vertex, number 35 for i = 5. The random point is
            // drawn first all the same, so each plane uses six numbers and the later ones do not
            // shift.
            if (i % 5 == 0) through = shape.positions[static_cast<std::size_t>(i * 7) % shape.positions.size()];
            SCOPED_TRACE(::testing::Message() << name << " plane " << i);
            ExpectClosedHalves(shape, CutByPlane(shape, Plane::FromPointNormal(through, normal)));
        }
    }
}

TEST(PlaneCut, CuttingAPieceAgainKeepsOneCapSubmesh) {
    // The bar runs from x = -1.5 to 1.5, and its rounding begins at 1.3 from the middle, so both
    // cuts below go through the straight part.
    MeshData bar = MakeRoundedBox({.size = {3, 1, 1}, .radius = 0.2f});
    PlaneCutResult first = CutByPlane(bar, {{1, 0, 0}, -0.5f});
    // The first cut kept x below 0.5; this one is at x = -0.5, and its positive half is the middle
    // piece, 1 long. Passing the earlier cap submesh puts the new cap in with the old one instead
    // of adding a third submesh.
    PlaneCutResult second = CutByPlane(first.negative, {{1, 0, 0}, 0.5f}, {.capSubmesh = first.capSubmesh});
    EXPECT_EQ(second.capSubmesh, 1u);
    ASSERT_EQ(second.positive.submeshes.size(), 2u);
    ExpectClosedHalves(first.negative, second);
    // The piece between the cuts has both of its cut faces in the cap submesh.
    EXPECT_NEAR(CapArea(second.positive, 1), 2.f * CapArea(first.negative, 1), 1e-4f);
}
