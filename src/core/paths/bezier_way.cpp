#include "core/paths/bezier_way.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <limits>

HEARTH_COMPONENT(BezierWay);

using hearth::Vec3;

namespace {

/// (1 - t)^2 p1 + 2 t (1 - t) p2 + t^2 p3, worked out as lerps of lerps: the same curve, but three equal points
/// give that point exactly, so a path that goes nowhere measures exactly 0.
Vec3 Bezier(Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return hearth::LerpUnclamped(hearth::LerpUnclamped(p1, p2, t), hearth::LerpUnclamped(p2, p3, t), t);
}

/// The path parameter for a distance travelled. A path of no length is covered before it starts, so it reads as
/// past the end rather than as 0 / 0 (a NaN that never passes 1).
float ParameterAt(float distance, float lenght) {
    return lenght > 0.f ? distance / lenght : std::numeric_limits<float>::infinity();
}

}  // namespace

float BezierWay::GetLenght(Vec3 point1, Vec3 point2, Vec3 point3) {
    // Counted samples rather than summed steps: 0.05 added up in floats can land just below 1 and add a 21st.
    constexpr int kSamples = 20;
    float lenght = 0.f;
    Vec3 previous{0.f};
    for (int i = 0; i < kSamples; ++i) {
        Vec3 point = Bezier(point1, point2, point3, static_cast<float>(i) * 0.05f);
        point.z = point1.z;
        if (i > 0) lenght += glm::length(point - previous);
        previous = point;
    }
    return lenght;
}

void BezierWay::FollowWay(hearth::Handle<hearth::Object> obj, Vec3 point1, Vec3 point2, Vec3 point3, float speed) {
    BezierProcess process;
    process.transform = obj;
    process.point1 = point1;
    process.point2 = point2;
    process.point3 = point3;
    process.speed = speed;
    process.lenght = GetLenght(point1, point2, point3);
    process.angle = hearth::World::Current().Rng().OnUnitSphere() * 60.f;
    bezierProcesses.push_back(process);
}

void BezierWay::Update() {
    const float dt = hearth::World::Current().Delta();
    std::erase_if(bezierProcesses, [dt](BezierProcess& process) {
        hearth::Object* object = process.transform.Get();
        if (!object) return true;
        object->SetPosition(Bezier(process.point1, process.point2, process.point3, process.t));
        object->SetEulerAngles(object->EulerAngles() + process.angle * dt);
        process.t = ParameterAt(process.distance, process.lenght);
        process.distance += process.speed * dt;
        return process.t > 1.f;
    });
}

hearth::Routine BezierWay::Following(hearth::Handle<hearth::Object> obj, Vec3 point1, Vec3 point2, Vec3 point3,
                                     float speed) {
    const float lenght = GetLenght(point1, point2, point3);
    float distance = 0.f;
    float t = 0.f;
    while (t <= 1.f) {
        hearth::Object* object = obj.Get();
        if (!object) co_return;
        object->SetPosition(Bezier(point1, point2, point3, t));
        t = ParameterAt(distance, lenght);
        distance += speed * hearth::World::Current().Delta();
        co_await hearth::NextFrame();
    }
}
