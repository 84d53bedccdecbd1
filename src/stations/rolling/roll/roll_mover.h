#pragma once
// The roll's motion from the one finger: held, the roll dives onto the table; released, it rises and flies. It always
// moves forward along +z. The current roll's step drives it every frame; on the very first rolling stage it also
// runs the hold-to-roll tutorial.

#include "core/items/ingredient_types.h"
#include "core/level/ab_manager.h"

#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <vector>

class PlayerRoll;

class RollMover : public hearth::Component {
public:
    /// One row of the punch-pulse table.
    struct ScaleSettings {
        IngredientTypes type = IngredientTypes::All;
        float duration = 0.35f;
        float xForce = 0.f;
        float yForce = 0.08f;
        ABVersion version = ABVersion::A;
    };

    /// Shared by every mover; the Game/Roll console page edits them. Reset returns the forward speed to the default.
    static constexpr float kDefaultMoveSpeed = 5.f;
    static inline float moveSpeed = kDefaultMoveSpeed;
    static inline float deckInfluanceSpeed = 0.1f;
    static inline float diveSpeed = 15.f;
    static inline float restSpeed = 15.f;
    static std::vector<ScaleSettings>& scales();
    /// The first row of that ingredient, else row 0.
    static const ScaleSettings& RowFor(IngredientTypes type);

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static float MoveSpeed() { return moveSpeed; }
    static void MoveSpeed(float value) { moveSpeed = value; }
    float MaxHeightLevel() const;
    float MinHeightLevel() const;
    bool IsDiving() const { return isDiving_; }
    void IsDiving(bool value) { isDiving_ = value; }

    /// The handler of the pointer's dive event.
    void Dive(bool isDiving);
    void UpdateMove(bool isOnDeck);
    hearth::Vec3 GetDestination(bool isOnDeck) const;
    void UpdateScale(IngredientTypes type);
    hearth::Routine ScalingRoll(float duration, float xForce, float yForce);
    void Reset();
    hearth::Routine HoldToRollTutorial();

    int movementConstraintLayer = 0;
    hearth::Handle<PlayerRoll> playerRoll;
    float defaultSpeed = kDefaultMoveSpeed;
    float lastTap = 0.f;
    bool touchDown = false;
    bool touchUp = false;
    bool _isScaling = false;
    hearth::TweenHandle scaleTweener;

private:
    bool isDiving_ = false;
};
