#pragma once
// Plain values and records to JSON text and back, by their field lists: what saved values are stored as.
//
//     std::string text = ToJson(settings);          // {"sound":true,"vibration":false}
//     if (!FromJson(text, settings, &error)) ...    // error names the path and field

#include "platform/scene/fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace hearth {

/// JSON text as a data tree; null (with a reason) when it is not valid JSON.
std::unique_ptr<DataNode> ParseJson(std::string_view text, std::string* error = nullptr);

namespace detail {
/// Reading without a template around it: references to objects are refused, assets come from the running content.
class PlainReadContext : public ReadContext {
public:
    Handle<Object> Base() const override { return {}; }
    void Defer(std::string path, const DataNode& where, std::function<bool(Handle<Object>)>) override;
    std::shared_ptr<Asset> LoadAsset(std::string_view path, const DataNode& where) override;
    bool PaletteColor(std::string_view name, Color& out) const override;
    void Error(const DataNode& where, std::string message) override;
    bool StrictFields() const override { return strict; }
    std::string firstError;
    int errors = 0;
    bool strict = true;
};
}  // namespace detail

struct JsonOptions {
    bool enumsAsNumbers = false;  ///< Writing: enum values as numbers, as saved values keep them.
    bool strictFields = true;     ///< Reading: a member that no field takes is an error (else passed over).
};

template <class T>
std::string ToJson(const T& value, const JsonOptions& options = {}) {
    JsonWriter writer;
    writer.enumsAsNumbers = options.enumsAsNumbers;
    FieldTraits<T>::Write(value, writer);
    return writer.Text();
}

/// Reads into value; on failure the value may be partly read, and error names the first problem.
template <class T>
bool FromJson(std::string_view text, T& value, std::string* error = nullptr, const JsonOptions& options = {}) {
    std::unique_ptr<DataNode> node = ParseJson(text, error);
    if (!node) return false;
    detail::PlainReadContext context;
    context.strict = options.strictFields;
    FieldTraits<T>::Read(*node, value, context);
    if (context.errors > 0 && error) *error = context.firstError;
    return context.errors == 0;
}

}  // namespace hearth
