/*
 * Gives a read-only view over parsed JSON, in which each node carries its origin and path for
 * error messages. The typed getters do not fail: a value of another type reads as false, 0 or
 * empty, so callers check GetKind when the difference matters.
 */
#pragma once
// DataNode over parsed JSON. Private to the content module: the game never sees the JSON library.

#include "platform/base/data_node.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace hearth {

using Json = nlohmann::ordered_json;

class JsonNode final : public DataNode {
public:
    /// `origin` names where the value was written, e.g. "world/table.json (used by levels/l1.json)".
    JsonNode(const Json& value, std::shared_ptr<const std::string> origin, std::string pointer)
        : value_(value), origin_(std::move(origin)), pointer_(std::move(pointer)) {}

    Kind GetKind() const override;
    bool AsBool() const override { return value_.is_boolean() && value_.get<bool>(); }
    double AsNumber() const override { return value_.is_number() ? value_.get<double>() : 0.0; }
    bool AsInteger(long long& value) const override;
    std::string AsString() const override { return value_.is_string() ? value_.get<std::string>() : std::string(); }
    std::size_t Size() const override { return value_.is_array() ? value_.size() : 0; }
    const DataNode& At(std::size_t index) const override;
    std::vector<std::string> Keys() const override;
    const DataNode* Find(std::string_view key) const override;
    std::string Where() const override { return *origin_ + ": " + (pointer_.empty() ? "/" : pointer_); }
    const Json& Value() const { return value_; }

private:
    // Borrowed: the JSON must outlive this node and stay unchanged while nodes refer into it.
    const Json& value_;
    std::shared_ptr<const std::string> origin_;
    std::string pointer_;
    // Owns the child nodes. A deque keeps them in place as it grows, which the pointers in both
    // maps and the references handed out rely on.
    mutable std::deque<JsonNode> children_;
    mutable std::map<std::string, JsonNode*, std::less<>> byKey_;
    mutable std::map<std::size_t, JsonNode*> byIndex_;
};

}  // namespace hearth
