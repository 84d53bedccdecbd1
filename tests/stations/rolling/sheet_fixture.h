#pragma once
// How the rolling tests lay their sheets: a sheet quarter 0.875 wide, kQuarterLength long along z, one layer thick,
// divided every 0.1 along z, and a sheet of four quarters from -x to +x.

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"

#include "platform/geometry/mesh_data.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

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

/// A sheet of four quarters of `mesh` from -x to +x at world `position`, woken once its meshes are in place, so that
/// it measures them.
inline ComplexSurface& LaySheet(hearth::World& world, const std::shared_ptr<hearth::MeshAsset>& mesh,
                                hearth::Vec3 position, bool bad = false, hearth::Handle<hearth::Object> parent = {}) {
    hearth::Handle<hearth::Object> root = world.CreateInactive("Sheet", parent);
    root->SetPosition(position);
    ComplexSurface& sheet = root->Add<ComplexSurface>();
    sheet.isBad = bad;
    for (int i = 0; i < 4; ++i) {
        hearth::Handle<hearth::Object> quarter = world.Create("Quarter", root);
        quarter->SetLocalPosition({-1.3125f + 0.875f * float(i), 0.f, 0.f});
        quarter->Add<hearth::MeshFilter>().SetSharedMesh(mesh);
        quarter->Add<hearth::MeshRenderer>();
        quarter->Add<NewRollingSurface>();
    }
    root->SetActive(true);
    return sheet;
}
