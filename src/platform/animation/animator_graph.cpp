/*
 * Reads an animator graph from its data tree and links the names in it to indices, so that playing
 * it needs no name lookups. Parameters and states are read from objects keyed by name, and bad
 * parameter entries are reported and dropped. Linking then runs over the filled graph, parsing
 * condition text and sorting transitions by the state they leave. Loading and graphs built in code
 * share that linking pass and differ only in where its errors go: to a node of the file, or to a
 * callback or the log as a path.
 */
#include "platform/animation/animator_graph.h"

#include "platform/base/log.h"

#include <algorithm>
#include <charconv>

namespace hearth {

HEARTH_ASSET(AnimatorGraph);

namespace {

// Strips spaces only, not tabs or line breaks. The result is a view into the caller's text and
// must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Accepts "true" and "false" as 1 and 0 besides plain numbers. The number must fill the whole
// trimmed text, so "3x" and an empty text both return false.
bool ParseNumber(std::string_view text, float& out) {
    text = Trim(text);
    if (text == "true" || text == "false") {
        out = text == "true" ? 1.f : 0.f;
        return true;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

/// Parses one condition against the graph's parameters; returns an error message or empty.
std::string ParseCondition(std::string_view text, const AnimatorGraph& graph, TransitionCondition& out) {
    // For "speed > 0.1" this yields the index of speed, Greater and 0.1; for "!isWalk" the index
    // of isWalk and IfFalse. On an error `out` may be half filled, so the caller must drop it.
    text = Trim(text);
    static const struct {
        const char* symbol;
        ConditionOp op;
    } kOps[] = {{"==", ConditionOp::Equals},
                {"!=", ConditionOp::NotEquals},
                {">", ConditionOp::Greater},
                {"<", ConditionOp::Less}};
    std::string_view name = text, operand;
    bool compared = false;
    // The first symbol in table order that occurs in the text decides the split. There is no ">=":
    // "lives >= 1" splits at ">" and leaves "= 1", which is then refused as not a number.
    for (const auto& o : kOps)
        if (auto at = text.find(o.symbol); at != std::string_view::npos) {
            name = Trim(text.substr(0, at));
            operand = text.substr(at + std::string_view(o.symbol).size());
            out.op = o.op;
            compared = true;
            break;
        }
    // A leading "!" negates only when no comparison was found, so it can't be confused with "!=".
    bool negated = !compared && !name.empty() && name.front() == '!';
    if (negated) name = Trim(name.substr(1));
    out.parameter = graph.ParameterIndex(name);
    if (out.parameter < 0) return fmt::format("unknown parameter '{}'", name);
    ParameterType type = graph.parameters[out.parameter].type;
    if (compared) {
        if (type != ParameterType::Float && type != ParameterType::Int)
            return fmt::format("'{}' is a {}: compare only numbers", name, TypeName(type));
        if (!ParseNumber(operand, out.threshold)) return fmt::format("'{}' is not a number", Trim(operand));
        return {};
    }
    // "!hit" on a trigger skips this branch and is refused below, because only bools can be tested
    // for being false.
    if (type == ParameterType::Trigger && !negated) {
        out.op = ConditionOp::Trigger;
        return {};
    }
    if (type != ParameterType::Bool)
        return fmt::format("'{}' is a {}: write '{} > 0' or the like", name, TypeName(type), name);
    out.op = negated ? ConditionOp::IfFalse : ConditionOp::IfTrue;
    return {};
}

}  // namespace

void FieldTraits<std::vector<AnimatorParameter>>::Read(const DataNode& node, std::vector<AnimatorParameter>& value,
                                                       ReadContext& context) {
    // A node of the wrong kind leaves the old value untouched, since the clear comes after this
    // check.
    if (!node.IsObject()) return detail::TypeError(node, context, "an object of name: \"type default\"");
    value.clear();
    for (const std::string& key : node.Keys()) {
        const DataNode& entry = *node.Find(key);
        if (!entry.IsString()) {
            detail::TypeError(entry, context, "\"bool\", \"int\", \"float\" or \"trigger\" and a default");
            continue;
        }
        // `spec`, `type` and `initial` are views into this string, so it has to live until the end
        // of the loop body.
        std::string text = entry.AsString();
        // "float 1.5" splits into type "float" and initial "1.5". With "bool" alone, `initial`
        // stays empty and the defaults of the struct remain.
        std::string_view spec = Trim(text), type = spec, initial;
        if (auto space = spec.find(' '); space != std::string_view::npos) {
            type = spec.substr(0, space);
            initial = Trim(spec.substr(space + 1));
        }
        AnimatorParameter p{key};
        if (type == "bool")
            p.type = ParameterType::Bool;
        else if (type == "int")
            p.type = ParameterType::Int;
        else if (type == "float")
            p.type = ParameterType::Float;
        else if (type == "trigger")
            p.type = ParameterType::Trigger;
        else {
            context.Error(entry, fmt::format("'{}' is not bool, int, float or trigger", type));
            continue;
        }
        if (!initial.empty()) {
            float number = 0.f;
            bool isFlag = initial == "true" || initial == "false";
            bool flagType = p.type == ParameterType::Bool || p.type == ParameterType::Trigger;
            // The kind of default must match the type: "bool 1" and "int true" are refused. An int
            // must also survive the round trip through int, so "int 2.5" fails (2 against 2.5)
            // while "int 3" passes.
            if (!ParseNumber(initial, number) || isFlag != flagType ||
                (p.type == ParameterType::Int && number != static_cast<float>(static_cast<int>(number)))) {
                context.Error(entry, fmt::format("'{}' is not a default for a {}", initial, type));
                continue;
            }
            // Both fields are set whatever the type: "bool true" gives number 1 and flag true.
            p.number = number;
            p.flag = number != 0.f;
        }
        value.push_back(std::move(p));
    }
}

void FieldTraits<std::vector<AnimatorState>>::Read(const DataNode& node, std::vector<AnimatorState>& value,
                                                   ReadContext& context) {
    if (!node.IsObject()) return detail::TypeError(node, context, "an object of states by name");
    value.clear();
    for (const std::string& key : node.Keys()) {
        AnimatorState& state = value.emplace_back();
        // The name comes from the key, because the state's own Describe doesn't list it.
        state.name = key;
        ReadDescribed(*node.Find(key), state, context);
    }
}

void FieldTraits<std::vector<AnimatorParameter>>::Copy(const std::vector<AnimatorParameter>& from,
                                                       std::vector<AnimatorParameter>& to) {
    // Plain member-wise copy, with no field-by-field walk.
    to = from;
}

void FieldTraits<std::vector<AnimatorState>>::Copy(const std::vector<AnimatorState>& from,
                                                   std::vector<AnimatorState>& to) {
    // Copies the resolved indices along with the rest. Clips and behaviours are shared pointers,
    // so both vectors then refer to the same objects.
    to = from;
}

// Returns the first match, or -1 when no state has the name.
int AnimatorLayer::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// With duplicate names the first one wins; linking reports the duplicates as errors.
int AnimatorGraph::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::shared_ptr<Clip>> AnimatorGraph::Clips() const {
    std::vector<std::shared_ptr<Clip>> out;
    // Compares pointers, not contents: a clip used by two states is listed once, at its first use.
    // States without a clip add nothing.
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(out.begin(), out.end(), state.clip) == out.end()) out.push_back(state.clip);
    return out;
}

void AnimatorGraph::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields("layers", layers);
    // Linking needs both fields above already filled, and it needs the node and context of a read,
    // so other modes stop here.
    if (fields.GetMode() != Fields::Mode::Read) return;
    // Errors point at the field that names the unknown thing, found by walking the file's tree.
    const DataNode* root = fields.Node();
    ReadContext* context = fields.Context();
    ResolveAt([root, context](std::vector<std::string> where, const std::string& message) {
        const DataNode* node = root;
        for (const std::string& step : where) {
            const DataNode* next = nullptr;
            if (node->IsArray()) {
                // Steps into an array are always indices made with std::to_string by the linking
                // pass, so the conversion gets digits.
                std::size_t index = std::stoul(step);
                if (index < node->Size()) next = &node->At(index);
            } else if (node->IsObject()) {
                next = node->Find(step);
            }
            // Stops at the deepest node that exists. If a transition has no "to" in the file, the
            // error lands on the transition itself.
            if (!next) break;
            node = next;
        }
        context->Error(*node, message);
    });
}

bool AnimatorGraph::Resolve(const std::function<void(const std::string&)>& error) {
    return ResolveAt([&](std::vector<std::string> where, const std::string& message) {
        // Joins the steps into a path such as "/layers/0/transitions/2/to".
        std::string path;
        for (const std::string& step : where) path += "/" + step;
        std::string text =
            fmt::format("{}: {}: {}", AssetPath().empty() ? "animator graph" : AssetPath(), path, message);
        if (error)
            error(text);
        else
            log::Error("{}", text);
    });
}

// Rebuilds every derived index and list from the names, so it can run again after the graph
// changed. It goes on after an error, to report all problems in one pass.
bool AnimatorGraph::ResolveAt(
    const std::function<void(std::vector<std::string> where, const std::string& message)>& error) {
    bool ok = true;
    auto fail = [&](std::vector<std::string> where, const std::string& message) {
        ok = false;
        error(std::move(where), message);
    };
    // Compares each pair once, so a name used three times is reported three times.
    for (std::size_t p = 0; p < parameters.size(); ++p)
        for (std::size_t q = 0; q < p; ++q)
            if (parameters[q].name == parameters[p].name)
                fail({"parameters", parameters[p].name}, fmt::format("'{}' is named twice", parameters[p].name));
    for (std::size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        std::string li = std::to_string(l);
        // Without the clears here and below, a second run would append the same transitions again.
        layer.anyStateTransitions.clear();
        if (layer.states.empty()) fail({"layers", li}, "a layer needs at least one state");
        // This loop must finish before the transitions are linked, since that step appends to the
        // lists emptied here.
        for (AnimatorState& state : layer.states) {
            state.transitions.clear();
            auto floatParameter = [&](const std::string& name, const char* field) {
                // An empty name means the state doesn't use such a parameter, which is no error.
                if (name.empty()) return -1;
                int index = ParameterIndex(name);
                if (index < 0 || parameters[index].type != ParameterType::Float)
                    fail({"layers", li, "states", state.name, field},
                         fmt::format("'{}' is not a float parameter", name));
                return index;
            };
            state.speedParameterIndex = floatParameter(state.speedParameter, "speedParameter");
            state.timeParameterIndex = floatParameter(state.timeParameter, "timeParameter");
        }
        layer.defaultIndex = 0;
        if (!layer.defaultState.empty()) {
            layer.defaultIndex = layer.StateIndex(layer.defaultState);
            if (layer.defaultIndex < 0) {
                fail({"layers", li, "default"}, fmt::format("no state '{}'", layer.defaultState));
                // Falls back to the first state, so that -1 is never left as the default.
                layer.defaultIndex = 0;
            }
        }
        for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
            AnimatorTransition& tr = layer.transitions[t];
            std::string ti = std::to_string(t);
            tr.conditions.clear();
            tr.toState = layer.StateIndex(tr.to);
            if (tr.toState < 0) fail({"layers", li, "transitions", ti, "to"}, fmt::format("no state '{}'", tr.to));
            // -1 stands both for "any state" and for an unknown name. That is why the checks below
            // also look at whether `from` is empty.
            tr.fromState = tr.from.empty() ? -1 : layer.StateIndex(tr.from);
            if (!tr.from.empty() && tr.fromState < 0)
                fail({"layers", li, "transitions", ti, "from"}, fmt::format("no state '{}'", tr.from));
            for (std::size_t c = 0; c < tr.when.size(); ++c) {
                TransitionCondition condition;
                std::string problem = ParseCondition(tr.when[c], *this, condition);
                if (!problem.empty())
                    fail({"layers", li, "transitions", ti, "when", std::to_string(c)}, problem);
                else
                    tr.conditions.push_back(condition);
            }
            // Tests the written conditions, not the parsed ones, so a condition that failed to
            // parse doesn't raise this second error too.
            if (tr.when.empty() && !tr.exitTime)
                fail({"layers", li, "transitions", ti}, "a transition needs conditions (\"when\") or an exit time");
            if (tr.duration < 0.f) fail({"layers", li, "transitions", ti, "duration"}, "a duration is 0 or more");
            // A transition with an unknown end stays in the layer but enters no list, otherwise it
            // would lead to state -1 or pass for one from any state.
            if (tr.toState < 0 || (!tr.from.empty() && tr.fromState < 0)) continue;
            if (tr.fromState < 0)
                layer.anyStateTransitions.push_back(static_cast<int>(t));
            else
                layer.states[tr.fromState].transitions.push_back(static_cast<int>(t));
        }
    }
    return ok;
}

}  // namespace hearth
