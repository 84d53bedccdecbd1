/*
 * Packs the separate arrays of MeshData into one interleaved vertex buffer and joins the
 * submeshes' indices into one index buffer, both tied together by a vertex array. Create makes the
 * GL objects and then takes the same path as later changes: Update validates, Fill packs, Upload
 * sends the bytes, and the attribute pointers are set last. Update chooses between a plain and a
 * skinned vertex layout on each call.
 */
#include "platform/render/mesh.h"

#include "platform/base/log.h"
#include "platform/render/gl_layout.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace hearth {

namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::uint8_t color[4];
};

// `base` must stay first: Fill writes it through a Vertex reference, and the shared attributes use
// Vertex offsets in both layouts. Two bone indices are used; the other two bytes keep `weight`
// aligned to four.
struct SkinnedVertex {
    Vertex base;
    std::uint8_t bones[4];
    float weight;
};

// Attributes missing for a vertex get defaults: normal up, uv zero, colour white. The skinned form
// reads bone data for every vertex without such a fallback, so the caller checks those sizes
// first.
template <class V>
void Fill(const MeshData& data, std::vector<std::uint8_t>& out) {
    out.resize(data.VertexCount() * sizeof(V));
    auto* vertices = reinterpret_cast<V*>(out.data());
    for (std::size_t i = 0; i < data.VertexCount(); ++i) {
        Vertex& v = reinterpret_cast<Vertex&>(vertices[i]);
        v.position = data.positions[i];
        v.normal = i < data.normals.size() ? data.normals[i] : Vec3(0, 1, 0);
        v.uv = i < data.uv0.size() ? data.uv0[i] : Vec2(0.f);
        Color c = i < data.colors.size() ? data.colors[i] : Color(1.f);
        for (int k = 0; k < 4; ++k) v.color[k] = static_cast<std::uint8_t>(std::clamp(c[k], 0.f, 1.f) * 255.f + 0.5f);
        if constexpr (std::is_same_v<V, SkinnedVertex>) {
            // The palette holds kMaxBones matrices; a larger index would read past it.
            vertices[i].bones[0] =
                static_cast<std::uint8_t>(std::clamp(data.boneIndices[i].x, 0, gl_layout::kMaxBones - 1));
            vertices[i].bones[1] =
                static_cast<std::uint8_t>(std::clamp(data.boneIndices[i].y, 0, gl_layout::kMaxBones - 1));
            vertices[i].bones[2] = vertices[i].bones[3] = 0;
            vertices[i].weight = data.boneWeights[i];
        }
    }
}

// `capacity` is the buffer's allocated size and carries over between calls. A dynamic buffer first
// given 1000 bytes reserves 1500; 1400 bytes later are written in place, while 1600 reserve 2400.
// Static buffers are allocated afresh at the exact size.
void Upload(GLenum target, GLuint buffer, std::size_t& capacity, const void* bytes, std::size_t size, MeshUsage usage) {
    glBindBuffer(target, buffer);
    if (size <= capacity && usage == MeshUsage::Dynamic) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), bytes);
        return;
    }
    // Dynamic meshes grow by half again so that a mesh that creeps larger does not reallocate every frame.
    std::size_t reserve = usage == MeshUsage::Dynamic ? size + size / 2 : size;
    // Allocated without data because the reserve may exceed the source, and GL would read that
    // many bytes from it.
    glBufferData(target, static_cast<GLsizeiptr>(reserve), nullptr,
                 usage == MeshUsage::Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), bytes);
    capacity = reserve;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(const MeshData& data, MeshUsage usage) {
    std::shared_ptr<Mesh> mesh(new Mesh());
    mesh->usage_ = usage;
    glGenVertexArrays(1, &mesh->vao_);
    glGenBuffers(1, &mesh->vertices_);
    glGenBuffers(1, &mesh->indices_);
    mesh->Update(data);
    return mesh;
}

Mesh::~Mesh() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (indices_) glDeleteBuffers(1, &indices_);
}

void Mesh::Update(const MeshData& input) {
    // Counts refused data too, since the mesh then turns empty and a kept picture of it is out of
    // date.
    ++version_;
    // Out-of-range indices would make the driver read past the buffer: refuse them, keeping the submesh count so
    // that draws naming a submesh stay valid and draw nothing.
    std::string reason;
    MeshData empty;
    bool valid = input.Validate(&reason);
    if (!valid) {
        log::Error("mesh '{}' not uploaded: {}", input.name, reason);
        empty.submeshes.resize(std::max<std::size_t>(1, input.submeshes.size()));
    }
    const MeshData& data = valid ? input : empty;
    // Scratch space that keeps its capacity between calls, so frequent updates seldom allocate.
    thread_local std::vector<std::uint8_t> vertexBytes;
    thread_local std::vector<std::uint32_t> indices;
    // Both bone arrays must cover every vertex; otherwise the mesh is uploaded unskinned.
    bool skinned = !data.boneIndices.empty() && data.boneIndices.size() == data.VertexCount() &&
                   data.boneWeights.size() == data.VertexCount();
    if (skinned)
        Fill<SkinnedVertex>(data, vertexBytes);
    else
        Fill<Vertex>(data, vertexBytes);

    indices.clear();
    submeshes_.clear();
    for (const auto& sub : data.submeshes) {
        // The start is taken before the indices are appended, and counts indices, not bytes:
        // submeshes of 6 and 3 indices become {0, 6} and {6, 3}.
        submeshes_.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(sub.size())});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    vertexCount_ = data.VertexCount();
    bounds_ = data.bounds;

    // Must be bound before the uploads: the index buffer binding belongs to the bound vertex
    // array, so Upload would otherwise change another mesh's.
    glBindVertexArray(vao_);
    Upload(GL_ARRAY_BUFFER, vertices_, vertexBytes_, vertexBytes.data(), vertexBytes.size(), usage_);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indexBytes_, indices.data(), indices.size() * 4, usage_);
    {
        // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER, which Upload left
        // bound. They are set on every update because the stride changes when skinning comes or
        // goes.
        GLsizei stride = skinned ? sizeof(SkinnedVertex) : sizeof(Vertex);
        auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(gl_layout::kPosition);
        glVertexAttribPointer(gl_layout::kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
        glEnableVertexAttribArray(gl_layout::kNormal);
        glVertexAttribPointer(gl_layout::kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(gl_layout::kUv);
        glVertexAttribPointer(gl_layout::kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(gl_layout::kColor);
        glVertexAttribPointer(gl_layout::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
        if (skinned) {
            glEnableVertexAttribArray(gl_layout::kBoneIndices);
            // The integer variant hands the shader whole bone numbers; the plain call would
            // convert them to floats.
            glVertexAttribIPointer(gl_layout::kBoneIndices, 2, GL_UNSIGNED_BYTE, stride,
                                   at(offsetof(SkinnedVertex, bones)));
            glEnableVertexAttribArray(gl_layout::kBoneWeight);
            glVertexAttribPointer(gl_layout::kBoneWeight, 1, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(SkinnedVertex, weight)));
        } else {
            // A mesh that was skinned before would otherwise go on fetching bone data with the old
            // stride and offsets.
            glDisableVertexAttribArray(gl_layout::kBoneIndices);
            glDisableVertexAttribArray(gl_layout::kBoneWeight);
        }
    }
    skinned_ = skinned;
    glBindVertexArray(0);
}

}  // namespace hearth
