#pragma once
// Mesh geometry on the CPU: what shapes build, what cuts split, what the renderer uploads and physics hulls read.
// Front faces wind clockwise seen from outside (left-handed space).

#include "platform/math/shapes.h"
#include "platform/math/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hearth {

struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;   ///< Empty, or one per position.
    std::vector<Vec4> tangents;  ///< Empty, or one per position; w is the bitangent sign.
    std::vector<Vec2> uv0;       ///< Empty, or one per position.
    std::vector<Vec3> uv0w;      ///< Optional third texture coordinate channel (z kept), or empty.
    std::vector<Color> colors;   ///< Empty, or one per position.
    /// Two-bone skinning: the bone pair's indices and the weight of the second; empty when not skinned.
    std::vector<IVec2> boneIndices;
    std::vector<float> boneWeights;
    /// Triangle index lists, one per submesh (each submesh draws with its own material).
    std::vector<std::vector<std::uint32_t>> submeshes{1};
    Box bounds;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const;
    void Clear();
    void RecalculateBounds();
    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    /// Tangents from uv0; needs normals and uv0.
    void RecalculateTangents();
    /// Appends another mesh's vertices and triangles (into submesh `submesh`), moved by a matrix.
    void Append(const MeshData& other, const Mat4& transform, std::size_t submesh = 0);
    /// False with a reason when index or attribute counts disagree.
    bool Validate(std::string* reason = nullptr) const;
};

}  // namespace hearth
