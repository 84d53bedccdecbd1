/*
 * Turns a DataNode tree back into compact JSON text, and gives each kind of node a phrase for
 * messages. ToJsonText passes one string down through Write, which walks the tree depth first and
 * appends as it goes, while Quote escapes both text values and object keys. The tree is read
 * through the DataNode interface alone, so it does not matter how a node stores its data.
 */
#include "platform/base/data_node.h"

namespace hearth {

const char* KindName(DataNode::Kind kind) {
    switch (kind) {
        case DataNode::Kind::Null: return "null";
        case DataNode::Kind::Bool: return "a true/false value";
        case DataNode::Kind::Number: return "a number";
        case DataNode::Kind::String: return "a text";
        case DataNode::Kind::Array: return "a list";
        case DataNode::Kind::Object: return "an object";
    }
    return "?";
}

}  // namespace hearth

#include <cmath>
#include <fmt/format.h>

namespace hearth {

namespace {
void Quote(const std::string& text, std::string& out) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) out += fmt::format("\\u{:04x}", c);
                else out += c;
        }
    }
    out += '"';
}

void Write(const DataNode& node, std::string& out) {
    switch (node.GetKind()) {
        case DataNode::Kind::Null: out += "null"; break;
        case DataNode::Kind::Bool: out += node.AsBool() ? "true" : "false"; break;
        case DataNode::Kind::Number: {
            double v = node.AsNumber();
            // Whole values are written through long long, so 250.0 gives 250, while 0.5 takes the
            // other branch. The bound of 1e15 keeps the cast well within range.
            if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) out += fmt::format("{}", static_cast<long long>(v));
            else out += fmt::format("{}", v);
            break;
        }
        case DataNode::Kind::String: Quote(node.AsString(), out); break;
        case DataNode::Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < node.Size(); ++i) {
                if (i) out += ',';
                Write(node.At(i), out);
            }
            out += ']';
            break;
        case DataNode::Kind::Object: {
            out += '{';
            bool first = true;
            for (const std::string& key : node.Keys()) {
                if (!first) out += ',';
                first = false;
                Quote(key, out);
                out += ':';
                // Dereferenced without a check, because the key was just listed by the same node:
                // a DataNode has to find every key that its Keys() returns.
                Write(*node.Find(key), out);
            }
            out += '}';
            break;
        }
    }
}
}  // namespace

std::string ToJsonText(const DataNode& node) {
    std::string out;
    Write(node, out);
    return out;
}

}  // namespace hearth
