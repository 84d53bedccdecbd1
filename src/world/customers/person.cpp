/*
 * Takes one customer from its place in the queue through the meal to the exit. MoveToPosition
 * moves it up the queue; EatDish stores the dish and emotion, has InstatiateMainEffect play the
 * reaction, waits for the queue's mood and ends in FinalStep; MoveToExit walks the customer away
 * or removes it at once. The flags set in InstatiateMainEffect, such as _isFreezed and _coffeed,
 * steer both later steps, so a new reaction concerns all three. Routines and tween callbacks test
 * a handle to the customer, because it can be destroyed while they wait.
 */
#include "world/customers/person.h"

#include "world/customers/new_emotions.h"
#include "world/customers/persons_queue.h"

#include "core/conductors/level/game_cycle.h"
#include "core/level/dish_effect.h"
#include "core/level/game_stash.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/motion/path_follower.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(Person);

namespace {
/// How far a customer walks out along +z: turned about, its back to the table's camera, which looks on along +z, it
/// walks away from the view, never through it.
constexpr float kExitDistance = 30.f;
constexpr float kTurnSeconds = 0.5f;    ///< Turning about to leave, and the dish's slide to the customer.
constexpr float kHoldDishDelay = 2.5f;  ///< From the dish's arrival to the customer's hands.
constexpr float kAtPlace = 1e-3f;       ///< Closer than this, a customer is already at its place.

void SetActive(const std::vector<hearth::Handle<hearth::Object>>& objects, bool active) {
    for (const hearth::Handle<hearth::Object>& object : objects)
        if (object) object->SetActive(active);
}

/// A world point in the space of the object's parent, where its local tweens run.
hearth::Vec3 InParentSpace(const hearth::Object& object, hearth::Vec3 world) {
    const hearth::Object* parent = object.Parent().Get();
    // For a parent standing unscaled and unturned at x = 10, a world x of 12 becomes 2; without a
    // parent, world and local space are the same.
    return parent ? parent->InverseTransformPoint(world) : world;
}
}  // namespace

void Person::Describe(hearth::Fields& f) {
    f("emotions", emotions);
    f("characterRenderer", characterRenderer);
    f("_neckTransform", _neckTransform);
    f("_headTransform", _headTransform);
    f("_mouthTransform", _mouthTransform);
    f("_bubblegumTransform", _bubblegumTransform);
    f("_noseTransform", _noseTransform);
    f("_moveNeckTransform", _moveNeckTransform);
    f("_moveHeadTransform", _moveHeadTransform);
    f("_moveMouthTransform", _moveMouthTransform);
    f("_moveBubblegumTransform", _moveBubblegumTransform);
    f("_moveNoseTransform", _moveNoseTransform);
    f("_personCrows", _personCrows);
    f("dishFinalPosition", dishFinalPosition);
    f("_moveDuration", _moveDuration);
    f("_animator", _animator);
    f("_animatorMove", _animatorMove);
    f("_handsPosition", _handsPosition);
    f("orderBubbleAnchor", orderBubbleAnchor);
    f("_spicyEffects", _spicyEffects);
    f("sunwukongObjs", sunwukongObjs);
    f("moveSunwukongObjs", moveSunwukongObjs);
    f("BearCostume", BearCostume);
    f("BubbledFace", BubbledFace);
    f("IceCostume", IceCostume);
    f("Crow", Crow);
    f("_coffeeReactionObject", _coffeeReactionObject);
    f("_coffeePath", _coffeePath);
    f("_coffeeDishPath", _coffeeDishPath);
    f("_followSpeed", _followSpeed);
    f("_dishSpeed", _dishSpeed);
    f("_distance", _distance);
}

void Person::Start() {
    NewEmotions* set = Owner().GetInChildren<NewEmotions>(true);
    if (!set && _headTransform)
        if (hearth::Content* content = hearth::Content::TryCurrent()) {
            hearth::Handle<hearth::Object> made = content->Instantiate(NewEmotions::RESOURCE, _headTransform);
            if (made) {
                made->SetLocalPosition(hearth::Vec3(0.f));
                set = made->Get<NewEmotions>();
            }
        }
    if (set) {
        if (hearth::Object* parent = set->Owner().Parent().Get()) {
            hearth::Vec3 scale = parent->LossyScale();
            auto inverse = [](float s) { return s == 0.f ? 1.f : 1.f / s; };
            // An anchor of local scale 1 below ancestors scaled by 2 has a lossy scale of 2 and
            // gets 0.5, which makes it 1 in the world; an axis of 0 is given 1 to avoid dividing
            // by zero.
            parent->SetLocalScale({inverse(scale.x), inverse(scale.y), inverse(scale.z)});
        }
        // Appended, not put in front: PlayEmotion takes the first match, so the customer's own
        // emotion wins over a shared one of the same type.
        emotions.insert(emotions.end(), set->emotions.begin(), set->emotions.end());
    }
    SetActive(sunwukongObjs, false);
    SetActive(moveSunwukongObjs, false);
}

void Person::Update() {
    // Tiredness starts once, on the first frame the customer is not walking; an animator without
    // isWalk counts as standing.
    if (tirednessStarted || _isGoingOut) return;
    hearth::Animator* animator = _animator.Get();
    if (animator && animator->HasParameter("isWalk") && animator->GetBool("isWalk")) return;
    tirednessStarted = true;
    tiredness = StartRoutine(Tiredness());
}

hearth::Routine Person::Tiredness() {
    hearth::Handle<Person> self = this;
    // Patience is drawn once and used for every round: at 10 seconds the trigger fires after about
    // 10, 20 and 30 seconds of waiting.
    float patience = hearth::World::Current().Rng().Range(8.f, 15.f);
    float waited = 0.f;
    while (self && !self->_isGoingOut) {
        co_await hearth::NextFrame();
        if (!self || self->_isGoingOut) co_return;
        waited += hearth::World::Current().Delta();
        if (waited >= patience) {
            self->MakeTired();
            waited = 0.f;
        }
    }
}

hearth::Object* Person::StandingModel() const { return _animator ? &_animator->Owner() : nullptr; }
hearth::Object* Person::WalkingModel() const { return _animatorMove ? &_animatorMove->Owner() : nullptr; }

void Person::SetWalk(bool walking) {
    if (hearth::Animator* animator = _animator.Get(); animator && animator->HasParameter("isWalk"))
        animator->SetBool("isWalk", walking);
}

void Person::Fire(const std::string& trigger) {
    if (hearth::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

PersonsQueue* Person::Queue() const { return _personsQueue.Get(); }

void Person::PlayEmotion(EmotionType type) {
    auto found = std::find_if(emotions.begin(), emotions.end(),
                              [type](const Emotion& emotion) { return emotion.emotionType == type; });
    // An unknown type returns before anything is cleared, so the present face stays.
    if (found == emotions.end()) return;
    // Clearing every emotion, not just the current one, also takes off additions laid over it; an
    // addition skips this and so leaves the face below it showing.
    if (!found->isAddition)
        for (Emotion& emotion : emotions) emotion.Clear();
    found->Play(_animator.Get(), characterRenderer.Get(), hearth::World::Current().Rng());
    if (type == EmotionType::Jingu) {
        SetActive(sunwukongObjs, true);
        SetActive(moveSunwukongObjs, true);
    }
}

void Person::InitializePersonInQueue(hearth::Vec3 position, PersonsQueue* queue) {
    PlayEmotion(EmotionType::Default);
    Owner().SetPosition(position);
    _personsQueue = queue;
}

void Person::MoveToPosition(hearth::Vec3 target, float delay, bool firstInQueue) {
    // The first in the queue does not move here: it is only marked as leaving, which also keeps
    // Update from starting tiredness, and MoveToExit does the walking later.
    if (firstInQueue) {
        _isGoingOut = true;
        StopRoutine(tiredness);
        tiredness.Reset();
        _exitPosition = target;
        return;
    }
    PlayEmotion(EmotionType::Default);
    // The walk runs in the queue's space, so that the world moving back to the origin meanwhile cannot misdirect it.
    hearth::Vec3 local = InParentSpace(Owner(), target);
    hearth::Handle<Person> self = this;
    moveTweener.Kill();
    moveTweener = Owner()
                      .MoveLocal(local, _moveDuration)
                      .Delay(delay)
                      .OnStart([self, local] {
                          // A customer already standing at the target still gets the tween, and
                          // without this test it would walk on the spot for the tween's length.
                          if (self && glm::length(self->Owner().LocalPosition() - local) > kAtPlace)
                              self->SetWalk(true);
                      })
                      .OnComplete([self] {
                          if (self) self->SetWalk(false);
                      });
}

void Person::MoveToExit() {
    // Only the first call counts; a second would report to the queue twice.
    if (exiting) return;
    exiting = true;
    hearth::World& world = hearth::World::Current();
    // Any of these reactions rules out the walk: the customer is reported to the queue and
    // destroyed in the same call, with no turn and no tween.
    if (_targetedAsAlien || _isFreezed || _oreoTargeted || _isOnTree || _isInBear || _kindered || _coffeed) {
        ResetDishMainEffect();
        if (PersonsQueue* queue = Queue()) queue->AddPersonToLastQueue();
        // The effect was instantiated without a parent, so destroying the customer need not remove
        // it.
        KillDishEffect();
        // A frozen customer goes with its ice block; without one it would stay behind for good.
        if (_isFreezed && _iceCostume) world.Destroy(_iceCostume);
        world.Destroy(OwnerHandle());
        return;
    }
    // Taken before the turn starts: a customer at z = 5 heads for z = 35, put into its parent's
    // space because MoveLocal runs there.
    hearth::Vec3 exit = InParentSpace(Owner(), Owner().Position() + hearth::Vec3(0.f, 0.f, kExitDistance));
    if (hearth::Object* dish = _finishDish.Get(); dish && dishFinalPosition) dish->SetParent(dishFinalPosition, true);
    hearth::Handle<Person> self = this;
    rotateTweener.Kill();
    rotateTweener = Owner().RotateTo(hearth::Euler({0.f, 180.f, 0.f}), kTurnSeconds).OnComplete([self, exit] {
        if (!self) return;
        // Comes before the models are swapped, so that a part pinned to the standing neck, head or
        // nose is on the walking model when the standing one is hidden.
        self->ResetDishMainEffect();
        if (hearth::Object* standing = self->StandingModel()) standing->SetActive(false);
        if (hearth::Object* walking = self->WalkingModel()) walking->SetActive(true);
        self->moveTweener.Kill();
        self->moveTweener = self->Owner().MoveLocal(exit, self->_moveDuration).OnComplete([self] {
            if (!self) return;
            if (PersonsQueue* queue = self->Queue()) queue->AddPersonToLastQueue();
            self->KillDishEffect();
            hearth::World::Current().Destroy(self->OwnerHandle());
        });
    });
}

hearth::Routine Person::EatDish(hearth::Handle<hearth::Object> dish) {
    hearth::Handle<Person> self = this;
    _finishDish = dish;
    // Kept from here to the exit, where ResetDishMainEffect picks the walking anchor by it.
    _eatenEmotion = GameStash::PersonFinishEmotion;
    co_await InstatiateMainEffect();
    if (!self) co_return;
    if (PersonsQueue* queue = GameCycle::Instance().ActivePersonsQueue()) co_await queue->MakePersonMood();
    if (!self) co_return;
    FinalStep();
}

// Returns the place the slide will reach, not the present one: from x = 2 with -10 it gives x = -8
// while the customer is still at 2.
hearth::Vec3 Person::StepAside(float units) {
    hearth::Vec3 target = Owner().Position() + hearth::Vec3(units, 0.f, 0.f);
    moveTweener.Kill();
    moveTweener = Owner().Move(target, kTurnSeconds);
    return target;
}

IDishEffect* Person::DishEffect() const { return _dishEffect ? IDishEffect::On(*_dishEffect) : nullptr; }

void Person::PlaceDishEffect(hearth::Vec3 position) {
    if (_dishEffect) _dishEffect->SetPosition(position);
}

void Person::KillDishEffect() {
    if (IDishEffect* effect = DishEffect()) effect->Kill();
}

hearth::Routine Person::InstatiateMainEffect() {
    hearth::Handle<Person> self = this;
    // An effect is made only when none is held yet, the stash has a template and there is a dish;
    // the reactions below also run without one, since pin and PlaceDishEffect then do nothing.
    if (!_dishEffect && GameStash::MainEffect && _finishDish) {
        hearth::Handle<hearth::Object> made = GameStash::MainEffect->Instantiate();
        if (IDishEffect* effect = made ? IDishEffect::On(*made) : nullptr) {
            hearth::Vec2 at = effect->StartPosition();
            // x and y come from the effect and z from the dish, so both lie at the same depth.
            made->SetPosition({at.x, at.y, _finishDish->Position().z});
            made->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
            _dishEffect = made;
            effect->ActivateOnDishEffect(*_finishDish);
        } else if (made) {
            hearth::World::Current().Destroy(made);  // a template with no effect on it
        }
    }
    // Captures this, so it is only good while the customer exists; no case calls it after a wait.
    auto pin = [this](const hearth::Handle<hearth::Object>& target) {
        if (IDishEffect* effect = DishEffect(); effect && target) effect->MoveObjectToTarget(*target);
    };
    switch (GameStash::PersonFinishEmotion) {
        case EmotionType::Pineapple:
            pin(_neckTransform);
            break;
        case EmotionType::Watermelon:
            pin(_headTransform);
            break;
        case EmotionType::Caviar:
            pin(_noseTransform);
            break;
        case EmotionType::Olives:
        case EmotionType::Chocolate:
        case EmotionType::Meat:
            pin(_finishDish);
            break;
        case EmotionType::Habibo:
            PlaceDishEffect(Owner().Position());
            co_await hearth::Wait(0.4f);
            if (!self) co_return;
            if (BearCostume) {
                _bearCostume = BearCostume->Instantiate();
                if (_bearCostume) {
                    _bearCostume->SetPosition(Owner().Position());
                    _bearCostume->SetRotation(Owner().Rotation());
                    // As a child of the customer, the costume follows it out and is destroyed with
                    // it.
                    _bearCostume->SetParent(OwnerHandle(), true);
                }
            }
            break;
        case EmotionType::Bubblegum:
            // Both anchors are needed up front: if either is empty the whole reaction is left out,
            // the pin to the mouth included.
            if (!_bubblegumTransform || !_moveBubblegumTransform) break;
            pin(_mouthTransform);
            co_await hearth::Wait(1.f);
            if (!self) co_return;
            if (BubbledFace) {
                for (const hearth::Handle<hearth::Object>& anchor : {_bubblegumTransform, _moveBubblegumTransform}) {
                    if (!anchor) continue;
                    hearth::Handle<hearth::Object> face = BubbledFace->Instantiate();
                    if (!face) continue;
                    face->SetPosition(anchor->Position());
                    face->SetParent(anchor, true);
                    if (anchor == _moveBubblegumTransform) {
                        _bubbledFace = face;
                        if (hearth::Animator* animator = face->Get<hearth::Animator>()) animator->SetEnabled(false);
                    }
                }
            }
            break;
        case EmotionType::Ice:
            // Only marks the customer; FinalStep freezes it once the dish has arrived, with the
            // hands already told to rise.
            _isFreezed = true;
            break;
        case EmotionType::Alien:
            PlaceDishEffect(Owner().Position());
            _targetedAsAlien = true;
            break;
        case EmotionType::Chuchala:
            OnChuchalaRewardEffect();
            break;
        case EmotionType::Oreo:
            PlaceDishEffect(Owner().Position());
            _oreoTargeted = true;
            break;
        case EmotionType::Present:
            PlaceDishEffect(Owner().Position());
            co_await hearth::Wait(1.3f);
            if (!self) co_return;
            MakeHanging();
            _isOnTree = true;
            break;
        case EmotionType::Raspberry:
            if (IDishEffect* effect = DishEffect())
                if (hearth::Object* part = effect->MoveableObject()) part->SetPosition(Owner().Position());
            _isInBear = true;
            break;
        case EmotionType::Kinder:
            // The effect goes to where the customer will stand, whereas Coffee below reads the
            // position just after starting the same slide and so leaves the effect where the
            // customer stood.
            PlaceDishEffect(StepAside(-10.f));
            _kindered = true;
            break;
        case EmotionType::Coffee:
            if (_coffeeReactionObject) _coffeeReactionObject->SetActive(true);
            StepAside(-10.f);
            PlaceDishEffect(Owner().Position());
            _coffeed = true;
            StartCoffingProcess();
            break;
        default:
            break;
    }
    // Reactions without a wait of their own still take a frame before EatDish goes on to the mood.
    co_await hearth::NextFrame();
}

void Person::FinalStep() {
    if (_targetedAsAlien) return;                    // the ray lifts the dish away
    if (_isOnTree || _kindered || _coffeed) return;  // their reactions hold the dish
    Fire("handsUp");
    hearth::Object* dish = _finishDish.Get();
    if (!dish || !dishFinalPosition) return;
    hearth::Handle<Person> self = this;
    hearth::Handle<hearth::Object> served = _finishDish;
    // The dish slides for 0.5 seconds; only then is the animator stopped, so a frozen customer
    // holds the pose that handsUp has reached by that time.
    dish->Move(dishFinalPosition->Position(), kTurnSeconds).OnComplete([self, served] {
        if (!self) return;
        if (self->_isFreezed)
            self->FreezePerson();
        else if (self->_oreoTargeted)
            self->DisableAnimator();
        if (served && self->dishFinalPosition) served->SetParent(self->dishFinalPosition, true);
        // 2.5 seconds after arrival, 3 after the slide began, the dish passes to the hands,
        // provided the customer, the dish and the hands are still there.
        hearth::tween::DelayedCall(kHoldDishDelay, [self, served] {
            if (self && served && self->_handsPosition) served->SetParent(self->_handsPosition, true);
        });
    });
}

void Person::MakeTired() { Fire("tired"); }
void Person::MakeCarrying() { Fire("handsUp"); }

void Person::MakeHanging() {
    moveTweener.Kill();
    moveTweener = Owner().Move(Owner().Position() + hearth::Vec3(-4.f, 0.f, 0.f), kTurnSeconds);
    rotateTweener.Kill();
    rotateTweener = Owner().RotateTo(hearth::Euler({22.f, 90.f, -22.f}), kTurnSeconds);
    Fire("hang");
}

void Person::FreezePerson() {
    // Comes first, so the customer stands still even with no ice template.
    DisableAnimator();
    if (!IceCostume) return;
    // The block gets no parent, so it does not follow the customer; MoveToExit has to destroy it.
    _iceCostume = IceCostume->Instantiate();
    if (!_iceCostume) return;
    _iceCostume->SetPosition(Owner().Position());
    _iceCostume->SetRotation(Owner().Rotation());
}

void Person::DisableAnimator() {
    if (hearth::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    if (hearth::Animator* animator = _animatorMove.Get()) animator->SetEnabled(false);
}

void Person::StartCoffingProcess() { StartRoutine(CoffeeRun()); }

// Dances for 2.5 seconds, then runs the standing model, not the customer's own object, along
// _coffeePath, and near its end sends the dish along a path of its own.
hearth::Routine Person::CoffeeRun() {
    hearth::Handle<Person> self = this;
    Fire("samba");
    co_await hearth::Wait(2.5f);
    if (!self) co_return;
    Fire("run");
    hearth::PathComponent* path = _coffeePath.Get();
    hearth::Object* model = StandingModel();
    // Without a path or a model only the samba and run triggers are fired, and the dish stays put.
    if (!path || !model) co_return;
    float length = path->Length();
    // On a path 10 long the fly trigger fires once _distance is past 8, and the dish sets off once
    // it is past 8.5.
    float fly = 0.8f * length, push = 0.85f * length;
    bool flown = false, pushed = false;
    float dishDistance = 0.f;
    // Both runs end at the ends of their own paths: the dish flies on after the customer has arrived.
    auto dishRunning = [&] {
        return pushed && _coffeeDishPath && _finishDish && dishDistance < _coffeeDishPath->Length();
    };
    while (self && (_distance < length || dishRunning())) {
        float step = hearth::World::Current().Delta();
        // Path and model are fetched again each frame, as they may go during the wait; _distance
        // grows further down even without them, so the run is not held up.
        if (_distance < length && (path = _coffeePath.Get()) && (model = StandingModel())) {
            float at = std::min(_distance, length);
            model->SetPosition(path->PointAtDistance(at, hearth::PathEnd::Stop));
            hearth::Quat look = hearth::LookRotation(path->DirectionAtDistance(at, hearth::PathEnd::Stop));
            model->SetRotation(glm::slerp(model->Rotation(), look, std::clamp(step * _followSpeed, 0.f, 1.f)));
        }
        _distance += step * _followSpeed;
        if (!flown && _distance > fly) {
            flown = true;
            Fire("fly");
        }
        if (!pushed && _distance > push) {
            pushed = true;
            if (hearth::PathComponent* dishPath = _coffeeDishPath.Get(); dishPath && _finishDish) {
                // The dish path is moved to wherever the dish is now and rebuilt before it is
                // first sampled; otherwise the dish would jump to the path's old place when its
                // flight starts.
                dishPath->Owner().SetPosition(_finishDish->Position());
                dishPath->Rebuild();
            }
        }
        if (dishRunning()) {
            hearth::PathComponent& dishPath = *_coffeeDishPath;
            _finishDish->SetPosition(dishPath.PointAtDistance(dishDistance, hearth::PathEnd::Stop));
            hearth::Quat look = hearth::LookRotation(dishPath.DirectionAtDistance(dishDistance, hearth::PathEnd::Stop));
            _finishDish->SetRotation(
                glm::slerp(_finishDish->Rotation(), look, std::clamp(step * _followSpeed, 0.f, 1.f)));
            dishDistance += step * _dishSpeed;
        }
        co_await hearth::NextFrame();
    }
}

void Person::OnChuchalaRewardEffect() {
    if (!Crow) return;
    for (const PersonCrow& crow : _personCrows) {
        if (crow.spawnPosition) Crow->Instantiate(crow.spawnPosition);
        if (crow.spawnMovePosition) Crow->Instantiate(crow.spawnMovePosition);
    }
    hearth::Object* dish = _finishDish.Get();
    if (!dish) return;
    hearth::Quat turn = Crow->Source() ? Crow->Source()->Rotation() : hearth::Quat(1.f, 0.f, 0.f, 0.f);
    struct Perch {
        hearth::Vec3 offset;
        hearth::Quat rotation;
    } perches[] = {{{0.f, 0.5f, -3.f}, turn}, {{0.f, 0.5f, 4.f}, turn * hearth::Euler({0.f, 210.f, 0.f})}};
    // For a dish at (0, 1, 0) the two crows land at (0, 1.5, -3) and (0, 1.5, 4); the offsets are
    // added in world axes, whichever way the dish is turned, though the crows are its children.
    for (const Perch& perch : perches) {
        hearth::Handle<hearth::Object> made = Crow->Instantiate(_finishDish);
        if (!made) continue;
        made->SetPosition(dish->Position() + perch.offset);
        made->SetRotation(perch.rotation);
    }
}

void Person::ResetDishMainEffect() {
    // The part pinned to the standing model goes to the walking one. This goes by the emotion the customer ate
    // with: the mood has reset the stash's slot by now.
    if (IDishEffect* effect = DishEffect()) {
        hearth::Object* anchor = nullptr;
        // Other emotions leave the anchor null, and their effect stays where it is.
        switch (_eatenEmotion) {
            case EmotionType::Pineapple:
                anchor = _moveNeckTransform.Get();
                break;
            case EmotionType::Watermelon:
                anchor = _moveHeadTransform.Get();
                break;
            case EmotionType::Caviar:
                anchor = _moveNoseTransform.Get();
                break;
            default:
                break;
        }
        if (anchor) effect->UpdateMoveObjectParentToMove(*anchor);
    }
    if (GameStash::PersonFinishEmotion == EmotionType::BrownRice) GameStash::PersonFinishEmotion = EmotionType::Default;
}

void Person::DisableSpicyEffects() { SetActive(_spicyEffects, false); }

// Gives back swapped body pictures too, and leaves no emotion's face showing until the next
// PlayEmotion.
void Person::ClearAllEmojis() {
    for (Emotion& emotion : emotions) emotion.Clear();
}

void Person::CompleteTweens() {
    // The move goes first: the completion callback of the exit turn puts a new walk into
    // moveTweener, and this order does not cut that walk short.
    moveTweener.Complete();
    rotateTweener.Complete();
}
