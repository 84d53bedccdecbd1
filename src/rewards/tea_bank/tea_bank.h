#pragma once
// The tip jar on every order table. A share of each order's money drops into it during a location, shown as groups
// of money that appear step by step; the last step's count is its capacity. After a location's last level the jar
// is marked collectable: the payout popup pays it three times over for a video, or a tap on the table's jar pays it
// once over for another. Every jar object shows the same saved content.

#include "core/input/input_handler.h"
#include "core/remote/remote_records.h"

#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <vector>

class TeaBank : public hearth::Component {
public:
    struct FillLevel {
        /// Reached while the jar holds at least this much.
        int moneyCount = 0;
        std::vector<hearth::Handle<hearth::Object>> moneyObjects;
        void Describe(hearth::Fields& f) {
            f("moneyCount", moneyCount);
            f("moneyObjects", moneyObjects);
        }
    };

    /// The feature switch: off, jars switch themselves off and nothing drops into them or pays out.
    static inline bool isBankNeeded = true;
    static constexpr const char* kTableVideo = "coin_vozu";
    static constexpr const char* kRewardedOffer = "ad_rewarded_teabank";

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds tips, held within 0 and the capacity.
    void AddMoney(int money);
    /// The jar holds its capacity; a jar without steps counts as full, so nothing is dropped into it.
    bool IsFull() const;
    /// The last step's count; 0 without steps.
    int Capacity() const;
    /// Pays the jar out when it is collectable: boost times its content into the wallet, and the jar emptied, in the
    /// same frame.
    void ClearBank(int moneyBoost);
    void TrackRewardedOffer();
    /// Drops the jar onto its place from above.
    void AnimateBankAppear();
    /// The remote caps replace the steps' counts, one by one.
    void SetJSON(const JSONTips& json);
    void SetFillLevel();
    void StartFullBankAnimation();
    void StopFullBankAnimation(bool immediatlely);
    /// Where the jar's coins start over the UI: the money point's screen position on the wallet's plane.
    hearth::Vec3 CallculatePosition() const;
    void OnClick(const InputHandler::PointerEvent& event);

    /// The number of steps shown for an amount: one past the last step whose count is met (0 below 1).
    static int ReachedSteps(const std::vector<FillLevel>& levels, int money);

    std::vector<FillLevel> fillLevels;
    hearth::Handle<hearth::Object> rewardFX;
    hearth::Handle<hearth::Object> moneyPosition;
    hearth::Vec3 screenMoneyPos{0.f};

private:
    /// The remote caps, when the text holds any; an unreadable text keeps the steps as they are.
    void ReadRemoteCaps();

    hearth::TweenHandle appear_;
};
