#pragma once
// A read-only tree of values as written in a content file (after templates, parameters and repetition were
// expanded), with the place it came from, so that every error can name file, path and field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hearth {

class DataNode {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    virtual ~DataNode() = default;

    virtual Kind GetKind() const = 0;
    virtual bool AsBool() const = 0;
    virtual double AsNumber() const = 0;
    /// The number as written when it is a whole number that fits a long long: exact past a double's 53 bits.
    virtual bool AsInteger(long long& value) const {
        (void)value;
        return false;
    }
    virtual std::string AsString() const = 0;
    /// Elements of an array.
    virtual std::size_t Size() const = 0;
    virtual const DataNode& At(std::size_t index) const = 0;
    /// Members of an object, in file order.
    virtual std::vector<std::string> Keys() const = 0;
    virtual const DataNode* Find(std::string_view key) const = 0;
    /// "file.json: /children/2/components/Hatch/door", for messages.
    virtual std::string Where() const = 0;

    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
};

const char* KindName(DataNode::Kind kind);

}  // namespace hearth

namespace hearth {
/// The node written back as JSON text (for parts of content that a module reads with a parser of its own).
std::string ToJsonText(const DataNode& node);
}  // namespace hearth
