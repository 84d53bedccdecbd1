#pragma once
// The older one-mesh sheet: it winds by the roll-up shader alone, on the shared mesh, and cannot be baked. Kept for
// the sheets made before NewRollingSurface; it writes every winding value but "_RollingActive", which its
// material sets.

#include "stations/rolling/sheet_mesh.h"

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <utility>

namespace hearth {
class MeshFilter;
class MeshRenderer;
}  // namespace hearth

class ComplexSurface;

class ShaderRollSurafece : public hearth::Component, public SheetMesh<ShaderRollSurafece> {
public:
    void Describe(hearth::Fields& fields) override;

    float Normalzie() const { return normalize; }
    void Normalzie(float value) { normalize = value; }
    float ClipMin() const { return clip.x; }
    void ClipMin(float value) { clip.x = value; }
    float ClipMax() const { return clip.y; }
    void ClipMax(float value) { clip.y = value; }
    float Radius() const { return radius + additveRadius; }
    hearth::Box OriginalBounds() const;
    hearth::Box RenderBounds() const;

    void Evaluate() { EvaluateRollup(normalize); }
    /// Computes the winding of the clip range, the roll line's pose, and hands the values to the shader.
    void EvaluateRollup(float value);


    hearth::Handle<hearth::MeshRenderer> meshRenderer;
    hearth::Handle<hearth::MeshFilter> meshFilter;
    hearth::Box meshBounds;
    bool testRollup = false;
    float normalize = 0.f;
    hearth::Vec2 clip{0.f, 1.f};
    float radius = 0.2f;
    float additveRadius = 0.f;
    float lenghtCircle = 0.f;
    hearth::Mat4 rollLocalMatrix{1.f};  ///< The roll line's pose in this object's space.
    hearth::Mat4 rollWorldMatrix{1.f};
    float Angle = 0.f;
    hearth::Color clearColor{1.f, 1.f, 1.f, 0.f};
    hearth::Box calculatedBounds;
    hearth::Handle<ComplexSurface> parentSurface;
};
