/*
 * Lists a sprite's stored fields and converts its pixel rectangle to texture coordinates.
 */
#include "platform/ui/sprite.h"

namespace hearth::ui {

HEARTH_ASSET(Sprite);

void Sprite::Describe(Fields& fields) {
    fields("texture", texture);
    fields("textureSize", textureSize);
    fields("rect", rect);
    fields("borders", borders);
    fields("pixelsPerUnit", pixelsPerUnit);
}

Rect Sprite::Uv() const {
    if (textureSize.x <= 0.f || textureSize.y <= 0.f) return {0, 0, 1, 1};
    // A 64 by 32 rectangle at (64, 0) in a 256 by 128 texture becomes (0.25, 0, 0.25, 0.25).
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x, rect.height / textureSize.y};
}

}  // namespace hearth::ui
