/*
 * Builds JSON text in a single string as the caller names keys and values in order. Each value and
 * key first passes through Separate, which decides whether a comma is due from a stack with one
 * flag per open container. The caller must pair each Begin with its End and follow each Key with
 * one value, since nothing here checks the nesting.
 */
#include "platform/base/json_writer.h"

#include <fmt/format.h>

#include <cmath>

namespace hearth {

// In an array, Integer(1) then Integer(2) gives 1,2: the first call finds the flag true and clears
// it, the second finds it false and adds the comma. A value after a key only clears afterKey_,
// since Key has already dealt with the comma before the member.
void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::EndObject() {
    out_ += '}';
    // Uncovers the enclosing container's flag, which Separate cleared when this one began, so the
    // next sibling gets its comma.
    if (!first_.empty()) first_.pop_back();
}

void JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::EndArray() {
    out_ += ']';
    if (!first_.empty()) first_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    Quote(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::Integer(long long value) {
    Separate();
    out_ += fmt::format("{}", value);
}

void JsonWriter::Number(double value) {
    // Must come before Separate, because Null calls it too; running it twice would put a second
    // comma in an array.
    if (!std::isfinite(value)) return Null();
    Separate();
    if (value == std::floor(value) && std::abs(value) < 1e15)
        out_ += fmt::format("{}", static_cast<long long>(value));
    else
        out_ += fmt::format("{}", value);
}

void JsonWriter::Number(float value) {
    if (!std::isfinite(value)) return Null();
    Separate();
    // Below 1e7 a float holds every whole number exactly (it does so up to 16777216), so the cast
    // loses nothing.
    if (value == std::floor(value) && std::abs(value) < 1e7f)
        out_ += fmt::format("{}", static_cast<long long>(value));
    else
        out_ += fmt::format("{}", value);
}

void JsonWriter::String(std::string_view value) {
    Separate();
    Quote(value);
}

void JsonWriter::Quote(std::string_view value) {
    out_ += '"';
    for (char c : value) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out_ += fmt::format("\\u{:04x}", c);
                else
                    out_ += c;
        }
    }
    out_ += '"';
}

}  // namespace hearth
