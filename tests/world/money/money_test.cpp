// Money on its way to the wallet: flying icons on real time, the black flash, the pulse, the wallet's counters and
// the collector that pays at the call.

#include "world/money/black_screen.h"
#include "world/money/money_particle_part.h"
#include "world/money/pulse.h"
#include "world/money/widget_money_collector.h"
#include "world/money/widget_wallet.h"

#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/temp_dir.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs the money widgets in a bare world that moves only when a test ticks it, sixty frames to the
// second, so waits are written as frame counts. Each test builds its own objects, calls one
// component, then ticks and reads back scales, alphas, labels and active flags. PlayerData and
// UIScreens are reached through their instances, so tests share them with the widgets and set
// player fields before the wallet shows them. Tests that need a wallet call Wallet() before they
// use UIScreens::Instance(), since it creates that component.
class MoneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        std::filesystem::create_directories(root_.Path() / "coins");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Content is built over the folder.
        std::ofstream(root_.Path() / "coins/coin.json")
            << R"({"type": "Template", "root": {"name": "Coin", "components": [{"type": "MoneyParticlePart"},
                  {"type": "ParticleEffect", "duration": 1.5, "looping": false}]}})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
    }
    void TearDown() override { content_.reset(); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// The screens with a wallet whose labels and icons are real.
    WidgetWallet& Wallet() {
        // The parent stays switched off until every field below is filled, so the wallet first
        // becomes active with its labels and icons in place.
        hearth::Handle<hearth::Object> screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        hearth::Handle<hearth::Object> object = world.Create("Wallet", screens);
        object->Add<hearth::ui::RectTransform>();
        WidgetWallet& wallet = object->Add<WidgetWallet>();
        auto child = [&](const char* name) {
            hearth::Handle<hearth::Object> made = world.Create(name, object);
            made->Add<hearth::ui::RectTransform>();
            return made;
        };
        wallet.moneyCountText = &child("Money")->Add<hearth::ui::Label>();
        wallet._moneyImageTransform = child("Coin")->Get<hearth::ui::RectTransform>();
        hearth::Handle<hearth::Object> crystals = child("Crystals");
        wallet._crystalsImage = &crystals->Add<hearth::ui::Image>();
        wallet._crystalsImageTransform = crystals->Get<hearth::ui::RectTransform>();
        wallet.crystalsCountText = &child("Crystal count")->Add<hearth::ui::Label>();
        screens->SetActive(true);
        return wallet;
    }

    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::World world;
};

TEST_F(MoneyTest, AFlightArrivesOnRealTimeCallsBackOnceAndIsGone) {
    // At sixty frames a second the second case lands after 0.75 s, frame 45: still flying at 40,
    // gone by 60. The third lands at frame 30; on scaled time its half second would take 120
    // frames and miss the 45 allowed.
    struct Case {
        float duration, delay, timeScale;
        int framesBefore;  // frames it must still be flying
    } cases[] = {{0.f, 0.f, 1.f, 0}, {0.5f, 0.25f, 0.f, 40}, {0.5f, 0.f, 0.25f, 25}};
    for (const Case& c : cases) {
        // The sum tells the cases apart in a failure message: 1, 0.5 and 0.75.
        SCOPED_TRACE(c.duration + c.timeScale);
        world.SetTimeScale(c.timeScale);
        hearth::Handle<hearth::Object> icon = world.Create("Icon");
        int arrived = 0;
        icon->Add<MoneyParticlePart>().MoveToPosition({3, 0, 0}, c.duration, c.delay, [&] {
            ++arrived;
            EXPECT_TRUE(icon) << "the callback comes before the icon goes";
        });
        Ticks(c.framesBefore);
        EXPECT_EQ(arrived, 0);
        Ticks(20);
        EXPECT_EQ(arrived, 1);
        EXPECT_FALSE(icon);
    }
    world.SetTimeScale(1.f);
}

TEST_F(MoneyTest, TheBlackFlashTakesOnePointThreeSeconds) {
    hearth::Handle<hearth::Object> object = world.Create("Black");
    object->Add<hearth::ui::RectTransform>();
    hearth::ui::Image& image = object->Add<hearth::ui::Image>();
    BlackScreen& black = object->Add<BlackScreen>();
    EXPECT_EQ(image.color.a, 0.f);
    black.Show(false);
    Ticks(30);
    EXPECT_NEAR(image.color.a, 1.f, 0.05f);
    Ticks(18);  // 0.8 s: still black
    EXPECT_NEAR(image.color.a, 1.f, 0.05f);
    EXPECT_TRUE(object->ActiveSelf());
    // This makes 80 frames, 1.33 s, just past the 78 that 1.3 s takes.
    Ticks(32);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_NEAR(image.color.a, 0.f, 0.05f);
}

TEST_F(MoneyTest, APulseEnabledAgainCompletesItsPunchAndWaitsBeforeTheNext) {
    hearth::Handle<hearth::Object> object = world.Create("Button");
    object->Add<Pulse>();
    Ticks(40);  // 0.67 s: the first punch is under way
    EXPECT_NE(object->LocalScale().x, 1.f);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.f);  // the old punch ended where it started
    // 28 frames stay inside the half second, which is 30 frames; the ten after them reach 38, when
    // the new punch must have begun.
    Ticks(28);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.f);  // still waiting its half second
    Ticks(10);
    EXPECT_NE(object->LocalScale().x, 1.f);
}

// Here the component is switched, not its object as in the test before. A beat left running beside
// the new one would roughly double the count over the six seconds.
TEST_F(MoneyTest, APulseSwitchedOffAndOnBeatsOnce) {
    hearth::Handle<hearth::Object> object = world.Create("Button");
    Pulse& pulse = object->Add<Pulse>();
    int punches = 0;
    float last = 1.f;
    Ticks(70);
    pulse.SetEnabled(false);
    pulse.SetEnabled(true);
    for (int frame = 0; frame < 360; ++frame) {  // 6 s
        world.Tick();
        float scale = object->LocalScale().x;
        // A punch is counted on the frame the scale leaves exactly 1, so the swings inside one
        // punch are not counted again as long as they don't land on 1.
        if (last == 1.f && scale != 1.f) ++punches;
        last = scale;
    }
    EXPECT_LE(punches, 7) << "one beat, not two";
    EXPECT_GE(punches, 5);
}

TEST_F(MoneyTest, TheWalletShowsCrystalsFromLevelSixteenButNotOverTheTipJar) {
    WidgetWallet& wallet = Wallet();
    PlayerData& player = PlayerData::Instance();
    player.money = 1250;
    player.crystals = 7;
    struct Case {
        int level;
        TypeScreen screen;
        bool crystals;
    } cases[] = {{15, TypeScreen::START_GAME, false}, {16, TypeScreen::START_GAME, true},
                 {16, TypeScreen::TEABANK_SCREEN, false}, {40, TypeScreen::ROOM_SCREEN, true}};
    for (const Case& c : cases) {
        player.level = c.level;
        UIScreens::Instance().GoToScreen(c.screen, true);
        wallet.Show(false);
        EXPECT_EQ(wallet._crystalsImage->Owner().ActiveSelf(), c.crystals) << c.level;
    }
    EXPECT_EQ(wallet.MoneyConutText()->text, "1250");
    EXPECT_EQ(wallet.CrystalsCountText()->text, "7");
    player.money = 1300;
    // No tick follows before the label is read, so without animation the new amount has to be
    // there at once.
    wallet.UpdateCounter(false);
    EXPECT_EQ(wallet.MoneyConutText()->text, "1300");

    wallet.MoneyPunch();
    // This copies the handle, so its id can still be compared after the wallet stores a newer
    // tween.
    hearth::TweenHandle first = wallet.tweener;
    wallet.MoneyPunch();  // while the first plays: nothing
    EXPECT_EQ(wallet.tweener.Id(), first.Id());
    Ticks(10);
    wallet.MoneyPunch();
    EXPECT_NE(wallet.tweener.Id(), first.Id());
}

TEST_F(MoneyTest, TheCollectorPaysAtTheCallAndOnlyTheDisplayFollows) {
    WidgetWallet& wallet = Wallet();
    PlayerData& player = PlayerData::Instance();
    player.money = 100;
    wallet.Show(false);
    hearth::Handle<hearth::Object> object = world.Create("Collector", UIScreens::Instance().OwnerHandle());
    // The coins' holder is created before the collector is added and is the object's first child,
    // which is where the flying coins are counted below.
    world.Create("Coins", object);
    WidgetMoneyCollector& collector = object->Add<WidgetMoneyCollector>();
    collector.coin = content_->Load<hearth::Template>("coins/coin");

    collector.CollectMoney({0, 0, 0}, {5, 5, 0}, 75, 1, 0.6f);
    EXPECT_EQ(player.money.Value(), 175);  // saved before any coin flies
    EXPECT_EQ(object->Children().front()->Children().size(), 1u) << "one coin: only the last";
    EXPECT_EQ(wallet.MoneyConutText()->text, "100");
    // Two seconds let the coin land, the label catch up from 100 to 175 and the collector switch
    // itself off.
    Ticks(120);
    EXPECT_EQ(wallet.MoneyConutText()->text, "175");
    EXPECT_FALSE(object->ActiveSelf());

    // This call starts from the collector the first one left switched off. The balance goes from
    // 175 to 225 at the call, so hiding three frames later can't take the payment back.
    collector.CollectMoney({0, 0, 0}, {5, 5, 0}, 50, 10, 0.6f);
    Ticks(3);
    collector.Hide(false);  // the screen goes while the coins fly
    Ticks(120);
    EXPECT_EQ(player.money.Value(), 225) << "nothing lost";
}

}  // namespace
