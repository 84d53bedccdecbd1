// The knife rig over hand-made rolls: it chops while held, lands on every roll's cuts, frees every fourth piece,
// ends on the last roll's third chop, shows its tip once, and takes its model and chop time from the chosen knife.

#include "cut_scene.h"

#include "platform/animation/animator.h"

#include <algorithm>

namespace cut_test {
namespace {

struct Chop {
    float knifeZ;
    float cutLineZ;  ///< Between the piece that came off and the next one in the line.
};

class PlayerKnifeTest : public CutScene {
protected:
    /// Holds until the knife ends (or a time-out), noting where each chop landed.
    std::vector<Chop> HoldToTheEnd(PlayerKnife& knife, int maxTicks = 1200) {
        std::vector<Chop> chops;
        Hold(true);
        for (int t = 0; t < maxTicks && !knife.IsEndSicle(); ++t) {
            std::vector<hearth::Handle<hearth::Object>> before = knife.SlicedRolls();
            world.Tick();
            if (knife.SlicedRolls().size() < before.size() && before.size() >= 2 && before[0] && before[1])
                chops.push_back(
                    {knife.knifeOrgin->Position().z, (before[0]->Position().z + before[1]->Position().z) / 2.f});
        }
        Hold(false);
        return chops;
    }
};

TEST_F(PlayerKnifeTest, ThreeRollsTakeNineChopsEachLandingOnItsCutAndEveryPieceComesOff) {
    PlayerKnife& knife = Rig();
    ASSERT_FLOAT_EQ(knife.duration, 0.3f);
    Ready(knife);
    ASSERT_TRUE(knife.IsInputEnable());
    std::vector<hearth::Handle<hearth::Object>> pieces = Line(3);
    knife.AddRolls(pieces);
    for (const auto& piece : pieces) EXPECT_EQ(piece->Parent(), knife.placeOrgin);

    std::vector<Chop> chops = HoldToTheEnd(knife);
    ASSERT_TRUE(knife.IsEndSicle());
    EXPECT_FALSE(knife.IsInputEnable());
    ASSERT_EQ(chops.size(), 9u);
    for (std::size_t k = 0; k < chops.size(); ++k)
        EXPECT_NEAR(chops[k].knifeZ, chops[k].cutLineZ, 0.05f) << "chop " << k;

    Ticks(30);  // the last gap step ends
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->Parent(), stage) << "piece " << i;
    // Cut pieces of a roll stand 0.2 apart; its fourth piece comes off 0.15 past its third.
    EXPECT_NEAR(pieces[1]->Position().z - pieces[0]->Position().z, 1.2f, 0.02f);
    EXPECT_NEAR(pieces[3]->Position().z - pieces[2]->Position().z, 1.15f, 0.02f);
}

TEST_F(PlayerKnifeTest, ASlowGuillotineFallsNoFurtherBehindWithEachChopThoughItsStepsAreCutShort) {
    // Its steps last twice its clip, so every chop lands with the last step half done. Each step goes on from where
    // the last was heading, so the knife's lag behind its cut never grows from one chop of a roll to the next.
    Select("K_Guillotine");
    PlayerKnife& knife = Rig();
    ASSERT_FLOAT_EQ(knife.duration, 0.5f);
    Ready(knife);
    std::vector<hearth::Handle<hearth::Object>> pieces = Line(2);
    knife.AddRolls(pieces);
    std::vector<Chop> chops = HoldToTheEnd(knife);
    ASSERT_EQ(chops.size(), 6u);
    for (std::size_t k = 2; k < chops.size(); ++k) {
        if (k % 3 == 0) continue;  // a roll's first chop comes after the jump
        const float lag = chops[k].cutLineZ - chops[k].knifeZ, before = chops[k - 1].cutLineZ - chops[k - 1].knifeZ;
        EXPECT_LT(lag, before + 0.1f) << "chop " << k;
    }
    Ticks(60);
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->Parent(), stage) << "piece " << i;
    // Each fourth piece still takes its gap step, though the step before it was still running at the third chop:
    // it stands clear of the third, the last roll's by the whole gap.
    EXPECT_GT(pieces[3]->Position().z - pieces[2]->Position().z, 1.05f);
    EXPECT_GT(pieces[7]->Position().z - pieces[6]->Position().z, 1.14f);
}

TEST_F(PlayerKnifeTest, LettingGoBetweenChopsWaitsAndTheEndReleasesTheWaiterATenthLater) {
    PlayerKnife& knife = Rig();
    Ready(knife);
    knife.AddRolls(Line(1));
    Hold(true);
    int ticks = 0;
    while (knife.SlicedRolls().size() == 4 && ticks++ < 120) world.Tick();
    Hold(false);
    Ticks(60);
    EXPECT_EQ(knife.SlicedRolls().size(), 3u);  // one chop, then nothing while the finger is up
    EXPECT_FALSE(knife.IsSliceProcces());

    bool done = false;
    world.StartRoutine([](PlayerKnife& k, bool& flag) -> hearth::Routine {
        co_await k.Wait();
        flag = true;
    }(knife, done));
    Hold(true);
    ticks = 0;
    while (!knife.IsEndSicle() && ticks++ < 240) world.Tick();
    Hold(false);
    EXPECT_TRUE(knife.IsEndSicle());
    EXPECT_TRUE(knife.SlicedRolls().empty());  // the fourth piece came off by itself
    Ticks(5);
    EXPECT_FALSE(done);
    Ticks(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(knife.KnifeAnimator()->CurrentState().name, "End");
}

TEST_F(PlayerKnifeTest, TheHoldTipShowsOnTheFirstCuttingEverAndAutoPlayChopsUnheld) {
    PlayerKnife& first = Rig();
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedCut);
    Ready(first);
    EXPECT_TRUE(first.IsShowedTutorial());
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedCut);
    first.AddRolls(Line(1));
    Hold(true);
    int ticks = 0;
    while (first.SlicedRolls().size() == 4 && ticks++ < 120) world.Tick();
    Hold(false);
    EXPECT_FALSE(first.IsShowedTutorial());  // the first chop puts it away

    PlayerKnife& second = Rig();
    Ready(second);
    EXPECT_FALSE(second.IsShowedTutorial());

    PlayerKnife& automatic = Rig();
    automatic.AddRolls(Line(1));
    Ready(automatic, true);
    EXPECT_FALSE(automatic.IsInputEnable());
    Ticks(240);
    EXPECT_TRUE(automatic.IsEndSicle());
}

TEST_F(PlayerKnifeTest, TheChosenKnifeGivesTheModelAndChopTimeAndOneWithoutAModelFallsBackToTheDefault) {
    struct Case {
        const char* chosen;
        const char* model;
        float duration;
        bool warned;
    };
    const Case cases[] = {
        {nullptr, "knife", 0.3f, false},
        {"K_Guillotine", "guillotine", 0.5f, false},
        {"K_Bare", "knife", 0.3f, true},
    };
    for (const Case& c : cases) {
        if (c.chosen) Select(c.chosen);
        const int warnings = log_.Count(hearth::log::Level::Warning, "has no roll knife");
        PlayerKnife& knife = Rig();
        ASSERT_EQ(knife.knifeRoot->ChildCount(), 1u) << c.model;
        EXPECT_EQ(knife.knifeRoot->Child(0)->Name(), c.model);
        ASSERT_NE(knife.KnifeAnimator(), nullptr) << c.model;
        EXPECT_FLOAT_EQ(knife.duration, c.duration) << c.model;
        EXPECT_EQ(knife.isGuillotineSlice, std::string(c.model) == "guillotine");
        EXPECT_EQ(log_.Count(hearth::log::Level::Warning, "has no roll knife") - warnings, c.warned ? 1 : 0);
    }
}

}  // namespace
}  // namespace cut_test
