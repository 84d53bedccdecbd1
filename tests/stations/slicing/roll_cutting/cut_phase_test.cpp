// The cutting stage over a roll owner with hand-made rolls of four renderers: it lines the stash up behind the
// finished roll, cuts each roll once, and hands every piece on in cutting order.

#include "cut_scene.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/slicing/roll_cutting/cut_phase.h"

#include "core/level/game_stash.h"

namespace cut_test {
namespace {

class CutPhaseTest : public CutScene {
protected:
    void SetUp() override {
        CutScene::SetUp();
        Write("rig.json", R"({"type": "Template", "root": {"name": "Rig", "components": [
                {"type": "PlayerKnife", "knifeRoot": "Knife origin/Knife root", "knifeOrgin": "Knife origin",
                 "placeOrgin": "Place origin", "cameraPivot": "Camera pivot"}],
            "children": [{"name": "Knife origin", "children": [{"name": "Knife root"}]}, {"name": "Place origin"},
                         {"name": "Camera pivot", "position": [5, 7, -4]}]}})");
        Write("stage.json", R"({"type": "Template", "root": {"name": "Cutting", "components": [
                {"type": "CutPhase", "playerKnifeTemplate": "rig", "_zRollsOffset": 5}]}})");
        ownerObject = world.Create("Owner");
        ownerObject->SetPosition({0.f, 1.f, 50.f});
        owner = &ownerObject->Add<PlayerRoll>();
    }
    /// A roll of the owner, its four renderers along its length; stashed ones are switched off as the gates leave
    /// them.
    Roll& HandMadeRoll(const std::string& name, bool stashed) {
        hearth::Handle<hearth::Object> object = world.CreateInactive(name, ownerObject);
        Roll& roll = object->Add<Roll>();
        roll.root = world.Create("Root", object);
        roll.root->SetLocalPosition({0.f, 0.58f, 0.f});
        for (int i = 0; i < 4; ++i) {
            hearth::Handle<hearth::Object> layer = world.Create(name + " layer " + std::to_string(i), roll.root);
            layer->SetLocalPosition({static_cast<float>(i) - 1.5f, 0.f, 0.f});
            layer->Add<hearth::MeshRenderer>();
        }
        object->SetActive(!stashed);
        roll.SetEnabled(false);  // a finished roll no longer steps
        roll.CalculatedRadius(0.5f);
        return roll;
    }

    hearth::Handle<hearth::Object> ownerObject;
    PlayerRoll* owner = nullptr;
};

TEST_F(CutPhaseTest, TheFinishedRollAndTheStashAreCutOnceEachAndEveryPieceGoesOnInCuttingOrder) {
    Roll& current = HandMadeRoll("Current", false);
    Roll& first = HandMadeRoll("First stashed", true);
    Roll& second = HandMadeRoll("Second stashed", true);
    owner->SetRoll(&current);
    // The last pickup was still carrying the current roll when the track ended.
    owner->StashRolls() = {hearth::Handle<Roll>(&first), hearth::Handle<Roll>(&second), hearth::Handle<Roll>(&current)};

    hearth::Handle<hearth::Object> made = content_->Load<hearth::Template>("stage")->Instantiate();
    CutPhase* phase = made->Get<CutPhase>();
    phase->Launch(owner, false);
    Hold(true);
    for (int t = 0; t < 2400 && GameStash::RollsOnPlate.empty(); ++t) world.Tick();
    Hold(false);

    ASSERT_EQ(GameStash::RollsOnPlate.size(), 12u);
    const std::vector<std::string> rolls = {"Current", "First stashed", "Second stashed"};
    for (std::size_t k = 0; k < 12; ++k) {
        hearth::Object* piece = GameStash::RollsOnPlate[k].Get();
        ASSERT_NE(piece, nullptr) << k;
        EXPECT_EQ(piece->Name(), "SplitedRoll " + std::to_string(k % 4)) << k;
        ASSERT_EQ(piece->ChildCount() > 0, true) << k;
        // Each piece took its own roll's renderer.
        EXPECT_NE(piece->Children().front()->Name().find(rolls[k / 4]), std::string::npos) << k;
    }
    EXPECT_EQ(owner->StashRolls().size(), 3u);
    EXPECT_EQ(owner->StashRolls().front().Get(), &current);
    // The finished roll came to rest ten units on, the stash behind it four apart after the gap.
    EXPECT_NEAR(GameStash::RollsOnPlate[1]->Position().z, 60.f - 0.5f, 0.5f);
    EXPECT_NEAR(first.Owner().Position().z, 69.f, 1e-3f);
    EXPECT_NEAR(second.Owner().Position().z, 73.f, 1e-3f);

    CuttingOrder* order = phase->GetCuttingOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetResult(), 100);
    EXPECT_FALSE(order->IsAccount());
    EXPECT_EQ(order->PhaseType(), OrderPhaseType::Cutting);
}

TEST_F(CutPhaseTest, WhenTheTrackEndedDuringAGateThePickupTheFirstStashedRollComesToTheStopAndEveryRollIsCut) {
    // The finish came while the chopsticks lifted the last roll away: no fresh roll was dropped.
    Roll& first = HandMadeRoll("First stashed", true);
    Roll& second = HandMadeRoll("Second stashed", true);
    owner->StashRolls() = {hearth::Handle<Roll>(&first), hearth::Handle<Roll>(&second)};

    hearth::Handle<hearth::Object> made = content_->Load<hearth::Template>("stage")->Instantiate();
    made->Get<CutPhase>()->Launch(owner, false);
    Hold(true);
    for (int t = 0; t < 2400 && GameStash::RollsOnPlate.empty(); ++t) world.Tick();
    Hold(false);

    ASSERT_EQ(GameStash::RollsOnPlate.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        hearth::Object* piece = GameStash::RollsOnPlate[k].Get();
        ASSERT_TRUE(piece && piece->ChildCount() > 0) << k;
        EXPECT_NE(piece->Children().front()->Name().find(k < 4 ? "First" : "Second"), std::string::npos) << k;
    }
    EXPECT_NEAR(first.Owner().Position().z, 60.f, 1e-3f);
    EXPECT_NEAR(second.Owner().Position().z, 69.f, 1e-3f);
    EXPECT_EQ(log_.Count(hearth::log::Level::Error, "no roll"), 0);
}

TEST_F(CutPhaseTest, WithoutARollTheStageSaysSoAndHandsOnNothing) {
    GameStash::RollsOnPlate = {world.Create("Left over")};
    hearth::Handle<hearth::Object> made = content_->Load<hearth::Template>("stage")->Instantiate();
    made->Get<CutPhase>()->Launch(owner, false);
    Ticks(2);
    EXPECT_TRUE(GameStash::RollsOnPlate.empty());
    EXPECT_EQ(log_.Count(hearth::log::Level::Error, "no roll to cut"), 1);
}

}  // namespace
}  // namespace cut_test
