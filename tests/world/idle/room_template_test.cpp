// The room's template against what the room's code and the remote room table take for granted: the remote table is
// the template stage for stage (offline income and the upgrade hint read the template), the income caps cover every
// room level, every item kind is there once, the seats' paths lead in through the entrance without crossing a table
// or a wall, every object the room names is there, and the cameras start switched off and inside their zone.

#include "world/idle/customer_slot.h"
#include "world/idle/room.h"
#include "world/idle/room_camera_mover.h"
#include "world/idle/room_item.h"

#include "ui/screens/room/idle_money_label.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "world/idle/idle_kitchen.h"

#include "core/paths/distance_path.h"
#include "core/remote/remote_records.h"

#include "platform/base/enum_names.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/json_records.h"
#include "platform/graphics/scene_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using Type = RoomItem::ItemType;

// The room template is instantiated alone, without the main scene and without ticking the world,
// so the tests read its data as authored. SetUp also parses the remote configuration into config,
// whose room tables are decoded separately by the tests that need them. SetUp asserts that the
// Room component exists, which the helpers rely on when they dereference it.
class RoomTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        room = content.Instantiate("world/room/room");
        ASSERT_TRUE(room);
        ASSERT_NE(room->Get<Room>(), nullptr);
        std::ifstream file(std::string(KEL_CONTENT_DIR) + "/files/remote_config.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        ASSERT_TRUE(hearth::FromJson(text.str(), config, &error, {.strictFields = false})) << error;
    }
    // Returns the room's own list by reference. Its order matters: the remote table is matched to
    // it by index, and the tutorial's table id is an index into it.
    const std::vector<hearth::Handle<RoomItem>>& Items() { return room->Get<Room>()->RoomItems(); }
    // Adds the points of every stage of every item, stage 0 included: stages worth 0, 10 and 20
    // plus another item's 0 and 5 make 35.
    int TotalPoints() {
        int points = 0;
        for (const auto& item : Items())
            for (const RoomItem::State& state : item->states) points += state.points;
        return points;
    }
    /// The template's stages written as the remote table, to copy into the configuration when they differ.
    std::string TemplateAsRemoteText() {
        JSONRoom table;
        for (const auto& item : Items()) {
            // The reference stays valid while the row is filled, because nothing else is appended
            // to table.items until the next item.
            JSONRoom::JSONItem& row = table.items.emplace_back();
            // The values are passed by position, so their order here must follow the field order
            // of the remote stage record.
            for (const RoomItem::State& s : item->states)
                row.stages.push_back({s.price, s.multiplier, s.points, s.byReward, s.currencyType});
        }
        return hearth::ToJson(table, {.enumsAsNumbers = true});
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> room;
    QuibKitGameConfig config;
};

TEST_F(RoomTemplateTest, TheRemoteRoomTableIsTheTemplateItemForItemAndStageForStage) {
    std::optional<JSONRoom> table = ReadRemoteRecord<JSONRoom>(config.json_room, "json_room");
    ASSERT_TRUE(table) << "json_room is missing or unreadable; the template gives:\n" << TemplateAsRemoteText();
    // The sizes must agree before the loop, which indexes the remote items with the template's
    // index.
    ASSERT_EQ(table->items.size(), Items().size()) << TemplateAsRemoteText();
    // Gathers the result of all stages so that the whole replacement table is printed once at the
    // end, not with each differing field.
    bool same = true;
    for (std::size_t i = 0; i < Items().size(); ++i) {
        const RoomItem& item = *Items()[i];
        const auto& stages = table->items[i].stages;
        SCOPED_TRACE(fmt::format("item {} ({})", i, hearth::EnumName(item.itemType)));
        ASSERT_EQ(stages.size(), item.states.size()) << "stage 0 included";
        for (std::size_t j = 0; j < stages.size(); ++j) {
            const RoomItem::State& s = item.states[j];
            const auto& r = stages[j];
            SCOPED_TRACE(fmt::format("stage {}", j));
            EXPECT_EQ(r.price, s.price);
            EXPECT_FLOAT_EQ(r.multiplier, s.multiplier);
            EXPECT_EQ(r.points, s.points);
            EXPECT_EQ(r.byReward, s.byReward);
            EXPECT_EQ(r.currencyType, s.currencyType);
            // The multiplier is compared exactly here, which is stricter than EXPECT_FLOAT_EQ
            // above with its tolerance of four units in the last place.
            same = same && r.price == s.price && r.multiplier == s.multiplier && r.points == s.points &&
                   r.byReward == s.byReward && r.currencyType == s.currencyType;
        }
    }
    EXPECT_TRUE(same) << "the template gives:\n" << TemplateAsRemoteText();
}

TEST_F(RoomTemplateTest, TheIncomeCapsCoverEveryRoomLevelAndEachIsAboveFifty) {
    std::optional<JSONRoomIdle> idle = ReadRemoteRecord<JSONRoomIdle>(config.json_room_idle, "json_room_idle");
    ASSERT_TRUE(idle);
    // Integer division counts the full steps of 120 points, and the 1 adds the level held before
    // the first step. A total of 119 gives 1 level, 120 gives 2 and 250 gives 3.
    const int levels = TotalPoints() / 120 + 1;
    // Spare caps beyond the last level are accepted; only too few fail.
    EXPECT_GE(static_cast<int>(idle->capReward.size()), levels) << TotalPoints() << " points in the whole room";
    for (std::size_t i = 0; i < idle->capReward.size(); ++i) EXPECT_GT(idle->capReward[i], 50) << i;
    EXPECT_GT(config.ads_reward_idle_count_additve_money, 0);
}

TEST_F(RoomTemplateTest, EveryKindOnceWithItsStagesAndTheTutorialsItemsPricedAsTheyNeed) {
    const Room& r = *room->Get<Room>();
    std::set<Type> kinds;
    int startLevels = 0;
    for (const auto& item : Items()) {
        ASSERT_TRUE(item);
        SCOPED_TRACE(hearth::EnumName(item->itemType));
        // insert reports false in second when the kind is already in the set, so a repeated item
        // fails here and does not raise the count checked after the loop.
        EXPECT_TRUE(kinds.insert(item->itemType).second) << "listed twice";
        startLevels += item->startItemLevel;
        // The larger items need at least four stages and the others three, counting stage 0. The
        // table test is a range over the enum, so it depends on Table1 to Table4 staying next to
        // each other.
        const bool large = item->itemType == Type::WallFloor || item->itemType == Type::BarTable ||
                           (item->itemType >= Type::Table1 && item->itemType <= Type::Table4);
        EXPECT_GE(item->states.size(), large ? 4u : 3u);
        // The start level is an index into states: with three stages it may be at most 2.
        EXPECT_LT(item->startItemLevel, static_cast<int>(item->states.size()));
        for (const RoomItem::State& state : item->states) EXPECT_TRUE(state.stateTemplate) << "a stage without a look";
        EXPECT_TRUE(item->upgradeButtonPosition);
        EXPECT_TRUE(item->upgradeButtonTemplate);
        // Another enum range: a kind inserted between FishFridge and KitchenTable would count as a
        // kitchen item. The comparison below works both ways, so a hall item marked as kitchen
        // fails as well as a kitchen item marked otherwise.
        const bool kitchen = item->itemType >= Type::FishFridge && item->itemType <= Type::KitchenTable;
        EXPECT_EQ(item->room == RoomItem::RoomType::Kitchen, kitchen);
    }
    EXPECT_EQ(kinds.size(), 17u);
    EXPECT_EQ(startLevels, 3) << "the upgrade count starts at 0";

    // The room tutorial's table: its next stage is bought with the money the tutorial tops up to.
    ASSERT_GT(static_cast<int>(Items().size()), r.TutorialTableId());
    // TutorialTableId is used as a position in the item list, not as an ItemType, so reordering
    // the items can change which one the tutorial picks.
    const RoomItem& first = *Items()[r.TutorialTableId()];
    // Makes sure a stage follows the starting one before it is read: a start level of 0 needs at
    // least two stages.
    ASSERT_LT(first.startItemLevel + 1, static_cast<int>(first.states.size()));
    const RoomItem::State& next = first.states[first.startItemLevel + 1];
    EXPECT_EQ(next.currencyType, RoomItem::CurrencyType::Soft);
    EXPECT_GT(next.price, 0);
    EXPECT_LE(next.price, 250);

    // The crystals tutorial's item: in the hall, one crystal for its next stage.
    ASSERT_TRUE(r.Tutor());
    ASSERT_TRUE(r.Tutor()->upgradedRoomItem);
    ASSERT_TRUE(r.Tutor()->tutorCameraPos);
    const RoomItem& crystal = *r.Tutor()->upgradedRoomItem;
    EXPECT_EQ(crystal.room, RoomItem::RoomType::MainHall);
    ASSERT_LT(crystal.startItemLevel + 1, static_cast<int>(crystal.states.size()));
    EXPECT_EQ(crystal.states[crystal.startItemLevel + 1].currencyType, RoomItem::CurrencyType::Hard);
    EXPECT_EQ(crystal.states[crystal.startItemLevel + 1].price, 1);
}

TEST_F(RoomTemplateTest, EveryReferenceOfTheRoomResolves) {
    const Room& r = *room->Get<Room>();
    ASSERT_TRUE(r.Kitchen());
    ASSERT_TRUE(r.UnlockDisplay());
    EXPECT_TRUE(r.UnlockDisplay()->_hidePanel);
    EXPECT_TRUE(r.UnlockDisplay()->_infoText);
    EXPECT_TRUE(r.UnlockDisplay()->_eye);

    // Pairs a label for the trace with a pointer to the room's own list, so the five lists go
    // through one loop without being copied.
    const std::pair<const char*, const std::vector<hearth::Handle<hearth::Object>>*> anchors[] = {
        {"hall", &r.UpgradeEffectTransform},
        {"kitchen", &r.UpgradeKitchenEffectTransform},
        {"fence", &r._upgradeFenceEffectTransforms},
        {"trees", &r._upgradeOutsideTressEffectTransforms},
        {"lamps", &r._upgradeOutsideLampsEffectTransforms},
    };
    for (const auto& [name, list] : anchors) {
        SCOPED_TRACE(name);
        // An empty list would pass the entry loop without checking anything.
        EXPECT_FALSE(list->empty());
        for (std::size_t i = 0; i < list->size(); ++i) EXPECT_TRUE((*list)[i]) << "entry " << i;
    }

    // Both sets hold component addresses, so they are compared by identity and the order of the
    // kitchen's list does not matter.
    std::set<const RoomItem*> kitchenItems, listed;
    for (const auto& item : Items()) {
        SCOPED_TRACE(hearth::EnumName(item->itemType));
        EXPECT_TRUE(item->upgradeButtonPosition) << "the button's anchor";
        if (item->room == RoomItem::RoomType::Kitchen) kitchenItems.insert(item.Get());
    }
    for (const auto& item : r.Kitchen()->_items) {
        EXPECT_TRUE(item);
        EXPECT_TRUE(listed.insert(item.Get()).second) << "listed twice";
    }
    // Fixes the count as well, since the equality below would also hold for two empty sets.
    EXPECT_EQ(kitchenItems.size(), 6u);
    EXPECT_EQ(listed, kitchenItems) << "the kitchen shows exactly its own items";
}

/// Whether the floor point lies over the table's top, or with its chairs over its whole footprint.
bool OverTable(hearth::Vec3 p, hearth::Vec3 table, bool withChairs) {
    // The limits are half-sizes around the table's centre, measured along the x and z axes; height
    // and the table's rotation play no part. A point 2.0 to the side in x and level in z is off
    // the bare top (1.5) but within the footprint with chairs (3.1).
    return std::abs(p.x - table.x) < (withChairs ? 3.1f : 1.5f) && std::abs(p.z - table.z) < 1.3f;
}

TEST_F(RoomTemplateTest, SeatsHaveUniqueNamesUnderTablesAndPathsFromTheEntranceThatCrossNoTableOrWall) {
    std::vector<Idle::CustomerSlot*> seats = room->GetAllInChildren<Idle::CustomerSlot>(true);
    ASSERT_GE(seats.size(), 8u);
    // These positions also serve as identity further down: the table whose position equals that of
    // the seat's own table is tested by its bare top only, the others with their chairs. The exact
    // comparison works because both sides read the same object's position.
    std::vector<hearth::Vec3> tables;
    for (const auto& item : Items())
        if (item->itemType >= Type::Table1 && item->itemType <= Type::Table4)
            tables.push_back(item->Owner().Position());
    std::set<std::string> names;
    for (Idle::CustomerSlot* seat : seats) {
        const std::string name = seat->Owner().Name();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "named twice";
        // The seat's place in the hierarchy decides its table: the RoomItem is looked up among its
        // parents, so moving a seat under another item changes the rules applied to it.
        RoomItem* table = seat->Owner().GetInParent<RoomItem>();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE((table->itemType >= Type::Table1 && table->itemType <= Type::Table4) ||
                    table->itemType == Type::OutsideTable);
        DistancePath* path = seat->Path();
        ASSERT_NE(path, nullptr);
        const hearth::Vec3 start = path->PointAtDistance(0.f), end = path->PointAtDistance(path->Length());
        EXPECT_NEAR(start.x, 0.f, 1e-3f);
        EXPECT_NEAR(start.z, -3.f, 1e-3f);
        EXPECT_LT(glm::length(end - seat->Owner().Position()), 1e-3f) << "the path ends at the seat";
        // A guest sits facing the way its last step went: the last leg runs along the seat's facing.
        const hearth::Vec3 last = path->DirectionAtDistance(path->Length() - 0.05f);
        // The direction is taken 0.05 before the end, while the guest is still on the last leg.
        // For unit vectors a dot product above 0.99 allows a turn of about 8 degrees.
        EXPECT_GT(glm::dot(last, seat->Owner().Forward()), 0.99f) << "the guest would sit turned from its table";
        if (table->itemType == Type::OutsideTable) continue;  // The terrace's seats keep outside the hall.
        bool entered = false;
        // Samples the path every 0.2. The entrance band checked below is 0.6 deep, so a path
        // crossing it cannot step over it between two samples.
        for (float d = 0.f; d <= path->Length(); d += 0.2f) {
            const hearth::Vec3 p = path->PointAtDistance(d);
            // The band around z = 0 is where the path passes from the street, where it starts at z
            // = -3, into the hall. Within it x must stay inside 1.6 on either side.
            if (p.z > -0.3f && p.z < 0.3f) {
                EXPECT_LT(std::abs(p.x), 1.6f) << "through the entrance, at " << d;
                entered = true;
            }
            // Past the entrance line the samples must stay within the hall's bounds; the street
            // part of the path is exempt.
            if (p.z > 0.f) {
                EXPECT_GT(p.x, -14.5f) << d;
                EXPECT_LT(p.x, 14.5f) << d;
                EXPECT_LT(p.z, 21.5f) << d;
            }
            // A guest walks up beside its own chair, but never over a table or past another table's chairs.
            for (const hearth::Vec3& t : tables) EXPECT_FALSE(OverTable(p, t, t != table->Owner().Position())) << d;
        }
        // Without this, a path with no sample in the entrance band would pass, as the width check
        // would not have run.
        EXPECT_TRUE(entered);
    }
}

TEST_F(RoomTemplateTest, AnEarningGuestsCoinShowsOnTheScreenOverEverySeat) {
    const hearth::SceneCamera* eye = room->Get<Room>()->Eye();
    ASSERT_NE(eye, nullptr);
    // The sign is instantiated only to read the height its Money component uses, so the test
    // follows the template if that value changes.
    hearth::Handle<hearth::Object> sign = content.Instantiate("ui/screens/room/money_sign");
    ASSERT_TRUE(sign && sign->Get<IdleRoom::Money>());
    const float height = sign->Get<IdleRoom::Money>()->heightOverTarget;
    // Taken once for all seats, since nothing in this test moves the eye.
    hearth::Camera view = eye->View();
    for (Idle::CustomerSlot* seat : room->GetAllInChildren<Idle::CustomerSlot>(true)) {
        SCOPED_TRACE(seat->Owner().Name());
        // Through the room's view on the game's portrait window, with room above for the coin's rise.
        const hearth::Vec3 at = hearth::WorldToViewportPoint(view, {1080.f, 1920.f},
                                                             seat->Owner().Position() + hearth::Vec3(0, height, 0));
        // Across, the coin goes where its guest is (the terrace's far seats are seen by dragging the view).
        EXPECT_GT(at.z, 0.f);
        // Viewport height runs from 0 at the bottom to 1 at the top. On 1920 pixels the limits
        // leave 96 free below and about 230 above.
        EXPECT_GT(at.y, 0.05f);
        EXPECT_LT(at.y, 0.88f) << "the coin rises out of the top of the screen";
    }
}

/// Even-odd rule on the floor plane.
bool Inside(hearth::Vec3 p, const std::vector<hearth::Vec3>& polygon) {
    bool in = false;
    // Starting j at the last corner makes the first edge the one that closes the polygon; after
    // that j trails i by one. With no corners the loop does not run and the result is false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const hearth::Vec3 a = polygon[i], b = polygon[j];
        // An edge counts only if its ends lie on different sides of p.z, which also keeps the
        // division from meeting a zero difference. Each crossing to the right of p flips the
        // result. For a square from 0 to 4, the point (1, 2) has only the edge at x = 4 to its
        // right, one flip, so it is inside; (5, 2) has none and is outside.
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x) in = !in;
    }
    return in;
}

TEST_F(RoomTemplateTest, TheCamerasStartSwitchedOffAndTheDragCameraInsideItsZone) {
    const Room& r = *room->Get<Room>();
    ASSERT_TRUE(r.Eye());
    EXPECT_FALSE(r.Eye()->Enabled());
    EXPECT_FALSE(r.Tutor()->tutorCameraPos->Enabled());
    RoomCameraMover* mover = room->Get<RoomCameraMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->Enabled()) << "the room's buttons switch it on";
    // All three handles are dereferenced below, so one that is unset stops the test here.
    ASSERT_TRUE(mover->cameraPositionTransform && mover->center && mover->borderPointsParent);
    std::vector<hearth::Vec3> corners;
    // The children's order is the polygon's outline, as Inside joins neighbouring entries.
    // Reordering them in the template can change the zone even if no point moves.
    for (const auto& corner : mover->borderPointsParent->Children()) corners.push_back(corner->Position());
    // Fewer than three corners enclose no area, so no point could be found inside.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_TRUE(Inside(mover->cameraPositionTransform->Position(), corners));
    EXPECT_TRUE(Inside(mover->center->Position(), corners));
    EXPECT_LT(glm::length(mover->cameraPositionTransform->Position() - r.Eye()->Owner().Position()), 1e-3f)
        << "the drag starts from the eye";
}

}  // namespace
