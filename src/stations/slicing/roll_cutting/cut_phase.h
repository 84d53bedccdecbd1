#pragma once
// The roll-cutting stage: the finished roll and the rolls stashed at the gates are laid out in a line, each is split
// into its four pieces, and the knife rig chops them while the finger is held. The pieces, in cutting order, go on
// to the serving stage through GameStash::RollsOnPlate. It always scores 100 and does not count in the mood.

#include "stations/slicing/roll_cutting/cutting_order.h"
#include "stations/slicing/roll_cutting/player_knife.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

class PlayerRoll;
class Roll;

class CutPhase : public hearth::Component {
public:
    /// The finished roll stops this far on along +z from where the owner stood.
    static constexpr float kStopDistance = 10.f;

    void Describe(hearth::Fields& fields) override;
    /// Registers the order and starts cutting, once the stage has been handed its roll owner.
    void Start() override;

    void Launch(PlayerRoll* owner, bool skip);
    void SetOutput(std::vector<hearth::Handle<hearth::Object>> pieces);

    CuttingOrder* GetCuttingOrder() const { return _cuttingOrder.Get(); }
    PlayerKnife* GetPlayerKnife() const { return playerKnife.Get(); }

    std::shared_ptr<hearth::Template> playerKnifeTemplate;  ///< A PlayerKnife rig.
    hearth::Handle<PlayerRoll> playerRoll;
    hearth::Handle<PlayerKnife> playerKnife;
    hearth::Handle<CuttingOrder> _cuttingOrder;
    bool _isSkip = false;
    float _zRollsOffset = 5.f;

private:
    hearth::Routine Slicing(bool skip);
    /// The owner's current roll, or, when the track ended with none, the first stashed one.
    Roll* FinishedRoll();
    /// The stashed rolls other than the finished one, each once, in stash order.
    std::vector<hearth::Handle<Roll>> StashedBehind(const Roll* finished);
    /// The finished roll first, then the stash, each roll once; the owner's stash list gets the same order.
    std::vector<hearth::Handle<Roll>> RollsInCuttingOrder(hearth::Handle<Roll> finished);
};
