/*
 * Keeps the debug console's state: commands sorted by menu path, a stack of views and a capped
 * log. Commands announce themselves through makers collected during static initialisation, and
 * RegisterBuiltIn later turns those makers into command objects. Run finds a command by path,
 * executes it and hides the console unless the command asked to stay open. Views carry a version
 * number that tells a reader when to redraw.
 */
#include "platform/console/console.h"
#include "platform/base/statics.h"

#include "platform/base/log.h"

#include <algorithm>

namespace hearth {

namespace {
std::vector<std::function<std::shared_ptr<ConsoleCommand>()>>& Makers() {
    // A static inside the function is built on first use, so makers can be added from static
    // initialisers in other source files, whatever order those run in.
    static std::vector<std::function<std::shared_ptr<ConsoleCommand>()>> makers;
    return makers;
}
constexpr std::size_t kLogLines = 2000;
}  // namespace

bool detail::AddConsoleCommandMaker(std::function<std::shared_ptr<ConsoleCommand>()> make) {
    Makers().push_back(std::move(make));
    // The value carries no news; it lets HEARTH_CONSOLE_COMMAND make this call as the initialiser
    // of a static bool.
    return true;
}

ConsoleCategory& ConsoleCategory::Button(std::string title, std::function<void()> onClick, std::string icon) {
    ConsoleWidget w;
    w.kind = ConsoleWidget::Kind::Button;
    w.title = std::move(title);
    w.icon = std::move(icon);
    w.onClick = std::move(onClick);
    widgets.push_back(std::move(w));
    // Returning the category lets calls be chained; widgets appear in the order of the calls.
    return *this;
}

ConsoleCategory& ConsoleCategory::Checkbox(std::string title, bool checked, std::function<void(bool)> onToggle) {
    ConsoleWidget w;
    w.kind = ConsoleWidget::Kind::Checkbox;
    w.title = std::move(title);
    w.checked = checked;
    w.onToggle = std::move(onToggle);
    widgets.push_back(std::move(w));
    return *this;
}

ConsoleCategory& ConsoleCategory::Dropdown(std::string title, std::vector<std::string> options, int selected,
                                           std::function<void(int)> onSelect) {
    ConsoleWidget w;
    w.kind = ConsoleWidget::Kind::Dropdown;
    w.title = std::move(title);
    w.options = std::move(options);
    w.selected = selected;
    w.onSelect = std::move(onSelect);
    widgets.push_back(std::move(w));
    return *this;
}

ConsoleCategory& ConsoleCategory::TextInput(std::string title, std::string value,
                                            std::function<void(const std::string&)> onChange) {
    ConsoleWidget w;
    w.kind = ConsoleWidget::Kind::TextInput;
    w.title = std::move(title);
    w.text = std::move(value);
    w.onChange = std::move(onChange);
    widgets.push_back(std::move(w));
    return *this;
}

ConsoleCategory& ConsoleCategory::Text(std::string text) {
    ConsoleWidget w;
    w.kind = ConsoleWidget::Kind::Text;
    w.text = std::move(text);
    widgets.push_back(std::move(w));
    return *this;
}

ConsoleCategory& ConsoleView::Category(std::string title) {
    categories_.push_back({std::move(title), {}});
    ++version_;
    // The reference points into a vector, so another Category or RemoveCategory call may
    // invalidate it. Fill one category before adding the next. Widgets added through it do not
    // raise the version; Rebuild does that.
    return categories_.back();
}

void ConsoleView::RemoveCategory(const std::string& title) {
    std::erase_if(categories_, [&](const ConsoleCategory& c) { return c.title == title; });
    ++version_;
}

// Titles need not be unique: this gives the first match, while RemoveCategory takes them all. The
// pointer is valid until the list of categories changes.
ConsoleCategory* ConsoleView::FindCategory(const std::string& title) {
    for (ConsoleCategory& c : categories_)
        if (c.title == title) return &c;
    return nullptr;
}

Console& Console::Instance() {
    static Console console;
    return console;
}

void Console::Show() {
    if (visible_) return;
    // Set before the event is raised, so a listener that asks IsVisible gets the new state. The
    // check above keeps a repeated Show from raising it again.
    visible_ = true;
    OnVisibilityChanged(true);
}

void Console::Hide() {
    if (!visible_) return;
    visible_ = false;
    OnVisibilityChanged(false);
}

void Console::Register(std::shared_ptr<ConsoleCommand> command) {
    if (!command) return;
    std::string path = command->MenuPath();
    // A path belongs to one command: a newcomer replaces the one that had it.
    std::erase_if(commands_, [&](const auto& c) { return c->MenuPath() == path; });
    commands_.push_back(std::move(command));
    std::sort(commands_.begin(), commands_.end(),
              [](const auto& a, const auto& b) { return a->MenuPath() < b->MenuPath(); });
}

bool Console::Run(const std::string& menuPath) {
    for (const auto& command : commands_) {
        if (command->MenuPath() != menuPath) continue;
        // Command objects are reused between runs, so a true left by the last run must not keep
        // the console open this time.
        command->keepOpen = false;
        command->Execute(*this);
        if (!command->keepOpen) Hide();
        return true;
    }
    log::Warning("The console has no command '{}'", menuPath);
    return false;
}

void Console::Push(std::shared_ptr<ConsoleView> view) {
    if (!view) return;
    // Running a page's command twice in a row leaves one copy on the stack. Just the top is
    // compared, so pushing A, B, A gives a depth of 3.
    if (!views_.empty() && views_.back() == view) return;
    views_.push_back(std::move(view));
}

void Console::Pop() {
    if (!views_.empty()) views_.pop_back();
}

void Console::AddLog(int level, std::string text) {
    log_.push_back({level, std::move(text)});
    // Drops the oldest lines: at 2001 entries, one is erased from the front.
    if (log_.size() > kLogLines) log_.erase(log_.begin(), log_.begin() + static_cast<long>(log_.size() - kLogLines));
}

void Console::Reset() {
    // Hidden first, while listeners are still attached, so they hear of it before the event is
    // cleared.
    Hide();
    commands_.clear();
    views_.clear();
    log_.clear();
    OnVisibilityChanged.Clear();
}

void Console::RegisterBuiltIn() {
    // Each call makes new command objects. Calling it again replaces the earlier ones, as Register
    // keeps one per path.
    for (const auto& make : Makers()) Register(make());
}

}  // namespace hearth

// The instance lives until the program ends, so Reset is what empties it before then.
HEARTH_STATIC_RESET([] { ::hearth::Console::Instance().Reset(); });
