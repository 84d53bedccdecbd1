#include "ui/tutorials/room/crystals_tutor.h"

#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/tutorials/room/widget_crystals_tutor.h"
#include "ui/tutorials/room/widget_idle_focus.h"
#include "world/idle/room.h"
#include "world/idle/room_camera_mover.h"
#include "world/idle/room_item.h"
#include "world/money/widget_wallet.h"

#include "core/camera/eye.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

HEARTH_COMPONENT(CrystalsTutor);

namespace {
constexpr float kAfterRoomShown = 0.1f;
constexpr float kCameraSeconds = 0.4f;
constexpr float kAfterCamera = 0.7f;
constexpr float kAfterPurchase = 0.1f;
constexpr float kBeforeCounter = 0.2f;
constexpr float kBeforeHide = 0.4f;

PlayerData::Tutorals& Flags() { return PlayerData::Instance().tutorials.Value(); }
void SaveFlags() { PlayerData::Instance().tutorials.Save(); }

bool RoomOnScreen() { return UIScreens::Instance().CurrentScreen() == TypeScreen::ROOM_SCREEN; }
}  // namespace

void CrystalsTutor::Describe(hearth::Fields& f) {
    f("upgradedRoomItem", upgradedRoomItem);
    f("tutorCameraPos", tutorCameraPos);
}

void CrystalsTutor::Awake() {
    if (WidgetCrystalsTutor* overlay = UIScreens::Instance().GetElement<WidgetCrystalsTutor>())
        widgetCrystalsTutor = hearth::Handle<WidgetCrystalsTutor>(overlay);
}

bool CrystalsTutor::CanTeachOn(const RoomItem& item) {
    if (item.IsHided || item.room != RoomItem::RoomType::MainHall || !item.Owner().ActiveInHierarchy()) return false;
    // The item's own reading of its next stage, so that the tutorial offers what its button sells.
    const RoomItem::State* next = item.NextState();
    return next && next->currencyType == RoomItem::CurrencyType::Hard &&
           next->price <= PlayerData::Instance().crystals.Value();
}

void CrystalsTutor::StartTutorial() {
    if (PlayerData::Instance().crystals.Value() <= 0 || isTutor_) return;
    WidgetIdleFocus* firstRun = UIScreens::Instance().GetElement<WidgetIdleFocus>();
    const char* refusal = nullptr;
    if (!WidgetIdleFocus::IsDone() || (firstRun && firstRun->IsInTutorialProcess()))
        refusal = "the first-run tutorial is not finished";
    else if (!upgradedRoomItem)
        refusal = "it has no item";
    else if (!CanTeachOn(*upgradedRoomItem))
        refusal = "its item cannot be bought with crystals now";
    if (refusal) {
        // Offered all the same: the level's end does not open the room for it again, the room's own opening does.
        hearth::log::Info("The crystals tutorial does not start: {}", refusal);
        Flags().isShowedCrystalsIdleRoom = true;
        SaveFlags();
        return;
    }
    isTutor_ = true;
    running_ = true;
    StopRoutine(routine_);
    routine_ = StartRoutine(Tutorial());
}

void CrystalsTutor::Update() {
    if (isTutor_ && hearth::input::ThisTick().pressed) breakWait = true;
}

hearth::Routine CrystalsTutor::Waiter() {
    breakWait = false;
    co_await hearth::WaitRealtime(kCounterSeconds);
    breakWait = true;
}

hearth::Routine CrystalsTutor::Tutorial() {
    // 1. The room may still be on its way (the level's end opens it and starts this at once): the camera moves only
    // once the room's own view has been taken.
    Flags().isShowedCrystalsIdleRoom = true;
    SaveFlags();
    const double asked = hearth::World::Current().RealNow();
    while (!RoomOnScreen()) {
        if (hearth::World::Current().RealNow() - asked > kRoomWaitSeconds) {
            isTutor_ = false;
            running_ = false;
            co_return;
        }
        co_await hearth::NextFrame();
    }
    // The screen and the camera's jump to the room's eye may come a frame apart.
    co_await hearth::WaitRealtime(kAfterRoomShown);
    WidgetCrystalsTutor* overlay = widgetCrystalsTutor.Get();
    if (overlay) overlay->Show(false);
    RoomCameraMover::IsEnabled = false;
    if (tutorCameraPos) Eye::Instance().DoCamera(*tutorCameraPos, kCameraSeconds, false);
    co_await hearth::WaitRealtime(kAfterCamera);

    // 2. The finger on the item's button, which is lifted above the dark to be tapped.
    RoomItem* item = upgradedRoomItem.Get();
    if (!item) {
        co_await Exit();
        co_return;
    }
    // Without a button to tap (none placed, or a video upgrade with no video) the player could never leave: the
    // tutorial ends unfinished, and the room's next opening offers it again.
    auto tappable = [](RoomItem* of) {
        UpgradeButton* button = of ? of->GetUpgradeButton() : nullptr;
        return button && button->Owner().ActiveSelf();
    };
    if (!tappable(item)) {
        co_await Exit();
        co_return;
    }
    if (overlay) {
        hearth::Object* anchor = item->UpgradeButtonPosition() ? item->UpgradeButtonPosition() : &item->Owner();
        overlay->ShowFingerTutor(*anchor);
    }
    if (UpgradeButton* button = item->GetUpgradeButton(); button && overlay && overlay->FocusPanel()) {
        liftedButton_.element = button->OwnerHandle();
        liftedButton_.SetAsFocused(*overlay->FocusPanel());
    }
    const int level = item->Level();
    while (upgradedRoomItem && upgradedRoomItem->Level() == level) {
        if (!tappable(upgradedRoomItem.Get())) break;
        co_await hearth::NextFrame();
    }
    if (!upgradedRoomItem || upgradedRoomItem->Level() == level) {
        liftedButton_.Reset();
        if (overlay) overlay->HideFingerTutor();
        co_await Exit();
        co_return;
    }

    // 3. Bought: the button takes no more taps.
    Flags().isShowedCrystalButtonFocus = true;
    SaveFlags();
    if (hearth::Object* button = liftedButton_.element.Get()) {
        hearth::ui::CanvasGroup* group = button->Get<hearth::ui::CanvasGroup>();
        if (!group) group = &button->Add<hearth::ui::CanvasGroup>();
        group->blocksRaycasts = false;
        buttonGroup_ = hearth::Handle<hearth::ui::CanvasGroup>(group);
    }
    co_await hearth::WaitRealtime(kAfterPurchase);

    // 4. The button goes home and takes taps again; the counter is pointed out.
    GiveButtonBack();
    if (overlay) {
        overlay->HideFingerTutor();
        overlay->ShowCounterTutor();
    }
    co_await hearth::WaitRealtime(kBeforeCounter);

    // 5. The counter above the dark, for three seconds or until a tap.
    if (WidgetIdleMoney* money = UIScreens::Instance().GetElement<WidgetIdleMoney>();
        money && overlay && overlay->FocusPanel()) {
        liftedCounter_.element = money->OwnerHandle();
        liftedCounter_.SetAsFocused(*overlay->FocusPanel());
    }
    // The crystal counter itself stands in the wallet: it comes up over the dark too.
    if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>();
        wallet && wallet->IsShowing() && overlay && overlay->FocusPanel()) {
        liftedWallet_.element = wallet->OwnerHandle();
        liftedWallet_.SetAsFocused(*overlay->FocusPanel());
    }
    StopRoutine(waiter);
    waiter = StartRoutine(Waiter());
    co_await hearth::Until([this] { return breakWait; });

    // 6. Back to the room.
    liftedCounter_.Reset();
    liftedWallet_.Reset();
    if (overlay) overlay->HideCounterTutor();
    co_await Exit();
}

hearth::Routine CrystalsTutor::Exit() {
    isTutor_ = false;
    // The close view lies outside the drag's border, which would pull the camera to its edge and keep it low: the
    // room's own view comes back first, then the drag.
    if (Room* room = Owner().GetInParent<Room>(true))
        if (hearth::SceneCamera* back = room->Eye()) Eye::Instance().DoCamera(*back, kCameraSeconds, false);
    co_await hearth::WaitRealtime(kBeforeHide);
    RoomCameraMover::IsEnabled = true;
    running_ = false;
    if (WidgetCrystalsTutor* overlay = widgetCrystalsTutor.Get()) overlay->Hide(false);
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, false);
}

void CrystalsTutor::GiveButtonBack() {
    if (buttonGroup_) buttonGroup_->blocksRaycasts = true;
    buttonGroup_ = {};
    liftedButton_.Reset();
}

void CrystalsTutor::Release() {
    GiveButtonBack();
    liftedCounter_.Reset();
    liftedWallet_.Reset();
    if (WidgetCrystalsTutor* overlay = widgetCrystalsTutor.Get()) overlay->Hide(true);
    RoomCameraMover::IsEnabled = true;
    isTutor_ = false;
    running_ = false;
}

void CrystalsTutor::OnDisable() {
    // The room closed under a running tutorial: its routine dies with it, so the dark and the lifted pieces go now.
    if (running_) Release();
}
