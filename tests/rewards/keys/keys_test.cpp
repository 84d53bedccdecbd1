// Keys and crystals picked up in levels: the key widget from level 19, counting to the cap, one count per key
// however often it is touched, the remote switch, and crystals shown at once and saved at the level's completion.

#include "rewards/keys/key_collector.h"
#include "rewards/keys/level_crystal.h"
#include "rewards/keys/level_key.h"
#include "rewards/keys/widget_key_progress.h"

#include "ui/screens/hud/stage_hud.h"
#include "world/money/widget_wallet.h"

#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"

#include "platform/base/statics.h"
#include "platform/bodies/collider.h"
#include "platform/bodies/rigidbody.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        quibkit = hearth::testing::InstallQuietQuibKit();
        quibkit->config.active_lootbox_system = 1;
        screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        hud = content.Instantiate("ui/screens/hud/roll_hud", screens)->Get<ScreenRollGameplay>();
        wallet = content.Instantiate("ui/widgets/wallet_widget", screens)->Get<WidgetWallet>();
        screens->SetActive(true);
        hud->Show(true);
        level = std::make_shared<LevelData>();
        level->withKey = true;
        world.Create("Level")->Add<Runtime>();
        Runtime::Instance().locations = {{ABVersion::A, {level}}};
        PlayerData::Instance().level = 1;  // the one level of the list, whatever level number the test plays
    }
    void TearDown() override { QuibKit::Install(nullptr); }
    /// The collector as scene Main holds it, set up with the saved keys and the remote switch of the moment.
    KeyCollector& MakeCollector(int savedKeys) {
        PlayerData::Instance().currentKeyCount = savedKeys;
        return *content.Instantiate("rewards/keys/key_collector")->Get<KeyCollector>();
    }
    std::vector<bool> Icons() {
        std::vector<bool> open;
        WidgetKeyProgress* widget = hud->WidgetKeyProgress().Get();
        if (!widget) return open;
        for (const hearth::Handle<KeyDisplayItem>& item : widget->SpawnedKeys()) open.push_back(item->IsOpened());
        return open;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Tick();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::testing::QuietQuibKit* quibkit = nullptr;
    hearth::Handle<hearth::Object> screens;
    ScreenRollGameplay* hud = nullptr;
    WidgetWallet* wallet = nullptr;
    std::shared_ptr<LevelData> level;
};

TEST_F(KeysTest, TheKeyWidgetShowsFromLevel19WithTheHeldKeysOpen) {
    KeyCollector& keys = MakeCollector(2);
    for (int playerLevel : {18, 19}) {
        SCOPED_TRACE(playerLevel);
        PlayerData::Instance().level = playerLevel;
        keys.ActivateKeyStashOn(*hud);
        Tick();
        EXPECT_EQ(Icons(), playerLevel < 19 ? std::vector<bool>{} : (std::vector<bool>{true, true, false}));
    }
    // A second placing sends the first widget away: one widget at a time.
    hearth::Handle<WidgetKeyProgress> first = hud->WidgetKeyProgress();
    keys.ActivateKeyStashOn(*hud);
    Tick(30);
    EXPECT_FALSE(first);
    EXPECT_TRUE(hud->WidgetKeyProgress());
    hud->DeactivateDisplayKey();
    Tick(30);
    EXPECT_FALSE(hud->WidgetKeyProgress());
}

TEST_F(KeysTest, KeysCountToTheCapOnceEachAndAreKeptOnlyWhenSaved) {
    KeyCollector& keys = MakeCollector(2);
    PlayerData::Instance().level = 19;
    keys.ActivateKeyStashOn(*hud);
    hearth::test::LogRecorder log;
    LevelKey* first = keys.InstantiateKeyInPosition({0, 0, 5}, {});
    LevelKey* second = keys.InstantiateKeyInPosition({0, 0, 9}, {});
    ASSERT_TRUE(first && second);
    first->OnDetectCollision();
    first->OnDetectCollision();  // a second touch of the same key
    EXPECT_EQ(keys.CurrentKeysCount(), 3);
    EXPECT_EQ(Icons(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(log.Count(hearth::log::Level::Info, "All keys are opened!"), 0);
    second->OnDetectCollision();  // over the cap: taken, but not counted
    EXPECT_EQ(keys.CurrentKeysCount(), 3);
    EXPECT_EQ(log.Count(hearth::log::Level::Info, "All keys are opened!"), 1);
    EXPECT_EQ(PlayerData::Instance().currentKeyCount.Value(), 2);  // written only at the level's end
    keys.SaveKeysCount();
    EXPECT_EQ(PlayerData::Instance().currentKeyCount.Value(), 3);
}

TEST_F(KeysTest, TheRollingRollPicksUpKeysAndCrystalsByTouch) {
    // As the roll carries it: a kinematic body with a trigger capsule across the track.
    KeyCollector& keys = MakeCollector(0);
    hearth::Handle<hearth::Object> roll = world.Create("Roll");
    roll->SetPosition({0, 0.5f, -5});
    roll->Add<hearth::Rigidbody>().isKinematic = true;
    auto& capsule = roll->Add<hearth::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.45f;
    capsule.height = 3.5f;
    capsule.direction = 0;
    keys.InstantiateKeyInPosition({0, 0, 2}, {});
    content.Instantiate("rewards/keys/crystal")->SetPosition({0.8f, 0, 4});
    for (int i = 0; i < 120; ++i) {
        roll->SetPosition(roll->Position() + hearth::Vec3(0, 0, 0.1f));
        Tick();
    }
    EXPECT_EQ(keys.CurrentKeysCount(), 1);
    EXPECT_EQ(LevelCrystal::crystalsCollectedOnLevel, 1);
}

TEST_F(KeysTest, WithTheSystemOffNoWidgetShowsAndKeysRemoveThemselvesUncounted) {
    quibkit->config.active_lootbox_system = 0;
    KeyCollector& keys = MakeCollector(1);
    PlayerData::Instance().level = 25;
    EXPECT_FALSE(keys.IsSystemEnabled());
    EXPECT_FALSE(level->WithKey());
    keys.ActivateKeyStashOn(*hud);
    EXPECT_TRUE(Icons().empty());
    hearth::Handle<LevelKey> key = keys.InstantiateKeyInPosition({0, 0, 5}, {});
    Tick();
    EXPECT_FALSE(key);
    keys.CollectKey();
    EXPECT_EQ(keys.CurrentKeysCount(), 1);
}

TEST_F(KeysTest, CrystalsShowAtOnceAndAreSavedWhenTheLevelCompletes) {
    PlayerData& player = PlayerData::Instance();
    player.crystals = 5;
    player.level = 20;
    wallet->Show(true);
    for (int i = 0; i < 2; ++i) {
        LevelCrystal* crystal = content.Instantiate("rewards/keys/crystal")->Get<LevelCrystal>();
        crystal->Collect();
        crystal->Collect();  // touched again before it is gone
    }
    Tick(150);  // the pictures fly and the counter is written
    EXPECT_EQ(LevelCrystal::crystalsCollectedOnLevel, 2);
    EXPECT_EQ(wallet->CrystalsCountText()->text, "7");
    EXPECT_EQ(player.crystals.Value(), 5);
    Runtime::Instance().CompleteLevel();
    EXPECT_EQ(player.crystals.Value(), 7);
    EXPECT_EQ(LevelCrystal::crystalsCollectedOnLevel, 0);
    wallet->UpdateCrystalsCounter(false);
    EXPECT_EQ(wallet->CrystalsCountText()->text, "7");
}

}  // namespace
