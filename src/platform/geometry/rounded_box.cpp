#include "platform/geometry/rounded_box.h"

#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

struct Sample {
    float coord;     // On the unrounded box's face.
    float distance;  // Along the rounded surface from the face's edge.
};

// Across one axis of a face: half of each rounded edge at the ends, the flat part between. The angles are even,
// so that the curve gets the vertices, and the last sample is exactly the half size, so that faces meet bit-equal.
std::vector<Sample> Samples(float half, float radius, int arcSteps, int flatSteps) {
    float inner = half - radius;
    std::vector<Sample> out;
    float quarter = radius * kPi * 0.25f;
    if (radius > 0.f) {
        for (int k = 0; k < arcSteps; ++k) {
            float a = 45.f * static_cast<float>(arcSteps - k) / static_cast<float>(arcSteps) * kDegToRad;
            out.push_back({k == 0 ? -half : -(inner + radius * std::tan(a)), radius * (kPi * 0.25f - a)});
        }
    }
    int flat = inner > half * 1e-4f ? std::max(1, flatSteps) : 0;
    for (int k = 0; k <= flat; ++k) {
        float t = flat == 0 ? 0.5f : static_cast<float>(k) / static_cast<float>(flat);
        float c = (k == 0 && radius <= 0.f) ? -half : (k == flat && radius <= 0.f) ? half : -inner + 2.f * inner * t;
        if (flat == 0) c = 0.f;
        out.push_back({c, quarter + 2.f * inner * t});
    }
    if (radius > 0.f) {
        for (int k = 1; k <= arcSteps; ++k) {
            float a = 45.f * static_cast<float>(k) / static_cast<float>(arcSteps) * kDegToRad;
            out.push_back({k == arcSteps ? half : inner + radius * std::tan(a), quarter + 2.f * inner + radius * a});
        }
    }
    // Mirror-exact, so that a face reading the samples backwards meets its neighbour bit-equal.
    for (std::size_t i = 0, n = out.size(); i < n / 2; ++i) out[n - 1 - i].coord = -out[i].coord;
    if (out.size() % 2 == 1) out[out.size() / 2].coord = 0.f;
    return out;
}

}  // namespace

MeshData MakeRoundedBox(const RoundedBoxParams& params) {
    MeshData mesh;
    mesh.name = "rounded box";
    Vec3 half = glm::max(params.size * 0.5f, Vec3(1e-6f));
    float radius = Clamp(params.radius, 0.f, std::min({half.x, half.y, half.z}));
    Vec3 inner = half - Vec3(radius);
    int arcSteps = std::max(1, (params.segments + 1) / 2);  // Each face holds half of each edge's quarter turn.
    float surface[3];
    std::vector<Sample> samples[3];
    for (int axis = 0; axis < 3; ++axis) {
        samples[axis] = Samples(half[axis], radius, arcSteps, params.flatSegments[axis]);
        surface[axis] = 2.f * inner[axis] + radius * kPi * 0.5f;
    }

    struct Face {
        Vec3 normal;
        int uAxis, vAxis;
        float uSign, vSign;
    };
    // u points right and v up as seen from outside the face.
    const Face faces[] = {
        {kRight, 2, 1, 1.f, 1.f}, {-kRight, 2, 1, -1.f, 1.f},  {kUp, 0, 2, 1.f, 1.f},
        {-kUp, 0, 2, -1.f, 1.f},  {kForward, 0, 1, -1.f, 1.f}, {-kForward, 0, 1, 1.f, 1.f},
    };
    auto& tris = mesh.submeshes[0];
    for (const Face& face : faces) {
        int nAxis = face.normal.x != 0.f ? 0 : face.normal.y != 0.f ? 1 : 2;
        const auto& us = samples[face.uAxis];
        const auto& vs = samples[face.vAxis];
        auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Sample& sv : vs) {
            for (const Sample& su : us) {
                Vec3 q{0.f};
                q[nAxis] = half[nAxis] * face.normal[nAxis];
                q[face.uAxis] = su.coord * face.uSign;
                q[face.vAxis] = sv.coord * face.vSign;
                Vec3 core = glm::clamp(q, -inner, inner);
                Vec3 out = q - core;
                Vec3 n = radius > 0.f ? Normalized(out) : face.normal;
                mesh.positions.push_back(radius > 0.f ? core + n * radius : q);
                mesh.normals.push_back(n);
                Vec2 fraction{su.distance / surface[face.uAxis], sv.distance / surface[face.vAxis]};
                mesh.uv0.push_back(params.style.uv.Apply(fraction, {surface[face.uAxis], surface[face.vAxis]}));
            }
        }
        // Grid steps along u and v give the outward side when cross(u, v) agrees with the normal.
        Vec3 du{0.f}, dv{0.f};
        du[face.uAxis] = face.uSign;
        dv[face.vAxis] = face.vSign;
        bool straight = glm::dot(glm::cross(du, dv), face.normal) > 0.f;
        auto cols = static_cast<std::uint32_t>(us.size());
        for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (std::uint32_t i = 0; i + 1 < cols; ++i) {
                std::uint32_t a = first + j * cols + i, b = a + 1, c = a + cols, d = c + 1;
                if (straight)
                    tris.insert(tris.end(), {a, b, c, b, d, c});
                else
                    tris.insert(tris.end(), {a, c, b, b, c, d});
            }
        }
    }
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
