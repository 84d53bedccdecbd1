// The rate-us popup: stars light up to the one picked, rating opens the store page whatever the stars, the buttons
// answer once however often it shows, and the second star row opens the store from its third star.

#include "ui/widgets/rate_us.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test runs the popup built from its content under a canvas in a fresh world, with the URL
// opener replaced by one that only records into opened. storeHost is static, so SetUp gives it a
// value every time; one test below clears it.
class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        // Returning true reports the page as opened. The handler captures this fixture, so it must
        // not outlive it.
        hearth::app::SetOpenUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        WidgetRateUs::storeHost = "https://store.example";
        canvas = world.Create("UI");
        canvas->Add<hearth::ui::RectTransform>();
        popupObject = content.Instantiate("ui/widgets/rate_us", canvas);
        popup = popupObject->Get<WidgetRateUs>();
    }
    // An empty function replaces the handler, which would otherwise keep a dangling pointer to the
    // finished fixture.
    void TearDown() override { hearth::app::SetOpenUrlHandler({}); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // A star counts as lit when its first child is active, so every star in the popup needs at
    // least one child.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& star : popup->stars) lit.push_back(star->Owner().Children().front()->ActiveSelf());
        return lit;
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> canvas, popupObject;
    WidgetRateUs* popup = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RateUsTest, StarsLightToThePickedOneAndRatingOpensTheStoreEvenWithOneStar) {
    popup->Show(false);
    Ticks(90);
    EXPECT_FALSE(popup->activeButton->Owner().ActiveSelf());
    popup->stars[2]->InvokeOnClickAction();
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(popup->activeButton->Owner().ActiveSelf());
    EXPECT_FALSE(popup->disableButton->Owner().ActiveSelf());
    // Picking a lower star after a higher one has to put lights out again: from three lit down to
    // one.
    popup->stars[0]->InvokeOnClickAction();
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));

    popup->activeButton->InvokeOnClickAction();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/store/apps/details?id=com.kelbrindo.app"}));
    Ticks(60);
    EXPECT_TRUE(popup->thanksImageRT->Owner().ActiveSelf());
    Ticks(150);
    EXPECT_FALSE(popupObject->ActiveSelf());
}

TEST_F(RateUsTest, ShownTwiceItsButtonsStillAnswerOnce) {
    popup->Show(false);
    Ticks(10);
    // The popup is closed and given time to go before the second Show, so a click handler added by
    // each Show would now be there twice and open the store twice.
    popup->OnClose();
    Ticks(20);
    popup->Show(false);
    Ticks(90);
    popup->stars[4]->InvokeOnClickAction();
    popup->activeButton->InvokeOnClickAction();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RateUsTest, WithNoStoreHostNothingOpens) {
    WidgetRateUs::storeHost.clear();
    EXPECT_FALSE(WidgetRateUs::OpenStorePage());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, TheSecondRowOpensTheStoreFromItsThirdStarAndOtherwiseArmsTheCloser) {
    popup->Show(true);
    // The row stays inactive while its switcher and five stars are wired, so that whatever runs on
    // activation finds the complete list. The star ids are checked straight after and count from
    // 0.
    hearth::Handle<hearth::Object> row = world.CreateInactive("Row", canvas);
    StarSwitcherDisplay& switcher = row->Add<StarSwitcherDisplay>();
    switcher.widgetRateUs = popup;
    hearth::Handle<hearth::Object> rate = world.Create("Rate", row);
    rate->Add<hearth::ui::RectTransform>();
    switcher._rateButton = &rate->Add<hearth::ui::Button>();
    for (int i = 0; i < 5; ++i) {
        hearth::Handle<hearth::Object> star = world.Create("Star", row);
        star->Add<hearth::ui::RectTransform>();
        star->Add<hearth::ui::Image>();
        star->Add<hearth::ui::Button>();
        switcher._starButtons.push_back(&star->Add<StarDisplay>());
    }
    row->SetActive(true);
    EXPECT_EQ(switcher._starButtons[3]->_starId, 3);

    // The second star opens nothing by itself and leaves the rate button only closing the popup.
    switcher._starButtons[1]->Button()->Click();
    EXPECT_TRUE(opened.empty());
    switcher._rateButton->Click();  // armed to close
    EXPECT_TRUE(opened.empty());
    Ticks(20);
    EXPECT_FALSE(popupObject->ActiveSelf());

    popup->Show(true);
    // The third star opens the store and closes the popup in one click. The rate button then opens
    // the store as well, which makes the second URL.
    switcher._starButtons[2]->Button()->Click();
    EXPECT_EQ(opened.size(), 1u);
    Ticks(20);
    EXPECT_FALSE(popupObject->ActiveSelf());
    switcher._rateButton->Click();  // now armed to open
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
