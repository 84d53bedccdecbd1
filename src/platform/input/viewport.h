#pragma once
// Where the portrait picture sits in a window of any shape, and how window pixels map to the game's units.
// The game is laid out in 1080x1920 units, y up; the picture keeps that shape and the rest of the window is a bar.

#include "platform/math/shapes.h"
#include "platform/math/types.h"

namespace hearth {

inline constexpr Vec2 kUnits{1080.f, 1920.f};

struct Viewport {
    /// The picture in drawable pixels, origin at the window's lower left.
    Rect pixels{0, 0, 540, 960};
    /// Drawable pixels per window point (2 on a high-DPI screen).
    float pixelsPerPoint = 1.f;

    /// The largest portrait picture that fits the drawable, centred.
    static Viewport Fit(IVec2 drawablePixels, float pixelsPerPoint = 1.f, Vec2 units = kUnits);
    /// A window position in points (origin top left, y down, as windows report it) to game units (y up).
    Vec2 PointsToUnits(Vec2 windowPoints) const;
    /// Drawable pixels (origin lower left) to game units.
    Vec2 PixelsToUnits(Vec2 pixels) const;
    Vec2 UnitsToPixels(Vec2 units) const;
    /// Game units per drawable pixel.
    float UnitsPerPixel() const { return pixels.width > 0 ? kUnits.x / pixels.width : 1.f; }
    bool Contains(Vec2 units) const { return units.x >= 0 && units.y >= 0 && units.x <= kUnits.x && units.y <= kUnits.y; }
};

}  // namespace hearth
