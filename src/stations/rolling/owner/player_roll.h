#pragma once
// The roll owner travels down the track carrying the current roll, its mover and the follow camera's target. A pair
// of chopsticks puts each new roll down; at every gate a second pair lifts the current roll into the stash and the
// first pair drops a fresh one. The cutting stage takes the current roll and the stash from here.

#include "core/paths/bezier_base.h"

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

namespace hearth {
class Animator;
class Template;
}  // namespace hearth

class CameraTarget;
class ComplexSurface;
class LevelObject;
class Roll;
class RollingPhaseData;
class RollMover;

/// A pair of chopsticks that carries a roll along a path.
class Sticks : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    hearth::Routine DoDrop(hearth::Handle<Roll> roll, BezierBase* path, float duration);
    hearth::Routine DoPickup(hearth::Handle<Roll> roll, BezierBase* path, float duration);
    /// Starts a routine that ends at once.
    hearth::RoutineHandle AnimateSticks(hearth::Handle<hearth::Object> transform);
    hearth::Animator* StickAnimator();

    hearth::Handle<hearth::Object> stickRootA;
    hearth::Handle<hearth::Object> stickRootB;
    hearth::Handle<hearth::Animator> stickAnimator;
    std::string namePickup;
    float durationPickup = 0.2f;
    std::string nameDrop;
    float durationDrop = 0.2f;
};

class PlayerRoll : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Both chopsticks start hidden.
    void Awake() override;

    void Launch(RollingPhaseData& descriptor);
    void Reset(RollingPhaseData& descriptor);
    /// Ends the sheet being rolled, turns the trails off and disables the roll; the owner then stands still. A roll
    /// being lifted at a gate is stashed if its successor is down, and otherwise stays the current one.
    void Stop();
    void DropRoll();
    void PickupRoll();
    void InitializeRollGates();
    void DestroyRoll();

    float TotalLenghtGoodSurfaces() const;
    float TotalLenghtBadSurfaces() const;

    float MaxHeightPosition() const { return maxHeightPosition; }
    static float MinHeightPosition() { return 0.f; }
    Roll* GetRoll() const;
    void SetRoll(Roll* roll);
    RollMover* Mover();
    CameraTarget* CameraFollower();
    std::vector<hearth::Handle<Roll>>& StashRolls() { return stashRolls; }
    bool IsInPickUpProcess() const { return _inPickUpProcess; }
    bool IsRuning() const { return isRuning_; }
    void IsRuning(bool value) { isRuning_ = value; }
    /// Stopped at the finish, until the next Reset: nothing more is dropped and the speed system stays off.
    bool IsStopped() const { return stopped_; }
    RollingPhaseData* GetRollingPhaseData() const { return _rollingPhaseData; }
    LevelObject* CurrentRollLevelObject() const;

    std::shared_ptr<hearth::Template> rollTemplate;
    hearth::Handle<hearth::Object> innerIngraident;
    BezierBase pathDrop;
    hearth::Handle<Sticks> sticksDrop;
    BezierBase pathPickup;
    hearth::Handle<Sticks> sticksPickup;
    float maxHeightPosition = 1.f;
    hearth::Handle<RollMover> mover;
    hearth::Handle<CameraTarget> cameraFollower;
    bool _inPickUpProcess = false;
    std::vector<hearth::Handle<Roll>> _hidedRolls;
    std::vector<hearth::Handle<Roll>> stashRolls;
    /// A record owned by the level asset, which outlives the stage.
    RollingPhaseData* _rollingPhaseData = nullptr;
    float startZPosition = 0.f;

    /// Seconds the chopsticks take along each path.
    static constexpr float kPathSeconds = 0.5f;

private:
    hearth::Routine Launching(hearth::Handle<LevelObject> levelObject);
    hearth::Routine Dropping();
    hearth::Routine PickingUp();
    /// Lists a roll in the stash and the totals, once.
    void StashRoll(Roll& roll);

    hearth::Handle<Roll> roll_;
    hearth::Handle<Roll> pickingUp_;  ///< The roll the pickup chopsticks are lifting now.
    hearth::RoutineHandle pickingUpRoutine_;
    bool isRuning_ = false;
    bool stopped_ = false;
};

/// A gate on the track: passing it stashes the current roll and drops a fresh one.
class RollGateChanger : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    PlayerRoll* GetPlayerRoll() const { return _playerRoll.Get(); }
    void SetPlayerRoll(PlayerRoll* owner);
    hearth::Routine Change(hearth::Handle<PlayerRoll> owner);
    void RegisterSurfaceAndOffset(ComplexSurface& sheet, float offsetZ);
    void UpdatePositionTo(hearth::Vec3 position);

    bool isChanged = false;
    hearth::Vec3 _startPosition{0.f};
    hearth::Handle<ComplexSurface> _surface;
    float _offsetPositionZ = 0.f;
    hearth::Handle<PlayerRoll> _playerRoll;

private:
    bool recorded_ = false;
};
