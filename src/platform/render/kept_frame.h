#pragma once
// A picture of the window's frame with its depth, taken once and put back in later frames: the part of a scene that
// stands still is drawn once, and only what moves is drawn over it each frame, in front of or behind it as its depth
// says. The colour keeps the frame's own format (a multisampled resolve allows no other).

#include "platform/math/types.h"

#include <cstdint>
#include <memory>

namespace hearth {

class GlState;

class KeptFrame {
public:
    static std::shared_ptr<KeptFrame> Create(IVec2 size, std::uint32_t colorFormat);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    IVec2 Size() const { return size_; }
    std::uint32_t ColorFormat() const { return colorFormat_; }
    std::uint32_t Framebuffer() const { return framebuffer_; }
    std::uint32_t ColorTexture() const { return color_; }
    std::uint32_t DepthTexture() const { return depth_; }

private:
    KeptFrame() = default;
    IVec2 size_{0};
    std::uint32_t colorFormat_ = 0;
    std::uint32_t framebuffer_ = 0, color_ = 0, depth_ = 0;
};

/// Draws a kept frame back into the bound target: every pixel of the viewport takes the picture's colour and depth.
class KeptFramePass {
public:
    KeptFramePass() = default;
    ~KeptFramePass();
    KeptFramePass(const KeptFramePass&) = delete;
    KeptFramePass& operator=(const KeptFramePass&) = delete;

    void Draw(const KeptFrame& kept, GlState& state);
    std::uint32_t Program() const { return program_; }

private:
    std::uint32_t program_ = 0, vao_ = 0;
    bool built_ = false;
};

}  // namespace hearth
