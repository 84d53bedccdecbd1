// Textures from PNG files, bytes and pixels, as sampled by a material.
#include "gl_fixture.h"

#include "platform/render/texture.h"

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace hearth;
using namespace hearth::testing;

namespace {

// Left column red, right column blue; top row bright, bottom row dark.
Image Checker() {
    Image image{2, 2, std::vector<std::uint8_t>(16)};
    image.Set(0, 0, {1, 0, 0, 1});
    image.Set(1, 0, {0, 0, 1, 1});
    image.Set(0, 1, {0.5f, 0, 0, 1});
    image.Set(1, 1, {0, 0, 0.5f, 1});
    return image;
}

class Textures : public GlTest {
protected:
    Image DrawTextured(std::shared_ptr<Texture> texture, Vec4 tiling, Camera& camera) {
        camera = LookAt({0, 0, -10}, {0, 0, 0});
        camera.orthographic = true;
        camera.orthographicSize = 2;
        auto wall = Mesh::Create(WallData(4.f));
        auto material = Material::Create(R().UnlitShader());
        material->SetTexture("_MainTex", std::move(texture));
        material->SetVector("_MainTex_ST", tiling);
        R().Submit({.mesh = wall.get(), .material = material.get()});
        R().Render(camera);
        return Finish();
    }
};

}  // namespace

TEST_F(Textures, PngFileReadsUprightAndRepeats) {
    std::string path = ::testing::TempDir() + "checker.png";
    ASSERT_TRUE(SavePng(Checker(), path));
    std::string error;
    auto texture = Texture::FromFile(path, {TextureWrap::Repeat, TextureFilter::Nearest, false}, &error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), 2);

    Camera camera;
    // Tiled twice across: the left quarter is red, the next quarter blue, the third red again.
    Image image = DrawTextured(texture, {2, 1, 0, 0}, camera);
    struct Case {
        Vec3 where;
        Color want;
    };
    for (auto [where, want] : {Case{{-1.5f, 1, 0}, {1, 0, 0, 1}}, Case{{-0.5f, 1, 0}, {0, 0, 1, 1}},
                               Case{{0.5f, 1, 0}, {1, 0, 0, 1}}, Case{{-1.5f, -1, 0}, {0.5f, 0, 0, 1}}}) {
        Color got = Probe(image, camera, where);
        EXPECT_NEAR(got.r, want.r, 0.02f) << where.x << "," << where.y;
        EXPECT_NEAR(got.b, want.b, 0.02f) << where.x << "," << where.y;
    }
    std::remove(path.c_str());
}

TEST_F(Textures, BadBytesAndMissingFilesSayWhy) {
    std::string error;
    EXPECT_FALSE(Texture::FromFile("/nonexistent/picture.png", {}, &error));
    EXPECT_NE(error.find("/nonexistent/picture.png"), std::string::npos) << error;
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    error.clear();
    EXPECT_FALSE(Texture::FromPngBytes(junk, {}, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(Textures, UpdateReplacesARegionWhereverItsRowsGo) {
    // The first two rows and columns of a 4x4 page, cut from a source page 4 pixels wide.
    struct Case {
        bool firstRowAtV0;
        Vec3 green, black;  // where the region shows on a quad whose v runs up
    };
    for (auto [firstRowAtV0, green, black] :
         {Case{false, {-1, 1, 0}, {-1, -1, 0}}, Case{true, {-1, -1, 0}, {-1, 1, 0}}}) {
        std::vector<std::uint8_t> page(4 * 4 * 4, 0);
        TextureSettings settings{TextureWrap::Clamp, TextureFilter::Nearest, false, firstRowAtV0};
        auto texture = Texture::FromPixels(4, 4, TextureFormat::Rgba8, page, settings);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) page[(y * 4 + x) * 4 + 1] = page[(y * 4 + x) * 4 + 3] = 255;
        texture->Update(0, 0, 2, 2, std::span(page).first(2 * 4 * 4), 4);
        R().BeginFrame();
        Camera camera;
        Image image = DrawTextured(texture, {1, 1, 0, 0}, camera);
        EXPECT_GT(Probe(image, camera, green).g, 0.9f) << firstRowAtV0;
        EXPECT_LT(Probe(image, camera, black).g, 0.1f) << firstRowAtV0;
        EXPECT_LT(Probe(image, camera, {1, 1, 0}).g, 0.1f) << firstRowAtV0;
        EXPECT_LT(Probe(image, camera, {1, -1, 0}).g, 0.1f) << firstRowAtV0;
    }
}
