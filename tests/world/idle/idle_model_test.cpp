// The idle economy by a clock the test moves: guests seated by served customers, what they earn while the room is
// closed and open, the collect button's single payout, the offline popup's offer, the income caps, and instants kept
// in their stored form whatever the clock does.

#include "world/idle/idle_model.h"
#include "ui/screens/room/idle_money_label.h"
#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/screens/room/widget_offline_income.h"
#include "world/idle/customer_slot.h"
#include "world/idle/idle_customer.h"
#include "world/idle/room.h"
#include "world/idle/room_shower.h"
#include "world/money/widget_wallet.h"

#include "core/paths/distance_path.h"
#include "core/saves/player_data.h"
#include "core/saves/save_store.h"
#include "core/screens/ui_screens.h"

#include "support/temp_dir.h"

#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Idle::IdleModel;
// Instants count milliseconds, while the clock's Advance and the other durations here are in
// seconds.
constexpr hearth::Instant kStart = 1'780'000'000'000;  // a summer's day in 2026, in milliseconds
// That is 315,576,000 seconds, for which one guest earns 31,557,600.
constexpr double kTenYears = 10.0 * 365.25 * 24 * 3600;

// The fixture builds a small room by hand: screens with a wallet, a collect button and an offline
// popup, and beside them a model with two seats. Time passes in two ways. Advancing the clock
// makes guests walk and earn without a frame, and the model reckons it up at Launch, Tick or
// TakeOfflineIncome; world ticks run the frames that coins, buttons and destruction need. A test
// usually adds a guest, moves the clock, launches the model, checks what waits or was paid, and
// stops it again.
class IdleModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_.Path() / "guests");
        // The one guest with a model. Guests added under other names have a record, a seat and an
        // income, but nothing to show.
        std::ofstream(root_.Path() / "guests/cat.json")
            << R"({"type": "Template", "root": {"name": "Cat", "components": [{"type": "Idle.Customer"}]}})";
        std::ofstream(root_.Path() / "sign.json")
            << R"({"type": "Template", "root": {"name": "Sign", "components": [{"type": "RectTransform"},
                  {"type": "CanvasGroup"}, {"type": "IdleRoom.Money", "rect": ".", "canvasGroup": "."}]}})";
        // A flight of 1.5 seconds, which fits into the two seconds of frames the collect test
        // waits.
        std::ofstream(root_.Path() / "coin.json")
            << R"({"type": "Template", "root": {"name": "Coin", "components": [{"type": "RectTransform"},
                  {"type": "MoneyParticlePart"}, {"type": "ParticleEffect", "duration": 1.5, "looping": false}]}})";
        // A room of the fixture's two seats, for the offline routine to build and take away again.
        std::ofstream(root_.Path() / "room.json") << R"({"type": "Template", "root": {"name": "Room",
            "components": [{"type": "Room"}], "children": [
            {"name": "Seat 0", "components": [{"type": "DistancePath", "points": [[0, 0, 0], [0, 0, 11]]},
                                              {"type": "Idle.CustomerSlot", "pathCreator": "."}]},
            {"name": "Seat 1", "components": [{"type": "DistancePath", "points": [[0, 0, 0], [0, 0, 11]]},
                                              {"type": "Idle.CustomerSlot", "pathCreator": "."}]}]}})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        // The world shares the clock the tests hold, so advancing it is what the model sees as
        // time gone by.
        world_ = std::make_unique<hearth::World>(hearth::WorldOptions{.deviceClock = clock_});

        // Built inactive, so that labels, button and templates are all assigned before the screens
        // are switched on further down.
        hearth::Handle<hearth::Object> screens = world().CreateInactive("Screens");
        screens->Add<hearth::ui::RectTransform>();
        screens->Add<UIScreens>();
        // Each child gets its RectTransform here; the Get calls below for the coin images rely on
        // it.
        auto child = [&](const char* name, hearth::Handle<hearth::Object> parent) {
            hearth::Handle<hearth::Object> made = world().Create(name, parent);
            made->Add<hearth::ui::RectTransform>();
            return made;
        };
        hearth::Handle<hearth::Object> walletObject = child("Wallet", screens);
        wallet_ = &walletObject->Add<WidgetWallet>();
        wallet_->moneyCountText = &child("Money", walletObject)->Add<hearth::ui::Label>();
        wallet_->_moneyImageTransform = child("Coin", walletObject)->Get<hearth::ui::RectTransform>();

        hearth::Handle<hearth::Object> roomObject = child("Room screen", screens);
        screen_ = &roomObject->Add<ScreenRoom>();
        hearth::Handle<hearth::Object> buttonObject = child("Collect", roomObject);
        screen_->collectButton = &buttonObject->Add<CollectButton>();
        screen_->collectButton->moneyCount = &child("Count", buttonObject)->Add<hearth::ui::Label>();
        // Hidden from the start, so a visible button in a test means that the model has offered
        // money.
        buttonObject->SetActive(false);
        screen_->_moneyImageTransform = child("Coins from", roomObject)->Get<hearth::ui::RectTransform>();
        screen_->coinTemplate = content_->Load<hearth::Template>("coin");
        screen_->moneyLabelTemplate = content_->Load<hearth::Template>("sign");

        hearth::Handle<hearth::Object> popupObject = child("Offline", screens);
        popup_ = &popupObject->Add<WidgetOfflineIncome>();
        popup_->_defaultMoneyCountText = &child("Plain", popupObject)->Add<hearth::ui::Label>();
        popup_->_rewardMoneyCountText = &child("Boosted", popupObject)->Add<hearth::ui::Label>();
        hearth::Handle<hearth::Object> moneyObject = child("Idle money", screens);
        idleMoney_ = &moneyObject->Add<WidgetIdleMoney>();
        idleMoney_->MPSCount = &child("Per second", moneyObject)->Add<hearth::ui::Label>();
        screens->SetActive(true);
        screens_ = screens;

        idle_ = world().Create("Idle");
        model_ = &idle_->Add<IdleModel>();
        // Each seat exists three times under one name: as an object with path and slot, as a slot
        // record and as a path record. Guests keep only the names of their slot and path, so the
        // three have to agree.
        for (const char* name : {"Seat 0", "Seat 1"}) {
            hearth::Handle<hearth::Object> seat = world().Create(name, idle_);
            DistancePath& path = seat->Add<DistancePath>();
            path.points = {{0, 0, 0}, {0, 0, kPathLength}};
            seat->Add<Idle::CustomerSlot>().pathCreator = &path;
            model_->slots.push_back({name, "", name, 0.f});
            // The same length as the path's points span. The record and the object must change
            // together.
            model_->paths.push_back({name, kPathLength});
        }
        // Caps by room level. The first one, 60, is exactly what a guest earns in 600 seconds and
        // lies above the 51 of the offline tests, so neither is cut.
        model_->capReward = {60, 1000};
        world().Tick();  // the model starts, and builds its (empty) template list; the screens start hidden
        screen_->Show(false);
        wallet_->Show(false);
        // Set after the tick, because the start builds this list anew and would replace it.
        model_->customerTemplates = {content_->Load<hearth::Template>("guests/cat")};
    }

    hearth::World& world() { return *world_; }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world().Tick();
    }
    int Money() { return PlayerData::Instance().money.Value(); }
    std::string Shown(const hearth::Handle<hearth::ui::Label>& label) { return label ? label->text : "?"; }
    CollectButton& Collect() { return *screen_->collectButton; }
    /// The room shower beside the model, building the fixture's room.
    void UseRoom() { idle_->Add<RoomShower>().roomTemplate = content_->Load<hearth::Template>("room"); }
    std::size_t RoomCopies() { return idle_->GetAllInChildren<Room>(true).size(); }
    void ResetOffline() {
        // Made anew under the same key it takes up what is stored, and its default counts only if
        // nothing is. That is why 0 is assigned on the next line as well.
        model_->offlineRewardMoney = PlayerPrefsData<int>(IdleModel::OFFLINE_REWARD_MONEY_KEY, 0);
        model_->offlineRewardMoney = 0;
        popup_->Owner().SetActive(false);
        popup_->_defaultMoneyCountText->SetText("");
        popup_->_rewardMoneyCountText->SetText("");
    }

    static constexpr float kPathLength = 11.f;  // one second's walk
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    std::shared_ptr<hearth::TickClock> clock_ = std::make_shared<hearth::TickClock>(kStart);
    // Declared after the content and the clock, so the world is destroyed before either of them.
    std::unique_ptr<hearth::World> world_;
    hearth::Handle<hearth::Object> screens_, idle_;
    // Plain pointers to components that the world owns, good as long as the world lives and their
    // objects are not destroyed.
    WidgetWallet* wallet_ = nullptr;
    ScreenRoom* screen_ = nullptr;
    WidgetOfflineIncome* popup_ = nullptr;
    WidgetIdleMoney* idleMoney_ = nullptr;
    IdleModel* model_ = nullptr;
};

TEST_F(IdleModelTest, AGuestAddedWhileClosedHasEarnedSevenAfterSeventySecondsAndTheMoneyWaits) {
    // Every test that looks at the balance sets it first, since PlayerData is shared and not part
    // of the fixture.
    PlayerData::Instance().money = 500;
    model_->AddCustomer("cat");
    ASSERT_EQ(model_->Cutomers().size(), 1u);
    EXPECT_EQ(model_->Cutomers()[0].slot, "Seat 0");
    // A guest earns 2 per 20 seconds, reckoned in proportion: 70 / 20 x 2 = 7. The second it
    // spends walking in is not taken off.
    clock_->Advance(70);
    model_->Launch();
    EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), 7.f);
    EXPECT_EQ(Money(), 500) << "opening the room pays nothing by itself";
    EXPECT_FALSE(Collect().Owner().ActiveSelf()) << "7 is not above 50: the button stays away";
    // The direction is 1 on the way in, 0 when seated and -1 on the way out.
    EXPECT_EQ(model_->Cutomers()[0].directionOnPath, 0) << "it walked in and sat down meanwhile";
    EXPECT_TRUE(model_->Cutomers()[0].customerView);
    // Stopping removes the guest's view only; the record stays in the list and goes on earning.
    model_->Stop();
    EXPECT_FALSE(model_->Cutomers()[0].customerView);
}

TEST_F(IdleModelTest, SixHundredSecondsOfferPlusSixtyAndATapPaysThemOnce) {
    PlayerData::Instance().money = 500;
    model_->AddCustomer("cat");
    clock_->Advance(600);
    model_->Launch();
    // 60 is above 50, the amount that must be exceeded before the button shows.
    ASSERT_TRUE(Collect().Owner().ActiveSelf());
    EXPECT_EQ(Shown(Collect().moneyCount), "+60");
    Collect().InvokeOnClickAction();
    // The first tap has already emptied the waiting amount, so this one finds nothing to pay
    // although the button is still there.
    Collect().InvokeOnClickAction();  // a second tap before the coins land
    // The balance is raised at the tap itself. The coins, the button and the wallet's figure only
    // follow it.
    EXPECT_EQ(Money(), 560);
    EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), 0.f);
    Ticks(60 * 2);
    EXPECT_FALSE(Collect().Owner().ActiveSelf()) << "the button goes once the coins have flown";
    EXPECT_EQ(Money(), 560);
    EXPECT_EQ(Shown(wallet_->moneyCountText), "560");
    model_->Stop();
}

TEST_F(IdleModelTest, TheCoinOfferComesOnlyOnceTheCollectButtonHasShrunkAway) {
    // The fixture leaves the offer's label unset; only this test needs it.
    hearth::Handle<hearth::Object> offer = world().Create("Offer amount", screen_->OwnerHandle());
    screen_->_rewardMoneyCountText = &offer->Add<hearth::ui::Label>();
    model_->AddCustomer("cat");
    clock_->Advance(600);
    model_->Launch();
    ASSERT_EQ(Shown(screen_->_rewardMoneyCountText), "") << "no offer beside a waiting collect button";
    Collect().InvokeOnClickAction();
    bool offered = false;
    // Stops at the first frame that shows an offer, so the button is checked in that very frame.
    // Four seconds are the limit.
    for (int frame = 0; frame < 60 * 4 && !offered; ++frame) {
        world().Tick();
        offered = !Shown(screen_->_rewardMoneyCountText).empty();
        if (offered) EXPECT_FALSE(Collect().Owner().ActiveSelf()) << "the offer came on the button, frame " << frame;
    }
    EXPECT_TRUE(offered);
    model_->Stop();
}

TEST_F(IdleModelTest, ClosingTheRoomDuringTheCollectFlightLeavesNoButtonBehind) {
    PlayerData::Instance().money = 0;
    model_->AddCustomer("cat");
    clock_->Advance(600);
    model_->Launch();
    Collect().InvokeOnClickAction();
    // Ten frames are far less than the coin's 1.5 seconds, so the room closes in the middle of the
    // flight.
    Ticks(10);
    model_->Stop();
    screen_->Hide(false);
    // Closing loses nothing, because the 60 were booked at the tap and the flight is only for
    // show.
    EXPECT_EQ(Money(), 60);
    EXPECT_FALSE(screen_->IsSpawnMoneyProcess());
    Ticks(30);
    EXPECT_FALSE(Collect().Owner().ActiveSelf()) << "a button that can no longer pay is not left on the screen";
    EXPECT_EQ(Shown(wallet_->moneyCountText), "60");
}

TEST_F(IdleModelTest, LiveIncomeIsPaidAsItComesAndTheFractionIsDropped) {
    PlayerData::Instance().money = 0;
    model_->AddCustomer("cat");
    model_->Launch();
    clock_->Advance(30);  // floor(30) / 20 x 2 = 3
    model_->Tick();
    EXPECT_EQ(Money(), 3);
    // The seconds that bring 2. With 20 the 22 seconds would give 2.2, with 21 they give 2.09;
    // either way the part below 1 is not carried over to the next payout.
    model_->delayReward = 21.f;  // 21 s give 2: whole
    clock_->Advance(22);         // floor(22) / 21 x 2 = 2.09...: 2 is paid, the rest is lost
    model_->Tick();
    EXPECT_EQ(Money(), 5);
    model_->Stop();
}

TEST_F(IdleModelTest, OfflineTimeOffersAPopupOnlyAboveFifty) {
    // 510 seconds earn 51, just above the border, and 500 earn exactly 50, which is not. The popup
    // offers a fifth of it, 51 / 5 = 10.2, shown as 10, and three times that as the boosted
    // amount.
    struct Case {
        double away;
        bool offered;
        const char* plain;
        const char* boosted;
    } cases[] = {{510, true, "+10", "+30"}, {500, false, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        PlayerData::Instance().money = 100;
        // Without this the guest of the round before would earn as well and double the sum.
        model_->Cutomers().clear();
        model_->offlineRewardMoney = PlayerPrefsData<int>(IdleModel::OFFLINE_REWARD_MONEY_KEY, 0);
        model_->offlineRewardMoney = 0;
        // An amount already waiting for the collect button. An offer wipes it, while without an
        // offer it must stay as it is.
        model_->collectRewardMoney = 12.f;
        popup_->Owner().SetActive(false);
        popup_->_defaultMoneyCountText->SetText("");
        popup_->_rewardMoneyCountText->SetText("");
        model_->AddCustomer("cat");
        clock_->Advance(c.away);
        model_->TakeOfflineIncome();
        EXPECT_EQ(popup_->Owner().ActiveSelf(), c.offered);
        EXPECT_EQ(Shown(popup_->_defaultMoneyCountText), c.plain);
        EXPECT_EQ(Shown(popup_->_rewardMoneyCountText), c.boosted);
        EXPECT_EQ(model_->offlineRewardMoney.Value(), c.offered ? 51 : 50) << "at 50 the amount stays stored";
        EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), c.offered ? 0.f : 12.f);
        if (c.offered) {
            // Agreeing pays the plain amount, 100 + 10, and empties the stored one, so it cannot
            // be paid again.
            popup_->OnAgreeButtonClick();
            EXPECT_EQ(Money(), 110);
            EXPECT_EQ(model_->offlineRewardMoney.Value(), 0);
        }
        // The offline time is paid there and not again when the room opens.
        model_->Launch();
        // Reckoning the offline time has moved the guest's reward instant on, so the launch finds
        // no time left to pay.
        EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), c.offered ? 0.f : 12.f);
        model_->Stop();
    }
}

TEST_F(IdleModelTest, TheOfflineRoutinePaysTheSeatsOfARoomCopyItBuildsAndTakesAway) {
    UseRoom();
    struct Case {
        double away;
        const char* plain;
        const char* boosted;
    } cases[] = {{510, "+10", "+30"}, {500, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        model_->Cutomers().clear();
        ResetOffline();
        model_->AddCustomer("cat");
        clock_->Advance(c.away);
        // The routine runs up to its first wait at once, so the room copy is there before any
        // frame has passed.
        model_->StartRoutine(model_->CollectOfflineReward());
        EXPECT_EQ(RoomCopies(), 1u) << "the room is built to find its seats";
        Ticks(3);
        EXPECT_EQ(RoomCopies(), 0u) << "and taken away once reckoned";
        EXPECT_FALSE(model_->room);
        EXPECT_TRUE(model_->customerSlotsView.empty());
        // An empty expected text stands for no popup.
        EXPECT_EQ(popup_->Owner().ActiveSelf(), *c.plain != '\0');
        EXPECT_EQ(Shown(popup_->_defaultMoneyCountText), c.plain);
        EXPECT_EQ(Shown(popup_->_rewardMoneyCountText), c.boosted);
    }
}

TEST_F(IdleModelTest, TheOfflineRoutineStartsAfterTheFourRoomTutorialsOnlyAndOncePerRun) {
    UseRoom();
    using Flags = PlayerData::Tutorals;
    // Pointers to the four flags let the loop below leave out one at a time.
    bool Flags::*const four[] = {&Flags::isShowedIdleStartScreenFocus, &Flags::isShowedIdleMoneyFocus,
                                 &Flags::isShowedIdleTableFocus, &Flags::isShowedIdleMoneyFocusExit};
    for (bool Flags::*missing : four) {
        Flags flags;
        for (bool Flags::*flag : four) flags.*flag = flag != missing;
        PlayerData::Instance().tutorials = flags;
        // The flag is static and outlives a start, so it is set again in each round. A start that
        // does nothing can then be due only to the missing tutorial.
        IdleModel::isFirstOnSesion = true;
        model_->Start();
        EXPECT_EQ(RoomCopies(), 0u) << "a room tutorial still to come starts nothing";
    }
    Flags all;
    for (bool Flags::*flag : four) all.*flag = true;
    PlayerData::Instance().tutorials = all;
    IdleModel::isFirstOnSesion = true;
    model_->Start();
    EXPECT_EQ(RoomCopies(), 1u);
    Ticks(3);
    // The start above has used up the once-per-run flag, so no second copy of the room is built
    // although all tutorials are done.
    model_->Start();  // the scene's model started again in the same run
    EXPECT_EQ(RoomCopies(), 0u);
    // PlayerData is shared, so the flags go back to their defaults.
    PlayerData::Instance().tutorials = Flags{};
}

TEST_F(IdleModelTest, TenYearsAwayAreOfferedWhole) {
    // Without caps the full sum gets through, which the first cap of 60 would otherwise hide.
    model_->capReward.clear();
    ResetOffline();
    model_->AddCustomer("cat");
    clock_->Advance(kTenYears);  // 31,557,600 earned
    model_->TakeOfflineIncome();
    // 315,576,000 / 20 x 2. The popup shows a fifth of it, and three times that fifth, with
    // thousands separated.
    EXPECT_EQ(model_->offlineRewardMoney.Value(), 31'557'600);
    EXPECT_EQ(Shown(popup_->_defaultMoneyCountText), "+6,311,520");
    EXPECT_EQ(Shown(popup_->_rewardMoneyCountText), "+18,934,560");
    ResetOffline();
    // The clock now stands ten years before the start, so the guest's stored instants lie in the
    // future.
    clock_->Advance(-2 * kTenYears);  // a clock set back earns nothing, and the guest earns again from then on
    model_->TakeOfflineIncome();
    EXPECT_EQ(model_->offlineRewardMoney.Value(), 0);
    // This pays only because the reckoning before it moved the guest's instants back to the new
    // time. Otherwise the guest would earn nothing for twenty years.
    clock_->Advance(510);
    model_->TakeOfflineIncome();
    EXPECT_EQ(model_->offlineRewardMoney.Value(), 51);
}

TEST_F(IdleModelTest, FullSlotsSendTheOldestSeatHolderAwayAndEveryLeaverIsRemoved) {
    for (const char* name : {"a", "b", "c", "d"}) {
        model_->AddCustomer(name);
        // Two seconds are longer than the one-second walk, so by the next guest the last one is
        // seated and a leaver has reached the door.
        clock_->Advance(2);
        model_->Tick();
    }
    // a and b left in turn, c and d took their seats; both leavers were back at the door and are gone, side by side
    // in the list, so that removing the first must not skip the second.
    ASSERT_EQ(model_->Cutomers().size(), 2u);
    EXPECT_EQ(model_->Cutomers()[0].name, "c");
    EXPECT_EQ(model_->Cutomers()[0].slot, "Seat 0");
    EXPECT_EQ(model_->Cutomers()[1].name, "d");
    EXPECT_EQ(model_->Cutomers()[1].slot, "Seat 1");
}

TEST_F(IdleModelTest, LeaversBackToBackAreAllRemovedInOneStep) {
    model_->AddCustomer("a");
    model_->AddCustomer("b");
    clock_->Advance(2);
    model_->Tick();  // both seated
    // Each call sends one seated guest away, so two calls turn both round, and they reach the door
    // in the same step.
    model_->ReleaseCustomer();
    model_->ReleaseCustomer();
    EXPECT_EQ(model_->Cutomers()[0].directionOnPath, -1);
    EXPECT_EQ(model_->Cutomers()[1].directionOnPath, -1);
    clock_->Advance(2);
    model_->Tick();
    EXPECT_TRUE(model_->Cutomers().empty());
}

TEST_F(IdleModelTest, ATenYearClockJumpGivesNoNegativeMoneyNoOverflowAndTheGuestGoesOn) {
    model_->capReward.clear();  // no cap at all: the sums themselves must hold
    // Only 10 below the largest int, so the millions added by the tap would overflow a plain sum.
    // The balance has to stop at the limit.
    PlayerData::Instance().money = INT_MAX - 10;
    model_->AddCustomer("cat");
    clock_->Advance(kTenYears);
    model_->Launch();
    const float pending = model_->collectRewardMoney.Value();
    EXPECT_GT(pending, 3e7f);
    Collect().InvokeOnClickAction();
    EXPECT_EQ(Money(), INT_MAX);
    model_->Stop();

    // Back by twenty years: nothing is earned, nothing walks off the path, and the guest earns again from then on.
    PlayerData::Instance().money = 0;
    model_->collectRewardMoney = 0.f;
    clock_->Advance(-2 * kTenYears);
    model_->Launch();
    EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), 0.f);
    const IdleModel::CutomerModel& guest = model_->Cutomers().at(0);
    // A negative time would carry the guest off the path, so its distance must stay within the
    // path's ends.
    EXPECT_GE(guest.distanceOnPath, 0.f);
    EXPECT_LE(guest.distanceOnPath, kPathLength);
    model_->Stop();
    // Earning exactly 7 again shows that the launch before took the earlier clock as the guest's
    // new starting point.
    clock_->Advance(70);
    model_->Launch();
    EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), 7.f);
    model_->Stop();
    EXPECT_GE(Money(), 0);
}

TEST_F(IdleModelTest, TheCapOfTheRoomLevelHoldsPastTheEndOfTheListAndAnEmptyListCapsNothing) {
    // 1200 seconds earn 120, more than any cap listed, so the amount seen tells which cap was
    // taken: points 0 and -500 take the first, 239 the second, and 100000, beyond the list, the
    // last.
    struct Case {
        std::vector<int> caps;
        int points;
        float expected;
    } cases[] = {
        {{60, 100}, 0, 60.f},    {{60, 100}, 239, 100.f}, {{60, 100}, 100000, 100.f},
        {{60, 100}, -500, 60.f}, {{-5, 100}, 0, 0.f},  // a remote cap below nothing pays nothing, and breaks no clamp
        {{}, 100000, 120.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // A fresh guest in each round, so that only its own 1200 seconds count.
        model_->Cutomers().clear();
        model_->collectRewardMoney = 0.f;
        model_->capReward = c.caps;
        PlayerData::Instance().roomPointsCount = c.points;
        model_->AddCustomer("cat");
        clock_->Advance(1200);  // 120 earned
        model_->Launch();
        EXPECT_FLOAT_EQ(model_->collectRewardMoney.Value(), c.expected);
        model_->Stop();
    }
}

TEST_F(IdleModelTest, StoredInstantsAreNegativeTicksThatComeBackExactly) {
    const std::int64_t stored = IdleModel::ToStoredInstant(0);
    // The stored form is a tick count with the highest bit set as well. That bit is the sign,
    // which is why every stored instant here is negative.
    EXPECT_EQ(static_cast<std::uint64_t>(stored), 621355968000000000ULL | (1ULL << 63));
    EXPECT_LT(stored, 0);
    // The list holds zero, a present-day instant, its neighbour one millisecond on, which rounding
    // would swallow, and a day before zero.
    for (hearth::Instant ms : {hearth::Instant{0}, kStart, kStart + 1, hearth::Instant{-86'400'000}})
        EXPECT_EQ(IdleModel::FromStoredInstant(IdleModel::ToStoredInstant(ms)), ms);

    // UTC counts straight through a night whose local clock skips an hour; earlier instants count as no time.
    EXPECT_DOUBLE_EQ(IdleModel::SecondsSince(IdleModel::ToStoredInstant(clock_->Now() - 3'600'000)), 3600.0);
    // An instant an hour ahead gives 0 and not -3600, and this is what keeps a clock set back from
    // taking money away.
    EXPECT_DOUBLE_EQ(IdleModel::SecondsSince(IdleModel::ToStoredInstant(clock_->Now() + 3'600'000)), 0.0);

    // Through the saved text and back, every bit of the instant survives, at a stamp no double can hold.
    auto doubleHolds = [](std::int64_t v) { return static_cast<std::int64_t>(static_cast<double>(v)) == v; };
    while (doubleHolds(IdleModel::ToStoredInstant(clock_->Now()))) clock_->Advance(0.0011);  // whole milliseconds
    model_->AddCustomer("cat");
    const std::int64_t reward = model_->Cutomers()[0].lastTimeReward;
    // If a double could hold the stamp, the checks below would pass even if it were saved as one.
    ASSERT_FALSE(doubleHolds(reward)) << "the stamp must test the bits";
    const std::string text = SaveStore().GetText(IdleModel::CUSTOMERS_DATA_KEY);
    // The saved text must contain the number digit for digit, so neither rounding nor an exponent
    // form would do.
    EXPECT_NE(text.find(std::to_string(reward)), std::string::npos) << text;
    // Read anew from the store under the same key. The empty default would give a size of 0 if
    // nothing had been saved.
    PlayerPrefsData<std::vector<IdleModel::CutomerModel>> reread(IdleModel::CUSTOMERS_DATA_KEY, {});
    ASSERT_EQ(reread.Value().size(), 1u);
    EXPECT_EQ(reread.Value()[0].lastTimeReward, reward);
    EXPECT_EQ(reread.Value()[0].lastTimeMove, model_->Cutomers()[0].lastTimeMove);
}

TEST_F(IdleModelTest, AGuestOfAnUnknownNameKeepsItsRecordWithoutAModel) {
    // Added first, so it takes Seat 0 even though there is no model for it.
    model_->AddCustomer("ghost");
    model_->AddCustomer("cat");
    model_->Launch();
    ASSERT_EQ(model_->Cutomers().size(), 2u);
    EXPECT_FALSE(model_->Cutomers()[0].customerView);
    EXPECT_TRUE(model_->Cutomers()[1].customerView);
    clock_->Advance(60);
    model_->Tick();
    model_->Stop();
    // Launch, Tick and Stop have all gone over the list by now, and the record must still be in
    // the store and not only in memory.
    PlayerPrefsData<std::vector<IdleModel::CutomerModel>> reread(IdleModel::CUSTOMERS_DATA_KEY, {});
    ASSERT_EQ(reread.Value().size(), 2u);
    EXPECT_EQ(reread.Value()[0].name, "ghost");
    EXPECT_EQ(reread.Value()[0].slot, "Seat 0");
}

TEST_F(IdleModelTest, AGuestWhoseSeatTheRoomNoLongerHasIsNotShownButKept) {
    // A seated guest is placed by its slot and a walking one by its path, so both are tried with a
    // name the room does not know.
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "seated" : "walking in");
        model_->Cutomers().clear();
        model_->AddCustomer("cat");
        ASSERT_EQ(model_->Cutomers().size(), 1u);
        IdleModel::CutomerModel& guest = model_->Cutomers()[0];
        guest.slot = guest.path = "Seat 9";
        guest.directionOnPath = direction;
        model_->Launch();
        EXPECT_FALSE(model_->Cutomers()[0].customerView);
        world().Tick();  // destruction lands at the frame's end
        EXPECT_TRUE(idle_->GetAllInChildren<Idle::Customer>(true).empty()) << "no guest left in the doorway";
        EXPECT_EQ(model_->Cutomers()[0].name, "cat");
        model_->Stop();
    }
}

TEST_F(IdleModelTest, AnEarningGuestShowsACoinEveryFiveSecondsThatFadesAway) {
    model_->AddCustomer("cat");
    model_->Launch();
    int signs = 0;
    bool shown = false;
    // Twelve seconds cover the coins at five and ten seconds and end before the one at fifteen.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        world().Tick();
        const bool now = !screen_->Owner().GetAllInChildren<IdleRoom::Money>().empty();
        // Counts only the change from no coin to a coin. If one coin were still there when the
        // next appeared, the two would count as one, so a count of 2 also proves the gap between
        // them.
        if (now && !shown) ++signs;
        shown = now;
    }
    EXPECT_EQ(signs, 2) << "at multiplier 1: one coin each five seconds, each gone before the next";
    model_->Stop();
}

TEST_F(IdleModelTest, TheIncomeFigureIsTheSeatedSumTimesThree) {
    // Neither a nor b has a template, so the figure is summed over the records and not over the
    // guests on show.
    model_->AddCustomer("a");
    model_->AddCustomer("b");
    model_->Launch();
    EXPECT_EQ(Shown(idleMoney_->MPSCount), "12");  // (2 + 2) x 1 x 3
    model_->Stop();
}

}  // namespace
