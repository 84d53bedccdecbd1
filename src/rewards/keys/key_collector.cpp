/*
 * Keeps the running key count and hands out the loot boxes' prizes. Setup has to run first,
 * because it loads the saved count and the switch that widget activation and pick-ups test. A
 * pick-up opens an icon on the hosted widget and raises the count in memory, and SaveKeysCount
 * writes that count to the player data. Prizes are read through a cursor that returns to 0 with
 * each new list.
 */
#include "rewards/keys/key_collector.h"

#include "rewards/keys/level_key.h"
#include "rewards/keys/widget_key_progress.h"

#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/display_key.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"

HEARTH_COMPONENT(KeyCollector);

void KeyCollector::Describe(hearth::Fields& f) {
    f("_keyTemplate", _keyTemplate);
    f("_widgetTemplate", _widgetTemplate);
    f("_keysToChest", _keysToChest);
    f("_lootPrizeData", _lootPrizeData);
    f("_lootPrizeDataFirstPlay", _lootPrizeDataFirstPlay);
    f("_defaultBestPrizeSprite", _defaultBestPrizeSprite);
}

void KeyCollector::Setup() {
    // A value of 1 turns the system on; any other value turns it off.
    _isSystemEnabled = QuibKit::gameConfig().active_lootbox_system == 1;
    LevelData::keySystemEnabled = _isSystemEnabled;
    _currentKeysCount = PlayerData::Instance().currentKeyCount.Value();
}

// The host is stored as a component handle, so this casts across to its other base and gives null
// when the handle is empty.
IDisplayKey* KeyCollector::CurrentKeyUser() const { return dynamic_cast<IDisplayKey*>(_currentKeyUser.Get()); }

// At player level 18 this returns with any former widget untouched; at 19 it goes on. The former
// widget is dismissed before the template is checked, so it goes even if no new one can be made.
// With _keysToChest at 3 and 2 keys held, the new row has three icons, the first two open.
void KeyCollector::ActivateKeyStashOn(IDisplayKey& user) {
    if (!_isSystemEnabled || PlayerData::Instance().level.Value() < KEYS_FROM_LEVEL) return;
    ClearActiveWidget();
    hearth::ui::RectTransform* target = user.KeysTargetTransform();
    if (!_widgetTemplate || !target) {
        hearth::log::Error("KeyCollector: no key widget template or no place for it on the screen");
        return;
    }
    hearth::Handle<hearth::Object> made = _widgetTemplate->Instantiate(target->OwnerHandle());
    WidgetKeyProgress* widget = made ? made->Get<WidgetKeyProgress>() : nullptr;
    if (!widget) {
        if (made) hearth::World::Current().Destroy(made);
        hearth::log::Error("KeyCollector: the key widget template has no WidgetKeyProgress");
        return;
    }
    made->SetPosition(target->Owner().Position());
    made->SetRotation(target->Owner().Rotation());
    widget->Show(false);
    widget->SpawnKeys(user.ClosedKeyColor(), _keysToChest, _currentKeysCount);
    user.WidgetKeyProgress(widget);
    _widgetKeyProgress = widget;
    _currentKeyUser = dynamic_cast<hearth::Component*>(&user);
}

// The widget destroys itself after shrinking, so the old one can still be on screen while its
// successor appears.
void KeyCollector::ClearActiveWidget() {
    if (WidgetKeyProgress* widget = _widgetKeyProgress.Get()) widget->Deactivate();
}

// The count stops at _keysToChest: with 3, a pick-up at 2 gives 3 and another leaves it at 3. It
// rises even when no widget is shown.
void KeyCollector::CollectKey() {
    if (!_isSystemEnabled) return;
    if (WidgetKeyProgress* widget = _widgetKeyProgress.Get()) widget->OpenNextKey();
    if (_currentKeysCount < _keysToChest) ++_currentKeysCount;
}

LevelKey* KeyCollector::InstantiateKeyInPosition(hearth::Vec3 position, hearth::Handle<hearth::Object> parent) {
    if (!_keyTemplate) return nullptr;
    hearth::Handle<hearth::Object> made = _keyTemplate->Instantiate(parent);
    if (!made) return nullptr;
    made->SetPosition(position);
    made->SetRotation(hearth::kIdentity);
    return made->Get<LevelKey>();
}

void KeyCollector::SaveKeysCount() { PlayerData::Instance().currentKeyCount = _currentKeysCount; }

// Returns a reference to the member list, which the next call refills.
const std::vector<LootPrize>& KeyCollector::GeneratePrizeList() {
    PlayerData& player = PlayerData::Instance();
    // This is a copy, so the changed flag has to be assigned back below for the next call to
    // choose the regular palettes.
    PlayerData::Settings settings = player.settings.Value();
    const std::shared_ptr<LootPrizeData>& data = settings.isFirstLootGetted ? _lootPrizeData : _lootPrizeDataFirstPlay;
    if (data)
        _lootPrizes = _lootGenerator.GenerateLoot(*data);
    else {
        hearth::log::Error("KeyCollector: no loot palettes");
        _lootPrizes.clear();
    }
    const std::shared_ptr<Inventory::Item>& best = _lootGenerator.BestPrize();
    _itemBestPrizeSprite = best ? best->shopSprite : nullptr;
    _currentPrizeId = 0;
    _generated = true;
    settings.isFirstLootGetted = true;
    player.settings = settings;
    return _lootPrizes;
}

// With a list of two, successive calls return index 0, index 1, then money worth 0.
LootPrize KeyCollector::GetLootPrize() {
    if (!_generated) GeneratePrizeList();
    if (_currentPrizeId >= static_cast<int>(_lootPrizes.size())) {
        ++_currentPrizeId;
        return LootPrize(PrizeType::Money, 0, "Money", nullptr);
    }
    return _lootPrizes[static_cast<std::size_t>(_currentPrizeId++)];
}

// The default stands in until a list is made, and when the best prize is missing or has no shop
// sprite.
std::shared_ptr<hearth::ui::Sprite> KeyCollector::BestPrizeSprite() const {
    return _itemBestPrizeSprite ? _itemBestPrizeSprite : _defaultBestPrizeSprite;
}
