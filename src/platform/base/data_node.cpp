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
