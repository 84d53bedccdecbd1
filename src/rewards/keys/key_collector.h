#pragma once
// The key system: keys picked up in levels are counted up to the loot boxes' price, shown on the key widget of
// the screen that hosts it, and saved at the level's end. It also makes the loot boxes' prize list. The remote
// switch `active_lootbox_system` turns the whole system on or off for the run.

#include "rewards/loot/loot_prize.h"

#include "core/singleton.h"

#include "platform/math/types.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <vector>

class IDisplayKey;
class LevelKey;
class WidgetKeyProgress;
namespace hearth {
class Template;
}

class KeyCollector : public Singleton<KeyCollector> {
public:
    /// The key widget shows from this player level on.
    static constexpr int KEYS_FROM_LEVEL = 19;

    void Describe(hearth::Fields& fields) override;
    void Setup() override;

    IDisplayKey* CurrentKeyUser() const;
    bool IsSystemEnabled() const { return _isSystemEnabled; }
    int CurrentKeysCount() const { return _currentKeysCount; }
    void CurrentKeysCount(int count) { _currentKeysCount = count; }

    /// Puts the key widget on the user (a component that is an IDisplayKey), from level 19 and with the system on.
    void ActivateKeyStashOn(IDisplayKey& user);
    void ClearActiveWidget();
    void CollectKey();
    LevelKey* InstantiateKeyInPosition(hearth::Vec3 position, hearth::Handle<hearth::Object> parent);
    void SaveKeysCount();

    /// A new prize list for the loot-box screen; the first one a player meets uses the first-play palettes.
    const std::vector<LootPrize>& GeneratePrizeList();
    /// The next prize of the list; past its end a prize that pays nothing.
    LootPrize GetLootPrize();
    std::shared_ptr<hearth::ui::Sprite> BestPrizeSprite() const;
    const std::vector<LootPrize>& LootPrizes() const { return _lootPrizes; }

    bool _isSystemEnabled = true;
    std::shared_ptr<hearth::Template> _keyTemplate;
    std::shared_ptr<hearth::Template> _widgetTemplate;
    int _keysToChest = 3;
    std::shared_ptr<LootPrizeData> _lootPrizeData;
    std::shared_ptr<LootPrizeData> _lootPrizeDataFirstPlay;
    std::shared_ptr<hearth::ui::Sprite> _defaultBestPrizeSprite;

private:
    hearth::Handle<WidgetKeyProgress> _widgetKeyProgress;
    hearth::Handle<hearth::Component> _currentKeyUser;
    int _currentKeysCount = 0;
    std::shared_ptr<hearth::ui::Sprite> _itemBestPrizeSprite;
    LootGenerator _lootGenerator;
    std::vector<LootPrize> _lootPrizes;
    bool _generated = false;
    int _currentPrizeId = 0;
};
