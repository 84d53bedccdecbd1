#pragma once
// Shared checks that a mesh is a sound solid: the faults every builder and the cut can make.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/mesh_measure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hearth::testing {

inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Counts, finiteness, unit normals and tangents, and vertex normals on the same side as their faces' winding.
inline void ExpectWellFormed(const MeshData& mesh) {
    std::string reason;
    ASSERT_TRUE(mesh.Validate(&reason)) << reason;
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uv0.size(), mesh.positions.size());
    ASSERT_EQ(mesh.tangents.size(), mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        ASSERT_TRUE(Finite(mesh.positions[i]) && Finite(mesh.normals[i]) && Finite(Vec3(mesh.tangents[i])) &&
                    std::isfinite(mesh.uv0[i].x) && std::isfinite(mesh.uv0[i].y))
            << "vertex " << i;
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.f, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(glm::length(Vec3(mesh.tangents[i])), 1.f, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(glm::dot(Vec3(mesh.tangents[i]), mesh.normals[i]), 0.f, 1e-3f) << "vertex " << i;
        EXPECT_EQ(std::abs(mesh.tangents[i].w), 1.f);
    }
    EXPECT_EQ(DegenerateTriangleCount(mesh, 1e-12f), 0u);
    std::size_t inward = 0;
    for (const auto& tris : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vec3 a = mesh.positions[tris[i]], b = mesh.positions[tris[i + 1]], c = mesh.positions[tris[i + 2]];
            Vec3 face = glm::cross(b - a, c - a);
            for (int k = 0; k < 3; ++k)
                if (glm::dot(face, mesh.normals[tris[i + k]]) <= 0.f) ++inward;
        }
    EXPECT_EQ(inward, 0u) << "corners whose normal disagrees with the winding";
}

/// Every drawn vertex has its texture the right way round seen from outside (u right, v up). In this left-handed
/// space that makes the bitangent sign -1; +1 marks a mirrored patch, where writing or a pattern reads backwards.
inline void ExpectUnmirrored(const MeshData& mesh) {
    std::size_t mirrored = 0;
    for (const auto& tris : mesh.submeshes)
        for (std::uint32_t i : tris)
            if (mesh.tangents[i].w > 0.f) ++mirrored;
    EXPECT_EQ(mirrored, 0u) << "triangle corners with a mirrored texture";
}

/// Well formed, closed, and holding the expected volume within a relative tolerance.
inline void ExpectSolid(const MeshData& mesh, float volume, float tolerance) {
    ExpectWellFormed(mesh);
    ExpectUnmirrored(mesh);
    EXPECT_EQ(OpenEdgeCount(mesh), 0u);
    EXPECT_NEAR(SignedVolume(mesh), volume, std::abs(volume) * tolerance);
}

}  // namespace hearth::testing
