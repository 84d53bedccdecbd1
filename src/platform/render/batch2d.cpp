/*
 * Gathers textured quads, triangles and glyphs into one vertex list and one index list, cut into
 * runs that share textures, text style, clip, blend and depth state. Drawing calls go through
 * RunFor, which extends the last run or opens a new one, and then append geometry that is counted
 * into that run. The clip, blend and depth setters only change state that the next RunFor
 * compares, and Clear resets that state along with the lists.
 */
#include "platform/render/batch2d.h"

#include "platform/math/math.h"
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

// The order is (x, y), along the width, up the height, and back. Uvs uses the same order, and Emit
// pairs the two by index.
std::array<Vec3, 4> Corners(const Rect& r) {
    return {Vec3(r.x, r.y, 0), Vec3(r.x + r.width, r.y, 0), Vec3(r.x + r.width, r.y + r.height, 0),
            Vec3(r.x, r.y + r.height, 0)};
}

std::array<Vec2, 4> Uvs(const Rect& r) {
    return {Vec2(r.x, r.y), Vec2(r.x + r.width, r.y), Vec2(r.x + r.width, r.y + r.height), Vec2(r.x, r.y + r.height)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that lie apart give zero size, not a negative one: spans 0 to 10 and 20 to 25
    // meet at 20 with width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

void Batch2D::Clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    clips_.clear();
    blend_ = BlendMode::AlphaBlend;
    depthTest_ = false;
}

// Only the last run is a candidate, because joining an earlier one would change the drawing order.
// The reference holds until the next call, which may grow runs_.
Batch2D::Run& Batch2D::RunFor(const Texture* texture, const Texture* emoji, const TextShading* style) {
    bool clipped = !clips_.empty();
    Rect clip = clipped ? clips_.back() : Rect{};
    if (!runs_.empty()) {
        Run& last = runs_.back();
        // A call without a style accepts whatever style the run has; text needs an equal one.
        bool styleMatches = !style || last.style == *style;
        if (last.texture == texture && last.emoji == emoji && styleMatches && last.clipped == clipped &&
            (!clipped || last.clip == clip) && last.blend == blend_ && last.depthTest == depthTest_)
            return last;
    }
    Run run;
    run.firstIndex = static_cast<std::uint32_t>(indices_.size());
    run.texture = texture;
    run.emoji = emoji;
    if (style) run.style = *style;
    run.clipped = clipped;
    run.clip = clip;
    run.blend = blend_;
    run.depthTest = depthTest_;
    runs_.push_back(run);
    return runs_.back();
}

void Batch2D::Emit(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, Color color, float mode) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    Vertex v{};
    // Adding 0.5 before the cut rounds to nearest: 0.5 becomes 128, and 1 becomes 255.
    for (int k = 0; k < 4; ++k) v.color[k] = static_cast<std::uint8_t>(Clamp01(color[k]) * 255.f + 0.5f);
    v.mode = mode;
    for (int i = 0; i < 4; ++i) {
        v.position = corners[i];
        v.uv = uvs[i];
        vertices_.push_back(v);
    }
    // Two triangles that take the corners in reverse order. With 8 vertices stored before, they
    // are 8, 11, 10 and 10, 9, 8.
    for (std::uint32_t i : {0u, 3u, 2u, 2u, 1u, 0u}) indices_.push_back(base + i);
    runs_.back().indexCount += 6;
}

// Needs a run opened by RunFor, as Emit does. The indices keep the corners' order, so the winding
// is up to the caller.
void Batch2D::EmitTriangle(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs, Color color) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    Vertex v{};
    for (int k = 0; k < 4; ++k) v.color[k] = static_cast<std::uint8_t>(Clamp01(color[k]) * 255.f + 0.5f);
    for (int i = 0; i < 3; ++i) {
        v.position = corners[i];
        v.uv = uvs[i];
        vertices_.push_back(v);
        indices_.push_back(base + static_cast<std::uint32_t>(i));
    }
    runs_.back().indexCount += 3;
}

void Batch2D::Quad(const Rect& rect, const Texture* texture, Color color, const Rect& uv) {
    RunFor(texture, nullptr, nullptr);
    Emit(Corners(rect), Uvs(uv), color, 0.f);
}

void Batch2D::Quad(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, const Texture* texture,
                   Color color, bool premultiplied) {
    RunFor(texture, nullptr, nullptr);
    // The mode is stored per vertex, so premultiplied and plain quads can share a run.
    Emit(corners, uvs, color, premultiplied ? 3.f : 0.f);
}

void Batch2D::NineSlice(const Rect& rect, const Texture* texture, Vec4 border, float borderScale, Color color) {
    Vec2 texSize(1.f);
    if (texture) texSize = Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Borders may not overlap when the rectangle is smaller than they are: shrink them evenly.
    float left = border.x * borderScale, bottom = border.y * borderScale;
    float right = border.z * borderScale, top = border.w * borderScale;
    // Two borders of 20 in a width of 30 give 30 / 40 = 0.75, so each becomes 15 and the middle
    // column vanishes. The texture coordinates below still use the unshrunk borders.
    float fitX = left + right > rect.width ? rect.width / (left + right) : 1.f;
    float fitY = bottom + top > rect.height ? rect.height / (bottom + top) : 1.f;
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const float us[4] = {0.f, border.x / texSize.x, 1.f - border.z / texSize.x, 1.f};
    const float vs[4] = {0.f, border.y / texSize.y, 1.f - border.w / texSize.y, 1.f};
    RunFor(texture, nullptr, nullptr);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Emit(Corners({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}),
                 Uvs({us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}), color, 0.f);
        }
}

void Batch2D::HorizontalFill(const Rect& rect, const Texture* texture, float amount, Color color, const Rect& uv,
                             bool fromLeft) {
    amount = Clamp01(amount);
    if (amount <= 0.f) return;
    Rect r = rect, u = uv;
    // Rectangle and texture area are cut by the same share, so the image is uncovered rather than
    // squeezed. Filled from the right, 0.25 of a width of 200 starts at x + 150.
    r.width *= amount;
    u.width *= amount;
    if (!fromLeft) {
        r.x = rect.x + rect.width - r.width;
        u.x = uv.x + uv.width - u.width;
    }
    Quad(r, texture, color, u);
}

void Batch2D::RadialFill(const Rect& rect, const Texture* texture, float amount, Color color, const Rect& uv,
                         float startDegrees, bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0.f) return;
    RunFor(texture, nullptr, nullptr);
    Vec2 center = rect.Center(), half = rect.Size() * 0.5f;
    // Scales the direction until its larger component is 1, so 45 degrees gives (1, 1). In this
    // square the corners lie at 45 degrees plus quarter turns, whatever the rectangle's
    // proportions.
    auto edgePoint = [&](float degrees) {
        Vec2 d(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
        // Out to the rectangle's edge, so a full turn covers the whole quad.
        float t = std::min(std::abs(d.x) > 1e-6f ? 1.f / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? 1.f / std::abs(d.y) : 1e9f);
        return d * t;  // in -1..1 rectangle space
    };
    auto place = [&](Vec2 unit) { return Vec3(center + unit * half, 0.f); };
    auto uvAt = [&](Vec2 unit) { return Vec2(uv.x, uv.y) + (unit * 0.5f + 0.5f) * Vec2(uv.width, uv.height); };
    float sign = clockwise ? -1.f : 1.f;
    float sweep = amount * 360.f;
    // Break the pie at every corner it passes, so that its outer edge follows the rectangle.
    float firstCorner = std::fmod(clockwise ? startDegrees - 45.f : 45.f - startDegrees, 90.f);
    // fmod keeps the sign of its first argument, so a negative result is brought into range here.
    // A corner right at the start gives way to the next one, which avoids an empty triangle.
    if (firstCorner <= 1e-4f) firstCorner += 90.f;
    float done = 0.f;
    // Half a turn clockwise from 90 degrees breaks at sweeps of 45, 135 and 180, which makes three
    // triangles.
    for (float next = firstCorner; done < sweep - 1e-4f; next += 90.f) {
        float to = std::min(next, sweep);
        Vec2 a = edgePoint(startDegrees + sign * done), b = edgePoint(startDegrees + sign * to);
        EmitTriangle({place(Vec2(0.f)), place(a), place(b)}, {uvAt(Vec2(0.f)), uvAt(a), uvAt(b)}, color);
        done = to;
    }
}

void Batch2D::Text(std::span<const GlyphQuad> glyphs, const Texture* distanceAtlas, const Texture* emojiAtlas,
                   const TextShading& style, const Mat4& place) {
    if (glyphs.empty()) return;
    // Both atlases belong to one run, and the per-vertex mode tells emoji (2) from other glyphs
    // (1), so mixed text does not split.
    RunFor(distanceAtlas, emojiAtlas, &style);
    bool moved = place != Mat4(1.f);
    for (const GlyphQuad& g : glyphs) {
        auto corners = Corners({g.min.x, g.min.y, g.max.x - g.min.x, g.max.y - g.min.y});
        if (moved)
            for (Vec3& c : corners) c = Vec3(place * Vec4(c, 1.f));
        Emit(corners, Uvs({g.uvMin.x, g.uvMin.y, g.uvMax.x - g.uvMin.x, g.uvMax.y - g.uvMin.y}), g.color,
             g.emoji ? 2.f : 1.f);
    }
}

void Batch2D::Triangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                        const Texture* texture) {
    if (indices.empty()) return;
    Run& run = RunFor(texture, nullptr, nullptr);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex2D& in : vertices) {
        Vertex v{};
        v.position = Vec3(in.position, 0.f);
        v.uv = in.uv;
        for (int k = 0; k < 4; ++k) v.color[k] = static_cast<std::uint8_t>(Clamp01(in.color[k]) * 255.f + 0.5f);
        vertices_.push_back(v);
    }
    // Incoming indices count from the caller's own first vertex; with 100 vertices stored before,
    // 2 becomes 102.
    for (std::uint32_t i : indices) indices_.push_back(base + i);
    run.indexCount += static_cast<std::uint32_t>(indices.size());
}

// A nested clip can only shrink the one around it. An empty intersection is still pushed, so the
// state stays clipped rather than falling back to unclipped.
void Batch2D::PushClip(const Rect& rect) { clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect)); }

void Batch2D::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Opaque is taken as AlphaBlend, so switching between the two does not split a run.
void Batch2D::SetBlend(BlendMode blend) { blend_ = blend == BlendMode::Opaque ? BlendMode::AlphaBlend : blend; }

void Batch2D::SetDepthTest(bool on) { depthTest_ = on; }

}  // namespace hearth
