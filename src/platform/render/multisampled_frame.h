#pragma once
// The window's frame, drawn multisampled offscreen and resolved into the window at the end: this works on every
// driver, including those whose windows cannot multisample.

#include "platform/math/types.h"

#include <cstdint>

namespace hearth {

class MultisampledFrame {
public:
    /// Clamped to what the driver offers; 1 or less draws straight into the window.
    explicit MultisampledFrame(int samples);
    ~MultisampledFrame();
    MultisampledFrame(const MultisampledFrame&) = delete;
    MultisampledFrame& operator=(const MultisampledFrame&) = delete;

    /// Follows the window's drawable size; cheap when it has not changed.
    void Resize(IVec2 size);
    /// Where the window's passes draw.
    std::uint32_t Framebuffer() const { return samples_ > 1 ? framebuffer_ : 0; }
    int Samples() const { return samples_; }
    /// Into the window's own framebuffer.
    void Resolve();
    /// The frame as drawn so far, resolved as Resolve would, into a plain framebuffer of the window's size.
    void CopyInto(std::uint32_t framebuffer, IVec2 windowSize);
    /// The frame's colour and depth, resolved, into a framebuffer of the frame's size and colour format. Only a
    /// multisampled frame can: the window's own depth has no format to match. False when it cannot.
    bool KeepInto(std::uint32_t framebuffer);
    /// The internal format of the multisampled colour.
    std::uint32_t ColorFormat() const { return colorFormat_; }
    IVec2 Size() const { return size_; }

private:
    int samples_;
    IVec2 size_{0};
    std::uint32_t colorFormat_ = 0;
    std::uint32_t framebuffer_ = 0, color_ = 0, depth_ = 0;
    void MakePlainBuffer();

    // Used where the window's format cannot take the multisampled frame directly, and for copies.
    std::uint32_t resolveFramebuffer_ = 0, resolveColor_ = 0;
    bool blitChecked_ = false, twoSteps_ = false;
};

}  // namespace hearth
