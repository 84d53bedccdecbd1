#pragma once
// The few fixed-function states draws change, remembered so that repeats cost nothing.

#include "platform/render/material.h"

namespace hearth {

class GlState {
public:
    /// Forget what was set, e.g. after code that sets GL state directly.
    void Forget() { blend_ = cull_ = depthTest_ = depthWrite_ = -1; }
    /// Premultiplied sources (colour already times alpha) blend with one instead of their alpha.
    void SetBlend(BlendMode mode, bool premultiplied = false);
    void SetCull(CullMode mode);
    void SetDepth(bool test, bool write);
    bool DepthTest() const { return depthTest_ == 1; }

private:
    int blend_ = -1, cull_ = -1, depthTest_ = -1, depthWrite_ = -1;
};

}  // namespace hearth
