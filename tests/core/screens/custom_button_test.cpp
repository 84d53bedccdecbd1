// The game's button base: one click per enabling unless reusable, the press scale, the pop-in and the UI lock.

#include "core/screens/custom_button.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

class CustomButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::Handle<hearth::Object> object = world.Create("Button");
        button = &object->Add<CustomButton>();
        button->OnClickAction = [this] { ++clicks; };
        // Twenty frames let the pop-in finish, so each test starts from a button at its full scale
        // of 1.
        for (int i = 0; i < 20; ++i) world.Tick();
    }
    void Click() { button->OnPointerClick({}); }
    hearth::World world;
    CustomButton* button = nullptr;
    int clicks = 0;
};

TEST_F(CustomButtonTest, PopsInWhenEnabledAndClicksOnceUntilEnabledAgain) {
    EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 1.f);
    Click();
    // The second click is swallowed: a button that is not reusable spends its one click on the
    // first.
    Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UIScreens::Instance().IsInteractable());  // locked for half a second
    // Half a second is 30 frames at 60 a second; the extra one keeps the check clear of the exact
    // moment of unlocking.
    for (int i = 0; i < 31; ++i) world.Tick();
    EXPECT_TRUE(UIScreens::Instance().IsInteractable());

    button->Owner().SetActive(false);
    // Switching the object off and on is a new enabling, which gives the click back and starts the
    // pop-in over.
    button->Owner().SetActive(true);
    world.Tick();
    EXPECT_LT(button->Owner().LocalScale().x, 1.2f);  // popping in again
    Click();
    EXPECT_EQ(clicks, 2);

    button->reusable = true;
    button->ResetState();
    for (int i = 0; i < 31; ++i) world.Tick();
    for (int click = 0; click < 2; ++click) {
        Click();
        EXPECT_FALSE(UIScreens::Instance().IsInteractable());  // each click locks for half a second
        for (int i = 0; i < 31; ++i) world.Tick();
        EXPECT_TRUE(UIScreens::Instance().IsInteractable());
    }
    Click();
    Click();
    // Two clicks were counted before, two in the loop and two here. The last one arrives while the
    // lock of the one before still runs, so the lock itself does not stop a direct OnPointerClick
    // on a reusable button.
    EXPECT_EQ(clicks, 6);
}

TEST_F(CustomButtonTest, SinksWhilePressedOnlyWhenClickable) {
    button->OnPointerDown({});
    for (int i = 0; i < 15; ++i) world.Tick();
    EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 0.9f);
    button->OnPointerUp({});
    for (int i = 0; i < 15; ++i) world.Tick();
    EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 1.f);

    button->IsClickable(false);
    // An unclickable button must ignore the press as well as the click, so its scale stays at 1
    // and not 0.9.
    button->OnPointerDown({});
    for (int i = 0; i < 15; ++i) world.Tick();
    EXPECT_FLOAT_EQ(button->Owner().LocalScale().x, 1.f);
    Click();
    EXPECT_EQ(clicks, 0);
    button->InvokeOnClickAction();  // the action alone, even when not clickable
    EXPECT_EQ(clicks, 1);
}

}  // namespace
