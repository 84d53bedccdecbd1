#pragma once
// The debug console's page of screens that only stations or nothing in the level cycle show: each stage HUD and the
// pour HUD (with a sample progress bar), the nigiri tips, the plate choice with each look of its next button, and
// the win and fail screens.

#include "platform/console/console.h"
#include "platform/scene/handle.h"

#include <memory>

class ScreensCommand : public hearth::ConsoleCommand {
public:
    static constexpr const char* kSampleBar = "ui/widgets/phase_progress_bar";

    std::string MenuPath() const override { return "Game/Screens"; }
    void Execute(hearth::Console& console) override;

    std::shared_ptr<hearth::ConsoleView> screensView;

private:
    /// Hides whatever an earlier button of this page showed.
    void HideStageScreens();
    /// A bar under the HUD's anchor, eased a little past the bad border.
    void PlaceSampleBar(hearth::Object* anchor);

    hearth::Handle<hearth::Object> sampleBar_;
};
