#pragma once
// Writes JSON text, value by value: what saves and reports are made of.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hearth {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The next member's name, inside an object.
    void Key(std::string_view key);
    void Null();
    void Bool(bool value);
    void Integer(long long value);
    /// Shortest text that reads back as the same number; NaN and infinities are written as null.
    void Number(double value);
    /// The same for single precision: the shortest text that reads back as the same float (0.2, not 0.200000003).
    void Number(float value);
    void String(std::string_view value);
    /// Text written so far; whole once every object and array is ended.
    const std::string& Text() const { return out_; }
    /// Whether enum values are written as their numbers rather than their names (saved values keep numbers).
    bool enumsAsNumbers = false;

private:
    void Separate();
    void Quote(std::string_view value);
    std::string out_;
    std::vector<bool> first_;  ///< Per open object or array: nothing written in it yet.
    bool afterKey_ = false;
};

}  // namespace hearth
