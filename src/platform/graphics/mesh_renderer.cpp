/*
 * Supplies what drawing a scene object takes: a GPU mesh, a material and shader values for each
 * submesh, world bounds and bone matrices. A filter shows either a shared mesh asset or geometry
 * of its own, and a version counter tells when its own needs uploading again. Renderers are listed
 * with the GraphicsSystem from OnEnable to OnDisable. Merged shader values are cached and compared
 * by version when read, so setters need not notify anyone.
 */
#include "platform/graphics/mesh_renderer.h"

#include "platform/graphics/graphics_system.h"
#include "platform/render/mesh.h"
#include "platform/scene/world.h"

namespace hearth {

// ---- MeshFilter

void MeshFilter::OnCopied(const Component& original) {
    // A copy never shares geometry that its original may still bend.
    const auto& from = static_cast<const MeshFilter&>(original);
    // The data is passed by value, which gives the copy a separate MeshAsset. A shared mesh needs
    // nothing here.
    if (from.own_ && from.mesh_) SetOwnData(from.mesh_->Data());
}

void MeshFilter::SetSharedMesh(std::shared_ptr<MeshAsset> mesh) {
    mesh_ = std::move(mesh);
    own_ = false;
    ownGpu_.reset();
    MarkChanged();
}

MeshData& MeshFilter::OwnData() {
    if (!own_) SetOwnData(mesh_ ? mesh_->Data() : MeshData{});
    // The cast is sound only because the line above ensures own_: a mesh shared with other filters
    // is never handed out for writing here.
    return const_cast<MeshData&>(mesh_->Data());
}

void MeshFilter::SetOwnData(MeshData data) {
    mesh_ = MeshAsset::FromData(std::move(data));
    own_ = true;
    ownGpu_.reset();
    MarkChanged();
}

Box MeshFilter::LocalBounds() const { return mesh_ ? mesh_->Data().bounds : Box{}; }

Mesh* MeshFilter::Gpu() {
    if (!mesh_) return nullptr;
    if (!own_) return mesh_->Gpu().get();
    // Created at version 3, the mesh is left alone until MarkChanged makes it 4; the next call
    // then updates it in place. Several edits between two calls cost one upload.
    if (!ownGpu_) {
        ownGpu_ = Mesh::Create(mesh_->Data(), MeshUsage::Dynamic);
        uploaded_ = version_;
    } else if (uploaded_ != version_) {
        ownGpu_->Update(mesh_->Data());
        uploaded_ = version_;
    }
    return ownGpu_.get();
}

HEARTH_COMPONENT(MeshFilter);

// ---- MeshRenderer

void MeshRenderer::Describe(Fields& f) {
    f("materials", materials);
    f("castShadows", castShadows);
    f("receiveShadows", receiveShadows);
    f("sortingOrder", sortingOrder);
    f("color", color_);
    // Values reach a draw through the property block, so a colour read from content is copied
    // there. Without one, the block is left untouched.
    if (f.GetMode() == Fields::Mode::Read && color_) SetColor(*color_);
}

void MeshRenderer::OnCopied(const Component& original) {
    // Each copy has its own per-object values, starting as the original's.
    const auto& from = static_cast<const MeshRenderer&>(original);
    properties_ = from.properties_;
    submeshProperties_ = from.submeshProperties_;
    overrides_ = from.overrides_;
}

PropertyBlock& MeshRenderer::SubmeshProperties(std::size_t submesh) {
    // The returned reference points into this vector. Asking later for a higher submesh can move
    // the elements, so don't hold on to it.
    if (submeshProperties_.size() <= submesh) submeshProperties_.resize(submesh + 1);
    if (!submeshProperties_[submesh]) submeshProperties_[submesh].emplace();
    return submeshProperties_[submesh]->own;
}

const PropertyBlock& MeshRenderer::PropertiesFor(std::size_t submesh) const {
    if (!HasSubmeshProperties(submesh)) return properties_;
    const SubmeshValues& values = *submeshProperties_[submesh];
    if (!values.made || values.sharedVersion != properties_.Version() || values.ownVersion != values.own.Version()) {
        // Order matters: the shared values go in first so that the submesh's own replace them.
        // Clearing first drops values left from the previous merge.
        values.merged.Clear();
        values.merged.Merge(properties_);
        values.merged.Merge(values.own);
        values.sharedVersion = properties_.Version();
        values.ownVersion = values.own.Version();
        values.made = true;
    }
    return values.merged;
}

void MeshRenderer::OnEnable() { World::Current().Service<GraphicsSystem>().Add(*this); }
void MeshRenderer::OnDisable() { World::Current().Service<GraphicsSystem>().Remove(*this); }

void MeshRenderer::SetMaterial(std::size_t submesh, std::shared_ptr<Material> material) {
    if (overrides_.size() <= submesh) overrides_.resize(submesh + 1);
    overrides_[submesh] = std::move(material);
}

Material* MeshRenderer::MaterialFor(std::size_t submesh) {
    if (submesh < overrides_.size() && overrides_[submesh]) return overrides_[submesh].get();
    // This check must come before the clamp below, where size() - 1 would wrap round on an empty
    // list. With two materials, submesh 3 takes index 1.
    if (materials.empty()) return nullptr;
    const auto& asset = materials[std::min(submesh, materials.size() - 1)];
    return asset ? asset->Gpu().get() : nullptr;
}

Box MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = Get<MeshFilter>();
    if (!filter) return {Owner().Position(), Vec3(0.f)};
    return filter->LocalBounds().Transformed(Owner().LocalToWorld());
}

HEARTH_COMPONENT(MeshRenderer);

// ---- SkinnedMeshRenderer

void SkinnedMeshRenderer::Describe(Fields& f) {
    MeshRenderer::Describe(f);
    f("bones", bones);
}

void SkinnedMeshRenderer::Awake() {
    inverseBind_.clear();
    Mat4 toRenderer = Owner().WorldToLocal();
    for (const Handle<Object>& bone : bones) {
        // A missing bone still gets an entry, so that indices here keep matching those in `bones`.
        Mat4 boneInRenderer = bone ? toRenderer * bone->LocalToWorld() : Mat4(1.f);
        inverseBind_.push_back(glm::inverse(boneInRenderer));
    }
}

const std::vector<Mat4>& SkinnedMeshRenderer::BoneMatrices() {
    // A changed bone count binds again, taking the pose of this moment as the rest pose. Swapping
    // one bone for another keeps the old bind matrix.
    if (inverseBind_.size() != bones.size()) Awake();
    matrices_.resize(bones.size());
    Mat4 toRenderer = Owner().WorldToLocal();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Object* bone = bones[i].Get();
        // A bone still in its bind pose gives the identity, so its vertices stay put; one moved by
        // 1 along the renderer's x since then gives a shift of 1. Moving renderer and bones
        // together cancels out.
        matrices_[i] = bone ? toRenderer * bone->LocalToWorld() * inverseBind_[i] : Mat4(1.f);
    }
    return matrices_;
}

HEARTH_COMPONENT(SkinnedMeshRenderer);

}  // namespace hearth
