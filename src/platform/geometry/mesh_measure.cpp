/*
 * Measures a mesh by walking its triangles across all submeshes, reading positions through the
 * indices without range checks. Volume, area and degeneracy come from cross products of corner
 * positions, while openness comes from matching edges after equal positions are merged. The mesh
 * is never modified.
 */
#include "platform/geometry/mesh_measure.h"

#include <map>
#include <tuple>
#include <utility>

namespace hearth {

// Sums signed tetrahedra between the origin and each triangle; on a closed mesh the parts outside
// the solid cancel. The triangle (1,0,0), (0,1,0), (0,0,1) adds 1, which is 1/6 after the
// division. The sum is kept in double to limit rounding loss.
float SignedVolume(const MeshData& mesh) {
    double volume = 0.0;
    for (const auto& tris : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            volume +=
                glm::dot(mesh.positions[tris[i]], glm::cross(mesh.positions[tris[i + 1]], mesh.positions[tris[i + 2]]));
    return static_cast<float>(volume / 6.0);
}

float SurfaceArea(const MeshData& mesh) {
    double area = 0.0;
    for (const auto& tris : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vec3 a = mesh.positions[tris[i]], b = mesh.positions[tris[i + 1]], c = mesh.positions[tris[i + 2]];
            area += 0.5 * glm::length(glm::cross(b - a, c - a));
        }
    return static_cast<float>(area);
}

std::size_t OpenEdgeCount(const MeshData& mesh) {
    std::map<std::tuple<float, float, float>, std::size_t> ids;
    std::vector<std::size_t> weld(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 p = mesh.positions[i];
        // An already known position keeps its first id, so positions P, Q, P weld to 0, 1, 0.
        weld[i] = ids.emplace(std::make_tuple(p.x, p.y, p.z), ids.size()).first->second;
    }
    std::map<std::pair<std::size_t, std::size_t>, int> edges;  // Forward minus backward uses.
    for (const auto& tris : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            for (int e = 0; e < 3; ++e) {
                std::size_t a = weld[tris[i + e]], b = weld[tris[i + (e + 1) % 3]];
                // Both directions share one key, so partners running opposite ways cancel to 0.
                if (a < b)
                    ++edges[{a, b}];
                else
                    --edges[{b, a}];
            }
    std::size_t open = 0;
    // A lone triangle adds 3; two triangles running the same way along an edge add 2 for it.
    for (const auto& [edge, balance] : edges) open += static_cast<std::size_t>(std::abs(balance));
    return open;
}

std::size_t DegenerateTriangleCount(const MeshData& mesh, float minArea) {
    std::size_t count = 0;
    for (const auto& tris : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vec3 a = mesh.positions[tris[i]], b = mesh.positions[tris[i + 1]], c = mesh.positions[tris[i + 2]];
            // The limit is inclusive, so a minArea of 0 still counts triangles of exactly zero
            // area.
            if (0.5f * glm::length(glm::cross(b - a, c - a)) <= minArea) ++count;
        }
    return count;
}

}  // namespace hearth
