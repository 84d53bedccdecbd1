/*
 * Plays the fail screen's entrance and reloads the main scene when its button is tapped. OnEnable
 * connects the button once, Show resets the restart guard and starts the ShowScreen routine, and
 * OnRestart clears running tweens and loads the scene. The routine waits for most steps in turn,
 * so the restart button comes last.
 */
#include "ui/screens/level_end/screen_fail_game.h"

#include "ui/buttons/anchored_move.h"

#include "core/audio/audio_manager.h"
#include "core/saves/player_data.h"

#include "platform/content/scene_loader.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

#include <fmt/format.h>

HEARTH_COMPONENT(ScreenFailGame);

namespace {
constexpr const char* kMainScene = "scenes/Main";
constexpr const char* LEVEL_TEXT_KEY = "win_level";
}  // namespace

void ScreenFailGame::Describe(hearth::Fields& f) {
    f("levelNumberLent", levelNumberLent);
    f("levelNumberText", levelNumberText);
    f("background", background);
    f("cryLiquid", cryLiquid);
    f("arrowRestartImage", arrowRestartImage);
    f("restartButton", restartButton);
}

void ScreenFailGame::OnEnable() {
    // The screen may be enabled many times, and a second subscription would make one tap call
    // OnRestart twice.
    if (wired_) return;
    wired_ = true;
    if (restartButton) restartButton->onClick.Subscribe(this, &ScreenFailGame::OnRestart);
}

void ScreenFailGame::OnRestart() {
    if (restarted_) return;  // a second tap before the scene goes would load it twice
    restarted_ = true;
    if (restartButton) restartButton->interactable = false;
    // Time scale and tweens are reset before the load, so a slowed clock or an old tween's
    // callback does not carry on into the new scene.
    hearth::World::Current().SetTimeScale(1.f);
    hearth::tween::KillAll();
    hearth::SceneLoader::Load(kMainScene);
}

void ScreenFailGame::Show(bool) {
    // OnRestart leaves the guard set and the button disabled, so both are undone for a new
    // showing.
    restarted_ = false;
    if (restartButton) restartButton->interactable = true;
    Owner().SetActive(true);
    if (levelNumberText) {
        levelNumberText->SetContext({fmt::format("{}", PlayerData::Instance().level.Value())});
        levelNumberText->SetKey(LEVEL_TEXT_KEY);
    }
    StartRoutine(ShowScreen());
}

// Hides all parts, then brings them in. With every part present the button starts to move after
// about 1 s: 0.3 for the background, 0.3 for the ribbon, 0.2 for the arrow's growth and 0.2 for
// its punch. A part that is missing is skipped along with its wait.
hearth::Routine ScreenFailGame::ShowScreen() {
    if (background) background->color.a = 0.f;
    for (hearth::ui::RectTransform* part :
         {levelNumberLent.Get(), arrowRestartImage.Get(), cryLiquid.Get(),
          restartButton ? restartButton->Owner().Get<hearth::ui::RectTransform>() : nullptr})
        if (part) part->Owner().SetLocalScale(0.f);
    hearth::ui::RectTransform* button = restartButton ? restartButton->Owner().Get<hearth::ui::RectTransform>() : nullptr;
    if (button) button->SetAnchoredPosition({0.f, -400.f});

    if (background) co_await hearth::ui::FadeAlpha(*background, 1.f, 0.3f);
    if (levelNumberLent) co_await levelNumberLent->Owner().Scale(1.f, 0.3f);
    Brevano::AudioManager::PlaySfx(&Sounds::negativeEmoji);
    if (cryLiquid) {
        cryLiquid->Owner().SetActive(true);
        // Not awaited, so the drop grows together with the arrow.
        cryLiquid->Owner().Scale(1.f, 0.3f);
    }
    if (arrowRestartImage) {
        co_await arrowRestartImage->Owner().Scale(1.f, 0.2f).Ease(hearth::Easing::InFlash);
        co_await arrowRestartImage->Owner().PunchScale(hearth::Vec3(0.2f), 0.2f, 10, 1.f);
    }
    if (button) {
        // Move and growth run together: the button rises from y -400 to 310 while it reaches full
        // size, both in 0.2 s.
        MoveAnchored(*button, {0.f, 310.f}, 0.2f);
        button->Owner().Scale(1.f, 0.2f);
    }
}

void ScreenFailGame::Hide(bool) {
    if (cryLiquid) cryLiquid->Owner().SetActive(false);
    Owner().SetActive(false);
}
