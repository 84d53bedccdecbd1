#pragma once
// A mesh on the GPU, uploaded from MeshData. Dynamic meshes are re-uploaded often (rolled sheets, cut pieces) and
// reuse their buffers while they fit.

#include "platform/geometry/mesh_data.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hearth {

enum class MeshUsage : std::uint8_t { Static, Dynamic };

class Mesh {
public:
    static std::shared_ptr<Mesh> Create(const MeshData& data, MeshUsage usage = MeshUsage::Static);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Replaces the geometry; the bounds follow `data.bounds`. Data that fails MeshData::Validate is logged as an
    /// error and leaves the mesh empty. Bone indices are clamped to the palette's size.
    void Update(const MeshData& data);

    struct Submesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    const std::vector<Submesh>& Submeshes() const { return submeshes_; }
    std::size_t SubmeshCount() const { return submeshes_.size(); }
    const Box& Bounds() const { return bounds_; }
    bool Skinned() const { return skinned_; }
    std::size_t VertexCount() const { return vertexCount_; }
    /// Grows on every Update, so that a kept picture can tell the geometry changed.
    std::uint32_t Version() const { return version_; }

    /// GL vertex array, for the renderer.
    std::uint32_t VertexArray() const { return vao_; }

private:
    Mesh() = default;
    std::uint32_t vao_ = 0, vertices_ = 0, indices_ = 0;
    std::size_t vertexBytes_ = 0, indexBytes_ = 0;
    std::size_t vertexCount_ = 0;
    std::vector<Submesh> submeshes_;
    Box bounds_;
    MeshUsage usage_ = MeshUsage::Static;
    bool skinned_ = false;
    std::uint32_t version_ = 0;
};

}  // namespace hearth
