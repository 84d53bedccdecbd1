/*
 * Finds picture files, shader sources and material settings in content and turns them into GPU
 * objects the first time they are asked for. A material's Gpu() pulls in the Gpu() of its shader
 * and textures, so one call can build the whole chain. Textures and shaders remember a failed
 * build, so it is neither retried nor logged again. A material that finds no program at all keeps
 * nothing and tries again on the next call, which lets the house shaders arrive later.
 */
#include "platform/graphics/materials.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/render_targets.h"

#include <map>
#include <set>

#include <filesystem>

namespace hearth {

namespace {
// A static inside a function is built on the first call, so code running during static
// initialization can use it whatever the order of the source files.
std::shared_ptr<Shader>& HouseLit() {
    static std::shared_ptr<Shader> shader;
    return shader;
}
std::shared_ptr<Shader>& HouseUnlit() {
    static std::shared_ptr<Shader> shader;
    return shader;
}
}  // namespace

void HouseShaders::Set(std::shared_ptr<Shader> lit, std::shared_ptr<Shader> unlit) {
    HouseLit() = std::move(lit);
    HouseUnlit() = std::move(unlit);
}
std::shared_ptr<Shader> HouseShaders::Lit() { return HouseLit(); }
std::shared_ptr<Shader> HouseShaders::Unlit() { return HouseUnlit(); }

// ---- textures

bool TextureAsset::OnLoaded(ReadContext& context) {
    std::string path = AssetPath();
    // An SVG source is drawn into a PNG of the same name when the game is built.
    if (std::filesystem::path(path).extension() == ".svg") path = std::filesystem::path(path).replace_extension(".png").string();
    Content* content = Content::TryCurrent();
    // With no current content, the asset path is used as it stands, so a relative one is looked up
    // from the working directory.
    file_ = content ? content->FilePath(path) : path;
    if (!std::filesystem::is_regular_file(file_)) {
        log::Error("{}: the picture '{}' is missing (SVG pictures are made by the build)", AssetPath(), file_);
        return false;
    }
    return true;
}

const std::shared_ptr<Texture>& TextureAsset::Gpu() {
    if (!gpu_ && !failed_) {
        std::string why;
        gpu_ = Texture::FromFile(file_, settings, &why);
        if (!gpu_) {
            failed_ = true;
            log::Error("{}: {}", AssetPath(), why);
        }
    }
    return gpu_;
}

// The value is never read; initializing it runs the registrations. Both extensions make the same
// asset type, since OnLoaded maps an .svg path to its .png.
[[maybe_unused]] static const bool pngRegistered = [] {
    AssetRegistry::Add(".png", [] { return std::static_pointer_cast<Asset>(std::make_shared<TextureAsset>()); });
    AssetRegistry::Add(".svg", [] { return std::static_pointer_cast<Asset>(std::make_shared<TextureAsset>()); });
    return true;
}();

namespace {
// The content owns the pictures; these only remember them, and which names had none.
std::map<std::string, std::weak_ptr<TextureAsset>, std::less<>> pictures;
std::set<std::string, std::less<>> missing;
HEARTH_STATIC_RESET([] {
    pictures.clear();
    missing.clear();
});
}  // namespace

const Texture* PictureNamed(std::string_view name) {
    // Targets are looked up first, so one hides a content picture of the same name, and a name
    // already listed as missing still works once a target takes it.
    if (auto target = render_targets::Find(name)) return target->Color().get();  // They may be remade: no cache.
    if (auto it = pictures.find(name); it != pictures.end())
        if (auto asset = it->second.lock()) return asset->Gpu().get();
    if (missing.contains(name)) return nullptr;
    std::shared_ptr<TextureAsset> asset;
    if (Content* content = Content::TryCurrent()) asset = content->Load<TextureAsset>(name);
    if (!asset) {
        log::Error("No picture '{}'", name);
        missing.emplace(name);
        return nullptr;
    }
    // Assignment, not emplace, because an expired entry may still sit under this name and has to
    // be replaced.
    pictures[std::string(name)] = asset;
    return asset->Gpu().get();
}

// ---- shaders

void ShaderAsset::Describe(Fields& f) {
    f("model", model);
    f("declarations", declarations);
    f("vertex", vertex);
    f("surface", surface);
}

const std::shared_ptr<Shader>& ShaderAsset::Gpu() {
    if (!gpu_ && !failed_) {
        std::string why;
        gpu_ = Shader::Create({AssetPath(), model, declarations, vertex, surface}, &why);
        if (!gpu_) {
            failed_ = true;
            log::Error("{}: the shader does not build: {}", AssetPath(), why);
        }
    }
    return gpu_;
}
HEARTH_ASSET_NAMED(ShaderAsset, "Shader");

// ---- materials

void MaterialAsset::Describe(Fields& f) {
    f("shader", shader);
    f("color", color);
    f("texture", texture);
    f("tiling", tiling);
    f("offset", offset);
    f("highlight", highlight);
    f("blend", blend);
    f("cull", cull);
    f("queue", queue);
    f("cutoff", cutoff);
    f("floats", floats);
    f("vectors", vectors);
    f("textures", textures);
}

const std::shared_ptr<Material>& MaterialAsset::Gpu() {
    // Once made, the material is returned as it is: later edits to this asset's fields do not
    // reach it.
    if (gpu_) return gpu_;
    std::shared_ptr<Shader> program;
    if (shader == "lit") program = HouseShaders::Lit();
    else if (shader == "unlit") program = HouseShaders::Unlit();
    else if (auto asset = Content::Current().Load<ShaderAsset>(shader)) program = asset->Gpu();
    if (!program) {
        log::Error("{}: no shader '{}', drawing with the lit one", AssetPath(), shader);
        program = HouseShaders::Lit();
    }
    if (!program) return gpu_;  // No renderer yet.
    gpu_ = Material::Create(program);
    gpu_->SetColor("_Color", color);
    // Tiling goes in x and y, offset in z and w: tiling (2, 1) with offset (0, 0.5) is sent as (2,
    // 1, 0, 0.5).
    gpu_->SetVector("_MainTex_ST", Vec4(tiling, offset));
    gpu_->SetHighlight(highlight);
    if (cutoff > 0.f) gpu_->SetFloat("_Cutoff", cutoff);
    if (texture && texture->Gpu()) gpu_->SetTexture("_MainTex", texture->Gpu());
    // The named values are set after the fixed fields, so an entry for "_Cutoff" here comes after
    // `cutoff`. Textures that failed to load are skipped.
    for (const auto& [name, value] : floats) gpu_->SetFloat(name, value);
    for (const auto& [name, value] : vectors) gpu_->SetVector(name, value);
    for (const auto& [name, value] : textures)
        if (value && value->Gpu()) gpu_->SetTexture(name, value->Gpu());
    gpu_->SetBlend(blend);
    gpu_->state.cull = cull;
    // Written after the blend mode and only when content gives a queue; otherwise the material
    // keeps the one it has.
    if (queue) gpu_->state.queue = *queue;
    return gpu_;
}
HEARTH_ASSET_NAMED(MaterialAsset, "Material");

}  // namespace hearth
