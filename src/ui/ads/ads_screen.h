#pragma once
// A simulated rewarded ad for development runs: after a second it fades in with the place's name and a "playing"
// mark, offers its close button three seconds later (closing then counts as not watched), and ends by itself as
// watched three seconds after that. Waits are in game time.

#include "core/singleton.h"

#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

#include <functional>
#include <string>

class CustomButton;

class AdsScreen : public Singleton<AdsScreen> {
public:
    void Describe(hearth::Fields& fields) override;
    /// Transparent, and letting input through.
    void Setup() override;

    /// Starts the simulated ad; resultCallback learns whether it counted as watched.
    void Show(std::string place, std::function<void(bool)> resultCallback);
    hearth::Routine DoShow(std::string place, std::function<void(bool)> resultCallback);
    /// Ends the ad early, as not watched.
    void Close();
    hearth::Routine Hide(bool result);

    std::function<void(bool)> resultCallback;
    hearth::Handle<hearth::ui::CanvasGroup> group;  ///< Of the whole screen, or of a view below it.
    hearth::Handle<CustomButton> close;
    hearth::Handle<hearth::Object> process;  ///< The "playing" mark.
    hearth::Handle<hearth::ui::Label> title;

private:
    void SetAlpha(float alpha);
    void LetInputThrough(bool through);
    void ShowView(bool shown);
    hearth::TweenHandle Fade(float to);

    hearth::RoutineHandle show_;
};
