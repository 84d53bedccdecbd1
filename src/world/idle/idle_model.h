#pragma once
// The idle room's economy. Every customer served in a level becomes a guest of the room: it walks in along its seat's
// path, sits and earns money by the device clock, live while the room is shown and as closed-time income otherwise;
// once per run the time the game was closed is offered in the offline popup. Income is scaled by the room items'
// multipliers and capped by the room level.
//
// The model sits on the same object as the room's shower and progress; the shown room is built under it.

#include "core/saves/player_prefs_data.h"
#include "core/singleton.h"

#include "platform/content/content.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Room;
class IdleProgress;
class ScreenRoom;
class WidgetWallet;
struct JSONRoomIdle;

namespace Idle {

class Customer;
class CustomerSlot;

class IdleModel : public Singleton<IdleModel> {
public:
    /// A guest's record, saved in the list under "CUSTOMERS_DATA" (the misspelt names are the stored keys).
    struct CutomerModel {
        float distanceOnPath = 0.f;
        int directionOnPath = 1;  ///< 1 walking in, 0 seated, -1 leaving.
        float lenghtPath = 0.f;
        std::string path;
        std::string slot;                 ///< Empty once the guest leaves.
        std::string name;                 ///< The guest's customer template.
        std::int64_t lastTimeReward = 0;  ///< Device-clock instant in the stored tick form; 0 = not yet set.
        std::int64_t lastTimeMove = 0;
        float resultReward = 0.f;
        float timeViewMoneyReward = 0.f;

        // Not stored.
        hearth::Handle<Customer> customerView;
        hearth::Handle<CustomerSlot> slotView;

        bool IsReleased() const { return directionOnPath < 0 && distanceOnPath == 0.f; }
        float CollectReward() {
            float reward = resultReward;
            resultReward = 0.f;
            return reward;
        }
        /// The guest's clock step: the reward of the whole seconds seated, and the walk.
        void Tick(IdleModel& model);
        void LaunchView(IdleModel& model);
        void TickView(IdleModel& model);
        void StopView(IdleModel& model);

        void Describe(hearth::Fields& f);
    };

    struct SlotModel {
        std::string name;
        std::string customer;  ///< Not saved: rebuilt from the guest list.
        std::string path;
        float modify = 0.f;
        bool IsNonEmpty() const { return !customer.empty(); }
        void Describe(hearth::Fields& f);
    };

    struct PathModel {
        std::string name;
        float lenght = 0.f;
        void Describe(hearth::Fields& f);
    };

    static constexpr const char* CUSTOMERS_DATA_KEY = "CUSTOMERS_DATA";
    static constexpr const char* IDLE_REWARD_MONEY_KEY = "IDLE_REWARD_MONEY";
    static constexpr const char* OFFLINE_REWARD_MONEY_KEY = "OFFLINE_REWARD_MONEY";

    /// The stored instant form: UTC ticks of 100 ns since 0001-01-01, with bit 63 marking a local value.
    static std::int64_t ToStoredInstant(hearth::Instant utcMilliseconds);
    static hearth::Instant FromStoredInstant(std::int64_t stored);
    /// Seconds from a stored instant to now, counted in UTC; never negative.
    static double SecondsSince(std::int64_t stored);

    void Describe(hearth::Fields& fields) override;
    void Setup() override;
    void Start() override;
    void Update() override;

    void SetJSON(const JSONRoomIdle& json);
    void AddCustomer(const std::string& name);
    void ReleaseCustomer();
    void Launch();
    void Stop();
    void Tick();
    void ModifyUpdate();
    void OnCollectReward();
    hearth::Routine CollectOfflineReward();
    /// The offline routine's reckoning over the room now bound: pays the guests' time into the offline money and
    /// offers it in the popup when it is above 50.
    void TakeOfflineIncome();
    /// The seats of the bound room (or of the model's own object without one), ordered by object name.
    void FindSeats();
    /// The slot records' occupants and the guests' seat views, from the guest list.
    void RebuildSlots();
    /// The income cap of the room level now reached (the last entry past the end; none without entries).
    float CurrentCap() const;
    /// Binds the editor lists to a room's seats (authoring only).
    void Bind(hearth::Object& room);

    Room* GetRoom() const;
    ::IdleProgress* IdleProgress();
    const std::shared_ptr<hearth::Template>& UpgradeEffectTemplate() const { return upgradeEffect; }
    bool IsLaunch() const { return isLaunch; }
    std::vector<CutomerModel>& Cutomers() { return cutomersData.Value(); }

    float walkSpeed = 11.f;
    float delayReward = 20.f;
    float baseReward = 2.f;
    float offlineMultiplier = 0.2f;
    std::vector<int> capReward;
    std::vector<std::shared_ptr<hearth::Template>> customerTemplates;
    PlayerPrefsData<std::vector<CutomerModel>> cutomersData;
    PlayerPrefsData<float> collectRewardMoney;
    PlayerPrefsData<int> offlineRewardMoney;
    std::vector<PathModel> paths;
    std::vector<SlotModel> slots;
    std::shared_ptr<hearth::Template> upgradeEffect;
    std::shared_ptr<hearth::Template> groundShadow;  ///< Laid under each guest (see PutOnMovingLayer).
    std::vector<hearth::Handle<CustomerSlot>> customerSlotsView;
    float lastTimeSave = 0.f;
    bool isLaunch = false;
    float totalReward = 0.f;
    hearth::Handle<ScreenRoom> screenRoom;
    hearth::Handle<WidgetWallet> wallet;
    hearth::Handle<Room> room;
    static inline bool isFirstOnSesion = true;
    hearth::Handle<::IdleProgress> _idleProgress;
    float modify = 1.f;
};

}  // namespace Idle
