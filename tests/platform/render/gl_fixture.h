/*
 * Gives drawing tests a common path: build a small mesh, submit it with a material, render through
 * a camera, then read the frame back and look at single pixels. The window and renderer are static
 * and shared by the suites that derive from the fixture, so SetUp resets the lighting and begins a
 * frame before each test. Finish ends that frame, and a test that draws again afterwards must call
 * BeginFrame first.
 */
#pragma once
// One hidden window and renderer for all drawing tests, plus small meshes and pixel probes.

#include "platform/geometry/mesh_data.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace hearth::testing {

// Rows run from the top pole (r = 0, v = 1) to the bottom. The first and last columns share
// positions but not u, so the texture can wrap without a jump. The defaults give 17 x 33 = 561
// vertices.
inline MeshData SphereData(float radius, int segments = 32, int rings = 16) {
    MeshData m;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            float polar = kPi * r / rings, azimuth = 2.f * kPi * s / segments;
            Vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            m.positions.push_back(n * radius);
            m.normals.push_back(n);
            m.uv0.push_back({float(s) / segments, 1.f - float(r) / rings});
        }
    // A row holds segments + 1 vertices because of the repeated column. With 8 segments, at(1, 0)
    // is 9.
    auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Clockwise seen from outside.
            m.submeshes[0].insert(m.submeshes[0].end(), {at(r, s), at(r, s + 1), at(r + 1, s)});
            m.submeshes[0].insert(m.submeshes[0].end(), {at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
        }
    m.RecalculateBounds();
    return m;
}

/// A square in the xz plane facing up (+y), centred on the origin.
inline MeshData FloorData(float size) {
    MeshData m;
    float h = size * 0.5f;
    m.positions = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    m.normals.assign(4, kUp);
    m.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles run clockwise seen from above, matching the upward normals.
    m.submeshes[0] = {0, 1, 2, 2, 3, 0};
    m.RecalculateBounds();
    return m;
}

/// A square in the xy plane facing -z (towards a camera looking along +z), centred on the origin.
inline MeshData WallData(float size) {
    MeshData m;
    float h = size * 0.5f;
    m.positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m.normals.assign(4, -kForward);
    m.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m.submeshes[0] = {0, 1, 2, 2, 3, 0};
    m.RecalculateBounds();
    return m;
}

inline float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class GlTest : public ::testing::Test {
protected:
    static constexpr int kSize = 160;

    static void SetUpTestSuite() {
        // This runs once for each derived suite, so later suites return here and keep the first
        // window and renderer.
        if (window_) return;
        std::string error;
        window_ =
            Window::Create({.title = "test", .width = kSize, .height = kSize, .hidden = true, .vsync = false}, &error)
                .release();
        // A failed assertion returns at once, so the renderer is never built on a null window.
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = new Renderer(*window_);
    }

    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        renderer_->lighting = Lighting{};
        // Fog begins 100,000 units away, far beyond these scenes, so it tints nothing unless a
        // test brings it closer.
        renderer_->lighting.fogStart = 1e5f;
        renderer_->lighting.fogEnd = 2e5f;
        renderer_->BeginFrame();
    }

    Renderer& R() { return *renderer_; }
    Vec2 Screen() const { return Vec2(window_->DrawableSize()); }

    /// Resolves the frame and reads it back.
    Image Finish() {
        renderer_->EndFrame();
        return window_->ReadPixels();
    }

    /// The pixel where a world point lands through the camera.
    static Color Probe(const Image& image, const Camera& camera, Vec3 world) {
        Vec3 p = WorldToScreenPoint(camera, Vec2(image.width, image.height), world);
        int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
        // Screen y grows upwards and image rows downwards: in a 160 pixel high image, y = 120
        // reads row 39. The clamps make a point outside the image read the nearest edge pixel, so
        // tests should probe points that are in view.
        int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
        return image.At(x, y);
    }

    static Camera LookAt(Vec3 from, Vec3 to) {
        Camera c;
        c.position = from;
        c.rotation = LookRotation(to - from);
        c.clearColor = {0, 0, 0, 1};
        return c;
    }

    std::shared_ptr<Material> Lit(Color color, float highlight = 0.f) {
        auto m = Material::Create(R().LitShader());
        m->SetColor("_Color", color);
        m->SetHighlight(highlight);
        return m;
    }
    std::shared_ptr<Material> Unlit(Color color) {
        auto m = Material::Create(R().UnlitShader());
        m->SetColor("_Color", color);
        return m;
    }

    static inline Window* window_ = nullptr;
    static inline Renderer* renderer_ = nullptr;
};

}  // namespace hearth::testing
