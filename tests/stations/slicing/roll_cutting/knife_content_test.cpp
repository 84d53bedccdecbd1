// The knives, the roll dish and the sauces as the game ships them: every knife item brings a roll knife whose chop
// is re-entered on "Cut" and lands past nine tenths, and whose clip names set its chop time; the dish holds a
// roll of each gate's worth of pieces, stood on end apart on its board, and its sauce spots.

#include "stations/rolling/serving/sauce_server.h"
#include "stations/slicing/roll_cutting/drop_effector.h"
#include "stations/slicing/roll_cutting/knife_timing.h"
#include "stations/slicing/roll_cutting/roll_knife_events.h"

#include "stations/cooking/dish_finish.h"

#include "core/items/item.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(KnifeContent, EveryKnifeChopsAgainOnCutLandsPastNineTenthsAndHasAChopTime) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    std::vector<std::shared_ptr<Inventory::Item>> items = content.LoadAll<Inventory::Item>("Inventory/Items/Knives/");
    ASSERT_GE(items.size(), 7u);
    for (const std::shared_ptr<Inventory::Item>& item : items) {
        auto knife = std::dynamic_pointer_cast<Inventory::Knife>(item);
        ASSERT_NE(knife, nullptr) << item->Name();
        ASSERT_NE(knife->rollKnife, nullptr) << knife->Name();
        hearth::Handle<hearth::Object> model = knife->rollKnife->Instantiate();
        auto* animator = model->Get<hearth::Animator>();
        ASSERT_TRUE(animator && animator->graph) << knife->Name();
        EXPECT_NE(model->Get<DropEffector>(), nullptr) << knife->Name();

        const hearth::AnimatorLayer& layer = animator->graph->layers.at(0);
        const int chop = layer.StateIndex("Chop");
        ASSERT_GE(chop, 0) << knife->Name();
        EXPECT_GE(layer.StateIndex("Prepare"), 0) << knife->Name();
        const bool lands =
            std::any_of(layer.states[chop].behaviours.begin(), layer.states[chop].behaviours.end(), [](const auto& b) {
                auto* events = dynamic_cast<RollKnifeEvents*>(b.get());
                return events && events->typeEvent == RollKnifeEvents::TypeEvent::EndSlice;
            });
        EXPECT_TRUE(lands) << knife->Name();
        const bool again = std::any_of(layer.transitions.begin(), layer.transitions.end(), [&](const auto& t) {
            return t.fromState == chop && t.toState == chop &&
                   std::find(t.when.begin(), t.when.end(), "Cut") != t.when.end();
        });
        EXPECT_TRUE(again) << knife->Name();
        const bool ends = std::any_of(layer.transitions.begin(), layer.transitions.end(), [&](const auto& t) {
            return t.toState == layer.StateIndex("End") &&
                   std::find(t.when.begin(), t.when.end(), "End") != t.when.end();
        });
        EXPECT_TRUE(ends) << knife->Name();

        // A chop clip by name, or the knife would chop at the fallback time whatever its clip's length.
        std::vector<KnifeClip> clips;
        for (const auto& clip : animator->Clips()) clips.push_back({clip->Name(), clip->length});
        KnifeTiming timing = KnifeTimingFromClips(clips, -1.f);
        EXPECT_GT(timing.duration, 0.f) << knife->Name();
        EXPECT_EQ(timing.isGuillotine, knife->Name() == "K_Guillotine") << knife->Name();
        hearth::Destroy(model);
    }
}

TEST(KnifeContent, TheRollDishTakesThreeRollsAndEverySauceFalls) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    hearth::Handle<hearth::Object> made = content.Instantiate("stations/cooking/roll_dish");
    auto* dish = made->Get<FinishDish>();
    ASSERT_NE(dish, nullptr);
    ASSERT_TRUE(dish->rollsRoot && dish->cameraPosition);
    EXPECT_GE(dish->rollsRoot->ChildCount(), 12u);  // four pieces a roll, two gates
    EXPECT_GE(dish->DefaultSoucesTransforms().size(), 1u);
    for (const auto& spot : dish->DefaultSoucesTransforms()) EXPECT_TRUE(spot);

    hearth::Handle<hearth::Object> stage = content.Instantiate("stations/rolling/serving/serving_stage");
    auto* server = stage->Get<SouceSurving>();
    ASSERT_NE(server, nullptr);
    ASSERT_FALSE(server->Souces().empty());
    for (const auto& sauce : server->Souces()) {
        hearth::Handle<hearth::Object> drop = sauce->Instantiate();
        EXPECT_NE(drop->Get<Souce>(), nullptr) << drop->Name();
        EXPECT_NE(drop->Get<Souce>()->_dropEffect, nullptr) << drop->Name();
    }
}

// A piece's roll axis is its local x and its origin lies under that axis, a layer below the roll: standing it up
// puts its centre that far to the slot's side. The k-th piece cut is piece k mod 4 of its roll, whose bottom lies
// 0.25 + 0.125 x (k mod 4) under its origin along the axis.
TEST(KnifeContent, TheRollDishStandsTwelveOfTheThickestPiecesOnEndApartOnTheBoard) {
    constexpr float kLargestRadius = 0.74f + 0.08f;  // the thickest roll the levels make, with its outer layer
    constexpr float kBoardTop = 0.48f;
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    hearth::Handle<hearth::Object> made = content.Instantiate("stations/cooking/roll_dish");
    auto* dish = made->Get<FinishDish>();
    ASSERT_TRUE(dish && dish->rollsRoot);
    std::vector<hearth::Vec3> centres;
    for (std::size_t k = 0; k < dish->rollsRoot->ChildCount(); ++k) {
        const hearth::Object& slot = *dish->rollsRoot->Children()[k];
        const hearth::Quat turn = slot.Rotation();
        EXPECT_GT(glm::dot(turn * hearth::kRight, hearth::kUp), 0.999f) << slot.Name() << " stands its piece on end";
        EXPECT_NEAR(slot.Position().y - (0.25f + 0.125f * static_cast<float>(k % 4)), kBoardTop, 0.02f)
            << slot.Name() << " rests its piece on the board";
        centres.push_back(slot.Position() + turn * hearth::Vec3(0.f, kLargestRadius, 0.f));
    }
    ASSERT_GE(centres.size(), 12u);
    for (std::size_t a = 0; a < centres.size(); ++a)
        for (std::size_t b = a + 1; b < centres.size(); ++b) {
            hearth::Vec3 apart = centres[a] - centres[b];
            EXPECT_GE(glm::length(hearth::Vec2(apart.x, apart.z)), 2.f * kLargestRadius) << "slots " << a << ", " << b;
        }
    const hearth::Box board = made->Get<hearth::MeshRenderer>()->WorldBounds();
    for (const hearth::Vec3& c : centres) {
        EXPECT_GE(c.x - kLargestRadius, board.Min().x);
        EXPECT_LE(c.x + kLargestRadius, board.Max().x);
        EXPECT_GE(c.z - kLargestRadius, board.Min().z);
        EXPECT_LE(c.z + kLargestRadius, board.Max().z);
    }
}


}  // namespace
