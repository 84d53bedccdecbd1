#include "mesh_checks.h"
#include "platform/geometry/capsule.h"
#include "platform/geometry/cylinder.h"
#include "platform/geometry/lathe.h"
#include "platform/geometry/plane_grid.h"
#include "platform/geometry/rounded_box.h"
#include "platform/geometry/sphere.h"
#include "platform/geometry/torus.h"
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hearth;
using hearth::testing::ExpectSolid;
using hearth::testing::ExpectWellFormed;

namespace {

struct SolidCase {
    const char* name;
    std::function<MeshData()> make;
    float volume;     // Analytic volume of the ideal shape.
    float tolerance;  // Relative: faceting loses a little of a curved shape.
};

// Volume of a box of size s whose edges are rounded by r: the core box grown by r (a Minkowski sum).
float RoundedBoxVolume(Vec3 s, float r) {
    Vec3 c = s - Vec3(2.f * r);
    return c.x * c.y * c.z + 2.f * r * (c.x * c.y + c.y * c.z + c.z * c.x) + kPi * r * r * (c.x + c.y + c.z) +
           4.f / 3.f * kPi * r * r * r;
}

}  // namespace

TEST(Shapes, AreClosedOutwardSolidsOfTheirAnalyticVolume) {
    const float pi = kPi;
    std::vector<SolidCase> cases = {
        {"sphere", [] { return MakeSphere({.radius = 0.5f, .segments = 48, .rings = 24}); },
         4.f / 3.f * pi * 0.125f, 0.01f},
        {"ellipsoid", [] { return MakeEllipsoid({.radii = {0.3f, 0.8f, 0.5f}, .segments = 48, .rings = 24}); },
         4.f / 3.f * pi * 0.3f * 0.8f * 0.5f, 0.01f},
        {"capsule", [] { return MakeCapsule({.radius = 0.25f, .height = 1.5f, .segments = 48, .capRings = 12}); },
         pi * 0.0625f * 1.f + 4.f / 3.f * pi * 0.015625f, 0.01f},
        {"sharp cylinder", [] { return MakeCylinder({.bottomRadius = 1.f, .topRadius = 1.f, .height = 2.f,
                                                     .segments = 12}); },
         6.f * std::sin(2.f * pi / 12.f) * 2.f, 1e-4f},  // The inscribed 12-gon prism, exactly.
        {"cone", [] { return MakeCylinder({.bottomRadius = 1.f, .topRadius = 0.f, .height = 3.f, .segments = 96}); },
         pi * 1.f, 0.005f},
        {"rounded cylinder", [] { return MakeCylinder({.bottomRadius = 1.f, .topRadius = 1.f, .height = 1.f,
                                                       .segments = 96, .heightSegments = 3, .rimRadius = 0.2f,
                                                       .rimSegments = 8}); },
         // Cylinder less the rim's missing ring: per unit of circumference the corner loses (1 - pi/4) r²,
         // at the centroid radius R - r + 4r / (3 pi) (Pappus).
         pi - 2.f * 2.f * pi * (1.f - 0.2f + 4.f * 0.2f / (3.f * pi)) * (1.f - pi / 4.f) * 0.04f, 0.005f},
        {"torus", [] { return MakeTorus({.radius = 0.5f, .thickness = 0.15f, .segments = 64, .sides = 32}); },
         2.f * pi * pi * 0.5f * 0.0225f, 0.01f},
        {"sharp box", [] { return MakeRoundedBox({.size = {1.f, 2.f, 3.f}, .radius = 0.f}); }, 6.f, 1e-5f},
        {"rounded box", [] { return MakeRoundedBox({.size = {1.f, 2.f, 3.f}, .radius = 0.3f, .segments = 16,
                                                    .flatSegments = {2, 3, 1}}); },
         RoundedBoxVolume({1.f, 2.f, 3.f}, 0.3f), 0.005f},
        {"pill box", [] { return MakeRoundedBox({.size = {1.f, 1.f, 2.f}, .radius = 5.f, .segments = 16}); },
         RoundedBoxVolume({1.f, 1.f, 2.f}, 0.5f), 0.01f},
        {"lathe cylinder", [] { return MakeLathe({.profile = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .segments = 12}); },
         6.f * std::sin(2.f * pi / 12.f), 1e-4f},
        {"lathe drawn downward with caps",
         [] { return MakeLathe({.profile = {{1, 1}, {1, 0}}, .segments = 12, .capStart = true, .capEnd = true}); },
         6.f * std::sin(2.f * pi / 12.f), 1e-4f},
        {"lathe smooth bun", [] { return MakeLathe({.profile = {{0, 0}, {0.8f, 0.05f}, {1, 0.3f}, {0.6f, 0.8f},
                                                                {0, 0.9f}}, .smoothSteps = 6, .segments = 32}); },
         0.f, 0.f},  // No formula: checked closed and outward only.
        {"lathe hollow bowl", [] {
             return MakeLathe({.profile = {{0, 0}, {1, 0}, {1.2f, 1}, {1.1f, 1}, {0.9f, 0.1f}, {0, 0.1f}},
                               .cornerRadius = 0.04f, .segments = 32});
         }, 0.f, 0.f},
        {"lathe quarter wedge", [] { return MakeLathe({.profile = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .segments = 8,
                                                       .sweep = 90.f}); },
         8.f * 0.5f * std::sin(2.f * pi / 32.f), 1e-4f},  // 8 slices of a 90 degree turn.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh = c.make();
        ASSERT_GT(mesh.TriangleCount(), 0u);
        if (c.volume > 0.f) ExpectSolid(mesh, c.volume, c.tolerance);
        else {
            ExpectSolid(mesh, SignedVolume(mesh), 1.f);
            EXPECT_GT(SignedVolume(mesh), 0.f);
        }
    }
}
