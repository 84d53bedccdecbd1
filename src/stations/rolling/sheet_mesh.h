#pragma once
// What a rolling mesh of a sheet answers about points and splits, alike for both kinds of mesh: the mesh (a component
// with `meshBounds`, `calculatedBounds`, `ClipMin`, `ClipMax` and `Evaluate`) derives from SheetMesh<itself>.

#include "platform/math/math.h"
#include "platform/math/shapes.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <cmath>
#include <utility>

template <class Mesh>
class SheetMesh {
public:
    /// Within 0.2 along z of this mesh's sheet box's start (begin) or end, in this mesh's space.
    bool IsBeginClose(hearth::Vec3 worldPoint) const {
        return std::abs(Local(worldPoint).z - Self().meshBounds.Min().z) < 0.2f;
    }
    bool IsEndClose(hearth::Vec3 worldPoint) const {
        return std::abs(Local(worldPoint).z - Self().meshBounds.Max().z) < 0.2f;
    }
    /// Inside the clip range along z, at or below its top, in this mesh's space.
    bool Contains(hearth::Vec3 worldPoint) const {
        hearth::Vec3 p = Local(worldPoint);
        const hearth::Box& range = Self().calculatedBounds;
        return range.Min().z < p.z && p.z < range.Max().z && p.y <= range.Max().y;
    }
    /// Where the point stands along the sheet box (0 start, 1 end), and along the clip range.
    float GetNormlizePosition(hearth::Vec3 worldPoint) const {
        return AlongZ(Self().meshBounds, Local(worldPoint).z);
    }
    float GetCalculatedNormlizePosition(hearth::Vec3 worldPoint) const {
        return AlongZ(Self().calculatedBounds, Local(worldPoint).z);
    }
    /// Splits at a clip position: a copy of this mesh's object keeps [clip minimum, position] (positive), this
    /// mesh keeps [position, clip maximum] (negative).
    std::pair<hearth::Handle<Mesh>, hearth::Handle<Mesh>> FastSlice(float position) {
        Mesh& self = static_cast<Mesh&>(*this);
        hearth::Handle<hearth::Object> copy =
            hearth::World::Current().Clone(self.OwnerHandle(), self.Owner().Parent(), true);
        hearth::Handle<Mesh> positive(copy ? copy->template Get<Mesh>() : nullptr);
        if (positive) {
            positive->ClipMax(position);
            positive->Evaluate();
        }
        self.ClipMin(position);
        self.Evaluate();
        return {hearth::Handle<Mesh>(&self), positive};
    }

private:
    const Mesh& Self() const { return static_cast<const Mesh&>(*this); }
    hearth::Vec3 Local(hearth::Vec3 worldPoint) const { return Self().Owner().InverseTransformPoint(worldPoint); }
    /// 0 at the box's start along z, 1 at its end; 0 for a box of no length.
    static float AlongZ(const hearth::Box& box, float z) {
        float size = box.Size().z;
        return size > 0.f ? hearth::Clamp01((z - box.Min().z) / size) : 0.f;
    }
};
