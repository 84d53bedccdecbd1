#pragma once
// The player's saved values, one object for the whole run, reached through PlayerData::Instance(). Every key the game
// keeps, with its default, is made in Setup; everything else reads and changes saves through these fields.

#include "core/saves/player_prefs_data.h"
#include "core/saves/room_item_type.h"

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <string>
#include <vector>

/// One player of the local leaderboard; id 0 is the player.
struct IdlePlayer {
    int id = 0;
    std::string nickname;
    int groupNumber = 0;
    float level = 0.f;
    bool operator==(const IdlePlayer&) const = default;
    void Describe(hearth::Fields& f) {
        f("id", id);
        f("nickname", nickname);
        f("groupNumber", groupNumber);
        f("level", level);
    }
};

class PlayerData : public hearth::Component {
public:
    /// An owned catalogue item, and whether it is the chosen one of its kind.
    struct Item {
        std::string name;
        bool isSelected = false;
        bool operator==(const Item&) const = default;
        void Describe(hearth::Fields& f) {
            f("name", name);
            f("isSelected", isSelected);
        }
    };
    /// A present the player declined, offered again later.
    struct DeferredItem {
        std::string name;
        bool operator==(const DeferredItem&) const = default;
        void Describe(hearth::Fields& f) { f("name", name); }
    };
    /// The upgrade level of one kind of idle-room item.
    struct RoomItemState {
        RoomItemType type = RoomItemType::None;
        int level = 0;
        bool operator==(const RoomItemState&) const = default;
        void Describe(hearth::Fields& f) {
            f("type", type);
            f("level", level);
        }
    };
    struct CurrentKnife {
        std::string name;
        bool operator==(const CurrentKnife&) const = default;
        void Describe(hearth::Fields& f) { f("name", name); }
    };
    struct Settings {
        bool isSoundEnable = true;
        bool isVibrationEnable = true;
        bool isFirstRunActivated = false;
        bool isFirstLootGetted = false;  ///< The first loot-box prize list has been made.
        bool operator==(const Settings&) const = default;
        void Describe(hearth::Fields& f) {
            f("isSoundEnable", isSoundEnable);
            f("isVibrationEnable", isVibrationEnable);
            f("isFirstRunActivated", isFirstRunActivated);
            f("isFirstLootGetted", isFirstLootGetted);
        }
    };
    /// One flag per tutorial, set once it has run.
    struct Tutorals {
        bool isShowedSprinkled = false;
        bool isShowedRolling = false;
        bool isShowedCut = false;
        bool isShowedCleaning = false;
        bool isShowedFishSlice = false;
        bool isShowedRubbing = false;
        bool isShowedSwitchPlate = false;
        bool isShowedIdleStartScreenFocus = false;
        bool isShowedIdleMoneyFocus = false;
        bool isShowedIdleTableFocus = false;
        bool isShowedIdleMoneyFocusExit = false;
        bool isShowedIdleBarFocus = false;
        bool isShowedIdleUpgrade = false;
        bool isShowedCrystalsIdleRoom = false;
        bool isShowedCrystalButtonFocus = false;
        bool isShowedNoodles = false;
        bool isShowedWok = false;
        bool isShowedMoneyDrag = false;
        bool isShowedFishCutting = false;
        bool isShowedNigiriHold = false;
        bool isShowedNigiriSwipe = false;
        bool isShowedSoup = false;
        bool isShowedTapWorld = false;
        bool isShowedWorldTutorial = false;
        bool operator==(const Tutorals&) const = default;
        void Describe(hearth::Fields& f);
    };

    /// The one PlayerData: an active one in the loaded scenes, else a new object "[PlayerData]".
    static PlayerData& Instance();

    void Awake() override;
    /// Loads every saved value and keeps this object across scene loads.
    void Setup();
    /// Whether the game is running.
    static bool IsActiveSave();
    void SaveAll();
    /// Forgets every saved value (the next run starts from the defaults).
    void ClearAll();

    PlayerPrefsData<int> level;
    PlayerPrefsData<int> usualLevel;
    PlayerPrefsData<bool> isNewGame;
    PlayerPrefsData<int> money;
    PlayerPrefsData<int> crystals;
    PlayerPrefsData<int> currentKeyCount;
    PlayerPrefsData<std::vector<int>> savedRewardLevels;
    PlayerPrefsData<int> teaBankMoney;
    PlayerPrefsData<bool> canCollectTeabank;
    PlayerPrefsData<bool> isNoADS;
    PlayerPrefsData<std::vector<Item>> inventory;
    PlayerPrefsData<std::vector<DeferredItem>> deferredItems;
    PlayerPrefsData<std::vector<IdlePlayer>> idlePlayers;
    PlayerPrefsData<std::vector<RoomItemState>> roomItemsStates;
    PlayerPrefsData<int> roomPointsCount;
    PlayerPrefsData<CurrentKnife> currentKnife;
    PlayerPrefsData<Tutorals> tutorials;
    PlayerPrefsData<Settings> settings;

private:
    /// Every saved value above, for SaveAll and ClearAll.
    std::vector<IPlayerPrefsData*> All();
};
