#pragma once
// The catalogue's items: every thing a player can own (knives, graters, foods, decorators, plates, salad foods,
// characters, mechanics, presents) is a content file of one item kind. An item is known by its file's name, which
// the saved owned items hold; its kind is its exact type, so a subkind never counts as its base.
//
//     {"type": "Inventory.Knife", "presentName": "item.knife.default", "price": 0, "rollKnife": "stations/..."}

#include "platform/content/content.h"
#include "platform/scene/fields.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Inventory {

class Item : public hearth::Asset {
public:
    /// How a shop item is paid for.
    enum class Currency { Soft = 0, Hard = 1, InApp = 2, Ads = 3, AdsAfterShowInPresent = 4 };
    /// How the present screen shows the item.
    enum class ShowPresentType { GiftBoxReward = 0, GiftBoxFree = 1, ItemReward = 2 };

    void Describe(hearth::Fields& fields) override;

    /// The item's identity: its content file's name, as the owned items hold it.
    std::string Name() const;
    /// The item's exact kind.
    const std::type_info& Kind() const { return typeid(*this); }

    // Shop and catalogue values; the remote overrides set the first seven.
    bool isVisible = true;
    bool canBuy = false;
    Currency currency = Currency::Soft;  ///< Kept under the key "сurrency", which begins with a Cyrillic es.
    int price = 0;
    bool showName = true;
    int order = 0;
    bool isDefaultSelected = false;
    bool canSelect = false;

    // Pictures and words.
    std::string presentName;                     ///< Text key of the item's name.
    std::string presentType;                     ///< Text key of its kind.
    std::shared_ptr<hearth::ui::Sprite> sprite;  ///< The item shown opened.
    std::shared_ptr<hearth::ui::Sprite> shopSprite;
    std::shared_ptr<hearth::ui::Sprite> shopLockedSprite;
    std::shared_ptr<hearth::ui::Sprite> progressSprite;  ///< Silhouette while it is being unlocked.
    std::shared_ptr<hearth::ui::Sprite> fillSprite;      ///< What fills the silhouette.
    float iconScale = 1.f;
    hearth::Vec2 iconOffset{0.f};

    // Presents and rewards.
    std::shared_ptr<hearth::Template> model;  ///< The item's present model.
    ShowPresentType showPresentType = ShowPresentType::GiftBoxReward;
    bool isByReward = false;       ///< Collecting it as a level's progress item needs a rewarded video.
    std::string adRewardName;      ///< Ad place name of a reward item.
    std::string adRewardNameShop;  ///< Ad place name in the shop.
};

/// A customer: the character a level's order comes from.
class Character : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> character;
};

/// A new dish: the unlock widget and the present screens word it as a dish rather than a gift.
class Mechanic : public Item {};

class Present : public Item {};

/// The five station tools of one knife.
class Knife : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> rollKnife;  ///< Roll cutting, with its animator.
    std::shared_ptr<hearth::Template> sashimiKnife;
    std::shared_ptr<hearth::Template> scalingBlade;  ///< Fish cleaning: the scales.
    std::shared_ptr<hearth::Template> filletKnife;   ///< Fish cleaning: the layers.
    std::shared_ptr<hearth::Template> saladKnife;
};

class Grater : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> grater;
};

/// A food for the grater.
class DrapedFood : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> food;
    bool isRewardFood = false;
    bool isBonusLevelFood = false;
    std::vector<std::shared_ptr<Grater>> withGratersWorks;  ///< The graters it works with.
};

class Decorator : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> decorator;
    bool isRewardDecorator = false;      ///< Offered as the box's reward decorator.
    bool isBonusLevelDecorator = false;  ///< Kept for bonus levels, never offered or granted by the box.
};

class Plate : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> plate;
    bool _isByReward = false;  ///< Offered as a reward plate while not owned.
    bool _isOnIdle = false;    ///< An idle-restaurant plate; how many there are chooses the bonus factor.
};

/// A food for the salad.
class SalatFood : public Item {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> food;
    bool isRewardFood = false;
    bool isBonusLevelFood = false;
};

/// The items every player owns from the start.
class StarterPack : public hearth::Asset {
public:
    void Describe(hearth::Fields& fields) override;
    std::vector<std::shared_ptr<Item>> items;
};

}  // namespace Inventory

HEARTH_ENUM_NAMES(Inventory::Item::Currency, Soft, Hard, InApp, Ads, AdsAfterShowInPresent);
HEARTH_ENUM_NAMES(Inventory::Item::ShowPresentType, GiftBoxReward, GiftBoxFree, ItemReward);
