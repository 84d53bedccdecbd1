/*
 * Keeps the list of guests, moves and pays them by the device clock, and hands the income to the
 * player. Each record carries the stamps of its last payment and last step, so one Tick can cover
 * a frame or a long absence. While isLaunch is set, Tick pays totalReward out at once; otherwise
 * it leaves the sum for its caller, as Launch and TakeOfflineIncome need to move it into a stored
 * amount. Both call FindSeats and RebuildSlots first, because a guest without a slotView adds
 * nothing to the total.
 */
#include "world/idle/idle_model.h"

#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/screens/room/widget_offline_income.h"
#include "world/customers/person.h"
#include "world/idle/customer_slot.h"
#include "world/idle/idle_customer.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/idle_progress.h"
#include "world/idle/moving_layer.h"
#include "world/idle/room.h"
#include "world/idle/room_shower.h"
#include "world/money/widget_wallet.h"

#include "core/conductors/level/runtime.h"
#include "core/items/item.h"
#include "core/level/level_data.h"
#include "core/math/counting.h"
#include "core/remote/remote_records.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>

// The flag is static and outlives any one model, so it needs a reset of its own; without it the
// offline income would not be reckoned again after the statics are reset.
HEARTH_STATIC_RESET([] { Idle::IdleModel::isFirstOnSesion = true; });

namespace Idle {

HEARTH_COMPONENT_NAMED(IdleModel, "Idle.IdleModel");

namespace {
// Ticks of 100 ns from 0001-01-01 to 1970-01-01, and the flag bits of the stored form.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;
constexpr std::int64_t kTicksPerMs = 10000;
constexpr std::uint64_t kLocalBit = 1ULL << 63;
// The low 62 bits hold the ticks; the two bits above them are cut off when a stamp is read back.
constexpr std::uint64_t kTickMask = (1ULL << 62) - 1;
constexpr int kPointsPerRoomLevel = 120;
// Both the collect button and the offline popup need a sum above this, so exactly 50 is not
// offered yet and stays stored.
constexpr float kCollectThreshold = 50.f;
constexpr float kSaveEverySeconds = 5.f;

const std::vector<RoomItem::ItemType> kRoomMultiplierTypes = {RoomItem::ItemType::WallFloor, RoomItem::ItemType::Tree,
                                                              RoomItem::ItemType::BarTable};

/// A sum of money as an int, held at the ends (and 0 for what is not a number).
int SaturatingInt(double value) {
    // NaN fails every comparison and would slip past both range checks. Converting it, or a double
    // outside the range of int, is undefined in C++, so the cast comes last: 3e9 gives INT_MAX,
    // 12.9 gives 12.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

/// The name a customer template is known by: its file name, as the queue names its customers.
std::string TemplateName(const hearth::Template& customer) {
    std::string name = std::filesystem::path(customer.AssetPath()).stem().string();
    if (name.empty() && customer.Source()) name = customer.Source()->Name();
    return name;
}

// Without a room the multiplier is a neutral 1, so seat income is neither raised nor lost.
float RoomMultiplier(const Room* room) { return room ? room->GetMultiplier(kRoomMultiplierTypes) : 1.f; }

/// The coin offer stands where the collect button shrinks away: it comes once the button is gone.
hearth::Routine OfferOnceCollectIsGone(hearth::Handle<CollectButton> collect, hearth::Handle<ScreenRoom> screen) {
    co_await hearth::Until([collect] { return !collect || !collect->Owner().ActiveSelf(); });
    // The player may have left the screen during the wait; then nothing is offered.
    if (screen && screen->IsShowing()) screen->ActivateRewardButton();
}
}  // namespace

// ---- Stored instants ----

std::int64_t IdleModel::ToStoredInstant(hearth::Instant utcMilliseconds) {
    // Held inside the years the form can carry, so that a wild clock cannot wrap it.
    constexpr std::int64_t kMinMs = -kEpochTicks / kTicksPerMs;
    // Dividing the mask first rounds down to whole milliseconds, so the largest allowed value,
    // turned back into ticks, still fits the 62 bits and cannot spill into the flag bits.
    constexpr std::int64_t kMaxMs = static_cast<std::int64_t>(kTickMask / kTicksPerMs) - kEpochTicks / kTicksPerMs;
    const std::int64_t ms = std::clamp<std::int64_t>(utcMilliseconds, kMinMs, kMaxMs);
    // 0 ms becomes 621355968000000000 ticks, and 1000 ms lies 10000000 ticks above that.
    const auto ticks = static_cast<std::uint64_t>(ms * kTicksPerMs + kEpochTicks);
    return static_cast<std::int64_t>(ticks | kLocalBit);
}

hearth::Instant IdleModel::FromStoredInstant(std::int64_t stored) {
    // Bit 63 makes a stored stamp negative as a signed number, so it is masked as unsigned before
    // the epoch is taken off.
    const std::uint64_t ticks = static_cast<std::uint64_t>(stored) & kTickMask;
    return (static_cast<std::int64_t>(ticks) - kEpochTicks) / kTicksPerMs;
}

double IdleModel::SecondsSince(std::int64_t stored) {
    // A clock set back gives a negative difference, which counts as no time passed; neither income
    // nor walking can run backwards.
    const hearth::Instant elapsed = hearth::time::DeviceNow() - FromStoredInstant(stored);
    return elapsed > 0 ? static_cast<double>(elapsed) / 1000.0 : 0.0;
}

// ---- Records ----

void IdleModel::CutomerModel::Describe(hearth::Fields& f) {
    f("distanceOnPath", distanceOnPath);
    f("directionOnPath", directionOnPath);
    f("lenghtPath", lenghtPath);
    f("path", path);
    f("slot", slot);
    f("name", name);
    f("lastTimeReward", lastTimeReward);
    f("lastTimeMove", lastTimeMove);
    f("resultReward", resultReward);
    f("timeViewMoneyReward", timeViewMoneyReward);
}

void IdleModel::SlotModel::Describe(hearth::Fields& f) {
    f("name", name);
    f("path", path);
    f("modify", modify);
}

void IdleModel::PathModel::Describe(hearth::Fields& f) {
    f("name", name);
    f("lenght", lenght);
}

// Advances one record up to the device clock without touching any view. Income needs a slot and
// walking needs a path, so a leaving guest, whose slot is already cleared, still walks but earns
// nothing. A new record has both stamps at 0, and its first Tick only sets them.
void IdleModel::CutomerModel::Tick(IdleModel& model) {
    const hearth::Instant now = hearth::time::DeviceNow();
    if (!slot.empty()) {
        if (lastTimeReward == 0 || now < FromStoredInstant(lastTimeReward)) {
            // A stamp ahead of the clock restarts the wait from now: a clock set back must not freeze the guest,
            // unpaid, for as long as it was set back (years, at worst).
            lastTimeReward = ToStoredInstant(now);
        } else {
            const double seconds = SecondsSince(lastTimeReward);
            // The seconds are floored, not the periods, so part periods are paid too. With a delay
            // of 20 and a base of 2, 45.7 s gives 45 / 20 = 2.25 periods and a reward of 4.5. At
            // exactly 20 s nothing is paid yet, as the test below is strict.
            const double periods = std::floor(seconds) / static_cast<double>(model.delayReward);
            if (seconds > model.delayReward && periods > 0.0) {
                // Assigned, not added: IdleModel::Tick takes the reward with CollectReward right
                // after this step when the guest has a slotView.
                resultReward = static_cast<float>(periods * static_cast<double>(model.baseReward));
                lastTimeReward = ToStoredInstant(now);
            }
        }
    }
    if (!path.empty()) {
        if (lastTimeMove != 0 && directionOnPath != 0) {
            const double walked = static_cast<double>(model.walkSpeed) * SecondsSince(lastTimeMove);
            const double distance = static_cast<double>(distanceOnPath) + walked * directionOnPath;
            // At speed 11, half a second moves a guest 5.5 units. On a path of 20, one at 18 would
            // reach 23.5, so it is held at 20 and counts as seated from then on.
            if (directionOnPath > 0 && distance > lenghtPath) {
                directionOnPath = 0;
                distanceOnPath = lenghtPath;
            } else if (directionOnPath < 0 && distance < 0.0) {
                // Set to exactly 0, because IsReleased compares with 0 and is what gets the record
                // erased. A leaving guest at 3 that walks 5.5 units ends here.
                distanceOnPath = 0.f;
            } else {
                distanceOnPath = static_cast<float>(distance);
            }
        }
        // Renewed for seated guests too; otherwise one sent away after an hour in its seat would
        // walk that whole hour's distance in its first step.
        lastTimeMove = ToStoredInstant(now);
    }
}

void IdleModel::CutomerModel::LaunchView(IdleModel& model) {
    // Replaces the stored value at each launch, so the pacing of the money effect in
    // IdleModel::Tick does not start from a time saved in an earlier run.
    timeViewMoneyReward = static_cast<float>(hearth::Rng().Range(0, 2));
    std::shared_ptr<hearth::Template> found;
    for (const std::shared_ptr<hearth::Template>& candidate : model.customerTemplates)
        if (candidate && TemplateName(*candidate) == name) {
            found = candidate;
            break;
        }
    if (!found) {
        // Kept in the record (a later version may know it again), but it cannot be shown.
        hearth::log::Warning("The idle guest '{}' has no customer template; it stays unseen", name);
        return;
    }
    hearth::Handle<hearth::Object> made = found->Instantiate(model.OwnerHandle());
    if (!made) return;
    made->SetName(name);
    PutOnMovingLayer(*made, model.groundShadow);
    Customer* view = made->Get<Customer>();
    // Without this component nothing could move or seat the object, and customerView could not
    // hold it for StopView, so it is destroyed at once.
    if (!view) {
        hearth::log::Error("The customer template '{}' has no Idle.Customer", name);
        hearth::World::Current().Destroy(made);
        return;
    }
    customerView = view;
    if (Person* person = made->Get<Person>()) person->PlayEmotion(Person::EmotionType::Default);
    view->ShowInRoom();
    auto seat = [&model](const std::string& seatName) -> hearth::Handle<CustomerSlot> {
        for (const hearth::Handle<CustomerSlot>& s : model.customerSlotsView)
            if (s && s->Owner().Name() == seatName) return s;
        return {};
    };
    // A leaving guest has no slot name any more, so a walking guest finds its seat by its path's
    // name. This works because Bind gives a seat's path and slot the same name, that of the seat
    // object.
    slotView = seat(directionOnPath != 0 ? path : slot);
    if (!slotView) {
        // A seat the room no longer has: the guest stays in the record but is not shown standing in the doorway.
        hearth::World::Current().Destroy(made);
        customerView = {};
        return;
    }
    if (directionOnPath != 0) {
        if (slotView->Path()) view->MoveOnPath(*slotView->Path(), directionOnPath, distanceOnPath);
        return;
    }
    // A seated guest takes the seat's own position and rotation, not the end of the path. Later
    // TickView calls leave it there, since MoveOnPath does not move a guest whose direction is 0.
    made->SetPosition(slotView->Owner().Position());
    made->SetRotation(slotView->Owner().Rotation());
    view->OnSit();
}

void IdleModel::CutomerModel::TickView(IdleModel&) {
    if (!customerView || !slotView || !slotView->Path()) return;
    customerView->MoveOnPath(*slotView->Path(), directionOnPath, distanceOnPath);
}

void IdleModel::CutomerModel::StopView(IdleModel&) {
    if (customerView) hearth::World::Current().Destroy(customerView->OwnerHandle());
    // The record itself stays in the list with its stamps; with no view, TickView returns early
    // until LaunchView builds a new one.
    customerView = {};
}

// ---- The model ----

void IdleModel::Describe(hearth::Fields& f) {
    f("walkSpeed", walkSpeed);
    f("delayReward", delayReward);
    f("baseReward", baseReward);
    f("offlineMultiplier", offlineMultiplier);
    f("capReward", capReward);
    f("customerTemplates", customerTemplates);
    f("paths", paths);
    f("slots", slots);
    f("upgradeEffect", upgradeEffect);
    f("groundShadow", groundShadow);
    f("customerSlotsView", customerSlotsView);
    f("lastTimeSave", lastTimeSave);
    f("isLaunch", isLaunch);
    f("totalReward", totalReward);
    f("screenRoom", screenRoom);
    f("wallet", wallet);
    f("room", room);
    f("_idleProgress", _idleProgress);
    f("modify", modify);
}

void IdleModel::Setup() {
    const std::string& text = QuibKit::gameConfig().json_room_idle;
    if (std::optional<JSONRoomIdle> json = ReadRemoteRecord<JSONRoomIdle>(text, "json_room_idle")) {
        SetJSON(*json);
        hearth::log::Info("JSON Room Idle load done!");
    } else {
        hearth::log::Info("Null JSON Room Idle");
    }
    // An empty key means the value is not yet tied to its saved entry. The check keeps a second
    // Setup from replacing data already in use.
    if (cutomersData.Key().empty()) cutomersData = PlayerPrefsData<std::vector<CutomerModel>>(CUSTOMERS_DATA_KEY, {});
    if (collectRewardMoney.Key().empty()) collectRewardMoney = PlayerPrefsData<float>(IDLE_REWARD_MONEY_KEY, 0.f);
}

void IdleModel::SetJSON(const JSONRoomIdle& json) {
    // The delay is the one value checked here, as Tick divides by it; cap entries below 0 are
    // dealt with in CurrentCap.
    baseReward = json.baseReward;
    capReward = json.capReward;
    offlineMultiplier = json.offlineMultiplier;
    // A delay of 0 or less would pay without end; the built-in one stays.
    if (json.delayReward > 0.f && std::isfinite(json.delayReward))
        delayReward = json.delayReward;
    else
        hearth::log::Warning("The remote idle delay {} is not a positive time; {} s stays", json.delayReward,
                             delayReward);
}

void IdleModel::Start() {
    customerTemplates.clear();
    // The scene's runtime, if it has one: the model does not make a level runtime of its own.
    const Runtime* runtime = hearth::World::Current().FindFirst<Runtime>(true);
    if (runtime)
        for (const Location& location : runtime->locations)
            for (const std::shared_ptr<LevelData>& level : location.levelContainers) {
                if (!level || !level->Character() || !level->Character()->character) continue;
                const std::shared_ptr<hearth::Template>& customer = level->Character()->character;
                // Several levels can share one customer, and the comparison is by shared pointer,
                // so each template is listed once.
                if (std::find(customerTemplates.begin(), customerTemplates.end(), customer) == customerTemplates.end())
                    customerTemplates.push_back(customer);
            }
    const PlayerData::Tutorals& done = PlayerData::Instance().tutorials.Value();
    if (done.isShowedIdleMoneyFocusExit && done.isShowedIdleMoneyFocus && done.isShowedIdleTableFocus &&
        done.isShowedIdleStartScreenFocus && isFirstOnSesion) {
        // Runs only when all four tutorial steps are done. The flag is cleared only here, so if
        // the steps are still open at this Start, a later one in the same run can still reckon the
        // offline income.
        StartRoutine(CollectOfflineReward());
        isFirstOnSesion = false;
    }
}

void IdleModel::Update() {
    if (isLaunch) Tick();
}

float IdleModel::CurrentCap() const {
    // No entries means no limit. Callers clamp against infinity in floating point and convert to
    // int afterwards through SaturatingInt.
    if (capReward.empty()) return std::numeric_limits<float>::infinity();
    const int points = std::max(0, PlayerData::Instance().roomPointsCount.Value());
    // Each 120 points reach the next entry: 119 points use entry 0, 250 use entry 2, and 1000
    // points with five entries use the last one, entry 4.
    const std::size_t level = std::min(static_cast<std::size_t>(points / kPointsPerRoomLevel), capReward.size() - 1);
    // A remote entry below 0 is held at 0: the clamps that use the cap need their bounds in order.
    return static_cast<float>(std::max(0, capReward[level]));
}

Room* IdleModel::GetRoom() const { return room.Get(); }

::IdleProgress* IdleModel::IdleProgress() {
    if (!_idleProgress) _idleProgress = Owner().Get<::IdleProgress>();
    return _idleProgress.Get();
}

void IdleModel::RebuildSlots() {
    // Cleared first so that seats whose guests have left count as free; occupants are then filled
    // in again from the guest list, the only saved source.
    for (SlotModel& s : slots) s.customer.clear();
    for (CutomerModel& guest : Cutomers()) {
        for (SlotModel& s : slots)
            if (s.name == guest.slot && !guest.slot.empty()) s.customer = guest.name;
        // Drops views into a room that may be gone. A leaving guest keeps an empty slotView here,
        // and LaunchView finds it again by the path name.
        guest.slotView = {};
        if (guest.slot.empty()) continue;
        for (const hearth::Handle<CustomerSlot>& seat : customerSlotsView)
            if (seat && seat->Owner().Name() == guest.slot) guest.slotView = seat;
    }
}

void IdleModel::FindSeats() {
    hearth::Object& where = room ? room->Owner() : Owner();
    std::vector<CustomerSlot*> seats = where.GetAllInChildren<CustomerSlot>(true);
    // Names are compared as text, so "Seat10" sorts before "Seat2".
    std::sort(seats.begin(), seats.end(),
              [](const CustomerSlot* a, const CustomerSlot* b) { return a->Owner().Name() < b->Owner().Name(); });
    customerSlotsView.clear();
    for (CustomerSlot* seat : seats) customerSlotsView.emplace_back(seat);
}

// Seats a new guest, making room by sending the first seated one away when all slots are taken.
// The slots' occupants are not saved, so they are filled in from the guest list before a free one
// is looked for. With no slots at all, no guest is added.
void IdleModel::AddCustomer(const std::string& name) {
    for (const CutomerModel& guest : Cutomers())
        for (SlotModel& s : slots)
            if (s.name == guest.slot) s.customer = guest.name;
    auto freeSlot = [this] {
        return std::find_if(slots.begin(), slots.end(), [](const SlotModel& s) { return !s.IsNonEmpty(); });
    };
    if (freeSlot() == slots.end()) ReleaseCustomer();
    auto found = freeSlot();
    if (found != slots.end()) {
        CutomerModel guest;
        guest.name = name;
        guest.directionOnPath = 1;
        guest.distanceOnPath = 0.f;
        for (const PathModel& p : paths)
            if (p.name == found->path) guest.lenghtPath = p.lenght;
        guest.path = found->path;
        guest.slot = found->name;
        found->customer = name;
        // On a fresh record this moves and pays nothing; it only starts both clocks, so income
        // counts from now.
        guest.Tick(*this);
        Cutomers().push_back(guest);
        if (!isLaunch) {
            cutomersData.Save();
            return;
        }
        // The view is launched on the record in the list, not on the local copy, because the
        // handles it sets must stay with the stored guest.
        Cutomers().back().LaunchView(*this);
    }
    if (isLaunch) ModifyUpdate();
    cutomersData.Save();
}

void IdleModel::ReleaseCustomer() {
    std::vector<CutomerModel>& guests = Cutomers();
    if (guests.empty()) return;
    // New guests are added at the back, so the first one with a slot has been there longest.
    // Guests already leaving have no slot and are passed over.
    auto oldest = std::find_if(guests.begin(), guests.end(), [](const CutomerModel& g) { return !g.slot.empty(); });
    if (oldest == guests.end()) return;
    for (SlotModel& s : slots)
        if (s.name == oldest->slot) s.customer.clear();
    // The seat is free at once, but the record stays until Tick has walked the guest back to 0 and
    // erased it; a newcomer can therefore walk in while the old guest walks out.
    oldest->slot.clear();
    oldest->directionOnPath = -1;
    cutomersData.Save();
}

void IdleModel::ModifyUpdate() {
    modify = RoomMultiplier(room.Get());
    double sum = 0.0;
    for (const hearth::Handle<CustomerSlot>& seat : customerSlotsView) {
        if (!seat) continue;
        const std::string& seatName = seat->Owner().Name();
        const bool taken = std::any_of(slots.begin(), slots.end(), [&seatName](const SlotModel& s) {
            return s.IsNonEmpty() && s.name == seatName;
        });
        if (taken) sum += static_cast<double>(baseReward) * seat->Multiplier();
    }
    // With a base of 2, two taken seats of multiplier 1 and a room multiplier of 1.5, the sum is 4
    // and the widget shows 4 * 1.5 * 3 = 18.
    const double shown = std::nearbyint(sum * modify * 3.0);  // the default rounding mode: halves to even
    if (WidgetIdleMoney* widget = UIScreens::Instance().GetElement<WidgetIdleMoney>())
        widget->SetMoneyPerSecondCount(SaturatingInt(shown));
}

void IdleModel::Tick() {
    const float roomMultiplier = RoomMultiplier(room.Get());
    std::vector<CutomerModel>& guests = Cutomers();
    for (std::size_t i = 0; i < guests.size();) {
        CutomerModel& guest = guests[i];
        guest.Tick(*this);
        if (guest.slotView) {
            const float m = roomMultiplier * guest.slotView->Multiplier();
            const float r = guest.CollectReward();
            if (r > 0.f) {
                // A reward of 4.5 with a combined room and seat multiplier of 1.5 adds 6.75.
                totalReward = static_cast<float>(static_cast<double>(totalReward) + static_cast<double>(m) * r);
                if (isLaunch && wallet) {
                    wallet->MoneyPunch();
                    wallet->UpdateCounter(true);
                }
            }
            if (isLaunch) {
                guest.TickView(*this);
                // The better the seat pays, the more often its money effect shows: every 5 s at a
                // multiplier of 1, every 2.75 s at 3.5, and every 0.5 s from 6 upwards.
                const float every = hearth::Lerp(5.f, 0.5f, std::clamp((m - 1.f) / 5.f, 0.f, 1.f));
                const auto now = static_cast<float>(hearth::time::Now());
                if (now - guest.timeViewMoneyReward > every && guest.customerView) {
                    if (screenRoom) screenRoom->ShowMoney(guest.customerView->Owner());
                    guest.timeViewMoneyReward = now;
                }
            }
        }
        if (guest.IsReleased()) {
            // The view goes before the record, since the record holds the handle needed to destroy
            // it.
            if (isLaunch) guest.StopView(*this);
            guests.erase(guests.begin() + static_cast<std::ptrdiff_t>(i));
            continue;  // the next guest now stands at i
        }
        ++i;
    }
    // Outside a launched room the sum is not paid here: totalReward is left as it is for the
    // caller, which must read it and set it back to 0.
    if (!isLaunch) {
        cutomersData.Save();
        return;
    }
    const auto now = static_cast<float>(hearth::time::Now());
    if (now - lastTimeSave > kSaveEverySeconds) {
        cutomersData.Save();
        lastTimeSave = now;
    }
    if (totalReward > 0.f) {
        totalReward = std::clamp(totalReward, 0.f, CurrentCap());
        // Money is paid in whole units and the rest is dropped with the reset below: 6.75 pays 6.
        // The cap applies to this one payout, not to the player's balance.
        const int amount = SaturatingInt(std::floor(static_cast<double>(totalReward)));
        PlayerData& player = PlayerData::Instance();
        const int before = player.money.Value();
        QuibKit::trackSoftIncome(amount, before, "soft_money_place_idle_game_customer");
        player.money = SaturatingAdd(before, amount);
        if (wallet) wallet->UpdateCounter(false);
        totalReward = 0.f;
    }
}

void IdleModel::Launch() {
    // The room on show, never the closed-time reckoning's hidden copy, which may stand beside it for a frame or two.
    Room* shown = RoomShower::Instance().room();
    room = shown ? shown : Owner().GetInChildren<Room>();
    UIScreens& screens = UIScreens::Instance();
    screenRoom = screens.GetElement<ScreenRoom>();
    wallet = screens.GetElement<WidgetWallet>();
    FindSeats();
    RebuildSlots();
    totalReward = 0.f;
    ModifyUpdate();
    // Must run while isLaunch is still false, so that income earned since the last stamps stays in
    // totalReward and becomes collectable money instead of being paid straight out.
    Tick();
    const double pending = static_cast<double>(collectRewardMoney.Value()) + totalReward;
    // With 40 stored and 30 just earned, 70 is pending and the button appears. At 50 or less the
    // money is kept and added to at the next launch.
    collectRewardMoney = static_cast<float>(std::clamp(pending, 0.0, static_cast<double>(CurrentCap())));
    totalReward = 0.f;
    if (ScreenRoom* screen = screenRoom.Get()) {
        CollectButton* button = screen->GetCollectButton();
        if (collectRewardMoney.Value() > kCollectThreshold && button) {
            button->SetMoneyCount(collectRewardMoney.Value());
            button->OnClickAction = [this] { OnCollectReward(); };
            button->Show();
        } else {
            // A button left from an earlier visit must not offer money that is no longer pending.
            if (button && button->Owner().ActiveSelf()) button->Owner().SetActive(false);
            screen->ActivateRewardButton();
        }
    }
    // Views are built after the Tick above, so a guest whose walk out ended during the absence is
    // already erased and gets none.
    for (CutomerModel& guest : Cutomers()) guest.LaunchView(*this);
    lastTimeSave = static_cast<float>(hearth::time::Now());
    isLaunch = true;
    if (::IdleProgress* progress = IdleProgress()) progress->UpdateDisplay(nullptr, true);
}

void IdleModel::Stop() {
    // Only the views go. The stamps stay in the saved records, so the next Tick pays for the time
    // in between in one step.
    for (CutomerModel& guest : Cutomers()) guest.StopView(*this);
    cutomersData.Save();
    isLaunch = false;
}

void IdleModel::OnCollectReward() {
    ScreenRoom* screen = screenRoom.Get();
    CollectButton* button = screen ? screen->GetCollectButton() : nullptr;
    // The button is made inactive further down, so a second press during the money animation
    // cannot collect again.
    if (!button || !button->IsInteractible()) return;
    const float pending = std::clamp(collectRewardMoney.Value(), 0.f, CurrentCap());
    const int amount = SaturatingInt(std::trunc(static_cast<double>(pending)));
    PlayerData& player = PlayerData::Instance();
    const int before = player.money.Value();
    QuibKit::trackSoftIncome(amount, before, "soft_money_place_idle_game_collect");
    player.money = SaturatingAdd(before, amount);
    button->IsInteractible(false);
    hearth::Handle<CollectButton> collect(button);
    hearth::Handle<ScreenRoom> held = screenRoom;
    hearth::Handle<Room> shown = room;
    // The balance is raised and the pending sum cleared before the animation starts, so leaving in
    // the middle of it neither loses the money nor pays it twice.
    collectRewardMoney = 0.f;
    hearth::Handle<IdleModel> self(this);
    // The callback runs later, when any of these objects may be gone, so it holds handles and
    // tests each before use.
    screen->SpawnMoney(amount, [collect, held, shown, self] {
        if (collect) collect->Hide();
        if (shown) shown->UpdateAllButtons();
        if (self) self->StartRoutine(OfferOnceCollectIsGone(collect, held));
    });
}

void IdleModel::TakeOfflineIncome() {
    if (offlineRewardMoney.Key().empty()) offlineRewardMoney = PlayerPrefsData<int>(OFFLINE_REWARD_MONEY_KEY, 0);
    FindSeats();
    RebuildSlots();
    totalReward = 0.f;
    ModifyUpdate();
    Tick();
    // Relies on Tick having left totalReward unpaid, which it does only while the room is not
    // launched.
    const int earned = SaturatingInt(std::trunc(static_cast<double>(totalReward)));
    totalReward = 0.f;
    const float cap = CurrentCap();
    const int pending = SaturatingAdd(offlineRewardMoney.Value(), earned);
    offlineRewardMoney = std::isinf(cap) ? std::max(0, pending) : std::clamp(pending, 0, SaturatingInt(cap));
    // A small sum is not lost: it stays stored, and the next reckoning adds to it.
    if (offlineRewardMoney.Value() <= static_cast<int>(kCollectThreshold)) return;
    WidgetOfflineIncome* popup = UIScreens::Instance().GetElement<WidgetOfflineIncome>();
    if (!popup) {
        hearth::log::Error("The offline income has no popup; {} stays stored", offlineRewardMoney.Value());
        return;
    }
    // The popup offers only a share: with a multiplier of 0.2, a stored 200 is offered as 40. The
    // stored sum itself is cleared only when the popup's collect callback runs.
    const double offered = std::nearbyint(static_cast<double>(offlineMultiplier) * offlineRewardMoney.Value());
    popup->UpdateMoneyCount(SaturatingInt(offered));
    popup->OnRewardCollect = [this] { offlineRewardMoney = 0; };
    popup->Show(false);
    collectRewardMoney = 0.f;
}

hearth::Routine IdleModel::CollectOfflineReward() {
    if (offlineRewardMoney.Key().empty()) offlineRewardMoney = PlayerPrefsData<int>(OFFLINE_REWARD_MONEY_KEY, 0);
    Room* built = RoomShower::Instance().GetInstanceRoom();
    room = built;
    // The seats hang under a room, so one is built first, and the reckoning waits a frame before
    // it looks for them.
    co_await hearth::NextFrame();
    TakeOfflineIncome();
    co_await hearth::NextFrame();
    if (room) hearth::World::Current().Destroy(room->OwnerHandle());
    room = {};
    customerSlotsView.clear();
    for (CutomerModel& guest : Cutomers()) guest.slotView = {};
}

void IdleModel::Bind(hearth::Object& roomObject) {
    std::vector<CustomerSlot*> seats = roomObject.GetAllInChildren<CustomerSlot>(true);
    std::sort(seats.begin(), seats.end(),
              [](const CustomerSlot* a, const CustomerSlot* b) { return a->Owner().Name() < b->Owner().Name(); });
    paths.clear();
    slots.clear();
    for (CustomerSlot* seat : seats) {
        const std::string& seatName = seat->Owner().Name();
        // A seat without a path gets length 0, so its guest counts as seated at the first step
        // that moves it at all.
        paths.push_back({seatName, seat->Path() ? seat->Path()->Length() : 0.f});
        // The seat's name serves as both slot name and path name, the match that AddCustomer and
        // LaunchView look up. The occupant starts empty.
        slots.push_back({seatName, {}, seatName, 0.f});
    }
}

}  // namespace Idle
