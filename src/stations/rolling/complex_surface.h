#pragma once
// A rollable ingredient sheet on the track: one ingredient, one colour, good or bad, made of one or more groups of
// four meshes (each group ordered from -x to +x, so that a roll cut in four takes one mesh of each group per piece).
// A sheet is rolled up by two values: its clip range (the part that still exists, as fractions of its length along
// z) and its normalize amount (0 flat, 1 fully wound around the roll line).
//
// Sheets are unrotated and unscaled, finely divided along z, about one layer thick, and never overlap another
// along z.

#include "core/items/ingredient_types.h"

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class NewRollingSurface;
class SoundEffect;

class ComplexSurface : public hearth::Component {
public:
    using IngredientTypes = ::IngredientTypes;

    void Describe(hearth::Fields& fields) override;
    /// A template that stores no box gets the box of its meshes.
    void Awake() override;
    void OnEnable() override;

    IngredientTypes IngredientType() const { return _ingredientType; }
    const hearth::Box& MeshBounds() const { return meshBounds; }
    hearth::Color SurfaceColor() const { return surafeceColor; }
    bool IsBad() const { return isBad; }
    hearth::Object* FxRoot() const { return fxRoot.Get(); }
    float Normalize() const { return normalize; }
    void Normalize(float value) { normalize = value; }
    float ClipMin() const { return clip.x; }
    void ClipMin(float value) { clip.x = value; }
    float ClipMax() const { return clip.y; }
    void ClipMax(float value) { clip.y = value; }
    hearth::Vec3 StartPosition() const { return _startPosition; }
    /// The meshes under the sheet, in hierarchy order; found on first use and kept.
    const std::vector<NewRollingSurface*>& Surfaces();

    /// Length of the clip range along z.
    float Lenght() const { return calculatedBounds.Size().z; }
    /// (clip maximum - clip minimum) x normalize x Lenght: a partly rolled copy counts its clip fraction twice.
    float RollLength() const { return (clip.y - clip.x) * normalize * Lenght(); }
    float WorldMinZ() const;
    float WorldMaxZ() const;
    float WorldCenterZ() const { return meshBounds.center.z; }
    float WorldMinMaxDIfferenceZ() const { return WorldMaxZ() - WorldMinZ(); }
    /// The largest inner radius of the meshes; setting gives every mesh that radius.
    float StartRadius();
    void StartRadius(float value);
    /// The outer radius of the winding: the largest inner radius plus wound layers.
    float Radius();
    /// The largest winding angle of the meshes, in degrees.
    float Angle();

    /// When the track registers the sheet: every mesh registers, then the sheet is evaluated.
    void OnRegister();
    /// Winds, shortens the sheet's table effect as it is rolled, and asks for the rolling sound.
    void Evaluate();
    void EvaluateClip() { EvaluateRollup(normalize); }
    /// Hands the sheet's clip range and `value` to every mesh and evaluates them.
    void EvaluateRollup(float value);
    /// Bakes every mesh's winding into its own geometry.
    void BakeRollup();
    /// Splits at a clip position: a copy under the sheet's parent keeps [clip minimum, position] (positive), the
    /// sheet itself keeps [position, clip maximum] (negative).
    std::pair<hearth::Handle<ComplexSurface>, hearth::Handle<ComplexSurface>> FastSlice(float position);
    /// Forgets the meshes found and stores the box of their source meshes.
    void CalcBounds();
    /// The box, in the sheet's space, around a box of each mesh (given in the mesh's space).
    hearth::Box GetBounds(const std::function<hearth::Box(NewRollingSurface&)>& selector);

    /// Within 0.5 along z of the sheet's start (begin) or end, in the sheet's space.
    bool IsBeginClose(hearth::Vec3 worldPoint) const;
    bool IsEndClose(hearth::Vec3 worldPoint) const;
    /// Inside the clip range along z and at or below its top, in the sheet's space.
    bool Contains(hearth::Vec3 worldPoint) const;
    /// Before the clip range's end and at or below its top: a roll keeps rolling the sheet while this holds.
    bool ExitContains(hearth::Vec3 worldPoint) const;
    bool ContainsOriginal(hearth::Vec3 worldPoint) const;
    /// Where the point stands along the sheet (0 start, 1 end), and along the clip range.
    float GetNormalizePosition(hearth::Vec3 worldPoint) const;
    float GetCalculatedNormalizePosition(hearth::Vec3 worldPoint) const;
    void PlayRollSound();
    /// Moves the sheet to its start position plus `offset`, unless it already stands farther along z.
    void UpdatePositionTo(hearth::Vec3 offset);

    IngredientTypes _ingredientType = IngredientTypes::Avocado;
    hearth::Box meshBounds;        ///< The sheet's box in its own space.
    hearth::Box calculatedBounds;  ///< The box of the current clip range.
    hearth::Color surafeceColor{1.f};
    bool isBad = false;
    hearth::Handle<hearth::Object> fxRoot;  ///< Decoration on the table, shortened as the sheet is rolled.
    float normalize = 0.f;
    std::shared_ptr<SoundEffect> rollSfxOverride;
    hearth::Vec2 clip{0.f, 1.f};
    hearth::Vec3 _startPosition{0.f};  ///< World position when first enabled.

private:
    std::vector<NewRollingSurface*> surfaces_;
    std::vector<hearth::Handle<NewRollingSurface>> found_;
    bool startKnown_ = false;
};
