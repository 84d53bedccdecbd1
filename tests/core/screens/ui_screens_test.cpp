// The screen manager: compositions, popups, the UI lock and the release of waiting steps.

#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A screen element that writes down what it is told; hiding switches its object off, as real screens do.
struct FakeScreen : hearth::Component, IScreenElement {
    std::vector<std::string>* log = nullptr;
    void Show(bool immediately) override {
        Owner().SetActive(true);
        log->push_back("show " + Owner().Name() + (immediately ? " now" : ""));
    }
    void Hide(bool immediately) override {
        Owner().SetActive(false);
        log->push_back("hide " + Owner().Name() + (immediately ? " now" : ""));
    }
    bool IsShowing() const override { return Owner().ActiveSelf(); }
};

class UIScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = world.CreateInactive("Screens");
        root->Add<hearth::ui::Canvas>();
        for (const char* name : {"Start", "Wallet", "Hud", "Exit"}) {
            hearth::Handle<hearth::Object> object = world.Create(name, root);
            object->Add<FakeScreen>().log = &log;
            objects.push_back(object);
        }
        screens = &root->Add<UIScreens>();
        auto compose = [&](TypeScreen type, std::vector<int> which) {
            UIScreens::CompositionScreen composition;
            composition.type = type;
            for (int i : which) composition.elements.push_back({true, objects[i]});
            screens->compositions.push_back(composition);
        };
        compose(TypeScreen::START_GAME, {0, 1});
        compose(TypeScreen::GAME_HUD, {2, 1});
        compose(TypeScreen::EXIT_GAME, {3});
        root->SetActive(true);  // wakes: set up
    }
    hearth::World world;
    hearth::Handle<hearth::Object> root;
    std::vector<hearth::Handle<hearth::Object>> objects;
    UIScreens* screens = nullptr;
    std::vector<std::string> log;
};

TEST_F(UIScreensTest, GoingToAScreenShowsExactlyItsCompositionOnce) {
    EXPECT_EQ(log, (std::vector<std::string>{"hide Start now", "hide Wallet now", "hide Hud now", "hide Exit now"}));
    EXPECT_EQ(&UIScreens::Instance(), screens);
    log.clear();
    screens->GoToScreen(TypeScreen::START_GAME, true);
    screens->GoToScreen(TypeScreen::START_GAME, false);  // already shown: no second Show
    EXPECT_EQ(log, (std::vector<std::string>{"show Start now", "show Wallet now"}));
    log.clear();
    screens->GoToScreen(TypeScreen::GAME_HUD, false);  // the wallet is shared and stays
    EXPECT_EQ(log, (std::vector<std::string>{"hide Start", "show Hud"}));
    EXPECT_EQ(screens->CurrentScreen(), TypeScreen::GAME_HUD);
    log.clear();
    screens->GoToScreen(TypeScreen::WIN_GAME, false);  // no composition: nothing changes but the current screen
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screens->CurrentScreen(), TypeScreen::WIN_GAME);
    screens->GoToScreen(TypeScreen::NONE, false);
    EXPECT_EQ(log, (std::vector<std::string>{"hide Wallet", "hide Hud"}));  // in the order they were shown
    EXPECT_TRUE(screens->ShownElements().empty());
    EXPECT_EQ(screens->GetElement<FakeScreen>()->Owner().Name(), "Start");
}

TEST_F(UIScreensTest, APopupThatClosedItselfIsNotHiddenAgain) {
    screens->PopupScreen(TypeScreen::EXIT_GAME, false);
    objects[3]->SetActive(false);  // the player closed it
    log.clear();
    screens->PopupScreen(TypeScreen::EXIT_GAME, false);
    EXPECT_EQ(log, (std::vector<std::string>{"show Exit"}));
    log.clear();
    screens->PopupScreen(TypeScreen::EXIT_GAME, false);  // still showing: hidden, then shown again
    EXPECT_EQ(log, (std::vector<std::string>{"hide Exit", "show Exit"}));

    log.clear();
    screens->GoToScreen(TypeScreen::PAUSE_HUD, false);
    UIScreens::PopupExit();
    EXPECT_TRUE(log.empty());  // no exit popup over the pause screen
}

TEST_F(UIScreensTest, OverlappingLocksEndWithTheFirstWaitThatEnds) {
    hearth::ui::Canvas* canvas = root->Get<hearth::ui::Canvas>();
    screens->WaitInteractable(0.5f);
    for (int i = 0; i < 12; ++i) world.Tick();  // 0.2 s
    screens->WaitInteractable(0.5f);
    EXPECT_FALSE(screens->IsInteractable());
    EXPECT_FALSE(canvas->ReceivesPointer());
    world.SetTimeScale(0.f);                    // real time: a paused game still unlocks
    for (int i = 0; i < 19; ++i) world.Tick();  // 0.52 s since the first
    EXPECT_TRUE(screens->IsInteractable());
    EXPECT_TRUE(canvas->ReceivesPointer());
}

hearth::Routine Step(std::vector<std::string>* log, std::string name, bool waits) {
    log->push_back(name + " starts");
    if (waits) co_await UIScreens::WaitSquension();
    log->push_back(name + " ends");
}

hearth::Routine EarlyWait(std::vector<std::string>* log) {
    UIScreens::WaitSquension wait;  // made before the work the release may overlap
    log->push_back("opens the screen");
    UIScreens::NextSquension();  // the screen releases at once
    co_await wait;
    log->push_back("went on");
}

TEST_F(UIScreensTest, StepsWaitForTheReleaseAndAnEarlyWaitObjectCatchesAnEarlyRelease) {
    log.clear();
    UIScreens::NextSquension();  // a release with no wait pending is no release for a later wait
    std::vector<hearth::Routine> steps;
    steps.push_back(Step(&log, "pay", true));
    steps.push_back(Step(&log, "loot", false));
    steps.push_back(EarlyWait(&log));
    screens->GoToSquension(std::move(steps));
    for (int i = 0; i < 5; ++i) world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"pay starts"}));
    UIScreens::NextSquension();
    for (int i = 0; i < 5; ++i) world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"pay starts", "pay ends", "loot starts", "loot ends", "opens the screen",
                                             "went on"}));

    log.clear();
    std::vector<hearth::Routine> more;
    more.push_back(Step(&log, "stuck", true));
    more.push_back(Step(&log, "never", false));
    screens->GoToSquension(std::move(more));
    screens->ClearSquension();
    for (int i = 0; i < 5; ++i) world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"stuck starts"}));
    EXPECT_FALSE(UIScreens::waitingSquension);
}

}  // namespace
