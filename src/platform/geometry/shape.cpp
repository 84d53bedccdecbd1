/*
 * Builds the mesh for a ShapeParams value by visiting the variant and passing the parameters it
 * holds to the builder for their type.
 */
#include "platform/geometry/shape.h"

namespace hearth {

MeshData MakeShape(const ShapeParams& params) {
    return std::visit(
        [](const auto& p) -> MeshData {
            using P = std::decay_t<decltype(p)>;
            // The branch is chosen at compile time for each alternative. The plane grid has no
            // test of its own but takes whatever is left, so a new alternative needs its branch
            // before the final else.
            if constexpr (std::is_same_v<P, RoundedBoxParams>)
                return MakeRoundedBox(p);
            else if constexpr (std::is_same_v<P, SphereParams>)
                return MakeSphere(p);
            else if constexpr (std::is_same_v<P, EllipsoidParams>)
                return MakeEllipsoid(p);
            else if constexpr (std::is_same_v<P, CapsuleParams>)
                return MakeCapsule(p);
            else if constexpr (std::is_same_v<P, CylinderParams>)
                return MakeCylinder(p);
            else if constexpr (std::is_same_v<P, TorusParams>)
                return MakeTorus(p);
            else if constexpr (std::is_same_v<P, LatheParams>)
                return MakeLathe(p);
            else if constexpr (std::is_same_v<P, ExtrusionParams>)
                return MakeExtrusion(p);
            else if constexpr (std::is_same_v<P, PathTubeParams>)
                return MakeTube(p);
            else
                return MakePlaneGrid(p);
        },
        params);
}

}  // namespace hearth
