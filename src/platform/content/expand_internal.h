#pragma once
// Expanding content as written into plain values: parameters ("$name"), expressions ("= $i * 1.5"), texts with
// "${...}" inside, repetition ({"repeat": ..., "each": ...} inside a list) and template use ({"use": ...}).
// Private to the content module.

#include "platform/content/json_node_internal.h"

#include <functional>
#include <string>
#include <vector>

namespace hearth {

using Scope = std::map<std::string, Json, std::less<>>;

struct ExpandError {
    std::string pointer;
    std::string message;
};

class Expander {
public:
    /// Gives the root node and default parameters of a template by path; false (with a reason) when missing.
    using TemplateSource = std::function<bool(const std::string& path, Json& root, Json& params, std::string& why)>;

    explicit Expander(TemplateSource source) : source_(std::move(source)) {}

    Json Expand(const Json& value, const Scope& scope, const std::string& pointer);
    const std::vector<ExpandError>& Errors() const { return errors_; }

    /// Evaluates an expression; false with a reason when it does not parse or names an unknown parameter.
    static bool Evaluate(std::string_view text, const Scope& scope, Json& out, std::string& why);

private:
    Json ExpandUse(const Json& node, const Scope& scope, const std::string& pointer);
    void Fail(const std::string& pointer, std::string message) { errors_.push_back({pointer, std::move(message)}); }

    TemplateSource source_;
    std::vector<ExpandError> errors_;
    std::vector<std::string> useStack_;
};

/// Merges an override node into an object node, by the rules of template use.
void MergeNode(Json& base, const Json& overrides, std::vector<ExpandError>& errors, const std::string& pointer);

}  // namespace hearth
