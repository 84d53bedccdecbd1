#pragma once
// A level: one customer's order. It names the customer, the order's kind, its rewards and its stages in play order,
// and the scenery it is laid out in. Levels are grouped into locations, which the player's level number walks.
//
//     {"type": "LevelData", "environmentData": "levels/sceneries/harbour", "character": "Inventory/Items/...",
//      "_orderType": "ROLL", "levelStages": [{"type": "RollingPhaseData", ...}]}

#include "core/items/item.h"
#include "core/level/game_phase.h"
#include "core/screens/ui_markers.h"

#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <vector>

class EnvironmentData;

class LevelData : public hearth::Asset {
public:
    enum class LevelTypes { Common = 0, Bonus = 1, NewIngredient = 2 };
    enum class ChestBox { Common = 0, Chest = 1 };
    enum class LevelOrderType { NONE = 0, ROLL = 1, SASHIMI = 2, Noodles = 3, Nigiri = 4, Soup = 5, Salat = 6 };

    /// A wanted ingredient and how long a stretch of it; kept for level making.
    struct GoodIngredient {
        float _length = 0.f;
        void Describe(hearth::Fields& f) { f("_length", _length); }
    };

    void Describe(hearth::Fields& fields) override;

    /// Lays out the stages of the running variant, in list order.
    void Prepare();
    /// Makes every stage run in variant A only (a level-making tool).
    void ResetVersion();

    const std::shared_ptr<Inventory::Character>& Character() const { return character; }
    LevelTypes LevelType() const { return _levelType; }
    const std::shared_ptr<Inventory::Item>& ProgressItemPresent() const { return progressItemPresent; }
    const std::shared_ptr<Inventory::Item>& RewardItem() const { return _rewardItem; }
    ChestBox Chest() const { return _chestBox; }
    LevelOrderType OrderType() const { return _orderType; }
    /// The level's key counts only while the key system is on.
    bool WithKey() const { return withKey && keySystemEnabled; }
    bool WithCrystal() const { return withCrystal; }
    const std::shared_ptr<UIElements::OrderIcon>& OrderIcon() const { return orderIcon; }
    bool RewardLevel() const { return rewardLevel; }
    const std::shared_ptr<hearth::ui::Sprite>& LevelSprite() const { return levelSprite; }
    std::vector<std::shared_ptr<GamePhase>>& LevelStages() { return levelStages; }

    bool IsShowNewIngredientField() const { return _levelType == LevelTypes::NewIngredient; }
    bool IsShowChestAwardField() const { return _chestBox == ChestBox::Chest; }
    bool IsShowMechanicAwardField() const { return _chestBox == ChestBox::Chest; }
    bool IsNoodlesOrderType() const { return _orderType == LevelOrderType::Noodles; }
    /// The lower-case name of the customer's character: the level's analytics tag.
    std::string Tag() const;

    std::shared_ptr<EnvironmentData> environmentData;
    std::shared_ptr<Inventory::Character> character;
    LevelTypes _levelType = LevelTypes::Common;
    std::shared_ptr<Inventory::Item> progressItemPresent;
    std::shared_ptr<Inventory::Item> _rewardItem;
    ChestBox _chestBox = ChestBox::Common;
    LevelOrderType _orderType = LevelOrderType::ROLL;
    bool withKey = false;
    bool withCrystal = false;
    std::shared_ptr<UIElements::OrderIcon> orderIcon;
    bool rewardLevel = false;
    std::shared_ptr<hearth::ui::Sprite> levelSprite;
    std::shared_ptr<Inventory::Item> present;
    std::vector<std::shared_ptr<GamePhase>> levelStages;

    /// The key system's switch, which the key collector sets from the remote configuration.
    static inline bool keySystemEnabled = true;

    /// Where level making keeps the stage templates.
    static constexpr const char* path = "stations/";
};

/// A group of levels, played in order.
struct Location {
    ABVersion version = ABVersion::A;
    std::vector<std::shared_ptr<LevelData>> levelContainers;

    /// A level number (from 1) as a location number and a level within it (both from 1). With isFakeLocationNumber
    /// the location number counts every location entered, repeats included.
    static void TranslateCurrentLevelNumber(int curlevelNumber, int& locNum, int& levelNum, bool isFakeLocationNumber);
    /// The level at that number; none when the locations have none there.
    static std::shared_ptr<LevelData> FindLevelContainer(int curlevelNumber);
    /// The location of that level number; none when there are no locations.
    static const Location* FindLocation(int curlevelNumber);
    /// The same walk over a given list (the runtime's locations are the game's).
    static void Translate(const std::vector<Location>& locations, int curlevelNumber, int& locNum, int& levelNum,
                          bool isFakeLocationNumber);
};

HEARTH_ENUM_NAMES(LevelData::LevelTypes, Common, Bonus, NewIngredient);
HEARTH_ENUM_NAMES(LevelData::ChestBox, Common, Chest);
HEARTH_ENUM_NAMES(LevelData::LevelOrderType, NONE, ROLL, SASHIMI, Noodles, Nigiri, Soup, Salat);
