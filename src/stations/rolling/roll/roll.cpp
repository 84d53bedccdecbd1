#include "stations/rolling/roll/roll.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/track/level_object.h"
#include "stations/rolling/track/obstacle_group.h"

#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(Ingradient);
HEARTH_COMPONENT(Roll);

void Ingradient::Describe(hearth::Fields& fields) {
    fields("radius", radius);
    fields("color", color);
}

void Ingradient::Setup(Roll&) {}

void Roll::Describe(hearth::Fields& fields) {
    fields("root", root);
    fields("baseRadius", baseRadius);
    fields("layerThickness", layerThickness);
    fields("moisture", moisture);
    fields("breakTrail", breakTrail);
    fields("speedTrail", speedTrail);
    fields("slap", slap);
    fields("_bonusEndColor", _bonusEndColor);
}

void Roll::Awake() { calculatedRadius_ = baseRadius; }
void Roll::Update() {}
void Roll::Setup(PlayerRoll& owner) { player = &owner; }
void Roll::SetIngradient(const std::shared_ptr<hearth::Template>&) {}
float Roll::MoveSpeed() const { return 0.f; }
void Roll::MoveSpeed(float) {}
void Roll::SetLevelObject(LevelObject* value) { levelObject_ = value; }
void Roll::SetXSystem(XSystem* value) { xSystem_ = value; }
bool Roll::IsOnDeck() const { return false; }
hearth::Color Roll::EndRollColor() const { return _endRollColor; }
void Roll::EndRollColor(hearth::Color value) {
    _endRollColor = value;
    _colorChanged = true;
}
float Roll::TotalLenghtGoodSurfaces() const { return 0.f; }
float Roll::TotalLenghtBadSurfaces() const { return 0.f; }
float Roll::GetLengthRollingSurface(IngredientTypes) const { return 0.f; }
void Roll::StartRoll(ComplexSurface&, bool) {}
void Roll::EndRoll(ComplexSurface&) {}
void Roll::EndSheet() {}
void Roll::UpdateRoot() {}
ComplexSurface* Roll::GetHoverSurface() const { return nullptr; }
void Roll::UpdateRoll() {}
void Roll::UpdateBounds() {}
void Roll::OnTouchYMin() {}
void Roll::OnTouchYMax() {}
void Roll::OnMoveUp() {}
void Roll::EmissionSpeed(bool) {}
void Roll::EmissionBreak(bool) {}
void Roll::StopEmissionAll() {}
hearth::Routine Roll::DetectingBadTouch(float) { co_return; }
std::array<hearth::Handle<hearth::Object>, 4> Roll::GetSplitedRolls() { return {}; }
std::vector<hearth::Handle<hearth::Object>> Roll::SliceRoll(hearth::Vec3, hearth::Vec3) { return {}; }
LevelObject* Roll::GetLevelObject() const { return levelObject_.Get(); }
XSystem* Roll::GetXSystem() const { return xSystem_.Get(); }
PlayerRoll* Roll::Player() const { return player.Get(); }
ComplexSurface* Roll::HoverSurface() const { return hoverSurface.Get(); }
ComplexSurface* Roll::RollSurface() const { return rollSurface.Get(); }
