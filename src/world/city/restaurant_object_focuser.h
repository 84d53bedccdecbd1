#pragma once
// The one-time city tutorial: the city's scenery dims, steps explain the city, and the player is sent to the
// leaderboard; coming back from it finishes the tutorial for good.

#include "core/singleton.h"

#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <vector>

class FocusContainer;
class ScreenCity;

class RestaurantObjectFocuser : public Singleton<RestaurantObjectFocuser> {
public:
    static constexpr int kTutorialLevel = 11;
    /// The city tutorial waits for the leaderboard to be opened and closed.
    static inline bool isInTutorialProcess = false;

    void Describe(hearth::Fields& fields) override;
    void Setup() override {}
    void Start() override;
    /// Leaving the city ends a tutorial that was waiting: its mark and its panels go with it.
    void OnDestroy() override;

    void StartWorldTutorial();
    void ContinueTutorialAfterLeaderBoard();
    void InitializeObjectRenderers();
    void HideAllObjects();
    void ShowAllObjects();
    void HideNeedObjects();

    std::vector<hearth::Handle<FocusContainer>> _focusContainer;

private:
    hearth::Routine Tutorial();
    hearth::Routine Closing();
    /// Waits that long in game time, or until the first frame the pointer goes down.
    hearth::Routine WaitOrTap(float seconds);
    ScreenCity* Screen();

    hearth::Handle<ScreenCity> _screenCity;
    bool running_ = false;  ///< A tutorial routine of this city is under way (its steps may be showing).
};
