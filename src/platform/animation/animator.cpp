/*
 * Runs a graph of animation states layer by layer and writes the mixed pose through a rig. Each
 * Advance moves the playing states on, takes at most one transition per layer, samples and blends
 * the clips, and only then delivers the collected callbacks and clip events. The run-time arrays
 * (values_, layers_, behaviours_, bindings_) are indexed as the graph's own lists are, so they are
 * rebuilt when the graph changes. Preparation is lazy: Ready sets up parameters and states, and
 * Bind ties the clips to the rig once a pose is needed.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

namespace hearth {

HEARTH_COMPONENT(Animator);

namespace {
// Enough for any real clip; a tiny length at a huge step must not loop for ever.
constexpr int kMaxPassesPerStep = 64;
}  // namespace

// Only marks the setup as stale; the next call that needs it rebuilds everything through Ready.
// Clearing prepared_ also restarts a graph that is set again, and tells a running Deliver to stop.
void Animator::SetGraph(std::shared_ptr<AnimatorGraph> newGraph) {
    graph = std::move(newGraph);
    prepared_ = nullptr;
    bound_ = false;
}

void Animator::Warn(const std::string& message) {
    World::Current().Service<AnimationSystem>().WarnOnce(
        fmt::format("Animator on '{}' ({}): {}", Owner().Path(), graph ? graph->AssetPath() : "no graph", message));
}

// Compares pointers, so a graph written straight to the field is noticed as well. Preparing drops
// the parameter values, playing states and undelivered calls of the graph before.
bool Animator::Ready() {
    if (!graph) return false;
    if (prepared_ == graph.get()) return true;
    prepared_ = graph.get();
    bound_ = false;
    values_.clear();
    for (const AnimatorParameter& p : graph->parameters) values_.push_back({p.number, p.flag});
    layers_.assign(graph->layers.size(), {});
    behaviours_.assign(graph->layers.size(), {});
    pending_.clear();
    for (std::size_t l = 0; l < graph->layers.size(); ++l) {
        const AnimatorLayer& layer = graph->layers[l];
        LayerRun& run = layers_[l];
        run.weight = layer.weight;
        if (layer.states.empty()) continue;
        run.current = {layer.defaultIndex, 0.f, 0.f, true};
        for (const AnimatorState& state : layer.states) {
            auto& copies = behaviours_[l].emplace_back();
            FieldTraits<std::vector<std::shared_ptr<StateBehaviour>>>::Copy(state.behaviours, copies);
        }
        Queue(Call::Enter, static_cast<int>(l), run.current);
    }
    return true;
}

void Animator::Bind() {
    bound_ = true;
    rig_.Reset(OwnerHandle());
    bindings_.assign(graph->layers.size(), {});
    auto missing = [this](const std::string& what) { Warn(what); };
    // A state without a clip gets -1 to hold its place; SampleState skips it.
    for (std::size_t l = 0; l < graph->layers.size(); ++l)
        for (const AnimatorState& state : graph->layers[l].states)
            bindings_[l].push_back(state.clip ? rig_.Bind(*state.clip, missing) : -1);
}

// ---- parameters

Animator::Value* Animator::Parameter(std::string_view name, ParameterType type) {
    if (!Ready()) {
        Warn(fmt::format("no graph for parameter '{}'", name));
        return nullptr;
    }
    int index = graph->ParameterIndex(name);
    if (index < 0) {
        Warn(fmt::format("unknown parameter '{}'", name));
        return nullptr;
    }
    if (graph->parameters[index].type != type) {
        static const char* kNames[] = {"float", "int", "bool", "trigger"};
        Warn(
            fmt::format("'{}' is a {}, not a {}", name, kNames[int(graph->parameters[index].type)], kNames[int(type)]));
        return nullptr;
    }
    // Points into values_, which Ready refills for a new graph, so the pointer is for immediate
    // use only.
    return &values_[index];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Parameter(name, ParameterType::Float)) v->number = value;
}
void Animator::SetInt(std::string_view name, int value) {
    // Ints share the float slot, which holds whole numbers exactly up to 16777216.
    if (Value* v = Parameter(name, ParameterType::Int)) v->number = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Parameter(name, ParameterType::Bool)) v->flag = value;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays raised across steps until a transition that tests it is taken or ResetTrigger lowers
    // it; raising it twice before that counts once.
    if (Value* v = Parameter(name, ParameterType::Trigger)) v->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, ParameterType::Trigger)) v->flag = false;
}
float Animator::GetFloat(std::string_view name) {
    Value* v = Parameter(name, ParameterType::Float);
    return v ? v->number : 0.f;
}
int Animator::GetInt(std::string_view name) {
    Value* v = Parameter(name, ParameterType::Int);
    return v ? static_cast<int>(v->number) : 0;
}
bool Animator::GetBool(std::string_view name) {
    int index = Ready() ? graph->ParameterIndex(name) : -1;
    if (index >= 0 && graph->parameters[index].type == ParameterType::Trigger) return values_[index].flag;
    Value* v = Parameter(name, ParameterType::Bool);
    return v && v->flag;
}
bool Animator::HasParameter(std::string_view name) const { return graph && graph->ParameterIndex(name) >= 0; }

// ---- states

bool Animator::HasState(std::string_view state, int layer) const {
    return graph && layer >= 0 && layer < LayerCount() && graph->layers[layer].StateIndex(state) >= 0;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int l = 0; l < LayerCount(); ++l)
        if (graph->layers[l].name == name) return l;
    return -1;
}

float Animator::LayerWeight(int layer) {
    return Ready() && layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!Ready() || layer < 0 || layer >= LayerCount()) return Warn(fmt::format("no layer {}", layer));
    layers_[layer].weight = Clamp01(weight);
}

// Not wrapped: 5 seconds into a looping state of 2 seconds gives 2.5, the middle of the third
// pass.
float Animator::NormalizedTime(int layer, const Playing& play) const {
    return play.time / StateOf(layer, play.state).Length();
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    if (!Ready() || layer < 0 || layer >= LayerCount() || layers_[layer].current.state < 0) return {};
    // During a fade this is already the state being faded in.
    const Playing& play = layers_[layer].current;
    const AnimatorState& state = StateOf(layer, play.state);
    return {state.name, layer, NormalizedTime(layer, play), state.Length(), state.Loops()};
}

bool Animator::IsInTransition(int layer) {
    return Ready() && layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!Ready()) return Warn(fmt::format("no graph to play '{}'", state));
    if (layer < 0 || layer >= LayerCount()) return Warn(fmt::format("no layer {} to play '{}'", layer, state));
    int index = graph->layers[layer].StateIndex(state);
    if (index < 0) return Warn(fmt::format("unknown state '{}' in layer {}", state, layer));
    LayerRun& run = layers_[layer];
    // Makes the next step skip its transition check, so a transition cannot leave the state before
    // it has been shown once.
    run.jumped = true;
    if (run.fading) {
        if (SourceHeard(run)) Queue(Call::Exit, layer, run.source);
        run.fading = false;
    }
    float time = normalizedTime * StateOf(layer, index).Length();
    // Replaying the current state only moves its time: no Exit or Enter is queued for it. With
    // previous set as well, events between the old and the new time do not fire.
    if (index == run.current.state) {
        run.current.time = run.current.previous = time;
        return;
    }
    Queue(Call::Exit, layer, run.current);
    run.current = {index, time, time, true};
    Queue(Call::Enter, layer, run.current);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!Ready()) return Warn(fmt::format("no graph to cross-fade to '{}'", state));
    if (layer < 0 || layer >= LayerCount()) return Warn(fmt::format("no layer {} to cross-fade to '{}'", layer, state));
    int index = graph->layers[layer].StateIndex(state);
    if (index < 0) return Warn(fmt::format("unknown state '{}' in layer {}", state, layer));
    layers_[layer].jumped = true;
    StartTransition(layer, index, seconds, normalizedTime, false);
}

// There are three ways in. Without a duration the layer switches at once; during a fade the new
// one starts from a snapshot of the current mix; otherwise the old state keeps playing as the
// source while it fades out.
void Animator::StartTransition(int layer, int state, float seconds, float normalizedTime, bool interruptible) {
    LayerRun& run = layers_[layer];
    Playing next{state, normalizedTime * StateOf(layer, state).Length(), 0.f, true};
    next.previous = next.time;
    if (seconds <= 0.f) {
        if (run.fading && SourceHeard(run)) Queue(Call::Exit, layer, run.source);
        run.fading = false;
        Queue(Call::Exit, layer, run.current);
        run.current = next;
        Queue(Call::Enter, layer, run.current);
        return;
    }
    if (run.fading) {
        // Cut in: fade out from exactly what shows now.
        if (!bound_) Bind();
        // Has to come before current and the fade values change, since SampleLayer mixes by them.
        // A snapshot that is already fading is mixed in here and then overwritten.
        SampleLayer(layer);
        rig_.TakeLayer(run.snapshot);
        if (SourceHeard(run)) Queue(Call::Exit, layer, run.source);
        Queue(Call::Exit, layer, run.current);
        run.fromSnapshot = true;
        run.sourceQuiet = false;
    } else {
        run.source = run.current;
        run.fromSnapshot = false;
        // Into itself: listeners keep one copy per state, so the old pass ends for them now and only its pose
        // fades, exactly as without a fade.
        run.sourceQuiet = state == run.current.state;
        if (run.sourceQuiet) Queue(Call::Exit, layer, run.source);
    }
    run.current = next;
    Queue(Call::Enter, layer, run.current);
    run.fading = true;
    run.fadeElapsed = 0.f;
    run.fadeSeconds = seconds;
    run.interruptible = interruptible;
}

// ---- stepping

void Animator::Advance(float seconds) {
    if (!Ready()) return;
    if (!bound_) Bind();
    float scaled = seconds * speed;
    // All layers step before the first is sampled. They share the parameters, so a trigger that
    // layer 0 uses up is already down when layer 1 checks it.
    for (int l = 0; l < LayerCount(); ++l) StepLayer(l, scaled);
    rig_.BeginPose();
    for (int l = 0; l < LayerCount(); ++l) {
        // A layer at weight 0 adds no pose, yet it has stepped above and still gets its callbacks
        // below.
        if (layers_[l].weight <= 0.f) continue;
        SampleLayer(l);
        rig_.EndLayer(layers_[l].weight, graph->layers[l].blend == LayerBlend::Additive);
    }
    rig_.Apply();
    for (int l = 0; l < LayerCount(); ++l) {
        const LayerRun& run = layers_[l];
        if (run.current.state < 0) continue;
        if (run.fading && SourceHeard(run)) Queue(Call::Update, l, run.source);
        Queue(Call::Update, l, run.current);
    }
    // Comes last because callbacks may change the graph, states or parameters that the loops above
    // read; they also find the pose already applied.
    Deliver();
}

void Animator::StepLayer(int layer, float seconds) {
    LayerRun& run = layers_[layer];
    if (run.current.state < 0) return;
    bool jumped = std::exchange(run.jumped, false);
    AdvanceState(layer, run.current, seconds);
    if (run.fading) {
        if (!run.fromSnapshot) AdvanceState(layer, run.source, seconds);
        // Absolute, so a fade still completes when the speed is negative. With fadeSeconds 0.5 and
        // steps of 0.25, the second step ends it.
        run.fadeElapsed += std::fabs(seconds);
        if (run.fadeElapsed >= run.fadeSeconds) {
            run.fading = false;
            if (SourceHeard(run)) Queue(Call::Exit, layer, run.source);
        }
    }
    // Follows the end of the fade, so a state whose fade-in completes in this step can already be
    // left, even if that fade was not interruptible.
    if (!jumped) CheckTransitions(layer);
}

void Animator::AdvanceState(int layer, Playing& play, float seconds) {
    const AnimatorState& state = StateOf(layer, play.state);
    float rate = state.speed * (state.speedParameterIndex >= 0 ? values_[state.speedParameterIndex].number : 1.f);
    play.previous = play.time;
    // A time parameter replaces the clock: 0.25 on a state of 2 seconds puts it at 0.5 seconds,
    // whatever the step or speed.
    if (state.timeParameterIndex >= 0)
        play.time = std::clamp(values_[state.timeParameterIndex].number, 0.f, 1.f) * state.Length();
    else
        play.time += seconds * rate;
    // Events fire going forwards only. A fresh state is looked at even if its time did not move,
    // for events exactly at its start.
    if (play.time > play.previous || play.fresh) CollectEvents(layer, play);
    play.fresh = false;
}

void Animator::CollectEvents(int layer, const Playing& play) {
    const AnimatorState& state = StateOf(layer, play.state);
    if (state.events.empty() && (!state.clip || state.clip->events.empty())) return;
    float length = state.Length();
    // Due means after previous and up to time, so a step that ends on an event fires it and the
    // next step does not repeat it. Only a fresh state includes its starting moment.
    auto due = [&](float at) { return (at > play.previous || (play.fresh && at == play.previous)) && at <= play.time; };
    int first = 0, last = 0;
    if (state.Loops()) {
        // With length 1, going from 0.9 to 2.1 covers passes 0 to 2. An event at 0.5 is due once,
        // at 1.5, and one at 0 twice, at 1 and 2.
        first = static_cast<int>(std::floor(play.previous / length));
        last = std::min(static_cast<int>(std::floor(play.time / length)), first + kMaxPassesPerStep);
    }
    for (int pass = first; pass <= last; ++pass) {
        float start = static_cast<float>(pass) * length;
        // Clip events hold seconds; the state's own events hold a fraction of its length, hence
        // the multiplication below.
        if (state.clip)
            for (const ClipEvent& e : state.clip->events)
                if (due(start + e.time))
                    pending_.push_back({Call::Event, layer, play.state, 0.f, &e, state.clip.get()});
        for (const ClipEvent& e : state.events)
            if (due(start + e.time * length)) pending_.push_back({Call::Event, layer, play.state, 0.f, &e, nullptr});
    }
}

bool Animator::ExitTimeReached(int layer, const Playing& play, float exitTime) const {
    float length = StateOf(layer, play.state).Length();
    float now = play.time / length;
    if (!StateOf(layer, play.state).Loops() || exitTime >= 1.f) return now >= exitTime;
    // Once per pass: past the exit time in this pass, or passed it on the way here.
    if (now - std::floor(now) >= exitTime) return true;
    float before = play.previous / length;
    // Catches a step that wraps past the exit time: at 0.75, going from 0.7 to 1.1 leaves a
    // fraction of only 0.1, but the floors rise from -1 to 0.
    return std::floor(now - exitTime) > std::floor(before - exitTime);
}

// All conditions must hold; an empty list holds as well, which leaves the exit time alone to
// decide. Triggers are only read here, because a later condition may still fail.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        const Value& v = values_[c.parameter];
        bool holds = false;
        switch (c.op) {
            case ConditionOp::Greater:
                holds = v.number > c.threshold;
                break;
            case ConditionOp::Less:
                holds = v.number < c.threshold;
                break;
            case ConditionOp::Equals:
                holds = v.number == c.threshold;
                break;
            case ConditionOp::NotEquals:
                holds = v.number != c.threshold;
                break;
            case ConditionOp::IfTrue:
            case ConditionOp::Trigger:
                holds = v.flag;
                break;
            case ConditionOp::IfFalse:
                holds = !v.flag;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first transition that passes is taken and ends the search, so list order is priority, with
// the any-state list ahead of the current state's own.
void Animator::CheckTransitions(int layer) {
    LayerRun& run = layers_[layer];
    if (run.fading && !run.interruptible) return;
    const AnimatorLayer& def = graph->layers[layer];
    auto tryAll = [&](const std::vector<int>& candidates) {
        for (int index : candidates) {
            const AnimatorTransition& t = def.transitions[index];
            // Without this, an any-state transition whose condition stays true would keep
            // restarting its own target.
            if (t.fromState < 0 && !t.toSelf && t.toState == run.current.state) continue;
            if (t.exitTime && !ExitTimeReached(layer, run.current, *t.exitTime)) continue;
            if (!ConditionsHold(t)) continue;
            // Only the triggers of the transition taken are lowered; others stay raised for a
            // later check.
            for (const TransitionCondition& c : t.conditions)
                if (c.op == ConditionOp::Trigger) values_[c.parameter].flag = false;
            StartTransition(layer, t.toState, t.duration, t.offset, t.interrupt);
            return true;
        }
        return false;
    };
    if (!tryAll(def.anyStateTransitions)) tryAll(def.states[run.current.state].transitions);
}

void Animator::SampleState(int layer, const Playing& play, float weight) {
    int binding = bindings_[layer][play.state];
    if (binding < 0) return;
    const AnimatorState& state = StateOf(layer, play.state);
    float length = state.Length();
    // Play time grows without wrapping, so it is folded here: 5 seconds in a state of 2 seconds
    // samples at 1 when looping and at 2 when not.
    float time = state.Loops() ? Repeat(play.time, length) : Clamp(play.time, 0.f, length);
    rig_.Sample(binding, time, weight, graph->layers[layer].blend == LayerBlend::Additive);
}

void Animator::SampleLayer(int layer) {
    const LayerRun& run = layers_[layer];
    if (run.current.state < 0) return;
    // The two weights add up to 1: 0.1 seconds into a fade of 0.4 gives 0.25 to the current state
    // and 0.75 to the source or snapshot. StartTransition fades only for durations above 0, so the
    // division holds.
    float in = run.fading ? Clamp01(run.fadeElapsed / run.fadeSeconds) : 1.f;
    SampleState(layer, run.current, in);
    if (!run.fading) return;
    if (run.fromSnapshot)
        rig_.AddSnapshot(run.snapshot, 1.f - in);
    else
        SampleState(layer, run.source, 1.f - in);
}

// ---- callbacks

void Animator::Queue(Call call, int layer, const Playing& play) {
    if (play.state < 0) return;
    // The normalized time is stored now, as the state may have moved on before delivery.
    pending_.push_back({call, layer, play.state, NormalizedTime(layer, play), nullptr, nullptr});
}

void Animator::Deliver() {
    if (pending_.empty()) return;
    // Callbacks may play states or set parameters: what they cause is delivered at the next step.
    std::swap(pending_, delivering_);
    pending_.clear();
    Object& owner = Owner();
    listeners_.clear();
    for (const auto& component : owner.Components())
        if (auto* l = dynamic_cast<AnimatorStateListener*>(component.get()); l && !component->IsDestroyed())
            listeners_.push_back(l);
    World& world = World::Current();
    const AnimatorGraph* playing = prepared_;
    for (const Pending& p : delivering_) {
        if (prepared_ != playing) break;  // A callback changed the graph: the rest belongs to the old one.
        const AnimatorState& state = StateOf(p.layer, p.state);
        if (p.call == Call::Event) {
            AnimationEvent event{p.event->name, p.event->argument, p.event->number, p.clip, state.name};
            RaiseAnimationEvent(owner, event);
            continue;
        }
        AnimatorStateInfo info{state.name, p.layer, p.normalizedTime, state.Length(), state.Loops()};
        auto call = [&](AnimatorStateListener& l) {
            world.Guarded("animator state callback", this, [&] {
                switch (p.call) {
                    case Call::Enter:
                        l.OnStateEnter(*this, info);
                        break;
                    case Call::Update:
                        l.OnStateUpdate(*this, info);
                        break;
                    case Call::Exit:
                        l.OnStateExit(*this, info);
                        break;
                    case Call::Event:
                        break;
                }
            });
        };
        // The state's own behaviours hear each call before the components on the object.
        for (const auto& behaviour : behaviours_[p.layer][p.state]) call(*behaviour);
        for (AnimatorStateListener* l : listeners_) call(*l);
    }
    delivering_.clear();
}

}  // namespace hearth
