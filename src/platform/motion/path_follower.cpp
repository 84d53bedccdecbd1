/*
 * Keeps a sampled path in local space with a world-space copy beside it, and moves objects along
 * that copy. Rebuild makes the local samples, and Path refreshes the world copy when the object's
 * transform version has changed. A follower adds to its distance each frame and asks the path for
 * the matching pose.
 */
#include "platform/motion/path_follower.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace hearth {

void PathComponent::Describe(Fields& f) {
    f("points", points);
    f("closed", closed);
    f("normalsAngle", normalsAngle);
    f("maxAngleError", maxAngleError);
    f("spacing", spacing);
}

void PathComponent::Rebuild() {
    std::vector<Vec3> anchors = points;
    if (anchors.empty())
        for (const Handle<Object>& child : Owner().Children())
            if (Object* c = child.Get()) anchors.push_back(c->LocalPosition());
    // A curve needs two anchors. With one, the path is that point; with none, it is the object's
    // own origin.
    if (anchors.size() < 2) {
        local_ = VertexPath::FromPolyline(anchors.empty() ? std::vector<Vec3>{Vec3(0.f)} : anchors);
    } else {
        BezierPath bezier(anchors, closed);
        bezier.normalsAngle = normalsAngle;
        local_ = spacing > 0.f ? VertexPath::BySpacing(bezier, spacing)
                               : VertexPath::ByAngleError(bezier, maxAngleError);
    }
    // Forces the next Path() to transform the new samples even though the object itself has not
    // moved.
    worldVersion_ = 0;
}

// Returns a reference to the cached copy, whose contents change on a later call once the object
// has moved.
const VertexPath& PathComponent::Path() const {
    if (worldVersion_ != Owner().TransformVersion()) {
        world_ = local_.Transformed(Owner().LocalToWorld());
        worldVersion_ = Owner().TransformVersion();
    }
    return world_;
}

Vec3 PathComponent::PointAtDistance(float d, PathEnd end) const { return Path().PointAtDistance(d, end); }
Vec3 PathComponent::DirectionAtDistance(float d, PathEnd end) const { return Path().DirectionAtDistance(d, end); }
Quat PathComponent::RotationAtDistance(float d, PathEnd end) const { return Path().RotationAtDistance(d, end); }

HEARTH_COMPONENT(PathComponent);

void PathFollower::Describe(Fields& f) {
    f("path", path);
    f("speed", speed);
    f("startDistance", startDistance);
    f("end", end);
    f("rotate", rotate);
}

void PathFollower::Start() { distance = startDistance; }

void PathFollower::Update() {
    PathComponent* p = path.Get();
    if (!p) return;
    // The distance is not wrapped or clamped here; the end mode handles that at each lookup.
    distance += speed * time::Delta();
    Vec3 point = p->PointAtDistance(distance, end);
    if (rotate) Owner().SetPose(point, p->RotationAtDistance(distance, end));
    else Owner().SetPosition(point);
}

HEARTH_COMPONENT(PathFollower);

}  // namespace hearth
