#pragma once
// The loot-box prize grid: palette rows of money with a chance of the best prize and of a crystal, and the prizes a
// grid turns into, read row by row.
//
//     {"type": "LootPrizeData", "_lootPallete": [{"_totalMoney": 250, "_bestPrizeChanse": 20,
//      "_bestPrizeMoneyInflunce": 80, "_crystalChanse": 30, "_crystalMoneyInfluence": 50}, ...]}

#include "core/items/item.h"

#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"
#include "platform/ui/sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One row of the grid.
struct LootPallete {
    int _totalMoney = 0;
    int _bestPrizeChanse = 0;  ///< Percent per cell.
    int _bestPrizeMoneyInflunce = 0;
    int _crystalChanse = 0;  ///< Percent per cell.
    int _crystalMoneyInfluence = 0;

    void Describe(hearth::Fields& f) {
        f("_totalMoney", _totalMoney);
        f("_bestPrizeChanse", _bestPrizeChanse);
        f("_bestPrizeMoneyInflunce", _bestPrizeMoneyInflunce);
        f("_crystalChanse", _crystalChanse);
        f("_crystalMoneyInfluence", _crystalMoneyInfluence);
    }
};

class LootPrizeData : public hearth::Asset {
public:
    void Describe(hearth::Fields& fields) override { fields("_lootPallete", _lootPallete); }
    std::vector<LootPallete> _lootPallete;
};

enum class PrizeType { Money = 0, Item = 1, Crystal = 2 };
HEARTH_ENUM_NAMES(PrizeType, Money, Item, Crystal);

struct LootPrize {
    LootPrize() = default;
    LootPrize(PrizeType prizeType, int value, std::string name, std::shared_ptr<hearth::ui::Sprite> sprite)
        : _prizeType(prizeType), _value(value), _srpite(std::move(sprite)), _name(std::move(name)) {}

    PrizeType _prizeType = PrizeType::Money;
    int _value = 0;
    std::shared_ptr<hearth::ui::Sprite> _srpite;
    std::string _name = "Money";
};

/// Turns a palette into N x N prizes. Draws go through `draw(b)`, which gives 0..b-1; their number and order are
/// part of the rule, so a scripted source reproduces a grid.
class LootGenerator {
public:
    using Draw = std::function<int(int)>;

    /// The best prize is the first declined item that the catalogue knows and the player does not own yet; an
    /// owned one would pay nothing and still cut the row's money.
    static std::shared_ptr<Inventory::Item> FindBestPrizeCandidate();

    /// Generates from the saved declined items and the running world's generator.
    std::vector<LootPrize> GenerateLoot(const LootPrizeData& data);
    std::vector<LootPrize> GenerateLoot(const LootPrizeData& data, std::shared_ptr<Inventory::Item> candidate,
                                        const Draw& draw);
    void ClearData();

    const std::shared_ptr<Inventory::Item>& BestPrize() const { return _bestPrize; }

private:
    std::vector<int> _totalMoneys, _bestPrizeChanses, _bestPrizeInfluences, _crystalChanses, _crystalInfluences;
    std::vector<std::shared_ptr<Inventory::Item>> _deferedItems;
    std::shared_ptr<Inventory::Item> _bestPrize;
};
