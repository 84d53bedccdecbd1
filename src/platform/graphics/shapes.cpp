/*
 * Builds meshes from lists of described shapes. Each part class reads its parameters through
 * Describe and makes its geometry in Build; the base class then moves the result into place. Once
 * a mesh asset's fields are read, OnLoaded merges the placed parts into one MeshData, sorts them
 * into submeshes and checks the whole. The GPU copy is made later, when Gpu is first called.
 */
#include "platform/graphics/shapes.h"

#include "platform/geometry/capsule.h"
#include "platform/geometry/cylinder.h"
#include "platform/geometry/extrusion.h"
#include "platform/geometry/lathe.h"
#include "platform/geometry/plane_grid.h"
#include "platform/geometry/rounded_box.h"
#include "platform/geometry/sphere.h"
#include "platform/geometry/torus.h"
#include "platform/geometry/tube.h"
#include "platform/geometry/bezier_path.h"
#include "platform/geometry/vertex_path.h"
#include "platform/base/log.h"
#include "platform/render/mesh.h"

namespace hearth {

void ShapePart::Describe(Fields& f) {
    f("position", position);
    f("rotation", rotation);
    f("scale", scale);
    f("color", color);
    f("uvScale", uvScale);
    f("uvOffset", uvOffset);
    f("uvInUnits", uvInUnits);
    f("submesh", submesh);
}

ShapeStyle ShapePart::Style() const {
    ShapeStyle style;
    style.uv.scale = uvScale;
    style.uv.offset = uvOffset;
    style.uv.inUnits = uvInUnits;
    style.color = color;
    return style;
}

// Bakes position, rotation and scale into the vertices, so the caller can append the result
// unchanged. The piece is gathered in a single submesh here; the part's own `submesh` number is
// applied by MeshAsset::OnLoaded.
MeshData ShapePart::BuildPlaced() const {
    MeshData shape = Build();
    MeshData placed;
    placed.submeshes.assign(1, {});
    placed.Append(shape, Compose(position, rotation, scale));
    return placed;
}

namespace {

/// The shape's own parameters with the part's texture layout and colour.
template <class Params>
Params Styled(Params params, const ShapeStyle& style) {
    // `params` came by value, so the style goes into a copy and the part's stored parameters stay
    // as content gave them. That also lets Build be const.
    params.style = style;
    return params;
}

// The pattern the shapes here follow: `p` holds the generator's own parameters, Describe lists the
// base fields and then those of `p`, and Build passes on a styled copy. A parameter not listed in
// Describe cannot be set from content.
class RoundedBox : public ShapePart {
public:
    RoundedBoxParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("size", p.size);
        f("radius", p.radius);
        f("segments", p.segments);
        f("flatSegments", p.flatSegments);
    }
    MeshData Build() const override {
        return MakeRoundedBox(Styled(p, Style()));
    }
};
HEARTH_RECORD(RoundedBox);

class Sphere : public ShapePart {
public:
    EllipsoidParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        // A shorthand that is not stored: -1 stands for "not given", and zero is ignored too. It
        // is read before `radii` so that the fuller field has the last word: radius 0.5 sets (0.5,
        // 0.5, 0.5), and radii [0.5, 1, 0.5] then stretches it.
        float radius = -1.f;
        f("radius", radius);
        if (radius > 0.f) p.radii = Vec3(radius);
        f("radii", p.radii);
        f("segments", p.segments);
        f("rings", p.rings);
    }
    MeshData Build() const override {
        return MakeEllipsoid(Styled(p, Style()));
    }
};
HEARTH_RECORD(Sphere);

class Capsule : public ShapePart {
public:
    CapsuleParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("radius", p.radius);
        f("height", p.height);
        f("segments", p.segments);
        f("capRings", p.capRings);
        f("heightSegments", p.heightSegments);
    }
    MeshData Build() const override {
        return MakeCapsule(Styled(p, Style()));
    }
};
HEARTH_RECORD(Capsule);

class Cylinder : public ShapePart {
public:
    CylinderParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        // Sets both ends at once, and must be read before the two single radii so they can still
        // change one end: radius 1 with topRadius 0 makes a cone. Zero counts as given here,
        // unlike the sphere's shorthand.
        float radius = -1.f;
        f("radius", radius);
        if (radius >= 0.f) p.bottomRadius = p.topRadius = radius;
        f("bottomRadius", p.bottomRadius);
        f("topRadius", p.topRadius);
        f("height", p.height);
        f("segments", p.segments);
        f("heightSegments", p.heightSegments);
        f("rimRadius", p.rimRadius);
        f("rimSegments", p.rimSegments);
        f("capBottom", p.capBottom);
        f("capTop", p.capTop);
    }
    MeshData Build() const override {
        return MakeCylinder(Styled(p, Style()));
    }
};
HEARTH_RECORD(Cylinder);

class Torus : public ShapePart {
public:
    TorusParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("radius", p.radius);
        f("thickness", p.thickness);
        f("segments", p.segments);
        f("sides", p.sides);
    }
    MeshData Build() const override {
        return MakeTorus(Styled(p, Style()));
    }
};
HEARTH_RECORD(Torus);

class Lathe : public ShapePart {
public:
    LatheParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("profile", p.profile);
        f("smoothSteps", p.smoothSteps);
        f("cornerRadius", p.cornerRadius);
        f("cornerSegments", p.cornerSegments);
        f("creaseAngle", p.creaseAngle);
        f("segments", p.segments);
        f("startAngle", p.startAngle);
        f("sweep", p.sweep);
        f("capStart", p.capStart);
        f("capEnd", p.capEnd);
        f("capSweep", p.capSweep);
    }
    MeshData Build() const override {
        return MakeLathe(Styled(p, Style()));
    }
};
HEARTH_RECORD(Lathe);

class Extrusion : public ShapePart {
public:
    ExtrusionParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("outline", p.outline);
        f("holes", p.holes);
        f("smoothSteps", p.smoothSteps);
        f("depth", p.depth);
        f("depthSegments", p.depthSegments);
        f("bevelRadius", p.bevelRadius);
        f("bevelSegments", p.bevelSegments);
        f("creaseAngle", p.creaseAngle);
    }
    MeshData Build() const override {
        return MakeExtrusion(Styled(p, Style()));
    }
};
HEARTH_RECORD(Extrusion);

// Unlike the other shapes, a tube needs a path as well as parameters, so the points, their spacing
// and the cap name are kept beside `p` and turned into generator input only in Build.
class Tube : public ShapePart {
public:
    TubeParams p;
    std::vector<Vec3> points;  ///< A smooth path through these.
    float spacing = 0.05f;     ///< Of the rings along the path.
    bool closed = false;
    std::string caps = "Flat";
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("points", points);
        f("spacing", spacing);
        f("closed", closed);
        f("radius", p.radius);
        f("radii", p.radii);
        f("sides", p.sides);
        f("profile", p.profile);
        f("creaseAngle", p.creaseAngle);
        f("caps", caps);
        f("capSegments", p.capSegments);
    }
    MeshData Build() const override {
        TubeParams q = p;
        q.style = Style();
        // The names must match exactly, case included; whatever is neither "None" nor "Round",
        // such as "round", gives flat caps.
        q.caps = caps == "None" ? TubeCap::None : caps == "Round" ? TubeCap::Round : TubeCap::Flat;
        // One point makes no path, so the part yields empty geometry before the curve is built.
        if (points.size() < 2) return {};
        BezierPath bezier(points, closed);
        // The floor keeps a zero or negative spacing from asking for endless rings: spacing 0
        // becomes 0.005, about 200 steps for each unit of length.
        VertexPath path = VertexPath::BySpacing(bezier, std::max(0.005f, spacing));
        return MakeTube(path, q);
    }
};
HEARTH_RECORD(Tube);

class Plane : public ShapePart {
public:
    PlaneGridParams p;
    void Describe(Fields& f) override {
        ShapePart::Describe(f);
        f("size", p.size);
        f("segments", p.segments);
        f("normal", p.normal);
    }
    MeshData Build() const override {
        return MakePlaneGrid(Styled(p, Style()));
    }
};
HEARTH_RECORD(Plane);

}  // namespace

void MeshAsset::Describe(Fields& f) { f("parts", parts); }

// Merges the parts in list order. The return value tells whether the finished mesh is sound; a
// failed check is logged with its reason.
bool MeshAsset::OnLoaded(ReadContext& context) {
    data_ = {};
    data_.name = AssetPath();
    // Submesh 0 exists from the start, even when the list has no parts.
    data_.submeshes.assign(1, {});
    for (const auto& part : parts) {
        // An empty entry in the list is passed over and the other parts are still built.
        if (!part) continue;
        MeshData piece = part->BuildPlaced();
        // The piece is already in place, so the matrix is identity; placing it again would apply
        // its transform twice. A negative submesh falls back to slot 0: -2 becomes 0.
        data_.Append(piece, Mat4(1.f), static_cast<std::size_t>(std::max(0, part->submesh)));
    }
    // Bounds have to wait until the last part is in, since they cover the merged mesh.
    data_.RecalculateBounds();
    std::string why;
    // Success stops at the left side. On failure the comma operator logs first and then yields
    // false.
    return data_.Validate(&why) || (log::Error("{}: the mesh is not sound: {}", AssetPath(), why), false);
}

// The data is taken as it comes: bounds and soundness, which OnLoaded sees to for content meshes,
// are the caller's business here. `parts` stays empty.
std::shared_ptr<MeshAsset> MeshAsset::FromData(MeshData data) {
    auto asset = std::make_shared<MeshAsset>();
    asset->data_ = std::move(data);
    return asset;
}

// The first call creates the mesh and later calls return the same one; a null result is tried
// again next time. The reference is to the asset's own member, so copy the pointer if it must
// outlive the asset.
const std::shared_ptr<Mesh>& MeshAsset::Gpu() {
    if (!gpu_) gpu_ = Mesh::Create(data_);
    return gpu_;
}

HEARTH_ASSET_NAMED(MeshAsset, "Mesh");

}  // namespace hearth
