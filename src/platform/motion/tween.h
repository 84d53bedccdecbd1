#pragma once
// Tweens: short value animations with easing, delays, loops and callbacks, stepped once a frame.
//
// A tween reads its start value after its delay, goes on while its target is inactive, and ends silently when its
// target dies. Tweens may overlap (the later one writes last). Kill skips the callbacks; Complete jumps to the end
// and fires them; either releases a routine that awaits it. Duration 0 completes at the first step. The default
// easing is out-quad; game-time tweens follow the time scale, real-time ones do not.
//
//     co_await door->MoveLocalY(2, 0.3f).Ease(Easing::OutBack);
//     icon->PunchScale(Vec3(0.2f), 0.3f).RealTime();

#include "platform/motion/curve.h"
#include "platform/motion/easing.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hearth {

enum class LoopType { Restart, Yoyo, Incremental };

/// What a tween animates: an object, a component, or nothing (a free value).
struct TweenTarget {
    SlotId id;
    bool isComponent = false;
    TweenTarget() = default;
    TweenTarget(Handle<Object> object) : id(object.Id()) {}  // NOLINT: implicit by design
    TweenTarget(const Object* object) : TweenTarget(Handle<Object>(object)) {}  // NOLINT
    TweenTarget(const Component* component) : id(Handle<Component>(component).Id()), isComponent(true) {}  // NOLINT
    template <class T, class = std::enable_if_t<!std::is_same_v<T, Object>>>
    TweenTarget(Handle<T> component) : id(component.Id()), isComponent(true) {}  // NOLINT
    bool IsSet() const { return id.generation != 0; }
    bool IsAlive() const;
    bool operator==(const TweenTarget&) const = default;
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    TweenHandle& Ease(Easing easing, EasingShape shape = {});
    TweenHandle& Ease(Easing easing, float overshoot) { return Ease(easing, EasingShape{overshoot, 0.f}); }
    /// Eases by a curve over 0..1.
    TweenHandle& Ease(const Curve& curve);
    TweenHandle& Delay(float seconds);
    /// count -1 loops for ever.
    TweenHandle& Loops(int count, LoopType type = LoopType::Restart);
    TweenHandle& RealTime(bool realTime = true);
    /// The end value is added to the start value.
    TweenHandle& Relative();
    /// Runs from the given value to the current one.
    TweenHandle& From();
    TweenHandle& OnStart(std::function<void()> call);
    TweenHandle& OnUpdate(std::function<void()> call);
    /// After each loop.
    TweenHandle& OnStepComplete(std::function<void()> call);
    TweenHandle& OnComplete(std::function<void()> call);
    /// A name for killing or completing a group of tweens together.
    TweenHandle& Tag(std::string tag);
    /// Ties a free tween (a value, a delayed call) to an object or component: it ends silently when that dies, and
    /// Kill on that target reaches it.
    TweenHandle& Target(TweenTarget target);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds into the tween, after its delay.
    float Elapsed() const;
    float Duration() const;
    std::uint64_t Id() const { return id_; }

    bool await_ready() const { return !IsActive(); }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> waiter);
    void await_resume() const {}

private:
    std::uint64_t id_ = 0;
};

/// Tweens that run one after another or together, as one tween.
class Sequence {
public:
    Sequence();
    Sequence& Append(TweenHandle tween);
    /// With the last appended tween.
    Sequence& Join(TweenHandle tween);
    Sequence& Insert(float atSeconds, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float atSeconds, std::function<void()> call);
    TweenHandle Handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }  // NOLINT: a sequence is a tween

private:
    TweenHandle handle_;
    float lastStart_ = 0.f;
};

namespace tween {

template <class T>
TweenHandle To(TweenTarget target, std::function<T()> get, std::function<void(const T&)> set, T end, float seconds);
/// A free value from `from` to `to`, given to `set` every frame.
TweenHandle Value(float from, float to, float seconds, std::function<void(float)> set);
/// Calls `call` after `seconds` (a tween with no value).
TweenHandle DelayedCall(float seconds, std::function<void()> call);
/// Punch: out from the start value by `strength` and back, `vibrato` times, the backswings scaled by elasticity.
TweenHandle Punch(TweenTarget target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                  Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1.f);
/// Random shaking around the start value that fades out.
TweenHandle Shake(TweenTarget target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                  Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.f, bool fadeOut = true);

/// Kills the target's tweens; with complete they jump to their ends first. Returns how many.
int Kill(TweenTarget target, bool complete = false);
int Complete(TweenTarget target);
int KillTag(std::string_view tag, bool complete = false);
bool IsTweening(TweenTarget target);
void KillAll();
std::size_t ActiveCount();

}  // namespace tween

// ---- implementation

namespace detail {

struct TweenState {
    std::uint64_t id = 0;
    TweenTarget target;
    float duration = 0.f;
    float delay = 0.f;
    Easing easing = Easing::OutQuad;
    EasingShape shape;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool relative = false;
    bool from = false;
    std::string tag;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    std::function<void(const TweenState&)> capture;            ///< Reads the start value.
    /// Writes the value: eased progress, the loop number on incremental loops (else 0), and raw progress 0..1.
    std::function<void(float eased, int incrementalLoop, float raw)> apply;
    float elapsed = 0.f;
    int lastLoop = 0;
    bool started = false;
    bool finished = false;
    bool paused = false;
    std::uint64_t parent = 0;  ///< The sequence that owns it.
    struct Child {
        std::uint64_t id = 0;  ///< 0 for a callback.
        float at = 0.f;
        std::function<void()> call;
        bool called = false;
    };
    std::vector<Child> children;
    bool isSequence = false;
};

TweenState* NewTween(TweenTarget target, float seconds);
TweenState* FindTween(std::uint64_t id);

template <class T>
T Blend(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Quat>) {
        return glm::normalize(glm::slerp(a, b, t));
    } else {
        return a + (b - a) * t;
    }
}

}  // namespace detail

template <class T>
TweenHandle tween::To(TweenTarget target, std::function<T()> get, std::function<void(const T&)> set, T end,
                      float seconds) {
    detail::TweenState* state = detail::NewTween(target, seconds);
    struct Values {
        T start{}, end{};
    };
    auto values = std::make_shared<Values>();
    values->end = end;
    state->capture = [values, get](const detail::TweenState& s) {
        T current = get();
        T goal = values->end;
        if (s.relative) {
            if constexpr (std::is_same_v<T, Quat>) goal = current * goal;
            else goal = current + goal;
        }
        if (s.from) std::swap(current, goal);
        values->start = current;
        values->end = goal;
    };
    state->apply = [values, set](float eased, int incrementalLoop, float) {
        T value = detail::Blend(values->start, values->end, eased);
        if constexpr (!std::is_same_v<T, Quat>) {
            if (incrementalLoop > 0) value = value + (values->end - values->start) * static_cast<float>(incrementalLoop);
        }
        set(value);
    };
    return TweenHandle(state->id);
}

}  // namespace hearth
