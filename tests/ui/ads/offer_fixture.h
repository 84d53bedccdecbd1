#pragma once
// A world with a scripted channel and publisher, and the parts an offer widget drives: a take button, a decline
// button, a loading indicator and an availability mark.

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "core/screens/custom_button.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace offers {

class OfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        channel = hearth::testing::InstallScriptedChannel();
        auto publisher = std::make_unique<hearth::testing::QuietQuibKit>();
        publisher->events = &published;
        QuibKit::Install(std::move(publisher));
        widget = world.Create("Offer");
        take = &world.Create("Take", widget)->Add<CustomButton>();
        decline = &world.Create("No thanks", widget)->Add<CustomButton>();
        progress = world.Create("Spinner", widget);
        available = world.Create("Video mark", widget);
    }
    void TearDown() override {
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// A finger's tap on a button: its click, with the half second of locked input after it.
    static void Tap(CustomButton* button) { button->OnClick(); }
    static bool Usable(CustomButton* button) { return button->Owner().ActiveSelf() && button->IsClickable(); }
    static bool InputOpen() { return UIScreens::Instance().IsInteractable(); }

    hearth::World world;
    hearth::testing::ScriptedChannel* channel = nullptr;
    std::vector<std::string> published;
    hearth::test::LogRecorder log;
    hearth::Handle<hearth::Object> widget;
    CustomButton* take = nullptr;
    CustomButton* decline = nullptr;
    hearth::Handle<hearth::Object> progress;
    hearth::Handle<hearth::Object> available;
};

}  // namespace offers
