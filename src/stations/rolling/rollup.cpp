/*
 * Computes how a flat sheet curls into a spiral along z. EvaluateWinding turns a sheet's box, clip
 * range and progress into a Winding, which Wind then applies vertex by vertex and TurnsAbove reads
 * to count covering layers. Nothing is kept between calls: the caller passes the previous
 * additional radius back in. WindingEnvelope needs no Winding and bounds all stages of the curl at
 * once.
 */
#include "stations/rolling/rollup.h"

#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

using hearth::Box;
using hearth::Vec2;
using hearth::Vec3;

// For z from 0 to 10 and a clip of 0.2 to 0.6, the half length 5 becomes 2 and the centre 4, so
// the box spans 2 to 6. clip.x must not exceed clip.y, or the extent turns negative.
Box ClipRangeBox(const Box& bounds, Vec2 clip) {
    Box box = bounds;
    float minZ = bounds.Min().z, maxZ = bounds.Max().z;
    box.extents.z = bounds.extents.z * (clip.y - clip.x);
    box.center.z = hearth::Lerp(minZ, maxZ, (clip.x + clip.y) * 0.5f);
    return box;
}

// With radius 0.2, length 2, full progress and no previous radius, the base is 0.28, the layers
// add about 0.091, the circumference is about 2.33 and the angle about 309 degrees.
Winding EvaluateWinding(const Box& bounds, Vec2 clip, float normalize, float radius, float previousAdditive) {
    Winding w;
    w.normalize = hearth::Clamp01(normalize);
    w.clipMin = clip.x;
    w.clipMax = clip.y;
    Box range = ClipRangeBox(bounds, clip);
    w.rollingMinZ = range.Min().z;
    w.rollingMaxZ = range.Max().z;
    w.rollingSizeZ = range.Size().z;
    w.rollingCenterZ = range.center.z;
    w.wholeSizeZ = bounds.Size().z;
    w.wholeCenterZ = bounds.center.z;
    w.wholeMinZ = bounds.Min().z;
    w.wholeMaxZ = bounds.Max().z;
    w.baseRadius = radius + kLayerThickness;
    // Turns of the wound length times the layer thickness, on the circumference of the previous evaluation.
    w.additveRadius =
        w.rollingSizeZ * w.normalize / (2.f * hearth::kPi * (w.baseRadius + previousAdditive)) * kLayerThickness;
    w.lenghtCircle = 2.f * hearth::kPi * (w.baseRadius + w.additveRadius);
    w.angle = w.normalize * w.rollingSizeZ / w.lenghtCircle * 360.f;
    return w;
}

// Both clip edges count as inside, so a clip of 0 to 1 collapses nothing.
int ClipSide(const Winding& w, float z) {
    const float X = w.wholeSizeZ;
    float u = X > 0.f ? hearth::Clamp01((z - (w.wholeCenterZ - X * 0.5f)) / X) : 0.f;
    if (u < w.clipMin) return -1;
    if (u > w.clipMax) return 1;
    return 0;
}

void Wind(const Winding& w, Vec3& p, Vec3& n) {
    const float V = w.rollingSizeZ, C = w.lenghtCircle, N = w.normalize;
    // A fresh copy starts with an empty range: 0 / 0 would spread NaN over the whole mesh.
    float t = V > 0.f ? hearth::Clamp01((p.z - (w.rollingCenterZ - V * 0.5f)) / V) : 0.f;
    int side = ClipSide(w, p.z);
    if (side != 0) {
        p.z = hearth::Lerp(w.wholeMinZ, w.wholeMaxZ, side < 0 ? w.clipMin : w.clipMax);
        p.y = kCollapsedHeight;
    }
    // The part not yet wound stays flat with its normal untouched, but any collapse onto the clip
    // edge above still holds.
    if (t > N) return;
    float k = C > 0.f ? V * t / C : 0.f;
    // At the winding front t equals N and the angle is 180 degrees, the bottom of the roll, where
    // the normal comes out unchanged. Once the additional radius has settled, the height there
    // equals the flat height too, so the curl joins the flat sheet without a step.
    float degrees = (C > 0.f ? V * N / C * 360.f : 0.f) - k * 360.f + 180.f;
    float theta = degrees * hearth::kDegToRad;
    float s = std::sin(theta), c = std::cos(theta);
    float rho = w.baseRadius + kLayerThickness * k - p.y;
    p = Vec3(p.x, w.baseRadius + w.additveRadius + rho * c,
             w.rollingMinZ + (w.rollingMaxZ - w.rollingMinZ) * N + rho * s);
    // The y-z part turns with the spiral; x stays, as the vertex's x does.
    n = Vec3(n.x, n.z * s - n.y * c, -(n.y * s + n.z * c));
}

float TurnsAbove(const Winding& w, float z) {
    const float V = w.rollingSizeZ, C = w.lenghtCircle;
    if (V <= 0.f || C <= 0.f) return 0.f;
    const float t = hearth::Clamp01((z - (w.rollingCenterZ - V * 0.5f)) / V);
    // With length 4, circumference 2 and full progress, a point a quarter along has 0.75 * 4 / 2 =
    // 1.5 turns over it.
    return (w.normalize - t) * V / C;
}

Box WindingEnvelope(const Box& bounds, float radius) {
    const float R = radius + kLayerThickness;
    const float length = std::max(0.f, bounds.Size().z);
    // Layers only grow the circumference, so the flat length over the innermost one bounds the turns.
    const float turns = R > 0.f ? length / (2.f * hearth::kPi * R) : 0.f;
    const float additive = turns * kLayerThickness;
    // The collapsed height is included because Wind can lift clipped vertices to it even when the
    // sheet's own box is thinner.
    const float height = std::max({std::abs(bounds.Min().y), std::abs(bounds.Max().y), kCollapsedHeight});
    const float rho = std::abs(R) + kLayerThickness * turns + height;
    Box envelope = bounds;
    // The spiral's centre travels along the sheet as it winds, so the reach is added beyond both z
    // ends.
    envelope.Encapsulate(Vec3(bounds.Min().x, std::min(R, R + additive) - rho, bounds.Min().z - rho));
    envelope.Encapsulate(Vec3(bounds.Max().x, R + additive + rho, bounds.Max().z + rho));
    return envelope;
}
