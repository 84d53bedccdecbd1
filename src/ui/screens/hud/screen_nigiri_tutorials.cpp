/*
 * Switches a screen and its two tip overlays on and off. Show and Hide both put the tips away
 * first, so the screen opens with neither on. The hold tip then fades in on request, and its
 * dismissal sets a run flag and a saved one, both checked by the next request.
 */
#include "ui/screens/hud/screen_nigiri_tutorials.h"

#include "core/saves/player_data.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenNigiriTutorials);

namespace {
void SetShown(const hearth::Handle<hearth::ui::CanvasGroup>& group, bool shown) {
    if (!group) return;
    // A fade-out still running would switch the group off when it ends, even after the tip had
    // been shown again.
    hearth::tween::Kill(hearth::TweenTarget(group));
    group->Owner().SetActive(shown);
}
}  // namespace

void ScreenNigiriTutorials::Describe(hearth::Fields& f) {
    f("_holdToPlayTutorial", _holdToPlayTutorial);
    f("_swipeToPlayTutorial", _swipeToPlayTutorial);
    f("_isHoldTutorialSkipped", _isHoldTutorialSkipped);
    f("_isSwipeTutorialSkipped", _isSwipeTutorialSkipped);
    f("holdtoPour", holdtoPour);
    f("finger", finger);
    f("Circle", Circle);
    f("_holdFinger", _holdFinger);
}

void ScreenNigiriTutorials::HideOverlays() {
    SetShown(_holdToPlayTutorial, false);
    SetShown(_swipeToPlayTutorial, false);
}

void ScreenNigiriTutorials::Show(bool) {
    HideOverlays();
    Owner().SetActive(true);
}

void ScreenNigiriTutorials::Hide(bool) {
    HideOverlays();
    Owner().SetActive(false);
}

void ScreenNigiriTutorials::ShowHoldToPlayTutorial() {
    if (_isHoldTutorialSkipped || PlayerData::Instance().tutorials.Value().isShowedNigiriHold) return;
    if (!_holdToPlayTutorial) return;
    SetShown(_holdToPlayTutorial, true);
    // The fade runs from the current alpha, so it is set to 0 first for a full 0.3 s fade-in.
    _holdToPlayTutorial->alpha = 0.f;
    hearth::ui::FadeAlpha(*_holdToPlayTutorial, 1.f, 0.3f);
}

void ScreenNigiriTutorials::HideHoldToPlayTutorial() {
    PlayerData& player = PlayerData::Instance();
    // Both flags are set before the overlay is checked, so the dismissal counts even with no
    // overlay assigned.
    player.tutorials.Value().isShowedNigiriHold = true;
    player.tutorials.Save();
    _isHoldTutorialSkipped = true;
    if (!_holdToPlayTutorial) return;
    hearth::tween::Kill(hearth::TweenTarget(_holdToPlayTutorial));
    hearth::Handle<hearth::ui::CanvasGroup> overlay = _holdToPlayTutorial;
    hearth::ui::FadeAlpha(*_holdToPlayTutorial, 0.f, 0.3f).OnComplete([overlay] {
        if (overlay) overlay->Owner().SetActive(false);
    });
}
