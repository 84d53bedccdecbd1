/*
 * Turns one progress value into the winding of a sheet. EvaluateRollup finds the sheet's box in
 * this object's space, has the winding of the clip range computed from it, keeps the results in
 * the fields, builds the roll line's pose and writes the values to the renderer's properties. The
 * order matters, since the winding needs the box and the matrices need the winding.
 */
#include "stations/rolling/shader_roll_surface.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/rollup.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

HEARTH_COMPONENT(ShaderRollSurafece);

using hearth::Box;
using hearth::Vec3;

void ShaderRollSurafece::Describe(hearth::Fields& f) {
    f("meshRenderer", meshRenderer);
    f("meshFilter", meshFilter);
    f("meshBounds", meshBounds);
    f("testRollup", testRollup);
    f("normalize", normalize);
    f("clip", clip);
    f("radius", radius);
    f("Angle", Angle);
    f("clearColor", clearColor);
    f("calculatedBounds", calculatedBounds);
    f("parentSurface", parentSurface);
}

Box ShaderRollSurafece::OriginalBounds() const {
    const hearth::MeshFilter* filter = meshFilter ? meshFilter.Get() : Get<hearth::MeshFilter>();
    return filter ? filter->LocalBounds() : Box{};
}

Box ShaderRollSurafece::RenderBounds() const {
    const hearth::MeshRenderer* renderer = meshRenderer ? meshRenderer.Get() : Get<hearth::MeshRenderer>();
    return renderer ? renderer->WorldBounds() : Box{Position(), Vec3(0.f)};
}

void ShaderRollSurafece::EvaluateRollup(float value) {
    if (!meshRenderer) meshRenderer = hearth::Handle<hearth::MeshRenderer>(Get<hearth::MeshRenderer>());
    if (!meshFilter) meshFilter = hearth::Handle<hearth::MeshFilter>(Get<hearth::MeshFilter>());
    // Looked up only while unset, so a sheet set in content or found earlier is kept.
    if (!parentSurface && Owner().Parent())
        parentSurface = hearth::Handle<ComplexSurface>(Owner().Parent()->GetInParent<ComplexSurface>(true));
    if (ComplexSurface* sheet = parentSurface.Get()) {
        Vec3 world = sheet->Owner().TransformPoint(sheet->MeshBounds().center);
        // Only the center is converted between the spaces; the extents are copied, which relies on
        // both objects having the same scale and orientation.
        meshBounds = {Owner().InverseTransformPoint(world), sheet->MeshBounds().extents};
    } else {
        meshBounds = OriginalBounds();
    }
    // The additveRadius left by the previous call is passed in here and replaced below.
    Winding w = EvaluateWinding(meshBounds, clip, value, radius, additveRadius);
    normalize = w.normalize;
    calculatedBounds = ClipRangeBox(meshBounds, clip);
    additveRadius = w.additveRadius;
    lenghtCircle = w.lenghtCircle;
    Angle = w.angle;
    Vec3 line(0.f, radius + additveRadius + kLayerThickness, hearth::Lerp(w.rollingMinZ, w.rollingMaxZ, normalize));
    // The rotation applies first and the translation second, so the roll turns about its own line
    // and not about the object's origin.
    rollLocalMatrix = glm::translate(hearth::Mat4(1.f), line) *
                      glm::rotate(hearth::Mat4(1.f), Angle * hearth::kDegToRad, Vec3(1.f, 0.f, 0.f));
    rollWorldMatrix = Owner().LocalToWorld() * rollLocalMatrix;
    if (hearth::MeshRenderer* renderer = meshRenderer.Get()) RollupProperties::Get().Write(renderer->Properties(), w);
}

