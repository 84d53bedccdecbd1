/*
 * Reads JSON text outside the content folder's own loading. ParseJson returns a node that owns its
 * parsed data, and PlainReadContext serves the reading of fields from such nodes: assets and
 * palette colours come from the current Content if there is one, while object references are
 * refused.
 */
#include "platform/content/json_records.h"

#include "platform/content/content.h"
#include "platform/content/json_node_internal.h"

#include <fmt/format.h>

namespace hearth {

namespace {
/// A parsed text and the node over it, kept together.
class OwnedJsonNode final : public DataNode {
public:
    explicit OwnedJsonNode(Json json)
        : json_(std::move(json)), node_(json_, std::make_shared<const std::string>("text"), "") {}
    Kind GetKind() const override { return node_.GetKind(); }
    bool AsBool() const override { return node_.AsBool(); }
    double AsNumber() const override { return node_.AsNumber(); }
    bool AsInteger(long long& value) const override { return node_.AsInteger(value); }
    std::string AsString() const override { return node_.AsString(); }
    std::size_t Size() const override { return node_.Size(); }
    const DataNode& At(std::size_t index) const override { return node_.At(index); }
    std::vector<std::string> Keys() const override { return node_.Keys(); }
    const DataNode* Find(std::string_view key) const override { return node_.Find(key); }
    std::string Where() const override { return node_.Where(); }

private:
    // Must stay declared before node_, which refers to it and is constructed from it.
    Json json_;
    JsonNode node_;
};
}  // namespace

std::unique_ptr<DataNode> ParseJson(std::string_view text, std::string* error) {
    try {
        // The last two arguments make parse errors throw and let the text contain comments.
        return std::make_unique<OwnedJsonNode>(Json::parse(text.begin(), text.end(), nullptr, true, true));
    } catch (const Json::parse_error& e) {
        if (error) *error = fmt::format("not valid JSON: {}", e.what());
        return nullptr;
    }
}

namespace detail {

// Drops the callback without running it and records an error instead.
void PlainReadContext::Defer(std::string path, const DataNode& where, std::function<bool(Handle<Object>)>) {
    Error(where, fmt::format("'{}': references to objects are not read here", path));
}

// Having no current Content is reported just like a failed load.
std::shared_ptr<Asset> PlainReadContext::LoadAsset(std::string_view path, const DataNode& where) {
    Content* content = Content::TryCurrent();
    std::shared_ptr<Asset> asset = content ? content->Load(path) : nullptr;
    if (!asset) Error(where, fmt::format("cannot load '{}'", path));
    return asset;
}

bool PlainReadContext::PaletteColor(std::string_view name, Color& out) const {
    Content* content = Content::TryCurrent();
    return content && content->PaletteColor(name, out);
}

// Counts each error but keeps only the first message: after three calls errors has grown by three
// and firstError still names the first place.
void PlainReadContext::Error(const DataNode& where, std::string message) {
    if (errors++ == 0) firstError = fmt::format("{}: {}", where.Where(), message);
}

}  // namespace detail

}  // namespace hearth
