// A still picture through the rig's snapshot camera, drawn by a real renderer.

#include "core/camera/eye.h"

#include "platform/app/engine.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class EyeSnapshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        engine = hearth::Engine::Create(hearth::ToolOptions({270, 480}), &error).release();
        if (!engine) std::fprintf(stderr, "%s\n", error.c_str());
    }
    // The engine stays for the whole run: closing the GL driver leaves allocations that leak checks would report.
    static inline hearth::Engine* engine = nullptr;
};

TEST_F(EyeSnapshot, DrawsTheSnapshotCameraOnceIntoAPictureOfTheAskedWidth) {
    ASSERT_NE(engine, nullptr);
    hearth::World& world = engine->GetWorld();
    hearth::Handle<hearth::Object> rig = world.Create("Rig");
    rig->Add<hearth::SceneCamera>().fieldOfView = 35;
    Eye& eye = rig->Add<Eye>();
    hearth::Handle<hearth::Object> snap = world.Create("Snapshot", rig);
    hearth::SceneCamera& camera = snap->Add<hearth::SceneCamera>();
    camera.clearColor = {0.2f, 0.6f, 0.4f, 1.f};
    snap->SetActive(false);
    eye.snapshotCamera = &camera;

    std::shared_ptr<hearth::Texture> picture = eye.TakeSnapshot({0, 0, 200, 300});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 200);
    EXPECT_EQ(picture->Height(), 355);  // as tall as the camera's 270:480 shape makes it
    EXPECT_FALSE(snap->ActiveSelf());
    EXPECT_EQ(camera.fieldOfView, 35.f);
    EXPECT_EQ(camera.target, nullptr);
}

}  // namespace
