#include "platform/ui/graphic.h"

#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/sprite.h"

namespace hearth::ui {

HEARTH_COMPONENT(RawImage);
HEARTH_COMPONENT(RectMask);
HEARTH_ASSET(Sprite);

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uvRect", uvRect);
}

void RawImage::Emit(DrawBuilder& out, const Rect& rect) {
    out.Quad(rect, uvRect, DrawColor(), texture.empty() ? nullptr : &texture);
}

void RectMask::Describe(Fields& fields) {}

void Sprite::Describe(Fields& fields) {
    fields("texture", texture);
    fields("textureSize", textureSize);
    fields("rect", rect);
    fields("borders", borders);
    fields("pixelsPerUnit", pixelsPerUnit);
}

Rect Sprite::Uv() const {
    if (textureSize.x <= 0.f || textureSize.y <= 0.f) return {0, 0, 1, 1};
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x, rect.height / textureSize.y};
}

}  // namespace hearth::ui
