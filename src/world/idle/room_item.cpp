/*
 * Takes an item from its saved level to a standing model, a floating button and a paid upgrade.
 * Enabling builds the model; SetUpgradeButton makes the button, which is placed and filled 0.2
 * seconds later. A tap on the buy button runs OnClick, which checks the balance or plays a video,
 * and both ways end in UpgradeItem: it charges, saves the new level, then rebuilds the model and
 * refreshes the displays. Levels, balances and room points live in PlayerData, not in the item, so
 * what is shown is read from there afresh.
 */
#include "world/idle/room_item.h"

#include "world/city/leader_board_system.h"
#include "world/idle/idle_model.h"
#include "world/idle/idle_progress.h"
#include "world/idle/room.h"
#include "world/idle/room_shower.h"
#include "world/money/widget_wallet.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/tutorials/room/widget_idle_focus.h"

#include "services/ads/ad.h"

#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sound/audio_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

HEARTH_COMPONENT(RoomItem);

namespace {
// UpgradeItem's switch charges nothing for a value it has no case for, and IsCanBeUpgraded would
// weigh such a price against crystals. Both OnClick and IsCanBeUpgraded therefore ask here first.
bool KnownCurrency(RoomItem::CurrencyType type) {
    return type == RoomItem::CurrencyType::Soft || type == RoomItem::CurrencyType::Hard ||
           type == RoomItem::CurrencyType::Reward;
}
constexpr int kPointsPerRoomLevel = 120;
constexpr float kEffectHeight = 5.f;

// Moves the button's present handler into the new one, so the old action still runs, and runs
// first. Each call adds a link to the chain; SetUpgradeButton uses it on a newly made button, so
// no handler is added twice.
void AppendAction(CustomButton& button, std::function<void()> handler) {
    button.OnClickAction = [before = std::move(button.OnClickAction), handler = std::move(handler)] {
        if (before) before();
        handler();
    };
}

// Points into the live saved list, or is null when the type has no entry. A push_back to that list
// can move the entries, so use the pointer at once and don't store it. A change made through it
// still needs roomItemsStates.Save().
PlayerData::RoomItemState* SavedEntry(RoomItemType type) {
    for (PlayerData::RoomItemState& entry : PlayerData::Instance().roomItemsStates.Value())
        if (entry.type == type) return &entry;
    return nullptr;
}

std::string Lower(std::string text) {
    // The unsigned char matters: tolower is undefined for a negative char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void RoomItem::State::Describe(hearth::Fields& f) {
    f("stateTemplate", stateTemplate);
    f("price", price);
    f("multiplier", multiplier);
    f("points", points);
    f("byReward", byReward);
    f("currencyType", currencyType);
}

void RoomItem::Describe(hearth::Fields& f) {
    f("startItemLevel", startItemLevel);
    f("itemType", itemType);
    f("room", room);
    f("states", states);
    f("upgradeButtonPosition", upgradeButtonPosition);
    f("upgradeButtonTemplate", upgradeButtonTemplate);
    f("showUpgradeAnimation", showUpgradeAnimation);
    f("upgradeButton", upgradeButton);
    f("stateInstance", stateInstance);
    f("_isSpawned", _isSpawned);
    f("IsHided", IsHided);
    f("_isSetTutorialFinger", _isSetTutorialFinger);
}

void RoomItem::OnEnable() { SetState(); }

// Can be called again without harm: a type that has an entry keeps its level. With two items of
// one type, the first to register sets the starting level for both.
void RoomItem::RegistrateRoomItem() {
    if (SavedEntry(itemType)) return;
    PlayerData& player = PlayerData::Instance();
    player.roomItemsStates.Value().push_back({itemType, startItemLevel});
    player.roomItemsStates.Save();
}

int RoomItem::Level() const {
    const PlayerData::RoomItemState* entry = SavedEntry(itemType);
    return entry ? entry->level : startItemLevel;
}

const RoomItem::State* RoomItem::GetCurrentState() const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. With three
    // states, a saved level of 7 gives index 2.
    if (states.empty()) return nullptr;
    // A saved level past the states (a room made smaller) shows the top one; the saved value is kept.
    int index = std::clamp(Level(), 0, static_cast<int>(states.size()) - 1);
    return &states[static_cast<std::size_t>(index)];
}

// Not clamped, unlike GetCurrentState. With three states, level 1 gives state 2, while level 2 or
// a saved 7 gives null, which the callers take as nothing left to buy.
const RoomItem::State* RoomItem::NextState() const {
    int next = Level() + 1;
    if (next < 0 || next >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<std::size_t>(next)];
}

float RoomItem::Multiplier() const {
    const State* state = GetCurrentState();
    return state ? state->multiplier : 1.f;
}

// Rebuilds the model from the saved level, so a new level has to be stored before this is called.
// The old model goes and the handle is emptied first: a state without a template then leaves
// Table() null. The punch also plays on enabling, not just after an upgrade.
void RoomItem::SetState() {
    if (stateInstance) hearth::Destroy(stateInstance);
    stateInstance = {};
    const State* state = GetCurrentState();
    if (!state || !state->stateTemplate) return;
    stateInstance = state->stateTemplate->Instantiate(OwnerHandle());
    if (showUpgradeAnimation && stateInstance) stateInstance->PunchScale(hearth::Vec3(0.4f), 0.4f, 10, 1.f);
}

// Replaces any earlier button. The new one hangs under the room screen's button view when there is
// one, and _isSpawned stays false until SetButtonPos has placed it.
void RoomItem::SetUpgradeButton(bool withTutorialFinger) {
    // Both are needed to place a button; an item without either simply has none.
    if (!upgradeButtonPosition || !upgradeButtonTemplate) return;
    _isSetTutorialFinger = withTutorialFinger;
    _isSpawned = false;
    if (upgradeButton) hearth::Destroy(upgradeButton->OwnerHandle());
    hearth::Handle<hearth::Object> parent;
    if (ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>())
        if (hearth::ui::RectTransform* view = screen->ButtonsView()) parent = view->OwnerHandle();
    hearth::Handle<hearth::Object> made = upgradeButtonTemplate->Instantiate(parent);
    upgradeButton = made ? made->Get<UpgradeButton>() : nullptr;
    if (!upgradeButton) {
        hearth::log::Error("RoomItem {}: the upgrade button template has no UpgradeButton", hearth::EnumName(itemType));
        if (made) hearth::Destroy(made);
        return;
    }
    // The button isn't a child of the item and a tap may come after the item is gone, so the
    // handlers hold a handle and check it.
    hearth::Handle<RoomItem> self(this);
    // Two separate taps: the inner button buys, the button as a whole opens its panel.
    if (CustomButton* buy = upgradeButton->OpenedButton())
        AppendAction(*buy, [self] {
            if (self) self->OnClick();
        });
    AppendAction(*upgradeButton, [self] {
        if (self) self->OpenButton();
    });
    upgradeButton->SetActive(!IsHided);
    Invoke(&RoomItem::SetButtonPos, 0.2f);
}

// Runs 0.2 seconds after SetUpgradeButton, by which time the button may have been cleared. The
// placing comes first because the tutorial finger copies the button's position.
void RoomItem::SetButtonPos() {
    if (!upgradeButton) return;
    CallculatePosition();
    if (_isSetTutorialFinger)
        if (WidgetIdleFocus* focus = UIScreens::Instance().GetElement<WidgetIdleFocus>())
            if (hearth::ui::RectTransform* finger = focus->Finger())
                finger->Owner().SetPosition(upgradeButton->Owner().Position());
    UpdateButton();
    UpdateRoomLevel();
    _isSpawned = true;
}

// Puts the button over its anchor as the camera sees it, then keeps an open one inside its parent.
// It starts from the anchor again on each call, so a shift made for an open button doesn't add up.
void RoomItem::CallculatePosition() {
    hearth::ui::RectTransform* rect = UpgradeButtonRect();
    if (!rect || !upgradeButtonPosition) return;
    Eye::Instance().PlaceOver(*rect, upgradeButtonPosition->Position());
    // An open button's panel reaches out right of its pill: near the screen's edge the open button moves in, so that
    // its buy button can be seen and tapped.
    hearth::ui::RectTransform* area = rect->ParentRect().Get();
    if (!upgradeButton->IsOpened() || !area || !rect->IsLaidOut()) return;
    const hearth::Rect own = rect->LocalRect(), bounds = area->LocalRect();
    hearth::Vec3 at = rect->Owner().LocalPosition();
    // With a parent from -540 to 540 and a button reaching from -100 to 300 around its own origin,
    // x is held between -440 and 240, so 500 becomes 240. The left limit is applied last and wins
    // when the button is wider than its parent.
    at.x = std::min(at.x, bounds.x + bounds.width - (own.x + own.width));
    at.x = std::max(at.x, bounds.x - own.x);
    rect->Owner().SetLocalPosition(at);
}

void RoomItem::UpdateButtonPosition() { CallculatePosition(); }

hearth::ui::RectTransform* RoomItem::UpgradeButtonRect() const {
    return upgradeButton ? upgradeButton->Owner().Get<hearth::ui::RectTransform>() : nullptr;
}

// Fills the button for the next state. At the top level it is hidden whatever IsHided says; a
// hidden item's button is still filled in, but not switched on.
void RoomItem::UpdateButton() {
    UpgradeButton* button = upgradeButton.Get();
    if (!button) return;
    const State* next = NextState();
    if (!next) {
        button->SetActive(false);
        return;
    }
    if (!IsHided) button->SetActive(true);
    // Levels count from 0 and the button from 1: saved level 0 shows as 1.
    button->SetLevel(Level() + 1);
    button->SetPrice(std::to_string(next->price));
    PlayerData& player = PlayerData::Instance();
    // Starting from the present look means that an unknown currency leaves it as it is.
    UpgradeButton::ButtonState state = button->currentButtonState;
    switch (next->currencyType) {
        case CurrencyType::Reward:
            state = UpgradeButton::ButtonState::Reward;
            break;
        case CurrencyType::Hard:
            // A balance equal to the price is enough, as in OnClick; keep the two comparisons in
            // step, or the button's look and the purchase will disagree.
            state = player.crystals.Value() >= next->price ? UpgradeButton::ButtonState::Crystals
                                                           : UpgradeButton::ButtonState::NoCrystals;
            break;
        case CurrencyType::Soft:
            state = player.money.Value() >= next->price ? UpgradeButton::ButtonState::Money
                                                        : UpgradeButton::ButtonState::NoMoney;
            break;
    }
    button->SetButtonState(state, false);
}

void RoomItem::OpenButton() {
    VibrationInitiator::Instance().QuickVibrate();
    if (Room* owner = Owner().GetInParent<Room>(true)) owner->CloseAllButtons();
    // Closed by now, so a tap on an open button plays its opening again.
    if (upgradeButton) upgradeButton->OpenButton(false);
}

void RoomItem::CloseButton() {
    if (upgradeButton && upgradeButton->IsOpened()) upgradeButton->CloseButton(false);
}

void RoomItem::Clear() {
    // Drops a SetButtonPos that is still waiting, so that it can't run early on a button made
    // after this.
    CancelInvoke();
    // The button may hang under the room screen, so destroying the item alone would leave it
    // there.
    if (upgradeButton) hearth::Destroy(upgradeButton->OwnerHandle());
    upgradeButton = {};
    if (stateInstance) hearth::Destroy(stateInstance);
    stateInstance = {};
    _isSpawned = false;
}

// Decides whether the next state may be had now. Too low a balance shows a notice on the button
// and changes nothing; a reward state leaves through the video, whose callback does the upgrade
// later.
void RoomItem::OnClick() {
    const State* next = NextState();
    if (!next) return;
    if (!KnownCurrency(next->currencyType)) {
        // A remote table can name a currency of a later version: never an upgrade for nothing.
        hearth::log::Error("Room item {}: its next stage's currency {} is unknown", hearth::EnumName(itemType),
                           static_cast<int>(next->currencyType));
        return;
    }
    PlayerData& player = PlayerData::Instance();
    switch (next->currencyType) {
        case CurrencyType::Reward:
            TryUpgradeItem();
            return;
        case CurrencyType::Hard:
            if (player.crystals.Value() < next->price) {
                ShowNotEnoughCrystalsText();
                return;
            }
            break;
        case CurrencyType::Soft:
            if (player.money.Value() < next->price) {
                ShowNotEnoughMoneyText();
                return;
            }
            break;
    }
    UpgradeItem();
    // Reached after a paid upgrade, not after a video. With neither the table nor the bar step
    // shown yet, the purchase moves the tutorial on.
    const PlayerData::Tutorals& flags = player.tutorials.Value();
    if (!flags.isShowedIdleTableFocus && !flags.isShowedIdleBarFocus) RoomShower::Instance().HideTutorial();
}

void RoomItem::TryUpgradeItem() {
    // The room can be closed while the video plays, so the callback checks the handle before it
    // upgrades.
    hearth::Handle<RoomItem> self(this);
    ZQ::AD::ReadyThenOpenVideo(REWARD_PLACE, [self](bool played) {
        if (!played) {
            hearth::log::Info("NOT Rewarded!");
            return;
        }
        if (self) self->UpgradeItem();
    });
}

// Does the upgrade without looking at the balance: OnClick has compared it, or a video has been
// played. Calling it from elsewhere needs the same check first, since the price is simply
// subtracted.
void RoomItem::UpgradeItem() {
    const State* nextState = NextState();
    if (!nextState) return;
    const State next = *nextState;  // the saved level moves on below
    PlayerData& player = PlayerData::Instance();
    player.roomPointsCount = player.roomPointsCount.Value() + next.points;

    VibrationInitiator::Instance().QuickVibrate();
    Room* owner = Owner().GetInParent<Room>(true);
    const std::vector<hearth::Handle<hearth::Object>>* anchors = nullptr;
    // These types stand in several places, which the Room lists; each place gets its own burst.
    // Other types, and an item outside a Room, burst at the item itself.
    if (owner) switch (itemType) {
            case ItemType::WallFloor:
                anchors = &owner->UpgradeEffectTransform;
                break;
            case ItemType::KitchenWallFloor:
                anchors = &owner->UpgradeKitchenEffectTransform;
                break;
            case ItemType::OutsideTree:
                anchors = &owner->_upgradeOutsideTressEffectTransforms;
                break;
            case ItemType::OutsideLamp:
                anchors = &owner->_upgradeOutsideLampsEffectTransforms;
                break;
            case ItemType::OutsideFence:
                anchors = &owner->_upgradeFenceEffectTransforms;
                break;
            default:
                break;
        }
    if (anchors)
        InstantiateUpgradeEffect(*anchors);
    else
        InstantiateUpgradeEffect({OwnerHandle()});

    // The same index that NextState used: at level 1 the state paid for is states[2], and 2 is
    // saved.
    int newLevel = Level() + 1;
    QuibKitInternal::SourceType source = QuibKitInternal::SourceType::Ads;
    switch (next.currencyType) {
        case CurrencyType::Hard: {
            int before = player.crystals.Value();
            // The balance is read before the charge because the tracking call takes the old one:
            // with 300 crystals and a price of 120 it gets 300, and then 180 is set.
            QuibKit::trackSoftOutcome(next.price, before, "hard_money_place_idle_game_item_upgrade");
            SetNewCrystalsValue(before - next.price);
            source = QuibKitInternal::SourceType::HardCurrency;
            break;
        }
        case CurrencyType::Soft: {
            int before = player.money.Value();
            QuibKit::trackSoftOutcome(next.price, before, "soft_money_place_idle_game_item_upgrade");
            SetNewMoneyValue(before - next.price);
            source = QuibKitInternal::SourceType::SoftCurrency;
            break;
        }
        // Nothing to charge; the source stays Ads.
        case CurrencyType::Reward:
            break;
    }
    QuibKit::trackItem(Lower(fmt::format("{}_lvl{}", hearth::EnumName(itemType), newLevel)), 0, source,
                       {{"type", "room_item"}, {"source", "meta_room"}});

    // An item whose type was never registered gets its entry here, already at the new level.
    if (PlayerData::RoomItemState* entry = SavedEntry(itemType)) {
        entry->level = newLevel;
    } else {
        player.roomItemsStates.Value().push_back({itemType, newLevel});
    }
    player.roomItemsStates.Save();
    // Has to follow the write above: SetState looks the level up again and would otherwise rebuild
    // the old model.
    SetState();
    // The charge may have put other items out of reach, so the other buttons are refreshed as well
    // as this one.
    if (owner) owner->UpdateAllButtons();
    CloseButton();

    Idle::IdleModel& model = Idle::IdleModel::Instance();
    model.ModifyUpdate();
    if (IdleProgress* progress = model.Owner().Get<IdleProgress>()) progress->UpdateDisplay(upgradeButton.Get(), false);
    LeaderBoardSystem::Instance().OnUpgrade();
    UpdateRoomLevel();
}

// Tells whether the player could buy the next state now. States paid by video don't count, nor do
// kitchen items before the kitchen is owned. It uses the item's fields and saved data, not its
// model or button, so RoomShower can also ask it of a template's items.
bool RoomItem::IsCanBeUpgraded() const {
    if (room == RoomType::Kitchen && !Database::IsOwned(KITCHEN_ITEM)) return false;
    const State* next = NextState();
    if (!next || next->currencyType == CurrencyType::Reward || !KnownCurrency(next->currencyType)) return false;
    PlayerData& player = PlayerData::Instance();
    int balance = next->currencyType == CurrencyType::Soft ? player.money.Value() : player.crystals.Value();
    return balance >= next->price;
}

// Looks at the state to be bought next, not at the one now standing.
bool RoomItem::IsCurrentStateReward() const {
    const State* next = NextState();
    return next && next->currencyType == CurrencyType::Reward;
}

void RoomItem::ActivateTutorialTouch() {
    if (_isSetTutorialFinger && upgradeButton) upgradeButton->InTutorialFocus = true;
}

// Room points are one total shared by all items. 250 points make level 2 with 10 left over, so the
// bar is filled to 10/120, about 0.08.
void RoomItem::UpdateRoomLevel() {
    WidgetIdleMoney* widget = UIScreens::Instance().GetElement<WidgetIdleMoney>();
    if (!widget) return;
    int points = PlayerData::Instance().roomPointsCount.Value();
    int level = points / kPointsPerRoomLevel;
    widget->SetLevel(level);
    widget->SetFillAmount(static_cast<float>(points - level * kPointsPerRoomLevel) / kPointsPerRoomLevel);
    widget->UpdateLevelDisplay();
}

void RoomItem::InstantiateUpgradeEffect(const std::vector<hearth::Handle<hearth::Object>>& anchors) {
    const std::shared_ptr<hearth::Template>& effect = Idle::IdleModel::Instance().UpgradeEffectTemplate();
    if (!effect) return;
    // The burst keeps the template's own rotation, whichever way the anchor is turned; the
    // fallback is no rotation.
    hearth::Quat rotation = effect->Source() ? effect->Source()->Rotation() : hearth::Quat(1.f, 0.f, 0.f, 0.f);
    bool chimed = false;
    for (const hearth::Handle<hearth::Object>& anchor : anchors) {
        if (!anchor) continue;
        hearth::Handle<hearth::Object> made = effect->Instantiate();
        if (!made) continue;
        made->SetPose(anchor->Position() + hearth::Vec3(0.f, kEffectHeight, 0.f), rotation);
        // One chime per upgrade, however many places burst.
        if (hearth::AudioSource* sound = made->Get<hearth::AudioSource>()) {
            if (chimed) sound->Stop();
            chimed = true;
        }
    }
}

// Takes the new balance, not the amount to add. It is stored even when no wallet is on hand to
// show it.
void RoomItem::SetNewMoneyValue(int count) {
    PlayerData::Instance().money = count;
    if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) {
        wallet->UpdateCounter(false);
        wallet->MoneyPunch();
    }
}

void RoomItem::SetNewCrystalsValue(int count) {
    PlayerData::Instance().crystals = count;
    if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) {
        wallet->UpdateCrystalsCounter(false);
        wallet->CrystalPunch();
    }
}

void RoomItem::ShowNotEnoughMoneyText() {
    if (upgradeButton) upgradeButton->ShowNotEnoughMoney();
}

void RoomItem::ShowNotEnoughCrystalsText() {
    if (upgradeButton) upgradeButton->ShowNotEnoughCrystals();
}
