#pragma once
// A curtain across the track that opens as the camera comes near and closes behind it, so that it hides what lies
// ahead until the last moment. Without an animator its two halves squeeze aside (their z scaled to 0); with one, the
// animator's "openProgress" float runs the opening. The plain kind belongs to roll levels only.

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

namespace hearth {
class Animator;
}

class Curtain : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Takes the main camera, and switches a plain curtain off outside roll levels.
    void Awake() override;
    /// The distance test along z.
    void Update() override;

    void OnEnter();
    void OnExit();
    bool IsEnter() const { return isEnter; }

    hearth::Handle<hearth::Animator> _curtainAnimator;
    hearth::Handle<hearth::Object> target;
    float distanceTrigger = 10.f;
    bool isEnter = false;
    hearth::Handle<hearth::Object> left;
    hearth::Handle<hearth::Object> right;
    hearth::TweenHandle leftTweener;
    hearth::TweenHandle rightTweener;

private:
    float openProgress_ = 0.f;
};
