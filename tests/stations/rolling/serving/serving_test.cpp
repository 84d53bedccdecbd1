// Roll serving: the sauce server drops one sauce per spot with the templates in turn, copes with no sauces, and
// the stage serves the cut pieces on its dish, hands the dish on and sauces it; a piece's smell and a bubblegum's
// burst.

#include "stations/rolling/serving/food_piece.h"
#include "stations/rolling/serving/rolls_serving_phase.h"
#include "stations/rolling/serving/rolls_serving_phase_data.h"
#include "stations/rolling/serving/sauce_server.h"

#include "core/camera/eye.h"
#include "core/level/environment.h"
#include "core/level/game_stash.h"

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Fixture for tests that write small JSON templates into a temporary folder, load them as content
// and step a world by hand to see what sauces, dishes and pieces do. Sixty ticks make one second,
// so each tick count is a moment on the timeline placed just before or after an expected event.
// The stage takes its row and pieces from global state, which StartStage sets before it runs the
// descriptor. Member order matters: the content store goes first on teardown, while its folder and
// the world still exist.
class ServingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each template's root object is named after its file, so the names under a dish tell
        // which sauce fell and in what order.
        for (const char* name : {"soy", "mayo", "glaze"})
            Write(std::string("sauces/") + name + ".json",
                  std::string(R"({"type": "Template", "root": {"name": ")") + name +
                      R"(", "components": [{"type": "Souce", "_dropEffect": "splash"}]}})");
        Write("splash.json", R"({"type": "Template", "root": {"name": "Splash"}})");
        // The repeat entry makes four slots at x = 0, 1, 2 and 3, one for each piece StartStage
        // creates. The two spots decide how many sauces fall, whatever the length of the server's
        // sauce list.
        Write("dish.json", R"({"type": "Template", "root": {"name": "Dish", "components": [
                {"type": "MeshRenderer"},
                {"type": "FinishDish", "cameraPosition": "Camera", "rollsRoot": "Slots",
                 "_defaultSoucesTransforms": ["Spots/A", "Spots/B"]}],
            "children": [{"name": "Camera", "position": [0, 5, -5]},
                {"name": "Slots", "children": [{"repeat": 4, "as": "i", "each": {"name": "Slot", "position": ["$i", 0.4, 0]}}]},
                {"name": "Spots", "children": [{"name": "A", "position": [-2, 0.5, 1]}, {"name": "B", "position": [2, 0.5, 1]}]}]}})");
        Write("stage.json", R"({"type": "Template", "root": {"name": "Serving", "components": [
                {"type": "RollsSurvingPhase", "finishDishTemplate": "dish"},
                {"type": "SouceSurving", "_souces": ["sauces/soy", "sauces/mayo"]}]}})");
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        world.Create("Rig")->Add<Eye>();
    }
    // Creates missing parent folders first, as "sauces/soy.json" needs one. Tests may also call it
    // after SetUp, provided the file is written before the load that names it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    SouceSurving& Server(std::vector<std::string> sauces) {
        SouceSurving& server = world.Create("Server")->Add<SouceSurving>();
        for (const std::string& sauce : sauces) server._souces.push_back(content_->Load<hearth::Template>(sauce));
        return server;
    }
    // Spots stand one unit apart along x at height 1, so a landed sauce's position shows which
    // spot it belongs to.
    std::vector<hearth::Handle<hearth::Object>> Spots(int count) {
        std::vector<hearth::Handle<hearth::Object>> spots;
        for (int i = 0; i < count; ++i) {
            spots.push_back(world.Create("Spot"));
            spots.back()->SetPosition({static_cast<float>(i), 1.f, 0.f});
        }
        return spots;
    }
    /// Four pieces on the plate and the stage from `stageTemplate` started at `row`.
    RollsSurvingPhase* StartStage(RollsSurvingPhaseData& descriptor, const char* stageTemplate, int row,
                                  std::vector<hearth::Handle<hearth::Object>>& pieces) {
        // The row and the plate's pieces are globals, so they are set before Execute starts the
        // stage. Each call overwrites what an earlier test left there.
        Environment::Instance().CurrentPosition(row);
        for (int i = 0; i < 4; ++i) pieces.push_back(world.Create("Piece"));
        GameStash::RollsOnPlate = pieces;
        descriptor.phase = content_->Load<hearth::Template>(stageTemplate);
        descriptor.Execute();
        return descriptor.GetRollsSurvingPhase();
    }
    /// The named objects directly under `parent`, in order.
    static std::vector<std::string> NamesUnder(const hearth::Object& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.Children()) names.push_back(child->Name());
        return names;
    }

    hearth::World world;
    hearth::test::LogRecorder log_;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(ServingTest, EachSpotGetsTheNextSauceInTurnFallingASecondAndTheServerWaitsTwoMore) {
    SouceSurving& server = Server({"sauces/soy", "sauces/mayo", "sauces/glaze"});
    hearth::Handle<hearth::Object> dish = world.Create("Dish");
    bool done = false;
    // The lambda captures nothing on purpose: a coroutine copies its parameters into its frame,
    // but captures stay in the lambda object, a temporary that is gone after this statement. The
    // server and the flag go in by reference, so both must outlive the routine.
    world.StartRoutine([](SouceSurving& s, std::vector<hearth::Handle<hearth::Object>> spots,
                          hearth::Handle<hearth::Object> parent, bool& flag) -> hearth::Routine {
        co_await s.Surv(std::move(spots), parent);
        flag = true;
    }(server, Spots(4), dish, done));
    Ticks(30);  // 0.5 s: three drops on their way, high above their spots
    EXPECT_TRUE(dish->Children().empty());
    // 0.8 s of spawning, the last drop lands at 1.6 s; the server ends 2 s after spawning: 2.8 s.
    Ticks(80);
    // Four spots and three sauces: the fourth spot wraps round to "soy". Drops join the dish only
    // on landing, which is why it was still empty at half a second.
    EXPECT_EQ(NamesUnder(*dish), (std::vector<std::string>{"soy", "mayo", "glaze", "soy"}));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(glm::length(dish->Child(i)->Position() - hearth::Vec3(float(i), 1.f, 0.f)), 0.f, 1e-3f) << i;
    // 110 ticks are 1.83 s, short of the 2.8 s end; the next 60 make 2.83 s, just past it.
    EXPECT_FALSE(done);
    Ticks(60);
    EXPECT_TRUE(done);
}

TEST_F(ServingTest, WithoutSaucesTheServerSaysSoAndOnlyWaitsItsExit) {
    SouceSurving& server = Server({});
    hearth::Handle<hearth::Object> dish = world.Create("Dish");
    bool done = false;
    world.StartRoutine([](SouceSurving& s, std::vector<hearth::Handle<hearth::Object>> spots,
                          hearth::Handle<hearth::Object> parent, bool& flag) -> hearth::Routine {
        co_await s.Surv(std::move(spots), parent);
        flag = true;
    }(server, Spots(3), dish, done));
    // 115 ticks are 1.92 s and ten more make 2.08 s, which brackets a 2 s wait. Spawning time for
    // three spots at 0.2 s each would push the end to 2.6 s, so this also proves that the spots
    // are skipped.
    Ticks(115);
    EXPECT_FALSE(done);
    Ticks(10);
    EXPECT_TRUE(done);
    EXPECT_TRUE(dish->Children().empty());
    // One message for the whole call, not one per spot.
    EXPECT_EQ(log_.Count(hearth::log::Level::Error, "has no sauces"), 1);
}

TEST_F(ServingTest, TheStageServesThePiecesOnItsDishAtTheCursorRowAndHandsTheDishOn) {
    std::vector<hearth::Handle<hearth::Object>> pieces;
    RollsSurvingPhaseData descriptor;
    RollsSurvingPhase* stage = StartStage(descriptor, "stage", 3, pieces);
    ASSERT_NE(stage, nullptr);
    Ticks(2);
    FinishDish* dish = stage->GetFinishDish();
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->Owner().Parent(), stage->OwnerHandle());
    // Rows lie 100 units apart along z, so row 3 gives 300.
    EXPECT_FLOAT_EQ(dish->Owner().Position().z, 300.f);
    EXPECT_FALSE(dish->Owner().Get<hearth::MeshRenderer>()->Enabled());  // kept out until it is handed on
    EXPECT_FALSE(GameStash::FinishDish);
    Ticks(18);
    EXPECT_TRUE(dish->Owner().Get<hearth::MeshRenderer>()->Enabled());
    EXPECT_EQ(GameStash::FinishDish.Get(), &dish->Owner());

    // The pieces rain onto the slots (about 1.2 s), then two sauces on the two spots (0.4 + 2 s).
    Ticks(90);
    // The pieces become children of the dish itself and not of its slots, which only mark places.
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->Parent().Get(), &dish->Owner()) << i;
    EXPECT_TRUE(stage->IsServing());
    Ticks(160);
    EXPECT_FALSE(stage->IsServing());
    int sauces = 0;
    // The dish also holds its camera, slots, spots and pieces, so sauces are picked out by
    // component.
    for (const auto& child : dish->Owner().Children()) sauces += child->Get<Souce>() != nullptr;
    EXPECT_EQ(sauces, 2);

    descriptor.Clear();
    // The handle is checked only after a tick has followed Clear.
    Ticks(1);
    EXPECT_FALSE(GameStash::FinishDish);  // gone with the stage
}

TEST_F(ServingTest, OnceServedTheDishShrinksWithItsPiecesOntoTheCounterWhileTheLevelMovesOn) {
    Write("presented.json", R"({"type": "Template", "root": {"name": "Serving", "components": [
            {"type": "RollsSurvingPhase", "finishDishTemplate": "dish", "presentedScale": 0.4,
             "presentedShift": [0, 0, -2], "presentSeconds": 1},
            {"type": "SouceSurving", "_souces": ["sauces/soy"]}]}})");
    std::vector<hearth::Handle<hearth::Object>> pieces;
    RollsSurvingPhaseData descriptor;
    RollsSurvingPhase* stage = StartStage(descriptor, "presented", 1, pieces);
    ASSERT_NE(stage, nullptr);
    int ticks = 0;
    // The cap of 600 ticks, ten seconds, turns a stage that never finishes into a failed assertion
    // instead of a hang.
    for (; stage->IsServing() && ticks < 600; ++ticks) world.Tick();
    ASSERT_FALSE(stage->IsServing());
    hearth::Object& dish = stage->GetFinishDish()->Owner();
    // The serving view saw it whole: nothing shrank before the last sauce had landed.
    EXPECT_NEAR(pieces[0]->LossyScale().x, 1.f, 0.05f);
    // Two ticks more than the one second given as presentSeconds.
    Ticks(62);
    EXPECT_NEAR(dish.LossyScale().x, 0.4f, 1e-4f);
    // Row 1 puts the dish at z = 100, and the presented shift of -2 brings it to 98.
    EXPECT_NEAR(dish.Position().z, 98.f, 1e-3f);
    // Pieces and sauce keep their places on the board, only smaller.
    for (const auto& piece : pieces) EXPECT_NEAR(piece->LossyScale().x, 0.4f, 1e-4f);
    for (const auto& child : dish.Children())
        if (child->Get<Souce>()) EXPECT_NEAR(child->LossyScale().x, 0.4f, 1e-4f);
    descriptor.Clear();
    Ticks(1);
}

TEST_F(ServingTest, ASmellShowsAndHidesAndABubblegumBurstsWhereItStandsWhenItsAnimationSaysSo) {
    // The event at 0.5 s falls on tick 30, between the checks after 25 and 35 ticks.
    Write("blow.json", R"({"type": "Clip", "length": 1, "events": [[0.5, "Boom"]]})");
    Write("gum.json", R"({"type": "AnimatorGraph", "layers": [{"states": {"Blow": {"clip": "blow"}}}]})");
    // The position and the 30 degree turn differ from the defaults, so a burst that ignored the
    // piece's placement would fail the checks below.
    Write("gum_piece.json", R"({"type": "Template", "root": {"name": "Gum", "position": [1, 2, 3],
        "rotation": [0, 30, 0], "components": [{"type": "Animator", "graph": "gum"},
            {"type": "Bubblegum", "_boomEffect": "splash"}, {"type": "PieceSmell", "smell": "Smell"}],
        "children": [{"name": "Smell"}]}})");
    hearth::Handle<hearth::Object> gum = content_->Instantiate("gum_piece");
    PieceSmell* smell = gum->Get<PieceSmell>();
    // Switching off and then on tests both directions, whichever state the template starts in.
    smell->SetSmell(false);
    EXPECT_FALSE(smell->smell->ActiveSelf());
    smell->SetSmell(true);
    EXPECT_TRUE(smell->smell->ActiveSelf());

    Ticks(25);
    EXPECT_FALSE(world.Find("Splash"));
    Ticks(10);  // past half a second
    hearth::Handle<hearth::Object> boom = world.Find("Splash");
    ASSERT_TRUE(boom);
    EXPECT_NEAR(glm::length(boom->Position() - hearth::Vec3(1.f, 2.f, 3.f)), 0.f, 1e-4f);
    EXPECT_NEAR(boom->EulerAngles().y, 30.f, 1e-3f);
}

}  // namespace
