/*
 * Draws one quad over the element's rectangle in the graphic's colour, passing a null texture when
 * the name is empty.
 */
#include "platform/ui/raw_image.h"

namespace hearth::ui {

HEARTH_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uvRect", uvRect);
}

void RawImage::Emit(DrawBuilder& out, const Rect& rect) {
    out.Quad(rect, uvRect, DrawColor(), texture.empty() ? nullptr : &texture);
}

}  // namespace hearth::ui
