/*
 * Runs tweens and sequences for the current world. A creating function adds a state to the runner,
 * fills in its callbacks and returns a handle that holds only the id. Once per frame Step advances
 * each top-level tween, which captures its start after its delay, eases its progress and writes
 * the value; a sequence passes local time on to its children. Ending a tween only sets a flag,
 * which hides it from handles at once, and Collect frees the state at the end of the step.
 */
#include "platform/motion/tween.h"

#include "platform/base/log.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace hearth {

namespace {

/// Steps every tween of its world in the Tweens stage of the frame.
class TweenRunner : public WorldService {
public:
    explicit TweenRunner(World& world) : world_(world) {
        hook_ = world.AddHook(Stage::Tweens, [this] { Step(); });
    }
    // The hook captures this, so it has to go before the runner does.
    ~TweenRunner() override { world_.RemoveHook(hook_); }

    // The returned pointer is owned by order_ and stays valid while the list grows or is
    // compacted, because each state has its own allocation. It ends with the Collect that follows
    // the tween's end.
    detail::TweenState* Add(TweenTarget target, float seconds) {
        auto state = std::make_unique<detail::TweenState>();
        state->id = nextId_++;
        state->target = target;
        state->duration = std::max(0.f, seconds);
        detail::TweenState* raw = state.get();
        byId_[raw->id] = raw;
        order_.push_back(std::move(state));
        return raw;
    }

    // A finished tween counts as missing even while its state still exists, so its handles go
    // inert immediately.
    detail::TweenState* Find(std::uint64_t id) {
        auto it = byId_.find(id);
        return it == byId_.end() || it->second->finished ? nullptr : it->second;
    }

    void Step() {
        // The count is fixed first, so a tween created by a callback waits for the next step.
        // Access is by index because such an addition can reallocate order_.
        std::size_t count = order_.size();
        for (std::size_t i = 0; i < count; ++i) {
            detail::TweenState& state = *order_[i];
            // A tween with a parent gets its time from its sequence; stepping it here too would
            // move it twice.
            if (state.finished || state.parent != 0) continue;
            float dt = state.realTime ? world_.RealDelta() : world_.Delta();
            Advance(state, state.elapsed + dt);
        }
        // Only after the loop, since callbacks and callers up the stack still hold references to
        // states until then.
        Collect();
    }

    /// Moves a tween to `time` (seconds from its creation, delay included).
    void Advance(detail::TweenState& state, float time) {
        if (state.finished) return;
        if (state.target.IsSet() && !state.target.IsAlive()) {
            state.finished = true;  // Its target died: end silently.
            return;
        }
        // Returns before elapsed is written, so a paused top-level tween resumes where it stopped.
        if (state.paused) return;
        state.elapsed = time;
        if (time < state.delay) return;
        // The start value is read once the delay has passed, not at creation, so the tween begins
        // from wherever its target is by then.
        if (!state.started) {
            state.started = true;
            if (state.capture) Guard([&] { state.capture(state); });
            if (state.onStart) Guard(state.onStart);
            // The start callback may have killed this tween.
            if (state.finished) return;
        }
        float t = time - state.delay;
        if (state.isSequence) return AdvanceSequence(state, t);
        bool endless = state.loops < 0;
        // Frames of 1/60 s never add up to a round second exactly: allow for the rounding.
        if (state.duration <= 0.f || (!endless && t >= state.duration * static_cast<float>(state.loops) - 1e-5f)) {
            // A zero duration ends here even when the loops are endless, which keeps the division
            // below away from zero.
            Finish(state);
            return;
        }
        // With duration 2 and t = 5 this is loop 2, and u is 0.5.
        int loop = static_cast<int>(std::floor(t / state.duration));
        float u = (t - static_cast<float>(loop) * state.duration) / state.duration;
        Write(state, u, loop);
        // A long frame can cross several loop ends, and each gets its own callback. One of them
        // may end the tween, so that is checked every time round.
        while (state.lastLoop < loop && !state.finished) {
            ++state.lastLoop;
            if (state.onStepComplete) Guard(state.onStepComplete);
        }
        if (state.onUpdate && !state.finished) Guard(state.onUpdate);
    }

    void Write(detail::TweenState& state, float u, int loop) {
        // Odd loops run backwards by flipping the progress before easing, so the way back retraces
        // the same curve.
        if (state.loopType == LoopType::Yoyo && loop % 2 == 1) u = 1.f - u;
        float eased = state.curve ? state.curve->Evaluate(u) : Ease(state.easing, u, state.shape);
        // Only incremental tweens see the loop number; the others get 0 and start each loop from
        // the same place.
        int incremental = state.loopType == LoopType::Incremental ? loop : 0;
        if (state.apply) Guard([&] { state.apply(eased, incremental, u); });
    }

    // Jumps to the end state, whether time ran out or the tween was completed early.
    void Finish(detail::TweenState& state) {
        if (state.finished) return;
        // A tween completed before its first step still needs its start captured, because the
        // final write may build on it.
        if (!state.started) {
            state.started = true;
            if (state.capture) Guard([&] { state.capture(state); });
            if (state.onStart) Guard(state.onStart);
        }
        if (state.isSequence) {
            AdvanceSequence(state, SequenceLength(state) + 1.f);  // Finishes every child and fires onComplete.
            // A callback may have lengthened the sequence during that last pass, in which case it
            // has not completed itself.
            if (!state.finished) {
                state.finished = true;
                if (state.onComplete) Guard(state.onComplete);
            }
            return;
        }
        {
            // The index of the last loop decides where the tween rests. A Yoyo of 2 loops ends on
            // loop 1, where 1 is flipped to 0, so it finishes at its start. An endless tween rests
            // at the end of its first loop.
            int last = state.loops < 0 ? 0 : std::max(0, state.loops - 1);
            Write(state, 1.f, last);
            while (state.lastLoop < last) {
                ++state.lastLoop;
                if (state.onStepComplete) Guard(state.onStepComplete);
            }
        }
        // Set before the callbacks, so handles already report the tween as ended inside them and a
        // Kill from there does nothing.
        state.finished = true;
        if (state.onStepComplete) Guard(state.onStepComplete);
        if (state.onUpdate) Guard(state.onUpdate);
        if (state.onComplete) Guard(state.onComplete);
    }

    // Looks children up in byId_ and not through Find, so finished ones still count and the length
    // does not shrink as the sequence plays. Callbacks count with their time alone.
    float SequenceLength(const detail::TweenState& sequence) {
        float length = 0.f;
        for (const auto& child : sequence.children) {
            float end = child.at;
            if (child.id != 0)
                if (auto it = byId_.find(child.id); it != byId_.end()) end += FullLength(*it->second);
            length = std::max(length, end);
        }
        return length;
    }

    // Delay plus all loops: 0.5 s of delay and 3 loops of 2 s give 6.5 s. The delay is waited
    // once, not per loop. An endless tween counts as one loop.
    float FullLength(const detail::TweenState& state) {
        if (state.isSequence) return state.delay + SequenceLength(state);
        return state.delay + state.duration * static_cast<float>(std::max(1, state.loops));
    }

    void AdvanceSequence(detail::TweenState& sequence, float t) {
        for (auto& child : sequence.children) {
            if (t < child.at) continue;
            if (child.id == 0) {
                // The time stays past this point on later steps, so the flag is what makes the
                // callback fire once.
                if (!child.called) {
                    child.called = true;
                    if (child.call) Guard(child.call);
                }
                continue;
            }
            auto it = byId_.find(child.id);
            if (it == byId_.end()) continue;
            detail::TweenState& inner = *it->second;
            if (inner.finished) continue;
            float local = t - child.at;
            // Past its length a child is finished outright, which writes its exact end value even
            // if one long frame skipped it entirely. An endless child therefore stops after one
            // loop inside a sequence.
            if (local >= FullLength(inner) - 1e-5f) Finish(inner);
            else Advance(inner, local);
        }
        // The length is worked out again here because callbacks above may have added to the
        // sequence. The small tolerance matches the one used for single tweens.
        if (t >= SequenceLength(sequence) - 1e-5f && !sequence.finished) {
            sequence.finished = true;
            if (sequence.onComplete) Guard(sequence.onComplete);
        } else if (sequence.onUpdate) {
            Guard(sequence.onUpdate);
        }
    }

    // Without complete, the value stays where it is and no callback runs. With it, Finish brings
    // the tween to its end first. Only flags are set; the states are freed by the next Collect.
    void Kill(detail::TweenState& state, bool complete) {
        if (state.finished) return;
        if (complete) Finish(state);
        state.finished = true;
        for (auto& child : state.children)
            if (child.id != 0)
                if (auto it = byId_.find(child.id); it != byId_.end()) it->second->finished = true;
    }

    // Visits top-level tweens only and returns how many it killed. The size is read on every pass,
    // so tweens added by a completion callback are visited too.
    template <class Match>
    int KillWhere(Match match, bool complete) {
        int count = 0;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            detail::TweenState& state = *order_[i];
            if (!state.finished && state.parent == 0 && match(state)) {
                Kill(state, complete);
                ++count;
            }
        }
        return count;
    }

    // Counts sequences and the tweens inside them separately, along with delayed and paused ones.
    std::size_t ActiveCount() const {
        std::size_t n = 0;
        for (const auto& s : order_) n += !s->finished;
        return n;
    }

    // Ends everything without completing it: no final values are written and no callbacks run.
    void KillAll() {
        for (auto& s : order_) s->finished = true;
    }

private:
    template <class F>
    void Guard(F&& call) {
        world_.Guarded("a tween callback", nullptr, std::forward<F>(call));
    }

    // Closes the gaps in place and keeps the survivors in creation order, which is also the order
    // they are stepped in.
    void Collect() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            // A finished sequence child stays until its sequence goes.
            bool keep = !order_[i]->finished;
            if (!keep && order_[i]->parent != 0) {
                // SequenceLength needs the child's state to know its length. If it went early, the
                // sequence would look shorter and end too soon.
                auto it = byId_.find(order_[i]->parent);
                keep = it != byId_.end() && !it->second->finished;
            }
            if (keep) {
                if (out != i) order_[out] = std::move(order_[i]);
                ++out;
            } else {
                byId_.erase(order_[i]->id);
                order_[i].reset();
            }
        }
        order_.resize(out);
    }

    World& world_;
    int hook_ = 0;
    // Ids count up and are not reused, so an old handle cannot reach a newer tween. 0 is left out
    // because it means no parent, and marks a callback among a sequence's children.
    std::uint64_t nextId_ = 1;
    // Owns the states; byId_ only points into them, so an entry must leave both together.
    std::vector<std::unique_ptr<detail::TweenState>> order_;
    std::unordered_map<std::uint64_t, detail::TweenState*> byId_;
};

TweenRunner& Runner() { return World::Current().Service<TweenRunner>(); }

}  // namespace

// Looks the id up afresh each time. With no current world, the target counts as dead.
bool TweenTarget::IsAlive() const {
    World* world = World::TryCurrent();
    if (!world) return false;
    return isComponent ? world->ResolveComponent(id) != nullptr : world->ResolveObject(id) != nullptr;
}

namespace detail {
TweenState* NewTween(TweenTarget target, float seconds) { return Runner().Add(target, seconds); }
// Checks for a world first because Runner needs one; handles used without it find nothing and do
// nothing.
TweenState* FindTween(std::uint64_t id) { return World::TryCurrent() ? Runner().Find(id) : nullptr; }
}  // namespace detail

// ---- TweenHandle

#define WITH_STATE(body)                                          \
    if (detail::TweenState* s = detail::FindTween(id_)) { body; } \
    return *this

// Like the setters below, this does nothing on an ended tween and still returns the handle for
// chaining. The curve is cleared because Write prefers a curve over an easing.
TweenHandle& TweenHandle::Ease(Easing easing, EasingShape shape) {
    WITH_STATE(s->easing = easing; s->shape = shape; s->curve.reset());
}
TweenHandle& TweenHandle::Ease(const Curve& curve) { WITH_STATE(s->curve = curve); }
TweenHandle& TweenHandle::Delay(float seconds) { WITH_STATE(s->delay = std::max(0.f, seconds)); }
// A count of 0 becomes 1, and a negative count loops forever.
TweenHandle& TweenHandle::Loops(int count, LoopType type) { WITH_STATE(s->loops = count == 0 ? 1 : count; s->loopType = type); }
TweenHandle& TweenHandle::RealTime(bool realTime) { WITH_STATE(s->realTime = realTime); }
TweenHandle& TweenHandle::Relative() { WITH_STATE(s->relative = true); }
TweenHandle& TweenHandle::From() { WITH_STATE(s->from = true); }
TweenHandle& TweenHandle::OnStart(std::function<void()> call) { WITH_STATE(s->onStart = std::move(call)); }
TweenHandle& TweenHandle::OnUpdate(std::function<void()> call) { WITH_STATE(s->onUpdate = std::move(call)); }
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> call) { WITH_STATE(s->onStepComplete = std::move(call)); }
TweenHandle& TweenHandle::OnComplete(std::function<void()> call) { WITH_STATE(s->onComplete = std::move(call)); }
TweenHandle& TweenHandle::Tag(std::string tag) { WITH_STATE(s->tag = std::move(tag)); }
// Changes both whose death ends the tween and which target-wide Kill calls find it.
TweenHandle& TweenHandle::Target(TweenTarget target) { WITH_STATE(s->target = target); }

#undef WITH_STATE

void TweenHandle::Kill(bool complete) {
    if (detail::TweenState* s = detail::FindTween(id_)) Runner().Kill(*s, complete);
}
void TweenHandle::Complete() { Kill(true); }
void TweenHandle::Pause() {
    if (detail::TweenState* s = detail::FindTween(id_)) s->paused = true;
}
void TweenHandle::Play() {
    if (detail::TweenState* s = detail::FindTween(id_)) s->paused = false;
}
// Also true while the tween is delayed or paused; IsPlaying leaves out the paused ones.
bool TweenHandle::IsActive() const { return detail::FindTween(id_) != nullptr; }
bool TweenHandle::IsPlaying() const {
    detail::TweenState* s = detail::FindTween(id_);
    return s && !s->paused;
}
// Time since the delay ended, across all loops; 0 during the delay and once the tween is over.
float TweenHandle::Elapsed() const {
    detail::TweenState* s = detail::FindTween(id_);
    return s ? std::max(0.f, s->elapsed - s->delay) : 0.f;
}
float TweenHandle::Duration() const {
    detail::TweenState* s = detail::FindTween(id_);
    return s ? s->duration : 0.f;
}

bool TweenHandle::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) {
    // The condition keeps the id and not this, since the handle may be a temporary. A killed tween
    // resumes the waiter just as a completed one does.
    std::uint64_t id = id_;
    WaitAwaiter wait = Until([id] { return detail::FindTween(id) == nullptr; });
    return wait.await_suspend(waiter);
}

// ---- Sequence

Sequence::Sequence() {
    // A sequence is itself a tween, with no target of its own, and the runner steps it without a
    // separate start call. Its children keep their own targets.
    detail::TweenState* s = Runner().Add({}, 0.f);
    s->isSequence = true;
    s->easing = Easing::Linear;
    handle_ = TweenHandle(s->id);
}

namespace {
void Adopt(TweenHandle sequence, TweenHandle tween, float at, float& lastStart) {
    detail::TweenState* s = detail::FindTween(sequence.Id());
    detail::TweenState* t = detail::FindTween(tween.Id());
    // Ended tweens are ignored. A sequence added to itself would recurse without end.
    if (!s || !t || t == s) return;
    // From here on Step leaves the tween alone and the sequence supplies its time.
    t->parent = s->id;
    s->children.push_back({t->id, at, {}, false});
    lastStart = at;
}
float SequenceEnd(TweenHandle sequence) {
    detail::TweenState* s = detail::FindTween(sequence.Id());
    if (!s) return 0.f;
    float end = 0.f;
    for (const auto& child : s->children) {
        float childEnd = child.at;
        if (child.id != 0)
            if (detail::TweenState* c = detail::FindTween(child.id))
                childEnd += c->delay + c->duration * static_cast<float>(std::max(1, c->loops));
        end = std::max(end, childEnd);
    }
    return end;
}
}  // namespace

// The start is fixed from the end as it stands now. Set delay and loops on a tween before
// appending the next one, since starts already given do not move.
Sequence& Sequence::Append(TweenHandle tween) {
    Adopt(handle_, tween, SequenceEnd(handle_), lastStart_);
    return *this;
}
// Starts together with the tween last appended or joined. Intervals and callbacks do not count:
// after a tween at 0 and an interval, a joined tween still starts at 0.
Sequence& Sequence::Join(TweenHandle tween) {
    Adopt(handle_, tween, lastStart_, lastStart_);
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, TweenHandle tween) {
    // Adopt overwrites lastStart_; restoring it keeps a later Join tied to the last appended
    // tween.
    float keep = lastStart_;
    Adopt(handle_, tween, atSeconds, lastStart_);
    lastStart_ = keep;
    return *this;
}
// An empty callback placed at the new end is enough to stretch the sequence: 1.5 s after an end at
// 2 puts it at 3.5.
Sequence& Sequence::AppendInterval(float seconds) { return InsertCallback(SequenceEnd(handle_) + seconds, {}); }
Sequence& Sequence::AppendCallback(std::function<void()> call) { return InsertCallback(SequenceEnd(handle_), std::move(call)); }
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
    if (detail::TweenState* s = detail::FindTween(handle_.Id())) s->children.push_back({0, atSeconds, std::move(call), false});
    return *this;
}

// ---- free tweens

namespace tween {

// Has no target, so it runs until it finishes or is killed. For incremental loops the whole range
// is added once per loop: 0 to 10 at eased 0.5 in loop 2 gives 5 + 20 = 25.
TweenHandle Value(float from, float to, float seconds, std::function<void(float)> set) {
    detail::TweenState* state = detail::NewTween({}, seconds);
    state->apply = [from, to, set](float eased, int loop, float) {
        set(from + (to - from) * eased + (to - from) * static_cast<float>(loop));
    };
    return TweenHandle(state->id);
}

// A tween of zero length: Advance waits out the delay and then finishes it at once, which fires
// onComplete. It has no apply, so nothing is written.
TweenHandle DelayedCall(float seconds, std::function<void()> call) {
    detail::TweenState* state = detail::NewTween({}, 0.f);
    state->delay = std::max(0.f, seconds);
    state->onComplete = std::move(call);
    return TweenHandle(state->id);
}

TweenHandle Punch(TweenTarget target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                  Vec3 strength, float seconds, int vibrato, float elasticity) {
    detail::TweenState* state = detail::NewTween(target, seconds);
    state->easing = Easing::Linear;
    auto start = std::make_shared<Vec3>(0.f);
    state->capture = [start, get](const detail::TweenState&) { *start = get(); };
    // Half swings: vibrato 0 is one swing out and back. Backswings are scaled by the elasticity.
    int halves = std::max(1, vibrato);
    float e = Clamp01(elasticity);
    state->apply = [start, set, strength, halves, e](float eased, int, float) {
        // With 3 half swings and eased 0.5 the wave is -1; an elasticity of 0.5 makes it -0.5, and
        // the decay of 0.5 leaves -0.25 of the strength.
        float wave = std::sin(kPi * static_cast<float>(halves) * eased);
        if (wave < 0.f) wave *= e;
        float decay = 1.f - eased;
        set(*start + strength * wave * (eased >= 1.f ? 0.f : decay));
    };
    return TweenHandle(state->id);
}

TweenHandle Shake(TweenTarget target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                  Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    detail::TweenState* state = detail::NewTween(target, seconds);
    state->easing = Easing::Linear;
    struct Shaking {
        Vec3 start{0.f}, from{0.f}, to{0.f};
        // No real segment is -1, so the first write always picks a target.
        int segment = -1;
    };
    auto shaking = std::make_shared<Shaking>();
    state->capture = [shaking, get](const detail::TweenState&) { *shaking = {get(), Vec3(0.f), Vec3(0.f), -1}; };
    int segments = std::max(1, vibrato);
    // 0 gives a plain back and forth along one diagonal, 180 a fully random direction, and 90 an
    // even mix of both.
    float spread = Clamp(randomness, 0.f, 180.f) / 180.f;
    state->apply = [shaking, set, strength, segments, spread, fadeOut](float eased, int, float) {
        if (eased >= 1.f) {
            set(shaking->start);
            return;
        }
        // With 10 segments and eased 0.35 this is segment 3, and local below is 0.5.
        int segment = static_cast<int>(eased * static_cast<float>(segments));
        if (segment != shaking->segment) {
            shaking->segment = segment;
            // Each segment starts from the target of the one before, so the offset does not jump;
            // the first starts from zero.
            shaking->from = shaking->to;
            Vec3 direction = Rng().OnUnitSphere() * spread + Vec3(shaking->segment % 2 ? -1.f : 1.f) * (1.f - spread);
            float fade = fadeOut ? 1.f - static_cast<float>(segment) / static_cast<float>(segments) : 1.f;
            // Normalizing first makes strength alone set the size, whatever the mix of directions
            // came to.
            shaking->to = Normalized(direction) * strength * fade;
        }
        float local = eased * static_cast<float>(segments) - static_cast<float>(segment);
        set(shaking->start + shaking->from + (shaking->to - shaking->from) * local);
    };
    return TweenHandle(state->id);
}

int Kill(TweenTarget target, bool complete) {
    if (!World::TryCurrent()) return 0;
    return Runner().KillWhere([&](const detail::TweenState& s) { return s.target == target; }, complete);
}
int Complete(TweenTarget target) { return Kill(target, true); }
int KillTag(std::string_view tag, bool complete) {
    if (!World::TryCurrent()) return 0;
    return Runner().KillWhere([&](const detail::TweenState& s) { return s.tag == tag; }, complete);
}
bool IsTweening(TweenTarget target) {
    if (!World::TryCurrent()) return false;
    bool found = false;
    // The match returns false every time, so this only looks and kills nothing. Like Kill, it does
    // not see tweens inside a sequence.
    Runner().KillWhere([&](const detail::TweenState& s) { found |= s.target == target; return false; }, false);
    return found;
}
void KillAll() {
    if (World::TryCurrent()) Runner().KillAll();
}
std::size_t ActiveCount() { return World::TryCurrent() ? Runner().ActiveCount() : 0; }

}  // namespace tween

}  // namespace hearth
