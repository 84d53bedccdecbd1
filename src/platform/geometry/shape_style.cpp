/*
 * Adds tangents, an optional flat colour and bounds once the geometry is final.
 */
#include "platform/geometry/shape_style.h"

namespace hearth {

void FinishShape(MeshData& mesh, const ShapeStyle& style) {
    mesh.RecalculateTangents();
    if (style.color) mesh.colors.assign(mesh.positions.size(), *style.color);
    mesh.RecalculateBounds();
}

}  // namespace hearth
