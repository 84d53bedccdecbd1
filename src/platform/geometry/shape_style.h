#pragma once
// What every shape shares: how its texture coordinates are laid out and an optional flat vertex colour.

#include "platform/geometry/mesh_data.h"
#include "platform/math/types.h"

#include <optional>

namespace hearth {

/// Each shape has a natural layout: u and v run 0..1 over a surface patch, and that patch is `extent` units long.
struct UvMapping {
    Vec2 scale{1.f, 1.f};  ///< Texture repeats across the natural range.
    Vec2 offset{0.f, 0.f};
    /// Natural range is the surface length in units instead of 0..1, so a small tiling texture keeps square texels
    /// whatever the shape's proportions.
    bool inUnits = false;

    Vec2 Apply(Vec2 fraction, Vec2 extent) const { return (inUnits ? fraction * extent : fraction) * scale + offset; }
};

struct ShapeStyle {
    UvMapping uv;
    std::optional<Color> color;  ///< When set, every vertex gets this colour.
};

/// Fills tangents from uv0, the optional colour and the bounds: the last step of every shape builder.
void FinishShape(MeshData& mesh, const ShapeStyle& style);

}  // namespace hearth
