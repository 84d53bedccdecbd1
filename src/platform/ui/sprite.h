#pragma once
// A picture for UI images: a rectangle of a texture and its nine-slice borders. The texture is named by path and
// the renderer resolves it; nothing here loads pixels.

#include "platform/math/shapes.h"
#include "platform/scene/fields.h"

#include <string>

namespace hearth::ui {

class Sprite final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string texture;      ///< Path of the texture, as the renderer knows it.
    Vec2 textureSize{0.f};    ///< Pixels; zero means the rectangle is the whole texture.
    Rect rect;                ///< Pixels of the texture, origin at its lower left, y up.
    Vec4 borders{0.f};        ///< Nine-slice borders in pixels: left, bottom, right, top.
    float pixelsPerUnit = 1;  ///< Texture pixels per canvas unit at native size.

    /// The rectangle in texture coordinates (0..1, v up).
    Rect Uv() const;
    /// Native size in canvas units.
    Vec2 NativeSize() const { return rect.Size() / pixelsPerUnit; }
};

}  // namespace hearth::ui
