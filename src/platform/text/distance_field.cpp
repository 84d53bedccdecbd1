#include "platform/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hearth {
namespace {

constexpr float kFar = 1e20f;

// Exact squared distance transform of one row or column (lower envelope of parabolas), in place through `line`.
struct Envelope {
    std::vector<float> input, z, halfInverse;
    std::vector<int> v;

    void Resize(int n) {
        input.resize(n);
        v.resize(n);
        z.resize(n + 1);
        // 1 / (2 d) for each distance d, so that the inner loop multiplies instead of dividing.
        halfInverse.resize(n);
        for (int d = 1; d < n; ++d) halfInverse[d] = 0.5f / float(d);
    }

    void Transform(float* line, int n, int stride) {
        bool anyNear = false, anyInside = false;
        for (int i = 0; i < n; ++i) {
            input[i] = line[i * stride];
            anyNear |= input[i] < kFar;
            anyInside |= input[i] > 0;
        }
        // Most lines of a glyph's margin are all far or all zero, and stay as they are.
        if (!anyNear || !anyInside) return;
        // Far samples never lie under the envelope of a near one, so only near samples become parabolas.
        int first = 0;
        while (input[first] >= kFar) ++first;
        int k = 0;
        v[0] = first;
        z[0] = -kFar;
        z[1] = kFar;
        for (int q = first + 1; q < n; ++q) {
            if (input[q] >= kFar) continue;
            const float fq = input[q] + float(q) * float(q);
            float s = 0;
            for (;;) {
                const int r = v[k];
                s = (fq - (input[r] + float(r) * float(r))) * halfInverse[q - r];
                if (s > z[k] || k == 0) break;
                --k;
            }
            if (s <= z[k]) {
                // Only reached with k == 0: the new parabola hides the first one entirely.
                v[0] = q;
                z[1] = kFar;
                continue;
            }
            ++k;
            v[k] = q;
            z[k] = s;
            z[k + 1] = kFar;
        }
        k = 0;
        for (int q = 0; q < n; ++q) {
            while (z[k + 1] < float(q)) ++k;
            const float offset = float(q - v[k]);
            line[q * stride] = offset * offset + input[v[k]];
        }
    }
};

void Transform2D(std::vector<float>& grid, int width, int height, Envelope& envelope) {
    for (int x = 0; x < width; ++x) envelope.Transform(grid.data() + x, height, width);
    for (int y = 0; y < height; ++y) envelope.Transform(grid.data() + y * width, width, 1);
}

}  // namespace

void BuildDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread, std::uint8_t* out) {
    const int fieldWidth = width + 2 * spread;
    const int fieldHeight = height + 2 * spread;
    const int count = fieldWidth * fieldHeight;
    // toInside: squared distance to the nearest inside point; toOutside the reverse. A grey pixel's edge is taken to
    // lie (0.5 - coverage) pixels away, which keeps the subpixel position that the rasteriser measured.
    std::vector<float> toInside(count, kFar);
    std::vector<float> toOutside(count, 0.f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float a = coverage[y * pitch + x] / 255.f;
            if (a <= 0.f) continue;
            const int i = (y + spread) * fieldWidth + x + spread;
            if (a >= 1.f) {
                toInside[i] = 0;
                toOutside[i] = kFar;
            } else {
                const float outside = std::max(0.f, 0.5f - a);
                const float inside = std::max(0.f, a - 0.5f);
                toInside[i] = outside * outside;
                toOutside[i] = inside * inside;
            }
        }
    }
    Envelope envelope;
    envelope.Resize(std::max(fieldWidth, fieldHeight));
    Transform2D(toInside, fieldWidth, fieldHeight, envelope);
    Transform2D(toOutside, fieldWidth, fieldHeight, envelope);
    const float scale = 255.f / float(2 * spread);
    for (int i = 0; i < count; ++i) {
        const float distance = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        out[i] = static_cast<std::uint8_t>(std::clamp(127.5f + distance * scale, 0.f, 255.f) + 0.5f);
    }
}

}  // namespace hearth
