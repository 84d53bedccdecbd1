#include "platform/particles/emit_shape.h"

#include "platform/math/math.h"

#include <cmath>

namespace hearth {

namespace {

// A point on the round of the given arc (degrees), in the xy plane.
Vec2 OnArc(Random& random, float arcDegrees) {
    float a = random.Range(0.f, Clamp(arcDegrees, 0.f, 360.f)) * kDegToRad;
    return {std::cos(a), std::sin(a)};
}

EmitPoint Raw(const ParticleShape& shape, Random& random) {
    bool surface = shape.from == EmitFrom::Surface;
    switch (shape.kind) {
        case EmitShape::Point:
            return {Vec3(0.f), random.OnUnitSphere()};
        case EmitShape::Sphere:
        case EmitShape::Hemisphere: {
            Vec3 dir = random.OnUnitSphere();
            if (shape.kind == EmitShape::Hemisphere && dir.z < 0.f) dir.z = -dir.z;
            float r = surface ? shape.radius : shape.radius * std::cbrt(random.Value());
            return {dir * r, dir};
        }
        case EmitShape::Cone: {
            Vec2 round = OnArc(random, shape.arc);
            // Surface emits from the base's rim; volume from anywhere on the base. The farther out, the more the
            // direction leans towards the side, so that the paths fan out as a cone; a cone of no radius spreads
            // its directions evenly instead.
            float share = surface ? 1.f : std::sqrt(random.Value());
            float lean = (shape.radius > 0.f ? share : std::sqrt(random.Value())) * shape.angle * kDegToRad;
            Vec3 dir{round.x * std::sin(lean), round.y * std::sin(lean), std::cos(lean)};
            return {Vec3(round * (share * shape.radius), 0.f), dir};
        }
        case EmitShape::Box: {
            Vec3 half = shape.boxSize * 0.5f;
            Vec3 p{random.Range(-half.x, half.x), random.Range(-half.y, half.y), random.Range(-half.z, half.z)};
            if (surface) {
                // A face picked by its area, then the point pushed onto it.
                float ax = half.y * half.z, ay = half.x * half.z, az = half.x * half.y;
                float pick = random.Value() * (ax + ay + az);
                float side = random.Value() < 0.5f ? -1.f : 1.f;
                if (pick < ax)
                    p.x = side * half.x;
                else if (pick < ax + ay)
                    p.y = side * half.y;
                else
                    p.z = side * half.z;
            }
            return {p, {0, 0, 1}};
        }
        case EmitShape::Circle: {
            Vec2 round = OnArc(random, shape.arc);
            float r = surface ? shape.radius : shape.radius * std::sqrt(random.Value());
            return {Vec3(round * r, 0.f), Vec3(round, 0.f)};
        }
        case EmitShape::Edge:
            return {{random.Range(-shape.radius, shape.radius), 0.f, 0.f}, {0, 1, 0}};
    }
    return {};
}

}  // namespace

EmitPoint SampleShape(const ParticleShape& shape, Random& random) {
    EmitPoint p = Raw(shape, random);
    if (shape.randomizeDirection > 0.f)
        p.direction = LerpUnclamped(p.direction, random.OnUnitSphere(), Clamp01(shape.randomizeDirection));
    p.position = shape.position + shape.rotation * (shape.scale * p.position);
    Vec3 dir = Normalized(shape.rotation * p.direction);
    p.direction = dir == Vec3(0.f) ? Vec3(0, 0, 1) : dir;
    return p;
}

}  // namespace hearth
