#pragma once
// Obstacles on the track. A group is a box holding pieces; pieces the roll runs over stick to it, and the group spoils
// the result once it has been rolled. Pins and cockroaches are the two kinds; a cockroach group breeds walkers on
// curved paths, and a cockroach dies when the roll touches it.

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

namespace hearth {
class Template;
}

class Roll;
class RollingObject;

class ComplexRollingObject : public hearth::Component {
public:
    enum class ObjectType : int { Pin = 0, Cockroach = 1 };

    void Describe(hearth::Fields& fields) override;
    void Start() override;

    virtual void OnRegister();
    virtual bool Contains(hearth::Vec3 point) const;
    virtual void OnRolling(Roll& roll);
    bool Contains(const hearth::Box& box) const;
    /// The group's box in world space touches `box`.
    bool Intersects(const hearth::Box& box) const;
    /// Sticks the touched pieces the roll has passed onto it; answers true.
    bool Evaluate(Roll& roll);
    void rollSfxPlay();
    void RegisterRollingObject(RollingObject& piece);
    void UpdatePositionTo(hearth::Vec3 newPosition);

    int BadEffect() const { return _badEffect; }
    float DepleteLenght() const { return _depleteLenght; }
    ObjectType ObjectTyp() const { return _objectType; }
    bool IsRolled() const { return isRolled_; }

    int _badEffect = 20;
    float _depleteLenght = 0.1f;
    hearth::Box bounds{{0.f, 0.5f, 0.f}, {2.f, 0.5f, 0.5f}};
    std::vector<hearth::Handle<RollingObject>> rollingObjects;
    ObjectType _objectType = ObjectType::Pin;
    hearth::Vec3 _startPosition{0.f};

protected:
    bool isRolled_ = false;
};

class RollingObject : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    virtual void OnRolled(Roll& roll);
    virtual void OnTouch(Roll& roll);
    bool Intersect(const hearth::Box& box) const;
    bool IsRollNow() const { return isRollNow_; }

    hearth::Box bounds;

protected:
    bool isRollNow_ = false;
};

class RollingCockroach : public RollingObject {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnTouch(Roll& roll) override;

    hearth::Handle<hearth::Object> deadModel;
    hearth::Handle<hearth::Object> acitveModel;
    std::shared_ptr<hearth::Template> deathEffect;
};

class Cockroach : public ComplexRollingObject {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    hearth::Routine Breeding();

    int count = 1;
    std::shared_ptr<hearth::Template> walker;
    std::shared_ptr<hearth::Template> path;
    float pathOffset = 1.f;
    float randomizeSpeed = 0.f;
    float randomizeTime = 0.f;
};
