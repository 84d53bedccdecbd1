/*
 * Cross-fades between the restaurant info panel and the tutorial steps: ActivateStep hides the
 * panel and leaves one step showing, HideAllSteps brings the panel back. Steps are also switched
 * off as objects once invisible, while the panel only changes its alpha. Both methods can be
 * called in the middle of a fade, since each change first kills the tween running on that group.
 */
#include "ui/screens/city/big_city_ui_tutorial.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(BigCityUITutorial);

namespace {
void Fade(hearth::ui::CanvasGroup& group, float to, std::function<void()> then = {}) {
    // Killing the old fade also drops its completion, so a step shown again while fading out is
    // not switched off afterwards.
    hearth::tween::Kill(hearth::TweenTarget(&group));
    hearth::ui::FadeAlpha(group, to, BigCityUITutorial::kSeconds).OnComplete(std::move(then));
}
}  // namespace

void BigCityUITutorial::Describe(hearth::Fields& fields) {
    fields("_restaurantInfoPanel", _restaurantInfoPanel);
    fields("_tutorialSteps", _tutorialSteps);
}

// With three steps and step 0 showing, ActivateStep(1, false) fades out the panel and step 0,
// switches step 1 on and fades it in, and passes over the inactive step 2. An index that matches
// no step hides them all and the panel too.
void BigCityUITutorial::ActivateStep(int step, bool immediatly) {
    // With no steps the panel stays visible, as there is nothing to show in its place.
    if (_tutorialSteps.empty()) return;
    if (hearth::ui::CanvasGroup* panel = _restaurantInfoPanel.Get()) {
        if (immediatly) {
            hearth::tween::Kill(hearth::TweenTarget(panel));
            panel->alpha = 0.f;
        } else {
            Fade(*panel, 0.f);
        }
    }
    for (std::size_t i = 0; i < _tutorialSteps.size(); ++i) {
        hearth::ui::CanvasGroup* group = _tutorialSteps[i].Get();
        if (!group) continue;
        hearth::Handle<hearth::Object> object = group->OwnerHandle();
        if (static_cast<int>(i) == step) {
            // Switched on before the fade, which starts from whatever alpha the group has now.
            object->SetActive(true);
            if (immediatly) {
                hearth::tween::Kill(hearth::TweenTarget(group));
                group->alpha = 1.f;
            } else {
                Fade(*group, 1.f);
            }
        } else if (immediatly) {
            hearth::tween::Kill(hearth::TweenTarget(group));
            group->alpha = 0.f;
            // The immediate path has no fade to wait for, so it switches the object off itself.
            object->SetActive(false);
        } else if (object->ActiveSelf()) {
            // The object stays on until the fade ends, or the step would vanish at once; the
            // handle is tested then because the step may have been destroyed.
            Fade(*group, 0.f, [object] {
                if (object) object->SetActive(false);
            });
        }
    }
}

void BigCityUITutorial::HideAllSteps(bool immediatly) {
    if (hearth::ui::CanvasGroup* panel = _restaurantInfoPanel.Get()) {
        if (immediatly) {
            hearth::tween::Kill(hearth::TweenTarget(panel));
            // The panel returns at the same time as the steps leave, without waiting for them.
            panel->alpha = 1.f;
        } else {
            Fade(*panel, 1.f);
        }
    }
    for (hearth::Handle<hearth::ui::CanvasGroup>& step : _tutorialSteps) {
        hearth::ui::CanvasGroup* group = step.Get();
        if (!group) continue;
        hearth::Handle<hearth::Object> object = group->OwnerHandle();
        if (immediatly) {
            hearth::tween::Kill(hearth::TweenTarget(group));
            group->alpha = 0.f;
            object->SetActive(false);
        } else {
            Fade(*group, 0.f, [object] {
                if (object) object->SetActive(false);
            });
        }
    }
}
