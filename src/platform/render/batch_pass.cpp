/*
 * Draws a whole 2D batch with one program, one vertex array and two buffers that live as long as
 * the pass. The constructor fixes the attribute layout and sampler units; Draw then uploads the
 * batch's vertices and indices once and walks its runs in order, setting textures, text style,
 * blending and clipping before each draw call. Blend, cull and depth changes go through the
 * caller's GlState so that its memory stays true, while program, textures and scissor are set
 * directly. Construction, drawing and destruction need the GL context current.
 */
#include "platform/render/batch_pass.h"

#include "platform/base/log.h"
#include "platform/render/batch2d.h"
#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_state.h"
#include "platform/render/texture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <iterator>
#include <string>

namespace hearth {

namespace {

// The mode arrives as a float attribute, and adding 0.5 before truncating rounds it to the nearest
// whole number. It is passed on flat because integers cannot be interpolated. Locations 0 to 3
// must match the attribute pointers set in the constructor.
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

// Every mode writes premultiplied colour: colour glyph pages come premultiplied, and text layers its fill over its
// outline over its shadow in one pixel.
constexpr const char* kBatchFragment = R"(#version 300 es
precision highp float;
in vec2 kel_vUv;
in vec4 kel_vColor;
flat in int kel_vMode;
uniform sampler2D kel_main;
uniform sampler2D kel_emoji;
uniform float kel_fillEdge;
uniform float kel_outlineEdge;
uniform float kel_smoothing;
uniform float kel_shadowEdge;
uniform float kel_shadowSmoothing;
uniform vec2 kel_shadowUvOffset;
uniform vec4 kel_outlineColor;
uniform vec4 kel_shadowColor;
uniform float kel_fillAlpha;
out vec4 kel_out;
void main() {
    if (kel_vMode == 0) {
        vec4 c = texture(kel_main, kel_vUv) * kel_vColor;
        kel_out = vec4(c.rgb * c.a, c.a);
    } else if (kel_vMode == 1) {
        float d = texture(kel_main, kel_vUv).r;
        // Without a given ramp, antialias over what one pixel spans of the field.
        float ramp = kel_smoothing > 0.0 ? kel_smoothing : max(fwidth(d) * 0.75, 1e-4);
        float body = smoothstep(kel_fillEdge - ramp, kel_fillEdge + ramp, d);
        float outer = smoothstep(kel_outlineEdge - ramp, kel_outlineEdge + ramp, d);
        vec4 fill = kel_vColor;
        vec4 front = vec4(fill.rgb, 1.0) * fill.a * kel_fillAlpha * body;
        front += vec4(kel_outlineColor.rgb * kel_outlineColor.a, kel_outlineColor.a) * outer * (1.0 - front.a);
        float s = texture(kel_main, kel_vUv - kel_shadowUvOffset).r;
        float shadowRamp = kel_shadowSmoothing > 0.0 ? kel_shadowSmoothing : ramp;
        float shade = smoothstep(kel_shadowEdge - shadowRamp, kel_shadowEdge + shadowRamp, s);
        vec4 back = vec4(kel_shadowColor.rgb * kel_shadowColor.a, kel_shadowColor.a) * shade;
        kel_out = front + back * (1.0 - front.a);
    } else if (kel_vMode == 3) {
        vec4 t = texture(kel_main, kel_vUv);
        kel_out = vec4(t.rgb * kel_vColor.rgb, t.a) * kel_vColor.a;
    } else {
        kel_out = texture(kel_emoji, kel_vUv) * kel_vColor.a;
    }
}
)";

// Draw sets these by position, e.g. style_[5] is the vec2 offset and style_[6] and style_[7] are
// the vec4 colours, so reordering names here means reordering the calls there.
constexpr const char* kStyleNames[] = {"kel_fillEdge",     "kel_outlineEdge",     "kel_smoothing",
                                       "kel_shadowEdge",   "kel_shadowSmoothing", "kel_shadowUvOffset",
                                       "kel_outlineColor", "kel_shadowColor",     "kel_fillAlpha"};
// The constructor's loop indexes both this list and style_ up to kStyleUniforms, so their lengths
// must agree.
static_assert(std::size(kStyleNames) == BatchPass::kStyleUniforms);

}  // namespace

BatchPass::BatchPass() {
    std::string error;
    program_ = gl_program::Build(kBatchVertex, kBatchFragment, "batch", &error);
    if (!program_) log::Error("{}", error);
    // glUniform1i writes to the program in use, so it is bound before the sampler units are set.
    // The units stay with the program, which is why Draw does not repeat them.
    glUseProgram(program_);
    viewProjection_ = glGetUniformLocation(program_, "kel_viewProjection");
    for (int i = 0; i < kStyleUniforms; ++i) style_[i] = glGetUniformLocation(program_, kStyleNames[i]);
    glUniform1i(glGetUniformLocation(program_, "kel_main"), 0);
    glUniform1i(glGetUniformLocation(program_, "kel_emoji"), 1);
    glUseProgram(0);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this index buffer binding. For vertices it remembers only the
    // buffer bound at each pointer call below, so both buffers must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    using V = Batch2D::Vertex;
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1: 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, mode)));
    glBindVertexArray(0);
}

BatchPass::~BatchPass() {
    GLuint buffers[] = {vertices_, indices_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

// `size` has to be the target's size in pixels, since clip rectangles mapped with it go straight
// to glScissor. An empty batch returns zero counts before any GL state is touched.
BatchPass::Drawn BatchPass::Draw(const Batch2D& batch, const Camera& camera, Vec2 size, GlState& state,
                                 const Texture& white) {
    Drawn drawn;
    if (batch.Empty()) return drawn;
    Mat4 viewProjection = ViewProjectionMatrix(camera, size);
    Rect viewport = ViewportRect(camera, size);

    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so the upload needs it bound
    // again; the index buffer came back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(Batch2D::Vertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * 4), batch.Indices().data(),
                 GL_STREAM_DRAW);
    // Quads may be rotated or mirrored, so either winding has to show.
    state.SetCull(CullMode::Off);
    for (const Batch2D::Run& run : batch.Runs()) {
        if (!run.indexCount) continue;
        // The fragment shader has already multiplied colour by alpha in every mode; blending by
        // source alpha again would darken soft edges.
        state.SetBlend(run.blend, true);
        state.SetDepth(run.depthTest, false);
        glActiveTexture(GL_TEXTURE0);
        // With no texture, white texels leave the vertex colour unchanged in mode 0, so plain
        // quads need no shader branch of their own.
        glBindTexture(GL_TEXTURE_2D, (run.texture ? run.texture : &white)->Id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, (run.emoji ? run.emoji : &white)->Id());
        const TextShading& t = run.style;
        glUniform1f(style_[0], t.fillEdge);
        glUniform1f(style_[1], t.outlineEdge);
        glUniform1f(style_[2], t.smoothing);
        glUniform1f(style_[3], t.shadowEdge);
        glUniform1f(style_[4], t.shadowSmoothing);
        glUniform2fv(style_[5], 1, glm::value_ptr(t.shadowUvOffset));
        glUniform4fv(style_[6], 1, glm::value_ptr(t.outlineColor));
        glUniform4fv(style_[7], 1, glm::value_ptr(t.shadowColor));
        glUniform1f(style_[8], t.fillAlpha);
        if (run.clipped) {
            // The clip rectangle's corners through the camera give its pixels.
            Vec3 a = WorldToScreenPoint(camera, size, {run.clip.x, run.clip.y, 0.f});
            Vec3 b = WorldToScreenPoint(camera, size, {run.clip.x + run.clip.width, run.clip.y + run.clip.height, 0.f});
            // Projection can swap the two corners, so they are sorted per axis, then held inside
            // the camera's viewport.
            Vec2 lo = glm::max(glm::min(Vec2(a), Vec2(b)), viewport.Min());
            Vec2 hi = glm::min(glm::max(Vec2(a), Vec2(b)), viewport.Max());
            // Nothing of the clip is visible. Leaving here is fine for later runs because the
            // scissor test is not yet on, and the run is not counted.
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            glEnable(GL_SCISSOR_TEST);
            // Adding 0.5 before the cast rounds to whole pixels: lo.x 10.6 and hi.x 30.2 give x 11
            // and width 20.
            glScissor(static_cast<GLint>(lo.x + 0.5f), static_cast<GLint>(lo.y + 0.5f),
                      static_cast<GLsizei>(hi.x - lo.x + 0.5f), static_cast<GLsizei>(hi.y - lo.y + 0.5f));
        }
        // The offset is in bytes and indices are 32 bits wide, so a run starting at index 6 begins
        // at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t{run.firstIndex} * 4));
        // Left on, the scissor would also cut the next unclipped run.
        if (run.clipped) glDisable(GL_SCISSOR_TEST);
        drawn.drawCalls++;
        drawn.triangles += static_cast<int>(run.indexCount / 3);
    }
    // Unbound so that a later index buffer binding elsewhere cannot change this vertex array.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    return drawn;
}

}  // namespace hearth
