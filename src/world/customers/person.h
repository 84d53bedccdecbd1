#pragma once
// A customer: waits in its table's queue, walks to its place, grows tired of waiting, eats the finished dish with
// the dish's reaction and its mood about the order, and walks out once the next level is laid out.
//
// It has two models: the standing one at the table, and the walking one, switched off until it turns to leave.
// Its animators are driven by fixed names: "isWalk" (bool), and the triggers "tired", "handsUp", "hang", "samba",
// "run", "fly" and each emotion's own.

#include "core/level/person_emotion.h"
#include "world/customers/emotion.h"

#include "platform/animation/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/motion/path_follower.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

namespace hearth {
class Template;
}  // namespace hearth

class PersonsQueue;
class IDishEffect;

class Person : public hearth::Component {
public:
    using EmotionType = PersonEmotionType;
    using Emotion = PersonEmotion;

    /// Where the crows of the Chuchala dish sit on the two models, and what they do.
    struct PersonCrow {
        hearth::Handle<hearth::Object> spawnPosition;
        hearth::Handle<hearth::Object> spawnMovePosition;
        bool isIdle = true;
        bool isEat = false;
        void Describe(hearth::Fields& f) {
            f("spawnPosition", spawnPosition);
            f("spawnMovePosition", spawnMovePosition);
            f("isIdle", isIdle);
            f("isEat", isEat);
        }
    };

    void Describe(hearth::Fields& f) override;
    /// Takes the shared emotion set (or the packaged one) and hides the Jingu pieces.
    void Start() override;
    /// Starts the tiredness count while it stands and waits.
    void Update() override;

    /// Eats the served dish: the dish's reaction is set up, the queue's mood runs, then the dish reaches the hands.
    /// The routine ends there; the reaction's motion goes on after it.
    hearth::Routine EatDish(hearth::Handle<hearth::Object> dish);
    /// Shows the first emotion of that type, if the customer has one.
    void PlayEmotion(EmotionType type);
    /// Stands at the position at once, as part of that queue, with the plain face.
    void InitializePersonInQueue(hearth::Vec3 position, PersonsQueue* queue);
    /// The queue walk to a world position after `delay` seconds; with `firstInQueue` the customer leaves the
    /// order instead: it does not move, and stops growing tired.
    void MoveToPosition(hearth::Vec3 target, float delay, bool firstInQueue);
    void UpdatePersonPosition(hearth::Vec3 target, float delay, bool firstInQueue) {
        MoveToPosition(target, delay, firstInQueue);
    }
    /// Turns about and walks out 30 units back on the walking model, then makes room for the next customer;
    /// a customer caught in a reaction goes at once.
    void MoveToExit();

    void MakeTired();
    void MakeCarrying();
    /// Swings aside and hangs, as on the rolling tree.
    void MakeHanging();
    /// Both animators off, and the ice costume at its place.
    void FreezePerson();
    void DisableAnimator();
    void KinderingPerson() { DisableAnimator(); }
    void StartCoffingProcess();
    /// The crows of the Chuchala dish.
    void OnChuchalaRewardEffect();
    /// Before the walking model takes over: clears a brown-rice emotion left in the stash.
    void ResetDishMainEffect();
    void DisableSpicyEffects();
    /// Hides every emotion.
    void ClearAllEmojis();
    void CompleteTweens();

    hearth::Object* OrderBubbleAnchor() const { return orderBubbleAnchor.Get(); }
    hearth::MeshRenderer* CharacterRenderer() const { return characterRenderer.Get(); }
    hearth::Object* NeckTransform() const { return _neckTransform.Get(); }
    hearth::Animator* StandingAnimator() const { return _animator.Get(); }
    hearth::Animator* WalkingAnimator() const { return _animatorMove.Get(); }
    bool IsGoingOut() const { return _isGoingOut; }
    bool IsFreezed() const { return _isFreezed; }
    /// The emotion the customer ate with; the stash's slot is reset before the customer leaves.
    EmotionType EatenEmotion() const { return _eatenEmotion; }

    std::vector<Emotion> emotions;
    hearth::Handle<hearth::MeshRenderer> characterRenderer;
    hearth::Handle<hearth::Object> _neckTransform, _headTransform, _mouthTransform, _bubblegumTransform, _noseTransform;
    hearth::Handle<hearth::Object> _moveNeckTransform, _moveHeadTransform, _moveMouthTransform, _moveBubblegumTransform,
        _moveNoseTransform;
    std::vector<PersonCrow> _personCrows;
    hearth::Handle<hearth::Object> dishFinalPosition;
    float _moveDuration = 1.f;  ///< Seconds of one queue walk and of the walk out.
    hearth::Handle<hearth::Animator> _animator;
    hearth::Handle<hearth::Animator> _animatorMove;
    hearth::Handle<hearth::Object> _handsPosition;
    hearth::Handle<hearth::Object> orderBubbleAnchor;
    std::vector<hearth::Handle<hearth::Object>> _spicyEffects;
    std::vector<hearth::Handle<hearth::Object>> sunwukongObjs, moveSunwukongObjs;
    std::shared_ptr<hearth::Template> BearCostume, BubbledFace, IceCostume, Crow;
    hearth::Handle<hearth::Object> _bearCostume, _bubbledFace, _iceCostume;
    hearth::Handle<hearth::Object> _dishEffect;  ///< The copy of the dish's special effect this customer made.
    hearth::Handle<hearth::Object> _coffeeReactionObject;
    hearth::Handle<hearth::PathComponent> _coffeePath, _coffeeDishPath;
    float _followSpeed = 10.f;  ///< Units a second along the coffee run.
    float _dishSpeed = 10.f;    ///< Units a second of the dish along its coffee path.
    float _distance = 0.f;      ///< How far the coffee run has gone.
    std::string personAdRewardName;

private:
    hearth::Routine InstatiateMainEffect();
    /// The face of the effect copy, when there is one.
    IDishEffect* DishEffect() const;
    /// The effect copy (when there is one) stands at that point.
    void PlaceDishEffect(hearth::Vec3 position);
    void KillDishEffect();
    hearth::Routine Tiredness();
    hearth::Routine CoffeeRun();
    void FinalStep();
    /// The standing model's object and the walking model's, which its animators sit on.
    hearth::Object* StandingModel() const;
    hearth::Object* WalkingModel() const;
    void SetWalk(bool walking);
    void Fire(const std::string& trigger);
    /// Moves the customer along world x in 0.5 s; returns the target.
    hearth::Vec3 StepAside(float units);

    PersonsQueue* Queue() const;
    hearth::Handle<PersonsQueue> _personsQueue;
    hearth::TweenHandle moveTweener, rotateTweener;
    bool _isGoingOut = false;
    bool exiting = false;  ///< The walk out has begun; a second call would add a second replacement.
    hearth::Vec3 _exitPosition{0.f};
    hearth::RoutineHandle tiredness;
    bool tirednessStarted = false;
    hearth::Handle<hearth::Object> _finishDish;
    EmotionType _eatenEmotion = EmotionType::Default;
    bool _targetedAsAlien = false, _isFreezed = false, _oreoTargeted = false, _isOnTree = false, _isInBear = false,
         _kindered = false, _coffeed = false;
};
