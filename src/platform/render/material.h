#pragma once
// A shader with named values and a render state. Materials are shared assets: edit a copy (Clone) for per-object
// values, or better, give the draw a property block.

#include "platform/base/enum_names.h"
#include "platform/render/property_block.h"
#include "platform/render/shader.h"

#include <memory>

namespace hearth {

enum class BlendMode : std::uint8_t {
    Opaque,
    AlphaBlend,  ///< Sorted back to front, after the opaque draws.
    Additive,    ///< As AlphaBlend, but adds.
};
enum class CullMode : std::uint8_t { Back, Front, Off };

/// Render queues: lower draws first. Transparent materials default to kQueueTransparent.
inline constexpr int kQueueBackground = 1000;
inline constexpr int kQueueOpaque = 2000;
inline constexpr int kQueueTransparent = 3000;
inline constexpr int kQueueOverlay = 4000;

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    int queue = kQueueOpaque;
};

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader) {
        return std::make_shared<Material>(std::move(shader));
    }
    /// A copy with its own values.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    PropertyBlock& Values() { return values_; }
    const PropertyBlock& Values() const { return values_; }
    void SetFloat(std::string_view name, float value) { values_.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { values_.SetColor(name, value); }
    void SetVector(std::string_view name, Vec4 value) { values_.SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        values_.SetTexture(name, std::move(texture));
    }

    /// Highlight strength (rice 0.1 ... coins 0.9): the _Highlight value.
    void SetHighlight(float strength);
    float Highlight() const;

    RenderState state;
    /// Sets blend and the matching defaults: transparent modes stop writing depth and move to the transparent queue.
    void SetBlend(BlendMode blend);

private:
    std::shared_ptr<Shader> shader_;
    PropertyBlock values_;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::BlendMode, Opaque, AlphaBlend, Additive);

HEARTH_ENUM_NAMES(hearth::CullMode, Back, Front, Off);
