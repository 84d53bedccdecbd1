#pragma once
// The game's pages of the debug console: the level (step it, see what it is), the catalogue (own everything, pick
// the knife), the A/B variant of the next run, the feel of each ingredient's vibration, and the stations' tips and
// the customer's rating emojis on demand. Each page is built on its
// first run and reused after.

#include "platform/console/console.h"

#include <memory>

class LevelCommand : public hearth::ConsoleCommand {
public:
    struct LevelView : hearth::ConsoleView {
        LevelView() : ConsoleView("Level") {}
        std::string infoGroup = "Current Level";  ///< The category, rebuilt each time.
        std::string info;                         ///< What its text shows.
    };
    std::string MenuPath() const override { return "Game/Level"; }
    void Execute(hearth::Console& console) override;
    /// The "Current Level" block, anew.
    void BuildInfo();
    /// Moves the saved level by `step` and starts the scene again from it.
    void Step(int step);

    std::shared_ptr<LevelView> levelView;
};

class DataBaseCommand : public hearth::ConsoleCommand {
public:
    struct DataBaseView : hearth::ConsoleView {
        DataBaseView() : ConsoleView("Data base") {}
        std::string actionGroup = "Knifes";  ///< The knife category, rebuilt each time.
        std::string info;
    };
    std::string MenuPath() const override { return "Game/Invetory"; }
    void Execute(hearth::Console& console) override;
    /// One checkbox per knife of the catalogue, the one in hand checked.
    void BuildKnifes();

    std::shared_ptr<DataBaseView> dataBaseView;
};

class OrderResultSettings : public hearth::ConsoleCommand {
public:
    std::string MenuPath() const override { return "Game/OrderResult"; }
    /// The order result's borders, "BadEmotionBorder" (a decimal number) and "DefaultEmotionBorder" (a whole
    /// number), kept at once; an entry that does not read as its number stores 0.
    void Execute(hearth::Console& console) override;

    std::shared_ptr<hearth::ConsoleView> settingsView;
};

class VersionCommand : public hearth::ConsoleCommand {
public:
    std::string MenuPath() const override { return "Game/ABTesting"; }
    void Execute(hearth::Console& console) override;

    std::shared_ptr<hearth::ConsoleView> versionView;
};

class VibrationSettings : public hearth::ConsoleCommand {
public:
    std::string MenuPath() const override { return "Game/Vibration"; }
    /// A category per palette row of the scene's haptics, "Avocado vibration", with its intensity and sharpness;
    /// an entry that reads as a number is kept at once, any other is ignored.
    void Execute(hearth::Console& console) override;

    std::shared_ptr<hearth::ConsoleView> settingsView;
};

class TutorialsCommand : public hearth::ConsoleCommand {
public:
    std::string MenuPath() const override { return "Game/Tutorials"; }
    /// Each station's tip by its key, each gesture overlay, and a rating burst for each mood, so that they can be
    /// seen without their stations.
    void Execute(hearth::Console& console) override;

    std::shared_ptr<hearth::ConsoleView> tutorialsView;
};
