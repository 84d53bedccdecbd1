#pragma once
// The speed system of a rolling stage: a boost value that grows while the roll rolls sheets up and decays
// otherwise. Its whole part picks one of four speed stages, which set the roll's speed, the rolling vibration, the
// camera's field of view and speed effects, and at the top the scenery's colours and the roll's speed trail.

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>
#include <vector>

namespace hearth {
class ParticleEffect;
}

class PlayerRoll;
class WidgetXBoost;

/// One speed stage. The direction is the new stage index minus the old one; Stop passes -1.
class IXSystemStage : public hearth::Record {
public:
    virtual float speed() const = 0;
    virtual void speed(float value) = 0;
    virtual void OnPrepare(PlayerRoll& playerRoll) = 0;
    virtual void OnEnter(int direction) = 0;
    virtual void OnExit(int direction) = 0;
    virtual void OnStay() = 0;
};

class Speed0 : public IXSystemStage {
public:
    void Describe(hearth::Fields& fields) override;
    float speed() const override { return rollSpeed; }
    void speed(float value) override { rollSpeed = value; }
    void OnPrepare(PlayerRoll& playerRoll) override;
    void OnEnter(int direction) override;
    void OnExit(int direction) override;
    void OnStay() override;

    float rollSpeed = 3.f;
    hearth::Handle<PlayerRoll> _playerRoll;
};

/// The boost stages: speed lines around the roll and a wider view.
class SpeedBoost : public IXSystemStage {
public:
    void Describe(hearth::Fields& fields) override;
    float speed() const override { return rollSpeed; }
    void speed(float value) override { rollSpeed = value; }
    void OnPrepare(PlayerRoll& playerRoll) override;
    void OnEnter(int direction) override;
    void OnExit(int direction) override;
    void OnStay() override;
    void UpdateCameraBoost();

    float rollSpeed = 3.f;
    hearth::Handle<PlayerRoll> _playerRoll;
    hearth::Handle<hearth::ParticleEffect> speedParticle;
    bool _decreaseMode = false;
    float _cameraBoostPercent = 10.f;

protected:
    virtual int VibrationStep() const = 0;
    virtual float SpeedUpLength() const = 0;
};

class Speed1 : public SpeedBoost {
protected:
    int VibrationStep() const override { return 2; }
    float SpeedUpLength() const override { return 1.f; }
};

class Speed2 : public SpeedBoost {
protected:
    int VibrationStep() const override { return 3; }
    float SpeedUpLength() const override { return 2.f; }
};

/// The top stage: the boost stages' lines and view, with the scenery's warm colours and the roll's speed trail.
class Speed3 : public SpeedBoost {
public:
    void Describe(hearth::Fields& fields) override;
    void OnPrepare(PlayerRoll& playerRoll) override;
    void OnEnter(int direction) override;
    void OnExit(int direction) override;

    hearth::Color colorA{1.f};
    hearth::Color colorB{1.f};
    hearth::Color previusColorA{1.f};
    hearth::Color previusColorB{1.f};

protected:
    int VibrationStep() const override { return 4; }
    float SpeedUpLength() const override { return 3.f; }
};

class XSystem : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Update() override;
    void OnDestroy() override;

    /// One frame of the boost: the roll's state this frame (is there one, is it rolling a sheet up, is it on the
    /// table) and the frame's game time. Update calls it with the owner's current roll.
    void Step(bool hasRoll, bool collectingNow, bool onDeck, float deltaTime);

    void InitializeWithRoll(PlayerRoll& playerRoll);
    void Collect();
    void BeginCollect();
    void EndCollect();
    void Break();
    void Deplete();
    void SelectStage(int index);
    float GetMultiplierAtStep(int step) const;
    void Stop();
    void Reset();

    float Multiplier() const { return _multiplier; }
    /// Clamped to 0..3.99.
    void Multiplier(float value);
    int Step() const { return step_; }
    bool IsActive() const { return isActive_; }
    void IsActive(bool value) { isActive_ = value; }
    /// The system of the running stage; empty once it is gone.
    static XSystem* Instance() { return instance_.Get(); }
    static void Instance(XSystem* system) { instance_ = system; }

    float _multiplier = 0.f;
    std::vector<float> stepMultipliers;
    float timeoutToDeplete = 1.f;
    float speedTimeoutDeplete = 0.2f;
    float time = 0.f;
    float speedBrakeDeplete = 1.f;
    hearth::Handle<WidgetXBoost> _widgetXBoost;
    hearth::Handle<PlayerRoll> _playerRoll;
    bool isNowCollect = false;
    std::vector<std::shared_ptr<IXSystemStage>> stages;
    int selectedStage = -1;
    std::shared_ptr<IXSystemStage> stage;

private:
    static inline hearth::Handle<XSystem> instance_;
    int step_ = 0;
    bool isActive_ = false;
    float deltaTime_ = 1.f / 60.f;  ///< The frame's game time, for Collect and Break.
    mutable bool reportedNoRates_ = false;
};
