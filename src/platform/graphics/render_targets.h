#pragma once
// Render textures by name: a camera that draws into one names it, and UI pictures and materials find it by name.

#include <memory>
#include <string>
#include <string_view>

namespace hearth {

class RenderTexture;

namespace render_targets {
/// The render texture of that name, made (or remade at a new size) on request; needs a live window.
std::shared_ptr<RenderTexture> Get(std::string_view name, int width, int height);
/// The render texture of that name, or null.
std::shared_ptr<RenderTexture> Find(std::string_view name);
void Clear();
}  // namespace render_targets

}  // namespace hearth
