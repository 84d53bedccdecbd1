// Presents: how the giver hands an item over and resolves it, and the level's present screen from the box to the
// take or the decline, on the real stage and screen.

#include "rewards/presents/chest.h"
#include "rewards/presents/chest_render.h"
#include "rewards/presents/present_animation.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/present/screen_give_item.h"
#include "ui/screens/present/screen_idle_present.h"
#include "ui/screens/present/screen_present.h"
#include "ui/screens/present/screen_reward_item.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sounds.h"
#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/saves/save_store.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "platform/animation/animator.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

namespace {

// Drives presents from the moment an item is given until it is taken or declined, with real
// content, screens and stage. A test usually hands an item to Chest, lets simulated time pass with
// Run, then taps a button or answers the video offer by calling the mediator's callback directly.
// The outcome is read from PlayerData, the stage's holder, the answer callback and the recorded
// events. Chest, ChestRender, UIScreens and PlayerData are reached as singletons, so SetUp resets
// the statics before building anything, and a test that gives several presents returns to the NONE
// screen between them.
class PresentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the tests share one process and count on a known start, such as
        // K_Default being owned and chosen and no present being deferred.
        hearth::statics::ResetAll();
        channel = hearth::testing::InstallScriptedChannel();
        hearth::testing::InstallQuietQuibKit(&events);
        // The root stays inactive until its four screens are attached and the composition is
        // listed, so activating it below starts with everything in place.
        screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        present = content.Instantiate("ui/screens/present/present_screen", screens);
        giveItem = content.Instantiate("ui/screens/present/give_item_screen", screens);
        rewardItem = content.Instantiate("ui/screens/present/reward_item_screen", screens);
        idle = content.Instantiate("ui/screens/present/idle_present_screen", screens);
        UIScreens::CompositionScreen composition;
        composition.type = TypeScreen::PRESENT_HUD;
        // Only the level's present screen is listed in a composition, so GoToScreen can reach it
        // by type. The shop and reward tests call Show on their screens themselves.
        composition.elements.push_back({true, present});
        screens->Get<UIScreens>()->compositions.push_back(composition);
        screens->SetActive(true);
        stage = content.Instantiate("props/presents/present_stage");
        Database::Instance();
    }
    // The quiet QuibKit was given a pointer to the events member, so it has to be uninstalled
    // here, before the fixture and that vector are destroyed.
    void TearDown() override {
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }

    std::shared_ptr<Inventory::Item> Item(const std::string& name) {
        std::shared_ptr<Inventory::Item> item = Database::Instance().GetItemByName(name);
        EXPECT_TRUE(item) << name;
        return item;
    }
    // Returns a pointer into the saved inventory, or null when the item is not owned. Use it at
    // once: adding an item can move the vector's elements and leave the pointer dangling.
    const PlayerData::Item* Owned(const std::string& name) {
        for (const PlayerData::Item& owned : PlayerData::Instance().inventory.Value())
            if (owned.name == name) return &owned;
        return nullptr;
    }
    // Keeps the saved order, so comparing with a list also checks which present was declined first
    // and that none was stored twice.
    std::vector<std::string> Deferred() {
        std::vector<std::string> names;
        for (const PlayerData::DeferredItem& item : PlayerData::Instance().deferredItems.Value())
            names.push_back(item.name);
        return names;
    }
    // Counts 60 ticks as one second and drops a fraction of a tick: Run(2.5f) makes 150 ticks.
    // Nothing waits on a real clock, so the waits in the tests are positions in the reveal's
    // timeline.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) world.Tick();
    }
    ScreenPresent& Screen() { return *present->Get<ScreenPresent>(); }
    // Counts over the whole test, not since the last call, which is why a second declined showing
    // is expected to bring it to 2.
    long Interstitials() const { return std::count(channel->calls.begin(), channel->calls.end(), "OpenAd game_in"); }
    /// What stands on the stage beside its own parts (the camera, the spot and the sparkles).
    std::vector<std::string> OnTheStage() const {
        std::vector<std::string> names;
        // An object marked for destruction can still be listed among the children, so it is
        // skipped along with the stage's own parts.
        for (const hearth::Handle<hearth::Object>& child : stage->Children())
            if (child && !child->IsDestroying() && child->Name() != "Stage") names.push_back(child->Name());
        // The holder hangs under the spawn position, not directly under the stage, so the loop
        // above does not meet it and it is added by hand.
        if (hearth::Handle<hearth::Object> holder = ChestRender::Instance().Holder()) names.push_back(holder->Name());
        return names;
    }
    /// The game's sound table on an audio manager, to hear which reveal sounds play.
    void Listen() {
        sounds = content.Load<Sounds>("sounds/sounds");
        ASSERT_TRUE(sounds);
        world.Create("Audio")->Add<Brevano::AudioManager>().sfx = sounds;
        // Called for its side effect: it sets the watched slots back to -1, so the first real call
        // does not report an index left from before.
        Heard();
    }
    /// The reveal sounds started since the last call.
    std::set<std::string> Heard() {
        std::set<std::string> heard;
        // A slot counts as played when its last index is 0 or more. Setting it back to -1
        // afterwards limits the next call to newer sounds. Playing the same sound twice still
        // gives one entry, since the result is a set.
        auto check = [&](const char* name, const Sounds::Slot& effect) {
            if (effect && effect->lastIndex >= 0) heard.insert(name);
            if (effect) effect->lastIndex = -1;
        };
        check("surpriseAppear", sounds->surpriseAppear);
        check("surpriseOpen", sounds->surpriseOpen);
        check("unlockDefault", sounds->unlockDefault);
        return heard;
    }

    // Members are destroyed in reverse order, so the handles and the content below go before the
    // world does.
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screens, present, giveItem, rewardItem, idle, stage;
    std::vector<std::string> events;
    hearth::testing::ScriptedChannel* channel = nullptr;
    std::shared_ptr<Sounds> sounds;
};

TEST_F(PresentsTest, AnOwnedItemIsDeclinedAtOnceAndAnItemWithoutAScreenTakenAtOnce) {
    Chest& chest = Chest::Instance();
    std::vector<bool> answers;
    auto answer = [&answers](bool taken) { answers.push_back(taken); };
    UIScreens& ui = UIScreens::Instance();
    // An owned item is answered false inside the call, yet it still joins the deferred list, so
    // whoever reads that list has to check ownership again.
    chest.GivePresent(Item("K_Default"), answer, false, false);  // owned from the start
    EXPECT_EQ(Deferred(), (std::vector<std::string>{"K_Default"}));
    // The third argument asks for no screen: the item is added and the answer true arrives before
    // GivePresent returns. No tick runs between these calls, so a delayed answer would fail the
    // checks below.
    chest.GivePresent(Item("M_2Decorating"), answer, true, false);
    EXPECT_NE(Owned("M_2Decorating"), nullptr);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(ui.CurrentScreen(), TypeScreen::NONE);
    chest.GivePresent(Item("K_Golden"), answer, false, false);
    EXPECT_EQ(ui.CurrentScreen(), TypeScreen::PRESENT_HUD);
    EXPECT_EQ(answers.size(), 2u);  // waits for the screen
}

TEST_F(PresentsTest, ATakenKnifeIsTheOneChosenAndInHandAndAnUnchoosableItemChangesNoChoice) {
    PlayerData& player = PlayerData::Instance();
    Chest& chest = Chest::Instance();
    chest.GivePresent(Item("K_Golden"), nullptr, false, false);
    // Resolves the waiting present directly, without the screen's buttons or its closing fade, so
    // the saved data can be checked without running any ticks.
    chest.ExitFromChest(true);
    EXPECT_TRUE(Owned("K_Golden")->isSelected);
    // Taking a knife has to clear the old choice as well as set the new one, and currentKnife has
    // to agree with the flags in the inventory.
    EXPECT_FALSE(Owned("K_Default")->isSelected);
    EXPECT_EQ(player.currentKnife.Value().name, "K_Golden");
    EXPECT_EQ(Database::Instance().GetSelectedItemByType<Inventory::Knife>()->Name(), "K_Golden");

    auto plate = std::make_shared<Inventory::Plate>();  // canSelect false, nameless
    chest.GivePresent(plate, nullptr, false, false);
    // An item that cannot be chosen is still saved as owned, but unselected, and the knife in hand
    // stays as it was.
    chest.ExitFromChest(true);
    EXPECT_FALSE(Owned("")->isSelected);
    EXPECT_TRUE(Owned("K_Golden")->isSelected);
    EXPECT_EQ(player.currentKnife.Value().name, "K_Golden");
}

TEST_F(PresentsTest, DeclinedPresentsAreKeptOldestFirst) {
    Chest& chest = Chest::Instance();
    // Each present is resolved before the next is given. Two names are needed to show that a
    // decline appends at the end and does not replace or precede the earlier one.
    for (const char* name : {"K_Guillotine", "K_Hunter"}) {
        chest.GivePresent(Item(name), nullptr, false, false);
        chest.ExitFromChest(false);
    }
    EXPECT_EQ(Deferred(), (std::vector<std::string>{"K_Guillotine", "K_Hunter"}));
    EXPECT_EQ(Owned("K_Guillotine"), nullptr);
}

TEST_F(PresentsTest, MissingItemsAndModelsAreTolerated) {
    std::size_t owned = PlayerData::Instance().inventory.Value().size();
    Chest::JustAddPresentToPlayerData(nullptr);
    EXPECT_EQ(PlayerData::Instance().inventory.Value().size(), owned);
    // Becomes true only if the callback is called with false, so one flag checks both that a null
    // item is answered at once and that it counts as declined.
    bool answered = false;
    Chest::Instance().GivePresent(
        nullptr, [&answered](bool taken) { answered = !taken; }, false, false);
    EXPECT_TRUE(answered);

    ChestRender& render = ChestRender::Instance();
    render.DisableChest();  // nothing on the stage yet
    // Without a model the call returns false but still leaves an empty holder on the stage. That
    // holder has no PresentAnimation, so code that wants to open a box must check for the
    // component first.
    EXPECT_FALSE(render.Instatiable(nullptr, false));
    ASSERT_TRUE(render.Holder());
    EXPECT_EQ(render.Holder()->Name(), "PresentParent");
    EXPECT_EQ(render.Holder()->Get<PresentAnimation>(), nullptr);
    render.DisableChest();
    EXPECT_FALSE(render.Holder());
}

TEST_F(PresentsTest, AFreeKnifeOpensOnTheButtonShowsItsNameAndIsTakenWithOneRelease) {
    // Stands in for the level end waiting on the present: constructing it raises waitingSquension,
    // and the present's release lowers the flag again.
    UIScreens::WaitSquension wait;
    Chest::Instance().GivePresent(Item("K_Golden"), nullptr, false, false);
    ScreenPresent& screen = Screen();
    ASSERT_TRUE(screen.IsShowing());
    Run(2.5f);
    ASSERT_TRUE(screen.openPresentButton->Owner().ActiveSelf());
    hearth::Handle<hearth::Object> box = ChestRender::Instance().Holder();
    ASSERT_TRUE(box && box->Get<PresentAnimation>());
    ASSERT_TRUE(screen.presentObj);
    // The model already exists while the box is closed, but at scale 0. A test for its mere
    // existence therefore does not tell whether the item has been revealed.
    EXPECT_EQ(screen.presentObj->LocalScale().x, 0.f);  // hidden in the box

    screen.openPresentButton->InvokeOnClickAction();
    // Checks a moment in the middle of the reveal: the box is in its Open state and the item has
    // left it, but the take button is not there yet. The next three seconds bring the name and the
    // button.
    Run(1.5f);
    EXPECT_EQ(box->Get<hearth::Animator>()->CurrentState().name, "Open");
    EXPECT_FALSE(screen.presentObj->IsChildOf(box));  // out of the box
    EXPECT_FALSE(screen.takePresentButton->Owner().ActiveSelf());
    Run(3.f);
    EXPECT_TRUE(screen._presentName->Owner().ActiveSelf());
    EXPECT_EQ(screen._presentName->key, "item_knife_golden");
    ASSERT_TRUE(screen.takePresentButton->Owner().ActiveSelf());
    EXPECT_TRUE(UIScreens::waitingSquension);

    screen.takePresentButton->InvokeOnClickAction();
    Run(1.f);
    EXPECT_FALSE(UIScreens::waitingSquension);
    EXPECT_FALSE(present->ActiveSelf());
    EXPECT_EQ(PlayerData::Instance().currentKnife.Value().name, "K_Golden");
    EXPECT_FALSE(ChestRender::Instance().Holder());  // the next present finds the stage empty
    EXPECT_FALSE(hearth::tween::IsTweening(hearth::TweenTarget(screen.lightImage->Owner().Self())))
        << "the rays stop turning with the screen";
    // Events carry the item's name in lower case. The exact count shows that showing, opening and
    // taking the present together report it once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "item k_golden"), 1);
}

TEST_F(PresentsTest, ARevealHiddenPartWayLeavesNoBoxForTheNextPresentToFind) {
    Chest::Instance().GivePresent(Item("K_Golden"), nullptr, false, false);
    Run(2.5f);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE, true);  // cut off before the box opened, as a skip does
    // Giving the same knife again makes the old and new boxes alike by name, so the checks below
    // go by the number of holders and by which box the new model belongs to.
    Chest::Instance().GivePresent(Item("K_Golden"), nullptr, false, false);  // still not taken: given again
    Run(2.5f);
    ChestRender& render = ChestRender::Instance();
    int holders = 0;
    // The bool adds 0 or 1. Handles to destroyed objects and objects about to be destroyed do not
    // count, so only a box that would really stay is noticed.
    for (const hearth::Handle<hearth::Object>& child : render.SpawnPos()->Children())
        holders += child && !child->IsDestroying();
    EXPECT_EQ(holders, 1);
    hearth::Handle<hearth::Object> box = render.Holder();
    ASSERT_TRUE(box && Screen().presentObj);
    EXPECT_TRUE(Screen().presentObj->IsChildOf(box)) << "the box found is the new present's";
    Screen().openPresentButton->InvokeOnClickAction();
    Run(1.5f);
    // Had the old box been found instead, the tap would have played the opening on it and the new
    // one would have stayed shut.
    EXPECT_EQ(box->Get<hearth::Animator>()->CurrentState().name, "Open");
}

TEST_F(PresentsTest, AGiftForAVideoDeclinedIsKeptForLaterAndReleasesOnce) {
    UIScreens::WaitSquension wait;
    Chest::Instance().GivePresent(Item("K_Guillotine"), nullptr, false, false);
    Run(2.5f);
    ScreenPresent& screen = Screen();
    EXPECT_NE(std::find(events.begin(), events.end(), "offer gift_vozu"), events.end());
    // An aborted video is not an answer: the present stays unresolved, the level end keeps waiting
    // and the offer can still be accepted or declined.
    screen.adsMediator->callbackResult(AdsMediator::ResultMediator::AdsAbort);
    Run(1.f);
    EXPECT_TRUE(UIScreens::waitingSquension);  // the offer stays
    screen.adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
    screen.adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);  // a second answer changes nothing
    // Checked before any tick, so the interstitial opens at the decline itself and not after the
    // fade. The doubled answer still gives 1.
    EXPECT_EQ(Interstitials(), 1);
    Run(1.f);
    EXPECT_FALSE(UIScreens::waitingSquension);
    EXPECT_EQ(Deferred(), (std::vector<std::string>{"K_Guillotine"}));
    EXPECT_FALSE(present->ActiveSelf());
    EXPECT_FALSE(ChestRender::Instance().Holder());

    UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);  // the level end moves on
    UIScreens::WaitSquension again;                             // shown again, declined again: one more interstitial
    Chest::Instance().GivePresent(Item("K_Guillotine"), nullptr, false, false);
    Run(2.5f);
    screen.adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
    // The guard against a second answer lasts for one showing: the first gave 1 interstitial, and
    // this one, answered anew, brings the total to 2.
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(PresentsTest, AnItemForAVideoIsRevealedFirstAndItsDeclineIsReportedAsALoss) {
    Chest::Instance().GivePresent(Item("K_Hunter"), nullptr, false, false);
    // Six seconds without input cover the whole reveal, since this kind of present shows the item
    // before it asks for the video.
    Run(6.f);
    ScreenPresent& screen = Screen();
    EXPECT_TRUE(screen._presentName->Owner().ActiveSelf());  // revealed with no tap
    // The item is visible but not yet earned, so the take button stays hidden while the offer is
    // unanswered.
    EXPECT_FALSE(screen.takePresentButton->Owner().ActiveSelf());
    screen.adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
    Run(1.f);
    EXPECT_NE(std::find(events.begin(), events.end(), "item loss k_hunter"), events.end());
    EXPECT_EQ(Deferred(), (std::vector<std::string>{"K_Hunter"}));
}

TEST_F(PresentsTest, DecliningARevealedItemLeavesTheStageEmptyForTheNextPresent) {
    Chest::Instance().GivePresent(Item("K_Hunter"), nullptr, false, false);
    Run(6.f);
    ScreenPresent& screen = Screen();
    // A handle of the test's own, so that it can tell that the model itself was destroyed and not
    // merely that the screen let go of it.
    hearth::Handle<hearth::Object> model = screen.presentObj;
    ASSERT_TRUE(model);
    ASSERT_FALSE(model->IsChildOf(ChestRender::Instance().Holder()));  // out of its box, beside it
    screen.adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
    Run(1.f);
    EXPECT_FALSE(model);
    EXPECT_FALSE(screen.presentObj);
    // The revealed model stands outside the holder, so removing the holder alone would leave it on
    // the stage for the next present to share.
    EXPECT_TRUE(OnTheStage().empty());

    UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);
    Chest::Instance().GivePresent(Item("K_Golden"), nullptr, false, false);
    Run(2.5f);
    // Exactly one name is expected: the new box. Its model is a child of the box and so does not
    // appear separately.
    EXPECT_EQ(OnTheStage(), (std::vector<std::string>{ChestRender::Instance().Holder()->Name()}));
    ASSERT_TRUE(screen.presentObj);
    EXPECT_TRUE(screen.presentObj->IsChildOf(ChestRender::Instance().Holder()));
}

TEST_F(PresentsTest, APresentWithoutABoxOrAModelStillNamesItselfAndResolvesOnce) {
    using Type = Inventory::Item::ShowPresentType;
    // The item's name comes from its asset path: Inventory/Items/bare_knife gives bare_knife, so
    // the title key expected below is name_bare_knife. The distinct prefixes would show up a name
    // and a kind that were swapped.
    auto make = [this](std::shared_ptr<Inventory::Item> item, const std::string& name, Type type, bool withModel) {
        item->SetAssetPath("Inventory/Items/" + name);
        item->presentName = "name_" + name;
        item->presentType = "kind_" + name;
        item->showPresentType = type;
        if (withModel) item->model = Item("K_Golden")->model;  // a kind this screen never puts on the stage
        return item;
    };
    struct Case {
        std::shared_ptr<Inventory::Item> item;
        // The free gift box makes no offer, so its value here is never used.
        AdsMediator::ResultMediator answer;  ///< To the offer, when there is one.
        bool taken;
    } cases[] = {
        {make(std::make_shared<Inventory::Knife>(), "bare_knife", Type::GiftBoxFree, false),
         AdsMediator::ResultMediator::AdsDone, true},
        {make(std::make_shared<Inventory::Character>(), "guest", Type::GiftBoxReward, true),
         AdsMediator::ResultMediator::AdsDone, true},
        {make(std::make_shared<Inventory::Plate>(), "bare_plate", Type::ItemReward, false),
         AdsMediator::ResultMediator::NoThanks, false},
    };
    ScreenPresent& screen = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->Name());
        std::vector<bool> answers;
        UIScreens::WaitSquension wait;
        Chest::Instance().GivePresent(
            c.item, [&answers](bool taken) { answers.push_back(taken); }, false, false);
        Run(2.5f);
        // With nothing on the stage there is no animation to wait for, and the screen still has to
        // go on to the name and the answer.
        EXPECT_FALSE(screen.presentObj);
        EXPECT_FALSE(ChestRender::Instance().Holder());
        // The kinds take input at different points: a free box opens on a tap, a reward box on the
        // finished video, and a reward item reveals itself and is answered only after its name is
        // shown.
        if (c.item->showPresentType == Type::GiftBoxFree) {
            ASSERT_TRUE(screen.openPresentButton->Owner().ActiveSelf());
            screen.openPresentButton->InvokeOnClickAction();
        } else if (c.item->showPresentType == Type::GiftBoxReward) {
            screen.adsMediator->callbackResult(c.answer);
        }
        Run(5.f);
        EXPECT_TRUE(screen._presentName->Owner().ActiveSelf());
        EXPECT_EQ(screen._presentName->key, "name_" + c.item->Name());
        EXPECT_EQ(screen._presentTypeTitle->key, "kind_" + c.item->Name());
        if (c.item->showPresentType == Type::ItemReward) screen.adsMediator->callbackResult(c.answer);
        if (c.taken) {
            ASSERT_TRUE(screen.takePresentButton->Owner().ActiveSelf());
            screen.takePresentButton->InvokeOnClickAction();
            // The second tap lands before the fade has ended. The answers list must still hold one
            // entry.
            screen.takePresentButton->InvokeOnClickAction();
        }
        Run(1.f);
        EXPECT_EQ(answers, std::vector<bool>{c.taken});
        EXPECT_FALSE(UIScreens::waitingSquension);
        // A fresh wait started after the release acts as a detector: a late second release would
        // lower the flag within the next second.
        UIScreens::WaitSquension next;  // no second release comes
        Run(1.f);
        EXPECT_TRUE(UIScreens::waitingSquension);
        EXPECT_FALSE(present->ActiveSelf());
        EXPECT_EQ(Database::IsOwned(c.item->Name()), c.taken);
        // Ends the detector's wait by hand, so the next case does not start with a wait left over
        // from this one.
        UIScreens::NextSquension();
        UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);
    }
}

TEST_F(PresentsTest, TheShopsRevealNamesTheItemItWasGivenAndSoundsAsItOpens) {
    Listen();
    ScreenGiveItem& screen = *giveItem->Get<ScreenGiveItem>();
    // This screen gets its item directly and not through GivePresent, so the item has to be set
    // before Show.
    screen.SetItem(Item("K_Cleaver"));
    screen.Show(false);
    Run(3.f);
    // No box is opened, but the item still comes out with the opening's sound, and the knife wakes with its own.
    EXPECT_EQ(Heard(), (std::set<std::string>{"surpriseAppear", "surpriseOpen", "unlockDefault"}));
    EXPECT_EQ(screen._presentName->key, "item_knife_cleaver");
    ASSERT_TRUE(screen.presentObj);
    EXPECT_FLOAT_EQ(screen.presentObj->LocalScale().x, 1.f);
    screen.takePresentButton->InvokeOnClickAction();
    Run(1.f);
    EXPECT_FALSE(giveItem->ActiveSelf());
    EXPECT_FALSE(ChestRender::Instance().Holder());
}

TEST_F(PresentsTest, TheLevelsRewardItemIsShownOnlyAndEitherAnswerReleasesOnce) {
    // The reward screen takes its item from the current level, so the test builds a Runtime whose
    // one location holds a single level with that reward.
    world.Create("Level")->Add<Runtime>();
    auto level = std::make_shared<LevelData>();
    level->_rewardItem = Item("K_Samurai");
    Runtime::Instance().locations = {{ABVersion::A, {level}}};
    ScreenRewardItem& screen = *rewardItem->Get<ScreenRewardItem>();
    Listen();
    // Both answers run on the same screen object, so the second round also shows that the first
    // left no state, sound index or holder behind.
    for (auto result : {AdsMediator::ResultMediator::AdsDone, AdsMediator::ResultMediator::NoThanks}) {
        SCOPED_TRACE(static_cast<int>(result));
        UIScreens::WaitSquension wait;
        screen.Show(false);
        Run(3.5f);
        EXPECT_EQ(Heard().count("surpriseOpen"), 1u);
        EXPECT_EQ(screen._presentName->key, "item_knife_samurai");
        ASSERT_TRUE(screen.adsMediator->Owner().ActiveSelf());
        screen.adsMediator->callbackResult(result);
        // A finished video does not release the level end by itself; the tap on the take button
        // does. A decline releases without a further tap.
        if (result == AdsMediator::ResultMediator::AdsDone) {
            EXPECT_TRUE(UIScreens::waitingSquension);
            ASSERT_TRUE(screen.takePresentButton->Owner().ActiveSelf());
            screen.takePresentButton->InvokeOnClickAction();
        }
        Run(1.f);
        EXPECT_FALSE(UIScreens::waitingSquension);
        EXPECT_FALSE(rewardItem->ActiveSelf());
        EXPECT_FALSE(ChestRender::Instance().Holder());
    }
    EXPECT_FALSE(Database::IsOwned("K_Samurai"));
    // Whole strings are compared, so a loss event, worded like the one for K_Hunter, is not
    // counted. Two showings therefore give one item event.
    EXPECT_EQ(std::count(events.begin(), events.end(), "item k_samurai"), 1);
}

TEST_F(PresentsTest, TheIdleRoomsPresentWithoutAModelStillOpensNamesAndAnswersOnce) {
    std::vector<bool> answers;
    Chest::Instance().GivePresent(
        Item("M_2Decorating"), [&answers](bool taken) { answers.push_back(taken); }, false, true);
    // The fourth argument of GivePresent sends the present to the idle room's own screen instead
    // of the level's present screen.
    ScreenIdlePresent& screen = *idle->Get<ScreenIdlePresent>();
    ASSERT_TRUE(screen.IsShowing());
    Run(1.5f);
    EXPECT_FALSE(screen.presentObj);  // the dish has no model: the box stands alone
    ASSERT_TRUE(screen.openPresentButton->Owner().ActiveSelf());
    screen.openPresentButton->InvokeOnClickAction();
    Run(4.f);
    EXPECT_EQ(screen._presentName->key, "item_mechanic_decorating");
    EXPECT_EQ(screen._presentTypeTitle->key, "item_kind_mechanic");
    ASSERT_TRUE(screen.takePresentButton->Owner().ActiveSelf());
    screen.takePresentButton->InvokeOnClickAction();
    // Taps twice on purpose: the room must hear one answer, and the list below would show a
    // second.
    screen.takePresentButton->InvokeOnClickAction();
    Run(1.f);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(Database::IsOwned("M_2Decorating"));
    EXPECT_FALSE(idle->ActiveSelf());
}

// The answer is in the store from the tap on: a game killed during the closing fade keeps the present taken or
// declined, and the level end is still released once, after the fade.
TEST_F(PresentsTest, TheAnswerIsSavedAtTheTapSoAKillDuringTheFadeLosesNothing) {
    // Reads the text through a new SaveStore and not through PlayerData, so it sees what a
    // restarted game would find, not what is merely held in memory.
    auto stored = [](const char* key) { return SaveStore().GetText(key); };
    {
        UIScreens::WaitSquension wait;
        Chest::Instance().GivePresent(Item("K_Golden"), nullptr, false, false);
        ScreenPresent& screen = Screen();
        Run(2.5f);
        screen.openPresentButton->InvokeOnClickAction();
        Run(4.5f);
        ASSERT_TRUE(screen.takePresentButton->Owner().ActiveSelf());
        screen.takePresentButton->InvokeOnClickAction();
        // A single tick is far shorter than the closing fade, so an answer saved only at the end
        // of the fade would be missing from the store here.
        world.Tick();
        EXPECT_NE(stored("Items").find("K_Golden"), std::string::npos);
        EXPECT_NE(stored("currentKnife").find("K_Golden"), std::string::npos);
        EXPECT_TRUE(UIScreens::waitingSquension) << "released only after the fade";
        Run(1.f);
        EXPECT_FALSE(UIScreens::waitingSquension);
        EXPECT_EQ(std::count_if(PlayerData::Instance().inventory.Value().begin(),
                                PlayerData::Instance().inventory.Value().end(),
                                [](const PlayerData::Item& item) { return item.name == "K_Golden"; }),
                  1)
            << "saved once, not again by the release";
    }
    UIScreens::Instance().GoToScreen(TypeScreen::NONE, false);
    {
        UIScreens::WaitSquension wait;
        Chest::Instance().GivePresent(Item("K_Guillotine"), nullptr, false, false);
        Run(2.5f);
        Screen().adsMediator->callbackResult(AdsMediator::ResultMediator::NoThanks);
        world.Tick();
        EXPECT_NE(stored("DeferredItems").find("K_Guillotine"), std::string::npos);
        EXPECT_TRUE(UIScreens::waitingSquension);
        Run(1.f);
        // The list holds the name once, so the release after the fade does not store the declined
        // present a second time.
        EXPECT_EQ(Deferred(), (std::vector<std::string>{"K_Guillotine"}));
    }
    std::vector<bool> answers;
    Chest::Instance().GivePresent(
        Item("M_2Decorating"), [&answers](bool taken) { answers.push_back(taken); }, false, true);
    ScreenIdlePresent& idleScreen = *idle->Get<ScreenIdlePresent>();
    Run(1.5f);
    idleScreen.openPresentButton->InvokeOnClickAction();
    Run(4.f);
    idleScreen.takePresentButton->InvokeOnClickAction();
    // The idle screen keeps the same order as the level's: the item is stored at the tap, and the
    // callback follows after the fade.
    world.Tick();
    EXPECT_NE(stored("Items").find("M_2Decorating"), std::string::npos);
    EXPECT_TRUE(answers.empty()) << "the room hears the answer after the fade";
    Run(1.f);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

}  // namespace
