#include "platform/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hearth {
namespace {

constexpr float kNone = 1e20f;

// Distance from a pixel's centre to a straight edge crossing it, given the pixel's coverage and the edge's unit
// normal: positive when the centre lies outside. Treats the pixel as a unit square cut by the edge, which is what
// an area-coverage rasteriser measured.
float EdgeOffset(float gx, float gy, float a) {
    gx = std::abs(gx), gy = std::abs(gy);
    if (gx < gy) std::swap(gx, gy);
    if (gy <= 1e-6f) return 0.5f - a;
    const float corner = 0.5f * gy / gx;
    if (a < corner) return 0.5f * (gx + gy) - std::sqrt(2 * gx * gy * a);
    if (a < 1 - corner) return (0.5f - a) * gx;
    return -0.5f * (gx + gy) + std::sqrt(2 * gx * gy * (1 - a));
}

// For each pixel, the nearest point of the outline found so far, and its squared distance. Pixels with none hold a
// point so far away that it never wins, which keeps the sweeps free of branches.
struct Nearest {
    static constexpr float kAway = 1e10f;
    int width, height;
    std::vector<float> x, y, distance2;

    Nearest(int w, int h) : width(w), height(h), x(w * h, kAway), y(w * h, kAway), distance2(w * h, kNone) {}

    void Seed(int px, int py, float ex, float ey) {
        const int i = py * width + px;
        const float dx = ex - px, dy = ey - py;
        const float d2 = dx * dx + dy * dy;
        if (d2 < distance2[i]) x[i] = ex, y[i] = ey, distance2[i] = d2;
    }
    // Offers pixel (px, py) the outline point that its neighbour (nx, ny) holds.
    void Offer(int px, int py, int nx, int ny) {
        const int n = ny * width + nx, i = py * width + px;
        const float ex = x[n], ey = y[n];
        const float dx = ex - px, dy = ey - py;
        const float d2 = dx * dx + dy * dy;
        const bool closer = d2 < distance2[i];
        x[i] = closer ? ex : x[i];
        y[i] = closer ? ey : y[i];
        distance2[i] = closer ? d2 : distance2[i];
    }
};

}  // namespace

void BuildDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread, std::uint8_t* out) {
    const int w = width + 2 * spread;
    const int h = height + 2 * spread;
    const auto at = [&](int x, int y) -> float {  // Coverage in padded coordinates, 0 outside the bitmap.
        x -= spread, y -= spread;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.f;
        return coverage[y * pitch + x] / 255.f;
    };

    // Seeds: each grey pixel knows where the edge crosses it, from its coverage and the direction in which coverage
    // grows; a solid pixel beside an empty one has the edge on their shared side.
    Nearest nearest(w, h);
    std::vector<std::uint8_t> inside(std::size_t(w) * h, 0);
    for (int y = spread - 1; y <= spread + height; ++y) {
        for (int x = spread - 1; x <= spread + width; ++x) {
            const float a = at(x, y);
            inside[y * w + x] = a > 0.5f;
            if (a > 0 && a < 1) {
                float gx = (at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1)) -
                           (at(x - 1, y - 1) + 2 * at(x - 1, y) + at(x - 1, y + 1));
                float gy = (at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1)) -
                           (at(x - 1, y - 1) + 2 * at(x, y - 1) + at(x + 1, y - 1));
                const float length = std::sqrt(gx * gx + gy * gy);
                if (length > 1e-6f) {
                    gx /= length, gy /= length;
                    const float offset = EdgeOffset(gx, gy, a);
                    nearest.Seed(x, y, x + gx * offset, y + gy * offset);
                } else {
                    nearest.Seed(x, y, float(x), float(y));
                }
                continue;
            }
            const bool solid = a >= 1;
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const float b = at(x + dx[k], y + dy[k]);
                if (solid ? b <= 0 : b >= 1) nearest.Seed(x, y, x + 0.5f * dx[k], y + 0.5f * dy[k]);
            }
        }
    }

    // Two sweeps carry every seed to the pixels around it.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x > 0) nearest.Offer(x, y, x - 1, y);
            if (y > 0) {
                if (x > 0) nearest.Offer(x, y, x - 1, y - 1);
                nearest.Offer(x, y, x, y - 1);
                if (x + 1 < w) nearest.Offer(x, y, x + 1, y - 1);
            }
        }
        for (int x = w - 2; x >= 0; --x) nearest.Offer(x, y, x + 1, y);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            if (x + 1 < w) nearest.Offer(x, y, x + 1, y);
            if (y + 1 < h) {
                if (x + 1 < w) nearest.Offer(x, y, x + 1, y + 1);
                nearest.Offer(x, y, x, y + 1);
                if (x > 0) nearest.Offer(x, y, x - 1, y + 1);
            }
        }
        for (int x = 1; x < w; ++x) nearest.Offer(x, y, x - 1, y);
    }

    const float scale = 255.f / float(2 * spread);
    for (int i = 0; i < w * h; ++i) {
        const float distance = nearest.distance2[i] >= kNone ? float(spread) : std::sqrt(nearest.distance2[i]);
        const float signedDistance = inside[i] ? distance : -distance;
        out[i] = static_cast<std::uint8_t>(std::clamp(127.5f + signedDistance * scale, 0.f, 255.f) + 0.5f);
    }
}

}  // namespace hearth
