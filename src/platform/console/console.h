#pragma once
// The debug console: a log page and command pages under menu paths ("Game/Level"). A command's page is a stack of
// views made of categories of widgets; running a command may push its view and keep the console open.
//
//     struct LevelCommand : ConsoleCommand {
//         std::string MenuPath() const override { return "Game/Level"; }
//         void Execute(Console& console) override { console.Push(view); keepOpen = true; }
//     };
//     HEARTH_CONSOLE_COMMAND(LevelCommand);

#include "platform/scene/event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hearth {

class Console;

/// One widget of a view.
struct ConsoleWidget {
    enum class Kind { Button, Checkbox, Dropdown, TextInput, Text };
    Kind kind = Kind::Button;
    std::string title;
    std::string icon;                          ///< Buttons: a short name ("left", "right"), drawn as an arrow or mark.
    bool checked = false;                      ///< Checkbox.
    std::vector<std::string> options;          ///< Dropdown.
    int selected = 0;                          ///< Dropdown.
    std::string text;                          ///< TextInput value, or Text contents (several lines allowed).
    std::function<void()> onClick;             ///< Button.
    std::function<void(bool)> onToggle;        ///< Checkbox.
    std::function<void(int)> onSelect;         ///< Dropdown.
    std::function<void(const std::string&)> onChange;  ///< TextInput: every change.
};

struct ConsoleCategory {
    std::string title;
    std::vector<ConsoleWidget> widgets;

    ConsoleCategory& Button(std::string title, std::function<void()> onClick, std::string icon = {});
    ConsoleCategory& Checkbox(std::string title, bool checked, std::function<void(bool)> onToggle);
    ConsoleCategory& Dropdown(std::string title, std::vector<std::string> options, int selected,
                              std::function<void(int)> onSelect);
    ConsoleCategory& TextInput(std::string title, std::string value, std::function<void(const std::string&)> onChange);
    ConsoleCategory& Text(std::string text);
};

/// A page of categories; its owner may rebuild categories while it is shown.
class ConsoleView {
public:
    explicit ConsoleView(std::string title = {}) : title_(std::move(title)) {}
    ConsoleCategory& Category(std::string title);
    /// Removes every category of this title.
    void RemoveCategory(const std::string& title);
    ConsoleCategory* FindCategory(const std::string& title);
    const std::vector<ConsoleCategory>& Categories() const { return categories_; }
    std::vector<ConsoleCategory>& Categories() { return categories_; }
    const std::string& Title() const { return title_; }
    /// Bumped by changes, so that the console redraws a rebuilt page.
    void Rebuild() { ++version_; }
    std::uint64_t Version() const { return version_; }

private:
    std::string title_;
    std::vector<ConsoleCategory> categories_;
    std::uint64_t version_ = 0;
};

class ConsoleCommand {
public:
    virtual ~ConsoleCommand() = default;
    virtual std::string MenuPath() const = 0;
    virtual void Execute(Console& console) = 0;
    /// Set by Execute to keep the console open after the command ran.
    bool keepOpen = false;
};

class Console {
public:
    static Console& Instance();

    void Show();
    void Hide();
    void Toggle() { IsVisible() ? Hide() : Show(); }
    bool IsVisible() const { return visible_; }
    /// Raised with the new visibility.
    Event<bool> OnVisibilityChanged;

    void Register(std::shared_ptr<ConsoleCommand> command);
    const std::vector<std::shared_ptr<ConsoleCommand>>& Commands() const { return commands_; }
    /// Runs a command by its menu path; false when no command has it. Hides the console unless it keeps it open.
    bool Run(const std::string& menuPath);
    void Push(std::shared_ptr<ConsoleView> view);
    void Pop();
    ConsoleView* Top() const { return views_.empty() ? nullptr : views_.back().get(); }
    std::size_t Depth() const { return views_.size(); }

    struct LogLine {
        int level;
        std::string text;
    };
    const std::vector<LogLine>& Log() const { return log_; }
    void AddLog(int level, std::string text);
    /// Back to no views, no commands and an empty log (commands made by registration come back with
    /// RegisterBuiltIn).
    void Reset();
    /// Registers every command made known with HEARTH_CONSOLE_COMMAND.
    void RegisterBuiltIn();

private:
    bool visible_ = false;
    std::vector<std::shared_ptr<ConsoleCommand>> commands_;
    std::vector<std::shared_ptr<ConsoleView>> views_;
    std::vector<LogLine> log_;
};

namespace detail {
bool AddConsoleCommandMaker(std::function<std::shared_ptr<ConsoleCommand>()> make);
}

}  // namespace hearth

#define HEARTH_CONSOLE_COMMAND(T)                                                          \
    [[maybe_unused]] static const bool hearthConsole_##T = ::hearth::detail::AddConsoleCommandMaker( \
        [] { return std::static_pointer_cast<::hearth::ConsoleCommand>(std::make_shared<T>()); })
