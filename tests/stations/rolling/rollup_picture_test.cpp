// The roll-up drawn for real: a sheet wound by the shader and the same sheet baked on the CPU give one picture.

#include "stations/rolling/complex_surface.h"

#include "platform/app/engine.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/scene_light.h"
#include "platform/render/image.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class RollupPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        engine = hearth::Engine::Create(hearth::ToolOptions({270, 480}), &error).release();
        if (!engine) std::fprintf(stderr, "%s\n", error.c_str());
    }
    // The engine stays for the whole run: closing the GL driver leaves allocations that leak checks would report.
    static inline hearth::Engine* engine = nullptr;
};

struct Difference {
    double changed = 0;  ///< Share of pixels off by more than a small step in any channel.
    double mean = 0;     ///< Mean absolute channel difference, 0..255.
};

Difference Compare(const hearth::Image& a, const hearth::Image& b) {
    Difference d;
    const std::size_t pixels = a.rgba.size() / 4;
    std::size_t changed = 0;
    double sum = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            int delta = std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c]));
            worst = std::max(worst, delta);
            sum += delta;
        }
        changed += worst > 24;
    }
    d.changed = double(changed) / double(pixels);
    d.mean = sum / double(pixels * 3);
    return d;
}

TEST_F(RollupPicture, ThePictureDoesNotJumpWhenTheShadersWindingIsBaked) {
    ASSERT_NE(engine, nullptr);
    hearth::World& world = engine->GetWorld();
    hearth::Handle<hearth::Object> root = engine->GetContent().Instantiate("stations/rolling/sheets/salmon");
    ASSERT_TRUE(root);
    ComplexSurface& sheet = *root->Get<ComplexSurface>();
    hearth::Handle<hearth::Object> eye = world.Create("Camera");
    hearth::SceneCamera& camera = eye->Add<hearth::SceneCamera>();
    camera.fieldOfView = 40.f;
    camera.clearColor = {0.2f, 0.3f, 0.5f, 1.f};
    eye->SetPosition({-4.5f, 3.2f, -2.5f});
    eye->LookAt({0.f, 0.3f, 0.5f});
    world.Create("Light")->Add<hearth::SceneLight>();

    const hearth::Image flat = engine->Capture();
    // Rolled for half a second, as a roll does: its layers settle from frame to frame.
    sheet.StartRadius(0.25f);
    sheet.clip = {0.f, 1.f};
    for (int frame = 0; frame < 30; ++frame) sheet.EvaluateRollup(0.6f);
    const hearth::Image wound = engine->Capture();
    sheet.BakeRollup();
    const hearth::Image baked = engine->Capture();

    // The winding shows: a good part of the picture changed as the sheet rolled up.
    EXPECT_GT(Compare(flat, wound).changed, 0.05);
    // And baking it changes next to nothing: edges may move by a rounding of a pixel.
    Difference jump = Compare(wound, baked);
    EXPECT_LT(jump.changed, 0.003) << "mean " << jump.mean;
    EXPECT_LT(jump.mean, 0.5);
    world.Destroy(root);
    world.Destroy(eye);
}

}  // namespace
