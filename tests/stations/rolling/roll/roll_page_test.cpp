// The Game/Roll console page edits the rolling tuning at once and refuses entries that are not finite numbers.

#include "core/conductors/debug/roll_page.h"

#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/roll/roll_settings.h"
#include "stations/rolling/speed/x_system.h"

#include "platform/base/statics.h"
#include "platform/console/console.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

// Finds a widget by category and exact title; with duplicate titles the first one wins. An unknown
// title records a failure and returns one shared blank widget, so the caller still gets a valid
// reference. A found widget belongs to the view, so the reference is good only while the view
// lives.
hearth::ConsoleWidget& Input(hearth::ConsoleView& view, const std::string& category, const std::string& title) {
    hearth::ConsoleCategory* found = view.FindCategory(category);
    EXPECT_NE(found, nullptr) << category;
    for (hearth::ConsoleWidget& widget : found->widgets)
        if (widget.title == title) return widget;
    ADD_FAILURE() << category << " / " << title;
    static hearth::ConsoleWidget none;
    return none;
}

TEST(RollPage, EntriesChangeTheTuningAtOnceAndOthersLeaveItAlone) {
    RollSettingsPage page;
    page.Execute(hearth::Console::Instance());
    ASSERT_TRUE(page.settingsView);
    EXPECT_TRUE(page.keepOpen);
    hearth::ConsoleView& view = *page.settingsView;

    // Each value points at the live tuning variable itself, so an edit through the page shows up
    // there without a getter; was is the value expected before any edit.
    struct Case {
        const char* category;
        const char* title;
        float* value;
        float was;
    } cases[] = {{"Roll Move", "Move Speed", &RollMover::moveSpeed, 5.f},
                 {"Roll Move", "Speed 2", &RollSettings::speeds[2], 10.f},
                 {"Roll Move", "Dive Speed", &RollMover::diveSpeed, 15.f},
                 {"Roll Scale / Touch Min", "Scale Y", &Roll::touchMinYScale, 0.8f},
                 {"Roll Scale / Touch Max", "Scale X", &Roll::touchMaxXScale, 0.8f},
                 {"Roll Surfaces Scales / Octopus v. B", "Scale Y", &RollMover::scales()[12].yForce, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        hearth::ConsoleWidget& input = Input(view, c.category, c.title);
        ASSERT_TRUE(input.onChange);
        EXPECT_EQ(std::stof(input.text), c.was);
        // Words, non-finite numbers, an empty entry, a number too large for a float and two
        // numbers in one entry must each leave the value exactly as it was.
        for (const char* refused : {"fast", "nan", "inf", "-inf", "", "1e999", "3 4"}) {
            input.onChange(refused);
            EXPECT_EQ(*c.value, c.was) << refused;
        }
        // Spaces around a number are allowed, unlike the one inside "3 4". 7.5 has an exact float
        // form, so plain equality holds.
        input.onChange(" 7.5 ");
        EXPECT_EQ(*c.value, 7.5f);
    }
    // The first row is for every version.
    EXPECT_NE(view.FindCategory("Roll Surfaces Scales / All v. A, B, C, D"), nullptr);
}

TEST(RollPage, TheSpeedInputsSetTheRunningSpeedSystemsStagesFromTheTable) {
    hearth::World world;
    XSystem& system = world.Create("Speed")->Add<XSystem>();
    for (int i = 0; i < 4; ++i) system.stages.push_back(std::make_shared<Speed0>());
    // The system is published before the page is built, because building it already hands the
    // stages their speeds.
    XSystem::Instance(&system);

    RollSettingsPage page;
    page.Execute(hearth::Console::Instance());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(system.stages[i]->speed(), RollSettings::speeds[i]) << "built";

    hearth::ConsoleWidget& input = Input(*page.settingsView, "Roll Move", "Speed 1");
    input.onChange("14");
    EXPECT_EQ(system.stages[1]->speed(), 14.f);
    // A refused entry still hands the stage the table's speed.
    system.stages[1]->speed(3.f);
    // The table still holds 14 from the accepted entry, so the stage goes from 3 back to 14.
    input.onChange("fast");
    EXPECT_EQ(system.stages[1]->speed(), 14.f);
    EXPECT_EQ(system.stages[2]->speed(), RollSettings::speeds[2]);

    // Without a running system only the table changes.
    XSystem::Instance(nullptr);
    // The system object is still alive, only unpublished: the table moves to 11 while its stage
    // keeps 14.
    input.onChange("11");
    EXPECT_EQ(RollSettings::speeds[1], 11.f);
    EXPECT_EQ(system.stages[1]->speed(), 14.f);
    RollSettings::speeds[1] = 9.f;
}

TEST(RollPage, ARowsInputsStillReachTheTableAfterTheTuningIsReset) {
    RollSettingsPage page;
    page.Execute(hearth::Console::Instance());
    // The input is taken before the reset and used after it, so its callback has to reach the row
    // as the table stands at that moment.
    hearth::ConsoleWidget& input = Input(*page.settingsView, "Roll Surfaces Scales / Octopus v. B", "Duration");
    hearth::statics::ResetAll();
    input.onChange("2.5");
    EXPECT_EQ(RollMover::RowFor(IngredientTypes::Octopus).duration, 2.5f);
    hearth::statics::ResetAll();
    EXPECT_EQ(RollMover::RowFor(IngredientTypes::Octopus).duration, 0.4f);
}

TEST(RollPage, TheConsoleOpensItUnderGameRollAndStaysOpen) {
    hearth::Console& console = hearth::Console::Instance();
    // The console is shared by the whole process, so it is reset before and after to keep pages
    // from carrying over between tests.
    console.Reset();
    console.RegisterBuiltIn();
    console.Show();
    ASSERT_TRUE(console.Run("Game/Roll"));
    EXPECT_TRUE(console.IsVisible());
    ASSERT_NE(console.Top(), nullptr);
    EXPECT_NE(console.Top()->FindCategory("Roll Move"), nullptr);
    console.Reset();
}

}  // namespace
