#pragma once
// Drawing scene objects: a MeshFilter holds the geometry, a MeshRenderer draws it with one material per submesh.
// Geometry and materials from content are shared; a filter asked for its own copy (to bend, bake or cut it) gets
// one, and copies of the object get their own too. Per-object shader values go in the renderer's property block.

#include "platform/graphics/materials.h"
#include "platform/graphics/shapes.h"
#include "platform/render/property_block.h"
#include "platform/scene/component.h"

#include <memory>
#include <optional>
#include <vector>

namespace hearth {

class Mesh;

class MeshFilter : public Component {
public:
    void Describe(Fields& f) override { f("mesh", mesh_); }
    void OnCopied(const Component& original) override;

    /// The shared mesh (from content), or this filter's own.
    const std::shared_ptr<MeshAsset>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<MeshAsset> mesh);
    /// This filter's own geometry, copied from the shared mesh on first use. Call MarkChanged after editing it.
    MeshData& OwnData();
    bool HasOwnMesh() const { return own_; }
    /// Replaces the geometry with this filter's own.
    void SetOwnData(MeshData data);
    void MarkChanged() { ++version_; }
    const MeshData* Data() const { return mesh_ ? &mesh_->Data() : nullptr; }
    Box LocalBounds() const;

    /// The GPU mesh, uploaded or refreshed as needed. Needs a live window.
    Mesh* Gpu();

private:
    std::shared_ptr<MeshAsset> mesh_;
    bool own_ = false;
    std::uint64_t version_ = 0, uploaded_ = 0;
    std::shared_ptr<Mesh> ownGpu_;
};

class MeshRenderer : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCopied(const Component& original) override;

    std::vector<std::shared_ptr<MaterialAsset>> materials;  ///< One per submesh; the last serves the rest.
    bool castShadows = false;
    bool receiveShadows = true;
    int sortingOrder = 0;

    /// Per-object values over the material's (colours, the roll-up's numbers).
    PropertyBlock& Properties() { return properties_; }
    const PropertyBlock& Properties() const { return properties_; }
    /// Sets "_Color" in the property block.
    void SetColor(Color color) { properties_.SetColor("_Color", color); }
    /// A submesh's own values, drawn for that submesh over the shared block, so that each material slot can take its
    /// own colour; the shared values it does not set still reach it, also when they change later. Empty at first.
    PropertyBlock& SubmeshProperties(std::size_t submesh);
    /// What a draw of the submesh reads: the shared values with the submesh's own over them.
    const PropertyBlock& PropertiesFor(std::size_t submesh) const;
    bool HasSubmeshProperties(std::size_t submesh) const {
        return submesh < submeshProperties_.size() && submeshProperties_[submesh].has_value();
    }
    /// A material made in code for one submesh, in place of the content one.
    void SetMaterial(std::size_t submesh, std::shared_ptr<Material> material);
    Material* MaterialFor(std::size_t submesh);
    /// Bounds in world space.
    Box WorldBounds() const;

private:
    PropertyBlock properties_;
    struct SubmeshValues {
        PropertyBlock own;
        // The shared values with `own` over them, made again when either changed.
        mutable PropertyBlock merged;
        mutable std::uint32_t sharedVersion = 0, ownVersion = 0;
        mutable bool made = false;
    };
    std::vector<std::optional<SubmeshValues>> submeshProperties_;
    std::vector<std::shared_ptr<Material>> overrides_;
    std::optional<Color> color_;
};

/// Two-bone skinning: each vertex follows a pair of bones (objects) by its weights. Bind poses are the bones' poses
/// relative to the renderer when it wakes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    void Describe(Fields& f) override;
    void Awake() override;
    /// Bone matrices in the renderer's space for this frame.
    const std::vector<Mat4>& BoneMatrices();

    std::vector<Handle<Object>> bones;

private:
    std::vector<Mat4> inverseBind_;
    std::vector<Mat4> matrices_;
};

}  // namespace hearth
