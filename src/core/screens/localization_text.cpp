/*
 * Shows the localized message for a key on a screen label or, without one, on a world label. The
 * text is rebuilt when the component is enabled, when its key or values change, and when the
 * shared language event is raised while it is enabled. FormatComposite fills numbered placeholders
 * from the values before line breaks are converted.
 */
#include "core/screens/localization_text.h"

#include "platform/scene/object.h"
#include "platform/screen/world_label.h"
#include "platform/sdk/quibkit.h"

#include <cctype>

HEARTH_COMPONENT(LocalizationText);
HEARTH_COMPONENT(LocalizationWraper);

hearth::Event<>& LocalizationWraper::OnChangeLanguage() {
    // Made on the first call and shared by all callers, so there is one event for the whole
    // program.
    static hearth::Event<> changed;
    return changed;
}

void LocalizationText::Describe(hearth::Fields& f) {
    f("key", key);
    f("labelProUGUI", labelProUGUI);
}

void LocalizationText::OnEnable() {
    Label();
    // Refreshed on each enable because a language change while disabled does not reach this
    // component.
    UpdateText();
    LocalizationWraper::OnChangeLanguage().Subscribe(this, &LocalizationText::UpdateText);
}

void LocalizationText::OnDisable() {
    LocalizationWraper::OnChangeLanguage().Unsubscribe(this, &LocalizationText::UpdateText);
}

hearth::ui::Label* LocalizationText::Label() {
    if (!labelProUGUI) labelProUGUI = Owner().Get<hearth::ui::Label>();
    return labelProUGUI.Get();
}

void LocalizationText::SetKey(std::string newKey) {
    key = std::move(newKey);
    UpdateText();
}

void LocalizationText::SetContext(std::vector<std::string> newValues) {
    values = std::move(newValues);
    UpdateText();
}

void LocalizationText::UpdateText() {
    std::string shown;
    // An unknown key leaves the shown text empty, which blanks the label, while the text member
    // keeps its earlier message.
    if (QuibKit::hasLocalizedMessage(key)) {
        text = QuibKit::getLocalizedString(key);
        // Without values the message skips formatting, so doubled braces in it stay doubled.
        shown = values.empty() ? text : FormatComposite(text, values);
        // Looks for a backslash followed by the letter n, two characters, not a real line break.
        // The search goes on 4 characters later, just past the inserted tag.
        for (std::size_t at = shown.find("\\n"); at != std::string::npos; at = shown.find("\\n", at + 4))
            shown.replace(at, 2, "<br>");
    }
    if (hearth::ui::Label* label = Label()) label->SetText(shown);
    // signs in the world carry a world label instead of a screen one
    else if (auto* world = Owner().Get<hearth::WorldLabel>())
        world->text = shown;
}

// Replaces {index} with the value at that index: "{0} of {1}" with 3 and 10 gives "3 of 10". What
// follows a colon or comma inside the braces is dropped, so "{1:N0}" also gives plain 10. Anything
// that doesn't fit the pattern is copied as it stands.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A doubled brace stands for one literal brace, so "{{0}}" comes out as "{0}" and is not
        // filled in.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            // When a closing brace is found, the digit scan stops there at the latest, so the
            // character after the digits can be read within the text.
            std::size_t close = format.find('}', i);
            std::size_t digits = i + 1;
            while (digits < format.size() && std::isdigit(static_cast<unsigned char>(format[digits]))) ++digits;
            // More digits than any list could index are left as text (and could not be read as a number).
            if (close != std::string_view::npos && digits > i + 1 && digits - i - 1 <= 9 &&
                (format[digits] == '}' || format[digits] == ':' || format[digits] == ',')) {
                std::size_t index = std::stoul(std::string(format.substr(i + 1, digits - i - 1)));
                // An index beyond the list falls through to the plain copy: with two values "{5}"
                // stays "{5}".
                if (index < values.size()) {
                    out += values[index];
                    // Moves to the closing brace; the loop's own step then passes it.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
