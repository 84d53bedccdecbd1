/*
 * Each late update turns the distance between the main camera and the owner into a band, and only
 * a change of band walks the children to swap their shared meshes. With no main camera, the last
 * band stays.
 */
#include "platform/graphics/lod_group.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace hearth {

HEARTH_COMPONENT(LodGroup);

void LodGroup::Describe(Fields& f) {
    f("distances", distances);
    f("meshes", meshes);
}

int LodGroup::BandAt(float distance) const {
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (distance <= distances[i]) return static_cast<int>(i);
    // With limits 10 and 25, distance 10 gives band 0, 12 gives band 1 and 30 gives band 2.
    return static_cast<int>(distances.size());
}

void LodGroup::LateUpdate() {
    SceneCamera* camera = SceneCamera::Main();
    if (!camera) return;
    const int band = BandAt(glm::length(camera->Owner().Position() - Owner().Position()));
    if (band != band_) Show(band);
}

void LodGroup::Show(int band) {
    band_ = band;
    for (MeshFilter* filter : Owner().GetAllInChildren<MeshFilter>(true)) {
        if (filter->HasOwnMesh()) continue;  // Geometry made in code is its own.
        for (const Looks& row : meshes) {
            if (row.looks.empty()) continue;
            if (std::find(row.looks.begin(), row.looks.end(), filter->SharedMesh()) == row.looks.end()) continue;
            // The band is clamped to the row: with two looks, band 3 takes look 1. A null look
            // leaves the filter's mesh alone.
            const auto& look = row.looks[std::min<std::size_t>(static_cast<std::size_t>(band), row.looks.size() - 1)];
            if (look && look != filter->SharedMesh()) filter->SetSharedMesh(look);
            break;
        }
    }
}

}  // namespace hearth
