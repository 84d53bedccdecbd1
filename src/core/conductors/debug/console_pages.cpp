/*
 * Opens the debug console's pages: an Execute builds its view on the first run, keeps it in a
 * member, and pushes that same view again on later runs. Buttons and inputs change the game
 * through its singletons and static settings. They look these up at the moment of the press
 * instead of capturing widgets or palette rows, because a view can outlive the scene it was built
 * in. Text typed by the tester goes through the readers of console_numbers.h. Where a page changes
 * saved player data, it writes the value, saves it, and only then reloads the scene or redraws
 * itself.
 */
#include "core/conductors/debug/console_pages.h"

#include "core/audio/vibration_initiator.h"
#include "core/conductors/debug/console_numbers.h"
#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/level/ab_manager.h"
#include "core/level/person_emotion.h"
#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/tutorials/tutorial_overlays.h"
#include "ui/tutorials/widget_tutorial.h"
#include "ui/widgets/customer_rating.h"

#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/content/scene_loader.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

HEARTH_CONSOLE_COMMAND(LevelCommand);
HEARTH_CONSOLE_COMMAND(DataBaseCommand);
HEARTH_CONSOLE_COMMAND(OrderResultSettings);
HEARTH_CONSOLE_COMMAND(VersionCommand);
HEARTH_CONSOLE_COMMAND(VibrationSettings);
HEARTH_CONSOLE_COMMAND(TutorialsCommand);

void LevelCommand::Execute(hearth::Console& console) {
    // The buttons capture the command itself, so the command must live at least as long as the
    // view it holds.
    if (!levelView) {
        levelView = std::make_shared<LevelView>();
        levelView->Category("LoadLevel")
            .Button(
                "Next", [this] { Step(+1); }, "right")
            .Button("Previus", [this] { Step(-1); }, "left");
        BuildInfo();
    }
    keepOpen = true;
    console.Push(levelView);
}

void LevelCommand::BuildInfo() {
    // The old block goes first, otherwise the new text would be added to the one already shown. On
    // the first call there is no such category yet, so the removal has to accept a name it does
    // not find.
    levelView->RemoveCategory(levelView->infoGroup);
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    std::string text = fmt::format("Number: {}", PlayerData::Instance().level.Value());
    // Without level data the four labels are still written with nothing after them, so the block
    // has five lines either way. A level without a present likewise leaves only its last label
    // empty.
    if (level) {
        text += fmt::format("\nLevelType: {}\nOrderType: {}\nChest: {}\nPresent: {}",
                            hearth::EnumName(level->LevelType()), hearth::EnumName(level->OrderType()),
                            hearth::EnumName(level->Chest()), level->present ? level->present->Name() : std::string());
    } else {
        text += "\nLevelType: \nOrderType: \nChest: \nPresent: ";
    }
    // The view keeps a copy of the text next to the category that shows it; both are set from the
    // same string, so they agree after each call.
    levelView->info = text;
    levelView->Category(levelView->infoGroup).Text(text);
    levelView->Rebuild();
}

// The order matters: the new number is stored and saved before the scene reloads, so the scene
// starts from it, and the info block is redrawn last so that its "Number" line shows the new
// value. From level 7, a step of +1 saves 8 and a step of -1 saves 6.
void LevelCommand::Step(int step) {
    if (step > 0)
        hearth::log::Info("Next Level");
    else
        hearth::log::Info("Previus Level");
    PlayerData& player = PlayerData::Instance();
    // The sum goes through SaturatingAdd because a plain signed addition that overflows is
    // undefined behaviour in C++.
    player.level = SaturatingAdd(player.level.Value(), step);
    player.level.Save();
    hearth::SceneLoader::ReloadActive();
    BuildInfo();
}

void DataBaseCommand::Execute(hearth::Console& console) {
    if (!dataBaseView) {
        dataBaseView = std::make_shared<DataBaseView>();
        dataBaseView->Category("Data base").Button("Unlock All", [] { Database::Instance().GetAllContent(); });
    }
    // This stands outside the first-run block, so the ticks are worked out again at each opening
    // and follow a knife that was changed elsewhere in the meantime.
    BuildKnifes();
    keepOpen = true;
    console.Push(dataBaseView);
}

// Draws the whole knife list again from the catalogue and the saved knife name. Execute calls it,
// and so does each checkbox after a change, which is how the tick moves: the list is rebuilt and
// the name comparison decides anew which box is checked.
void DataBaseCommand::BuildKnifes() {
    dataBaseView->RemoveCategory(dataBaseView->actionGroup);
    hearth::ConsoleCategory& knifes = dataBaseView->Category(dataBaseView->actionGroup);
    // This refers to the saved name instead of copying it. Nothing in the loop writes to the
    // player data; the callbacks that do so run later, on a click.
    const std::string& current = PlayerData::Instance().currentKnife.Value().name;
    for (const std::shared_ptr<Inventory::Knife>& knife : Database::Instance().GetItemsByType<Inventory::Knife>()) {
        std::string name = knife->Name();
        // The new state of the box is ignored: a click selects this knife either way. Unticking
        // the knife in hand writes the same name again, and the rebuild ticks it once more, so the
        // page cannot leave the player without a knife. The name is captured by value because the
        // loop's string is gone when the click comes.
        knifes.Checkbox(name, name == current, [this, name](bool) {
            PlayerData& player = PlayerData::Instance();
            player.currentKnife.Value().name = name;
            player.currentKnife.Save();
            // The rebuild comes last because it removes the category this checkbox belongs to; the
            // captured name is not needed after it.
            BuildKnifes();
        });
    }
    dataBaseView->Rebuild();
}

void VersionCommand::Execute(hearth::Console& console) {
    if (!versionView) {
        versionView = std::make_shared<hearth::ConsoleView>("Version");
        std::vector<std::string> names;
        // Stays 0 if the running version has no entry in the name table, and the dropdown then
        // starts on its first name.
        int selected = 0;
        ABVersion running = ABManager::Instance().Version();
        for (const auto& [name, value] : hearth::EnumNames<ABVersion>::Get()) {
            // The size is read before the name is added, so it equals the position the name is
            // about to get: for the third entry the list holds two names and the index is 2.
            if (value == running) selected = static_cast<int>(names.size());
            names.emplace_back(name);
        }
        versionView->Category("Version").Dropdown("Version", names, selected, [](int index) {
            // The callback walks the same table the names were taken from, so an index in the
            // dropdown is also an index here. Skipping or sorting names above would break that
            // match.
            const auto& values = hearth::EnumNames<ABVersion>::Get();
            // A negative index has to be stopped before the cast below, which would turn it into a
            // huge unsigned number.
            if (index < 0 || index >= static_cast<int>(values.size())) return;
            ABManager::DebugVersion(static_cast<int>(values[static_cast<std::size_t>(index)].second));
            hearth::SceneLoader::ReloadActive();
        });
    }
    keepOpen = true;
    console.Push(versionView);
}

namespace {
/// Keeps an entry in the row at `index` of the scene's palette, if it reads as a number and the row is still there.
std::function<void(const std::string&)> Keeper(std::size_t index, bool intensity) {
    // The callback holds a row number, not a reference, because the palette can change while the
    // page stays. The number is checked at each entry: if five rows shrink to three, entries for
    // rows 3 and 4 are dropped while rows 0 to 2 still work. The flag picks which of the row's two
    // values is updated.
    return [index, intensity](const std::string& text) {
        std::optional<float> value = ReadConsoleNumber(text);
        VibrationInitiator& vibration = VibrationInitiator::Instance();
        std::vector<VibrationInitiator::VibrationPallete>& rows = vibration.VibrationPalletes();
        if (!value || index >= rows.size()) return;
        if (intensity)
            vibration.UpdateIntensityOfIngredient(rows[index], *value);
        else
            vibration.UpdateSharpnessOfIngredient(rows[index], *value);
    };
}
}  // namespace

void VibrationSettings::Execute(hearth::Console& console) {
    if (!settingsView) {
        settingsView = std::make_shared<hearth::ConsoleView>("Vibration");
        const std::vector<VibrationInitiator::VibrationPallete>& rows = VibrationInitiator::Instance().vibrationTypes;
        // The loop index is what ties both inputs of a category to their palette row. The starting
        // texts are formatted here once, when the page is built.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            settingsView->Category(fmt::format("{0} vibration", hearth::EnumName(rows[i].ingredientType)))
                .TextInput("Intensity", fmt::format("{}", rows[i].intensity), Keeper(i, true))
                .TextInput("Sharpnes", fmt::format("{}", rows[i].sharpness), Keeper(i, false));
        }
    }
    keepOpen = true;
    console.Push(settingsView);
}


void OrderResultSettings::Execute(hearth::Console& console) {
    if (!settingsView) {
        settingsView = std::make_shared<hearth::ConsoleView>("OrderResult");
        settingsView->Category("Settings")
            .TextInput("BadEmotionBorder", fmt::format("{}", ScreenOrderCompletion::badResultBorder()),
                       [](const std::string& text) {
                           std::optional<float> value = ReadConsoleNumber(text);
                           // Unlike the vibration inputs, which drop unreadable text, this one
                           // always stores something: "0.4" stores 0.4, while "abc" or an empty
                           // entry stores 0.
                           ScreenOrderCompletion::badResultBorder(value && std::isfinite(*value) ? *value : 0.f);
                       })
            .TextInput("DefaultEmotionBorder", fmt::format("{}", ScreenOrderCompletion::defaultResultBorder()),
                       [](const std::string& text) {
                           // Only whole numbers count here: "12" is stored as 12.0, but "12.5"
                           // does not read as a whole number and stores 0.
                           ScreenOrderCompletion::defaultResultBorder(static_cast<float>(ReadConsoleWhole(text).value_or(0)));
                       });
    }
    keepOpen = true;
    console.Push(settingsView);
}

namespace {
WidgetTutorial* Tip() { return UIScreens::Instance().GetElement<WidgetTutorial>(); }

// Takes a plain function pointer, so the lambdas passed in must not capture anything. The tip is
// looked up at each press, and a press does nothing when the scene has no such widget. The
// reference returned by the chained setters is not used.
void ShowTip(WidgetTutorial& (*show)(WidgetTutorial&)) {
    if (WidgetTutorial* tip = Tip()) show(*tip);
}

// Adds a Show and a Hide button for one overlay type. The type is fixed when the template is
// instantiated, so the callbacks need no captures and find the overlay anew at each press.
template <class Overlay>
void AddOverlay(hearth::ConsoleCategory& category) {
    category.Button("Show", [] {
        if (Overlay* overlay = UIScreens::Instance().GetElement<Overlay>()) overlay->Show(false);
    });
    category.Button("Hide", [] {
        if (Overlay* overlay = UIScreens::Instance().GetElement<Overlay>()) overlay->Hide(false);
    });
}

// The rating is shown before the emoji is asked for, so the burst also works from a hidden rating.
// The rating stays up afterwards until something hides it, such as this page's "Hide the rating"
// button.
void Burst(PersonEmotionType mood) {
    WidgetCustomerRating* rating = UIScreens::Instance().GetElement<WidgetCustomerRating>();
    if (!rating) return;
    rating->Show(false);
    rating->ShowEmoji(static_cast<int>(mood));
}
}  // namespace

void TutorialsCommand::Execute(hearth::Console& console) {
    if (!tutorialsView) {
        tutorialsView = std::make_shared<hearth::ConsoleView>("Tutorials");
        // The tips as their stations show them, a few to a row.
        tutorialsView->Category("Rolling and cutting tips")
            .Button("Hold to roll",
                    [] {
                        ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                            // This tip is marked everlasting, so the "Stop" button in the same
                            // category is the way to end it from this page.
                            return t.ShowTutor("tutorial_hold_to_roll").SetIsEverlasting(true);
                        });
                    })
            .Button("Hold to slice",
                    [] {
                        ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                            return t.ShowTutor("tutorial_hold_to_slice").SetWindowPosition(0, 500);
                        });
                    })
            .Button("Stop", [] {
                if (WidgetTutorial* tip = Tip()) tip->StopTutoral(false);
            });
        tutorialsView->Category("Knife and grater tips")
            .Button("Knife, fish",
                    [] {
                        ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                            return t.ShowTutor("tutorail_move_the_knife_fish").SetWindowPosition(0, 500);
                        });
                    })
            .Button("Knife, line",
                    [] {
                        ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                            return t.ShowTutor("tutorail_move_the_knife").SetWindowPosition(0, 500);
                        });
                    })
            .Button("Food", [] {
                ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                    return t.ShowTutor("select_food").SetWindowPosition(0, 500);
                });
            });
        tutorialsView->Category("Topping tips")
            .Button("Decorator",
                    [] {
                        ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                            return t.ShowTutor("tutorial_select_decorator").SetWindowPosition(0, 500);
                        });
                    })
            .Button(
                "Move it",
                [] {
                    ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                        return t.ShowTutor("tutorial_move_the_decorator").SetTextFontSize(40).SetWindowPosition(0, 500);
                    });
                })
            .Button("Spice",
                    [] {
                        ShowTip([](WidgetTutorial& t) -> WidgetTutorial& {
                            return t.ShowTutor("tutorial_select_topping").SetWindowPosition(0, -300);
                        });
                    })
            .Button("Sprinkle", [] {
                ShowTip([](WidgetTutorial& t) -> WidgetTutorial& { return t.ShowTutor("Hold to Sprinkle"); });
            });
        // Each call gives its overlay a category of its own, since the button names "Show" and
        // "Hide" are the same for all of them.
        AddOverlay<WidgetTutorialFishCutting>(tutorialsView->Category("Fish cutting"));
        AddOverlay<WidgetTutorialNoodles>(tutorialsView->Category("Noodles"));
        AddOverlay<WidgetTutorialRubbing>(tutorialsView->Category("Grating"));
        AddOverlay<WidgetTutorialSoup>(tutorialsView->Category("Soup"));
        AddOverlay<WidgetTutorialWokOpen>(tutorialsView->Category("Noodle box"));
        AddOverlay<WidgetTutorialMoneyCollect>(tutorialsView->Category("Money collect"));
        tutorialsView->Category("Rating bursts")
            .Button("Happy", [] { Burst(PersonEmotionType::Happy); })
            .Button("Plain", [] { Burst(PersonEmotionType::Default); })
            .Button("Sad", [] { Burst(PersonEmotionType::Sad); });
        tutorialsView->Category("Rating effects")
            .Button("Confetti",
                    [] {
                        // Only the particles are played: unlike the bursts above, this does not
                        // show the rating first.
                        if (WidgetCustomerRating* rating = UIScreens::Instance().GetElement<WidgetCustomerRating>())
                            rating->PlayParticles();
                    })
            .Button("Hide the rating", [] {
                if (WidgetCustomerRating* rating = UIScreens::Instance().GetElement<WidgetCustomerRating>())
                    rating->Hide(false);
            });
    }
    keepOpen = true;
    console.Push(tutorialsView);
}
