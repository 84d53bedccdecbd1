#pragma once
// The Game/Roll page of the debug console: the rolling station's tuning values (the mover's speeds, the speed
// stages' table, the roll's squash and each ingredient's punch pulse), changed at once while the game runs and
// never saved.

#include "platform/console/console.h"

#include <memory>
#include <optional>
#include <string>

class RollSettingsPage : public hearth::ConsoleCommand {
public:
    std::string MenuPath() const override { return "Game/Roll"; }
    /// Builds the page on its first run, keeps the console open and shows it.
    void Execute(hearth::Console& console) override;

    /// The finite number a whole entry reads as; none for any other text, "nan" and "inf" among them.
    static std::optional<float> ReadTuning(const std::string& text);

    std::shared_ptr<hearth::ConsoleView> settingsView;
};
