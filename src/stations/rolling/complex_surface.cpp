/*
 * Drives the meshes under one sheet as a unit: it hands them a shared clip range and normalize
 * amount, lets each compute its winding, and merges their boxes into its own. Evaluate runs
 * EvaluateRollup, then updates the table effect and asks for the sound. The meshes take their z
 * range from meshBounds, so that box must be set before the first evaluation. calculatedBounds
 * follows the clip range and is refreshed by an evaluation or a bake, not by setting the clip.
 */
#include "stations/rolling/complex_surface.h"

#include "stations/rolling/new_rolling_surface.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sound_effect.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(ComplexSurface);

using hearth::Box;
using hearth::Vec3;

void ComplexSurface::Describe(hearth::Fields& f) {
    f("_ingredientType", _ingredientType);
    f("meshBounds", meshBounds);
    f("calculatedBounds", calculatedBounds);
    f("surafeceColor", surafeceColor);
    f("isBad", isBad);
    f("fxRoot", fxRoot);
    f("normalize", normalize);
    f("rollSfxOverride", rollSfxOverride);
    f("clip", clip);
}

void ComplexSurface::Awake() {
    if (meshBounds.extents == Vec3(0.f)) CalcBounds();
}

void ComplexSurface::OnEnable() {
    // The first position is kept when the sheet is disabled and enabled again, so UpdatePositionTo
    // goes on measuring from the same origin.
    if (startKnown_) return;
    startKnown_ = true;
    _startPosition = Position();
}

const std::vector<NewRollingSurface*>& ComplexSurface::Surfaces() {
    // The search runs only while nothing has been found, so a mesh added later is missed until
    // CalcBounds clears the list.
    if (found_.empty())
        for (NewRollingSurface* surface : Owner().GetAllInChildren<NewRollingSurface>(true))
            found_.emplace_back(surface);
    // Rebuilt from the handles at each call so that destroyed meshes drop out. Callers get a
    // reference to this one vector: calling Surfaces again inside a loop over it would invalidate
    // the loop.
    surfaces_.clear();
    for (const hearth::Handle<NewRollingSurface>& surface : found_)
        if (surface) surfaces_.push_back(surface.Get());
    return surfaces_;
}

float ComplexSurface::WorldMinZ() const { return meshBounds.center.z - meshBounds.extents.z + Position().z; }
float ComplexSurface::WorldMaxZ() const { return meshBounds.center.z + meshBounds.extents.z + Position().z; }

float ComplexSurface::StartRadius() {
    float largest = 0.f;
    bool any = false;
    for (NewRollingSurface* s : Surfaces()) {
        // The first mesh seeds the maximum, so the 0 above is returned only when there are no
        // meshes.
        largest = any ? std::max(largest, s->radius) : s->radius;
        any = true;
    }
    return largest;
}

void ComplexSurface::StartRadius(float value) {
    for (NewRollingSurface* s : Surfaces()) s->radius = value;
}

// Each mesh counts the layers stored by its last evaluation, so a new clip or normalize shows here
// only after evaluating again.
float ComplexSurface::Radius() {
    float largest = 0.f;
    bool any = false;
    for (NewRollingSurface* s : Surfaces()) {
        largest = any ? std::max(largest, s->Radius()) : s->Radius();
        any = true;
    }
    return largest;
}

float ComplexSurface::Angle() {
    float largest = 0.f;
    bool any = false;
    for (NewRollingSurface* s : Surfaces()) {
        largest = any ? std::max(largest, s->Angle) : s->Angle;
        any = true;
    }
    return largest;
}

void ComplexSurface::OnRegister() {
    // Registering leaves the shader's winding off; the Evaluate that follows switches it on again
    // for meshes not yet baked, now with the sheet's own values.
    for (NewRollingSurface* s : Surfaces()) s->OnRegister();
    Evaluate();
}

void ComplexSurface::EvaluateRollup(float value) {
    normalize = value;
    for (NewRollingSurface* s : Surfaces()) {
        // Both values must be in place before Evaluate, which reads the mesh's own fields. A baked
        // mesh accepts them but keeps its winding and box.
        s->Clip(clip);
        s->Normalzie(value);
        s->Evaluate();
    }
    calculatedBounds = GetBounds([](NewRollingSurface& s) { return s.calculatedBounds; });
}

void ComplexSurface::Evaluate() {
    EvaluateRollup(normalize);
    if (hearth::Object* fx = fxRoot.Get()) {
        hearth::Object* first = fx->ChildCount() ? fx->Child(0).Get() : nullptr;
        hearth::Object* decoration = first && first->ChildCount() ? first->Child(0).Get() : nullptr;
        // Shrinks with what is left of the sheet: a clip minimum of 0.25 gives a z scale of 0.75.
        if (decoration) decoration->SetLocalScale(Vec3(1.f, 1.f, 1.f - clip.x));
        if (clip.x > 0.99f) {
            hearth::World::Current().Destroy(fxRoot);
            fxRoot = {};
        }
    }
    // Asked for here and not in EvaluateRollup, so EvaluateClip winds the sheet silently.
    PlayRollSound();
}

void ComplexSurface::PlayRollSound() {
    if (rollSfxOverride) {
        Brevano::AudioManager::PlaySfx(&Sounds::rollDefaultAddon);
        rollSfxOverride->Play();
    } else {
        Brevano::AudioManager::PlaySfx(&Sounds::rollFeedback);
    }
}

void ComplexSurface::BakeRollup() {
    for (NewRollingSurface* s : Surfaces()) {
        s->Clip(clip);
        s->Normalzie(normalize);
        s->EvaluateBakeRollup(normalize);
        Brevano::AudioManager::PlaySfx(&Sounds::emojiBurst);
    }
    calculatedBounds = GetBounds([](NewRollingSurface& s) { return s.calculatedBounds; });
}

std::pair<hearth::Handle<ComplexSurface>, hearth::Handle<ComplexSurface>> ComplexSurface::FastSlice(float position) {
    // The copy is made before this sheet's minimum moves, so it keeps the old one. Slicing [0, 1]
    // at 0.4 leaves [0, 0.4] on the copy and [0.4, 1] here.
    hearth::Handle<hearth::Object> copy = hearth::World::Current().Clone(OwnerHandle(), Owner().Parent(), true);
    hearth::Handle<ComplexSurface> positive(copy ? copy->Get<ComplexSurface>() : nullptr);
    if (positive) {
        positive->ClipMax(position);
        positive->Evaluate();
    }
    ClipMin(position);
    Evaluate();
    return {hearth::Handle<ComplexSurface>(this), positive};
}

void ComplexSurface::CalcBounds() {
    found_.clear();
    meshBounds = GetBounds([](NewRollingSurface& s) { return s.OriginalBounds(); });
}

Box ComplexSurface::GetBounds(const std::function<Box(NewRollingSurface&)>& selector) {
    Box result;
    bool first = true;
    for (NewRollingSurface* s : Surfaces()) {
        Box b = selector(*s);
        b.center += s->Owner().LocalPosition();
        // The first box replaces the default one, which would otherwise be drawn into the union.
        // Without meshes the default box is returned.
        if (first)
            result = b;
        else
            result.Encapsulate(b);
        first = false;
    }
    return result;
}

bool ComplexSurface::IsBeginClose(Vec3 worldPoint) const {
    return std::abs(Owner().InverseTransformPoint(worldPoint).z - meshBounds.Min().z) < 0.5f;
}

bool ComplexSurface::IsEndClose(Vec3 worldPoint) const {
    return std::abs(Owner().InverseTransformPoint(worldPoint).z - meshBounds.Max().z) < 0.5f;
}

bool ComplexSurface::Contains(Vec3 worldPoint) const {
    Vec3 p = Owner().InverseTransformPoint(worldPoint);
    // x is not tested and y has no lower limit. The z ends are exclusive, so a point exactly on an
    // end is outside.
    return calculatedBounds.Min().z < p.z && p.z < calculatedBounds.Max().z && p.y <= calculatedBounds.Max().y;
}

bool ComplexSurface::ExitContains(Vec3 worldPoint) const {
    Vec3 p = Owner().InverseTransformPoint(worldPoint);
    return p.z < calculatedBounds.Max().z && p.y <= calculatedBounds.Max().y;
}

bool ComplexSurface::ContainsOriginal(Vec3 worldPoint) const {
    Vec3 p = Owner().InverseTransformPoint(worldPoint);
    return meshBounds.Min().z < p.z && p.z < meshBounds.Max().z && p.y <= meshBounds.Max().y;
}

namespace {
float AlongZ(const Box& box, float z) {
    float size = box.Size().z;
    // A box without length gives 0 instead of dividing by zero. With a minimum of 2 and a size of
    // 4, z = 3 gives 0.25; points beyond the ends clamp to 0 or 1.
    return size > 0.f ? hearth::Clamp01((z - box.Min().z) / size) : 0.f;
}
}  // namespace

float ComplexSurface::GetNormalizePosition(Vec3 worldPoint) const {
    return AlongZ(meshBounds, Owner().InverseTransformPoint(worldPoint).z);
}

float ComplexSurface::GetCalculatedNormalizePosition(Vec3 worldPoint) const {
    return AlongZ(calculatedBounds, Owner().InverseTransformPoint(worldPoint).z);
}

void ComplexSurface::UpdatePositionTo(Vec3 offset) {
    // Only z is compared, so the sheet never moves back along z: after an offset of 2, an offset
    // of 1 changes nothing, x and y included.
    if (Position().z > _startPosition.z + offset.z) return;
    SetPosition(_startPosition + offset);
}
