/*
 * Draws the particle effects a camera can see as one batch of textured quads laid over what that
 * camera has already drawn. BuildParticleMesh fills a mesh with vertices, indices and draw ranges;
 * Draw then walks the ranges, picks a blend and a texture for each, and copies its particles into
 * the batch. Mesh, batch and fallback texture sit in the cache and are reused from call to call.
 */
#include "platform/graphics/particle_drawing.h"

#include "platform/content/content.h"
#include "platform/graphics/materials.h"
#include "platform/particles/particle_mesh.h"
#include "platform/render/batch2d.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <cmath>
#include <map>

namespace hearth {

struct ParticleDrawing::Cache {
    ParticleMesh mesh;
    Batch2D batch;
    std::shared_ptr<Texture> dot;
};

namespace {
using Cache = ParticleDrawing::Cache;

const Texture* Dot(Cache& cache) {
    if (!cache.dot) {
        // A soft round dot, white, for effects that name no picture.
        constexpr int kSize = 64;
        std::vector<std::uint8_t> pixels(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres are mapped to -1..1: column 0 gives 0.5 / 64 * 2 - 1 = -0.984 and
                // column 63 gives 0.984, so the dot sits exactly in the middle.
                float dx = (x + 0.5f) / kSize * 2.f - 1.f, dy = (y + 0.5f) / kSize * 2.f - 1.f;
                float d = std::sqrt(dx * dx + dy * dy);
                // The test for d >= 1 must come first, because a negative base raised to 1.5 is
                // not a number. At d = 0.5 the alpha is 0.354, stored as 90.
                float a = d >= 1.f ? 0.f : std::pow(1.f - d, 1.5f);
                std::uint8_t* p = &pixels[(y * kSize + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(a * 255.f + 0.5f);
            }
        TextureSettings settings;
        settings.wrap = TextureWrap::Clamp;
        cache.dot = Texture::FromPixels(kSize, kSize, TextureFormat::Rgba8, pixels, settings);
    }
    return cache.dot.get();
}

// An empty name and a name with no picture both end at the dot, so a quad is not left without a
// texture for want of a picture.
const Texture* Named(Cache& cache, const std::string& name) {
    const Texture* texture = name.empty() ? nullptr : PictureNamed(name);
    return texture ? texture : Dot(cache);
}

}  // namespace

ParticleDrawing::ParticleDrawing() : cache_(std::make_unique<Cache>()) {}
ParticleDrawing::~ParticleDrawing() = default;

void ParticleDrawing::Draw(World& world, Renderer& renderer, const Camera& camera) {
    Cache& cache = *cache_;
    ParticleCamera view;
    view.position = camera.position;
    view.rotation = camera.rotation;
    view.layerMask = camera.layerMask;
    BuildParticleMesh(world, view, cache.mesh);
    if (cache.mesh.ranges.empty()) return;
    Batch2D& batch = cache.batch;
    // The batch outlives the call, so last time's quads must go before new ones are added.
    batch.Clear();
    batch.SetDepthTest(true);
    const auto& v = cache.mesh.vertices;
    const auto& indices = cache.mesh.indices;
    for (const ParticleDrawRange& range : cache.mesh.ranges) {
        batch.SetBlend(range.blend == ParticleBlend::Additive ? BlendMode::Additive : BlendMode::AlphaBlend);
        const Texture* texture = Named(cache, range.texture);
        // Four vertices a particle (lower left, upper left, upper right, lower right), six indices.
        std::uint32_t end = std::min<std::uint32_t>(range.firstIndex + range.indexCount,
                                                    static_cast<std::uint32_t>(indices.size()));
        // Steps by whole particles: a range starting at 12 with 12 indices gives i = 12 and 18,
        // and a tail shorter than six is left out.
        for (std::uint32_t i = range.firstIndex; i + 6 <= end; i += 6) {
            // Only the first index of each six is read; it must be the particle's lower left
            // vertex, with the other three right behind it.
            std::uint32_t base = indices[i];
            if (base + 3 >= v.size()) break;
            // Corners go in as lower left, lower right, upper right, upper left, and positions and
            // uvs must keep the same order. The first vertex's colour serves the whole quad.
            batch.Quad({v[base].position, v[base + 3].position, v[base + 2].position, v[base + 1].position},
                       {v[base].uv, v[base + 3].uv, v[base + 2].uv, v[base + 1].uv}, texture, v[base].color);
        }
    }
    // A copy, so the caller's camera keeps its settings. Clearing here would wipe the models
    // already drawn.
    Camera over = camera;
    over.clear = ClearFlags::None;
    over.shadows = false;
    renderer.Render2D(batch, over);
}

}  // namespace hearth
