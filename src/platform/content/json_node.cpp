/*
 * Reads JSON values through the DataNode interface, making child nodes on first access and
 * returning the same node on later calls.
 */
#include "platform/content/json_node_internal.h"

#include <limits>

namespace hearth {

DataNode::Kind JsonNode::GetKind() const {
    if (value_.is_boolean()) return Kind::Bool;
    if (value_.is_number()) return Kind::Number;
    if (value_.is_string()) return Kind::String;
    if (value_.is_array()) return Kind::Array;
    if (value_.is_object()) return Kind::Object;
    return Kind::Null;
}

bool JsonNode::AsInteger(long long& value) const {
    // Unsigned values are tested first because the library also counts them as integers, and one
    // above the long long maximum would change value in the cast. A float is refused even when
    // whole, and value stays untouched on false.
    if (value_.is_number_unsigned()) {
        const auto whole = value_.get<unsigned long long>();
        if (whole > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        value = static_cast<long long>(whole);
        return true;
    }
    if (!value_.is_number_integer()) return false;
    value = value_.get<long long>();
    return true;
}

const DataNode& JsonNode::At(std::size_t index) const {
    // Nodes keep a reference to their value, so the null used for a bad index must live on. Such
    // an index yields a Null node that still knows its path.
    static const Json null;
    auto it = byIndex_.find(index);
    if (it != byIndex_.end()) return *it->second;
    const Json& child = value_.is_array() && index < value_.size() ? value_[index] : null;
    children_.emplace_back(child, origin_, pointer_ + "/" + std::to_string(index));
    byIndex_[index] = &children_.back();
    return children_.back();
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (value_.is_object())
        for (auto it = value_.begin(); it != value_.end(); ++it) keys.push_back(it.key());
    return keys;
}

const DataNode* JsonNode::Find(std::string_view key) const {
    if (!value_.is_object()) return nullptr;
    auto cached = byKey_.find(key);
    if (cached != byKey_.end()) return cached->second;
    auto it = value_.find(std::string(key));
    // Unlike At, a missing key gives nullptr, and the miss is not cached.
    if (it == value_.end()) return nullptr;
    children_.emplace_back(*it, origin_, pointer_ + "/" + std::string(key));
    byKey_.emplace(std::string(key), &children_.back());
    return &children_.back();
}

}  // namespace hearth
