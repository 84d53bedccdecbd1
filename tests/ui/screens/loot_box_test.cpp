// The loot-box screen: three keys open three boxes, each paying the next prize whatever box is tapped; used up,
// the keys are offered again for a video; the screen releases the level's end once, at the decline or after the
// ninth box. A present declined at a level's end comes back as its best prize.

#include "ui/screens/loot_box/screen_loot_box.h"

#include "rewards/keys/key_collector.h"
#include "rewards/keys/key_display_item.h"
#include "rewards/loot/loot_box.h"
#include "rewards/presents/chest.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/present/screen_present.h"

#include "core/camera/eye.h"
#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture with the whole loot-box scene: a world camera, the screens, the chest stage with its
// nine slots and a key collector. Boxes pay flat sums, so the money tells how many have paid. The
// events list is declared before the world and is therefore destroyed after it.
class LootBoxScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        // The config is set before any of the scene is made, so whatever reads it on coming alive
        // already finds this value.
        hearth::testing::InstallQuietQuibKit(&events)->config.active_lootbox_system = 1;
        // The camera object stays off until its layers and the Eye's mainCamera are set, so the
        // Eye does not come alive without a camera.
        hearth::Handle<hearth::Object> rig = world.CreateInactive("Camera");
        worldCamera = &rig->Add<hearth::SceneCamera>();
        worldCamera->layers = {"Default", "UI"};
        rig->Add<Eye>().mainCamera = worldCamera;
        rig->SetActive(true);
        hearth::Handle<hearth::Object> ui = world.CreateInactive("Screens");
        ui->Add<UIScreens>();
        content.Instantiate("ui/widgets/wallet_widget", ui);
        screenObject = content.Instantiate("ui/screens/loot_box/loot_box_screen", ui);
        ui->SetActive(true);
        screen = screenObject->Get<ScreenLootBox>();
        hearth::Handle<hearth::Object> stage = content.Instantiate("rewards/loot/chest_stage");
        screen->_chestStage = stage;
        // Slots are added in number order, which makes the index given to Tap the number of the
        // slot.
        for (int i = 0; i < 9; ++i) screen->_chestSlots.push_back(stage->Find("Camera/Grid/Slot " + std::to_string(i)));
        // More than the three keys the screen shows, and set before the collector is made, so the
        // zero checked after Show cannot be the starting value.
        PlayerData::Instance().currentKeyCount = 4;
        keys = content.Instantiate("rewards/keys/key_collector")->Get<KeyCollector>();
        // Every box pays 100: three rows of 300 with nothing special.
        auto plain = std::make_shared<LootPrizeData>();
        plain->_lootPallete = {{300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}};
        // Both lists are the same object, so it does not matter whether the game counts this as a
        // first play.
        keys->_lootPrizeData = keys->_lootPrizeDataFirstPlay = plain;
        PlayerData::Instance().money = 0;
    }
    void TearDown() override { QuibKit::Install(nullptr); }
    // Turns seconds into ticks at 60 a second. The cast cuts off the fraction and one tick is
    // added, so the wait ends just past the time: 0.5 s is 31 ticks.
    void Tick(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) + 1; ++i) world.Tick();
    }
    // Clicks a box directly, with no pointer or hit test, and then lets one tick pass. Call it
    // only after a Show that made boxes, with an index from 0 to 8.
    void Tap(int box) {
        screen->SpawnedLootBoxes()[static_cast<std::size_t>(box)]->OnBoxClick();
        world.Tick();
    }
    // One entry for each key shown, true while the key is still to be used. Keys go from the
    // front: after two boxes the list reads false, false, true.
    std::vector<bool> Keys() const {
        std::vector<bool> open;
        for (const hearth::Handle<KeyDisplayItem>& key : screen->_spawnedDisplayKeys) open.push_back(key->IsOpened());
        return open;
    }
    // Looks at the decline button because it can come later than the video button, so true means
    // the offer is fully out.
    bool Offered() const { return screen->_adsMediator->noThanks->Owner().ActiveSelf(); }
    int Money() const { return PlayerData::Instance().money.Value(); }
    std::vector<std::string> Deferred() const {
        std::vector<std::string> names;
        for (const PlayerData::DeferredItem& item : PlayerData::Instance().deferredItems.Value())
            names.push_back(item.name);
        return names;
    }

    std::vector<std::string> events;
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screenObject;
    ScreenLootBox* screen = nullptr;
    KeyCollector* keys = nullptr;
    hearth::SceneCamera* worldCamera = nullptr;
};

TEST_F(LootBoxScreenTest, ThreeKeysOpenThreeBoxesAndTheDeclineReleasesOnce) {
    // Plays the level's end waiting for this screen. It is a named local so that it lasts the
    // whole test, while the checks follow the static flag that the screen has to release.
    UIScreens::WaitSquension wait;
    screen->Show(false);
    EXPECT_EQ(PlayerData::Instance().currentKeyCount.Value(), 0);  // zeroed as it opens, whatever was held
    EXPECT_EQ(keys->CurrentKeysCount(), 0);
    ASSERT_EQ(screen->SpawnedLootBoxes().size(), 9u);
    // Nothing has been declined yet, so the best prize shows the collector's default picture.
    EXPECT_EQ(screen->_bestPrizeImage->sprite, keys->_defaultBestPrizeSprite);
    EXPECT_EQ(Keys(), (std::vector<bool>{true, true, true}));
    Tick(1.f);
    // Kept to prove that closing the screen gives the camera back exactly the layers it had.
    const std::vector<std::string> worldLayers = {"Default", "UI"};
    EXPECT_EQ(worldCamera->layers, std::vector<std::string>{"UI"});  // the opaque screen covers the world

    Tap(4);
    Tap(4);  // an opened box takes no key and pays nothing
    Tap(8);
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(Keys(), (std::vector<bool>{false, false, true}));
    Tap(0);
    // Three paying taps at 100 each. The repeated tap on box 4 added nothing, and took no key, or
    // box 0 could not have paid.
    EXPECT_EQ(Money(), 300);
    EXPECT_TRUE(ScreenLootBox::isAllKeysUsed);
    Tap(1);  // no key left
    EXPECT_EQ(Money(), 300);
    // The offer does not come with the last tap; it needs about a second, so it is looked for
    // again after 1.1 s.
    EXPECT_FALSE(Offered());
    Tick(1.1f);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(std::count(events.begin(), events.end(), "offer box_vozu"), 1);
    screen->_adsMediator->callbackResult(AdsMediator::ResultMediator::AdsAbort);  // no video: the offer stays
    EXPECT_TRUE(UIScreens::waitingSquension);
    // The decline lets the level's end go on at once, while the screen itself still needs some
    // time to switch off.
    screen->_adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
    EXPECT_FALSE(UIScreens::waitingSquension);
    Tick(0.5f);
    EXPECT_FALSE(screenObject->ActiveSelf());
    EXPECT_EQ(worldCamera->layers, worldLayers);
    EXPECT_EQ(Money(), 300);  // paid at the taps, kept whatever came after
}

TEST_F(LootBoxScreenTest, WithoutBoxesToOpenTheScreenLetsTheLevelsEndGoOn) {
    // Taken away before Show, which makes the boxes. With none to tap there would be no last box
    // and no decline, so the screen must release the wait by itself.
    screen->_lootBoxTemplate = nullptr;  // broken content
    UIScreens::WaitSquension wait;
    screen->Show(false);
    EXPECT_TRUE(screen->SpawnedLootBoxes().empty());
    EXPECT_FALSE(UIScreens::waitingSquension);
    Tick(1.f);
    EXPECT_FALSE(screenObject->ActiveSelf());
}

TEST_F(LootBoxScreenTest, TwoVideosOpenAllNineAndTheScreenClosesAfterTheLast) {
    UIScreens::WaitSquension wait;
    screen->Show(false);
    Tick(1.f);
    int box = 0;
    for (int set = 0; set < 3; ++set) {
        SCOPED_TRACE(set);
        // The index runs on across the sets, 0 to 8, so no box is tapped twice.
        for (int i = 0; i < 3; ++i) Tap(box++);
        EXPECT_TRUE(ScreenLootBox::isAllKeysUsed);
        Tick(1.1f);
        // The third set has no boxes left behind it, so it leaves before the part that expects an
        // offer and takes the video.
        if (set == 2) break;
        ASSERT_TRUE(Offered());
        screen->_adsMediator->callbackResult(AdsMediator::ResultMediator::AdsDone);
        EXPECT_FALSE(ScreenLootBox::isAllKeysUsed);
        EXPECT_EQ(Keys(), (std::vector<bool>{true, true, true}));
    }
    // Nine boxes at 100 each; the two videos add keys but no money.
    EXPECT_EQ(Money(), 900);
    EXPECT_TRUE(screen->IsAllBoxesOpened());
    EXPECT_FALSE(Offered());  // no third offer
    // Still held 1.1 s after the last box; the next wait brings the total to about 2.6 s, just
    // past the moment of release.
    EXPECT_TRUE(UIScreens::waitingSquension);
    Tick(1.5f);  // 2.5 s after the ninth box
    EXPECT_FALSE(UIScreens::waitingSquension);
    Tick(0.5f);
    EXPECT_FALSE(screenObject->ActiveSelf());
}

TEST_F(LootBoxScreenTest, OpeningAgainMakesNewBoxesAndANewList) {
    screen->Show(false);
    Tick(1.f);
    Tap(2);
    // A copy of the handles, since the screen's own list is filled anew by the next Show. A handle
    // tests false once its box is gone, which is how the old boxes are checked.
    std::vector<hearth::Handle<LootBox>> old = screen->SpawnedLootBoxes();
    screen->Hide(true);
    screen->Show(false);
    Tick(0.1f);
    for (const hearth::Handle<LootBox>& box : old) EXPECT_FALSE(box);
    for (const hearth::Handle<LootBox>& box : screen->SpawnedLootBoxes()) EXPECT_FALSE(box->IsOpened());
    EXPECT_EQ(Keys(), (std::vector<bool>{true, true, true}));
    Tap(5);
    // 100 from box 2 of the first showing plus 100 from box 5 of this one.
    EXPECT_EQ(Money(), 200);  // the second list's first prize
}

TEST_F(LootBoxScreenTest, APresentDeclinedAtALevelEndIsTheBestPrizeAndTakingItOwnsIt) {
    // The level end's present screen beside the boxes, given presents as the level end gives them.
    hearth::Handle<hearth::Object> present =
        content.Instantiate("ui/screens/present/present_screen", UIScreens::Instance().OwnerHandle());
    // Registers the present screen by hand, so that going to PRESENT_HUD has something to show.
    UIScreens::Instance().compositions.push_back({TypeScreen::PRESENT_HUD, {{true, present}}});
    content.Instantiate("props/presents/present_stage");
    AdsMediator& presentOffer = *present->Get<ScreenPresent>()->adsMediator;
    // A gift for a video, offered before its box opens, and an item for a video, offered once revealed.
    for (auto [name, seconds] : {std::pair{"K_Guillotine", 2.5f}, std::pair{"K_Hunter", 6.f}}) {
        SCOPED_TRACE(name);
        // A new wait for each present, as each decline must release its own level's end.
        UIScreens::WaitSquension wait;
        Chest::Instance().GivePresent(Database::Instance().GetItemByName(name), nullptr, false, false);
        Tick(seconds);
        ASSERT_TRUE(presentOffer.Owner().ActiveInHierarchy());
        presentOffer.callbackResult(AdsMediator::ResultMediator::NoThanks);
        Tick(1.f);
        ASSERT_FALSE(UIScreens::waitingSquension);
        UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);  // on to the next level's end
    }
    // Declined presents are kept in the order of declining, and the check below shows that the
    // first of them becomes the best prize.
    ASSERT_EQ(Deferred(), (std::vector<std::string>{"K_Guillotine", "K_Hunter"}));

    // The first row's first box holds the best prize for sure.
    auto sure = std::make_shared<LootPrizeData>();
    sure->_lootPallete = {{300, 100, 80, 0, 0}, {300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}};
    // Swapped before Show, which deals the prizes from the list; a later change would not reach
    // the boxes on screen.
    keys->_lootPrizeData = keys->_lootPrizeDataFirstPlay = sure;
    const std::shared_ptr<hearth::ui::Sprite> picture = Database::Instance().GetItemByName("K_Guillotine")->shopSprite;
    // Without a picture the comparisons below would be between two nulls and prove nothing.
    ASSERT_TRUE(picture);
    screen->Show(false);
    Tick(1.f);
    EXPECT_EQ(screen->_bestPrizeImage->sprite, picture);
    Tap(6);  // any box: the boxes pay the list in order
    // The item is owned at the tap, before the box has shown it, and leaves the deferred list,
    // while K_Hunter waits there for another time.
    EXPECT_TRUE(Database::IsOwned("K_Guillotine"));
    EXPECT_EQ(Deferred(), (std::vector<std::string>{"K_Hunter"}));
    LootBoxInfo& cell = *screen->SpawnedLootBoxes()[6]->_lootBoxInfo;
    // The cell shows its prize only after the box has played its opening, so the picture is
    // checked later than the ownership.
    Tick(2.5f);
    EXPECT_TRUE(cell._bestPrizeInfoObject->ActiveSelf());
    EXPECT_EQ(cell._bestPrizeImage->sprite, picture);
    EXPECT_FALSE(Database::IsOwned("K_Hunter"));
}

/// The screen laid out on a canvas, at the window sizes a player may hold.
class LootBoxLayoutTest : public LootBoxScreenTest {
protected:
    void SetUp() override {
        // The UI system is made before the base builds the screens, so they come into a world that
        // already has it. The window size given here is only a start; the test sets its own.
        ui = std::make_unique<hearth::ui::UiSystem>(world, hearth::ui::UiOptions{.windowPixels = {540.f, 960.f}});
        LootBoxScreenTest::SetUp();
        channel = hearth::testing::InstallScriptedChannel();
        // With a video ready for this place the take button is shown too, and the layout is then
        // measured with both buttons of the offer.
        channel->ready = {"box_vozu"};
        screenObject->Parent()->Add<hearth::ui::Canvas>();
    }
    void TearDown() override {
        Xr::Install(nullptr);
        LootBoxScreenTest::TearDown();
        // The UI system was built on the world, so it goes while the world is still there.
        ui.reset();
    }
    /// The bounds of both rectangles.
    static hearth::Rect Union(const hearth::Rect& a, const hearth::Rect& b) {
        // For example {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}: the gap between them
        // counts as covered.
        const hearth::Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static hearth::Rect RectOf(const hearth::Object& object) {
        return object.Get<hearth::ui::RectTransform>()->ScreenRect();
    }
    // True when the two share more than the slack on both axes. If a spans x from 0 to 100, b
    // starting at 99.5 only touches it, while b starting at 98 overlaps, provided they also meet
    // in y.
    static bool Overlap(const hearth::Rect& a, const hearth::Rect& b) {
        constexpr float kSlack = 1.f;  // neighbours may touch
        return a.x + kSlack < b.Max().x && b.x + kSlack < a.Max().x && a.y + kSlack < b.Max().y &&
               b.y + kSlack < a.Max().y;
    }

    std::unique_ptr<hearth::ui::UiSystem> ui;
    hearth::testing::ScriptedChannel* channel = nullptr;
};

TEST_F(LootBoxLayoutTest, TheBoxesKeysPrizesAndOfferEachHaveTheirOwnRoomAtEveryPortraitShape) {
    // The shapes run from 3:4, the widest, through 2:3 and 9:16 to 9:20, the tallest, so both lack
    // of height and lack of width are tried.
    for (hearth::Vec2 window : {hearth::Vec2(540.f, 960.f), hearth::Vec2(768.f, 1024.f), hearth::Vec2(720.f, 1080.f),
                                hearth::Vec2(1080.f, 2400.f)}) {
        const std::string where = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        SCOPED_TRACE(where);
        ui->SetWindowSize(window);
        screenObject->Parent()->Find("Wallet")->SetActive(true);           // shown with the screen, as in the game
        screenObject->Parent()->Find("Wallet/Crystals")->SetActive(true);  // as it shows from level 16 on
        screen->Show(false);
        Tick(1.f);
        using Part = std::pair<std::string, hearth::Rect>;
        hearth::Object& wallet = *screenObject->Parent()->Find("Wallet");
        // The parts that stay put whatever is tapped. The label and the crystals may reach past
        // the parent's own rectangle, so their bounds are joined to it.
        std::vector<Part> fixed = {{"title", RectOf(screen->topText->Owner())},
                                   {"best prize", Union(RectOf(screen->_bestPrize->Owner()),
                                                        RectOf(*screen->_bestPrize->Owner().Find("Label")))},
                                   {"wallet", Union(RectOf(wallet), RectOf(*wallet.Find("Crystals")))}};
        std::vector<Part> boxes;
        // Measured before any tap, so these are the closed boxes at rest, not boxes in the middle
        // of opening.
        for (std::size_t i = 0; i < screen->SpawnedLootBoxes().size(); ++i)
            boxes.push_back({"box " + std::to_string(i), RectOf(screen->SpawnedLootBoxes()[i]->Owner())});
        const Part keys{"keys", RectOf(screen->_keyStash->Owner())};
        for (int i : {6, 7, 8}) Tap(i);  // the bottom row, whose prizes rise nearest the offer
        Tick(3.f);
        // Waits at most ten more half seconds, then the assert below stops the test instead of
        // measuring buttons that are not there.
        for (int i = 0; i < 10 && !Offered(); ++i) Tick(0.5f);  // with a video ready, the decline comes later
        ASSERT_TRUE(Offered());
        ASSERT_TRUE(screen->_adsMediator->takeOffer->Owner().ActiveInHierarchy());
        Tick(0.5f);  // settled
        const std::vector<Part> offer = {{"take", RectOf(screen->_adsMediator->takeOffer->Owner())},
                                         {"no thanks", RectOf(screen->_adsMediator->noThanks->Owner())}};
        // Only the opened boxes have a prize to measure, and as each pays plain money here it is
        // the Money object that counts.
        std::vector<Part> prizes;
        for (int i : {6, 7, 8})
            prizes.push_back(
                {"prize " + std::to_string(i),
                 RectOf(*screen->SpawnedLootBoxes()[static_cast<std::size_t>(i)]->Owner().Find("Info/Money"))});

        const hearth::Vec2 screenSize = ui->ScreenSize();
        // Checks each part of one list against each of the other. A part is told from itself by
        // address, so a list compared with itself must be passed as the same vector; a copy would
        // make each part overlap its own twin.
        auto apart = [&](const std::vector<Part>& one, const std::vector<Part>& other) {
            for (const Part& a : one)
                for (const Part& b : other)
                    if (&a != &b)
                        EXPECT_FALSE(Overlap(a.second, b.second))
                            << a.first << " lies over " << b.first << " (" << a.second.y << ".." << a.second.Max().y
                            << " against " << b.second.y << ".." << b.second.Max().y << ")";
        };
        std::vector<Part> all = fixed;
        all.insert(all.end(), boxes.begin(), boxes.end());
        // One unit of tolerance for rounding. The low end of y is not checked here; the stricter
        // limit of 200 below covers it for the parts a player taps.
        for (const Part& part : all) {
            EXPECT_GE(part.second.x, -1.f) << part.first;
            EXPECT_LE(part.second.Max().x, screenSize.x + 1.f) << part.first;
            EXPECT_LE(part.second.Max().y, screenSize.y + 1.f) << part.first;
        }
        for (const Part& part : boxes) EXPECT_GE(part.second.width, 120.f) << part.first << ": too small to tap";
        // as_const gives both pointers the same type: boxes is not const and offer is, and a
        // braced list of two different pointer types would not compile.
        for (const std::vector<Part>* touched : {&std::as_const(boxes), &offer})
            for (const Part& part : *touched)
                EXPECT_GE(part.second.y, 200.f) << part.first << " is in the banner's strip";
        EXPECT_GE(keys.second.y, 200.f);
        apart(fixed, fixed);
        apart(fixed, boxes);
        apart(boxes, boxes);
        apart({keys}, all);
        apart(offer, all);
        // Prizes are compared with the offer only, since a prize belongs over its own box and
        // would fail against the boxes.
        apart(offer, prizes);
        apart(offer, offer);
        // Closed at once, so the next window size starts from a fresh Show with new, unopened
        // boxes.
        screen->Hide(true);
    }
}

}  // namespace
