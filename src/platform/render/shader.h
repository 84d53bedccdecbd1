#pragma once
// Shaders made from content's GLSL hooks around our own lighting. Every lit shader lights by the same recipe; content
// only bends vertices and chooses the surface.
//
// GLSL ES 3.00 hooks (statement bodies; helper functions and uniforms go in `declarations`, seen by both stages):
//   vertex:  void VertexHook(inout ObjectVertex v)
//            struct ObjectVertex { vec3 position; vec3 normal; vec2 uv; vec4 color; vec4 custom; };
//            Object space, after skinning. `custom` reaches the surface hook.
//   surface: void SurfaceHook(inout Surface s)
//            struct Surface { vec4 albedo; float highlight; vec3 normal; vec2 uv; vec4 color; vec4 custom;
//                             vec3 objectPosition; vec3 worldPosition; };
//            `albedo` arrives as _MainTex x _Color x vertex colour, `highlight` as _Highlight, `normal` in world space
//            facing the viewer; `objectPosition` is the vertex's position before the vertex hook. May `discard`.
// Any uniform that is not the shader's own (named kel_...) is a property, set by material, block or global value.
// Standard properties: _MainTex (texture, white when unset), _MainTex_ST (tiling xy, offset zw), _Color (tint),
// _Highlight (highlight strength), _Cutoff (alpha below which fragments are dropped, in shaders made with alphaCutoff).

#include "platform/base/enum_names.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/property_block.h"

namespace hearth {

enum class ShaderModel : std::uint8_t {
    Lit,    ///< The house lighting recipe with shadows and fog.
    Unlit,  ///< Albedo as it is, with fog.
};

struct ShaderSource {
    std::string name;
    ShaderModel model = ShaderModel::Lit;
    std::string declarations;
    std::string vertexHook;
    std::string surfaceHook;
    /// Drops fragments whose alpha is below _Cutoff. Off by default: dropping fragments stops early depth tests,
    /// which software rasterisers lean on.
    bool alphaCutoff = false;
};

class Shader {
public:
    /// Null with the compiler's message in `error` when the GLSL does not build.
    static std::shared_ptr<Shader> Create(const ShaderSource& source, std::string* error = nullptr);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    ShaderModel Model() const { return model_; }
    /// Whether the shader reads this property in any stage.
    bool Uses(PropertyId id) const;

    struct Uniform {
        PropertyId id;
        int location;
        std::uint32_t type;  ///< GL type.
        int count;
        int unit;  ///< Texture unit for samplers, else -1.
    };
    /// One GL program per pass.
    struct Program {
        std::uint32_t id = 0;
        std::vector<Uniform> properties;
        // Locations of the renderer's own uniforms.
        int viewProjection = -1, cameraPosition = -1, skinned = -1, bones = -1;
        int toSun = -1, sunColor = -1, ambientGround = -1, ambientSky = -1, fogColor = -1, fogRange = -1;
        int shadowMatrix = -1, shadowMap = -1, shadowTexel = -1, shadowOffset = -1, receiveShadow = -1;
        int cutoff = -1;
        std::uint64_t passSerial = 0;  ///< The pass whose shared values were last set.
    };
    Program& Main() { return main_; }
    Program& ShadowCaster() { return shadow_; }

private:
    Shader() = default;
    std::string name_;
    ShaderModel model_ = ShaderModel::Lit;
    Program main_, shadow_;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::ShaderModel, Lit, Unlit);
