// The levels and their tracks keep the rules that make a roll level playable and fair: room before the first sheet
// and after each gate, sheets that never overlap, order lines a little under what the track holds, obstacles low
// enough for a flying roll to clear, and bonus levels marked as such on both sides.

#include "core/level/level_data.h"
#include "stations/rolling/complex_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/curtain.h"
#include "stations/rolling/track/finish_line.h"
#include "stations/rolling/track/level_object.h"
#include "stations/rolling/track/obstacle_group.h"
#include "stations/rolling/track/saw.h"
#include "stations/rolling/track/swinging_knife.h"
#include "ui/widgets/widget_sushi_stash.h"

#include "support/log_recorder.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/motion/path_follower.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <set>

namespace {

using hearth::Handle;
using hearth::Object;

// The loop below loads level_1 up to this number, so a level added to the content is only held to
// these rules once the count is raised.
constexpr int kLevels = 14;
constexpr float kFlyingRollBottom = 1.08f;

/// The highest point any renderer under `root` reaches, in world space.
float Top(const Object& root) {
    // If no renderer is found, this start value is returned unchanged, and it lies under any
    // height limit.
    float top = -1e9f;
    for (hearth::MeshRenderer* r : root.GetAllInChildren<hearth::MeshRenderer>(true))
        top = std::max(top, r->WorldBounds().Max().y);
    return top;
}

struct Span {
    float min, max;
};

class TrackContent : public ::testing::Test {
protected:
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
};

TEST_F(TrackContent, EveryLevelKeepsTheRulesOfATrack) {
    // The limit is read from a default-made widget, so the gate check follows the class's own
    // default and needs no number of its own here.
    const int stashSize = WidgetSushiStash().maxStashSize;
    int bonusLevels = 0;
    std::set<IngredientTypes> rolledSomewhere;
    for (int n = 1; n <= kLevels; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        auto level = content.Load<LevelData>("levels/level_" + std::to_string(n));
        // ASSERT leaves the whole test at once, so a level that fails one hides the levels after
        // it; EXPECT notes the failure and goes on. ASSERT is used where later lines would
        // dereference the result.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->OrderType(), LevelData::LevelOrderType::ROLL);
        ASSERT_FALSE(level->LevelStages().empty());
        auto* stage = dynamic_cast<RollingPhaseData*>(level->LevelStages().front().get());
        ASSERT_NE(stage, nullptr) << "rolling is the first stage";
        // Bonus is stored twice, on the stage and on the level, and the two must agree whichever
        // way the level is marked.
        EXPECT_EQ(stage->IsBonus(), level->LevelType() == LevelData::LevelTypes::Bonus);
        bonusLevels += stage->IsBonus();
        ASSERT_TRUE(stage->levelObject);

        Handle<Object> track = stage->levelObject->Instantiate();
        ASSERT_TRUE(track);
        LevelObject* levelObject = track->Get<LevelObject>();
        ASSERT_NE(levelObject, nullptr);
        ASSERT_NE(levelObject->Finish(), nullptr);
        // World z values are compared with this length further down, which works because the track
        // has just been instantiated and is not moved from where its template puts it.
        const float length = levelObject->Lenght();
        EXPECT_GE(length, 90.f);
        EXPECT_LE(length, 280.f);

        // Good and bad sheets both go in here, so the spacing rules hold for either; only good
        // ones are summed by kind.
        std::vector<Span> sheets;
        // Lengths add up per kind: two good sheets of 12 and 8 of the same kind give 20, and the
        // order line is measured against that 20.
        std::map<IngredientTypes, float> good;
        std::vector<IngredientTypes> bad;
        for (ComplexSurface* sheet : track->GetAllInChildren<ComplexSurface>()) {
            sheets.push_back({sheet->WorldMinZ(), sheet->WorldMaxZ()});
            if (sheet->IsBad())
                bad.push_back(sheet->IngredientType());
            else
                good[sheet->IngredientType()] += sheet->WorldMinMaxDIfferenceZ();
        }
        // The overlap loop compares neighbours only, which is enough just because the sheets are
        // in order of their start. GetAllInChildren follows the object tree, not z.
        std::sort(sheets.begin(), sheets.end(), [](Span a, Span b) { return a.min < b.min; });
        ASSERT_FALSE(sheets.empty());
        EXPECT_GE(sheets.front().min, 15.f) << "room to start before the first sheet";
        EXPECT_LT(sheets.back().max, length);
        // Touching is allowed: 15 to 21 followed by 21 to 25 passes, while a second sheet from
        // 20.9 fails.
        for (std::size_t i = 1; i < sheets.size(); ++i)
            EXPECT_GE(sheets[i].min, sheets[i - 1].max) << "sheets overlap at z " << sheets[i].min;

        std::vector<RollGateChanger*> gates = track->GetAllInChildren<RollGateChanger>();
        // Each gate is counted as needing one place in the stash, so a track may not have more
        // gates than the stash has places.
        EXPECT_LE(static_cast<int>(gates.size()), stashSize);
        for (RollGateChanger* gate : gates) {
            float z = gate->Position().z;
            // The test also catches a sheet lying across the gate. With a gate at 50, sheets of 48
            // to 52 and 76 to 80 fail, while one that ends at 50 or starts at 77 passes.
            for (Span s : sheets)
                EXPECT_FALSE(s.max > z && s.min < z + 27.f) << "a sheet within 27 after the gate at " << z;
            EXPECT_GE(length, z + 27.f) << "the finish comes too soon after the gate at " << z;
        }

        // The order asks for about 85 % of each good kind, and nothing the track does not hold.
        for (const auto& line : stage->GoodIngredients()) {
            // This must come before the indexing below: operator[] on a map adds a missing kind
            // with length 0, which would divide by zero and also upset the size comparison after
            // the loop.
            ASSERT_TRUE(good.count(line.IngredientType())) << "an order line for a kind not on the track";
            // With 20 on the track, a line of 17 gives 0.85; lines from 16 to 18 are accepted.
            float share = line.Length() / good[line.IngredientType()];
            EXPECT_GE(share, 0.8f);
            EXPECT_LE(share, 0.9f);
        }
        // The loop has shown that each line names a kind on the track, so with one line per kind
        // equal sizes mean that none is left out.
        EXPECT_EQ(stage->GoodIngredients().size(), good.size()) << "every good kind on the track has its line";
        // Checked in one direction: a bad kind on the track must be listed by the stage, but a
        // listed kind need not be on the track.
        for (IngredientTypes kind : bad)
            EXPECT_NE(std::find(stage->BadIngredients().begin(), stage->BadIngredients().end(), kind),
                      stage->BadIngredients().end());
        // Only good sheets count towards the check after the loop; a kind that appears solely as a
        // bad sheet is still missing there.
        for (const auto& [kind, length] : good) rolledSomewhere.insert(kind);
        // Treasure is what a bonus level is rolled of, and only a bonus level.
        int treasures = 0;
        // Counts kinds, not sheets: three gold sheets add 1, so a bonus level needs three
        // different treasures out of these six.
        for (IngredientTypes kind : {IngredientTypes::Gold, IngredientTypes::Coins, IngredientTypes::Cash,
                                     IngredientTypes::Diamonds, IngredientTypes::Necklace, IngredientTypes::Ruby})
            treasures += static_cast<int>(good.count(kind));
        if (stage->IsBonus())
            EXPECT_GE(treasures, 3);
        else
            EXPECT_EQ(treasures, 0);

        // Obstacles stand in the gaps and low enough for a flying roll to clear; the saw reaches a diving roll only.
        auto clearOfSheets = [&](float min, float max, const std::string& what) {
            // Both comparisons are strict, so an obstacle may stand right up against the edge of a
            // sheet.
            for (Span s : sheets) EXPECT_FALSE(s.max > min && s.min < max) << what << " on a sheet at z " << min;
        };
        for (ComplexRollingObject* group : track->GetAllInChildren<ComplexRollingObject>()) {
            // Height is taken from what is drawn, whereas the place along the track comes from the
            // group's own bounds field below; the two can differ.
            EXPECT_LT(Top(group->Owner()), kFlyingRollBottom) << group->Name();
            // The bounds are local to the group. Taking them through its world matrix gives the
            // right z range even when the group is turned.
            hearth::Box box = group->bounds.Transformed(group->Owner().LocalToWorld());
            clearOfSheets(box.Min().z, box.Max().z, group->Name());
        }
        for (Saw* saw : track->GetAllInChildren<Saw>()) {
            ASSERT_TRUE(saw->_startRootPoint);
            // The reach is the distance of this point from its parent. A reach of 1 touches a
            // diving roll, whose underside is at 0.08, and misses a flying one at 1.08.
            float reach = glm::length(saw->_startRootPoint->LocalPosition());
            EXPECT_LT(reach, kFlyingRollBottom);
            EXPECT_GT(reach, 0.5f);
            EXPECT_LT(Top(saw->Owner()), kFlyingRollBottom);
            // A saw has no bounds to ask for, so a fixed 1.2 is kept free on both sides: a saw at
            // 50 needs 48.8 to 51.2 clear.
            clearOfSheets(saw->Position().z - 1.2f, saw->Position().z + 1.2f, "a saw");
        }
        // The old track goes and the world gets a frame before the next level's track is made, so
        // the tracks do not pile up in one world.
        hearth::Destroy(track);
        world.Tick();
    }
    EXPECT_EQ(bonusLevels, 2);
    // Every filling and treasure there is a sheet of is rolled on some level.
    for (IngredientTypes kind :
         {IngredientTypes::Rice, IngredientTypes::Nori, IngredientTypes::Salmon, IngredientTypes::Avocado,
          IngredientTypes::Cucumber, IngredientTypes::Cheese, IngredientTypes::Tobico, IngredientTypes::Sesame,
          IngredientTypes::Shrimp, IngredientTypes::Octopus, IngredientTypes::Gold, IngredientTypes::Coins,
          IngredientTypes::Cash, IngredientTypes::Diamonds, IngredientTypes::Necklace, IngredientTypes::Ruby})
        EXPECT_TRUE(rolledSomewhere.count(kind)) << static_cast<int>(kind);
    // Errors are gathered over all the levels. errors[0] is evaluated only when the expectation
    // fails, and then the list has an entry.
    auto errors = content.TakeErrors();
    EXPECT_TRUE(errors.empty()) << errors[0];
}

TEST_F(TrackContent, CockroachesBreedInPairsThatScurryEachWayAndStayLow) {
    Handle<Object> made = content.Instantiate("stations/rolling/track/cockroaches");
    ASSERT_TRUE(made);
    auto* group = made->Get<Cockroach>();
    ASSERT_NE(group, nullptr);
    // Two seconds at 60 frames a second, time for the group to put out its walkers.
    for (int i = 0; i < 120; ++i) world.Tick();
    ASSERT_EQ(group->rollingObjects.size(), 4u) << "two walkers on each of two paths";
    std::vector<hearth::PathFollower*> walkers = made->GetAllInChildren<hearth::PathFollower>();
    ASSERT_EQ(walkers.size(), 4u);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        // Relies on the walkers coming in path order: 0 and 1 belong to the first path, 2 and 3 to
        // the second.
        float direction = i < 2 ? 1.f : -1.f;  // the second path's pair walks it backwards, turned about
        EXPECT_EQ(walkers[i]->Owner().LocalScale().z, direction);
        // The product is positive only if speed and scale have the same sign, so a walker cannot
        // face one way and move the other.
        EXPECT_GT(walkers[i]->speed * direction, 0.f);
        EXPECT_LE(std::abs(walkers[i]->speed), 1.4f * 1.5f + 1e-4f);
        EXPECT_TRUE(walkers[i]->path);
    }
    EXPECT_LT(Top(*made), kFlyingRollBottom);
    EXPECT_TRUE(content.TakeErrors().empty());
}

TEST_F(TrackContent, TheKnifeTrailsEachForwardSwingAndLetsEachTrailGo) {
    Handle<Object> made = content.Instantiate("stations/rolling/track/knife");
    ASSERT_TRUE(made);
    auto* knife = made->Get<Knife>();
    ASSERT_NE(knife, nullptr);
    // Frames in one full swing: at speed 1 it is 6.283 * 60 = 376.99, cut to 376.
    const int period = static_cast<int>(2.f * std::numbers::pi_v<float> / knife->speed * 60.f);
    // The swing starts on its forward stroke, and after half a second it must still be on it, or
    // there would be no trail to look at.
    for (int i = 0; i < 30; ++i) world.Tick();
    ASSERT_TRUE(knife->_sliceTrail);
    auto* ribbon = knife->_sliceTrail->Owner().GetInChildren<hearth::TrailRenderer>();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_GT(ribbon->Get<hearth::MeshFilter>()->Data()->TriangleCount(), 10u) << "half a second of swing drawn";
    int framesWithTrail = 0;
    std::size_t most = 0;
    // Whole swings are counted, so the share of frames with a trail comes to a half no matter
    // where in the swing the count begins.
    for (int i = 0; i < period * 3; ++i) {
        world.Tick();
        framesWithTrail += static_cast<bool>(knife->_sliceTrail);
        // Two may exist for a while, the last one fading and the new one being drawn; a third
        // would mean that faded trails stay in the world.
        most = std::max(most, world.FindAll<KnifeTrail>().size());
    }
    EXPECT_NEAR(static_cast<float>(framesWithTrail) / (period * 3), 0.5f, 0.03f);
    EXPECT_LE(most, 2u) << "each trail goes once it has faded";
    EXPECT_TRUE(content.TakeErrors().empty());
}

TEST_F(TrackContent, AKnifeWhoseTrailTemplateIsNoTrailIsReportedOnceAndSwingsWithout) {
    hearth::test::LogRecorder log;
    Handle<Object> made = content.Instantiate("stations/rolling/track/knife");
    ASSERT_TRUE(made);
    Knife& knife = *made->Get<Knife>();
    // The finish line is a valid template whose object carries no KnifeTrail. It is put in before
    // the first tick, so the knife has not yet used its own.
    knife.trail = std::dynamic_pointer_cast<hearth::Template>(content.Load("stations/rolling/track/finish_line"));
    ASSERT_TRUE(knife.trail);
    for (int i = 0; i < 60; ++i) world.Tick();
    EXPECT_TRUE(world.FindAll<FinishLine>().empty()) << "no copy left behind";
    // The knife runs for 60 frames here, so a report made on every frame would show up as a count
    // far above one.
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "KnifeTrail"), 1);
}

TEST_F(TrackContent, TheAnimatedCurtainOpensByItsProgressAndClosesBehindTheCamera) {
    Handle<Object> made = content.Instantiate("stations/rolling/track/curtain_animated");
    ASSERT_TRUE(made);
    auto* curtain = made->Get<Curtain>();
    ASSERT_NE(curtain, nullptr);
    ASSERT_TRUE(curtain->_curtainAnimator);
    Handle<Object> eye = world.Create("Eye");
    curtain->target = eye;
    // One unit inside the trigger distance on the near side, so the curtain begins to open.
    eye->SetPosition({0.f, 3.f, -curtain->distanceTrigger + 1.f});
    // 75 of the 150 frames that 2.5 s take, so about 0.5; the wide limits leave room for a late
    // start of a few frames.
    for (int i = 0; i < 75; ++i) world.Tick();
    float halfway = curtain->_curtainAnimator->GetFloat("openProgress");
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f) << "the opening takes 2.5 s";
    // 165 frames in all, 15 more than the opening needs, so the value has reached its end and
    // stays at exactly 1.
    for (int i = 0; i < 90; ++i) world.Tick();
    EXPECT_FLOAT_EQ(curtain->_curtainAnimator->GetFloat("openProgress"), 1.f);
    EXPECT_NEAR(curtain->left->LocalScale().z, 0.14f, 1e-3f) << "the clip follows the value";
    // Now one unit beyond the trigger distance on the far side. Closing has to be done within 40
    // frames, much sooner than the opening.
    eye->SetPosition({0.f, 3.f, curtain->distanceTrigger + 1.f});
    for (int i = 0; i < 40; ++i) world.Tick();
    EXPECT_FLOAT_EQ(curtain->_curtainAnimator->GetFloat("openProgress"), 0.f);
    EXPECT_NEAR(curtain->left->LocalScale().z, 1.f, 1e-3f);
    EXPECT_TRUE(content.TakeErrors().empty());
}

}  // namespace
