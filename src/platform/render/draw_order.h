#pragma once
// The order draws are issued in, and which neighbours may share one instanced call.

#include "platform/render/shader.h"

#include <vector>

namespace hearth {

struct DrawCall;

struct DrawItem {
    const DrawCall* draw = nullptr;
    Shader::Program* program = nullptr;
    /// The draw's block, or null when it holds nothing but `_Color`: the colour rides along per instance, so draws
    /// that differ only in colour still share one call.
    const PropertyBlock* block = nullptr;
    Vec4 color{1.f};       ///< The draw's `_Color`, from its block, material or the globals.
    float distance = 0.f;  ///< Along the camera's view.
    bool transparent = false;
    float groupDistance = 0.f;  ///< Nearest distance among the draws that share this one's state.
};

/// By render queue, then sorting order. Within a queue transparent draws go back to front; opaque draws are grouped
/// by state (so repeated pieces can be instanced) and the groups go front to back, nearest member first, so that
/// early depth tests spare shading.
void SortDraws(std::vector<DrawItem>& items);

/// Whether two neighbours can be drawn by one instanced call.
bool Instancable(const DrawItem& a, const DrawItem& b);

}  // namespace hearth
