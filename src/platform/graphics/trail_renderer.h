#pragma once
// A ribbon left behind a moving object: each frame the object's world position is recorded, and a point lives for
// `time` game seconds. The ribbon narrows from `startWidth` at the object to `endWidth` at its oldest point, and its
// vertex colour follows `colorGradient` over a point's age (0 new, 1 about to vanish); the material's colour and the
// per-object "_Color" tint the whole of it, so fading a trail out is one value.
//
// The points are kept in world space, so moving or re-parenting the object never drags the ribbon already drawn;
// the mesh is rebuilt in the object's space every frame it changes.

#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/gradient.h"

#include <vector>

namespace hearth {

enum class TrailAlignment : std::uint8_t {
    View,   ///< Faces the main camera.
    Local,  ///< Its width runs along the object's own up axis, as it stood when each point was laid.
};

class TrailRenderer : public MeshRenderer {
public:
    void Describe(Fields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnCopied(const Component& original) override;

    float time = 0.5f;                ///< Game seconds a point lives.
    float startWidth = 0.2f;          ///< At the object.
    float endWidth = 0.f;             ///< At the oldest point.
    float minVertexDistance = 0.05f;  ///< Travel before a new point is laid; closer moves drag the newest one.
    Gradient colorGradient;           ///< Over a point's age.
    TrailAlignment alignment = TrailAlignment::View;
    bool emitting = true;  ///< Off: no new points; the ribbon fades out as its points age.

    struct Point {
        Vec3 position;  ///< World space.
        Vec3 up;        ///< The object's up axis when laid (Local alignment).
        float age = 0.f;
    };
    /// Oldest first; the last is the object's own position while emitting.
    const std::vector<Point>& Points() const { return points_; }
    /// Forgets every point (after a jump that should leave no streak).
    void Clear();

    /// Builds the ribbon for a viewer at `eye` (world space) into `out`, in the space `worldToLocal` maps to.
    void BuildMesh(Vec3 eye, const Mat4& worldToLocal, MeshData& out) const;

private:
    void Step(float delta);
    std::vector<Point> points_;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::TrailAlignment, View, Local);
