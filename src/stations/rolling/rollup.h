#pragma once
// The arithmetic of rolling a sheet up: the values a mesh hands to the roll-up shader, and the spiral itself. The
// shader (content/shaders/rollup.json) and the CPU bake both wind by Wind, so a sheet baked into fixed geometry
// looks as it did a frame before.

#include "platform/math/shapes.h"
#include "platform/math/types.h"

/// Every winding layer is this thick.
inline constexpr float kLayerThickness = 0.08f;
/// Height at which the part of a sheet outside its clip range lies, collapsed onto the range's nearer edge.
inline constexpr float kCollapsedHeight = 0.04f;

/// What one mesh of a sheet is wound by, in the mesh's own space.
struct Winding {
    float normalize = 0.f;     ///< 0 flat .. 1 fully wound.
    float lenghtCircle = 0.f;  ///< Circumference of the outer winding.
    float baseRadius = 0.f;    ///< Inner radius + one layer.
    float additveRadius = 0.f;
    float rollingCenterZ = 0.f, rollingSizeZ = 0.f, rollingMinZ = 0.f, rollingMaxZ = 0.f;  ///< The clip range.
    float wholeCenterZ = 0.f, wholeSizeZ = 0.f, wholeMinZ = 0.f, wholeMaxZ = 0.f;          ///< The whole sheet.
    float clipMin = 0.f, clipMax = 1.f;
    float angle = 0.f;  ///< Degrees the wound length turns the roll.
};

/// The box of the clip range: `bounds` shortened along z to [clip.x, clip.y] of its length.
hearth::Box ClipRangeBox(const hearth::Box& bounds, hearth::Vec2 clip);

/// The winding of a mesh whose sheet spans `bounds`, clipped to `clip`, wound by `normalize` (clamped to 0..1)
/// around an inner radius `radius`. The layers' radius is measured on the circumference of the previous evaluation,
/// `previousAdditive`, so it settles over successive frames.
Winding EvaluateWinding(const hearth::Box& bounds, hearth::Vec2 clip, float normalize, float radius,
                        float previousAdditive);

/// Which side of the clip range a point at `z` (mesh space) lies on and is collapsed onto: -1 before it, 1 after
/// it, 0 inside.
int ClipSide(const Winding& winding, float z);

/// Winds one vertex and its normal (mesh space). An empty clip range or a sheet of no length winds nothing along
/// it: its place in the range is taken as 0.
void Wind(const Winding& winding, hearth::Vec3& position, hearth::Vec3& normal);

/// Turns of the sheet itself wound over a point at `z` (mesh space): 0 at the wound end, 1 or more where a whole
/// later turn of the same sheet lies over it, below 0 where the sheet still lies flat.
float TurnsAbove(const Winding& winding, float z);

/// A box that holds every vertex of the sheet however far it is wound around `radius`: wound vertices leave the
/// sheet's flat box, so drawing must not cull by that.
hearth::Box WindingEnvelope(const hearth::Box& bounds, float radius);
