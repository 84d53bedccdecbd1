/*
 * Records where its object has been and turns those points into a flat ribbon mesh. LateUpdate
 * ages and extends the points through Step, picks the eye to face, and has BuildMesh write the
 * ribbon into the object's MeshFilter. Points stay ordered from oldest to newest, and both the
 * trimming and the mesh rely on that.
 */
#include "platform/graphics/trail_renderer.h"

#include "platform/graphics/graphics_system.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

#include <algorithm>

namespace hearth {

void TrailRenderer::Describe(Fields& f) {
    MeshRenderer::Describe(f);
    f("time", time);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("minVertexDistance", minVertexDistance);
    f("colorGradient", colorGradient);
    f("alignment", alignment);
    f("emitting", emitting);
}

// The ribbon is written into the object's mesh filter, so one has to be there before the first
// LateUpdate.
void TrailRenderer::Awake() { Owner().GetOrAdd<MeshFilter>(); }

void TrailRenderer::OnCopied(const Component& original) {
    MeshRenderer::OnCopied(original);
    // A copy starts its own ribbon where it stands.
    points_.clear();
}

void TrailRenderer::Clear() { points_.clear(); }

// Ages the points, drops the expired ones, then places the head. Distance is measured from the
// last point but one, because the last is the moving head. With a minimum of 0.05 and points at 0
// and 0.03, a head at 0.04 drags the newest point there; a head at 0.06 is far enough from 0 and
// becomes a third point.
void TrailRenderer::Step(float delta) {
    for (Point& p : points_) p.age += delta;
    // A trail of no time keeps nothing but its head.
    auto alive = std::find_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age < time; });
    // Ages fall towards the back, so everything before the first living point has expired.
    points_.erase(points_.begin(), alive);
    if (!emitting) return;
    Point head{Owner().Position(), Owner().Rotation() * Vec3(0, 1, 0), 0.f};
    // The newest laid point stays until the object has moved far enough; the head follows the object meanwhile.
    if (points_.size() >= 2 && glm::distance(points_[points_.size() - 2].position, head.position) < minVertexDistance)
        points_.back() = head;
    else if (points_.empty() || points_.back().position != head.position)
        points_.push_back(head);
    else
        points_.back().age = 0.f;
}

void TrailRenderer::BuildMesh(Vec3 eye, const Mat4& worldToLocal, MeshData& out) const {
    out.Clear();
    const std::size_t n = points_.size();
    if (n < 2) return;
    out.positions.reserve(n * 2);
    out.normals.reserve(n * 2);
    out.uv0.reserve(n * 2);
    out.colors.reserve(n * 2);
    // The 3x3 part leaves out the translation, which must not act on normals.
    const Mat3 toLocal(worldToLocal);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = points_[i];
        // Direction runs from the previous point to the next, which smooths the bends; at either
        // end the point itself stands in for the missing neighbour.
        Vec3 along = points_[std::min(i + 1, n - 1)].position - points_[i > 0 ? i - 1 : 0].position;
        // Points that coincide would otherwise normalize a zero vector and put NaN into the mesh.
        if (glm::dot(along, along) < 1e-12f) along = Vec3(0, 0, 1);
        along = glm::normalize(along);
        Vec3 facing = alignment == TrailAlignment::View ? eye - p.position : glm::cross(along, p.up);
        if (glm::dot(facing, facing) < 1e-12f) facing = Vec3(0, 1, 0);
        Vec3 side = glm::cross(along, facing);
        // The cross product vanishes when the ribbon runs straight at the eye. An axis well away
        // from `along` is used instead: x for a nearly vertical ribbon, otherwise y.
        if (glm::dot(side, side) < 1e-12f)
            side = glm::cross(along, glm::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
        side = glm::normalize(side);
        Vec3 normal = glm::normalize(glm::cross(side, along));
        // Also guards the division: with no lifetime, every point counts as fully aged.
        float age = time > 0.f ? std::clamp(p.age / time, 0.f, 1.f) : 1.f;
        // Half, because the two vertices lie on either side of the point. Widths 0.2 to 0 at age
        // 0.5 give 0.05 each way.
        float half = 0.5f * (startWidth + (endWidth - startWidth) * age);
        Color color = colorGradient.Evaluate(age);
        for (float s : {-1.f, 1.f}) {
            out.positions.push_back(Vec3(worldToLocal * Vec4(p.position + side * (half * s), 1.f)));
            out.normals.push_back(glm::normalize(toLocal * normal));
            out.uv0.push_back(Vec2(age, s < 0.f ? 0.f : 1.f));
            out.colors.push_back(color);
        }
    }
    auto& triangles = out.submeshes[0];
    triangles.reserve((n - 1) * 6);
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        // Each point owns two vertices, so i = 1 joins 2 and 3 to 4 and 5, as triangles 2-4-3 and
        // 3-4-5.
        std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
    out.RecalculateBounds();
}

void TrailRenderer::LateUpdate() {
    std::size_t before = points_.size();
    Step(time::Delta());
    // When the ribbon has just shrunk below two points, one more build must run to empty the mesh,
    // or its last piece would stay on show.
    if (points_.size() < 2 && before < 2) return;
    Vec3 eye = Owner().Position() + Vec3(0, 10, 0);  // with no camera, the ribbon lies flat
    if (const SceneCamera* camera = World::Current().Service<GraphicsSystem>().MainCamera())
        eye = camera->Owner().Position();
    MeshFilter* filter = Get<MeshFilter>();
    if (!filter) return;
    BuildMesh(eye, Owner().WorldToLocal(), filter->OwnData());
    filter->MarkChanged();
}

HEARTH_COMPONENT(TrailRenderer);

}  // namespace hearth
