/*
 * Plays out the finished dish: the camera glides over, the cut pieces drop onto their slots, and
 * effects grow, follow the customer and shrink away. Serving starts the camera move, uses its
 * tween as the clock for the light change, and ends after both the last drop and the camera are
 * done. In the dish effect, method calls choose what the moving part follows and LateUpdate puts
 * it there. Tween callbacks hold handles and test them, since their objects may be gone by the
 * time they run.
 */
#include "stations/cooking/dish_finish.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/level/game_stash.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_light.h"
#include "platform/motion/curve.h"
#include "platform/motion/easing.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(FinishDish);
HEARTH_COMPONENT(DishMainEffect);
HEARTH_COMPONENT(EmojXiangcaiGrowup);
HEARTH_COMPONENT(WarningSign);

namespace {
constexpr float kDropHeight = 15.f;

/// The glide from the last station crosses a whole scenery row: it sweeps all but a thirtieth of the way in its
/// first sixth and spends the rest settling, so the view stands on the waiting dish well before the first piece falls.
hearth::Curve CameraGlide() {
    return hearth::Curve({{0.f, 0.f, 0.f, 10.f}, {0.15f, 0.965f, 0.1f, 0.1f}, {1.f, 1.f, 0.f, 0.f}});
}
}  // namespace

// ---- the roll dish

void FinishDish::Describe(hearth::Fields& f) {
    f("cameraPosition", cameraPosition);
    f("rollsRoot", rollsRoot);
    f("fxLandingRoll", fxLandingRoll);
    f("_defaultSoucesTransforms", _defaultSoucesTransforms);
}

hearth::TweenHandle FinishDish::MoveCamera() {
    if (!cameraPosition) return {};
    hearth::Object& rig = Eye::Instance().Owner();
    hearth::TweenHandle move = rig.Move(cameraPosition->Position(), 1.f).Ease(CameraGlide());
    rig.Rotate(hearth::EulerAngles(cameraPosition->Rotation()), 1.f).Ease(CameraGlide());
    // The turn runs for the same second on the same curve, so the position tween can stand for
    // both when callers wait or read its time.
    return move;
}

hearth::Routine FinishDish::Prepare() {
    hearth::TweenHandle move = MoveCamera();
    co_await move;
    co_await hearth::NextFrame();
}

hearth::Routine FinishDish::FixingLight(hearth::TweenHandle tweener) {
    // Runs once a frame until the camera's tween ends. With a one-second move, the angle is set
    // again in each frame after 0.5 s. Only the first light found on layer 0 is turned.
    while (tweener.IsActive()) {
        if (tweener.Elapsed() > tweener.Duration() * 0.5f) {
            // The sun of the default layer now points by its own turn, at one fixed angle.
            for (hearth::SceneLight* light : hearth::World::Current().FindAll<hearth::SceneLight>())
                if (light->Owner().Layer() == 0) {
                    light->fixedSun = true;
                    light->Owner().SetEulerAngles({48.f, -80.f, 0.f});
                    break;
                }
        }
        co_await hearth::NextFrame();
    }
}

hearth::Routine FinishDish::Serving(std::vector<hearth::Handle<hearth::Object>> rolls) {
    hearth::TweenHandle camera = MoveCamera();
    // Started beside this routine, not awaited, so the light changes while the pieces are being
    // prepared and dropped.
    StartRoutine(FixingLight(camera));
    // By 0.15 of its one-second move the camera has covered 0.965 of the way, so after 0.6 s the
    // view is almost still.
    co_await hearth::Wait(0.6f);

    std::vector<hearth::Handle<hearth::Object>> slots;
    if (rollsRoot)
        for (const hearth::Handle<hearth::Object>& slot : rollsRoot->Children()) slots.push_back(slot);
    // More pieces than slots wrap round onto the first slots again.
    const std::size_t count = slots.empty() ? 0 : rolls.size();
    // Called only for k below count, which is 0 without slots, so the remainder never divides by
    // zero. With 4 slots, k = 5 gives slot 1.
    auto slotOf = [&](std::size_t k) -> hearth::Object* { return slots[k % slots.size()].Get(); };
    // The pieces are all lifted above their slots before the first one falls. Placed in the drop
    // loop instead, later pieces would stay at their old spot until their turn came.
    for (std::size_t k = 0; k < count; ++k) {
        hearth::Object* slot = slotOf(k);
        if (!rolls[k] || !slot) continue;
        rolls[k]->SetParent(OwnerHandle(), true);
        rolls[k]->SetPosition(slot->Position() + hearth::Vec3(0.f, kDropHeight, 0.f));
        rolls[k]->SetRotation(slot->Rotation());
    }
    hearth::TweenHandle last;
    for (std::size_t k = 0; k < count; ++k) {
        hearth::Object* slot = slotOf(k);
        if (!rolls[k] || !slot) continue;
        // The landing callback runs after this step of the loop, so it gets its own handle to the
        // piece and its own share of the template.
        hearth::Handle<hearth::Object> piece = rolls[k];
        std::shared_ptr<hearth::Template> landing = fxLandingRoll;
        // A fall lasts 0.6 s and the next starts 0.12 s later, so about five pieces are in the air
        // at once. The cubic ease makes them speed up towards the slot.
        last = piece->Move(slot->Position(), 0.6f).Ease(hearth::Easing::InCubic).OnComplete([piece, landing] {
            if (!piece) return;
            VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Rigid);
            // Wider in x and z, flatter in y: the piece squashes as it hits.
            piece->PunchScale({0.1f, -0.2f, 0.1f}, 0.2f, 10, 1.f);
            if (landing)
                if (hearth::Handle<hearth::Object> fx = landing->Instantiate()) {
                    fx->SetPosition(piece->Position() + hearth::Vec3(0.f, -0.6f, 0.f));
                    fx->SetRotation(hearth::Euler({-90.f, 0.f, 0.f}));
                }
            Brevano::AudioManager::PlaySfx(&Sounds::landRoll);
        });
        co_await hearth::WaitRealtime(0.12f);
    }
    // The drops last equally long, so the one started last also lands last. Three pieces start at
    // about 0.6, 0.72 and 0.84 s and are down at about 1.44 s, after the camera's one second.
    if (last.IsActive()) co_await last;
    if (camera.IsActive()) co_await camera;  // with no pieces, the camera's move sets the end
    co_await hearth::NextFrame();
}

// ---- the dish's special effect

void DishMainEffect::Describe(hearth::Fields& f) {
    f("_scalerObject", _scalerObject);
    f("_immediateSpawn", _immediateSpawn);
    f("_spawnDuration", _spawnDuration);
    f("_hideDuration", _hideDuration);
    f("_spawnDelay", _spawnDelay);
    f("_zeroScale", _zeroScale);
    f("_moveableObjectFolorRotation", _moveableObjectFolorRotation);
    f("_startPosition", _startPosition);
    f("_additionalObjects", _additionalObjects);
    f("_delayBetweenSpawnObjects", _delayBetweenSpawnObjects);
    f("_moveableObject", _moveableObject);
    f("_delayMoveObjectToParent", _delayMoveObjectToParent);
    f("_onDishEffect", _onDishEffect);
    f("_specificLocalTransform", _specificLocalTransform);
    f("_order", _order);
}

void DishMainEffect::Awake() {
    // Taken before Scaling, which may shrink this very object to _zeroScale; read later, the size
    // to grow to would be lost.
    _startScale = Owner().LocalScale();
    // The parts appear one by one only on this path. Without the flag the whole grows in and the
    // parts are left as they are.
    if (_immediateSpawn) {
        if (!_additionalObjects.empty()) StartRoutine(SpawnAdditionalObjects());
        return;
    }
    Scaling();
}

void DishMainEffect::Scaling() {
    hearth::Object& scaler = _scalerObject ? *_scalerObject : Owner();
    scaler.SetLocalScale(_zeroScale);
    scaler.Scale(_startScale.x, _spawnDuration).Delay(_spawnDelay);
}

hearth::Routine DishMainEffect::SpawnAdditionalObjects() {
    // The parts are hidden together first, so none is seen before its turn. At the default 0.1 s
    // the third appears about 0.2 s after the first, and an empty entry still takes up its delay.
    for (const hearth::Handle<hearth::Object>& part : _additionalObjects)
        if (part) part->SetActive(false);
    for (const hearth::Handle<hearth::Object>& part : _additionalObjects) {
        if (part) part->SetActive(true);
        co_await hearth::Wait(_delayBetweenSpawnObjects);
    }
}

void DishMainEffect::LateUpdate() {
    if (!_moveableObject) return;
    // The exit target is applied first, so if a pinned target is set as well, the position written
    // further down wins.
    if (exitFollow_) _moveableObject->SetPosition(exitFollow_->Position());
    if (!_isTargeted || !targetFollow) return;
    _moveableObject->SetPosition(targetFollow->Position());
    if (_moveableObjectFolorRotation) _moveableObject->SetRotation(targetFollow->Rotation());
}

void DishMainEffect::ActivateOnDishEffect(hearth::Object& finishDish) {
    if (!_onDishEffect) return;
    hearth::Handle<hearth::Object> made = _onDishEffect->Instantiate(finishDish.Self());
    if (!made) return;
    made->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));  // made unturned in the world, whatever the dish's turn
    made->SetLocalPosition(_specificLocalTransform.specificPosition);
    made->SetLocalScale(_specificLocalTransform.specificScale);
}

// Pins the moving part in two stages: LateUpdate holds it on the target for
// _delayMoveObjectToParent seconds, then MovingObject makes it the target's child.
void DishMainEffect::MoveObjectToTarget(hearth::Object& targetPosition) {
    if (!_moveableObject) return;
    _isTargeted = true;
    _moveableObject->SetPosition(targetPosition.Position());
    targetFollow = targetPosition.Self();
    StartRoutine(MovingObject(targetFollow));
}

hearth::Routine DishMainEffect::MovingObject(hearth::Handle<hearth::Object> newParent) {
    co_await hearth::Wait(_delayMoveObjectToParent);
    // Following ends before the part changes parent, and from then on the parent carries it. The
    // target comes in as a parameter because the field is emptied here.
    targetFollow = {};
    _isTargeted = false;
    if (_moveableObject && newParent) _moveableObject->SetParent(newParent, true);
}

void DishMainEffect::UpdateMoveObjectParentToMove(hearth::Object& newParent) {
    if (!_moveableObject) return;
    // The part hangs from this effect, not from newParent; exitFollow_ is what keeps it at
    // newParent's place.
    _moveableObject->SetParent(OwnerHandle(), true);
    _moveableObject->SetPosition(newParent.Position());
    StartRoutine(UpdatePositionToExit(newParent.Self()));
}

hearth::Routine DishMainEffect::UpdatePositionToExit(hearth::Handle<hearth::Object> newParent) {
    // The late step moves the part, after the frame's tweens have scaled the effect it hangs from.
    exitFollow_ = newParent;
    while (newParent && _moveableObject) co_await hearth::NextFrame();
    if (exitFollow_ == newParent) exitFollow_ = {};  // a later call's target stays followed
}

void DishMainEffect::Gone() {
    // The stash lets go first, so it does not go on holding an effect that has been destroyed.
    GameStash::MainEffect.reset();
    hearth::World::Current().Destroy(OwnerHandle());
}

// With parts listed, they shrink one and all in a fixed time; otherwise the whole object shrinks
// over _hideDuration. Both ways end in Gone, which must wait for the shrinking or the effect would
// vanish at once.
void DishMainEffect::Kill() {
    if (!_additionalObjects.empty()) {
        StartRoutine(ScalingParts());
        return;
    }
    hearth::Handle<DishMainEffect> self(this);
    Owner().Scale(0.f, _hideDuration).OnComplete([self] {
        if (self) self->Gone();
    });
}

hearth::Routine DishMainEffect::ScalingParts() {
    for (const hearth::Handle<hearth::Object>& part : _additionalObjects)
        if (part) part->Scale(0.f, 0.3f);
    // Slightly longer than the 0.3 s shrink, so the parts have reached zero before the object
    // goes.
    co_await hearth::Wait(0.35f);
    Gone();
}

// ---- clip-plane growth

void EmojXiangcaiGrowup::Describe(hearth::Fields& f) {
    f("renderer", renderer);
    f("cutPlane", cutPlane);
}

void EmojXiangcaiGrowup::OnEnable() {
    if (!cutPlane) return;
    // Enabling again restarts the growth. A move still running from the last time would pull the
    // plane along with the new one, so it is stopped before the plane goes back to the bottom.
    hearth::tween::Kill(hearth::TweenTarget(cutPlane));
    cutPlane->SetLocalPosition({0.f, -1.05f, 0.f});
    cutPlane->MoveLocalY(1.05f, 1.f);
}

void EmojXiangcaiGrowup::Update() {
    if (!renderer || !cutPlane) return;
    // The clip shader keeps what lies on the normal's side of a plane in world space: the plane faces down the
    // cutter's forward, so the object shows below it as it rises.
    hearth::Vec3 normal = glm::normalize(cutPlane->Forward());
    // The offset that makes dot(normal, p) + distance zero on the plane. Facing down at height
    // 0.5, the normal is (0, -1, 0) and the distance 0.5: a point at height 0 gives 0.5 and is
    // kept, one at height 1 gives -0.5 and is cut.
    float distance = -glm::dot(normal, cutPlane->Position());
    hearth::PropertyBlock& values = renderer->Properties();
    // Written every frame, because the plane is given in world space and moves while it rises.
    values.SetFloat("_UseClipPlan", 1.f);
    values.SetVector("_ClipPlane", hearth::Vec4(normal, distance));
}

// ---- warning sign

void WarningSign::Describe(hearth::Fields& f) {
    f("signTransform", signTransform);
    f("detectRollDistance", detectRollDistance);
    f("isShow", isShow);
}

void WarningSign::Start() {
    if (signTransform) signTransform->SetActive(false);
}

void WarningSign::ShowSign() {
    if (!signTransform) return;
    // The callback captures this copy and not the component, so the sign is still hidden if the
    // component goes first.
    hearth::Handle<hearth::Object> sign = signTransform;
    sign->SetActive(true);
    // Two rounds of one second each, so the sign disappears about 2 s after it is shown.
    sign->PunchScale(hearth::Vec3(0.1f), 1.f, 0, 1.f).Loops(2).OnComplete([sign] {
        if (sign) sign->SetActive(false);
    });
}
