#pragma once
// The roll the player steers along the track: a core, the sheets it has rolled up around it and the obstacle pieces
// stuck to it, all under its spinning root. The roll owner makes one per stage and one more at every gate; each
// enabled roll runs its own step, and that step moves the owner.

#include "core/items/ingredient_types.h"

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace hearth {
class ParticleEffect;
class Template;
}  // namespace hearth

class ComplexSurface;
class ComplexRollingObject;
class LevelObject;
class PlayerRoll;
class RollOrder;
class XSystem;

/// The core of a roll, on a roll-skin template: its radius starts the roll's radius.
class Ingradient : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Puts the core under the roll's root, at its origin, unrotated.
    void Setup(class Roll& roll);

    float Radius() const { return radius; }
    hearth::Color EmisionColor() const { return color; }

    float radius = 0.2f;
    hearth::Color color{1.f};
};

class Roll : public hearth::Component {
public:
    /// Squash tweens on touch-down and lift-off; the Game/Roll console page edits them.
    static inline float touchMinDuration = 0.1f;
    static inline float touchMinYScale = 0.8f;
    static inline float touchMinXScale = 1.2f;
    static inline float touchMaxDuration = 0.1f;
    static inline float touchMaxYScale = 1.2f;
    static inline float touchMaxXScale = 0.8f;

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    /// UpdateRoll, then UpdateBounds.
    void Update() override;

    void Setup(PlayerRoll& owner);
    void SetIngradient(const std::shared_ptr<hearth::Template>& core);

    float MoveSpeed() const;
    void MoveSpeed(float value);
    float LayerThickness() const { return layerThickness; }
    float CalculatedRadius() const { return calculatedRadius_; }
    void CalculatedRadius(float value) { calculatedRadius_ = value; }
    hearth::Object* Root() const { return root.Get(); }
    bool IsCollectSurafceNow() const { return isCollectSurafceNow_; }
    void IsCollectSurafceNow(bool value) { isCollectSurafceNow_ = value; }
    bool IsSiliced() const { return isSiliced_; }
    void IsSiliced(bool value) { isSiliced_ = value; }
    const hearth::Box& Bounds() const { return bounds_; }
    void Bounds(const hearth::Box& value) { bounds_ = value; }
    LevelObject* GetLevelObject() const;
    void SetLevelObject(LevelObject* value);
    XSystem* GetXSystem() const;
    void SetXSystem(XSystem* value);
    PlayerRoll* Player() const;
    /// World height below 0.1.
    bool IsOnDeck() const;
    hearth::Color EndRollColor() const;
    void EndRollColor(hearth::Color value);

    float TotalLenghtGoodSurfaces() const;
    float TotalLenghtBadSurfaces() const;
    float GetLengthRollingSurface(IngredientTypes type) const;

    void StartRoll(ComplexSurface& sheet, bool isDive);
    void EndRoll(ComplexSurface& sheet);
    /// Ends the sheet being rolled now, if any, as leaving it would (baked, collecting off).
    void EndSheet();
    void UpdateRoot();
    ComplexSurface* GetHoverSurface() const;
    void UpdateRoll();
    void UpdateBounds();

    void OnTouchYMin();
    void OnTouchYMax();
    void OnMoveUp();
    void EmissionSpeed(bool on);
    void EmissionBreak(bool on);
    void StopEmissionAll();
    hearth::Routine DetectingBadTouch(float seconds);

    /// Four pieces along the roll's x axis, piece 0 at -x; the roll's object is deactivated.
    std::array<hearth::Handle<hearth::Object>, 4> GetSplitedRolls();
    /// Two halves ("Neg", "Pos"), or none when already split.
    std::vector<hearth::Handle<hearth::Object>> SliceRoll(hearth::Vec3 position, hearth::Vec3 direction);

    const std::vector<hearth::Handle<ComplexSurface>>& RolledSurfaces() const { return rolledSurfaces; }
    const std::vector<hearth::Handle<ComplexRollingObject>>& RolledObjects() const { return rolledObjects; }
    ComplexSurface* HoverSurface() const;
    ComplexSurface* RollSurface() const;

    hearth::Handle<hearth::Object> root;
    float baseRadius = 0.2f;
    float layerThickness = 0.08f;
    hearth::Handle<PlayerRoll> player;
    hearth::Mat4 rollLocalMatrix{1.f};
    hearth::Mat4 rollWorldMatrix{1.f};
    float angle = 0.f;
    float calculatedAngle = 0.f;
    float additveAngle = 0.f;
    hearth::Vec3 previousPosition{0.f};
    std::vector<hearth::Handle<ComplexSurface>> rolledSurfaces;
    std::vector<hearth::Handle<ComplexRollingObject>> rolledObjects;
    hearth::Handle<hearth::ParticleEffect> moisture;
    hearth::Handle<hearth::ParticleEffect> breakTrail;
    hearth::Handle<hearth::ParticleEffect> speedTrail;
    hearth::Handle<hearth::ParticleEffect> slap;
    int isEmissionBreak = -1;
    bool isEmissionSpeed = false;
    hearth::Handle<Ingradient> innerIngradient;
    hearth::Color _endRollColor{1.f};
    hearth::Color _bonusEndColor{1.f, 0.78f, 0.2f, 1.f};
    bool _colorChanged = false;
    bool isGoodStart = false;
    hearth::Handle<ComplexSurface> hoverSurface;
    hearth::Handle<ComplexSurface> rollSurface;
    hearth::Vec3 rollSurafacePosition{0.f};
    std::vector<hearth::Handle<ComplexRollingObject>> currentObjects;  ///< A set: each group once.

private:
    /// One frame of rolling the sheet under the roll: the copy grows to where the roll stands, the sheet shrinks.
    void RollStep();
    /// The copy becomes fixed geometry under the root, its spiral centred on it.
    void Bake(ComplexSurface& growing);
    void ObstaclePass();
    /// Forgets the first group the roll has left; one a frame.
    void ReleasePass();
    RollOrder* Order() const;
    /// Finishes the squash under way, so that the next one starts from the rest pose.
    void CompleteSquash();

    float calculatedRadius_ = 0.2f;
    bool isCollectSurafceNow_ = false;
    bool isSiliced_ = false;
    hearth::Box bounds_;
    hearth::Handle<LevelObject> levelObject_;
    hearth::Handle<XSystem> xSystem_;
    std::vector<hearth::TweenHandle> squash_;
};
