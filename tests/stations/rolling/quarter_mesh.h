#pragma once
// The sheet quarter the rolling tests lay their sheets from: 0.875 wide, kQuarterLength long along z, one layer
// thick, divided every 0.1 along z.

#include "platform/geometry/mesh_data.h"
#include "platform/graphics/shapes.h"

#include <cstdint>
#include <memory>
#include <utility>

inline constexpr float kQuarterLength = 6.f;

inline std::shared_ptr<hearth::MeshAsset> QuarterMesh() {
    hearth::MeshData m;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        float z = -kQuarterLength * 0.5f + kQuarterLength * float(i) / steps;
        for (float y : {0.08f, 0.f})
            for (float x : {-0.4375f, 0.4375f}) {
                m.positions.push_back({x, y, z});
                m.normals.push_back({0.f, y > 0.f ? 1.f : -1.f, 0.f});
            }
    }
    for (std::uint32_t i = 0; i < steps; ++i) {
        std::uint32_t a = i * 4, b = a + 4;
        m.submeshes[0].insert(m.submeshes[0].end(), {a, b, a + 1, a + 1, b, b + 1});              // top
        m.submeshes[0].insert(m.submeshes[0].end(), {a + 2, a + 3, b + 2, a + 3, b + 3, b + 2});  // underside
    }
    m.RecalculateBounds();
    return hearth::MeshAsset::FromData(std::move(m));
}
