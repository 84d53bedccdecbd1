/*
 * Queues draw calls, then for each camera culls, sorts and groups them into instanced GL calls,
 * drawing a shadow map first where one is wanted. Submit checks and stores a draw; Render turns
 * the queue into sorted items, whose instance data is uploaded at once and drawn in runs of
 * compatible neighbours. One State holds the queue, the GL objects and a cache of the program and
 * values last applied. Code that changes GL bindings around that cache must correct or forget it,
 * or later draws skip work they need. BeginFrame has to come first and EndFrame last.
 */
#include "platform/render/renderer.h"

#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/render/batch2d.h"
#include "platform/render/batch_pass.h"
#include "platform/render/draw_order.h"
#include "platform/render/gl_layout.h"
#include "platform/render/gl_state.h"
#include "platform/render/kept_frame.h"
#include "platform/render/mesh.h"
#include "platform/render/multisampled_frame.h"
#include "platform/render/shadow_map.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <vector>

namespace hearth {

namespace {

// Normals move by the cofactor matrix: the inverse transpose up to scale, and defined for zero scale as well.
Mat3 NormalMatrix(const Mat4& world) {
    // The cross products give the inverse transpose times the determinant. Scaling x by 2 yields
    // diag(1, 2, 2), twice the exact diag(0.5, 1, 1); the fragment stage normalizes, so the factor
    // does not matter. A mirroring matrix has a negative determinant, which would turn normals
    // inward, so the sign is taken back.
    Mat3 m(world);
    Mat3 cofactor(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0.f ? -cofactor : cofactor;
}

// Adds 32 floats for one draw: 16 of world matrix, 12 of normal matrix, 4 of colour. Each normal
// column is padded to four floats so that DrawRun finds every column at a multiple of 16 bytes.
// Size and order must agree with kInstanceFloats and with the attributes set there.
void AppendInstance(std::vector<float>& out, const Mat4& world, Vec4 color) {
    const float* w = glm::value_ptr(world);
    out.insert(out.end(), w, w + 16);
    Mat3 n = NormalMatrix(world);
    for (int c = 0; c < 3; ++c) out.insert(out.end(), {n[c].x, n[c].y, n[c].z, 0.f});
    out.insert(out.end(), {color.r, color.g, color.b, color.a});
}

// The one property that travels as instance data rather than as a uniform, so Item looks it up by
// itself.
const PropertyId kColorId = PropertyIdOf("_Color");

struct Pixels {
    GLint x, y;
    GLsizei width, height;
};

/// The camera's viewport in whole pixels of its target.
Pixels ViewportPixels(const Camera& camera, Vec2 size) {
    // Adding a half before truncating rounds to the nearest pixel: 270.25 becomes 270 and 270.5
    // becomes 271. Viewport, clear and scissor all take their numbers from here, so they cover the
    // same pixels.
    const Rect r = ViewportRect(camera, size);
    return {static_cast<GLint>(r.x + 0.5f), static_cast<GLint>(r.y + 0.5f), static_cast<GLsizei>(r.width + 0.5f),
            static_cast<GLsizei>(r.height + 0.5f)};
}

// Bounds given with the draw are taken as world space already and are not moved by its matrix.
// Culling, shadow receivers and shadow casters all use this one box.
Box WorldBounds(const DrawCall& d) { return d.worldBounds ? *d.worldBounds : d.mesh->Bounds().Transformed(d.world); }

}  // namespace

// Everything the passes share. The cached values describe what GL currently holds, so they are
// right only while each change goes through the methods here or is written back to them.
struct Renderer::State {
    Window& window;
    // Refers to the renderer's public member, so a change by the caller shows in the next pass
    // without being handed over.
    const Lighting& lighting;
    MultisampledFrame frame;
    GlState gl;
    ShadowMap shadowMap;
    BatchPass batchPass;
    Batch2D frameCopy;
    KeptFramePass keptPass;

    std::shared_ptr<Shader> lit, unlit;
    std::shared_ptr<Texture> white;
    PropertyBlock globals;
    std::vector<DrawCall> queue;
    // Items point at draws inside the queue, so the queue must neither grow nor be cleared between
    // filling this list and drawing it.
    std::vector<DrawItem> items;
    FrameStats stats;

    GLuint instanceBuffer = 0;
    // Bytes, not instances; it grows to the largest upload so far and does not shrink.
    std::size_t instanceCapacity = 0;
    std::vector<float> instanceData;

    // What every program of the pass shares, set into each once per pass.
    std::uint64_t passSerial = 0;
    Mat4 viewProjection{1.f};
    Vec3 cameraPosition{0.f};
    bool shadowPass = false;
    // Empty when the current camera has no shadow map. DrawRun then tells shaders not to sample
    // one.
    std::optional<ShadowFit> shadow;

    // Last program and values applied, to skip repeats.
    GLuint program = 0;
    // Null means that nothing is known to be applied. ApplyProperties gets its material by
    // reference, so the comparison with null fails and the values are set again.
    const Material* appliedMaterial = nullptr;
    const PropertyBlock* appliedBlock = nullptr;
    // Comparing addresses alone would miss a material or block edited in place between two draws;
    // the versions catch that.
    std::uint32_t appliedMaterialVersion = 0, appliedBlockVersion = 0, appliedGlobalsVersion = 0;

    State(Window& w, const Lighting& l, int samples) : window(w), lighting(l), frame(samples) {}

    // Call after GL state may have changed outside the cache. Clearing the material is enough to
    // invalidate the block and the versions too, since the check in ApplyProperties needs them all
    // to match.
    void Forget() {
        program = 0;
        appliedMaterial = nullptr;
        gl.Forget();
    }

    // Binds the camera's target, sets its viewport and clears as it says.
    void BeginTarget(const Camera& camera, Vec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, camera.target ? camera.target->Framebuffer() : frame.Framebuffer());
        const auto [x, y, w, h] = ViewportPixels(camera, size);
        glViewport(x, y, w, h);
        auto flags = static_cast<int>(camera.clear);
        // With no flag set, the target is bound and its viewport set but its contents stay, which
        // is how DrawFrameCopy and DrawKeptFrame draw over an existing frame.
        if (!flags) return;
        GLbitfield mask = 0;
        if (flags & static_cast<int>(ClearFlags::Color)) {
            Color c = camera.clearColor;
            glClearColor(c.r, c.g, c.b, c.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (flags & static_cast<int>(ClearFlags::Depth)) {
            gl.SetDepth(gl.DepthTest(), true);  // clearing depth needs the mask on
            glClearDepthf(1.f);
            mask |= GL_DEPTH_BUFFER_BIT;
        }
        // Clears fill the whole target unless cut to the viewport.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glClear(mask);
        // The scissor would cut draws as well as clears, so it must not stay on for a later pass
        // with another viewport.
        glDisable(GL_SCISSOR_TEST);
    }

    // Skips work at two levels: the bind when the program is already current, and the pass values
    // when this program has had them in this pass. Must run before ApplyProperties and DrawRun,
    // whose uniform calls go to the bound program.
    void UseProgram(Shader::Program& p) {
        if (program != p.id) {
            glUseProgram(p.id);
            program = p.id;
            // Uniforms belong to a program, so values applied to the previous one say nothing
            // about this one.
            appliedMaterial = nullptr;
        }
        // Switching between programs A, B, A in one pass sets the shared values twice, not three
        // times. Each pass must raise the serial before drawing, or its programs keep the camera
        // of the pass before.
        if (p.passSerial == passSerial) return;
        p.passSerial = passSerial;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(p.cameraPosition, 1, glm::value_ptr(cameraPosition));
        if (shadowPass) return;
        const Lighting& l = lighting;
        glUniform3fv(p.toSun, 1, glm::value_ptr(l.toSun));
        glUniform3fv(p.sunColor, 1, glm::value_ptr(l.sunColor));
        glUniform3fv(p.ambientGround, 1, glm::value_ptr(l.ambientGround));
        glUniform3fv(p.ambientSky, 1, glm::value_ptr(l.ambientSky));
        glUniform3fv(p.fogColor, 1, glm::value_ptr(Vec3(l.fogColor)));
        glUniform2f(p.fogRange, l.fogStart, l.fogEnd);
        // Without a shadow the old matrix stays in the program, but the shader returns before
        // reading it because DrawRun sets receiveShadow to 0.
        if (shadow) {
            glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow->toMap));
            // Size of one texel in texture coordinates: a map 2048 wide gives 1/2048. The offset
            // on the next line is in world units instead, scaled by how much world one texel
            // covers.
            glUniform1f(p.shadowTexel, 1.f / static_cast<float>(l.shadowMapSize));
            glUniform1f(p.shadowOffset, l.shadowNormalOffset * shadow->texelWorld);
        }
    }

    // The nearest setting wins: the draw's block, then the material, then the globals. Null means
    // that none of them sets the property, and callers then put in zeros or the white texture.
    const PropertyValue* Lookup(PropertyId id, const Material& material, const PropertyBlock* block) const {
        if (block)
            if (const PropertyValue* v = block->Find(id)) return v;
        if (const PropertyValue* v = material.Values().Find(id)) return v;
        return globals.Find(id);
    }

    // The distance is used for sorting; shadow casters leave it at 0. The item keeps the address
    // of the draw, so it must not be given a temporary.
    DrawItem Item(const DrawCall& d, Shader::Program& program, float distance = 0.f) const {
        const PropertyBlock* block = d.properties;
        const PropertyValue* color = Lookup(kColorId, *d.material, block);
        // A block holding nothing but the colour has done its work once the colour is looked up.
        // Dropping it makes the draw look like one without a block, so that draws differing only
        // in tint can be joined.
        if (block && block->Size() == 1 && block->Find(kColorId)) block = nullptr;
        return {&d,       &program,
                block,    color ? color->vector : Vec4(0.f),
                distance, d.material->state.blend != BlendMode::Opaque};
    }

    // Sets the material uniforms and textures of the bound program, unless material, block and
    // globals are the same and unedited since the last call. A new program or pass clears
    // appliedMaterial and so forces a full set.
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
                // An unset texture becomes white, which leaves colours unchanged when multiplied,
                // rather than whatever the last draw left on this unit.
                const Texture* t = v && v->texture ? v->texture.get() : white.get();
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, t->Id());
                continue;
            }
            // Values are kept as four floats whatever the uniform's type. The narrower cases read
            // the leading components, and integers and booleans are cut from x, so 2.9 arrives as
            // 2.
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
        // After a pass of 100 draws (12800 bytes), one of 10 still allocates 12800 and fills the
        // first 1280.
        instanceCapacity = std::max(bytes, instanceCapacity);
        // Orphaned every pass, so the driver need not wait for the previous pass to finish reading it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData.data());
    }

    // Draws `count` instances of the first item's submesh, reading instance data from
    // `instanceIndex` on. Mesh, bones and shadow flag come from the first item alone, so draws
    // that differ in these must not be in one run.
    void DrawRun(const DrawItem& first, std::size_t instanceIndex, int count) {
        const DrawCall& d = *first.draw;
        const Mesh::Submesh& range = d.mesh->Submeshes()[d.submesh];
        Shader::Program& p = *first.program;
        glBindVertexArray(d.mesh->VertexArray());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        constexpr GLsizei stride = gl_layout::kInstanceFloats * sizeof(float);
        // OpenGL ES 3.0 has no base instance for draws, so the attribute pointers are moved to the
        // run's start instead. With 128 bytes an instance, a run starting at instance 3 has its
        // base at 384 and its colour at 384 + 7 * 16 = 496.
        std::size_t base = instanceIndex * stride;
        for (int c = 0; c < 8; ++c) {
            // Four world matrix columns, three normal matrix columns, then the colour.
            auto slot = static_cast<GLuint>(gl_layout::kInstanceWorld + c);
            glEnableVertexAttribArray(slot);
            // The pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment, hence the
            // bind above. The vertex array remembers it, so a mesh drawn earlier with another base
            // needs it set again.
            glVertexAttribPointer(slot, c < 4 || c == 7 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + static_cast<std::size_t>(c) * 16));
            // A divisor of 1 moves on once per instance; the default of 0 would move on with every
            // vertex.
            glVertexAttribDivisor(slot, 1);
        }
        // A skinned mesh drawn without bones keeps its stored pose. Bones past kMaxBones are not
        // uploaded, since the shader's array ends there.
        bool skinned = d.mesh->Skinned() && !d.bones.empty();
        glUniform1i(p.skinned, skinned ? 1 : 0);
        if (skinned)
            glUniformMatrix4fv(p.bones,
                               static_cast<GLsizei>(std::min<std::size_t>(d.bones.size(), gl_layout::kMaxBones)),
                               GL_FALSE, glm::value_ptr(d.bones[0]));
        if (p.receiveShadow >= 0) glUniform1i(p.receiveShadow, d.receiveShadows && shadow ? 1 : 0);
        // The last pointer is a byte offset into the index buffer, 4 bytes an index: firstIndex
        // 300 starts at byte 1200.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(std::size_t{range.firstIndex} * 4), count);
        stats.drawCalls++;
        (shadowPass ? stats.shadowTriangles : stats.triangles) += static_cast<int>(range.indexCount / 3) * count;
        // Five draws in one call count as one draw call and four instanced.
        stats.instanced += count - 1;
    }

    // Draws the sorted items, neighbours that can share one instanced call together.
    void DrawItems() {
        if (items.empty()) return;
        instanceData.clear();
        // Instance data follows the order of the items, so the index where a run starts is also
        // its first instance. Sorting has to be finished before this.
        for (const DrawItem& item : items) AppendInstance(instanceData, item.draw->world, item.color);
        UploadInstances();
        // Each run is compared with its first item and ends at the first mismatch: items A A B
        // give the runs [0, 2) and [2, 3). Compatible draws that sorting left apart are not
        // joined.
        for (std::size_t i = 0; i < items.size();) {
            std::size_t j = i + 1;
            while (j < items.size() && Instancable(items[i], items[j])) ++j;
            const DrawItem& item = items[i];
            const Material& m = *item.draw->material;
            UseProgram(*item.program);
            ApplyProperties(*item.program, m, item.block);
            // In the shadow pass blending is off and depth is tested and written whatever the
            // material says, so transparent materials leave their depth in the map too.
            gl.SetBlend(shadowPass ? BlendMode::Opaque : m.state.blend);
            gl.SetCull(m.state.cull);
            gl.SetDepth(shadowPass || m.state.depthTest, shadowPass || m.state.depthWrite);
            DrawRun(item, i, static_cast<int>(j - i));
            i = j;
        }
        // Index buffer bindings are part of the bound vertex array; left bound, a mesh could be
        // changed by the next upload.
        glBindVertexArray(0);
    }

    // Draws the casters' depth as seen from the sun and leaves the fit in `shadow` for the camera
    // pass. It binds its own target and replaces the items and viewProjection, so Render has to
    // set those afterwards.
    void RenderShadowMap(const Camera& camera, Vec2 targetSize, const std::vector<const DrawCall*>& casters,
                         const Box& receivers) {
        // Kept in step with the casters by index, so the culling loop below need not work the
        // boxes out again.
        std::vector<Box> casterBounds;
        casterBounds.reserve(casters.size());
        for (const DrawCall* d : casters) casterBounds.push_back(WorldBounds(*d));
        shadow = FitShadowMap(camera, Aspect(camera, targetSize), lighting, receivers, casterBounds);
        // No fit means no map: the camera pass still runs, with everything fully lit by the sun.
        if (!shadow) return;

        Frustum lightView = Frustum::FromMatrix(shadow->viewProjection);
        items.clear();
        for (std::size_t i = 0; i < casters.size(); ++i)
            if (lightView.Intersects(casterBounds[i]))
                items.push_back(Item(*casters[i], casters[i]->material->GetShader()->ShadowCaster()));
        SortDraws(items);

        // Never leave the map bound for sampling while drawing into it.
        glActiveTexture(GL_TEXTURE0 + gl_layout::kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, 0);
        gl.SetDepth(true, true);
        shadowMap.Begin(lighting.shadowMapSize);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes stored depths slightly away from the light, more on steep faces, so that surfaces
        // do not shadow themselves through rounding.
        glPolygonOffset(1.5f, 2.f);
        ++passSerial;
        shadowPass = true;
        viewProjection = shadow->viewProjection;
        appliedMaterial = nullptr;
        DrawItems();
        // Must be off before the camera pass, or UseProgram would leave out light and fog, and
        // DrawItems would override the materials' blending and depth.
        shadowPass = false;
        glDisable(GL_POLYGON_OFFSET_FILL);
        stats.shadowCasters += static_cast<int>(items.size());
        stats.shadowPasses++;
    }
};

// Makes GL objects at once, so the window's GL context must be current by now.
Renderer::Renderer(Window& window, const RendererOptions& options)
    : state_(std::make_unique<State>(window, lighting, options.samples)) {
    State& s = *state_;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    s.white =
        Texture::FromPixels(1, 1, TextureFormat::Rgba8, white, {TextureWrap::Repeat, TextureFilter::Nearest, false});
    std::string error;
    s.lit = Shader::Create({"lit", ShaderModel::Lit, "", "", ""}, &error);
    s.unlit = Shader::Create({"unlit", ShaderModel::Unlit, "", "", ""}, &error);
    // A failed shader stays null and its getter returns null. Submit later refuses draws whose
    // material has no shader.
    if (!s.lit || !s.unlit) log::Error("house shaders do not build: {}", error);

    // Neutral defaults, found last by Lookup: white tint, texture scale 1 and offset 0, white
    // texture. A material that sets none of them still draws, in its vertex colours.
    s.globals.SetColor("_Color", Color(1.f));
    s.globals.SetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    s.globals.SetTexture("_MainTex", s.white);
    glGenBuffers(1, &s.instanceBuffer);

    // Left-handed space with clockwise front faces.
    glFrontFace(GL_CW);
    // Equal depth passes, so the same geometry drawn again over itself still shows.
    glDepthFunc(GL_LEQUAL);
}

Renderer::~Renderer() { glDeleteBuffers(1, &state_->instanceBuffer); }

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
    s.frame.Resize(s.window.DrawableSize());
    // Other code may have used GL since the last frame, so nothing cached is carried over.
    s.Forget();
}

// Stores a copy of the draw, but not of what it points to. Render follows these pointers without
// testing them, so an incomplete draw is logged and dropped here.
void Renderer::Submit(const DrawCall& draw) {
    if (!draw.mesh || !draw.material || !draw.material->GetShader() || draw.submesh < 0 ||
        static_cast<std::size_t>(draw.submesh) >= draw.mesh->SubmeshCount()) {
        log::Error("draw without mesh, material, shader or submesh {}", draw.submesh);
        return;
    }
    state_->queue.push_back(draw);
}

// Works in two passes: gather and cull the queue, with an optional shadow pass, then bind the
// camera's target and draw what is visible. The shadow pass has to come first because the camera
// pass samples its map.
void Renderer::Render(const Camera& camera) {
    State& s = *state_;
    Vec2 size = TargetSize(camera);
    Mat4 viewProjection = ViewProjectionMatrix(camera, size);
    Frustum frustum = Frustum::FromMatrix(viewProjection);
    Vec3 eye = camera.position, forward = camera.Forward();

    // Casters out of view still throw shadows into it, so they are gathered before culling.
    std::vector<const DrawCall*> casters;
    std::vector<DrawItem> visible;
    std::optional<Box> receivers;
    for (const DrawCall& d : s.queue) {
        // Layer 5 tests bit 32 of the mask. The `& 31` keeps the shift within the 32 bits, so
        // layer 33 would count as layer 1.
        if (!(camera.layerMask & (1u << (d.layer & 31)))) continue;
        Box bounds = WorldBounds(d);
        if (d.castShadows) casters.push_back(&d);
        if (!frustum.Intersects(bounds)) {
            s.stats.culled++;
            continue;
        }
        // Distance is measured along the view direction, not straight to the eye: with the eye at
        // the origin looking along z, a centre at (3, 0, 4) is 4 away, not 5.
        visible.push_back(s.Item(d, d.material->GetShader()->Main(), glm::dot(bounds.center - eye, forward)));
        // Only visible lit draws that accept shadows widen the box the shadow map is fitted to;
        // the unlit shader reads no shadow.
        if (d.receiveShadows && d.material->GetShader()->Model() == ShaderModel::Lit) {
            if (receivers)
                receivers->Encapsulate(bounds);
            else
                receivers = bounds;
        }
    }

    // Otherwise a camera without shadows would use the fit of the one before it.
    s.shadow.reset();
    if (camera.shadows && receivers && !casters.empty()) s.RenderShadowMap(camera, size, casters, *receivers);
    glActiveTexture(GL_TEXTURE0 + gl_layout::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, s.shadow ? s.shadowMap.Texture() : 0);

    s.BeginTarget(camera, size);
    // Raised again after the shadow pass, so that programs take this camera's values.
    ++s.passSerial;
    s.viewProjection = viewProjection;
    s.cameraPosition = eye;
    s.appliedMaterial = nullptr;
    s.items = std::move(visible);
    SortDraws(s.items);
    s.DrawItems();
    s.stats.passes++;
    // Items still hold addresses of these draws, but the next pass refills the list before reading
    // it.
    s.queue.clear();
}

// Leaves the queue alone, so draws submitted before a 2D pass wait for the next Render.
void Renderer::Render2D(const Batch2D& batch, const Camera& camera) {
    State& s = *state_;
    Vec2 size = TargetSize(camera);
    s.BeginTarget(camera, size);
    s.stats.passes++;
    BatchPass::Drawn drawn = s.batchPass.Draw(batch, camera, size, s.gl, *s.white);
    // The batch pass binds its own program and textures, so the cache takes over the program and
    // forgets the material.
    s.program = s.batchPass.Program();
    s.appliedMaterial = nullptr;
    s.stats.drawCalls += drawn.drawCalls;
    s.stats.triangles += drawn.triangles;
}

void Renderer::CopyFrame(std::shared_ptr<RenderTexture>& into) {
    State& s = *state_;
    const IVec2 size = s.window.DrawableSize();
    // A window without area has nothing to copy; `into` keeps whatever it held.
    if (size.x < 1 || size.y < 1) return;
    if (!into || into->Width() != size.x || into->Height() != size.y) {
        into = RenderTexture::Create(size.x, size.y);
        // Shown at one texel a pixel: nearest keeps every pixel exactly as drawn.
        into->Color()->SetSettings({TextureWrap::Clamp, TextureFilter::Nearest, false});
    }
    s.frame.CopyInto(into->Framebuffer(), size);
    s.Forget();  // the copy bound framebuffers and textures behind the state cache's back
}

void Renderer::DrawFrameCopy(const RenderTexture& copy) {
    State& s = *state_;
    const Vec2 size(s.window.DrawableSize());
    s.frameCopy.Clear();
    s.frameCopy.SetBlend(BlendMode::Opaque);
    s.frameCopy.Quad(Rect{0.f, 0.f, size.x, size.y}, copy.Color().get());
    // Sized to the drawable, one unit of this camera is one pixel, so the quad covers the frame
    // exactly. UiCamera asks for a depth clear, which the next line turns off.
    Camera camera = UiCamera(size);
    camera.clear = ClearFlags::None;
    Render2D(s.frameCopy, camera);
}

bool Renderer::KeepFrame(std::shared_ptr<KeptFrame>& into) {
    State& s = *state_;
    const IVec2 size = s.frame.Size();
    if (s.frame.Samples() <= 1 || size.x < 1 || size.y < 1) {
        into.reset();
        return false;
    }
    // An existing picture is reused only when size and colour format both match. Creation may give
    // null, so the result is tested before the copy.
    if (!into || into->Size() != size || into->ColorFormat() != s.frame.ColorFormat())
        into = KeptFrame::Create(size, s.frame.ColorFormat());
    const bool kept = into && s.frame.KeepInto(into->Framebuffer());
    s.Forget();  // the copy bound framebuffers behind the state cache's back
    // Dropping it on failure keeps an older picture from being taken for this frame.
    if (!kept) into.reset();
    return kept;
}

void Renderer::DrawKeptFrame(const KeptFrame& kept, const Camera& camera) {
    State& s = *state_;
    // Does nothing for a camera with its own target, or once the window's frame has changed size
    // since the picture was kept.
    if (camera.target || kept.Size() != s.frame.Size()) return;
    Camera bind = camera;
    bind.clear = ClearFlags::None;
    const Vec2 size = TargetSize(camera);
    s.BeginTarget(bind, size);
    const auto [x, y, w, h] = ViewportPixels(camera, size);
    glEnable(GL_SCISSOR_TEST);
    // Limits what the kept pass writes, colour and depth alike, to the camera's viewport.
    glScissor(x, y, w, h);
    s.keptPass.Draw(kept, s.gl);
    glDisable(GL_SCISSOR_TEST);
    s.program = s.keptPass.Program();
    s.appliedMaterial = nullptr;
    s.stats.drawCalls++;
    s.stats.passes++;
}

void Renderer::EndFrame() {
    state_->frame.Resolve();
    // Leaves the window's own framebuffer bound, so that pixel reads see the resolved picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Finish() { glFinish(); }

Camera UiCamera(Vec2 size) {
    Camera camera;
    camera.orthographic = true;
    // This is half the view's height. For 1080x1920 it is 960 around a centre of (540, 960), so y
    // runs from 0 to 1920.
    camera.orthographicSize = size.y * 0.5f;
    camera.position = {size.x * 0.5f, size.y * 0.5f, -10.f};
    camera.nearClip = 0.1f;
    camera.farClip = 100.f;
    camera.clear = ClearFlags::Depth;
    camera.shadows = false;
    return camera;
}

}  // namespace hearth
