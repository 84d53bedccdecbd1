#pragma once
// Pictures, shaders and materials as content.
//
//   art/rice.svg, art/wood.png      -> TextureAsset (SVG files are turned into PNG pictures when the game is built)
//   {"type": "Shader", "model": "Lit", "declarations": "...", "vertex": "...", "surface": "..."}
//   {"type": "Material", "shader": "lit" | "unlit" | "shaders/rollup", "color": "salmon", "texture": "art/fish.svg",
//    "tiling": [2, 1], "highlight": 0.6, "blend": "Opaque", "cull": "Back", "floats": {"_Wave": 0.2}}

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

#include <map>
#include <memory>
#include <string>

namespace hearth {

class TextureAsset : public Asset {
public:
    bool OnLoaded(ReadContext& context) override;
    /// The GPU texture; needs a live window. Made on first use.
    const std::shared_ptr<Texture>& Gpu();
    std::string FilePath() const { return file_; }

    TextureSettings settings;

private:
    std::string file_;
    std::shared_ptr<Texture> gpu_;
    bool failed_ = false;
};

class ShaderAsset : public Asset {
public:
    void Describe(Fields& f) override;
    const std::shared_ptr<Shader>& Gpu();

    ShaderModel model = ShaderModel::Lit;
    std::string declarations, vertex, surface;

private:
    std::shared_ptr<Shader> gpu_;
    bool failed_ = false;
};

class MaterialAsset : public Asset {
public:
    void Describe(Fields& f) override;
    /// The material; needs a live window. Made on first use; shared by every renderer that uses the asset.
    const std::shared_ptr<Material>& Gpu();

    std::string shader = "lit";  ///< "lit", "unlit", or the path of a Shader file.
    Color color{1.f};
    std::shared_ptr<TextureAsset> texture;
    Vec2 tiling{1.f, 1.f};
    Vec2 offset{0.f, 0.f};
    float highlight = 0.2f;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    std::optional<int> queue;
    float cutoff = 0.f;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, std::shared_ptr<TextureAsset>> textures;

private:
    std::shared_ptr<Material> gpu_;
};

/// A picture by content path, or a render texture by the name a camera draws into; null (logged once) when there is
/// neither. Needs a live window.
const Texture* PictureNamed(std::string_view name);

/// The house shaders, set by whoever made the renderer; materials use them until content names its own.
struct HouseShaders {
    static void Set(std::shared_ptr<Shader> lit, std::shared_ptr<Shader> unlit);
    static std::shared_ptr<Shader> Lit();
    static std::shared_ptr<Shader> Unlit();
};

}  // namespace hearth

