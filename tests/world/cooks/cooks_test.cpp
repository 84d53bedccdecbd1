// The kitchen's background cooks: which template each way gets, and a cook's walks, turns and stops at the stove.

#include "world/cooks/cooker_ways.h"
#include "world/cooks/person_cook.h"

#include "core/paths/distance_path.h"

#include "platform/base/statics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CookerWays, TemplatesGoBackAndForthAlongTheWaysAndASingleOneServesThemAll) {
    struct Case {
        int count;
        std::vector<std::size_t> indices;
    } cases[] = {
        {3, {0, 1}},
        {3, {0, 1, 2, 1, 0}},
        {2, {0, 1, 0, 1}},
        {1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        for (std::size_t way = 0; way < c.indices.size(); ++way)
            EXPECT_EQ(CookerWays::TemplateIndex(static_cast<int>(way), c.count), c.indices[way]) << way;
    }
}

class PersonCookTest : public ::testing::Test {
protected:
    void SetUp() override { hearth::statics::ResetAll(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world.Tick();
    }
    float X() const { return cook->Owner().Position().x; }

    hearth::World world;
    PersonCook* cook = nullptr;
};

TEST_F(PersonCookTest, ACookWaitsWalksToTheEndCooksThereTurnsAndWalksBack) {
    DistancePath& path = world.Create("Way")->Add<DistancePath>();
    path.points = {{0, 0, 0}, {4, 0, 0}};
    cook = &world.Create("Cook")->Add<PersonCook>();
    cook->_moveSpeed = 2.f;
    cook->_cookTime = 1.f;
    cook->Launch(hearth::Handle<DistancePath>(&path), 1.f, true, false);
    const float delay = cook->_delayToMove;
    EXPECT_GE(delay, 4.f);
    EXPECT_LE(delay, 9.f);
    EXPECT_EQ(delay, static_cast<float>(static_cast<int>(delay))) << "a whole number of seconds";

    Run(delay - 0.1f);
    EXPECT_EQ(X(), 0.f) << "standing until its first walk";
    Run(0.6f);  // half a second of walking at 2 a second, from 1
    EXPECT_NEAR(X(), 2.f, 0.1f);
    Run(1.2f);  // at the far end, cooking
    EXPECT_EQ(X(), 4.f) << "on the end itself, not a step short";
    EXPECT_FALSE(cook->_isInverse) << "still at the stove";
    Run(1.f + delay - 0.3f);  // the stove's second and the wait before walking back
    EXPECT_EQ(X(), 4.f);
    EXPECT_TRUE(cook->_isInverse) << "turned about once it has cooked";
    Run(1.3f);  // about a second of walking back
    EXPECT_LT(X(), 3.5f);
    EXPECT_GT(X(), 1.5f);
    EXPECT_LT(cook->Owner().Forward().x, 0.f) << "facing the way it walks";
    Run(2.f);  // at the start: no stove there, a wait, then out again
    EXPECT_EQ(X(), 0.f);
    EXPECT_FALSE(cook->_isInverse);
    Run(delay + 0.6f);
    EXPECT_GT(X(), 0.5f);
}

TEST_F(PersonCookTest, KitchenWithoutCookTemplatesMakesNoCooksAndAGoneWayStopsTheWalk) {
    hearth::Handle<hearth::Object> kitchen = world.CreateInactive("Kitchen");
    CookerWays& ways = kitchen->Add<CookerWays>();
    DistancePath& path = world.Create("Way")->Add<DistancePath>();
    path.points = {{0, 0, 0}, {4, 0, 0}};
    ways._cookerWays.push_back({hearth::Handle<DistancePath>(&path), false, true});
    kitchen->SetActive(true);
    world.Tick();
    EXPECT_TRUE(ways._activeCookers.empty());

    cook = &world.Create("Cook")->Add<PersonCook>();
    cook->Launch(hearth::Handle<DistancePath>(&path), 0.f, true, true);
    world.Destroy(path.OwnerHandle());
    Run(12.f);  // nothing to walk: the cook stands, and nothing fails
    EXPECT_EQ(X(), 0.f);
}

}  // namespace
