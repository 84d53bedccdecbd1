// The ad layer's components: the native-ad rectangle, the cross-promotion items under the channel file's switches,
// and the debug object that only ever clears the readiness override.

#include "services/ads/ad_debug.h"
#include "services/ads/ad_hutui.h"
#include "services/ads/ad_load_msg.h"

#include "support/scripted_channel.h"

#include "core/conductors/boot/game_ctrl.h"
#include "core/conductors/boot/game_test.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// Puts a scripted channel in place of the real one, so a test can read back the calls that the
// components make, and takes it out again at the end.
class AdComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        channel = hearth::testing::InstallScriptedChannel();
    }
    void TearDown() override { Xr::Install(nullptr); }
    hearth::World world;
    hearth::testing::ScriptedChannel* channel = nullptr;
};

// The object is switched on only after adRect is set, because the component does its setup when it
// becomes active. It needs an image to mark the place and adds one if there is none, but keeps it
// disabled, so that the mark never shows in the game.
TEST_F(AdComponentsTest, TheNativeAdRectangleHidesItsMarkAndClosesWhenSwitchedOff) {
    hearth::Handle<hearth::Object> object = world.CreateInactive("Native ad");
    hearth::ui::RectTransform& rect = object->Add<hearth::ui::RectTransform>();
    ZQ::AdLoadMsg& ad = object->Add<ZQ::AdLoadMsg>();
    ad.adRect = &rect;
    object->SetActive(true);
    ASSERT_TRUE(ad.img);
    EXPECT_EQ(ad.img.Get(), object->Get<hearth::ui::Image>()) << "an image is added when there is none";
    EXPECT_FALSE(ad.img->Enabled());
    ad.CloseAd();  // not open: nothing to close
    ad.ShowAd(&ad);
    EXPECT_TRUE(ad.isOpened);
    // Disabling the component has to close the open ad as well, or the channel would go on showing
    // it over a rectangle that is gone.
    ad.SetEnabled(false);
    EXPECT_FALSE(ad.isOpened);
    // A single close call proves that the earlier CloseAd, made before anything was open, did not
    // reach the channel.
    EXPECT_EQ(channel->Take(), (Calls{"OpenNativeAd load_msg", "CloseAd load_msg"}));
}

TEST_F(AdComponentsTest, CrossPromotionItemsStartHiddenAndShowOnlyWhereTheChannelFileAllows) {
    ZQ::GameConfigs configs;
    // The switches are set before the items exist; here icons are forbidden and videos allowed.
    configs.iconPush = false;
    configs.videoPush = true;
    ZQ::GameCtrl::inst().gameConfigs(configs);
    // Each item drives its own push item, found below it.
    auto make = [&](const char* name) {
        hearth::Handle<hearth::Object> object = world.CreateInactive(name);
        hearth::Handle<hearth::Object> item = world.Create("Push item", object);
        item->Add<Xr::PushItem>();
        world.Create("Picture", item);
        return object;
    };
    hearth::Handle<hearth::Object> iconObject = make("Icon"), videoObject = make("Video");
    ZQ::AdHutuiIcon& icon = iconObject->Add<ZQ::AdHutuiIcon>();
    ZQ::AdHutuiVideo& video = videoObject->Add<ZQ::AdHutuiVideo>();
    iconObject->SetActive(true);
    videoObject->SetActive(true);
    ASSERT_TRUE(icon.pushItem && video.pushItem);
    EXPECT_FALSE(icon.pushItem->IsVisible());
    EXPECT_FALSE(video.pushItem->IsVisible());
    icon.SetVisible(true);
    video.SetVisible(true);
    EXPECT_FALSE(icon.pushItem->IsVisible());  // the channel file does not push icons
    EXPECT_TRUE(video.pushItem->IsVisible());
    EXPECT_TRUE(video.pushItem->Owner().Children().front()->ActiveSelf());
    icon.SetVisible(false);
    EXPECT_TRUE(video.pushItem->IsVisible()) << "one item does not hide the other";
    ZQ::AdHutuiIcon& itemless = world.Create("Itemless")->Add<ZQ::AdHutuiIcon>();
    itemless.SetVisible(true);  // no push item: nothing to show
    // SetEnable turns off the component's whole object, whereas SetVisible acts on the push item
    // below it.
    icon.SetEnable(false);
    EXPECT_FALSE(icon.Owner().ActiveSelf());
}

// Two kinds of debug object are told apart: one placed in the world removes itself and leaves the
// override alone, while the one made by inst() clears it. The flag must still be up after the
// first part, or the second would prove nothing.
TEST_F(AdComponentsTest, TheDebugObjectGoesInItsFirstFrameAndTheRunsOneClearsTheOverride) {
    ZQ::GameTest::useDebugAdReady = true;
    hearth::Handle<hearth::Object> placed = world.Create("Placed");
    placed->Add<ZQ::AdDebug>();
    world.Tick();
    world.Tick();
    EXPECT_FALSE(placed);
    EXPECT_TRUE(ZQ::GameTest::useDebugAdReady) << "a stray one clears nothing";

    ZQ::AdDebug& debug = ZQ::AdDebug::inst();
    // The object's own isAdReady starts as true, and still the override ends up switched off.
    EXPECT_TRUE(debug.isAdReady);
    world.Tick();
    world.Tick();
    EXPECT_FALSE(ZQ::GameTest::useDebugAdReady);
}

}  // namespace
