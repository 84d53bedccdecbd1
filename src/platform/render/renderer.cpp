#include "platform/render/renderer.h"

#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/render/batch2d.h"
#include "platform/render/gl_layout.h"
#include "platform/render/gl_program.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hearth {

namespace {

constexpr const char* kBatchVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 kel_aPosition;
layout(location = 1) in vec2 kel_aUv;
layout(location = 2) in vec4 kel_aColor;
layout(location = 3) in float kel_aMode;
uniform mat4 kel_viewProjection;
out vec2 kel_vUv;
out vec4 kel_vColor;
flat out int kel_vMode;
void main() {
    kel_vUv = kel_aUv;
    kel_vColor = kel_aColor;
    kel_vMode = int(kel_aMode + 0.5);
    gl_Position = kel_viewProjection * vec4(kel_aPosition, 1.0);
}
)";

constexpr const char* kBatchFragment = R"(#version 300 es
precision highp float;
in vec2 kel_vUv;
in vec4 kel_vColor;
flat in int kel_vMode;
uniform sampler2D kel_main;
uniform sampler2D kel_emoji;
uniform vec4 kel_outlineColor;
uniform float kel_outlineWidth;
uniform float kel_softness;
out vec4 kel_out;
void main() {
    if (kel_vMode == 0) {
        kel_out = texture(kel_main, kel_vUv) * kel_vColor;
    } else if (kel_vMode == 1) {
        // Distance field: 0.5 is the glyph's edge. Antialias over one pixel's change of distance.
        float d = texture(kel_main, kel_vUv).r;
        float w = max(fwidth(d) * 0.75, 1e-4) + kel_softness;
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float edge = 0.5 - kel_outlineWidth;
        float outline = kel_outlineWidth > 0.0 ? smoothstep(edge - w, edge + w, d) : 0.0;
        vec4 inner = vec4(kel_vColor.rgb, kel_vColor.a * fill);
        vec4 outer = vec4(kel_outlineColor.rgb, kel_outlineColor.a * outline * kel_vColor.a);
        float a = inner.a + outer.a * (1.0 - inner.a);
        kel_out = vec4(a > 0.0 ? (inner.rgb * inner.a + outer.rgb * outer.a * (1.0 - inner.a)) / a : inner.rgb, a);
    } else {
        vec4 c = texture(kel_emoji, kel_vUv);
        kel_out = vec4(c.rgb, c.a * kel_vColor.a);
    }
}
)";

struct Item {
    const DrawCall* draw;
    Shader::Program* program;
    const Mesh::Submesh* range;
    float distance;
    bool transparent;
    float groupDistance = 0.f;  ///< Nearest distance among draws that share this one's state.
};

// Normals move by the cofactor matrix: the inverse transpose up to scale, and defined for zero scale as well.
Mat3 NormalMatrix(const Mat4& world) {
    Mat3 m(world);
    Mat3 cofactor(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0.f ? -cofactor : cofactor;
}

void AppendInstance(std::vector<float>& out, const Mat4& world) {
    const float* w = glm::value_ptr(world);
    out.insert(out.end(), w, w + 16);
    Mat3 n = NormalMatrix(world);
    for (int c = 0; c < 3; ++c) {
        out.push_back(n[c].x);
        out.push_back(n[c].y);
        out.push_back(n[c].z);
        out.push_back(0.f);
    }
}

}  // namespace

struct Renderer::State {
    Window& window;
    int samples = 4;
    IVec2 frameSize{0};
    GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0;
    // Used only where the window's format cannot take the multisampled frame directly.
    GLuint resolveFramebuffer = 0, resolveColor = 0;
    bool blitChecked = false, resolveInTwoSteps = false;

    GLuint shadowFramebuffer = 0, shadowMap = 0;
    int shadowSize = 0;
    Mat4 shadowMatrix{1.f};
    float shadowTexel = 0.f, shadowOffset = 0.f;
    bool shadowValid = false;

    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    std::vector<float> instanceData;

    GLuint batchProgram = 0, batchVao = 0, batchVertices = 0, batchIndices = 0;
    GLint batchViewProjection = -1, batchOutlineColor = -1, batchOutlineWidth = -1, batchSoftness = -1;

    std::shared_ptr<Shader> lit, unlit;
    std::shared_ptr<Texture> white;
    PropertyBlock globals;
    std::vector<DrawCall> queue;
    std::vector<Item> items;
    FrameStats stats;
    std::uint64_t passSerial = 0;

    // The pass's shared values, set into each program once per pass.
    Mat4 viewProjection{1.f};
    Vec3 cameraPosition{0.f};
    bool shadowPass = false;

    // GL state last set, to skip repeats.
    GLuint program = 0;
    const Material* appliedMaterial = nullptr;
    const PropertyBlock* appliedBlock = nullptr;
    std::uint32_t appliedMaterialVersion = 0, appliedBlockVersion = 0, appliedGlobalsVersion = 0;
    int blend = -1, cull = -1, depthWrite = -1, depthTest = -1;

    explicit State(Window& w) : window(w) {}

    void ResetStateCache() {
        program = 0;
        appliedMaterial = nullptr;
        appliedBlock = nullptr;
        blend = cull = depthWrite = depthTest = -1;
    }

    void SetBlend(BlendMode mode) {
        if (blend == static_cast<int>(mode)) return;
        blend = static_cast<int>(mode);
        if (mode == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            return;
        }
        glEnable(GL_BLEND);
        // Alpha keeps accumulating coverage so that render textures come out with a usable alpha.
        if (mode == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void SetCull(CullMode mode) {
        if (cull == static_cast<int>(mode)) return;
        cull = static_cast<int>(mode);
        if (mode == CullMode::Off) {
            glDisable(GL_CULL_FACE);
            return;
        }
        glEnable(GL_CULL_FACE);
        glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
    }

    void SetDepth(bool test, bool write) {
        if (depthTest != static_cast<int>(test)) {
            depthTest = test;
            if (test)
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
        }
        if (depthWrite != static_cast<int>(write)) {
            depthWrite = write;
            glDepthMask(write ? GL_TRUE : GL_FALSE);
        }
    }

    void EnsureFrameBuffer() {
        IVec2 size = window.DrawableSize();
        if (samples <= 1 || size == frameSize) return;
        frameSize = size;
        if (!msaaFramebuffer) {
            glGenFramebuffers(1, &msaaFramebuffer);
            glGenRenderbuffers(1, &msaaColor);
            glGenRenderbuffers(1, &msaaDepth);
        }
        // A multisampled resolve must match the window's format exactly, so take the window's own.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint alphaBits = 0, redBits = 8;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alphaBits);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &redBits);
        colorFormat = redBits < 8 ? GL_RGB565 : alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, size.x, size.y);
        if (resolveFramebuffer) {
            glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
            glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, size.x, size.y);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Warning("no {}x multisampled frame; drawing without", samples);
            samples = 1;
        }
    }

    GLenum colorFormat = GL_RGBA8;

    void Resolve() {
        auto blit = [&](GLuint from, GLuint to) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
            glBlitFramebuffer(0, 0, frameSize.x, frameSize.y, 0, 0, frameSize.x, frameSize.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        };
        if (!resolveInTwoSteps) {
            blit(msaaFramebuffer, 0);
            if (blitChecked) return;
            blitChecked = true;
            if (glGetError() == GL_NO_ERROR) return;
            log::Info("window takes no multisampled blit; resolving through a plain framebuffer");
            resolveInTwoSteps = true;
            glGenFramebuffers(1, &resolveFramebuffer);
            glGenRenderbuffers(1, &resolveColor);
            glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
            glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, frameSize.x, frameSize.y);
            glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
        }
        blit(msaaFramebuffer, resolveFramebuffer);
        blit(resolveFramebuffer, 0);
    }

    void EnsureShadowMap(int size) {
        if (size == shadowSize) return;
        shadowSize = size;
        if (!shadowMap) {
            glGenTextures(1, &shadowMap);
            glGenFramebuffers(1, &shadowFramebuffer);
        }
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }

    GLuint FramebufferOf(const Camera& camera) const {
        if (camera.target) return camera.target->Framebuffer();
        return samples > 1 ? msaaFramebuffer : 0;
    }

    // Binds the camera's target, sets its viewport and clears as it says.
    void BeginTarget(const Camera& camera, Vec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(camera));
        Rect r = ViewportRect(camera, size);
        GLint x = static_cast<GLint>(r.x + 0.5f), y = static_cast<GLint>(r.y + 0.5f);
        GLsizei w = static_cast<GLsizei>(r.width + 0.5f), h = static_cast<GLsizei>(r.height + 0.5f);
        glViewport(x, y, w, h);
        auto flags = static_cast<int>(camera.clear);
        if (!flags) return;
        GLbitfield mask = 0;
        if (flags & static_cast<int>(ClearFlags::Color)) {
            Color c = camera.clearColor;
            glClearColor(c.r, c.g, c.b, c.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (flags & static_cast<int>(ClearFlags::Depth)) {
            SetDepth(depthTest == 1, true);  // clearing depth needs the mask on
            glClearDepthf(1.f);
            mask |= GL_DEPTH_BUFFER_BIT;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glClear(mask);
        glDisable(GL_SCISSOR_TEST);
    }

    void UseProgram(Shader::Program& p) {
        if (program != p.id) {
            glUseProgram(p.id);
            program = p.id;
            appliedMaterial = nullptr;
        }
        if (p.passSerial == passSerial) return;
        p.passSerial = passSerial;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(p.cameraPosition, 1, glm::value_ptr(cameraPosition));
        if (shadowPass) return;
        const Lighting& l = *lighting;
        glUniform3fv(p.toSun, 1, glm::value_ptr(l.toSun));
        glUniform3fv(p.sunColor, 1, glm::value_ptr(l.sunColor));
        glUniform3fv(p.ambientGround, 1, glm::value_ptr(l.ambientGround));
        glUniform3fv(p.ambientSky, 1, glm::value_ptr(l.ambientSky));
        glUniform3fv(p.fogColor, 1, glm::value_ptr(Vec3(l.fogColor)));
        glUniform2f(p.fogRange, l.fogStart, l.fogEnd);
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        glUniform1f(p.shadowTexel, shadowTexel);
        glUniform1f(p.shadowOffset, shadowOffset);
    }

    const PropertyValue* Lookup(PropertyId id, const Material& material, const PropertyBlock* block) const {
        if (block)
            if (const PropertyValue* v = block->Find(id)) return v;
        if (const PropertyValue* v = material.Values().Find(id)) return v;
        return globals.Find(id);
    }

    void ApplyProperties(Shader::Program& p, const Material& material, const PropertyBlock* block) {
        if (appliedMaterial == &material && appliedBlock == block &&
            appliedMaterialVersion == material.Values().Version() &&
            (!block || appliedBlockVersion == block->Version()) && appliedGlobalsVersion == globals.Version())
            return;
        appliedMaterial = &material;
        appliedBlock = block;
        appliedMaterialVersion = material.Values().Version();
        appliedBlockVersion = block ? block->Version() : 0;
        appliedGlobalsVersion = globals.Version();
        for (const Shader::Uniform& u : p.properties) {
            const PropertyValue* v = Lookup(u.id, material, block);
            if (u.unit >= 0) {
                const Texture* t = v && v->texture ? v->texture.get() : white.get();
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, t->Id());
                continue;
            }
            Vec4 x = v ? v->vector : Vec4(0.f);
            switch (u.type) {
                case GL_FLOAT:
                    glUniform1f(u.location, x.x);
                    break;
                case GL_FLOAT_VEC2:
                    glUniform2fv(u.location, 1, glm::value_ptr(x));
                    break;
                case GL_FLOAT_VEC3:
                    glUniform3fv(u.location, 1, glm::value_ptr(x));
                    break;
                case GL_FLOAT_VEC4:
                    glUniform4fv(u.location, 1, glm::value_ptr(x));
                    break;
                case GL_INT:
                case GL_BOOL:
                    glUniform1i(u.location, static_cast<int>(x.x));
                    break;
                default:
                    break;
            }
        }
    }

    void UploadInstances() {
        std::size_t bytes = instanceData.size() * sizeof(float);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        if (bytes > instanceCapacity) {
            instanceCapacity = std::max(bytes, instanceCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        } else {
            // Orphan so the driver need not wait for the previous pass to finish reading.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData.data());
    }

    void DrawRun(const Item& first, std::size_t instanceIndex, int count) {
        const DrawCall& d = *first.draw;
        Shader::Program& p = *first.program;
        glBindVertexArray(d.mesh->VertexArray());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        constexpr GLsizei stride = gl_layout::kInstanceFloats * sizeof(float);
        std::size_t base = instanceIndex * stride;
        for (int c = 0; c < 4; ++c) {
            GLuint slot = static_cast<GLuint>(gl_layout::kInstanceWorld + c);
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + c * 16));
            glVertexAttribDivisor(slot, 1);
        }
        for (int c = 0; c < 3; ++c) {
            GLuint slot = static_cast<GLuint>(gl_layout::kInstanceNormal + c);
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + 64 + c * 16));
            glVertexAttribDivisor(slot, 1);
        }
        bool skinned = d.mesh->Skinned() && !d.bones.empty();
        glUniform1i(p.skinned, skinned ? 1 : 0);
        if (skinned)
            glUniformMatrix4fv(p.bones,
                               static_cast<GLsizei>(std::min<std::size_t>(d.bones.size(), gl_layout::kMaxBones)),
                               GL_FALSE, glm::value_ptr(d.bones[0]));
        if (p.receiveShadow >= 0) glUniform1i(p.receiveShadow, d.receiveShadows && shadowValid ? 1 : 0);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(first.range->indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(std::size_t{first.range->firstIndex} * 4), count);
        stats.drawCalls++;
        (shadowPass ? stats.shadowTriangles : stats.triangles) += static_cast<int>(first.range->indexCount / 3) * count;
        stats.instanced += count - 1;
    }

    static bool Instancable(const Item& a, const Item& b) {
        const DrawCall& x = *a.draw;
        const DrawCall& y = *b.draw;
        return !a.transparent && !b.transparent && a.program == b.program && x.material == y.material &&
               x.mesh == y.mesh && x.submesh == y.submesh && x.properties == y.properties && x.bones.empty() &&
               y.bones.empty() && x.receiveShadows == y.receiveShadows;
    }

    // Draws sorted items, grouping neighbours that can share one instanced call.
    void DrawItems() {
        instanceData.clear();
        for (const Item& item : items) AppendInstance(instanceData, item.draw->world);
        if (items.empty()) return;
        UploadInstances();
        for (std::size_t i = 0; i < items.size();) {
            std::size_t j = i + 1;
            while (j < items.size() && Instancable(items[i], items[j])) ++j;
            const Item& item = items[i];
            const Material& m = *item.draw->material;
            UseProgram(*item.program);
            ApplyProperties(*item.program, m, item.draw->properties);
            SetBlend(shadowPass ? BlendMode::Opaque : m.state.blend);
            SetCull(m.state.cull);
            SetDepth(shadowPass || m.state.depthTest, shadowPass || m.state.depthWrite);
            DrawRun(item, i, static_cast<int>(j - i));
            i = j;
        }
        glBindVertexArray(0);
    }

    static bool SameState(const Item& a, const Item& b) {
        return a.program == b.program && a.draw->material == b.draw->material && a.draw->mesh == b.draw->mesh &&
               a.draw->submesh == b.draw->submesh && a.draw->properties == b.draw->properties;
    }

    // Transparent draws go back to front. Opaque draws are grouped by state (so repeated pieces can be instanced),
    // and the groups go roughly front to back, nearest member first, so that early depth tests spare shading.
    static void SortForState(std::vector<Item>& list) {
        auto byState = [](const Item& a, const Item& b) {
            if (a.program != b.program) return a.program < b.program;
            if (a.draw->material != b.draw->material) return a.draw->material < b.draw->material;
            if (a.draw->mesh != b.draw->mesh) return a.draw->mesh < b.draw->mesh;
            if (a.draw->submesh != b.draw->submesh) return a.draw->submesh < b.draw->submesh;
            return a.draw->properties < b.draw->properties;
        };
        std::sort(list.begin(), list.end(), byState);
        for (std::size_t i = 0; i < list.size();) {
            std::size_t j = i;
            float nearest = list[i].distance;
            while (j < list.size() && SameState(list[i], list[j])) nearest = std::min(nearest, list[j++].distance);
            for (std::size_t k = i; k < j; ++k) list[k].groupDistance = nearest;
            i = j;
        }
        std::sort(list.begin(), list.end(), [&](const Item& a, const Item& b) {
            const Material& ma = *a.draw->material;
            const Material& mb = *b.draw->material;
            if (ma.state.queue != mb.state.queue) return ma.state.queue < mb.state.queue;
            if (a.transparent != b.transparent) return b.transparent;
            if (a.draw->sortingOrder != b.draw->sortingOrder) return a.draw->sortingOrder < b.draw->sortingOrder;
            if (a.transparent) {
                if (a.distance != b.distance) return a.distance > b.distance;
                return a.draw < b.draw;  // submission order breaks ties
            }
            if (a.groupDistance != b.groupDistance) return a.groupDistance < b.groupDistance;
            if (!SameState(a, b)) return byState(a, b);
            return a.distance < b.distance;
        });
    }

    static Box WorldBounds(const DrawCall& d) {
        return d.worldBounds ? *d.worldBounds : d.mesh->Bounds().Transformed(d.world);
    }

    void RenderShadowMap(const Camera& camera, Vec2 targetSize, const std::vector<const DrawCall*>& casters,
                         const Box& receivers);

    const Lighting* lighting = nullptr;
};

void Renderer::State::RenderShadowMap(const Camera& camera, Vec2 targetSize,
                                      const std::vector<const DrawCall*>& casters, const Box& receivers) {
    const Lighting& l = *lighting;
    // Never leave the map bound for sampling while drawing into it.
    glActiveTexture(GL_TEXTURE0 + gl_layout::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    EnsureShadowMap(l.shadowMapSize);
    Quat lightRotation = LookRotation(-l.toSun, std::abs(l.toSun.y) > 0.99f ? kForward : kUp);
    Mat4 lightView = ComposeInverse(Vec3(0.f), lightRotation, Vec3(1.f));

    // Fit to the part of the view that holds receivers: the view volume out to the shadow distance, cut down to the
    // receivers' box.
    float reach = std::min(camera.farClip, camera.nearClip + l.shadowDistance);
    Box view;
    bool first = true;
    for (Vec3 corner : FrustumCorners(camera, Aspect(camera, targetSize), camera.nearClip, reach)) {
        Vec3 p = Vec3(lightView * Vec4(corner, 1.f));
        if (first)
            view = {p, Vec3(0.f)};
        else
            view.Encapsulate(p);
        first = false;
    }
    Box seen = receivers.Transformed(lightView);
    Vec3 lo = glm::max(view.Min(), seen.Min()), hi = glm::min(view.Max(), seen.Max());
    if (lo.x >= hi.x || lo.y >= hi.y) {
        shadowValid = false;
        return;
    }
    // Casters behind the fitted box still throw shadows into it.
    for (const DrawCall* d : casters) lo.z = std::min(lo.z, WorldBounds(*d).Transformed(lightView).Min().z);
    // Square texels, snapped to whole texels so that a moving camera does not make the edges crawl.
    // The size moves in steps of about 9 %, so a gliding camera changes the texel size only now and then.
    float extent = std::exp2(std::ceil(std::log2(std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f})) * 8.f) / 8.f);
    float texel = extent / static_cast<float>(shadowSize);
    Vec2 center = (Vec2(lo) + Vec2(hi)) * 0.5f;
    center = glm::floor(center / texel) * texel;
    float half = extent * 0.5f + texel;
    Mat4 lightProjection =
        glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half, lo.z - 0.5f, hi.z + 0.5f);
    Mat4 lightViewProjection = lightProjection * lightView;
    Mat4 toTexture =
        glm::translate(Mat4(1.f), Vec3(0.5f, 0.5f, 0.5f - l.shadowBias)) * glm::scale(Mat4(1.f), Vec3(0.5f));
    shadowMatrix = toTexture * lightViewProjection;
    shadowTexel = 1.f / static_cast<float>(shadowSize);
    shadowOffset = l.shadowNormalOffset * (2.f * half / static_cast<float>(shadowSize));

    Frustum lightFrustum = Frustum::FromMatrix(lightViewProjection);
    items.clear();
    for (const DrawCall* d : casters) {
        if (!lightFrustum.Intersects(WorldBounds(*d))) continue;
        items.push_back({d, &d->material->GetShader()->ShadowCaster(), &d->mesh->Submeshes()[d->submesh], 0.f, false});
    }
    SortForState(items);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowSize, shadowSize);
    SetDepth(true, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
    ++passSerial;
    shadowPass = true;
    viewProjection = lightViewProjection;
    appliedMaterial = nullptr;
    DrawItems();
    shadowPass = false;
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats.shadowCasters += static_cast<int>(items.size());
    stats.shadowPasses++;
    shadowValid = true;
}

Renderer::Renderer(Window& window, const RendererOptions& options) : state_(std::make_unique<State>(window)) {
    State& s = *state_;
    s.lighting = &lighting;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    s.samples = std::clamp(options.samples, 1, static_cast<int>(maxSamples));

    const std::uint8_t white[4] = {255, 255, 255, 255};
    s.white =
        Texture::FromPixels(1, 1, TextureFormat::Rgba8, white, {TextureWrap::Repeat, TextureFilter::Nearest, false});
    std::string error;
    s.lit = Shader::Create({"lit", ShaderModel::Lit, "", "", ""}, &error);
    s.unlit = Shader::Create({"unlit", ShaderModel::Unlit, "", "", ""}, &error);
    if (!s.lit || !s.unlit) log::Error("house shaders do not build: {}", error);

    s.globals.SetColor("_Color", Color(1.f));
    s.globals.SetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    s.globals.SetTexture("_MainTex", s.white);

    glGenBuffers(1, &s.instanceBuffer);
    s.batchProgram = gl_program::Build(kBatchVertex, kBatchFragment, "batch", &error);
    if (!s.batchProgram) log::Error("{}", error);
    glUseProgram(s.batchProgram);
    s.batchViewProjection = glGetUniformLocation(s.batchProgram, "kel_viewProjection");
    s.batchOutlineColor = glGetUniformLocation(s.batchProgram, "kel_outlineColor");
    s.batchOutlineWidth = glGetUniformLocation(s.batchProgram, "kel_outlineWidth");
    s.batchSoftness = glGetUniformLocation(s.batchProgram, "kel_softness");
    glUniform1i(glGetUniformLocation(s.batchProgram, "kel_main"), 0);
    glUniform1i(glGetUniformLocation(s.batchProgram, "kel_emoji"), 1);
    glUseProgram(0);

    glGenVertexArrays(1, &s.batchVao);
    glGenBuffers(1, &s.batchVertices);
    glGenBuffers(1, &s.batchIndices);
    glBindVertexArray(s.batchVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.batchVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.batchIndices);
    using V = Batch2D::Vertex;
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, mode)));
    glBindVertexArray(0);

    // Left-handed space with clockwise front faces.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
}

Renderer::~Renderer() {
    State& s = *state_;
    GLuint buffers[] = {s.instanceBuffer, s.batchVertices, s.batchIndices};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &s.batchVao);
    if (s.batchProgram) glDeleteProgram(s.batchProgram);
    if (s.msaaFramebuffer) glDeleteFramebuffers(1, &s.msaaFramebuffer);
    GLuint renderbuffers[] = {s.msaaColor, s.msaaDepth};
    glDeleteRenderbuffers(2, renderbuffers);
    if (s.shadowFramebuffer) glDeleteFramebuffers(1, &s.shadowFramebuffer);
    if (s.shadowMap) glDeleteTextures(1, &s.shadowMap);
    if (s.resolveFramebuffer) glDeleteFramebuffers(1, &s.resolveFramebuffer);
    if (s.resolveColor) glDeleteRenderbuffers(1, &s.resolveColor);
}

const std::shared_ptr<Shader>& Renderer::LitShader() const { return state_->lit; }
const std::shared_ptr<Shader>& Renderer::UnlitShader() const { return state_->unlit; }
const std::shared_ptr<Texture>& Renderer::WhiteTexture() const { return state_->white; }
PropertyBlock& Renderer::Globals() { return state_->globals; }
const FrameStats& Renderer::Stats() const { return state_->stats; }

Vec2 Renderer::TargetSize(const Camera& camera) const {
    if (camera.target) return {camera.target->Width(), camera.target->Height()};
    return Vec2(state_->window.DrawableSize());
}

void Renderer::BeginFrame() {
    State& s = *state_;
    s.stats = {};
    s.queue.clear();
    s.EnsureFrameBuffer();
    s.ResetStateCache();
}

void Renderer::Submit(const DrawCall& draw) {
    if (!draw.mesh || !draw.material || !draw.material->GetShader() || draw.submesh < 0 ||
        static_cast<std::size_t>(draw.submesh) >= draw.mesh->SubmeshCount()) {
        log::Error("draw without mesh, material, shader or submesh {}", draw.submesh);
        return;
    }
    state_->queue.push_back(draw);
}

void Renderer::Render(const Camera& camera) {
    State& s = *state_;
    Vec2 size = TargetSize(camera);
    Mat4 viewProjection = ViewProjectionMatrix(camera, size);
    Frustum frustum = Frustum::FromMatrix(viewProjection);
    Vec3 eye = camera.position, forward = camera.Forward();

    std::vector<const DrawCall*> casters;
    std::vector<Item> visible;
    Box receivers;
    bool anyReceiver = false;
    for (const DrawCall& d : s.queue) {
        if (!(camera.layerMask & (1u << (d.layer & 31)))) continue;
        Box bounds = State::WorldBounds(d);
        if (d.castShadows) casters.push_back(&d);
        if (!frustum.Intersects(bounds)) {
            s.stats.culled++;
            continue;
        }
        bool transparent = d.material->state.blend != BlendMode::Opaque;
        visible.push_back({&d, &d.material->GetShader()->Main(), &d.mesh->Submeshes()[d.submesh],
                           glm::dot(bounds.center - eye, forward), transparent});
        if (d.receiveShadows && d.material->GetShader()->Model() == ShaderModel::Lit) {
            if (anyReceiver)
                receivers.Encapsulate(bounds);
            else
                receivers = bounds;
            anyReceiver = true;
        }
    }

    s.shadowValid = false;
    if (camera.shadows && anyReceiver && !casters.empty()) s.RenderShadowMap(camera, size, casters, receivers);
    glActiveTexture(GL_TEXTURE0 + gl_layout::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, s.shadowValid ? s.shadowMap : 0);

    s.BeginTarget(camera, size);
    ++s.passSerial;
    s.viewProjection = viewProjection;
    s.cameraPosition = eye;
    s.appliedMaterial = nullptr;
    s.items = std::move(visible);
    State::SortForState(s.items);
    s.DrawItems();
    s.stats.passes++;
    s.queue.clear();
}

void Renderer::Render2D(const Batch2D& batch, const Camera& camera) {
    State& s = *state_;
    Vec2 size = TargetSize(camera);
    s.BeginTarget(camera, size);
    s.stats.passes++;
    if (batch.Empty()) return;
    Mat4 viewProjection = ViewProjectionMatrix(camera, size);
    Rect viewport = ViewportRect(camera, size);

    glUseProgram(s.batchProgram);
    s.program = s.batchProgram;
    s.appliedMaterial = nullptr;
    glUniformMatrix4fv(s.batchViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(s.batchVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.batchVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(Batch2D::Vertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * 4), batch.Indices().data(),
                 GL_STREAM_DRAW);
    s.SetCull(CullMode::Off);
    for (const Batch2D::Run& run : batch.Runs()) {
        if (!run.indexCount) continue;
        s.SetBlend(run.blend);
        s.SetDepth(run.depthTest, false);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, (run.texture ? run.texture : s.white.get())->Id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, (run.emoji ? run.emoji : s.white.get())->Id());
        glUniform4fv(s.batchOutlineColor, 1, glm::value_ptr(run.style.outlineColor));
        glUniform1f(s.batchOutlineWidth, run.style.outlineWidth);
        glUniform1f(s.batchSoftness, run.style.softness);
        if (run.clipped) {
            // The clip rectangle's corners through the camera give its pixels.
            Vec3 a = WorldToScreenPoint(camera, size, {run.clip.x, run.clip.y, 0.f});
            Vec3 b = WorldToScreenPoint(camera, size, {run.clip.x + run.clip.width, run.clip.y + run.clip.height, 0.f});
            Vec2 lo = glm::max(glm::min(Vec2(a), Vec2(b)), viewport.Min());
            Vec2 hi = glm::min(glm::max(Vec2(a), Vec2(b)), viewport.Max());
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(lo.x + 0.5f), static_cast<GLint>(lo.y + 0.5f),
                      static_cast<GLsizei>(hi.x - lo.x + 0.5f), static_cast<GLsizei>(hi.y - lo.y + 0.5f));
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t{run.firstIndex} * 4));
        if (run.clipped) glDisable(GL_SCISSOR_TEST);
        s.stats.drawCalls++;
        s.stats.triangles += static_cast<int>(run.indexCount / 3);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::EndFrame() {
    State& s = *state_;
    if (s.samples > 1) {
        s.Resolve();
        // The multisampled depth is not needed past the frame; saying so spares tilers a store.
        GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFramebuffer);
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Finish() { glFinish(); }

Camera UiCamera(Vec2 size) {
    Camera camera;
    camera.orthographic = true;
    camera.orthographicSize = size.y * 0.5f;
    camera.position = {size.x * 0.5f, size.y * 0.5f, -10.f};
    camera.nearClip = 0.1f;
    camera.farClip = 100.f;
    camera.clear = ClearFlags::Depth;
    camera.shadows = false;
    return camera;
}

}  // namespace hearth
