#pragma once
// Builds a mesh of several submeshes vertex by vertex onto a new object of its own, with a renderer and a filter.
//
//     MeshBuilder builder("Lid", true, false);
//     builder.AddVertex(a); builder.AddVertex(b); builder.AddVertex(c);
//     builder.AddTraingle(0, 0); builder.AddTraingle(1, 0); builder.AddTraingle(2, 0);
//     builder.Populate();

#include "platform/math/types.h"
#include "platform/scene/handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hearth {
class MaterialAsset;
class MeshFilter;
class MeshRenderer;
class Object;
}  // namespace hearth

class MeshBuilder {
public:
    /// Triangle lists by submesh index, in the order the submeshes were added.
    using TriangleLists = std::vector<std::pair<int, std::vector<std::uint32_t>>>;

    MeshBuilder(std::string name, bool receiveShadows, bool castShadow);

    int CountVertices() const { return static_cast<int>(vertices.size()); }
    /// The number of submesh lists, not of triangles.
    int CountTriangles() const { return static_cast<int>(triangles.size()); }
    void AddSubmesh();
    void AddVertex(hearth::Vec3 vertex) { vertices.push_back(vertex); }
    /// Appends a vertex index to submesh `id`'s list; a submesh never added is refused.
    void AddTraingle(int index, int id);
    void AddUVs(hearth::Vec2 uv) { uvs.push_back(uv); }
    void AddNormal(hearth::Vec3 normal) { normals.push_back(normal); }
    void SetParent(hearth::Handle<hearth::Object> parent);
    void SetMaterial(std::vector<std::shared_ptr<hearth::MaterialAsset>> materials);
    /// Hands the lists to the mesh and empties them; the triangle lists stay, empty.
    void Populate();
    /// Empties every list, the triangle lists too.
    void Dispose();

    hearth::Handle<hearth::Object> Object() const { return _gameObject; }
    int SubmeshCount() const { return submeshCount_; }

    std::vector<hearth::Vec3> vertices;
    TriangleLists triangles;
    std::vector<hearth::Vec3> normals;
    std::vector<hearth::Vec2> uvs;

private:
    std::vector<std::uint32_t>* ListOf(int id);

    hearth::Handle<hearth::Object> _gameObject;
    hearth::Handle<hearth::MeshRenderer> _meshRenderer;
    hearth::Handle<hearth::MeshFilter> _meshFilter;
    int submeshCount_ = 1;
};
