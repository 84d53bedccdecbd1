/*
 * Watches how far the main camera is from the curtain along z and turns each crossing of
 * distanceTrigger into one opening or one closing. Awake finds the camera, Update compares
 * distances and keeps isEnter, and OnEnter and OnExit start the tweens. Both the animator's
 * progress and the left half's scaling are held in leftTweener, so whichever starts next must
 * first kill what is running.
 */
#include "stations/rolling/track/curtain.h"

#include "core/audio/audio_manager.h"
#include "core/camera/eye.h"
#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"

#include "platform/animation/animator.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <cmath>

HEARTH_COMPONENT(Curtain);

void Curtain::Describe(hearth::Fields& fields) {
    fields("_curtainAnimator", _curtainAnimator);
    fields("distanceTrigger", distanceTrigger);
    fields("left", left);
    fields("right", right);
}

void Curtain::Awake() {
    // Without a main camera target stays empty, and Update then returns at once, leaving the
    // curtain as it is.
    if (hearth::SceneCamera* camera = Eye::Instance().MainCamera()) target = camera->OwnerHandle();
    if (_curtainAnimator) return;
    // Found, not made: a curtain shown outside a level (a preview) has no level to ask.
    Runtime* runtime = hearth::World::Current().FindFirst<Runtime>();
    std::shared_ptr<LevelData> level = runtime ? runtime->CurrentLevelData() : nullptr;
    if (level && level->OrderType() != LevelData::LevelOrderType::ROLL) Owner().SetActive(false);
}

void Curtain::Update() {
    if (!target) return;
    // Only z counts, on either side. With a trigger of 10 and the curtain at z 50, a camera at 41
    // opens it, one at 61 closes it, and one at exactly 60 changes nothing.
    float d = std::abs(target->Position().z - Position().z);
    if (!isEnter && d < distanceTrigger) {
        OnEnter();
        isEnter = true;
    } else if (isEnter && d > distanceTrigger) {
        isEnter = false;
        OnExit();
    }
}

void Curtain::OnEnter() {
    if (hearth::Animator* animator = _curtainAnimator.Get()) {
        leftTweener.Kill();
        // The tween outlives this call, so it holds a handle and checks it at each step in case
        // the animator has gone.
        hearth::Handle<hearth::Animator> handle = animator;
        openProgress_ = 0.f;
        leftTweener = hearth::tween::Value(0.f, 1.f, 2.5f, [this, handle](float v) {
                          openProgress_ = v;
                          if (handle) handle->SetFloat("openProgress", v);
                      }).Target(this);
        Brevano::AudioManager::PlaySfx(&Sounds::curtainOpen);
        return;
    }
    leftTweener.Kill();
    rightTweener.Kill();
    if (left) leftTweener = left->ScaleZ(0.f, 0.5f);
    if (right) rightTweener = right->ScaleZ(0.f, 0.5f);
}

void Curtain::OnExit() {
    if (hearth::Animator* animator = _curtainAnimator.Get()) {
        leftTweener.Kill();
        hearth::Handle<hearth::Animator> handle = animator;
        leftTweener = hearth::tween::Value(1.f, 0.f, 0.5f, [this, handle](float v) {
                          openProgress_ = v;
                          if (handle) handle->SetFloat("openProgress", v);
                      }).Target(this);
        return;
    }
    leftTweener.Kill();
    rightTweener.Kill();
    if (left) leftTweener = left->ScaleZ(1.f, 0.5f);
    if (right) rightTweener = right->ScaleZ(1.f, 0.5f);
}
