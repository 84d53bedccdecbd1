/*
 * Builds the console page that tunes the rolling station while it runs. Most inputs write straight
 * into static floats through Keep, so the station sees a new value the next time it reads it. The
 * speed stages hold their own speed, so a change to their table is also pushed to the running
 * XSystem by ApplySpeed.
 */
#include "core/conductors/debug/roll_page.h"

#include "core/conductors/debug/console_numbers.h"

#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/roll/roll_settings.h"
#include "stations/rolling/speed/x_system.h"

#include "platform/base/enum_names.h"

#include <fmt/format.h>

#include <cmath>

HEARTH_CONSOLE_COMMAND(RollSettingsPage);

namespace {

/// An input that keeps a parsed number in `value`; any other text leaves it as it was.
std::function<void(const std::string&)> Keep(float& value) {
    // The capture refers to the caller's float itself, not to the parameter, so it stays valid
    // after Keep returns. That float must live as long as the page, which is why only values in
    // static storage may be passed in.
    return [&value](const std::string& text) {
        if (std::optional<float> read = RollSettingsPage::ReadTuning(text)) value = *read;
    };
}

/// Stage `index` of the running speed system takes its speed from the table.
void ApplySpeed(std::size_t index) {
    XSystem* system = XSystem::Instance();
    if (!system || index >= system->stages.size() || !system->stages[index]) return;
    system->stages[index]->speed(RollSettings::speeds[index]);
}

/// "A, B, C, D" for the versions a row is meant for.
std::string Versions(ABVersion version) {
    std::string text;
    for (const auto& [name, value] : hearth::EnumNames<ABVersion>::Get()) {
        // Versions are compared as bit flags, so a row can belong to several. If A were 1 and B
        // were 2, a row with 3 would read "A, B". An entry whose value is 0 shares no bit with
        // anything and is never listed.
        if ((static_cast<int>(version) & static_cast<int>(value)) == 0) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

}  // namespace

std::optional<float> RollSettingsPage::ReadTuning(const std::string& text) { return ReadConsoleNumber(text); }

void RollSettingsPage::Execute(hearth::Console& console) {
    if (!settingsView) {
        settingsView = std::make_shared<hearth::ConsoleView>("Roll");
        hearth::ConsoleCategory& move = settingsView->Category("Roll Move");
        move.TextInput("Move Speed", fmt::format("{}", RollMover::moveSpeed), Keep(RollMover::moveSpeed));
        for (std::size_t i = 0; i < RollSettings::speeds.size(); ++i) {
            // Building the page already pushes the table into the running stages, so the number
            // shown and the speed in use agree from the start.
            ApplySpeed(i);
            move.TextInput(fmt::format("Speed {0}", i), fmt::format("{}", RollSettings::speeds[i]),
                           [i](const std::string& text) {
                               // This needs its own callback instead of Keep because storing the
                               // number is not enough: the stage must be told as well. After
                               // unreadable text the table is unchanged and its old value is
                               // simply applied again.
                               if (std::optional<float> read = ReadTuning(text)) RollSettings::speeds[i] = *read;
                               ApplySpeed(i);
                           });
        }
        move.TextInput("Deck Influance Speed", fmt::format("{}", RollMover::deckInfluanceSpeed),
                       Keep(RollMover::deckInfluanceSpeed))
            .TextInput("Rest Speed", fmt::format("{}", RollMover::restSpeed), Keep(RollMover::restSpeed))
            .TextInput("Dive Speed", fmt::format("{}", RollMover::diveSpeed), Keep(RollMover::diveSpeed));

        // The console draws categories flat: a sub-category is titled under its parent's name.
        settingsView->Category("Roll Scale / Touch Min")
            .TextInput("Duration", fmt::format("{}", Roll::touchMinDuration), Keep(Roll::touchMinDuration))
            .TextInput("Scale Y", fmt::format("{}", Roll::touchMinYScale), Keep(Roll::touchMinYScale))
            .TextInput("Scale X", fmt::format("{}", Roll::touchMinXScale), Keep(Roll::touchMinXScale));
        settingsView->Category("Roll Scale / Touch Max")
            .TextInput("Duration", fmt::format("{}", Roll::touchMaxDuration), Keep(Roll::touchMaxDuration))
            .TextInput("Scale Y", fmt::format("{}", Roll::touchMaxYScale), Keep(Roll::touchMaxYScale))
            .TextInput("Scale X", fmt::format("{}", Roll::touchMaxXScale), Keep(Roll::touchMaxXScale));
        // The table is static and never resized, so its rows stay where the inputs point.
        for (RollMover::ScaleSettings& row : RollMover::scales()) {
            settingsView
                ->Category(
                    fmt::format("Roll Surfaces Scales / {0} v. {1}", hearth::EnumName(row.type), Versions(row.version)))
                .TextInput("Duration", fmt::format("{}", row.duration), Keep(row.duration))
                .TextInput("Scale X", fmt::format("{}", row.xForce), Keep(row.xForce))
                .TextInput("Scale Y", fmt::format("{}", row.yForce), Keep(row.yForce));
        }
    }
    keepOpen = true;
    console.Push(settingsView);
}
