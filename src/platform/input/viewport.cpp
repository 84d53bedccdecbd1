#include "platform/input/viewport.h"

#include <algorithm>
#include <cmath>

namespace hearth {

Viewport Viewport::Fit(IVec2 drawable, float pixelsPerPoint, Vec2 units) {
    Viewport v;
    v.pixelsPerPoint = pixelsPerPoint > 0.f ? pixelsPerPoint : 1.f;
    float w = static_cast<float>(std::max(drawable.x, 1)), h = static_cast<float>(std::max(drawable.y, 1));
    float aspect = units.x / units.y;
    float width = std::min(w, h * aspect);
    float height = width / aspect;
    // Whole pixels, so that the picture is crisp.
    width = std::max(1.f, std::floor(width));
    height = std::max(1.f, std::floor(height));
    v.pixels = {std::floor((w - width) * 0.5f), std::floor((h - height) * 0.5f), width, height};
    return v;
}

Vec2 Viewport::PixelsToUnits(Vec2 p) const {
    return {(p.x - pixels.x) / pixels.width * kUnits.x, (p.y - pixels.y) / pixels.height * kUnits.y};
}

Vec2 Viewport::PointsToUnits(Vec2 points) const {
    // Windows count points from the top; the drawable's height in points is derived from the picture.
    Vec2 px = points * pixelsPerPoint;
    float drawableHeight = pixels.y * 2.f + pixels.height;
    return PixelsToUnits({px.x, drawableHeight - px.y});
}

Vec2 Viewport::UnitsToPixels(Vec2 u) const {
    return {pixels.x + u.x / kUnits.x * pixels.width, pixels.y + u.y / kUnits.y * pixels.height};
}

}  // namespace hearth
