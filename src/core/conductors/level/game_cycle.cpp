#include "core/conductors/level/game_cycle.h"

#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/level/environment.h"
#include "core/level/game_stash.h"
#include "core/math/counting.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "rewards/keys/key_collector.h"
#include "rewards/presents/chest.h"
#include "services/ads/quibkit_ads.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "world/customers/person.h"
#include "world/customers/persons_queue.h"
#include "world/idle/idle_model.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <algorithm>

HEARTH_COMPONENT(GameCycle);

namespace {
HEARTH_STATIC_RESET([] {
    GameStash::PlayerRoll = {};
    GameStash::RollsOnPlate.clear();
    GameStash::FinishDish = {};
    GameStash::PersonFinishEmotion = PersonEmotionType::Default;
    GameStash::MainEffect.reset();
});

constexpr const char* kDecoratingItem = "M_2Decorating";
constexpr int kKeysForLootBoxes = 3;
constexpr const char* kLevelCompletedInterstitial = "ad_interstitial_level_completed";

/// The order table made from the scenery's template at the cursor row, or none (logged).
OrderTable* MakeOrderTable(Environment& environment, const EnvironmentData* scenery) {
    EnvironmentObject* part =
        environment.CreatePart({0, 0, environment.CurrentPosition()}, scenery ? scenery->orderTable : nullptr);
    if (!part) return nullptr;
    OrderTable* table = part->Owner().Get<OrderTable>();
    if (!table) hearth::log::Error("GameCycle: the order table template has no OrderTable");
    return table;
}

TeaBank* JarOf(const hearth::Handle<OrderTable>& table) { return table ? table->teaBank.Get() : nullptr; }

/// Whether the saved level is the last of its location.
bool LastLevelOfLocation() {
    int location = 1, levelInLocation = 1;
    Location::TranslateCurrentLevelNumber(PlayerData::Instance().level.Value(), location, levelInLocation, false);
    const Location* here = Runtime::Instance().CurrentLocationData();
    return here && levelInLocation == static_cast<int>(here->levelContainers.size());
}

/// The first level's gift, given without a screen unless owned.
void GiveFirstLevelGift() {
    if (PlayerData::Instance().level.Value() != 1) return;
    if (std::shared_ptr<Inventory::Item> decorating = Database::Instance().GetItemByName(kDecoratingItem))
        Chest::JustAddPresentToPlayerData(decorating);
    else
        hearth::log::Error("The catalogue has no '{}' to give after the first level", kDecoratingItem);
}

void MakeOrderWall(Environment& environment, const EnvironmentData* scenery) {
    environment.CreatePart({-1, 0, environment.CurrentPosition()}, scenery ? scenery->orderWall : nullptr);
}

/// The previous level's table and wall, kept in the cursor row, give way to this level's. (A level with no net
/// movement would otherwise leave its first table there for good.)
void RemoveKeptOrderParts(Environment& environment) {
    environment.RemovePart({0, 0, environment.CurrentPosition()});
    environment.RemovePart({-1, 0, environment.CurrentPosition()});
}
}  // namespace

void GameCycle::Describe(hearth::Fields& f) { f("personsQueue", personsQueue); }

PersonsQueue* GameCycle::ActivePersonsQueue() const { return activePersonsQueue.Get(); }
void GameCycle::ActivePersonsQueue(PersonsQueue* queue) { activePersonsQueue = queue; }
PersonsQueue* GameCycle::NextPersonsQueue() const { return nextPersonsQueue.Get(); }
void GameCycle::NextPersonsQueue(PersonsQueue* queue) { nextPersonsQueue = queue; }

void GameCycle::LoadFirst() {
    activePersonsQueue = personsQueue;
    if (PersonsQueue* queue = activePersonsQueue.Get()) queue->InitializeQueueOfPersons();
}

void GameCycle::TakeNextQueue() {
    if (PersonsQueue* played = activePersonsQueue.Get(); played && played != nextPersonsQueue.Get())
        hearth::World::Current().Destroy(played->OwnerHandle());
    activePersonsQueue = nextPersonsQueue;
    if (PersonsQueue* queue = activePersonsQueue.Get()) queue->Owner().SetActive(true);
}

void GameCycle::Prepare(std::shared_ptr<LevelData> levelData) {
    // The last level's rows and money go before its stages, whose orders they read.
    if (ScreenOrderCompletion* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) result->Clear();
    if (level) ClearPhases();
    // Whatever was being played is over: a late end from one of its stages must not start this level's.
    playingLevel = false;
    currentGamePhase = nullptr;
    phaseNumber = 0;
    level = std::move(levelData);
    if (!level) {
        hearth::log::Error("GameCycle: no level to prepare");
        return;
    }
    const EnvironmentData* scenery = level->environmentData.get();
    if (!scenery) hearth::log::Error("GameCycle: the level '{}' names no scenery", level->AssetPath());
    Environment& environment = Environment::Instance();
    if (scenery) {
        environment.DoColorA(scenery->colorA, 0.f);
        environment.DoColorB(scenery->colorB, 0.f);
    }

    if (OrderTable* old = activeOrderTable.Get()) hearth::World::Current().Destroy(old->OwnerHandle());
    RemoveKeptOrderParts(environment);
    activeOrderTable = MakeOrderTable(environment, scenery);
    if (OrderTable* table = activeOrderTable.Get())
        if (hearth::SceneCamera* view = table->GetEyeAnchor()) Eye::Instance().DoCamera(*view, 0.f, true);
    if (TeaBank* jar = JarOf(activeOrderTable)) {
        jar->TrackRewardedOffer();
        jar->AnimateBankAppear();
    }
    // The queue stands at the new table: who left the last order walks out, the others walk to their places.
    if (PersonsQueue* queue = activePersonsQueue.Get()) {
        if (OrderTable* table = activeOrderTable.Get()) queue->Owner().SetPosition(table->GetOrderAnchor());
        queue->ExitPersonFromOrder();
        queue->UpdatePlayersPositions();
    }
    MakeOrderWall(environment, scenery);

    level->Prepare();

    // A level whose stages take no room ends where it began: its table and wall serve the next level too, or two
    // of each would stand in one spot.
    EnvironmentObject* here = environment.FindPart({0, 0, environment.CurrentPosition()});
    if (OrderTable* table = activeOrderTable.Get(); table && here && &here->Owner() == &table->Owner())
        nextOrderTable = activeOrderTable;
    else
        nextOrderTable = MakeOrderTable(environment, scenery);
    // The next table's jar drops in when that table takes over.
    if (nextOrderTable != activeOrderTable)
        if (TeaBank* jar = JarOf(nextOrderTable)) jar->Owner().SetActive(false);
    // The next table gets a copy of the queue, filled afresh for the saved level (and a copy left from laying out
    // a level that was never played goes).
    if (PersonsQueue* stale = nextPersonsQueue.Get(); stale && stale != activePersonsQueue.Get())
        hearth::World::Current().Destroy(stale->OwnerHandle());
    nextPersonsQueue = {};
    if (PersonsQueue* queue = activePersonsQueue.Get()) {
        hearth::Handle<hearth::Object> copy = hearth::World::Current().Clone(queue->OwnerHandle());
        if (PersonsQueue* next = copy ? copy->Get<PersonsQueue>() : nullptr) {
            nextPersonsQueue = next;
            next->InitializeQueueOfPersons();
            if (OrderTable* table = nextOrderTable.Get()) copy->SetPosition(table->GetOrderAnchor());
            // A level whose stages take no room has its next table on the same spot: the copy waits unseen there
            // until it takes over, or its customers would stand inside the waiting ones.
            if (copy->Position() == queue->Owner().Position()) copy->SetActive(false);
        }
    }
    if (!environment.FindPart({-1, 0, environment.CurrentPosition()})) MakeOrderWall(environment, scenery);
}

void GameCycle::StartCycle() {
    phaseNumber = 0;
    realPhaseNumber = 1;
    playingLevel = true;
    ExecutePhase(phaseNumber);
}

void GameCycle::ExecutePhase(int /*number*/) {
    if (!level) {
        hearth::log::Error("level is null!");
        playingLevel = false;
        return;
    }
    if (phaseNumber < 0 || phaseNumber >= static_cast<int>(level->levelStages.size())) {
        // A level with no stages (or none left) goes straight to its end.
        currentGamePhase = nullptr;
        phaseNumber = 0;
        playingLevel = false;
        StartSquension();
        return;
    }
    currentGamePhase = level->levelStages[static_cast<std::size_t>(phaseNumber)];
    if (currentGamePhase && RunsIn(currentGamePhase->version, ABManager::Instance().Version())) {
        QuibKit::trackChunkStarted(currentGamePhase->TypeName(), realPhaseNumber);
        std::shared_ptr<GamePhase> running = currentGamePhase;  // the stage may end itself inside Execute
        running->Execute();
        ++realPhaseNumber;
    } else {
        ToNextPhase();
    }
}

void GameCycle::ToNextPhase() {
    if (currentGamePhase) {
        QuibKit::trackChunkCompleted();
        currentGamePhase = nullptr;
    }
    if (!level) {
        hearth::log::Error("level is null!");
        return;
    }
    if (!playingLevel) {
        hearth::log::Warning("GameCycle: a stage ended while no level is being played; ignored");
        return;
    }
    ++phaseNumber;
    if (phaseNumber < static_cast<int>(level->levelStages.size())) {
        ExecutePhase(phaseNumber);
        return;
    }
    phaseNumber = 0;
    playingLevel = false;
    StartSquension();
}

void GameCycle::StartSquension() {
    std::vector<hearth::Routine> steps;
    steps.push_back(Squension());
    UIScreens::Instance().GoToSquension(std::move(steps));
}

void GameCycle::RestartCurrentPhase() {
    if (currentGamePhase) {
        QuibKit::trackChunkFailed();
        currentGamePhase = nullptr;
    }
    if (!level || phaseNumber < 0 || phaseNumber >= static_cast<int>(level->levelStages.size())) return;
    std::shared_ptr<GamePhase> stage = level->levelStages[static_cast<std::size_t>(phaseNumber)];
    if (!stage) return;
    stage->Clear();
    stage->Execute();
}

void GameCycle::ClearPhases() {
    if (!level) return;
    for (const std::shared_ptr<GamePhase>& stage : level->levelStages)
        if (stage) stage->Clear();
}

hearth::Routine GameCycle::Squension() {
    // 1. The next table and its queue become the active ones, and the camera turns to them.
    TakeNextQueue();
    activeOrderTable = nextOrderTable;
    if (OrderTable* table = activeOrderTable.Get())
        if (hearth::SceneCamera* view = table->GetEyeAnchor()) Eye::Instance().DoCamera(*view, 1.f, false);
    if (TeaBank* jar = JarOf(activeOrderTable)) {
        jar->TrackRewardedOffer();
        jar->AnimateBankAppear();
        jar->TrackRewardedOffer();
    }
    co_await hearth::Wait(0.7f);

    // 2. The rolling vibration stops, and the order result opens. Its release may come while the customer still
    // eats, so the wait is made first. The head customer eats the dish.
    VibrationInitiator::Instance().StopVibration();
    UIScreens& screens = UIScreens::Instance();
    {
        UIScreens::WaitSquension orderResult;
        screens.GoToScreen(TypeScreen::ORDER_RESULT, false);
        if (PersonsQueue* queue = activePersonsQueue.Get())
            if (Person* eater = queue->FirstPersonInQueue()) {
                // Eating runs on the customer, so that it ends with the customer if the customer goes first.
                hearth::RoutineHandle eating = eater->StartRoutine(eater->EatDish(GameStash::FinishDish));
                co_await hearth::Until([eating] { return !eating.IsRunning(); });
            }
        // 3. The served customer takes a seat in the idle room (named after its template), leaves the order, and
        // the order-result screen releases once it has paid the order.
        if (PersonsQueue* queue = activePersonsQueue.Get()) {
            if (Person* served = queue->FirstPersonInQueue())
                Idle::IdleModel::Instance().AddCustomer(served->Owner().Name());
            queue->FreePersonFromOrder();
        }
        co_await orderResult;
    }

    // 4. The keys of the level are kept; three of them open the loot boxes.
    if (KeyCollector& keys = KeyCollector::Instance(); keys.IsSystemEnabled()) {
        keys.SaveKeysCount();
        if (keys.CurrentKeysCount() >= kKeysForLootBoxes) {
            UIScreens::WaitSquension lootBoxes;
            screens.GoToScreen(TypeScreen::LOOTBOX_SCREEN, false);
            co_await lootBoxes;
        }
    }

    // 5. After a location's last level the tip jar can be paid out, and its popup opens.
    if (TeaBank::isBankNeeded && LastLevelOfLocation()) {
        UIScreens::WaitSquension teaBank;
        PlayerData::Instance().canCollectTeabank = true;
        screens.GoToScreen(TypeScreen::TEABANK_SCREEN, false);
        co_await teaBank;
    }

    // 6. The first level's gift comes without a screen.
    GiveFirstLevelGift();

    // A chest level's present, on the present screen, which releases once it is taken or declined.
    if (level && level->Chest() == LevelData::ChestBox::Chest && level->present &&
        !Chest::IsAlreadyHavePresent(*level->present)) {
        UIScreens::WaitSquension present;
        Chest::Instance().GivePresent(level->present, nullptr, false, false);
        co_await present;
    }

    // 7. The level-completed interstitial; once it closes, the progress screen, which releases from its next-level
    // button.
    {
        UIScreens::WaitSquension progress;
        QuibKitAds::showInterstitial(kLevelCompletedInterstitial,
                                     [] { UIScreens::Instance().GoToScreen(TypeScreen::GAME_PROGRESS, false); });
        co_await progress;
    }

    // 8. The next level.
    Runtime& runtime = Runtime::Instance();
    runtime.CompleteLevel();
    runtime.LoadLevel();
    screens.GoToScreen(TypeScreen::START_GAME, false);
    ZQ::GameData::SetBool(Runtime::LEVEL_FINISHED_KEY, false);
    co_await hearth::NextFrame();
}

void GameCycle::GrantUnchosenGifts() {
    if (!level) return;
    GiveFirstLevelGift();
    const std::shared_ptr<Inventory::Item>& progress = level->ProgressItemPresent();
    if (progress && progress->Kind() == typeid(Inventory::Mechanic)) Chest::JustAddPresentToPlayerData(progress);
}

void GameCycle::SkipLevel() {
    TakeNextQueue();
    activeOrderTable = nextOrderTable;
    if (PersonsQueue* queue = activePersonsQueue.Get()) queue->FreePersonFromOrder();
    PlayerData& player = PlayerData::Instance();
    bool rewardLevel = level && level->RewardLevel();
    const std::vector<int>& saved = player.savedRewardLevels.Value();
    bool savedReward = std::find(saved.begin(), saved.end(), player.level.Value()) != saved.end();
    if (!rewardLevel || savedReward) {
        player.usualLevel = SaturatingAdd(player.usualLevel.Value(), 1);
        player.usualLevel.Save();
    }
    player.level = SaturatingAdd(player.level.Value(), 1);
    player.level.Save();
    Runtime::Instance().LoadLevel();
    UIScreens& screens = UIScreens::Instance();
    screens.HideShownAtOnce();
    screens.GoToScreen(TypeScreen::START_GAME, false);
}
