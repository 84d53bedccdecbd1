#pragma once
// Draws a Batch2D: its program, buffers and the run-by-run state changes.

#include "platform/math/shapes.h"
#include "platform/math/types.h"

#include <cstdint>

namespace hearth {

class Batch2D;
class GlState;
class Texture;
struct Camera;

class BatchPass {
public:
    BatchPass();
    ~BatchPass();
    BatchPass(const BatchPass&) = delete;
    BatchPass& operator=(const BatchPass&) = delete;

    /// Draws into the bound target; returns the draw calls and triangles it issued.
    struct Drawn {
        int drawCalls = 0;
        int triangles = 0;
    };
    Drawn Draw(const Batch2D& batch, const Camera& camera, Vec2 targetSize, GlState& state, const Texture& white);
    std::uint32_t Program() const { return program_; }
    static constexpr int kStyleUniforms = 9;

private:
    std::uint32_t program_ = 0, vao_ = 0, vertices_ = 0, indices_ = 0;
    int viewProjection_ = -1;
    int style_[kStyleUniforms] = {};
};

}  // namespace hearth
