/*
 * Keeps the player's saved values in one component that stays across scene loads. Instance()
 * returns the component held in a file-wide handle and finds or creates one when that handle is
 * empty, while Awake claims the handle if it is free. Either way Setup then binds each field to
 * its storage key. SaveAll and ClearAll walk the list from All(), so a new value needs a line in
 * both Setup and All().
 */
#include "core/saves/player_data.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <type_traits>
#include <utility>

namespace {
hearth::Handle<PlayerData> instance;
HEARTH_STATIC_RESET([] { instance = {}; });

/// Binds a saved value to its key, reading what the store holds.
template <class T>
void Bind(PlayerPrefsData<T>& value, const char* key, std::type_identity_t<T> defaultValue) {
    // T is deduced from value alone, as type_identity_t keeps the default out of deduction; that
    // is what lets Setup pass {} for the vectors.
    value = PlayerPrefsData<T>(key, std::move(defaultValue));
}
}  // namespace

HEARTH_COMPONENT(PlayerData);

// A flag missing from this list would be neither written nor read, so it would be false again in
// the next run.
void PlayerData::Tutorals::Describe(hearth::Fields& f) {
    f("isShowedSprinkled", isShowedSprinkled);
    f("isShowedRolling", isShowedRolling);
    f("isShowedCut", isShowedCut);
    f("isShowedCleaning", isShowedCleaning);
    f("isShowedFishSlice", isShowedFishSlice);
    f("isShowedRubbing", isShowedRubbing);
    f("isShowedSwitchPlate", isShowedSwitchPlate);
    f("isShowedIdleStartScreenFocus", isShowedIdleStartScreenFocus);
    f("isShowedIdleMoneyFocus", isShowedIdleMoneyFocus);
    f("isShowedIdleTableFocus", isShowedIdleTableFocus);
    f("isShowedIdleMoneyFocusExit", isShowedIdleMoneyFocusExit);
    f("isShowedIdleBarFocus", isShowedIdleBarFocus);
    f("isShowedIdleUpgrade", isShowedIdleUpgrade);
    f("isShowedCrystalsIdleRoom", isShowedCrystalsIdleRoom);
    f("isShowedCrystalButtonFocus", isShowedCrystalButtonFocus);
    f("isShowedNoodles", isShowedNoodles);
    f("isShowedWok", isShowedWok);
    f("isShowedMoneyDrag", isShowedMoneyDrag);
    f("isShowedFishCutting", isShowedFishCutting);
    f("isShowedNigiriHold", isShowedNigiriHold);
    f("isShowedNigiriSwipe", isShowedNigiriSwipe);
    f("isShowedSoup", isShowedSoup);
    f("isShowedTapWorld", isShowedTapWorld);
    f("isShowedWorldTutorial", isShowedWorldTutorial);
}

PlayerData& PlayerData::Instance() {
    if (!instance) {
        hearth::World& world = hearth::World::Current();
        if (PlayerData* found = world.FindFirst<PlayerData>()) {
            // Set before Setup, so that if this component's Awake comes later it returns at its
            // first check and doesn't bind the values again.
            instance = found;
            found->Setup();
        } else {
            hearth::Handle<hearth::Object> object = world.Create("[PlayerData]");
            object->Add<PlayerData>();  // its waking runs Setup
        }
    }
    // After the creating branch this relies on Awake having filled the handle during Add.
    return *instance;
}

void PlayerData::Awake() {
    if (instance) return;  // a second PlayerData stays unset and unused
    instance = this;
    Setup();
}

void PlayerData::Setup() {
    // The keys are how existing saves are found. Changing one, even just its mixed letter case,
    // would leave the old value unread and start from the default.
    Bind(level, "level", 1);
    Bind(usualLevel, "USUAL_LEVEL", 1);
    Bind(isNewGame, "IS_NEW_GAME", false);
    Bind(money, "MONEY", 0);
    Bind(crystals, "Crystals", 0);
    Bind(currentKeyCount, "KEY_COUNT", 0);
    Bind(savedRewardLevels, "SavedRewardLevels", {});
    Bind(teaBankMoney, "TeaBankMoney", 100);
    Bind(canCollectTeabank, "CanCollectTeabank", false);
    Bind(isNoADS, "noADS", false);
    Bind(inventory, "Items", {});
    Bind(deferredItems, "DeferredItems", {});
    Bind(idlePlayers, "IdlePlayers", {});
    Bind(roomItemsStates, "RoomItemsStates", {});
    Bind(roomPointsCount, "RoomPointsCount", 0);
    Bind(currentKnife, "currentKnife", CurrentKnife{"K_Default"});
    Bind(tutorials, "tutorials", Tutorals{});
    Bind(settings, "settings", Settings{});
    // The root is what is kept, so a component on a child object brings its whole tree along.
    hearth::World::Current().KeepAcrossLoads(Owner().Root());
}

bool PlayerData::IsActiveSave() { return hearth::app::IsPlaying(); }

std::vector<IPlayerPrefsData*> PlayerData::All() {
    return {&level,
            &usualLevel,
            &isNewGame,
            &money,
            &crystals,
            &currentKeyCount,
            &savedRewardLevels,
            &teaBankMoney,
            &canCollectTeabank,
            &isNoADS,
            &inventory,
            &deferredItems,
            &idlePlayers,
            &roomItemsStates,
            &roomPointsCount,
            &currentKnife,
            &tutorials,
            &settings};
}

void PlayerData::SaveAll() {
    for (IPlayerPrefsData* value : All()) value->Save();
}

void PlayerData::ClearAll() {
    for (IPlayerPrefsData* value : All()) value->Dispose();
}
