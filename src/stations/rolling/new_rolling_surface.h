#pragma once
// One mesh of a rollable sheet. While the sheet is rolled it hands the roll-up shader the sixteen values of its
// winding every frame (the CPU touches no vertex); once rolled, the roll bakes the same spiral into its own copy
// of the mesh. The source mesh is shared with the template and never written. While the sheet lies flat and whole,
// the filter shows its own mesh, which content may make lighter (the same shape, undivided along the roll).

#include "stations/rolling/rollup.h"
#include "stations/rolling/sheet_mesh.h"

#include "platform/geometry/mesh_data.h"
#include "platform/math/shapes.h"
#include "platform/render/property_block.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace hearth {
class MeshAsset;
class MeshFilter;
class MeshRenderer;
class PropertyBlock;
}  // namespace hearth

class ComplexSurface;

/// What a baked layer's triangle is to the roll around it, so that the roll draws only what can be seen: hiding
/// triangles inside a closed roll changes no pixel and spares the rasteriser, for which every triangle costs,
/// whatever it covers.
struct BakedFace {
    enum class Kind : std::uint8_t {
        Always,
        Inner,        ///< Turned towards the axis (the sheet's top winds inwards), against the core or the turn below.
        Outer,        ///< The roll's outside, until a later layer winds over it.
        NegativeEnd,  ///< Facing -x: the layer's edge where the roll is cut, against the quarter before it.
        PositiveEnd,  ///< Facing +x, against the quarter after it.
    };
    Kind kind = Kind::Always;
    bool buried = false;  ///< A whole later turn of the same sheet lies over it.
};

/// The names of the roll-up shader's values, looked up once.
struct RollupProperties {
    hearth::PropertyId active, normalize, lenghtCircle, layerThickness, radius, additveRadius;
    hearth::PropertyId rollingCenterZ, rollingSizeZ, rollingMinZ, rollingMaxZ;
    hearth::PropertyId clipCenterZ, clipSizeZ, clipMinZ, clipMaxZ, minClipZ, maxClipZ;
    static const RollupProperties& Get();
    /// Writes the fifteen values of a winding (all but "_RollingActive"), in the shader's order.
    void Write(hearth::PropertyBlock& block, const Winding& winding) const;
};

class NewRollingSurface : public hearth::Component, public SheetMesh<NewRollingSurface> {
public:
    void Describe(hearth::Fields& fields) override;
    /// A copy shows its own mesh: never the original's, which may still be wound or baked differently.
    void OnCopied(const hearth::Component& original) override;

    static constexpr float LayerThickness() { return kLayerThickness; }

    float Normalzie() const { return normalize; }
    void Normalzie(float value) { normalize = value; }
    float ClipMin() const { return clip.x; }
    void ClipMin(float value) { clip.x = value; }
    float ClipMax() const { return clip.y; }
    void ClipMax(float value) { clip.y = value; }
    hearth::Vec2 Clip() const { return clip; }
    void Clip(hearth::Vec2 value) { clip = value; }
    float GetAngle() const { return Angle; }
    void SetAngle(float value) { Angle = value; }
    /// Inner radius plus the wound layers.
    float Radius() const { return radius + additveRadius; }

    /// The source mesh's bounds.
    hearth::Box OriginalBounds() const;
    /// The renderer's box in world space.
    hearth::Box RenderBounds() const;
    ComplexSurface* ParentSurface();
    hearth::MeshRenderer* Renderer();
    hearth::MeshFilter* Filter();
    /// This mesh's own copy of the source, shown by the filter from the first evaluation that winds or clips the
    /// sheet on; null before.
    std::shared_ptr<hearth::MeshAsset> InstanceMesh();

    /// Evaluates, then switches the shader's winding off until the next evaluation.
    void OnRegister();
    void Evaluate() { EvaluateRollup(normalize); }
    void EvaluateClip() { EvaluateRollup(normalize); }
    /// Computes the winding of the current clip range and hands it to the shader. Nothing once baked.
    void EvaluateRollup(float value);
    /// Winds the source mesh's vertices on the CPU into the own copy, for good, and switches the shader's off.
    void EvaluateBakeRollup(float value);

    /// Inside a whole roll, what no one can see is not drawn (nothing before the bake):
    /// an end across the roll with a quarter standing against it, where a turn lies over it...
    void ShowBakedEnds(bool negative, bool positive);
    /// ...with quarters against both ends, the faces turned to the axis and the outer faces under the sheet's own
    /// later turns (through the ends one would see them in the gap a spiral leaves over the turn below)...
    void FillBaked();
    /// ...and the outer face once a later layer winds right round it.
    void CoverBaked();
    /// Cut apart, every face of the bake is drawn again.
    void ShowAllBaked();

    /// Older sheets kept their data elsewhere; these have nothing to move.
    void Migrate() {}

    std::shared_ptr<hearth::MeshAsset> mesh;  ///< The source; the filter's shared mesh on first evaluation.
    hearth::Box meshBounds;                   ///< The sheet's box in this mesh's space.
    bool testRollup = false;
    float normalize = 0.f;
    hearth::Vec2 clip{0.f, 1.f};
    float radius = 0.2f;  ///< Inner radius of the winding.
    hearth::Mat4 rollLocalMatrix{1.f}, rollWorldMatrix{1.f};
    float Angle = 0.f;             ///< Degrees the wound length turns the roll.
    hearth::Box calculatedBounds;  ///< The clip range's box in this mesh's space.
    float rollingBoundsMinZ = 0.f, rollingBoundsMaxZ = 0.f, rollingBoundsSizeZ = 0.f, rollingBoundsCenterZ = 0.f;
    float colorBoundsSizeZ = 0.f, colorBoundsCenterZ = 0.f, colorMinZ = 0.f, colorMaxZ = 0.f;
    float baseRadius = 0.f;
    float additveRadius = 0.f;  ///< Radius the wound layers add; a fresh copy starts from 0.
    float lenghtCircle = 0.f;
    bool isBaked = false;

private:
    /// The source and own meshes and the sheet's box, as every evaluation and the bake begin.
    void Prepare(bool flatAndWhole);
    void Store(const Winding& winding);
    /// The own copy's box holds the whole winding, so that a wound sheet is not culled by its flat box.
    void FitDrawBounds();

    /// Which kinds of the bake's faces are drawn.
    struct BakedShown {
        bool inside = true, outer = true, negativeEnd = true, positiveEnd = true;
        bool operator==(const BakedShown&) const = default;
    };
    /// The bake's triangles per submesh and what each is, kept so that hidden faces can be shown again.
    struct Baked {
        std::vector<std::vector<std::uint32_t>> triangles;
        std::vector<std::vector<BakedFace>> faces;
        BakedShown shown;
    };
    Baked baked_;
    void ShowBaked(BakedShown shown);
    bool Drawn(BakedFace face) const;
    hearth::Handle<ComplexSurface> parentSurface_;
    hearth::Handle<hearth::MeshRenderer> meshRenderer_;
    hearth::Handle<hearth::MeshFilter> meshFilter_;
};
