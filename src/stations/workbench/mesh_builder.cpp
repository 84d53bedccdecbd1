/*
 * Collects vertices, normals, uvs and per-submesh index lists in plain vectors, then turns them
 * into mesh data in one go. The constructor makes the object with its renderer and filter, and
 * gives the filter a mesh of its own to write to. Nothing added afterwards reaches that mesh until
 * Populate runs, which checks the indices, hands them over and leaves the vectors empty for the
 * next filling.
 */
#include "stations/workbench/mesh_builder.h"

#include "platform/base/log.h"
#include "platform/geometry/mesh_data.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

MeshBuilder::MeshBuilder(std::string name, bool receiveShadows, bool castShadow) {
    _gameObject = hearth::CreateObject(name);
    hearth::MeshRenderer& renderer = _gameObject->Add<hearth::MeshRenderer>();
    renderer.receiveShadows = receiveShadows;
    renderer.castShadows = castShadow;
    _meshRenderer = &renderer;
    hearth::MeshFilter& filter = _gameObject->Add<hearth::MeshFilter>();
    hearth::MeshData mesh;
    mesh.name = "m_" + name;
    filter.SetOwnData(std::move(mesh));
    _meshFilter = &filter;
    // Submesh 0 has its list from the start, matching submeshCount_ starting at 1, so the first
    // AddSubmesh creates submesh 1.
    triangles.emplace_back(0, std::vector<std::uint32_t>{});
}

void MeshBuilder::AddSubmesh() {
    // The lists are never missing here (the constructor makes the one under 0), so a builder emptied by Dispose gets
    // only the new submesh's list: submesh 0 needs no list to keep what the mesh holds.
    const int key = submeshCount_++;
    triangles.emplace_back(key, std::vector<std::uint32_t>{});
}

// Searches by the stored key, not by position: after Dispose and one AddSubmesh on a new builder,
// position 0 holds the list of submesh 1.
std::vector<std::uint32_t>* MeshBuilder::ListOf(int id) {
    for (auto& [index, list] : triangles) {
        if (index == id) return &list;
    }
    return nullptr;
}

void MeshBuilder::AddTraingle(int index, int id) {
    std::vector<std::uint32_t>* list = ListOf(id);
    // Only a negative index is refused here. One beyond the current vertices is accepted, because
    // its vertex may still be added before Populate checks it.
    if (!list || index < 0) {
        hearth::log::Error("MeshBuilder: no submesh {} for vertex {}", id, index);
        return;
    }
    list->push_back(static_cast<std::uint32_t>(index));
}

void MeshBuilder::SetParent(hearth::Handle<hearth::Object> parent) {
    if (!_gameObject) return;
    _gameObject->SetParent(parent, false);
    _gameObject->SetLocalPose(hearth::Vec3(0.f), hearth::Quat(1.f, 0.f, 0.f, 0.f));
    _gameObject->SetLocalScale(1.f);
}

void MeshBuilder::SetMaterial(std::vector<std::shared_ptr<hearth::MaterialAsset>> materials) {
    if (hearth::MeshRenderer* renderer = _meshRenderer.Get()) renderer->materials = std::move(materials);
}

void MeshBuilder::Populate() {
    hearth::MeshFilter* filter = _meshFilter.Get();
    if (!filter) return;
    hearth::MeshData& mesh = filter->OwnData();
    mesh.positions = vertices;
    // A list that does not match the vertices would make a mesh the renderer refuses: drop it.
    mesh.normals = normals.size() == vertices.size() ? normals : std::vector<hearth::Vec3>{};
    mesh.uv0 = uvs.size() == vertices.size() ? uvs : std::vector<hearth::Vec2>{};
    // A submesh without a list keeps the triangles it has; each listed one takes its list.
    mesh.submeshes.resize(static_cast<std::size_t>(submeshCount_));
    for (auto& [index, list] : triangles) {
        mesh.submeshes[static_cast<std::size_t>(index)] = std::move(list);
        list.clear();
    }
    // This runs over every submesh, including those that kept their old triangles, since those now
    // index the new vertices too.
    for (std::size_t index = 0; index < mesh.submeshes.size(); ++index) {
        std::vector<std::uint32_t>& indices = mesh.submeshes[index];
        std::vector<std::uint32_t> valid;
        valid.reserve(indices.size() - indices.size() % 3);
        // Whole triples only: with 7 indices, i takes 0 and 3 and the seventh is left out. One
        // index out of range drops its whole triangle, so the remaining ones keep their grouping
        // by three.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() && indices[i + 2] < vertices.size()) {
                valid.insert(valid.end(), {indices[i], indices[i + 1], indices[i + 2]});
            }
        }
        if (valid.size() != indices.size()) {
            hearth::log::Error("MeshBuilder: submesh {} drops {} indices that name no vertex or end no triangle", index,
                               indices.size() - valid.size());
        }
        indices = std::move(valid);
    }
    mesh.RecalculateBounds();
    filter->MarkChanged();
    // Emptied so that the next filling counts its vertices from 0 again; the next Populate
    // replaces the positions rather than adding to them.
    vertices.clear();
    uvs.clear();
    normals.clear();
}

void MeshBuilder::Dispose() {
    vertices.clear();
    uvs.clear();
    normals.clear();
    triangles.clear();
}
