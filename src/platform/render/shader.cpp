/*
 * Builds each shader as a pair of GL programs, one for camera passes and one for shadow maps, by
 * joining fixed GLSL text with a source's declarations and hooks. Create assembles the texts,
 * Build compiles and links them, and Locate then records where the uniforms live. Names starting
 * with kel_ are set by the renderer itself, while the remaining uniforms become a property list to
 * be filled from materials. Both programs share one vertex text, so shadows follow the same vertex
 * movement as the picture. A GL context must be current from creation to destruction.
 */
#include "platform/render/shader.h"

#include "platform/base/log.h"
#include "platform/render/gl_layout.h"
#include "platform/render/gl_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstring>

namespace hearth {

namespace gl_program {

namespace {

// Returns 0 on failure, with the reason in `log` and the shader object already deleted, so the
// caller has nothing to release.
GLuint Compile(GLenum stage, const std::string& text, std::string* log) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[4096] = {};
        // Longer messages are cut to the buffer, and the terminating zero always fits.
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        *log = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", buffer);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Returns the linked program, or 0 with every object made here deleted. The message goes to
// `error` when one is given and to the log otherwise.
std::uint32_t Build(const std::string& vertex, const std::string& fragment, const std::string& name,
                    std::string* error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, &log);
    // The fragment stage is not tried after a failed vertex stage, so `log` keeps the first
    // failure.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, &log) : 0;
    GLuint program = 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[4096] = {};
            glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
            log = fmt::format("link: {}", buffer);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A linked program no longer needs its shader objects. While attached they are only marked,
    // and GL frees them together with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program) {
        std::string message = fmt::format("shader {}: {}", name, log);
        if (error)
            *error = message;
        else
            log::Error("{}", message);
    }
    return program;
}

}  // namespace gl_program

namespace {

// The version line must be the very first text of a GLSL ES 3.00 shader, so this goes before all
// defines. Fragment shaders have no default precision for float or sampler2DShadow, so leaving
// these out would fail to compile.
constexpr const char* kHeader = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2DShadow;
)";

// Locations 0 to 5 come per vertex, 6 to 13 per instance in the order AppendInstance writes them:
// four world columns, three normal columns, colour. The renderer sets attributes by number, so a
// location changed here must change there too.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 kel_aPosition;
layout(location = 1) in vec3 kel_aNormal;
layout(location = 2) in vec2 kel_aUv;
layout(location = 3) in vec4 kel_aColor;
layout(location = 4) in uvec2 kel_aBones;
layout(location = 5) in float kel_aBoneWeight;
layout(location = 6) in vec4 kel_aWorld0;
layout(location = 7) in vec4 kel_aWorld1;
layout(location = 8) in vec4 kel_aWorld2;
layout(location = 9) in vec4 kel_aWorld3;
layout(location = 10) in vec3 kel_aNormal0;
layout(location = 11) in vec3 kel_aNormal1;
layout(location = 12) in vec3 kel_aNormal2;
layout(location = 13) in vec4 kel_aDrawColor;

uniform mat4 kel_viewProjection;
uniform int kel_skinned;
uniform mat4 kel_bones[KEL_MAX_BONES];

out vec3 kel_vWorldPosition;
out vec3 kel_vObjectPosition;
out vec3 kel_vNormal;
out vec2 kel_vUv;
out vec4 kel_vColor;
out vec4 kel_vCustom;
out vec4 kel_vDrawColor;

struct ObjectVertex { vec3 position; vec3 normal; vec2 uv; vec4 color; vec4 custom; };
)";

// Skinning comes first, then the hook, then the world matrix, so hooks work on the posed vertex in
// object space. Two bones are blended by one weight: 0.25 takes three quarters of bone x and one
// quarter of bone y. The object position passed on is the raw attribute, so patterns based on it
// stay fixed to the surface while it bends.
constexpr const char* kVertexMain = R"(
void main() {
    ObjectVertex v = ObjectVertex(kel_aPosition, kel_aNormal, kel_aUv, kel_aColor, vec4(0.0));
    if (kel_skinned != 0) {
        mat4 skin = kel_bones[kel_aBones.x] * (1.0 - kel_aBoneWeight) + kel_bones[kel_aBones.y] * kel_aBoneWeight;
        v.position = (skin * vec4(v.position, 1.0)).xyz;
        v.normal = mat3(skin) * v.normal;
    }
    kel_vObjectPosition = kel_aPosition;
    VertexHook(v);
    mat4 world = mat4(kel_aWorld0, kel_aWorld1, kel_aWorld2, kel_aWorld3);
    vec4 worldPosition = world * vec4(v.position, 1.0);
    kel_vWorldPosition = worldPosition.xyz;
    kel_vNormal = mat3(kel_aNormal0, kel_aNormal1, kel_aNormal2) * v.normal;
    kel_vUv = v.uv;
    kel_vColor = v.color;
    kel_vCustom = v.custom;
    kel_vDrawColor = kel_aDrawColor;
    gl_Position = kel_viewProjection * worldPosition;
}
)";

// Shared by all fragment programs, ahead of the hook and main. Since _Color is a macro for the
// instance colour, no uniform of that name exists. Back faces get their normal flipped towards the
// viewer. Fog grows linearly with distance: a range of 10 to 30 gives 0.5 at distance 20. The
// lower bound of 1e-4 avoids dividing by zero when start and end are equal.
constexpr const char* kFragment = R"(
in vec3 kel_vWorldPosition;
in vec3 kel_vObjectPosition;
in vec3 kel_vNormal;
in vec2 kel_vUv;
in vec4 kel_vColor;
in vec4 kel_vCustom;
// The draw's colour comes per instance, so that draws differing only in colour share one call.
in vec4 kel_vDrawColor;
#define _Color kel_vDrawColor

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Highlight;
uniform float _Cutoff;
uniform vec3 kel_cameraPosition;
uniform vec3 kel_fogColor;
uniform vec2 kel_fogRange;

struct Surface {
    vec4 albedo; float highlight; vec3 normal; vec2 uv; vec4 color; vec4 custom;
    vec3 objectPosition; vec3 worldPosition;
};

Surface kel_BaseSurface() {
    Surface s;
    s.uv = kel_vUv;
    s.color = kel_vColor;
    s.albedo = texture(_MainTex, kel_vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * kel_vColor;
    s.highlight = _Highlight;
    vec3 n = normalize(kel_vNormal);
    s.normal = gl_FrontFacing ? n : -n;
    s.custom = kel_vCustom;
    s.objectPosition = kel_vObjectPosition;
    s.worldPosition = kel_vWorldPosition;
    return s;
}

// Squared colour in, faded towards the fog's squared colour by distance.
vec3 kel_Fog(vec3 color, vec3 worldPosition) {
    float d = distance(worldPosition, kel_cameraPosition);
    float f = clamp((d - kel_fogRange.x) / max(kel_fogRange.y - kel_fogRange.x, 1e-4), 0.0, 1.0);
    return mix(color, kel_fogColor * kel_fogColor, f);
}
)";

// Albedo is squared to approximate linear light and the square root undoes this at the end, so
// lighting and fog are added in between. Sunlight reaches a little past the edge of the lit side:
// dot product 0.3 gives (0.3 + 0.15) / 0.9 = 0.5 and a smoothstep of 0.5, and at -0.15 it is gone.
// The shadow dims sun and highlight but not ambient or rim. Points outside the map count as lit.
constexpr const char* kLitMain = R"(
uniform vec3 kel_toSun;
uniform vec3 kel_sunColor;
uniform vec3 kel_ambientGround;
uniform vec3 kel_ambientSky;
uniform mat4 kel_shadowMatrix;
uniform sampler2DShadow kel_shadowMap;
uniform float kel_shadowTexel;
uniform float kel_shadowOffset;
uniform int kel_receiveShadow;

out vec4 kel_out;

float kel_Shadow(vec3 worldPosition, vec3 normal) {
    if (kel_receiveShadow == 0) return 1.0;
    // Looked up a little along the normal so that lit faces do not shadow themselves.
    vec3 p = (kel_shadowMatrix * vec4(worldPosition + normal * kel_shadowOffset, 1.0)).xyz;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Two filtered taps, each a 2x2 compare, make a soft edge a few texels wide.
    vec2 o = vec2(0.75, 0.35) * kel_shadowTexel;
    float lit = texture(kel_shadowMap, vec3(p.xy + o, p.z)) + texture(kel_shadowMap, vec3(p.xy - o, p.z));
    return lit * 0.5;
}

void main() {
    Surface s = kel_BaseSurface();
    SurfaceHook(s);
#ifdef KEL_CUTOFF
    if (s.albedo.a < _Cutoff) discard;
#endif
    vec3 n = normalize(s.normal);
    vec3 v = normalize(kel_cameraPosition - s.worldPosition);
    vec3 albedo = s.albedo.rgb * s.albedo.rgb;
    vec3 ambient = mix(kel_ambientGround, kel_ambientSky, n.y * 0.5 + 0.5);
    float shadow = kel_Shadow(s.worldPosition, n);
    float nl = dot(n, kel_toSun);
    vec3 sun = kel_sunColor * (smoothstep(-0.15, 0.75, nl) * shadow);
    float facing = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    float rim = 0.25 * facing * facing * facing;
    vec3 h = normalize(kel_toSun + v);
    // x^32 by squaring: pow costs a log and an exp per pixel.
    float spec = max(dot(n, h), 0.0);
    spec *= spec; spec *= spec; spec *= spec; spec *= spec; spec *= spec;
    float highlight = s.highlight * spec * shadow * step(0.0, nl);
    vec3 color = albedo * (ambient + sun + rim) + kel_sunColor * highlight;
    kel_out = vec4(sqrt(kel_Fog(color, s.worldPosition)), s.albedo.a);
}
)";

// Without fog the square and the root cancel out, so the surface colour comes through unchanged;
// squaring matters only for the blend with the fog colour.
constexpr const char* kUnlitMain = R"(
out vec4 kel_out;

void main() {
    Surface s = kel_BaseSurface();
    SurfaceHook(s);
#ifdef KEL_CUTOFF
    if (s.albedo.a < _Cutoff) discard;
#endif
    kel_out = vec4(sqrt(kel_Fog(s.albedo.rgb * s.albedo.rgb, s.worldPosition)), s.albedo.a);
}
)";

// Depth only; a surface hook or cutoff still runs so that what it drops casts no shadow.
constexpr const char* kShadowMain = R"(
out vec4 kel_out;

void main() {
#ifdef KEL_SHADOW_SURFACE
    Surface s = kel_BaseSurface();
    SurfaceHook(s);
#ifdef KEL_CUTOFF
    if (s.albedo.a < _Cutoff) discard;
#endif
#endif
    kel_out = vec4(1.0);
}
)";

// Fills in the uniform locations of a linked program and lists its material properties. A location
// is -1 where the program does not use the name, and GL ignores a set to -1, so the renderer can
// set most of them without asking.
void Locate(Shader::Program& p) {
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.viewProjection = at("kel_viewProjection");
    p.cameraPosition = at("kel_cameraPosition");
    p.skinned = at("kel_skinned");
    p.bones = at("kel_bones");
    p.toSun = at("kel_toSun");
    p.sunColor = at("kel_sunColor");
    p.ambientGround = at("kel_ambientGround");
    p.ambientSky = at("kel_ambientSky");
    p.fogColor = at("kel_fogColor");
    p.fogRange = at("kel_fogRange");
    p.shadowMatrix = at("kel_shadowMatrix");
    p.shadowMap = at("kel_shadowMap");
    p.shadowTexel = at("kel_shadowTexel");
    p.shadowOffset = at("kel_shadowOffset");
    p.receiveShadow = at("kel_receiveShadow");
    p.cutoff = at("_Cutoff");

    // Setting a sampler's unit acts on the bound program, so it has to be bound here. The units
    // are stored in the program and need no setting at draw time.
    glUseProgram(p.id);
    if (p.shadowMap >= 0) glUniform1i(p.shadowMap, gl_layout::kShadowUnit);
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        // These are set by the renderer or by GL itself; listed as properties, they would be
        // overwritten with material values or zeros.
        if (std::strncmp(name, "kel_", 4) == 0 || std::strncmp(name, "gl_", 3) == 0) continue;
        if (char* bracket = std::strchr(name, '[')) *bracket = 0;  // arrays report "name[0]"
        // A unit of -1 marks a plain value. ApplyProperties binds a texture where the unit is 0 or
        // more.
        Shader::Uniform u{PropertyIdOf(name), glGetUniformLocation(p.id, name), type, size, -1};
        if (type == GL_SAMPLER_2D) {
            // Units count up from 0 in the order GL reports the samplers. They must not reach
            // kShadowUnit, where the renderer binds the shadow map.
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
        }
        p.properties.push_back(u);
    }
    glUseProgram(0);
}

}  // namespace

// Returns null if either program fails to build; the half-made shader is then destroyed and its
// destructor deletes whichever program did build.
std::shared_ptr<Shader> Shader::Create(const ShaderSource& source, std::string* error) {
    std::string common = fmt::format("{}#define KEL_MAX_BONES {}\n{}", kHeader, gl_layout::kMaxBones,
                                     source.alphaCutoff ? "#define KEL_CUTOFF\n" : "");
    std::string vertex = common + kVertex + source.declarations + "\nvoid VertexHook(inout ObjectVertex v) {\n" +
                         source.vertexHook + "\n}\n" + kVertexMain;
    // The defines have to stand before the shared text and main, which test them. The hook's text
    // becomes the body of a function, so an empty hook is an empty function and main can call it
    // regardless.
    auto fragmentWith = [&](const char* defines, const char* main) {
        return common + defines + kFragment + source.declarations + "\nvoid SurfaceHook(inout Surface s) {\n" +
               source.surfaceHook + "\n}\n" + main;
    };
    std::string fragment = fragmentWith("", source.model == ShaderModel::Lit ? kLitMain : kUnlitMain);
    // Only a cutoff or a surface hook can discard pixels, so other shaders skip reading the
    // surface in the shadow pass. A vertex hook does not count here, since the shadow program runs
    // it anyway.
    bool shadowSurface = source.alphaCutoff || !source.surfaceHook.empty();
    std::string shadowFragment = fragmentWith(shadowSurface ? "#define KEL_SHADOW_SURFACE\n" : "", kShadowMain);

    std::shared_ptr<Shader> shader(new Shader());
    shader->name_ = source.name;
    shader->model_ = source.model;
    shader->main_.id = gl_program::Build(vertex, fragment, source.name, error);
    if (!shader->main_.id) return nullptr;
    shader->shadow_.id = gl_program::Build(vertex, shadowFragment, source.name + " (shadow)", error);
    if (!shader->shadow_.id) return nullptr;
    // Locations can differ between the two programs even for the same name, so each is looked up
    // separately.
    Locate(shader->main_);
    Locate(shader->shadow_);
    return shader;
}

// An id is 0 where Create stopped before or at that program.
Shader::~Shader() {
    if (main_.id) glDeleteProgram(main_.id);
    if (shadow_.id) glDeleteProgram(shadow_.id);
}

// True if either program reads the property. Uniforms the GL compiler dropped as unused are not in
// the lists, and _Color is not either, because it arrives as instance data.
bool Shader::Uses(PropertyId id) const {
    for (const Uniform& u : main_.properties)
        if (u.id == id) return true;
    for (const Uniform& u : shadow_.properties)
        if (u.id == id) return true;
    return false;
}

}  // namespace hearth
