#pragma once
// A small restaurant for the level tests: a content folder with an order table, a wall and a stage table, a scene
// with the camera rig, the scenery, the level cycle and a screen manager whose screens note what they are told, and
// a test stage that lays out rows and notes its calls.

#include "core/camera/eye.h"
#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/level/environment.h"
#include "core/screens/ui_screens.h"

#include "ui/screens/order_result/screen_order_completion.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"

#include "platform/content/content.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace level_test {

/// A stage that uses `rows` rows of the scenery (a negative count steps back) and notes what it is told.
struct TestStage : GamePhase {
    std::string name;
    int rows = 1;
    static inline std::vector<std::string>* notes = nullptr;
    static inline std::function<void(TestStage&)> onExecute;
    static inline std::function<void(TestStage&)> onPrepare;
    void Describe(hearth::Fields& f) override {
        GamePhase::Describe(f);
        f("name", name);
        f("rows", rows);
    }
    void Note(const std::string& what) {
        if (notes) notes->push_back(what + " " + name);
    }
    void Execute() override {
        Note("execute");
        if (onExecute) onExecute(*this);
    }
    void Clear() override { Note("clear"); }
    void Prepare(LevelData& level) override;
};

/// A screen that notes when it shows and may run something then (a release, say).
struct NoteScreen : hearth::Component, IScreenElement {
    std::vector<std::string>* notes = nullptr;
    std::function<void()> onShow;
    void Show(bool) override {
        Owner().SetActive(true);
        if (notes) notes->push_back("show " + Owner().Name());
        if (onShow) onShow();
    }
    void Hide(bool) override { Owner().SetActive(false); }
    bool IsShowing() const override { return Owner().ActiveSelf(); }
};

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A level in the test scenery with stages of those names (each one row), in variant A unless given.
    std::shared_ptr<LevelData> MakeLevel(const std::vector<std::string>& stages,
                                         const std::vector<ABVersion>& versions = {});
    /// Makes the locations hold these levels, one location each list.
    void SetLocations(const std::vector<std::vector<std::shared_ptr<LevelData>>>& levels);
    void Tick(int frames = 1);
    NoteScreen& Screen(TypeScreen type);
    std::vector<std::string> Events(const std::string& prefix) const;

    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::World world;
    hearth::test::LogRecorder log_;
    std::vector<std::string> notes;
    std::vector<std::string> events;
    hearth::testing::QuietQuibKit* quibkit = nullptr;
    std::map<TypeScreen, NoteScreen*> screens;
    ScreenOrderCompletion* orderResult = nullptr;  ///< Beside the screens, in no composition: the level clears it.
    std::shared_ptr<EnvironmentData> scenery;
    hearth::Handle<hearth::Object> camera;
};

}  // namespace level_test
