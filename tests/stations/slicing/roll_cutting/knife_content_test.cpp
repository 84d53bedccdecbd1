// The knives, the roll dish and the sauces as the game ships them: every knife item brings a roll knife whose chop
// is re-entered on "Cut" and lands past nine tenths, and whose clip names set its chop time; the dish holds a
// roll of each gate's worth of pieces and its sauce spots.

#include "stations/rolling/serving/sauce_server.h"
#include "stations/slicing/roll_cutting/drop_effector.h"
#include "stations/slicing/roll_cutting/knife_timing.h"
#include "stations/slicing/roll_cutting/roll_knife_events.h"

#include "stations/cooking/dish_finish.h"

#include "core/items/item.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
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

}  // namespace
