/*
 * Keeps a mesh's parallel vertex arrays and its per-submesh index lists consistent while they are
 * rebuilt, merged or checked. Each optional attribute is either empty or as long as positions, and
 * an index refers to the same slot in every array. The recalculation methods index without range
 * checks, so Validate must hold before they run. Tangents are built from normals, so normals come
 * first; Append refreshes the bounds itself.
 */
#include "platform/geometry/mesh_data.h"

#include "platform/math/math.h"

#include <fmt/format.h>

namespace hearth {

// Leftover indices are ignored by the integer division: a list of 7 counts as 2 triangles.
std::size_t MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes) count += indices.size() / 3;
    return count;
}

// The name and the number of submeshes survive; only the index lists inside them are emptied.
void MeshData::Clear() {
    positions.clear();
    normals.clear();
    tangents.clear();
    uv0.clear();
    uv0w.clear();
    colors.clear();
    boneIndices.clear();
    boneWeights.clear();
    for (auto& indices : submeshes) indices.clear();
    bounds = {};
}

void MeshData::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = Box::FromMinMax(lo, hi);
}

void MeshData::RecalculateNormals() {
    // Starting from zero lets each triangle add its share. The cross product is left unnormalised
    // because its length is twice the triangle's area, which gives the weighting. Vertices
    // duplicated at a seam are separate slots, so they are not smoothed together.
    normals.assign(positions.size(), Vec3{0.f});
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points outward.
            Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vec3& n : normals) n = Normalized(n);
}

void MeshData::RecalculateTangents() {
    // Leaves existing tangents untouched when a needed attribute is missing.
    if (uv0.size() != positions.size() || normals.size() != positions.size()) return;
    std::vector<Vec3> tan(positions.size(), Vec3{0.f}), bitan(positions.size(), Vec3{0.f});
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            Vec3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
            Vec2 d1 = uv0[b] - uv0[a], d2 = uv0[c] - uv0[a];
            // Twice the signed area of the triangle in texture space. Near zero the mapping has no
            // usable direction, so the triangle is skipped before the division. With d1 = (2, 0)
            // and d2 = (0, 1), det is 2 and t is e1 / 2.
            float det = d1.x * d2.y - d2.x * d1.y;
            if (std::abs(det) < 1e-12f) continue;
            float r = 1.f / det;
            Vec3 t = (e1 * d2.y - e2 * d1.y) * r;
            Vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
            for (std::uint32_t v : {a, b, c}) {
                tan[v] += t;
                bitan[v] += bt;
            }
        }
    }
    tangents.resize(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v) {
        Vec3 n = normals[v];
        Vec3 t = Normalized(tan[v] - n * glm::dot(n, tan[v]));
        // No usable direction came from uv0, so take one square to the normal; kRight replaces kUp
        // when the normal is nearly vertical, where the cross product would vanish.
        if (glm::length(t) == 0.f) t = Normalized(glm::cross(std::abs(n.y) < 0.9f ? kUp : kRight, n));
        // Mirrored texture coordinates give -1; a zero bitangent sum gives +1.
        float w = glm::dot(glm::cross(n, t), bitan[v]) < 0.f ? -1.f : 1.f;
        tangents[v] = Vec4(t, w);
    }
}

void MeshData::Append(const MeshData& other, const Mat4& transform, std::size_t submesh) {
    auto base = static_cast<std::uint32_t>(positions.size());
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    // Pads whichever mesh lacks the attribute, so the array matches positions again. Adding 3
    // coloured vertices to 4 uncoloured ones gives 4 fallback colours, then the 3. If both lack
    // it, it stays empty.
    auto fill = [&](auto& mine, const auto& theirs, auto fallback) {
        if (mine.empty() && theirs.empty()) return;
        mine.resize(base, fallback);
        if (theirs.empty()) mine.resize(base + other.positions.size(), fallback);
        else mine.insert(mine.end(), theirs.begin(), theirs.end());
    };
    for (const Vec3& p : other.positions) positions.push_back(Vec3(transform * Vec4(p, 1.f)));
    std::size_t normalStart = normals.size();
    fill(normals, other.normals, Vec3{0, 1, 0});
    // Starts at the appended part, past both the old normals and any padding. The inverse
    // transpose keeps normals square to surfaces under uneven scaling.
    for (std::size_t i = std::max<std::size_t>(normalStart, base); i < normals.size(); ++i)
        normals[i] = Normalized(normalMatrix * normals[i]);
    fill(uv0, other.uv0, Vec2{0.f});
    fill(uv0w, other.uv0w, Vec3{0.f});
    fill(colors, other.colors, Color{1.f});
    fill(tangents, other.tangents, Vec4{1, 0, 0, 1});
    fill(boneIndices, other.boneIndices, IVec2{0});
    fill(boneWeights, other.boneWeights, 0.f);
    if (submeshes.size() <= submesh) submeshes.resize(submesh + 1);
    // All source submeshes merge into one; with base 4, index 2 becomes 6.
    for (const auto& indices : other.submeshes)
        for (std::uint32_t index : indices) submeshes[submesh].push_back(base + index);
    RecalculateBounds();
}

bool MeshData::Validate(std::string* reason) const {
    auto fail = [&](std::string text) {
        if (reason) *reason = std::move(text);
        return false;
    };
    std::size_t n = positions.size();
    auto attribute = [&](std::size_t size, const char* what) { return size == 0 || size == n ? true : fail(
        fmt::format("{} has {} entries for {} vertices", what, size, n)); };
    // Stops at the first mismatch, which is the one the reason names.
    if (!attribute(normals.size(), "normals") || !attribute(tangents.size(), "tangents") ||
        !attribute(uv0.size(), "uv0") || !attribute(uv0w.size(), "uv0w") || !attribute(colors.size(), "colors") ||
        !attribute(boneIndices.size(), "boneIndices") || !attribute(boneWeights.size(), "boneWeights"))
        return false;
    for (std::size_t s = 0; s < submeshes.size(); ++s) {
        if (submeshes[s].size() % 3 != 0) return fail(fmt::format("submesh {} is not whole triangles", s));
        for (std::uint32_t index : submeshes[s])
            if (index >= n) return fail(fmt::format("submesh {} indexes vertex {} of {}", s, index, n));
    }
    return true;
}

}  // namespace hearth
