/*
 * Turns one rectangle into textured quads, with or without a sprite. Emit first settles texture,
 * UVs, colour and aspect, then takes one of three paths: fill quads, a single quad, or a grid of
 * up to nine. Fill shapes are worked out by FillQuads in unit coordinates, so the same corner
 * fractions place both the position and its UV. The layout side is separate: PollLayoutChange
 * notices a new sprite and ContentSize reports its native size.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace hearth::ui {

HEARTH_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("imageType", type);
    fields("preserveAspect", preserveAspect);
    fields("fillCenter", fillCenter);
    fields("borderScale", borderScale);
    fields("fillMethod", fillMethod);
    fields("fillOrigin", fillOrigin);
    fields("fillAmount", fillAmount);
    fields("clockwise", clockwise);
}

// Compares addresses, so assigning another sprite counts as a change but editing the current one
// in place does not. measured_ is never dereferenced and does not keep the sprite alive.
bool Image::PollLayoutChange() {
    if (sprite.get() == measured_) return false;
    measured_ = sprite.get();
    return true;
}

void Image::ContentSize(int axis, float& min, float& preferred) {
    min = 0.f;
    preferred = sprite ? sprite->NativeSize()[axis] : 0.f;
}

void Image::SetNativeSize() {
    if (sprite) Element().SetSizeDelta(sprite->NativeSize());
}

namespace {

/// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 Edge(float degrees) {
    float r = degrees * 3.14159265358979f / 180.f;
    Vec2 d(std::cos(r), std::sin(r));
    // Scaling by the larger component pushes the point out to the square's side. That component is
    // at least about 0.707 for a unit vector, so the division cannot hit zero.
    return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

// The smaller of the two scales wins, so the shape fits both ways. A 50x50 shape in a 200x100
// rectangle scales by 2 to 100x100 and starts 50 in from the left. Empty shapes or rectangles come
// back unchanged, which also avoids dividing by zero.
Rect KeepAspect(const Rect& r, Vec2 shape) {
    if (shape.x <= 0.f || shape.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    float scale = std::min(r.width / shape.x, r.height / shape.y);
    Vec2 size = shape * scale;
    return {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
}

}  // namespace

// Appends to `out` without clearing it. An amount of zero or less adds nothing, and above 1 counts
// as full.
void FillQuads(FillMethod method, FillOrigin origin, float amount, bool clockwise,
               std::vector<std::array<Vec2, 4>>& out) {
    float a = std::clamp(amount, 0.f, 1.f);
    if (a <= 0.f) return;
    auto box = [&](float x0, float y0, float x1, float y1) {
        out.push_back({Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)});
    };
    if (method == FillMethod::Horizontal) {
        if (origin == FillOrigin::Right)
            box(1.f - a, 0.f, 1.f, 1.f);
        else
            box(0.f, 0.f, a, 1.f);
        return;
    }
    if (method == FillMethod::Vertical) {
        if (origin == FillOrigin::Top)
            box(0.f, 1.f - a, 1.f, 1.f);
        else
            box(0.f, 0.f, 1.f, a);
        return;
    }
    // A pie in four quadrants, each from an edge's middle past a corner to the next edge's middle: a quad, or a
    // triangle (a quad with its last corner doubled) while the cut is before the corner.
    float start = origin == FillOrigin::Right  ? 0.f
                  : origin == FillOrigin::Top  ? 90.f
                  : origin == FillOrigin::Left ? 180.f
                                               : 270.f;
    float turn = clockwise ? -1.f : 1.f;
    float sweep = a * 360.f;
    const Vec2 c(0.5f);
    // With amount 0.3, clockwise from Top, the sweep is 108 degrees: the first pass covers 90 of
    // them as a quad through the top right corner, the second the remaining 18 as a triangle, and
    // the third stops.
    for (int k = 0; k < 4; ++k) {
        float from = k * 90.f;
        if (sweep <= from) break;
        float part = std::min(90.f, sweep - from);
        Vec2 m = Edge(start + turn * from);
        Vec2 p = Edge(start + turn * (from + part));
        std::array<Vec2, 4> q = part > 45.f ? std::array<Vec2, 4>{c, m, Edge(start + turn * (from + 45.f)), p}
                                            : std::array<Vec2, 4>{c, m, p, p};
        if (clockwise) std::swap(q[1], q[3]);  // Keep every quad counter-clockwise, like the others.
        out.push_back(q);
    }
}

void Image::Emit(DrawBuilder& out, const Rect& rect) {
    const std::string* texture = sprite && !sprite->texture.empty() ? &sprite->texture : nullptr;
    Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    Color color = DrawColor();
    Rect r = rect;
    if (preserveAspect && sprite && type != ImageType::Sliced) r = KeepAspect(rect, sprite->NativeSize());

    if (type == ImageType::Filled) {
        // Kept between calls to reuse its storage, hence the clear before FillQuads appends.
        thread_local std::vector<std::array<Vec2, 4>> quads;
        quads.clear();
        FillQuads(fillMethod, fillOrigin, fillAmount, clockwise, quads);
        for (const auto& q : quads) {
            std::array<Vec2, 4> at, uvs;
            for (int i = 0; i < 4; ++i) {
                at[i] = r.Min() + q[i] * r.Size();
                uvs[i] = uv.Min() + q[i] * uv.Size();
            }
            out.Quad(at, uvs, color, texture);
        }
        return;
    }
    if (type != ImageType::Sliced || !sprite || sprite->borders == Vec4(0.f)) {
        out.Quad(r, uv, color, texture);
        return;
    }
    // Borders keep their size; when the rectangle is smaller than two borders they shrink together.
    Vec4 b = sprite->borders / sprite->pixelsPerUnit * borderScale;
    // Borders of 20 and 20 in a width of 30 give a scale of 0.75, so each draws 15 wide and the
    // middle column has no width left.
    float sx = b.x + b.z > r.width && b.x + b.z > 0.f ? r.width / (b.x + b.z) : 1.f;
    float sy = b.y + b.w > r.height && b.y + b.w > 0.f ? r.height / (b.y + b.w) : 1.f;
    float xs[4] = {r.x, r.x + b.x * sx, r.x + r.width - b.z * sx, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * sy, r.y + r.height - b.w * sy, r.y + r.height};
    Vec2 texel = sprite->textureSize.x > 0.f ? Vec2(1.f) / sprite->textureSize : Vec2(1.f) / sprite->rect.Size();
    // UV borders are not scaled by sx or sy: a shrunken corner still shows its whole piece of the
    // texture.
    Vec4 ub = sprite->borders * Vec4(texel.x, texel.y, texel.x, texel.y);
    float us[4] = {uv.x, uv.x + ub.x, uv.x + uv.width - ub.z, uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + ub.y, uv.y + uv.height - ub.w, uv.y + uv.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0.f || h <= 0.f) continue;
            out.Quad({xs[col], ys[row], w, h}, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color,
                     texture);
        }
}

}  // namespace hearth::ui
