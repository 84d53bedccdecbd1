/*
 * Winds one mesh around the roll line, first through shader values and at the end by moving its
 * vertices. EvaluateRollup prepares the own mesh and the box, computes a Winding, stores it in the
 * fields and writes it to the renderer's property block; this can be repeated until isBaked is
 * set. EvaluateBakeRollup sets that flag, applies the winding to the own copy's vertices and sorts
 * the remaining triangles into kinds. The show, fill and cover calls then rebuild only the index
 * lists from those kinds.
 */
#include "stations/rolling/new_rolling_surface.h"

#include "stations/rolling/complex_surface.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"

#include <vector>

HEARTH_COMPONENT(NewRollingSurface);

using hearth::Box;
using hearth::Vec3;

const RollupProperties& RollupProperties::Get() {
    // The names are matched to the struct's members by position, so both lists must keep the same
    // order. The lookup happens once, on the first call.
    static const RollupProperties ids{hearth::PropertyIdOf("_RollingActive"),
                                      hearth::PropertyIdOf("_RollingNormalize"),
                                      hearth::PropertyIdOf("_LenghtCircle"),
                                      hearth::PropertyIdOf("_LayerThickness"),
                                      hearth::PropertyIdOf("_Radius"),
                                      hearth::PropertyIdOf("_AdditveRadius"),
                                      hearth::PropertyIdOf("_RollingBoundsCenterZ"),
                                      hearth::PropertyIdOf("_RollingBoundsSizeZ"),
                                      hearth::PropertyIdOf("_RollingBoundsMinZ"),
                                      hearth::PropertyIdOf("_RollingBoundsMaxZ"),
                                      hearth::PropertyIdOf("_ClipBoundsCenterZ"),
                                      hearth::PropertyIdOf("_ClipBoundsSizeZ"),
                                      hearth::PropertyIdOf("_ClipBoundsMinZ"),
                                      hearth::PropertyIdOf("_ClipBoundsMaxZ"),
                                      hearth::PropertyIdOf("_MinClipZ"),
                                      hearth::PropertyIdOf("_MaxClipZ")};
    return ids;
}

void RollupProperties::Write(hearth::PropertyBlock& block, const Winding& w) const {
    block.SetFloat(normalize, w.normalize);
    block.SetFloat(lenghtCircle, w.lenghtCircle);
    block.SetFloat(layerThickness, kLayerThickness);
    block.SetFloat(radius, w.baseRadius);
    block.SetFloat(additveRadius, w.additveRadius);
    block.SetFloat(rollingCenterZ, w.rollingCenterZ);
    block.SetFloat(rollingSizeZ, w.rollingSizeZ);
    block.SetFloat(rollingMinZ, w.rollingMinZ);
    block.SetFloat(rollingMaxZ, w.rollingMaxZ);
    // The four clip bounds values receive the winding's whole range; the limits of the clip itself
    // go into minClipZ and maxClipZ below.
    block.SetFloat(clipCenterZ, w.wholeCenterZ);
    block.SetFloat(clipSizeZ, w.wholeSizeZ);
    block.SetFloat(clipMinZ, w.wholeMinZ);
    block.SetFloat(clipMaxZ, w.wholeMaxZ);
    block.SetFloat(minClipZ, w.clipMin);
    block.SetFloat(maxClipZ, w.clipMax);
}

void NewRollingSurface::Describe(hearth::Fields& f) {
    f("mesh", mesh);
    f("meshBounds", meshBounds);
    f("testRollup", testRollup);
    f("normalize", normalize);
    f("clip", clip);
    f("radius", radius);
    f("Angle", Angle);
    f("calculatedBounds", calculatedBounds);
    f("isBaked", isBaked);
}

void NewRollingSurface::OnCopied(const hearth::Component& original) {
    // The filter's own copy (made by the filter as it is copied) is the one to show; companions are found again.
    baked_ = static_cast<const NewRollingSurface&>(original).baked_;
    // The copy must look up its own companions: through the original's handles it would write its
    // winding into the original's renderer and filter.
    meshRenderer_ = {};
    meshFilter_ = {};
    parentSurface_ = {};
}

hearth::MeshRenderer* NewRollingSurface::Renderer() {
    // An empty handle is looked up again at each call, so a renderer that appears later is still
    // found. Callers must expect null.
    if (!meshRenderer_) meshRenderer_ = hearth::Handle<hearth::MeshRenderer>(Get<hearth::MeshRenderer>());
    return meshRenderer_.Get();
}

hearth::MeshFilter* NewRollingSurface::Filter() {
    if (!meshFilter_) meshFilter_ = hearth::Handle<hearth::MeshFilter>(Get<hearth::MeshFilter>());
    return meshFilter_.Get();
}

ComplexSurface* NewRollingSurface::ParentSurface() {
    // The nearest sheet: on this object for a one-mesh sheet, else above it.
    if (!parentSurface_) parentSurface_ = hearth::Handle<ComplexSurface>(Owner().GetInParent<ComplexSurface>(true));
    return parentSurface_.Get();
}

std::shared_ptr<hearth::MeshAsset> NewRollingSurface::InstanceMesh() {
    hearth::MeshFilter* filter = Filter();
    return filter && filter->HasOwnMesh() ? filter->SharedMesh() : nullptr;
}

Box NewRollingSurface::OriginalBounds() const {
    // The source comes first because FitDrawBounds replaces the box of the filter's own mesh with
    // the winding's envelope, which is no longer the flat extent.
    if (mesh) return mesh->Data().bounds;
    const auto* filter = Get<hearth::MeshFilter>();
    return filter && filter->SharedMesh() ? filter->SharedMesh()->Data().bounds : Box{};
}

Box NewRollingSurface::RenderBounds() const {
    const auto* renderer = Get<hearth::MeshRenderer>();
    return renderer ? renderer->WorldBounds() : Box{Position(), Vec3(0.f)};
}

void NewRollingSurface::Prepare(bool flatAndWhole) {
    hearth::MeshFilter* filter = Filter();
    // The source must be taken before SetOwnData: from then on the filter's shared mesh is the own
    // copy, whose box and vertices get changed.
    if (!mesh && filter) mesh = filter->SharedMesh();
    // A sheet lying flat and whole keeps showing the filter's mesh, which may be a lighter one of the same shape;
    // the first winding or clip shows the own copy of the source.
    if (mesh && filter && !filter->HasOwnMesh() && !flatAndWhole) filter->SetOwnData(mesh->Data());
    if (ComplexSurface* sheet = ParentSurface()) {
        // All meshes of a sheet share its z range, whatever their own extent.
        Box shared = sheet->MeshBounds();
        // Only the centre is converted between the two spaces; the extents are taken over
        // unchanged, which relies on sheets being unrotated and unscaled. A mesh standing 1 along
        // x from the sheet's origin sees the shared centre shifted by -1.
        Vec3 world = sheet->Owner().TransformPoint(shared.center);
        meshBounds = {Owner().InverseTransformPoint(world), shared.extents};
    } else {
        meshBounds = OriginalBounds();
    }
}

void NewRollingSurface::Store(const Winding& w) {
    normalize = w.normalize;
    // Uses the clip field and not the winding, so clip must not change between EvaluateWinding and
    // this call.
    calculatedBounds = ClipRangeBox(meshBounds, clip);
    rollingBoundsMinZ = w.rollingMinZ;
    rollingBoundsMaxZ = w.rollingMaxZ;
    rollingBoundsSizeZ = w.rollingSizeZ;
    rollingBoundsCenterZ = w.rollingCenterZ;
    colorBoundsSizeZ = w.wholeSizeZ;
    colorBoundsCenterZ = w.wholeCenterZ;
    colorMinZ = w.wholeMinZ;
    colorMaxZ = w.wholeMaxZ;
    baseRadius = w.baseRadius;
    // Handed back to EvaluateWinding as an argument the next time, so this field is state carried
    // between evaluations and not just a result.
    additveRadius = w.additveRadius;
    lenghtCircle = w.lenghtCircle;
    Angle = w.angle;
}

void NewRollingSurface::FitDrawBounds() {
    hearth::MeshFilter* filter = Filter();
    // Only an own mesh may get the envelope, as the shared one also belongs to the template.
    if (!filter || !filter->HasOwnMesh()) return;
    Box envelope = WindingEnvelope(meshBounds, radius);
    hearth::MeshData& data = filter->OwnData();
    // Changing the box re-uploads the mesh, so it is done only when the inner radius changed.
    if (data.bounds == envelope) return;
    data.bounds = envelope;
    filter->MarkChanged();
}

void NewRollingSurface::EvaluateRollup(float value) {
    // The baked vertices already carry the spiral; going on would set the active value to 1 and
    // have the shader wind them a second time.
    if (isBaked) return;
    // Flat and whole means no winding and a full clip range. A value of 0 with clip [0.3, 1] does
    // not qualify, so a sliced sheet gets its own copy even while it lies flat.
    Prepare(value <= 0.f && clip.x <= 0.f && clip.y >= 1.f);
    Winding w = EvaluateWinding(meshBounds, clip, value, radius, additveRadius);
    Store(w);
    if (hearth::MeshRenderer* renderer = Renderer()) {
        const RollupProperties& ids = RollupProperties::Get();
        renderer->Properties().SetFloat(ids.active, 1.f);
        ids.Write(renderer->Properties(), w);
    }
    // Comes last because it needs the own mesh and the box that Prepare set up.
    FitDrawBounds();
}

void NewRollingSurface::OnRegister() {
    // The evaluation sets the active value to 1, so the 0 below has to be written after it.
    EvaluateRollup(normalize);
    if (hearth::MeshRenderer* renderer = Renderer())
        renderer->Properties().SetFloat(RollupProperties::Get().active, 0.f);
}

void NewRollingSurface::EvaluateBakeRollup(float value) {
    if (isBaked) return;
    // Set before the mesh and the filter are tested, so the bake is entered once and later
    // evaluations leave the shader's winding off.
    isBaked = true;
    // Passing false forces an own copy even for a flat, whole sheet, because its vertices are
    // overwritten below.
    Prepare(false);
    Winding w = EvaluateWinding(meshBounds, clip, value, radius, additveRadius);
    Store(w);
    if (hearth::MeshRenderer* renderer = Renderer())
        renderer->Properties().SetFloat(RollupProperties::Get().active, 0.f);
    hearth::MeshFilter* filter = Filter();
    if (!mesh || !filter) return;
    const hearth::MeshData& source = mesh->Data();
    hearth::MeshData& own = filter->OwnData();
    own.positions = source.positions;
    own.normals = source.normals;
    std::vector<int> sides(own.positions.size());
    for (std::size_t i = 0; i < own.positions.size(); ++i) {
        // The side must be read before Wind replaces the position, since it depends on where the
        // vertex lay along the flat sheet.
        sides[i] = ClipSide(w, own.positions[i].z);
        // A vertex without a normal is wound with one pointing up, and the resulting normal is
        // dropped, so the normals array keeps its length.
        Vec3 normal = i < own.normals.size() ? own.normals[i] : Vec3(0.f, 1.f, 0.f);
        Wind(w, own.positions[i], normal);
        if (i < own.normals.size()) own.normals[i] = normal;
    }
    // Everything counts as shown, which matches the full triangle lists given to the own mesh
    // below. ShowBaked compares later requests with this state.
    baked_.shown = {};
    auto all = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, auto&& test) {
        return test(a) && test(b) && test(c);
    };
    // Kinds are judged by the source normals, where y still means the sheet's top or underside;
    // winding turns that direction around the axis.
    auto normal = [&](std::uint32_t i) { return i < source.normals.size() ? source.normals[i] : Vec3(0.f, 1.f, 0.f); };
    auto classify = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, bool cutFace) {
        using Kind = BakedFace::Kind;
        BakedFace face;
        // What still lies flat shows its top, and is under nothing.
        if (!all(a, b, c, [&](std::uint32_t i) { return TurnsAbove(w, source.positions[i].z) >= 0.f; })) return face;
        // All three corners need slightly more than one full turn above them. Corners with 1.5,
        // 1.2 and 1.05 turns are buried; if one has 1.01, the triangle is not.
        face.buried = all(a, b, c, [&](std::uint32_t i) { return TurnsAbove(w, source.positions[i].z) >= 1.02f; });
        // All three corners must agree, so a triangle bending from the top to a side stays Always.
        // The ends are tested before cutFace, so a cut face can become an end but never Inner or
        // Outer.
        if (all(a, b, c, [&](std::uint32_t i) { return normal(i).x > 0.7f; }))
            face.kind = Kind::PositiveEnd;
        else if (all(a, b, c, [&](std::uint32_t i) { return normal(i).x < -0.7f; }))
            face.kind = Kind::NegativeEnd;
        else if (cutFace)
            face.kind = Kind::Always;
        else if (all(a, b, c, [&](std::uint32_t i) { return normal(i).y > 0.9f; }))
            face.kind = Kind::Inner;
        else if (all(a, b, c, [&](std::uint32_t i) { return normal(i).y < -0.9f; }))
            face.kind = Kind::Outer;
        return face;
    };
    baked_.triangles.assign(source.submeshes.size(), {});
    baked_.faces.assign(source.submeshes.size(), {});
    for (std::size_t s = 0; s < source.submeshes.size(); ++s) {
        const std::vector<std::uint32_t>& triangles = source.submeshes[s];
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            // A triangle whose corners all collapsed onto the same edge of the clip range is a sliver of no area:
            // the roll would carry thousands of them for nothing.
            if (sides[a] != 0 && sides[a] == sides[b] && sides[b] == sides[c]) continue;
            baked_.triangles[s].insert(baked_.triangles[s].end(), {a, b, c});
            // One entry per three indices pushed above: ShowBaked finds the triangle of face f at
            // index 3 * f, so both lists must grow together. Every submesh after the first counts
            // as a cut face.
            baked_.faces[s].push_back(classify(a, b, c, s > 0));
        }
    }
    // The own mesh gets a copy, so that ShowBaked can thin it while the full lists stay in baked_.
    own.submeshes = baked_.triangles;
    // Replaces the winding envelope with the box of the vertices as they now lie; FitDrawBounds no
    // longer runs after the bake.
    own.RecalculateBounds();
    filter->MarkChanged();
}

void NewRollingSurface::ShowBakedEnds(bool negative, bool positive) {
    // Starts from the current state and changes only the ends, so the effects of FillBaked and
    // CoverBaked remain.
    BakedShown shown = baked_.shown;
    shown.negativeEnd = negative;
    shown.positiveEnd = positive;
    ShowBaked(shown);
}

void NewRollingSurface::FillBaked() {
    BakedShown shown = baked_.shown;
    shown.inside = false;
    ShowBaked(shown);
}

void NewRollingSurface::CoverBaked() {
    BakedShown shown = baked_.shown;
    shown.outer = false;
    ShowBaked(shown);
}

// Of the four public calls, this alone turns the inside and outer faces back on, as the default
// state has all flags set.
void NewRollingSurface::ShowAllBaked() { ShowBaked({}); }

// Combines the flags with what was recorded for the triangle. With both ends switched off, an end
// that is not buried is still drawn until CoverBaked clears the outer flag. After FillBaked, an
// outer face is drawn only if it is not buried.
bool NewRollingSurface::Drawn(BakedFace face) const {
    const BakedShown& shown = baked_.shown;
    // A hidden end still shows in the groove between two quarters' outer faces.
    const bool open = shown.outer && !face.buried;
    switch (face.kind) {
        case BakedFace::Kind::Inner:
            return shown.inside;
        case BakedFace::Kind::Outer:
            return shown.outer && (shown.inside || !face.buried);
        case BakedFace::Kind::NegativeEnd:
            return shown.negativeEnd || open;
        case BakedFace::Kind::PositiveEnd:
            return shown.positiveEnd || open;
        case BakedFace::Kind::Always:
            break;
    }
    return true;
}

void NewRollingSurface::ShowBaked(BakedShown shown) {
    // Each change re-uploads the whole mesh: only a real one is made.
    if (shown == baked_.shown) return;
    // Recorded even when there is no bake to redraw; the bake itself resets it, so a request made
    // earlier has no effect on the baked mesh.
    baked_.shown = shown;
    hearth::MeshFilter* filter = Filter();
    if (!isBaked || !filter || !filter->HasOwnMesh() || baked_.faces.empty()) return;
    hearth::MeshData& own = filter->OwnData();
    // Rebuilt from the full lists and not from what is drawn now, so hidden triangles can return.
    // The number of submeshes stays the same even if one ends up empty, and the vertices are not
    // touched.
    own.submeshes.assign(baked_.triangles.size(), {});
    for (std::size_t s = 0; s < baked_.triangles.size(); ++s)
        for (std::size_t f = 0; f < baked_.faces[s].size(); ++f)
            if (Drawn(baked_.faces[s][f]))
                own.submeshes[s].insert(own.submeshes[s].end(), baked_.triangles[s].begin() + 3 * f,
                                        baked_.triangles[s].begin() + 3 * f + 3);
    filter->MarkChanged();
}
