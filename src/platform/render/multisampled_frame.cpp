/*
 * Gives the window's passes a multisampled framebuffer to draw in and resolves it into the window
 * by blitting. Resize has to run first, as it creates the buffers and picks the colour format. A
 * sample count of 1 means that passes draw straight into the window, and Resize and Resolve then
 * do nothing. A plain single-sampled framebuffer joins in only for copies, or when the window
 * refuses a direct resolve.
 */
#include "platform/render/multisampled_frame.h"

#include "platform/base/log.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace hearth {

MultisampledFrame::MultisampledFrame(int samples) {
    // Starts at 1 so that a failed query means no multisampling. Asking for 8 where the driver
    // offers 4 gives 4; asking for 0 gives 1.
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::clamp(samples, 1, static_cast<int>(most));
}

// GL ignores the name 0 here, so buffers that were never made need no check.
MultisampledFrame::~MultisampledFrame() {
    GLuint framebuffers[] = {framebuffer_, resolveFramebuffer_};
    GLuint renderbuffers[] = {color_, depth_, resolveColor_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
}

void MultisampledFrame::Resize(IVec2 size) {
    // Without multisampling size_ is never set, which is why CopyInto takes the window's size as
    // well.
    if (samples_ <= 1 || size == size_) return;
    size_ = size;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    // A multisampled resolve must match the window's format exactly, so take the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // If the red query fails, 8 remains and the format falls to one with 8 bits per channel.
    GLint alphaBits = 0, redBits = 8;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &redBits);
    // A window with 5 red bits gives RGB565; 8 red and 8 alpha bits give RGBA8; 8 red and no alpha
    // give RGB8.
    colorFormat_ = redBits < 8 ? GL_RGB565 : alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, colorFormat_, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
    // The plain buffer must follow the new size and format; if it does not exist yet,
    // MakePlainBuffer will use the current ones.
    if (resolveColor_) {
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, colorFormat_, size.x, size.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Warning("no {}x multisampled frame; drawing without", samples_);
        // Lasts for the object's life: Framebuffer() now returns 0 and later Resize calls return
        // at once.
        samples_ = 1;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {
// Source and destination rectangles are the same because ES 3.0 allows no scaling or shifting from
// a multisampled source. Name 0 is the window.
void Blit(GLuint from, GLuint to, IVec2 size, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}
}  // namespace

// Relies on the size and format that Resize stored. Leaves its framebuffer bound, which the
// callers' next Blit replaces.
void MultisampledFrame::MakePlainBuffer() {
    if (resolveFramebuffer_) return;
    glGenFramebuffers(1, &resolveFramebuffer_);
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, colorFormat_, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
}

void MultisampledFrame::CopyInto(std::uint32_t framebuffer, IVec2 windowSize) {
    if (samples_ <= 1) {
        Blit(0, framebuffer, windowSize);
    } else {
        // A multisampled resolve wants the very same format on both sides, which a texture need not have: resolve
        // into the plain buffer of the frame's format first, then convert.
        MakePlainBuffer();
        Blit(framebuffer_, resolveFramebuffer_, size_);
        Blit(resolveFramebuffer_, framebuffer, size_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool MultisampledFrame::KeepInto(std::uint32_t framebuffer) {
    if (samples_ <= 1) return false;
    Blit(framebuffer_, framebuffer, size_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A blit with mismatched formats raises a GL error and copies nothing, so the error flag gives
    // the answer.
    const bool kept = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return kept;
}

void MultisampledFrame::Resolve() {
    if (samples_ <= 1) return;
    auto blit = [&](GLuint from, GLuint to) { Blit(from, to, size_); };
    if (!twoSteps_) {
        blit(framebuffer_, 0);
        // Checked on the first resolve only, since glGetError can make the driver wait. On refusal
        // the two-step path below runs in the same call, so this frame still reaches the window.
        if (!blitChecked_) {
            blitChecked_ = true;
            if (glGetError() != GL_NO_ERROR) {
                log::Info("window takes no multisampled blit; resolving through a plain framebuffer");
                twoSteps_ = true;
                MakePlainBuffer();
            }
        }
    }
    if (twoSteps_) {
        blit(framebuffer_, resolveFramebuffer_);
        blit(resolveFramebuffer_, 0);
    }
    // The multisampled buffers are not needed past the frame; saying so spares tiled GPUs a store.
    GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Must follow the blits. The contents are undefined afterwards, so CopyInto and KeepInto
    // belong before Resolve.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hearth
