#include "platform/render/batch_pass.h"

#include "platform/base/log.h"
#include "platform/render/batch2d.h"
#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_state.h"
#include "platform/render/texture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>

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

}  // namespace

BatchPass::BatchPass() {
    std::string error;
    program_ = gl_program::Build(kBatchVertex, kBatchFragment, "batch", &error);
    if (!program_) log::Error("{}", error);
    glUseProgram(program_);
    viewProjection_ = glGetUniformLocation(program_, "kel_viewProjection");
    outlineColor_ = glGetUniformLocation(program_, "kel_outlineColor");
    outlineWidth_ = glGetUniformLocation(program_, "kel_outlineWidth");
    softness_ = glGetUniformLocation(program_, "kel_softness");
    glUniform1i(glGetUniformLocation(program_, "kel_main"), 0);
    glUniform1i(glGetUniformLocation(program_, "kel_emoji"), 1);
    glUseProgram(0);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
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
}

BatchPass::~BatchPass() {
    GLuint buffers[] = {vertices_, indices_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

BatchPass::Drawn BatchPass::Draw(const Batch2D& batch, const Camera& camera, Vec2 size, GlState& state,
                                 const Texture& white) {
    Drawn drawn;
    if (batch.Empty()) return drawn;
    Mat4 viewProjection = ViewProjectionMatrix(camera, size);
    Rect viewport = ViewportRect(camera, size);

    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(Batch2D::Vertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * 4), batch.Indices().data(),
                 GL_STREAM_DRAW);
    state.SetCull(CullMode::Off);
    for (const Batch2D::Run& run : batch.Runs()) {
        if (!run.indexCount) continue;
        state.SetBlend(run.blend);
        state.SetDepth(run.depthTest, false);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, (run.texture ? run.texture : &white)->Id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, (run.emoji ? run.emoji : &white)->Id());
        glUniform4fv(outlineColor_, 1, glm::value_ptr(run.style.outlineColor));
        glUniform1f(outlineWidth_, run.style.outlineWidth);
        glUniform1f(softness_, run.style.softness);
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
        drawn.drawCalls++;
        drawn.triangles += static_cast<int>(run.indexCount / 3);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    return drawn;
}

}  // namespace hearth
