#pragma once
// Compiling and linking GLSL programs; shared by the shaders and the renderer's own passes.

#include <cstdint>
#include <string>

namespace hearth::gl_program {

/// 0 with the compiler's log in `error` on failure.
std::uint32_t Build(const std::string& vertex, const std::string& fragment, const std::string& name,
                    std::string* error);

}  // namespace hearth::gl_program
