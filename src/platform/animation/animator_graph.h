#pragma once
// The state machine an animator plays: parameters, layers of states with clips, and transitions between them.
//
//     {"type": "AnimatorGraph",
//      "parameters": {"isWalk": "bool", "speed": "float 1", "lives": "int 3", "hit": "trigger"},
//      "layers": [{"name": "Base", "default": "Idle",
//        "states": {
//          "Idle": {"clip": "anims/idle"},
//          "Walk": {"clip": "anims/walk", "speedParameter": "speed", "events": [[0.5, "Step"]]},
//          "Hit": {"clip": "anims/hit", "loop": false, "behaviours": [{"type": "ClearOnEnter", "bool": "isWalk"}]}},
//        "transitions": [
//          {"from": "Idle", "to": "Walk", "when": ["isWalk", "speed > 0.1"], "duration": 0.2},
//          {"from": "Walk", "to": "Idle", "when": ["!isWalk"], "duration": 0.2},
//          {"to": "Hit", "when": ["hit"], "duration": 0.05},
//          {"from": "Hit", "to": "Idle", "exitTime": 0.9, "duration": 0.1}]},
//        {"name": "Wave", "blend": "Additive", "weight": 0.5, "states": {"Off": {}, "On": {"clip": "anims/wave"}}}]}
//
// Parameters are "bool", "int", "float" or "trigger", with a default after the type. Conditions: "name" (a bool
// is true, or a trigger is set), "!name" (a bool is false), "name > 1", "name < 1", "name == 1", "name != 1"
// (numbers). A transition without "from" leaves any state; it fires when all its conditions hold and, with an exit
// time (normalized), once the state has played that far: in each pass for an exit time below 1 on a looping state.
// "duration" is the cross-fade in seconds, "offset" the normalized time the next state starts at, "interrupt" lets
// other transitions cut into its cross-fade, "toSelf" lets a transition from any state restart the state it leaves.
// A state's clip is optional; its speed multiplies by the speed parameter's value; its loop overrides the clip's;
// its events are at normalized times. A state with a "timeParameter" (a float) does not run on time: it shows its
// clip at the normalized time the parameter holds (clamped to 0..1), so code scrubs it by tweening the value. The
// first state is the default unless "default" names one.

#include "platform/animation/clip.h"
#include "platform/animation/listeners.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearth {

struct AnimatorParameter;
struct AnimatorState;

/// {"name": "bool", "speed": "float 1.5", ...} in file order.
template <>
struct FieldTraits<std::vector<AnimatorParameter>> {
    static void Copy(const std::vector<AnimatorParameter>& from, std::vector<AnimatorParameter>& to);
    static void Remap(std::vector<AnimatorParameter>&, const Remapper&) {}
    static void Read(const DataNode& node, std::vector<AnimatorParameter>& value, ReadContext& context);
};
/// {"Idle": {...}, "Walk": {...}} in file order.
template <>
struct FieldTraits<std::vector<AnimatorState>> {
    static void Read(const DataNode& node, std::vector<AnimatorState>& value, ReadContext& context);
    static void Copy(const std::vector<AnimatorState>& from, std::vector<AnimatorState>& to);
    static void Remap(std::vector<AnimatorState>&, const Remapper&) {}
};

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float number = 0.f;  ///< Float and int defaults.
    bool flag = false;   ///< Bool and trigger defaults.
};

enum class ConditionOp { Greater, Less, Equals, NotEquals, IfTrue, IfFalse, Trigger };

struct TransitionCondition {
    int parameter = -1;
    ConditionOp op = ConditionOp::IfTrue;
    float threshold = 0.f;
};

struct AnimatorTransition {
    std::string from;  ///< Empty: from any state.
    std::string to;
    std::vector<std::string> when;
    std::optional<float> exitTime;
    float duration = 0.f;
    float offset = 0.f;
    bool interrupt = false;
    bool toSelf = false;

    // Resolved from the names.
    int fromState = -1;
    int toState = -1;
    std::vector<TransitionCondition> conditions;

    void Describe(Fields& fields) {
        fields("from", from);
        fields("to", to);
        fields("when", when);
        fields("exitTime", exitTime);
        fields("duration", duration);
        fields("offset", offset);
        fields("interrupt", interrupt);
        fields("toSelf", toSelf);
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<Clip> clip;
    float speed = 1.f;
    std::string speedParameter;
    std::string timeParameter;
    std::optional<bool> loop;
    std::vector<ClipEvent> events;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    int speedParameterIndex = -1;
    int timeParameterIndex = -1;
    std::vector<int> transitions;  ///< Indices into the layer's transitions that leave this state.

    bool Loops() const { return loop.value_or(clip && clip->loop); }
    /// Seconds of one pass; a state without a clip lasts one second.
    float Length() const { return clip && clip->length > 0.f ? clip->length : 1.f; }

    void Describe(Fields& fields) {
        fields("clip", clip);
        fields("speed", speed);
        fields("speedParameter", speedParameter);
        fields("timeParameter", timeParameter);
        fields("loop", loop);
        fields("events", events);
        fields("behaviours", behaviours);
    }
};

enum class LayerBlend { Override, Additive };

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::LayerBlend, Override, Additive);

namespace hearth {

struct AnimatorLayer {
    std::string name;
    float weight = 1.f;
    LayerBlend blend = LayerBlend::Override;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int defaultIndex = 0;
    std::vector<int> anyStateTransitions;

    int StateIndex(std::string_view name) const;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("weight", weight);
        fields("blend", blend);
        fields("default", defaultState);
        fields("states", states);
        fields("transitions", transitions);
    }
};

class AnimatorGraph : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void Describe(Fields& fields) override;
    /// Links names to indices. Loading does it (reporting errors by file and field); a graph built in code calls
    /// it once built. Each error goes to `error`, or to the log when null. False when any was found.
    bool Resolve(const std::function<void(const std::string&)>& error = nullptr);

    int ParameterIndex(std::string_view name) const;
    /// Every clip of every state, each once, in order.
    std::vector<std::shared_ptr<Clip>> Clips() const;

private:
    bool ResolveAt(const std::function<void(std::vector<std::string> where, const std::string& message)>& error);
};

}  // namespace hearth
