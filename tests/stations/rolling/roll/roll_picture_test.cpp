// A real roll drawn while it rolls sheets up: the frame the shader winds the layer and the frame after it is baked
// onto the root look the same. With KEL_ROLL_PICTURES set to a folder, the pictures and the cut pieces are saved
// there to look at.

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/track/level_object.h"

#include "core/saves/player_data.h"

#include "platform/app/engine.h"
#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/scene_light.h"
#include "platform/render/image.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class RollPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        engine = hearth::Engine::Create(hearth::ToolOptions({270, 480}), &error).release();
        if (!engine) std::fprintf(stderr, "%s\n", error.c_str());
    }
    // The engine stays for the whole run: closing the GL driver leaves allocations that leak checks would report.
    static inline hearth::Engine* engine = nullptr;
};

/// Share of pixels off by more than a small step in any channel.
double Changed(const hearth::Image& a, const hearth::Image& b) {
    const std::size_t pixels = a.rgba.size() / 4;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
        changed += worst > 24;
    }
    return double(changed) / double(pixels);
}

TEST_F(RollPicture, ThePictureDoesNotJumpWhenTheRollBakesItsLayer) {
    ASSERT_NE(engine, nullptr);
    hearth::World& world = engine->GetWorld();
    hearth::Content& content = engine->GetContent();
    PlayerData::Tutorals seen;
    seen.isShowedRolling = true;
    PlayerData::Instance().tutorials = seen;

    hearth::Handle<hearth::Object> trackObject = world.Create("Track");
    LevelObject& track = trackObject->Add<LevelObject>();
    // Rice, then nori, then salmon, end to end: the roll bakes two layers and is rolling the third.
    std::vector<hearth::Handle<hearth::Object>> sheets;
    float start = 0.f;
    for (const char* path :
         {"stations/rolling/sheets/rice", "stations/rolling/sheets/nori", "stations/rolling/sheets/salmon"}) {
        hearth::Handle<hearth::Object> sheetObject = content.Instantiate(path);
        ASSERT_TRUE(sheetObject);
        ComplexSurface& sheet = *sheetObject->Get<ComplexSurface>();
        sheetObject->SetPosition({0.f, 0.f, start - sheet.MeshBounds().Min().z});
        start += sheet.MeshBounds().Size().z + 0.02f;
        sheet.OnRegister();
        track.Surfaces().emplace_back(&sheet);
        sheets.push_back(sheetObject);
    }

    hearth::Handle<hearth::Object> ownerObject = world.Create("Owner");
    ownerObject->SetPosition({0.f, 0.f, -0.2f});
    PlayerRoll& owner = ownerObject->Add<PlayerRoll>();
    RollMover& mover = ownerObject->Add<RollMover>();
    owner.mover = &mover;
    owner.IsRuning(true);
    hearth::Handle<hearth::Object> rollObject = content.Instantiate("stations/rolling/roll/roll");
    ASSERT_TRUE(rollObject);
    Roll& roll = *rollObject->Get<Roll>();
    roll.SetLevelObject(&track);
    roll.SetIngradient(content.Load<hearth::Template>("stations/rolling/roll/skins/white_rice"));
    roll.Setup(owner);
    owner.SetRoll(&roll);

    hearth::Handle<hearth::Object> eye = world.Create("Camera");
    hearth::SceneCamera& camera = eye->Add<hearth::SceneCamera>();
    camera.fieldOfView = 40.f;
    camera.clearColor = {0.2f, 0.3f, 0.5f, 1.f};
    world.Create("Light")->Add<hearth::SceneLight>();

    mover.Dive(true);
    for (int i = 0; i < 600 && roll.RolledSurfaces().size() < 2; ++i) engine->Tick(false, false);
    for (int i = 0; i < 30; ++i) engine->Tick(false, false);
    ASSERT_NE(roll.RollSurface(), nullptr);
    // Hold the roll still, so that only the change from shader to baked mesh can move a pixel.
    RollMover::moveSpeed = 0.f;
    RollMover::restSpeed = 0.f;
    const hearth::Vec3 at = roll.Root()->Position();
    eye->SetPosition(at + hearth::Vec3(-3.2f, 1.6f, 2.6f));
    eye->LookAt(at);
    engine->Tick(false, false);
    const hearth::Image wound = engine->Capture();
    mover.Dive(false);
    engine->Tick(false, false);
    ASSERT_EQ(roll.RolledSurfaces().size(), 3u);
    const hearth::Image baked = engine->Capture();
    EXPECT_LT(Changed(wound, baked), 0.003);

    // Whole, the roll leaves out what no one sees: the middle quarters' faces turned to the axis at least. Cut apart,
    // every piece draws all of its layers again.
    auto drawn = [&] {
        std::vector<std::size_t> counts;
        for (const hearth::Handle<ComplexSurface>& sheet : roll.RolledSurfaces())
            for (NewRollingSurface* mesh : sheet->Surfaces())
                counts.push_back(mesh->Filter()->SharedMesh()->Data().TriangleCount());
        return counts;
    };
    const std::vector<std::size_t> whole = drawn();
    std::array<hearth::Handle<hearth::Object>, 4> pieces = roll.GetSplitedRolls();
    const std::vector<std::size_t> apart = drawn();
    ASSERT_EQ(whole.size(), 12u);
    ASSERT_EQ(apart.size(), 12u);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i % 4 == 1 || i % 4 == 2)
            EXPECT_LT(whole[i], apart[i]) << i;
        else
            EXPECT_LE(whole[i], apart[i]) << i;
    }

    if (const char* out = std::getenv("KEL_ROLL_PICTURES")) {
        hearth::SavePng(wound, std::string(out) + "/wound.png");
        hearth::SavePng(baked, std::string(out) + "/baked.png");
        // The cut pieces, pulled apart and seen from the side of their cut faces.
        for (int i = 0; i < 4; ++i)
            pieces[i]->SetPosition(pieces[i]->Position() + hearth::Vec3(0.6f * float(i), 0.f, 0.f));
        eye->SetPosition(at + hearth::Vec3(4.5f, 1.2f, 1.2f));
        eye->LookAt(at + hearth::Vec3(0.6f, -0.2f, 0.f));
        engine->Tick(false, false);
        hearth::SavePng(engine->Capture(), std::string(out) + "/pieces.png");
    }
    world.Destroy(trackObject);
    for (const hearth::Handle<hearth::Object>& sheet : sheets) world.Destroy(sheet);
    world.Destroy(ownerObject);
    world.Destroy(eye);
}

}  // namespace
