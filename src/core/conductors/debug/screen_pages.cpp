/*
 * Shows stage screens on demand, outside the level flow. Most buttons first clear what an earlier
 * one left, then go to a base screen, show their own screen over it and, for the HUDs, hang a
 * sample progress bar on its anchor. The handle in sampleBar_ links these steps: it tells what has
 * to be destroyed and whether a stage HUD with a bar is up.
 */
#include "core/conductors/debug/screen_pages.h"

#include "ui/screens/hud/screen_nigiri_tutorials.h"
#include "ui/screens/hud/screen_plate_switch.h"
#include "ui/screens/hud/screen_pour.h"
#include "ui/screens/hud/stage_hud.h"
#include "ui/widgets/phase_progress_bar.h"

#include "core/conductors/level/runtime.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_CONSOLE_COMMAND(ScreensCommand);

namespace {
template <class T>
void HideIfShown(bool immediately) {
    // A screen missing from the scene is skipped, and so is one already hidden, so this can be
    // called for every screen without knowing which is up.
    if (T* screen = UIScreens::Instance().GetElement<T>(); screen && screen->IsShowing()) screen->Hide(immediately);
}

// Switches to the game HUD first and shows the screen on top of it. Returns null, after a warning,
// when the scene lacks the screen, so callers must test the result; by then the switch to the HUD
// has already happened.
template <class T>
T* ShowOverHud() {
    UIScreens::Instance().GoToScreen(TypeScreen::GAME_HUD, false);
    T* screen = UIScreens::Instance().GetElement<T>();
    if (!screen) {
        hearth::log::Warning("This scene has no {}", typeid(T).name());
        return nullptr;
    }
    screen->Show(false);
    return screen;
}

void ShowPlate(ScreenPlateSwitch::TypeButton look) {
    ScreenPlateSwitch* plate = UIScreens::Instance().GetElement<ScreenPlateSwitch>();
    if (!plate) return;
    // When the plate screen is already up, only the look of its button changes, so a tester can go
    // through the looks without the screen being shown again.
    if (!plate->IsShowing()) {
        ShowOverHud<ScreenPlateSwitch>();
        plate->ShowNextButton(true);
    }
    plate->SetNextButtonAs(look, ScreenPlateSwitch::kPlateAdPlace,
                           [] { hearth::log::Info("The plate screen's next button ran its action"); });
}
}  // namespace

void ScreensCommand::HideStageScreens() {
    if (sampleBar_) hearth::World::Current().Destroy(sampleBar_);
    // The handle is cleared because the plate buttons test it to decide whether there is anything
    // to clear. The fish and pour HUDs are not in the list below: this page enters them with
    // GoToScreen and leaves them by going to another screen.
    sampleBar_ = {};
    HideIfShown<ScreenRollGameplay>(true);
    HideIfShown<ScreenSashimiGameplay>(true);
    HideIfShown<ScreenNigiriGameplay>(true);
    HideIfShown<ScreenNoodlesGameplay>(true);
    HideIfShown<ScreenNigiriTutorials>(true);
    HideIfShown<ScreenPlateSwitch>(true);
}

// Callers run HideStageScreens first: the handle is overwritten here, so an earlier bar would
// otherwise stay in the scene with nothing left to destroy it. The new object is kept even if it
// has no PhaseProgressBar, so it can still be removed later.
void ScreensCommand::PlaceSampleBar(hearth::Object* anchor) {
    hearth::Content* content = hearth::Content::TryCurrent();
    if (!anchor || !content) return;
    sampleBar_ = content->Instantiate(kSampleBar, anchor->Self());
    PhaseProgressBar* bar = sampleBar_ ? sampleBar_->Get<PhaseProgressBar>() : nullptr;
    if (!bar) return;
    bar->Activate(0.f);
    // A single update only eases the bar toward its target, so thirty in a row bring it close to
    // 0.72 at once, without waiting for frames.
    for (int i = 0; i < 30; ++i) bar->UpdatePgrogressBar(0.72f);
}

void ScreensCommand::Execute(hearth::Console& console) {
    if (!screensView) {
        screensView = std::make_shared<hearth::ConsoleView>("Screens");
        // Makes the callback for one stage HUD. The null pointer argument serves only to name the
        // type and is never read. The returned callback captures just the command, so it outlives
        // this local helper.
        auto stage = [this]<class T>(T*) {
            return [this] {
                HideStageScreens();
                if (T* hud = ShowOverHud<T>(); hud && hud->ProgressBarTransform())
                    PlaceSampleBar(&hud->ProgressBarTransform()->Owner());
            };
        };
        screensView->Category("Stage HUD")
            .Button("Roll", stage(static_cast<ScreenRollGameplay*>(nullptr)))
            .Button("Sashimi", stage(static_cast<ScreenSashimiGameplay*>(nullptr)))
            .Button("Nigiri", stage(static_cast<ScreenNigiriGameplay*>(nullptr)))
            .Button("Noodles", stage(static_cast<ScreenNoodlesGameplay*>(nullptr)));
        screensView->Category("Stage screens")
            .Button("Fish cleaning",
                    [this] {
                        HideStageScreens();
                        UIScreens::Instance().GoToScreen(TypeScreen::FISH_CLEANING, false);
                        if (auto* fish = UIScreens::Instance().GetElement<ScreenFishCleaning>()) {
                            // The fill belongs to the fish screen's own bar; the sample bar placed
                            // next is a separate object under the same screen's anchor.
                            fish->SetProgressBarFillAmount(0.6f);
                            if (fish->ProgressBarTransform()) PlaceSampleBar(&fish->ProgressBarTransform()->Owner());
                        }
                    })
            .Button("Pour",
                    [this] {
                        HideStageScreens();
                        UIScreens::Instance().GoToScreen(TypeScreen::POUR_HUD, false);
                        if (auto* pour = UIScreens::Instance().GetElement<ScreenPour>(); pour && pour->SalatAnchor())
                            PlaceSampleBar(&pour->SalatAnchor()->Owner());
                    })
            .Button("Hide all", [this] {
                HideStageScreens();
                UIScreens::Instance().GoToScreen(TypeScreen::GAME_HUD, false);
            });
        screensView->Category("Nigiri tips")
            .Button("Hold tip",
                    [this] {
                        HideStageScreens();
                        if (auto* tips = ShowOverHud<ScreenNigiriTutorials>()) tips->ShowHoldToPlayTutorial();
                    })
            .Button("Hold tip done", [] {
                if (auto* tips = UIScreens::Instance().GetElement<ScreenNigiriTutorials>())
                    tips->HideHoldToPlayTutorial();
            });
        screensView->Category("Plate choice")
            .Button("Greyed",
                    [this] {
                        // Clears only when a sample bar shows that a stage HUD is up. Clearing
                        // each time would hide the plate screen too: "Greyed" and then "Go" keeps
                        // it and swaps the look, while "Roll" and then "Go" removes the roll HUD
                        // and shows the plate afresh.
                        if (sampleBar_) HideStageScreens();
                        ShowPlate(ScreenPlateSwitch::TypeButton::Inactive);
                    })
            .Button("Go",
                    [this] {
                        if (sampleBar_) HideStageScreens();
                        ShowPlate(ScreenPlateSwitch::TypeButton::Active);
                    })
            .Button("Video",
                    [this] {
                        if (sampleBar_) HideStageScreens();
                        ShowPlate(ScreenPlateSwitch::TypeButton::Ads);
                    })
            .Button("Tip done", [] {
                if (auto* plate = UIScreens::Instance().GetElement<ScreenPlateSwitch>()) plate->StopHoldTutorial();
            });
        screensView->Category("Level end")
            .Button("Win",
                    [this] {
                        HideStageScreens();
                        UIScreens::Instance().GoToScreen(TypeScreen::WIN_GAME, false);
                    })
            .Button("Fail", [this] {
                HideStageScreens();
                // Fails the level through Runtime instead of only switching screens as "Win" does.
                Runtime::Instance().Fail();
            });
    }
    keepOpen = true;
    console.Push(screensView);
}
