// The win and fail screens: the award pack the level's stars choose, the post's profit paid once per showing and
// counted into the screen's wallet, and the fail screen's level ribbon.

#include "ui/screens/level_end/screen_fail_game.h"
#include "ui/screens/level_end/screen_win_game.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"

#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/text_table.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <gtest/gtest.h>

namespace {

// Fixture with the win and fail screens under one UIScreens and a Runtime that has a single level.
// Tests change that level through the shared pointer, and must do so before the Show that reads
// it.
class LevelEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        QuibKit::Install(std::make_unique<hearth::testing::QuietQuibKit>());
        // Built switched off and switched on only once both screens are inside, so that UIScreens
        // comes alive with its children in place.
        screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        world.Create("Level")->Add<Runtime>();
        win = content.Instantiate("ui/screens/level_end/win_game", screens)->Get<ScreenWinGame>();
        fail = content.Instantiate("ui/screens/level_end/fail_game", screens)->Get<ScreenFailGame>();
        screens->SetActive(true);
        level = std::make_shared<LevelData>();
        Runtime::Instance().locations = {{ABVersion::A, {level}}};
        // The two numbers differ so that a mix-up shows: the win ribbon is expected to say 3, from
        // usualLevel, and the fail ribbon 4, from level.
        PlayerData::Instance().level = 4;
        PlayerData::Instance().usualLevel = 3;
    }
    void TearDown() override { QuibKit::Install(nullptr); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::test::LogRecorder log;
    hearth::Handle<hearth::Object> screens;
    ScreenWinGame* win = nullptr;
    ScreenFailGame* fail = nullptr;
    std::shared_ptr<LevelData> level;
};

TEST_F(LevelEndTest, TheLevelsStarsChooseTheAwardPackAndItsLikes) {
    struct Case {
        int stars;
        int pack;  ///< Index in the screen's packs.
    };
    // The index is the stars less one: 2 gives pack 1 and 3 gives pack 2. Counts that name no
    // pack, here 0 and 9, fall back to pack 0.
    for (Case c : {Case{2, 1}, Case{3, 2}, Case{0, 0}, Case{9, 0}}) {
        SCOPED_TRACE(c.stars);
        Runtime::Instance().RewardStars = c.stars;
        win->Show(false);
        Ticks(240);
        const ScreenWinGame::AwardPack& expected = win->awardPacks[static_cast<std::size_t>(c.pack)];
        EXPECT_EQ(win->awardPack.profitCount, expected.profitCount);
        // The likes are checked against a range with both ends included, as the pack sets only a
        // least and a most; the label must then match the number really drawn.
        EXPECT_GE(win->awardPack.LikesCount, expected.minLikesCount);
        EXPECT_LE(win->awardPack.LikesCount, expected.maxLikesCount);
        EXPECT_EQ(win->likesCountText->text, std::to_string(win->awardPack.LikesCount)) << "the count ends on the likes";
        EXPECT_EQ(win->profitText->text, "+" + std::to_string(expected.profitCount));
        EXPECT_TRUE(win->profitPanel->Owner().ActiveSelf());
        win->Hide(false);
    }
}

TEST_F(LevelEndTest, TheProfitIsPaidOncePerShowingAndCountedIntoTheWallet) {
    // Two stars choose pack 1, whose profit is 200 by the sums below: 500 becomes 700 and then
    // 900.
    Runtime::Instance().RewardStars = 2;
    PlayerData::Instance().money = 500;
    win->Show(false);
    Ticks(240);
    EXPECT_EQ(win->moneyCountText->text, "500");
    EXPECT_EQ(win->levelText->key, "win_level");
    ASSERT_EQ(win->levelText->values, std::vector<std::string>{"3"});

    win->nextButton->Click();
    // Called directly, this does not pass through the button, so making the button
    // non-interactable is not enough to stop a second payment.
    win->OnNext();  // a late second tap, from any way in
    // The saved money rises in full at the tap. The label only catches up over the next ticks, in
    // ten steps of 20.
    EXPECT_EQ(PlayerData::Instance().money.Value(), 700);
    EXPECT_FALSE(win->nextButton->interactable);
    Ticks(110);
    EXPECT_EQ(win->moneyCountText->text, "700") << "ten coins of a tenth each";
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::GAME_PROGRESS);

    win->Hide(false);
    // A new Show arms the payment and the button again; the wallet label starts from the saved
    // 700.
    win->Show(false);
    Ticks(240);
    EXPECT_EQ(win->moneyCountText->text, "700");
    EXPECT_TRUE(win->nextButton->interactable);
    win->OnNext();
    win->OnNext();
    EXPECT_EQ(PlayerData::Instance().money.Value(), 900) << "a new showing pays once more, and only once";

    // Shown again before the paid post moved on: it stays, with nothing of the last showing still flying.
    UIScreens::Instance().GoToScreen(TypeScreen::WIN_GAME, false);
    Ticks(30);
    // Only 30 ticks have passed since the last payment, so its coins and its move to the progress
    // screen may still be pending. The 120 that follow outlast the 110 seen above, and a stray
    // coin would push the label past 900.
    win->Hide(false);
    win->Show(false);
    Ticks(120);
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::WIN_GAME);
    EXPECT_EQ(win->moneyCountText->text, "900");

    // Paid, then put away before it moved on: it no longer pulls the game to the progress screen.
    win->OnNext();
    // Hidden straight after paying. The 120 ticks would be enough for the move onward, so staying
    // on WIN_GAME shows that Hide cancelled it.
    win->Hide(false);
    Ticks(120);
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::WIN_GAME);
}

TEST_F(LevelEndTest, EveryNicknameAndCommentOfThePostHasItsTextInBothLanguages) {
    // Gathers the nicknames and the comments of each pack into one list, which is then looked up
    // in both tables. Emojis are not text keys, so they are only checked to be there.
    std::vector<std::string> keys = win->nicknames;
    for (const ScreenWinGame::AwardPack& pack : win->awardPacks) {
        EXPECT_FALSE(pack.commentsPack.empty());
        EXPECT_FALSE(pack.emojies.empty());
        keys.insert(keys.end(), pack.commentsPack.begin(), pack.commentsPack.end());
    }
    for (const char* language : {"texts/en", "texts/zh-Hans"}) {
        std::shared_ptr<hearth::TextTable> table = content.Load<hearth::TextTable>(language);
        ASSERT_TRUE(table);
        for (const std::string& key : keys) EXPECT_TRUE(table->texts.contains(key)) << language << " lacks " << key;
    }
}

TEST_F(LevelEndTest, ARewardLevelIsAVipGuestOnTheWinRibbon) {
    // Set before Show, which picks the ribbon key; the key is checked with no tick in between.
    level->rewardLevel = true;
    win->Show(false);
    EXPECT_EQ(win->levelText->key, "win_vip_guest");
}

TEST_F(LevelEndTest, TheFailScreenNamesTheSavedLevelAndEndsWithItsRestartButtonUp) {
    fail->Show(false);
    EXPECT_EQ(fail->levelNumberText->key, "win_level");
    ASSERT_EQ(fail->levelNumberText->values, std::vector<std::string>{"4"});
    Ticks(120);
    EXPECT_TRUE(fail->cryLiquid->Owner().ActiveSelf());
    EXPECT_NEAR(fail->restartButton->Owner().LocalScale().x, 1.f, 1e-3f);
    fail->Hide(false);
    // Read with no tick after Hide(false): this screen goes off at once and takes the liquid with
    // it.
    EXPECT_FALSE(fail->cryLiquid->Owner().ActiveSelf());
    EXPECT_FALSE(fail->Owner().ActiveSelf());
}

}  // namespace
