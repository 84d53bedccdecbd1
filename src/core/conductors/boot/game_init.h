#pragma once
// The boot scene: a loading bar that follows the publisher SDK's start-up, the first-run grants, and the hand-over
// to scene "Main", which loads in the background and is let through once the SDK has started and the bar is full.

#include "platform/content/scene_loader.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/rect_transform.h"

#include <memory>

class GameInit : public hearth::Component {
public:
    static constexpr const char* MAIN_SCENE_NAME = "Main";
    /// Where a scene of that name lives in the content.
    static constexpr const char* SCENES_FOLDER = "scenes/";

    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Update() override;

    /// Sets the bar to n (clamped to 0..1): its fill is the rectangle's right anchor.
    void Fill(float n);
    /// The channel file is loaded: report, and start the hand-over.
    void startGame();

    hearth::Handle<hearth::ui::RectTransform> loadingBar;
    std::shared_ptr<hearth::SceneLoading> async;
    float fillValue = 0.f;

private:
    hearth::Routine SceneSwitch();
    /// On the first run of an installation: the channel file's money, crystals and (when asked) every item.
    static void GrantFirstRun();
};
