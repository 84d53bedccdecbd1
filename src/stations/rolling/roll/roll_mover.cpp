/*
 * Turns the finger's dive event into the roll's height and carries it forward along z at the same
 * time. Dive stores whether the finger is down, and UpdateMove takes one step from GetDestination,
 * then tells the current roll when it has landed or reached flying height. UpdateScale runs
 * separately and pulses the owner object's scale by a row of the shared table. Speeds and table
 * are static, so a change reaches all movers at once.
 */
#include "stations/rolling/roll/roll_mover.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"

#include "core/input/input_handler.h"
#include "core/saves/player_data.h"
#include "core/scene/game_time.h"
#include "core/screens/ui_screens.h"

#include "ui/tutorials/widget_tutorial.h"

#include "platform/base/statics.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(RollMover);

using hearth::Vec3;

namespace {
// Built afresh on each call, so it can serve both as the first content of the table and as the
// source of a reset. The row for All has to stay first, because RowFor falls back to the front
// row: an ingredient with no row pulses for 0.35 with a y force of 0.08.
std::vector<RollMover::ScaleSettings> DefaultScales() {
    using Row = RollMover::ScaleSettings;
    using T = IngredientTypes;
    constexpr ABVersion all = static_cast<ABVersion>(15);  // A, B, C and D
    return std::vector<Row>{{T::All, 0.35f, 0.f, 0.08f, all},
                            {T::Rice, 0.14f, 0.011f, 0.014f, all},
                            {T::Avocado, 0.8f, 0.f, 0.03f, ABVersion::B},
                            {T::Cash, 0.7f, 0.f, 0.04f, ABVersion::B},
                            {T::Cheese, 0.8f, 0.f, 0.04f, ABVersion::B},
                            {T::Coins, 0.35f, 0.f, 0.08f, ABVersion::B},
                            {T::Cucumber, 0.8f, 0.f, 0.06f, ABVersion::B},
                            {T::Diamonds, 0.2f, 0.15f, 0.02f, ABVersion::B},
                            {T::Foil, 0.35f, 0.f, 0.f, ABVersion::B},
                            {T::Gold, 0.1f, 0.f, 0.f, ABVersion::B},
                            {T::Necklace, 0.35f, 0.f, 0.08f, ABVersion::B},
                            {T::Nori, 0.5f, 0.01f, 0.04f, ABVersion::B},
                            {T::Octopus, 0.4f, 0.04f, 0.1f, ABVersion::B},
                            {T::Ruby, 0.14f, 0.011f, 0.014f, ABVersion::B},
                            {T::Salmon, 0.5f, 0.01f, 0.07f, ABVersion::B},
                            {T::Sesame, 0.17f, 0.015f, 0.015f, ABVersion::B},
                            {T::Shrimp, 0.4f, 0.01f, 0.1f, ABVersion::B},
                            {T::Tobico, 0.14f, 0.011f, 0.014f, ABVersion::B}};
}
}  // namespace

std::vector<RollMover::ScaleSettings>& RollMover::scales() {
    static std::vector<ScaleSettings> table = DefaultScales();
    return table;
}

// Copied over the rows, not assigned: a moved-in table would free the rows the console page's inputs point at.
HEARTH_STATIC_RESET([] {
    RollMover::moveSpeed = RollMover::kDefaultMoveSpeed;
    RollMover::deckInfluanceSpeed = 0.1f;
    RollMover::diveSpeed = 15.f;
    RollMover::restSpeed = 15.f;
    const std::vector<RollMover::ScaleSettings> rows = DefaultScales();
    // The copy relies on the live table having at least as many rows as the defaults; rows may be
    // edited in place but must not be removed.
    std::copy(rows.begin(), rows.end(), RollMover::scales().begin());
});

const RollMover::ScaleSettings& RollMover::RowFor(IngredientTypes type) {
    const std::vector<ScaleSettings>& table = scales();
    auto row = std::find_if(table.begin(), table.end(), [type](const ScaleSettings& s) { return s.type == type; });
    return row != table.end() ? *row : table.front();
}

void RollMover::Describe(hearth::Fields& fields) { fields("movementConstraintLayer", movementConstraintLayer); }

void RollMover::Awake() {
    playerRoll = Get<PlayerRoll>();
    // A fixed default, not the speed in force: that is whatever the last speed stage left, 8 to 12, and the next
    // stage would start at it.
    defaultSpeed = kDefaultMoveSpeed;
}

// Until the tutorial has been seen, its routine makes the dive subscription itself, after time has
// stopped. Subscribing here as well would let the finger steer before the tip appears.
void RollMover::OnEnable() {
    if (!PlayerData::Instance().tutorials.Value().isShowedRolling)
        StartRoutine(HoldToRollTutorial());
    else
        InputHandler::OnDive.Subscribe(this, &RollMover::Dive);
}

void RollMover::OnDisable() { InputHandler::OnDive.Unsubscribe(this, &RollMover::Dive); }

float RollMover::MaxHeightLevel() const {
    const PlayerRoll* owner = playerRoll.Get();
    return owner ? owner->MaxHeightPosition() : 1.f;
}

float RollMover::MinHeightLevel() const { return playerRoll ? PlayerRoll::MinHeightPosition() : 0.f; }

// Each press re-arms the landing squash and each release the flying one, so holding the finger
// down does not repeat a squash every frame.
void RollMover::Dive(bool isDiving) {
    isDiving_ = isDiving;
    if (isDiving)
        touchDown = false;
    else
        touchUp = false;
}

// Height moves towards its target by at most the vertical speed times the frame time, and the
// clamp makes it stop exactly there. Diving at 15 with a frame of 0.02 allows a step of 0.3, so 1
// becomes 0.7, while 0.1 above a target of 0 becomes 0. On deck a speed of 5 loses 0.5, giving
// 0.09 forward. The vertical speeds must not be negative, or the clamp's bounds would cross.
Vec3 RollMover::GetDestination(bool isOnDeck) const {
    const float loss = isOnDeck ? moveSpeed * deckInfluanceSpeed : 0.f;
    const float height = isDiving_ ? MinHeightLevel() : MaxHeightLevel();
    const float vertical = isDiving_ ? diveSpeed : restSpeed;
    const float dt = hearth::World::Current().Delta();
    const Vec3 at = Position();
    const float y = at.y + std::clamp(height - at.y, -vertical * dt, vertical * dt);
    return Vec3(at.x, y, at.z + (moveSpeed - loss) * dt);
}

void RollMover::UpdateMove(bool isOnDeck) {
    PlayerRoll* owner = playerRoll.Get();
    Roll* roll = owner ? owner->GetRoll() : nullptr;
    // A stopped owner stands still: a roll still running its step after the finish must not drive it on.
    if (!roll || roll->IsSiliced() || !owner->IsRuning()) return;
    const Vec3 to = GetDestination(isOnDeck);
    SetPosition(to);
    // Tested on the new height, just short of the table, so the squash starts as the roll arrives.
    // The flag holds it to one per press.
    if (to.y < 0.3f && !touchDown) {
        roll->OnTouchYMin();
        touchDown = true;
    }
    if (to.y > MaxHeightLevel() - 0.2f && !touchUp) {
        roll->OnTouchYMax();
        touchUp = true;
        // Lets UpdateScale start a fresh pulse even if the last one has not finished; ScalingRoll
        // kills the older tween first.
        _isScaling = false;
    }
}

// A request made during a pulse is dropped, not queued, so calling this every frame does not
// restart the punch.
void RollMover::UpdateScale(IngredientTypes type) {
    if (_isScaling) return;
    const ScaleSettings& row = RowFor(type);
    StartRoutine(ScalingRoll(row.duration, row.xForce, row.yForce));
}

hearth::Routine RollMover::ScalingRoll(float duration, float xForce, float yForce) {
    _isScaling = true;
    scaleTweener.Kill(false);
    hearth::Object& self = Owner();
    scaleTweener = self.PunchScale(Vec3(xForce, yForce, 0.f), duration, 0, 1.f).OnComplete([this] {
        Owner().SetLocalScale(Vec3(1.f));
    });
    co_await scaleTweener;
    // Pins the scale to exactly 1 before the flag clears, so the next punch starts from the rest
    // size.
    Owner().SetLocalScale(Vec3(1.f));
    _isScaling = false;
}

// The speed is shared, so this changes it for every mover, not just this one.
void RollMover::Reset() { moveSpeed = defaultSpeed; }

// Slows the game to a stop, waits for the first dive, then restores time and records the tutorial
// as seen. The waits before the tip run on real time, since a tween on game time would stall as it
// brought the scale towards 0.
hearth::Routine RollMover::HoldToRollTutorial() {
    co_await hearth::WaitRealtime(2.f);
    co_await hearth::tween::Value(GameTime::Scale(), 0.f, 1.f, [](float scale) { GameTime::SetScale(scale); })
        .RealTime()
        .Ease(hearth::Easing::Flash);
    InputHandler::OnDive.Subscribe(this, &RollMover::Dive);
    WidgetTutorial* tip = UIScreens::Instance().GetElement<WidgetTutorial>();
    if (tip) tip->ShowTutor("tutorial_hold_to_roll").SetIsEverlasting(true);
    // Dive sets the flag from the input event, so this wait can end while game time stands still.
    // It is reached even when no tip widget was found.
    co_await hearth::While([this] { return !isDiving_; });
    if (tip) tip->StopTutoral(false);
    GameTime::SetScale(1.f);
    PlayerData& data = PlayerData::Instance();
    // Edits a copy and assigns it back whole, which keeps the other tutorial flags as they were.
    PlayerData::Tutorals seen = data.tutorials.Value();
    seen.isShowedRolling = true;
    data.tutorials = seen;
}
