#pragma once
// A small cutting scene made in code: a content folder with roll knives (a model whose chop clip and graph are the
// game's shape), a stage object with a knife rig under it, and hand-made rolls of four pieces laid in a line as the
// cutting stage lays them. Holding the finger is a tick's input set by the test.

#include "stations/slicing/roll_cutting/knife_timing.h"
#include "stations/slicing/roll_cutting/player_knife.h"

#include "core/saves/player_data.h"
#include "core/scene/color_ability.h"

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace cut_test {

class CutScene : public ::testing::Test {
protected:
    static constexpr float kStopZ = 10.f;
    static constexpr float kOffset = 5.f;

    void SetUp() override {
        Write("clips/prepare.json", R"({"type": "Clip", "name": "Prepare", "length": 0.2,
            "tracks": [{"path": "Pivot", "position.y": [[0, 3], [0.2, 1]]}]})");
        Write("clips/chop.json", R"({"type": "Clip", "name": "KnifeSlice", "length": 0.3,
            "tracks": [{"path": "Pivot", "position.y": [[0, 1], [0.12, 0], [0.3, 1]]}]})");
        Write("clips/drop.json", R"({"type": "Clip", "name": "GuillotineSlice", "length": 0.25})");
        for (const char* name : {"knife", "guillotine"})
            Write(std::string("graphs/") + name + ".json",
                  std::string(R"({"type": "AnimatorGraph", "parameters": {"Cut": "trigger", "End": "trigger"},
                "layers": [{"default": "Prepare", "states": {
                    "Prepare": {"clip": "clips/prepare"},
                    "Chop": {"clip": ")") +
                      (std::string(name) == "knife" ? "clips/chop" : "clips/drop") + R"(",
                             "behaviours": [{"type": "RollKnifeEvents", "typeEvent": "EndSlice"}]},
                    "End": {}},
                "transitions": [{"from": "Prepare", "to": "Chop", "when": ["Cut"]},
                                {"from": "Chop", "to": "Chop", "when": ["Cut"]},
                                {"to": "End", "when": ["End"]}]}]})");
        for (const char* name : {"knife", "guillotine"})
            Write(std::string("knives/") + name + ".json",
                  std::string(R"({"type": "Template", "root": {"name": ")") + name +
                      R"(", "components": [{"type": "Animator", "graph": "graphs/)" + name +
                      R"("}, {"type": "DropEffector", "_dropPartiecle": "Drops"}],
                "children": [{"name": "Pivot"}, {"name": "Drops", "components": [{"type": "DropPartiecle"}],
                    "children": [{"name": "Splash", "components": [{"type": "MeshRenderer"}]}]}]}})");
        Write("Inventory/Items/Knives/K_Default.json",
              R"({"type": "Inventory.Knife", "isDefaultSelected": true, "rollKnife": "knives/knife"})");
        Write("Inventory/Items/Knives/K_Guillotine.json",
              R"({"type": "Inventory.Knife", "rollKnife": "knives/guillotine"})");
        Write("Inventory/Items/Knives/K_Bare.json", R"({"type": "Inventory.Knife"})");
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        stage = world.Create("Stage");
    }
    void TearDown() override {
        hearth::input::SetThisTick({});
        content_.reset();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    /// The player owns this knife, and it is the one chosen.
    void Select(const std::string& knife) {
        auto& owned = PlayerData::Instance().inventory.Value();
        for (PlayerData::Item& item : owned) item.isSelected = false;
        owned.push_back({knife, true});
    }

    /// A knife rig under the stage, its knife at the first cut line (a unit before the stop point).
    PlayerKnife& Rig() {
        hearth::Handle<hearth::Object> rig = world.CreateInactive("Rig", stage);
        PlayerKnife& knife = rig->Add<PlayerKnife>();
        knife.knifeOrgin = world.Create("Knife origin", rig);
        knife.knifeRoot = world.Create("Knife root", knife.knifeOrgin);
        knife.placeOrgin = world.Create("Place origin", rig);
        rig->SetPosition({0.f, 0.f, kStopZ - 1.f});
        rig->SetActive(true);
        return knife;
    }
    /// `rolls` hand-made rolls of four pieces, the first at the stop point and the others where the stage lines up
    /// the stash; each piece has a renderer and its roll's colour.
    std::vector<hearth::Handle<hearth::Object>> Line(int rolls) {
        std::vector<hearth::Handle<hearth::Object>> pieces;
        for (int r = 0; r < rolls; ++r) {
            const float centre = r == 0 ? kStopZ : StashedRollZ(kStopZ, r - 1, kOffset);
            for (int i = 0; i < 4; ++i) {
                hearth::Handle<hearth::Object> piece = world.Create("SplitedRoll " + std::to_string(i));
                piece->SetPosition({0.f, 0.f, centre + static_cast<float>(i) - 1.5f});
                hearth::Handle<hearth::Object> body = world.Create("Layer", piece);
                body->SetLocalPosition({0.f, 0.5f, 0.f});
                body->Add<hearth::MeshRenderer>();
                piece->Add<ColorAbility>().Launch({0.2f * static_cast<float>(r), 0.5f, 0.3f, 1.f});
                pieces.push_back(piece);
            }
        }
        return pieces;
    }
    void Hold(bool held) {
        hearth::InputTick tick;
        tick.down = held;
        tick.fingers = held ? 1 : 0;
        hearth::input::SetThisTick(tick);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Readies the knife as the stage does, and lets the prepare time pass.
    void Ready(PlayerKnife& knife, bool autoPlay = false) {
        world.StartRoutine(knife.PrepareSlice(kOffset, autoPlay));
        Ticks(50);
    }

    hearth::World world;
    hearth::test::LogRecorder log_;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::Handle<hearth::Object> stage;
};

}  // namespace cut_test
