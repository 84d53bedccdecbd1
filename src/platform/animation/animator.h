#pragma once
// Plays an animator graph on its object: parameters set by code, states chosen by the graph's transitions, clips
// sampled and blended layer by layer onto the objects below.
//
//     animator->SetBool("isWalk", true);
//     animator->SetTrigger("hit");          // latched until a transition takes it
//     animator->speed = 0;                  // scrub: show a state at a normalized time each frame
//     animator->Play("Open", 0, t / duration);
//
// Unknown parameters, states and layers are ignored with a warning, once each. A disabled animator (or one on an
// inactive object) is not stepped and holds its pose; enabled again it goes on from where it was. Play and
// CrossFade take effect in the frame's next Animators stage, which at speed 0 shows exactly the requested time; the
// graph's own transitions wait one step after them. Jumps never raise the events they skip. Events and state
// callbacks reach the components on this object after the frame's pose is written; what they cause shows from the
// next step. Values that some state of the graph animates return to their rest pose (taken when the animator
// first steps) while no playing state animates them.

#include "platform/animation/animation_system.h"
#include "platform/animation/animator_graph.h"
#include "platform/animation/rig.h"

#include <memory>
#include <string_view>
#include <vector>

namespace hearth {

class Animator : public Animated {
public:
    std::shared_ptr<AnimatorGraph> graph;
    float speed = 1.f;  ///< Multiplies every state's speed and the cross-fades; 0 holds time still.

    void Describe(Fields& fields) override {
        fields("graph", graph);
        fields("speed", speed);
        fields("realTime", realTime);
    }

    void SetGraph(std::shared_ptr<AnimatorGraph> newGraph);

    // ---- parameters
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInt(std::string_view name);
    /// Bools, and whether a trigger is latched.
    bool GetBool(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // ---- states
    /// Switches at once to the state, at a normalized time (0 is its start).
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    /// Blends from what the layer shows now to the state over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0.f);
    /// The state that plays, or the one being faded to.
    AnimatorStateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);
    bool HasState(std::string_view state, int layer = 0) const;
    int LayerCount() const { return graph ? static_cast<int>(graph->layers.size()) : 0; }
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);
    /// The clips of the graph.
    std::vector<std::shared_ptr<Clip>> Clips() const {
        return graph ? graph->Clips() : std::vector<std::shared_ptr<Clip>>{};
    }

    /// Takes the rest pose and the objects below again at the next step (after the tree below changed).
    void Rebind() { bound_ = false; }
    void Advance(float seconds) override;

private:
    struct Playing {
        int state = -1;
        float time = 0.f;  ///< Seconds into the state, passes included.
        float previous = 0.f;
        bool fresh = false;  ///< Just entered: an event at the very start time is due.
    };
    struct LayerRun {
        Playing current;
        Playing source;  ///< What fades out, unless the snapshot does.
        bool fading = false;
        bool fromSnapshot = false;
        bool sourceQuiet = false;  ///< A state fading into itself: its old pass already exited for the listeners.
        Rig::Snapshot snapshot;
        float fadeElapsed = 0.f;
        float fadeSeconds = 0.f;
        bool interruptible = false;
        bool jumped = false;  ///< Play or CrossFade since the last step.
        float weight = 1.f;
    };
    struct Value {
        float number = 0.f;
        bool flag = false;
    };
    enum class Call { Enter, Update, Exit, Event };
    struct Pending {
        Call call;
        int layer;
        int state;
        float normalizedTime;
        const ClipEvent* event;
        const Clip* clip;
    };

    bool Ready();
    /// Whether the pass fading out still gets its state callbacks.
    static bool SourceHeard(const LayerRun& run) { return !run.fromSnapshot && !run.sourceQuiet; }
    void Bind();
    Value* Parameter(std::string_view name, ParameterType type);
    void Warn(const std::string& message);
    const AnimatorState& StateOf(int layer, int state) const { return graph->layers[layer].states[state]; }
    float NormalizedTime(int layer, const Playing& play) const;
    void Queue(Call call, int layer, const Playing& play);
    void StepLayer(int layer, float seconds);
    void AdvanceState(int layer, Playing& play, float seconds);
    void CollectEvents(int layer, const Playing& play);
    void CheckTransitions(int layer);
    bool ExitTimeReached(int layer, const Playing& play, float exitTime) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void StartTransition(int layer, int state, float seconds, float normalizedTime, bool interruptible);
    void SampleLayer(int layer);
    void SampleState(int layer, const Playing& play, float weight);
    void Deliver();

    const AnimatorGraph* prepared_ = nullptr;
    bool bound_ = false;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<int>> bindings_;  ///< Per layer and state: the rig binding of its clip, or -1.
    std::vector<std::vector<std::vector<std::shared_ptr<StateBehaviour>>>> behaviours_;  ///< This animator's copies.
    Rig rig_;
    std::vector<Pending> pending_, delivering_;
    std::vector<AnimatorStateListener*> listeners_;
};

}  // namespace hearth
