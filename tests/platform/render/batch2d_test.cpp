// The 2D batch: its geometry on the CPU, and clipping and text as drawn.
#include "gl_fixture.h"

#include "platform/render/batch2d.h"
#include "platform/render/texture.h"

#include <vector>

using namespace hearth;
using namespace hearth::testing;

namespace {

float TriangleArea(const Batch2D& batch) {
    float area = 0.f;
    const auto& v = batch.Vertices();
    const auto& i = batch.Indices();
    for (std::size_t k = 0; k < i.size(); k += 3) {
        Vec3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace

TEST(Batch2DGeometry, NineSliceKeepsCornersAndShrinksThemWhenTooBig) {
    std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
    struct Case {
        Rect rect;
        float cornerWidth;  // of the lower-left piece
    };
    for (auto [rect, cornerWidth] : {Case{{0, 0, 300, 120}, 20.f}, Case{{0, 0, 30, 120}, 15.f}}) {
        Batch2D batch;
        batch.NineSlice(rect, nullptr, Vec4(10, 10, 10, 10), 2.f);
        // The first quad emitted is the lower-left corner.
        const auto& v = batch.Vertices();
        EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, cornerWidth);
        EXPECT_NEAR(TriangleArea(batch), rect.width * rect.height, 1e-2f);
    }
}

TEST(Batch2DGeometry, RadialFillCoversItsShareOfASquare) {
    for (float amount : {0.125f, 0.25f, 0.625f, 1.f}) {
        Batch2D batch;
        batch.RadialFill({0, 0, 100, 100}, nullptr, amount);
        EXPECT_NEAR(TriangleArea(batch), amount * 10000.f, 1.f) << amount;
    }
    // Clockwise from the top, a quarter is the upper-right quadrant.
    Batch2D quarter;
    quarter.RadialFill({0, 0, 100, 100}, nullptr, 0.25f);
    for (const auto& vertex : quarter.Vertices()) {
        EXPECT_GE(vertex.position.x, 50.f - 1e-3f);
        EXPECT_GE(vertex.position.y, 50.f - 1e-3f);
    }
}

TEST(Batch2DGeometry, HorizontalFillCutsUvWithTheRect) {
    Batch2D batch;
    batch.HorizontalFill({10, 0, 200, 50}, nullptr, 0.25f, Color(1.f), {0, 0, 1, 1}, false);
    const auto& v = batch.Vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, 160.f);
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.75f);
}

TEST(Batch2DGeometry, QuadsShareARunUntilTextureOrClipChanges) {
    Batch2D batch;
    batch.Quad({0, 0, 10, 10}, nullptr);
    batch.Quad({20, 0, 10, 10}, nullptr);
    batch.PushClip({0, 0, 50, 50});
    batch.Quad({0, 0, 10, 10}, nullptr);
    batch.PushClip({25, 25, 100, 100});
    batch.Quad({0, 0, 10, 10}, nullptr);
    ASSERT_EQ(batch.Runs().size(), 3u);
    EXPECT_EQ(batch.Runs()[0].indexCount, 12u);
    EXPECT_EQ(batch.Runs()[2].clip, (Rect{25, 25, 25, 25}));  // nested clips intersect
}

TEST(Batch2DGeometry, FreeTrianglesIndexPastEarlierVertices) {
    Batch2D batch;
    batch.Quad({0, 0, 10, 10}, nullptr);
    const Batch2D::Vertex2D triangle[] = {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}};
    const std::uint32_t indices[] = {0, 2, 1};
    batch.Triangles(triangle, indices, nullptr);
    ASSERT_EQ(batch.Runs().size(), 1u);
    EXPECT_EQ(batch.Runs()[0].indexCount, 9u);
    EXPECT_EQ(batch.Indices()[7], 6u);  // 4 quad vertices, then the triangle's third
}

class Batch2DDrawing : public GlTest {};

TEST_F(Batch2DDrawing, ClipRectCutsQuads) {
    Batch2D batch;
    batch.PushClip({0, 0, 540, 1920});
    batch.Quad({0, 0, 1080, 1920}, nullptr, Color(1, 1, 1, 1));
    batch.PopClip();
    Camera ui = UiCamera();
    ui.clear = ClearFlags::ColorAndDepth;
    R().Render2D(batch, ui);
    Image image = Finish();
    EXPECT_GT(Luma(Probe(image, ui, {500, 960, 0})), 0.95f);
    EXPECT_LT(Luma(Probe(image, ui, {580, 960, 0})), 0.05f);
}

TEST_F(Batch2DDrawing, DistanceFieldTextHasFillOutlineAndEmojiColour) {
    // A round "glyph": distance 0.5 at radius 10 texels, falling 0.05 per texel.
    constexpr int n = 32;
    std::vector<std::uint8_t> field(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = glm::length(Vec2(x + 0.5f - n / 2.f, y + 0.5f - n / 2.f));
            field[y * n + x] = static_cast<std::uint8_t>(Clamp01(0.5f + (10.f - r) * 0.04f) * 255.f);
        }
    auto atlas =
        Texture::FromPixels(n, n, TextureFormat::R8, field, {TextureWrap::Clamp, TextureFilter::Linear, false});
    std::vector<std::uint8_t> emojiPixels(4 * 4 * 4);
    for (std::size_t i = 0; i < emojiPixels.size(); i += 4)
        emojiPixels[i] = 255, emojiPixels[i + 1] = 200, emojiPixels[i + 2] = 0, emojiPixels[i + 3] = 255;
    auto emoji = Texture::FromPixels(4, 4, TextureFormat::Rgba8, emojiPixels);

    // The glyph covers the left half of the screen, the emoji the right half.
    GlyphQuad glyphs[] = {{{0, 480}, {540, 1440}, {0, 0}, {1, 1}, Color(1, 1, 1, 1), false},
                          {{540, 480}, {1080, 1440}, {0, 0}, {1, 1}, Color(0, 0, 1, 1), true}};
    // Outline out to field value 0.3; a blue shadow sampled a fifth of the atlas to the left.
    TextShading style{.fillEdge = 0.5f,
                    .outlineEdge = 0.3f,
                    .shadowUvOffset = {0.2f, 0.f},
                    .outlineColor = Color(1, 0, 0, 1),
                    .shadowColor = Color(0, 0, 1, 1)};
    Batch2D batch;
    batch.Text(glyphs, atlas.get(), emoji.get(), style);
    Camera ui = UiCamera();
    ui.clear = ClearFlags::ColorAndDepth;
    R().Render2D(batch, ui);
    Image image = Finish();

    auto at = [&](Vec2 point) { return Probe(image, ui, Vec3(point, 0.f)); };
    // Glyph quad spans 540 units over 32 texels: 16.9 units a texel. Centre at (270, 960).
    Color fill = at({270, 960});
    Color outline = at({270 + 12.5f * 16.9f, 960});  // distance 0.4 lies in the outline band 0.3..0.5
    Color outside = at({270 - 15.5f * 16.9f, 960});
    Color shadow = at({270 + 15.5f * 16.9f, 960});  // its shadow sample lies 6.4 texels further in
    EXPECT_GT(Luma(fill), 0.95f);
    EXPECT_GT(outline.r, 0.8f);
    EXPECT_LT(outline.g, 0.2f);
    EXPECT_LT(outline.b, 0.2f);  // the outline covers the shadow
    EXPECT_LT(Luma(outside), 0.05f);
    EXPECT_GT(shadow.b, 0.9f);
    EXPECT_LT(shadow.r, 0.1f);
    // Colour glyphs keep their own colours; the quad's colour only lends its alpha.
    Color e = at({810, 960});
    EXPECT_GT(e.r, 0.95f);
    EXPECT_NEAR(e.g, 200.f / 255.f, 0.02f);
    EXPECT_LT(e.b, 0.05f);
}
