/*
 * Drives the boot bar and the change to the main scene. Start waits for GameCtrl's first load,
 * which starts SceneSwitch; that routine makes the grants, loads the scene with activation held
 * back, and waits on the SDK and on fillValue, which Update moves.
 */
#include "core/conductors/boot/game_init.h"

#include "core/conductors/boot/game_ctrl.h"
#include "core/conductors/boot/quibkit_tutorial.h"
#include "core/items/database.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "services/analytics/tj.h"

#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <algorithm>
#include <cmath>
#include <string>

HEARTH_COMPONENT(GameInit);

void GameInit::Describe(hearth::Fields& f) { f("loadingBar", loadingBar); }

void GameInit::Start() {
    Fill(0.f);
    // The load can finish in a later frame, so the callback holds a handle and does nothing if the
    // component has gone.
    hearth::Handle<GameInit> self(this);
    ZQ::GameCtrl::inst().LoadGame([self] {
        if (self) self->startGame();
    });
}

void GameInit::Update() {
    float value;
    float dt = hearth::World::Current().Delta();
    if (QuibKit::isInitialized()) {
        value = fillValue + dt;
    } else {
        // Closes a dt-sized share of the gap: from 0.2 towards 0.6 at dt 0.1 gives 0.24. Clamping
        // dt keeps a long frame from overshooting. The steady climb in the other branch is what
        // brings the bar to exactly 1, which SceneSwitch waits for.
        value = fillValue + (QuibKit::initializedProgress() - fillValue) * std::clamp(dt, 0.f, 1.f);
    }
    Fill(value);
}

void GameInit::Fill(float n) {
    fillValue = std::clamp(n, 0.f, 1.f);
    if (hearth::ui::RectTransform* bar = loadingBar.Get()) {
        bar->SetAnchorMin({0.f, 0.f});
        bar->SetAnchorMax({fillValue, 1.f});
    }
}

void GameInit::startGame() {
    TJ::AppLoading();
    StartRoutine(SceneSwitch());
}

hearth::Routine GameInit::SceneSwitch() {
    QuibKit::trackTutorialStep(QuibKitTutorial::LOAD_SCREEN, QuibKitTutorial::BEGIN_LOAD_GAME);
    Fill(0.2f);
    GrantFirstRun();
    async = hearth::SceneLoader::LoadAsync(std::string(SCENES_FOLDER) + MAIN_SCENE_NAME);
    async->AllowActivation(false);
    co_await hearth::Until([] { return QuibKit::isInitialized(); });
    co_await hearth::Until([this] { return std::abs(fillValue - 1.f) < 1e-5f; });
    co_await hearth::WaitRealtime(0.2f);
    QuibKit::trackTutorialStep(QuibKitTutorial::LOAD_SCREEN, QuibKitTutorial::END_LOAD_GAME);
    async->AllowActivation(true);
    TJ::AppHomeShow();
}

void GameInit::GrantFirstRun() {
    // A missing key reads as true, so a fresh installation counts as a first run.
    if (!ZQ::GameData::GetBool("_first_enter_game_", true)) return;
    const ZQ::GameConfigs& configs = ZQ::GameCtrl::inst().gameConfigs();
    if (configs.initCoin > 0) PlayerData::Instance().money = configs.initCoin;
    if (configs.initGems > 0) PlayerData::Instance().crystals = configs.initGems;
    if (configs.allUnlock) {
        PlayerData& data = PlayerData::Instance();
        for (const std::shared_ptr<Inventory::Item>& item : Database::Instance().GetItems())
            if (!Database::IsOwned(item->Name())) data.inventory.Value().push_back({item->Name(), false});
        data.inventory.Save();
    }
    // Cleared last: a run cut short before this grants again, which adds nothing twice, as the
    // amounts are assigned and owned items skipped.
    ZQ::GameData::SetBool("_first_enter_game_", false);
}
