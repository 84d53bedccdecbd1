#pragma once
// The records that the publisher's remote configuration texts are read into. Every field has a built-in default,
// which holds where the text gives no value; members the game does not know are passed over.

#include "core/items/item.h"
#include "core/saves/room_item_type.h"

#include "platform/base/text.h"
#include "platform/base/log.h"
#include "platform/content/json_records.h"
#include "platform/scene/fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The location list: one day per location, each naming its levels by path.
struct JSONLevels {
    struct JSONDay {
        struct JSONLevel {
            std::string path;
            void Describe(hearth::Fields& f) { f("path", path); }
        };
        std::vector<JSONLevel> levels;
        void Describe(hearth::Fields& f) { f("levels", levels); }
    };
    std::vector<JSONDay> days;
    void Describe(hearth::Fields& f) { f("days", days); }
};

/// Shop values of catalogue items, by item name. An entry sets every value, so one it leaves out becomes zero.
struct JSONInventoryItems {
    struct JSONInventoryItem {
        std::string name;
        bool isVisible = false;
        bool canBuy = false;
        Inventory::Item::Currency currency = Inventory::Item::Currency::Soft;  ///< Key "сurrency", Cyrillic es.
        int price = 0;
        bool showName = false;
        int order = 0;
        bool isDefaultSelected = false;
        void Describe(hearth::Fields& f);
    };
    std::vector<JSONInventoryItem> items;
    void Describe(hearth::Fields& f) { f("items", items); }
};

/// The idle room's upgrade stages, one entry per room item.
struct JSONRoom {
    struct JSONItem {
        struct JSONStage {
            int price = 0;
            float multiplier = 0.f;
            int points = 0;
            bool byReward = false;
            RoomItemCurrencyType currencyType = RoomItemCurrencyType::Soft;
            void Describe(hearth::Fields& f);
        };
        std::vector<JSONStage> stages;
        void Describe(hearth::Fields& f) { f("stages", stages); }
    };
    std::vector<JSONItem> items;
    /// Not read from the text: it stays 0 and the room takes it over its own default.
    int kitchenUpgradesToUnlock = 0;
    void Describe(hearth::Fields& f) { f("items", items); }
};

/// The idle economy's income.
struct JSONRoomIdle {
    float delayReward = 20.f;
    float baseReward = 2.f;
    float offlineMultiplier = 0.2f;
    std::vector<int> capReward;
    void Describe(hearth::Fields& f);
};

/// The tip jar's fill steps, used when the list is not empty.
struct JSONTips {
    struct JSONCap {
        int value = 0;
        void Describe(hearth::Fields& f) { f("value", value); }
    };
    std::vector<JSONCap> caps{{1}, {150}, {300}, {500}};
    void Describe(hearth::Fields& f) { f("caps", caps); }
};

/// Order money for a result below 50, below 70 and otherwise; the same on bonus levels.
struct JSONFinalOrderMoney {
    std::vector<int> rewards{40, 75, 100};
    std::vector<int> bonusRewards{100, 200, 300};
    void Describe(hearth::Fields& f) {
        f("rewards", rewards);
        f("bonusRewards", bonusRewards);
    }
};

/// A record from a remote text: none for an empty text, and none (logged) for one that cannot be read, so that one
/// broken text costs only its own record.
template <class T>
std::optional<T> ReadRemoteRecord(std::string_view text, std::string_view what) {
    if (hearth::IsBlank(text)) return std::nullopt;
    T record{};
    std::string error;
    if (!hearth::FromJson(text, record, &error, {.enumsAsNumbers = true, .strictFields = false})) {
        hearth::log::Warning("The remote text '{}' cannot be read ({}); its built-in values are used.", what, error);
        return std::nullopt;
    }
    return record;
}
