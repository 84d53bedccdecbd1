/*
 * Holds a colour and depth picture in two textures behind one framebuffer, and draws it back with
 * a single triangle. The picture is filled from outside through Framebuffer(); KeptFramePass then
 * samples both textures and writes colour and gl_FragDepth. The pass builds its program on the
 * first Draw, so all of this needs a current GL context.
 */
#include "platform/render/kept_frame.h"

#include "platform/base/log.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_state.h"

#include <GLES3/gl3.h>

namespace hearth {

namespace {

// Needs no vertex buffer: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that
// contains the whole clip square.
constexpr const char* kVertex = R"(#version 300 es
void main() {
    // One triangle over the whole viewport.
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Read texel for pixel: the picture has the window's size, whatever the viewport.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D kel_color;
uniform highp sampler2D kel_depth;
out vec4 kel_out;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    kel_out = texelFetch(kel_color, p, 0);
    gl_FragDepth = texelFetch(kel_depth, p, 0).r;
}
)";

// Acts on the texture bound at the time. ES 3.0 treats a depth texture read without comparison as
// incomplete under linear filtering, and the default minifying filter blends mip levels, so
// nearest must be set.
void Nearest() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// The storage is immutable, so another size or format needs a new KeptFrame. Null means the
// framebuffer was incomplete; the destructor has then already released the GL objects.
std::shared_ptr<KeptFrame> KeptFrame::Create(IVec2 size, std::uint32_t colorFormat) {
    std::shared_ptr<KeptFrame> kept(new KeptFrame());
    kept->size_ = size;
    kept->colorFormat_ = colorFormat;
    GLuint textures[2] = {};
    glGenTextures(2, textures);
    kept->color_ = textures[0];
    kept->depth_ = textures[1];
    glBindTexture(GL_TEXTURE_2D, kept->color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, colorFormat, size.x, size.y);
    Nearest();
    glBindTexture(GL_TEXTURE_2D, kept->depth_);
    // Same depth format as MultisampledFrame uses, since a depth blit demands equal formats on
    // both sides.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
    Nearest();
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &kept->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, kept->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept->color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, kept->depth_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        log::Warning("a kept frame of {}x{} is incomplete; drawing every frame whole", size.x, size.y);
        return nullptr;
    }
    return kept;
}

KeptFrame::~KeptFrame() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    GLuint textures[2] = {color_, depth_};
    glDeleteTextures(2, textures);
}

KeptFramePass::~KeptFramePass() {
    if (program_) glDeleteProgram(program_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void KeptFramePass::Draw(const KeptFrame& kept, GlState& state) {
    if (!built_) {
        // Set before building, so that a failed build is not tried again every frame.
        built_ = true;
        program_ = gl_program::Build(kVertex, kFragment, "kept frame", nullptr);
        if (!program_) return;
        glGenVertexArrays(1, &vao_);
        glUseProgram(program_);
        // Sampler units are stored in the program, so setting them once is enough; they match the
        // units bound below.
        glUniform1i(glGetUniformLocation(program_, "kel_color"), 0);
        glUniform1i(glGetUniformLocation(program_, "kel_depth"), 1);
    }
    if (!program_) return;
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, kept.ColorTexture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, kept.DepthTexture());
    state.SetBlend(BlendMode::Opaque);
    state.SetCull(CullMode::Off);
    // GL stores no depth while the depth test is disabled, so the test stays on and GL_ALWAYS lets
    // every fragment through.
    state.SetDepth(true, true);
    // The picture's depth replaces whatever the target held, as a clear would.
    glDepthFunc(GL_ALWAYS);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Left at GL_ALWAYS, later draws would cover the picture even where they lie behind it.
    glDepthFunc(GL_LEQUAL);
}

}  // namespace hearth
