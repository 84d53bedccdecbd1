/*
 * Registers the item kinds under their content names and maps their fields to content keys. Each
 * subkind with fields of its own describes the shared Item fields first and then adds its own,
 * while Mechanic and Present simply inherit Item's set. Keys and registered names must stay in
 * step with the content files that use them.
 */
#include "core/items/item.h"

#include <filesystem>

namespace Inventory {

HEARTH_ASSET_NAMED(Item, "Inventory.Item");
HEARTH_ASSET_NAMED(Character, "Inventory.Character");
HEARTH_ASSET_NAMED(Mechanic, "Inventory.Mechanic");
HEARTH_ASSET_NAMED(Present, "Inventory.Present");
HEARTH_ASSET_NAMED(Knife, "Inventory.Knife");
HEARTH_ASSET_NAMED(Grater, "Inventory.Grater");
HEARTH_ASSET_NAMED(DrapedFood, "Inventory.DrapedFood");
HEARTH_ASSET_NAMED(Decorator, "Inventory.Decorator");
HEARTH_ASSET_NAMED(Plate, "Inventory.Plate");
HEARTH_ASSET_NAMED(SalatFood, "Inventory.SalatFood");
HEARTH_ASSET_NAMED(StarterPack, "Inventory.StarterPack");

// The folder and last extension are dropped: "Inventory/Items/Nori.json" gives "Nori". Renaming a
// file therefore cuts the item off from saved entries under the old name, and two files with the
// same stem in different folders would count as one item.
std::string Item::Name() const { return std::filesystem::path(AssetPath()).stem().string(); }

void Item::Describe(hearth::Fields& f) {
    f("isVisible", isVisible);
    f("canBuy", canBuy);
    // The escaped first letter only looks like a Latin c. Retyping the key in plain Latin would
    // make it a different key, no longer matching content written with this one.
    f("\u0441urrency", currency);
    f("price", price);
    f("showName", showName);
    f("order", order);
    f("isDefaultSelected", isDefaultSelected);
    f("canSelect", canSelect);
    f("presentName", presentName);
    f("presentType", presentType);
    f("sprite", sprite);
    f("shopSprite", shopSprite);
    f("shopLockedSprite", shopLockedSprite);
    f("progressSprite", progressSprite);
    f("fillSprite", fillSprite);
    f("iconScale", iconScale);
    f("iconOffset", iconOffset);
    f("model", model);
    f("showPresentType", showPresentType);
    f("isByReward", isByReward);
    f("adRewardName", adRewardName);
    f("adRewardNameShop", adRewardNameShop);
}

void Character::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("character", character);
}

void Knife::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("rollKnife", rollKnife);
    f("sashimiKnife", sashimiKnife);
    f("scalingBlade", scalingBlade);
    f("filletKnife", filletKnife);
    f("saladKnife", saladKnife);
}

void Grater::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("grater", grater);
}

void DrapedFood::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("food", food);
    f("isRewardFood", isRewardFood);
    f("isBonusLevelFood", isBonusLevelFood);
    f("withGratersWorks", withGratersWorks);
}

void Decorator::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("decorator", decorator);
    f("isRewardDecorator", isRewardDecorator);
    f("isBonusLevelDecorator", isBonusLevelDecorator);
}

void Plate::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("plate", plate);
    // The underscore keeps this key apart from the "isByReward" that Item::Describe has already
    // listed; a plate carries both flags independently.
    f("_isByReward", _isByReward);
    f("_isOnIdle", _isOnIdle);
}

void SalatFood::Describe(hearth::Fields& f) {
    Item::Describe(f);
    f("food", food);
    f("isRewardFood", isRewardFood);
    f("isBonusLevelFood", isBonusLevelFood);
}

// The pack refers to items rather than names, and the grant in Database passes over null
// references.
void StarterPack::Describe(hearth::Fields& f) { f("items", items); }

}  // namespace Inventory
