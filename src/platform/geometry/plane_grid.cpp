/*
 * Builds a flat rectangular grid centred on the origin, turned from kUp to the requested normal.
 * Vertices are laid row by row, and the index arithmetic depends on that order.
 */
#include "platform/geometry/plane_grid.h"

#include "platform/math/math.h"

#include <algorithm>

namespace hearth {

MeshData MakePlaneGrid(const PlaneGridParams& params) {
    MeshData mesh;
    mesh.name = "plane";
    // At least one segment each way, so the divisions below never meet zero.
    int nx = std::max(1, params.segments.x), nz = std::max(1, params.segments.y);
    Vec3 facing = Normalized(params.normal);
    // A facing without length leaves the grid unturned.
    Quat turn = glm::length(facing) > 0.f ? FromToRotation(kUp, facing) : kIdentity;
    Vec3 normal = turn * kUp;
    for (int j = 0; j <= nz; ++j) {
        for (int i = 0; i <= nx; ++i) {
            Vec2 fraction{static_cast<float>(i) / static_cast<float>(nx),
                          static_cast<float>(j) / static_cast<float>(nz)};
            Vec3 local{(fraction.x - 0.5f) * params.size.x, 0.f, (fraction.y - 0.5f) * params.size.y};
            mesh.positions.push_back(turn * local);
            mesh.normals.push_back(normal);
            mesh.uv0.push_back(params.style.uv.Apply(fraction, params.size));
        }
    }
    auto& tris = mesh.submeshes[0];
    auto cols = static_cast<std::uint32_t>(nx + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(nz); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(nx); ++i) {
            // With nx = 2, the second quad has a = 1, b = 2, c = 4, d = 5, giving triangles 1, 4,
            // 2 and 2, 4, 5, which face kUp before the turn.
            std::uint32_t a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
            tris.insert(tris.end(), {a, c, b, b, c, d});
        }
    }
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
