#pragma once
// Holds the decorating-rate bar of the stage that plays: each showing makes a fresh bar (the last one goes a moment
// later, once it has shrunk away), so a stage never starts from the previous one's level.

#include "ui/widgets/decorate_progress_bar.h"

#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>

class WidgetDecoratingRate : public hearth::Component, public IScreenElement {
public:
    /// How long a replaced bar stays before it goes.
    static constexpr float kOldBarSeconds = 0.4f;

    void Describe(hearth::Fields& fields) override;

    void Show(bool immediately) override;
    /// Hides the bar; the widget itself stays on. Without a bar it does nothing.
    void Hide(bool immediately) override;
    bool IsShowing() const override;

    /// The current bar, or none (before the first showing, or when the template holds none).
    ::DecorateProgressBar* DecorateProgressBar() const { return bar_.Get(); }

    std::shared_ptr<hearth::Template> barTemplate;  ///< Holds a DecorateProgressBar.

private:
    hearth::Handle<::DecorateProgressBar> bar_;
};
