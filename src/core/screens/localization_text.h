#pragma once
// A label's text by key from the publisher SDK's texts, with optional format values ({0}, {1}, ...). A key with no
// text shows an empty label. Every enabled one follows LocalizationWraper::OnChangeLanguage.

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/label.h"

#include <string>
#include <string_view>
#include <vector>

class LocalizationWraper : public hearth::Component {
public:
    /// Raised when the language changes; the labels look their texts up again.
    static hearth::Event<>& OnChangeLanguage();
};

class LocalizationText : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetKey(std::string newKey);
    /// The format values, already as texts.
    void SetContext(std::vector<std::string> newValues);
    void UpdateText();
    hearth::ui::Label* Label();

    std::string key;
    hearth::Handle<hearth::ui::Label> labelProUGUI;
    std::string text;  ///< The last localized text, before formatting.
    std::vector<std::string> values;
};

/// "{0} of {1}" with the values put in; "{{" and "}}" are braces; a placeholder without a value is left as it is.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& values);
