// What the room's code takes on trust from the street and kitchen templates: seats whose paths run from the way in
// to the seat without crossing a table, items with stages that grow, the kitchen's list of its own items, cars on
// two opposite lanes, the queue on the sidewalk, and cooks that keep out of the order table camera's way.
// Everything is built under a switched-off holder, so only the content is looked at.

#include "world/cooks/cooker_ways.h"
#include "world/idle/customer_slot.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/idle_persons_queue.h"
#include "world/idle/room_cars.h"
#include "world/idle/room_item.h"

#include "ui/screens/room/upgrade_button.h"

#include "core/paths/distance_path.h"

#include "support/vec3_near.h"

#include "platform/content/content.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads real templates and measures what is in them, without ticking the world. Build hangs a
// template under a new inactive holder and returns its root; All then gathers components from that
// root, switched-off objects included. The tests walk from there to paths, stages and spots and
// compare their positions with fixed bounds in world units. The two distance helpers work on the
// ground plane, ignoring height.
class RoomOutsideContentTest : public ::testing::Test {
protected:
    hearth::Object& Build(const char* path) {
        // Each call replaces the holder but destroys nothing, so a test may build several
        // templates. Searches start from the returned root and don't mix one tree with another.
        holder = world.CreateInactive("Holder");
        hearth::Handle<hearth::Object> root = content.Instantiate(path, holder);
        EXPECT_TRUE(root) << path;
        return *root;
    }
    template <typename T>
    std::vector<T*> All(hearth::Object& root) {
        return root.GetAllInChildren<T>(true);
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> holder;
};

float FlatDistance(hearth::Vec3 a, hearth::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// The flat distance from `p` to the segment a..b.
float SegmentDistance(hearth::Vec3 p, hearth::Vec3 a, hearth::Vec3 b) {
    float dx = b.x - a.x, dz = b.z - a.z, length2 = dx * dx + dz * dz;
    // The clamp keeps the nearest point between the ends. For a (0,0,0), b (4,0,0) and p (6,0,3),
    // t is 24/16 = 1.5, cut to 1, so the distance is measured from b and is about 3.6, not the 3
    // of the endless line. When both ends coincide t is 0, which avoids dividing by zero and
    // measures from a.
    float t = length2 > 0.f ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / length2, 0.f, 1.f) : 0.f;
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
}

}  // namespace

TEST_F(RoomOutsideContentTest, TerraceSeatsWalkFromTheWayInToTheirChairsPastEveryTable) {
    hearth::Object& street = Build("world/room/street/street");
    hearth::Object* tableItem = street.Find("OutsideTable").Get();
    ASSERT_NE(tableItem, nullptr);
    // the tables of every stage stand where the first stage's do; the seats must clear them all
    std::vector<hearth::Vec3> tables;
    // The stages go under the holder rather than under the street, so they add nothing to the seat
    // search below.
    for (const RoomItem::State& state : tableItem->Get<RoomItem>()->states) {
        hearth::Handle<hearth::Object> stage = state.stateTemplate->Instantiate(holder);
        for (const hearth::Handle<hearth::Object>& table : stage->Children()) tables.push_back(table->Position());
    }
    // Without tables the clearance loop would pass without checking anything, and the
    // nearest-table search would have no element to return.
    ASSERT_FALSE(tables.empty());

    std::vector<Idle::CustomerSlot*> seats = All<Idle::CustomerSlot>(street);
    ASSERT_EQ(seats.size(), 4u);
    std::set<std::string> names;
    for (Idle::CustomerSlot* seat : seats) {
        hearth::Object& object = seat->Owner();
        SCOPED_TRACE(object.Name());
        names.insert(std::string(object.Name()));
        EXPECT_EQ(object.Parent().Get(), tableItem) << "seats hang under the item, outside its stages";
        DistancePath* path = seat->Path();
        ASSERT_NE(path, nullptr);
        // The seats share one starting point, the way in, and each path has to end on its own
        // seat.
        ExpectNear(path->PointAtDistance(0.f), {0.f, 0.f, -3.f}, 1e-3f);
        ExpectNear(path->PointAtDistance(path->Length()), object.Position(), 1e-3f);
        // a seated guest faces the table nearest the seat
        hearth::Vec3 nearest = *std::min_element(tables.begin(), tables.end(), [&](hearth::Vec3 a, hearth::Vec3 b) {
            return FlatDistance(a, object.Position()) < FlatDistance(b, object.Position());
        });
        // Height is dropped so that only the heading counts. A dot product above 0.9 allows about
        // 25 degrees off the table; 30 degrees gives 0.87 and fails.
        hearth::Vec3 toTable = nearest - object.Position();
        EXPECT_GT(glm::dot(object.Forward(), hearth::Normalized(hearth::Vec3{toTable.x, 0.f, toTable.z})), 0.9f);
        // every leg keeps a guest's width off every table top
        for (std::size_t i = 0; i + 1 < path->points.size(); ++i)
            for (hearth::Vec3 table : tables)
                EXPECT_GT(SegmentDistance(table, path->points[i], path->points[i + 1]), 1.5f) << "leg " << i;
    }
    // Four seats were asserted above, so a repeated name would leave the set one short and fail
    // here too.
    EXPECT_EQ(names, (std::set<std::string>{"Seat 09", "Seat 10", "Seat 11", "Seat 12"}));
}

TEST_F(RoomOutsideContentTest, EveryItemGrowsThroughItsStagesAndTheKitchenListsItsOwn) {
    struct Case {
        const char* path;
        RoomItem::RoomType room;
    };
    for (Case c : {Case{"world/room/kitchen/kitchen", RoomItem::RoomType::Kitchen},
                   Case{"world/room/street/street", RoomItem::RoomType::MainHall}}) {
        hearth::Object& root = Build(c.path);
        for (RoomItem* item : All<RoomItem>(root)) {
            SCOPED_TRACE(std::string(c.path) + " " + std::string(item->Owner().Name()));
            EXPECT_EQ(item->room, c.room);
            EXPECT_EQ(item->startItemLevel, 0);
            // These two item types need at least four stages, the others three.
            bool fourStages = item->itemType == RoomItem::ItemType::OutsideTable ||
                              item->itemType == RoomItem::ItemType::KitchenWallFloor;
            EXPECT_GE(item->states.size(), fourStages ? 4u : 3u);
            for (std::size_t i = 0; i < item->states.size(); ++i) {
                const RoomItem::State& state = item->states[i];
                EXPECT_TRUE(state.stateTemplate) << "stage " << i;
                // The first stage has nothing before it to outgrow, and its price is left
                // unchecked. Later stages must strictly raise points and multiplier, and must cost
                // something unless they are given as a reward.
                if (i == 0) continue;
                EXPECT_GT(state.points, item->states[i - 1].points) << "stage " << i;
                EXPECT_GT(state.multiplier, item->states[i - 1].multiplier) << "stage " << i;
                if (state.currencyType != RoomItem::CurrencyType::Reward) EXPECT_GT(state.price, 0) << "stage " << i;
            }
            ASSERT_TRUE(item->upgradeButtonPosition);
            // The button's spot has to float more than 2 units above the item's own origin.
            EXPECT_GT(item->upgradeButtonPosition->Position().y, item->Owner().Position().y + 2.f);
        }
    }

    hearth::Object& kitchen = Build("world/room/kitchen/kitchen");
    std::set<RoomItem::ItemType> listed,
        expected = {
            RoomItem::ItemType::KitchenWallFloor, RoomItem::ItemType::FishFridge, RoomItem::ItemType::Stove,
            RoomItem::ItemType::Racktable,        RoomItem::ItemType::Fridge,     RoomItem::ItemType::KitchenTable};
    IdleKitchen* idleKitchen = kitchen.Get<IdleKitchen>();
    ASSERT_NE(idleKitchen, nullptr);
    for (const hearth::Handle<RoomItem>& item : idleKitchen->_items) {
        ASSERT_TRUE(item);
        listed.insert(item->itemType);
    }
    EXPECT_EQ(listed, expected);
    // The set above ignores duplicates, so the items in the tree are counted as well. A second
    // Stove left off the kitchen's list would keep the sets equal but make seven items against
    // six.
    EXPECT_EQ(All<RoomItem>(kitchen).size(), expected.size());
    KitchenUnlockDisplay* sign = kitchen.GetInChildren<KitchenUnlockDisplay>(true);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->_hidePanel && sign->_infoText && sign->_eye);
    EXPECT_FALSE(sign->_eye->Enabled());
    EXPECT_EQ(sign->_infoText->key, "room_kitchen_opens");
    EXPECT_EQ(sign->fx.size(), 3u);
}

TEST_F(RoomOutsideContentTest, CarsRunBothWaysAlongTheRoadAndTheQueueWaitsOnTheSidewalk) {
    hearth::Object& street = Build("world/room/street/street");
    RoomCars* cars = street.GetInChildren<RoomCars>(true);
    ASSERT_NE(cars, nullptr);
    EXPECT_GE(cars->cars.size(), 3u);
    for (const auto& car : cars->cars) EXPECT_TRUE(car);
    // This must stop the test on failure, because the loop below reads exactly two paths and the
    // array has two places.
    ASSERT_EQ(cars->paths.size(), 2u);
    float ways[2];
    for (int i = 0; i < 2; ++i) {
        DistancePath& path = *cars->paths[i];
        hearth::Vec3 from = path.PointAtDistance(0.f), to = path.PointAtDistance(path.Length());
        // The sign gives the direction of travel along x. A lane from -60 to 80 gives 140 and one
        // from 80 to -60 gives -140, so the product is negative only when the lanes run opposite
        // ways.
        ways[i] = to.x - from.x;
        // The smaller and larger ends are compared, since either lane may start on either side.
        EXPECT_LE(std::min(from.x, to.x), -60.f);
        EXPECT_GE(std::max(from.x, to.x), 80.f);
        EXPECT_TRUE(from.z < -10.5f && from.z > -19.5f) << "on the road, z " << from.z;
    }
    EXPECT_LT(ways[0] * ways[1], 0.f) << "one lane each way";

    IdlePersonsQueue* queue = street.GetInChildren<IdlePersonsQueue>(true);
    ASSERT_NE(queue, nullptr);
    EXPECT_GE(queue->_personsSpawnPositions.size(), 4u);
    EXPECT_LE(queue->_personsSpawnPositions.size(), 6u);
    for (const hearth::Handle<hearth::Object>& spot : queue->_personsSpawnPositions) {
        ASSERT_TRUE(spot);
        hearth::Vec3 at = spot->Position();
        // The spots stay at z above -10, clear of the road band checked for the cars, which begins
        // at -10.5.
        EXPECT_TRUE(at.x >= -14.f && at.x <= -4.f && at.z > -10.f && at.z < -8.f) << at.x << ", " << at.z;
        // The spots lie at negative x and the seat paths start at x 0, so facing the way in means
        // looking along positive x.
        EXPECT_GT(spot->Forward().x, 0.9f) << "facing the way in";
    }
}

TEST_F(RoomOutsideContentTest, OrderTableCooksKeepOutOfTheCamerasWayThroughTheHatch) {
    hearth::Object& table = Build("world/order_table");
    CookerWays* kitchen = table.GetInChildren<CookerWays>(true);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_GE(kitchen->_cookerWays.size(), 2u);
    // Between two and three ways are allowed, with at least two cooks to walk them.
    EXPECT_LE(kitchen->_cookerWays.size(), 3u);
    EXPECT_GE(kitchen->_cookers.size(), 2u);
    for (const CookerWays::CookerWay& way : kitchen->_cookerWays) {
        ASSERT_TRUE(way.pathCreator);
        DistancePath& path = *way.pathCreator;
        // The path is sampled along its length because waypoints alone could mislead: a leg from x
        // -2 to x 2 has both ends clear yet crosses the middle. Steps of 0.1 can't jump over a
        // band 2.4 wide.
        for (float d = 0.f; d <= path.Length(); d += 0.1f) {
            hearth::Vec3 at = path.PointAtDistance(d);
            // the glide to the stage rows runs up the middle, and the wall stands at z 3.6 before the customer
            EXPECT_GT(std::abs(at.x), 1.2f) << "at " << d;
            EXPECT_GT(at.z, 3.9f) << "at " << d;
        }
    }
}
