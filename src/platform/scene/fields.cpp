/*
 * Keeps the tables that turn type names from content into records, assets and component types, and
 * holds the field readers that need no template. Registration fills the tables, and the Make
 * functions look a name up, run its maker and stamp the name on the result. Later copying and
 * writing of a record go by that stamp. The readers report a bad value to the context and return,
 * so loading goes on and can report further errors.
 */
#include "platform/scene/fields.h"

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <algorithm>

namespace hearth {

namespace {
template <class T>
struct Table {
    // The transparent comparison std::less<> lets find and contains take a string_view without
    // building a string.
    std::map<std::string, std::function<std::shared_ptr<T>()>, std::less<>> makers;
};
// A static inside a function is built on first use. Registration runs from static initialisers in
// several .cpp files, whose order is not fixed, so a plain global table might not exist yet.
Table<Record>& Records() {
    static Table<Record> table;
    return table;
}
Table<Asset>& Assets() {
    static Table<Asset> table;
    return table;
}
std::map<std::string, ComponentType*, std::less<>>& Components() {
    static std::map<std::string, ComponentType*, std::less<>> table;
    return table;
}
}  // namespace

void RecordRegistry::Add(std::string name, std::function<std::shared_ptr<Record>()> make) {
    // A second registration under the same name replaces the first.
    Records().makers[std::move(name)] = std::move(make);
}

std::shared_ptr<Record> RecordRegistry::Make(std::string_view name) {
    auto it = Records().makers.find(name);
    // An unknown name gives null and no message, so the caller can report it with the place in the
    // content.
    if (it == Records().makers.end()) return nullptr;
    std::shared_ptr<Record> record = it->second();
    record->typeName_ = it->first;
    return record;
}

bool RecordRegistry::Has(std::string_view name) { return Records().makers.contains(name); }

void AssetRegistry::Add(std::string name, std::function<std::shared_ptr<Asset>()> make) {
    Assets().makers[std::move(name)] = std::move(make);
}

std::shared_ptr<Asset> AssetRegistry::Make(std::string_view name) {
    auto it = Assets().makers.find(name);
    if (it == Assets().makers.end()) return nullptr;
    std::shared_ptr<Asset> asset = it->second();
    asset->typeName_ = it->first;
    return asset;
}

bool AssetRegistry::Has(std::string_view name) { return Assets().makers.contains(name); }

std::vector<std::string> AssetRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Assets().makers) names.push_back(name);
    return names;
}

// Stores the address, so the type must live as long as the table. The static inside
// ComponentTypeOf does.
void ComponentRegistry::Add(ComponentType& type) { Components()[type.name] = &type; }

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Components().find(name);
    return it == Components().end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : Components()) out.push_back(type);
    return out;
}

Handle<Object> Remapper::Map(Handle<Object> original) const {
    auto it = objects.find(Key(original.Id()));
    // A reference to something outside the copied subtree has no entry and stays as it was.
    return it == objects.end() ? original : Handle<Object>::FromId(it->second);
}

std::vector<std::string> Fields::UnusedKeys(const std::vector<std::string>& alsoAllowed) const {
    std::vector<std::string> unused;
    // Without an object node, as in the modes other than Read, there is nothing to report.
    if (!node_ || !node_->IsObject()) return unused;
    for (const std::string& key : node_->Keys()) {
        bool known = std::find(used_.begin(), used_.end(), key) != used_.end() ||
                     std::find(alsoAllowed.begin(), alsoAllowed.end(), key) != alsoAllowed.end();
        if (!known) unused.push_back(key);
    }
    return unused;
}

namespace detail {
bool ReadFloats(const DataNode& node, ReadContext& context, float* out, std::size_t count, const char* wanted) {
    // The count must match exactly: two numbers for a Vec3 are an error and leave the output
    // untouched.
    if (!node.IsArray() || node.Size() != count) {
        context.Error(node, fmt::format("expected {}", wanted));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!node.At(i).IsNumber()) {
            context.Error(node.At(i), "expected a number");
            return false;
        }
        // Elements are written as they are checked, so a bad one leaves those before it already
        // stored. Callers that must not keep half a value read into a local first.
        out[i] = static_cast<float>(node.At(i).AsNumber());
    }
    return true;
}
}  // namespace detail

void FieldTraits<Vec4>::Read(const DataNode& node, Vec4& v, ReadContext& c) {
    // Also the colour type: "#RRGGBB", "#RRGGBBAA", a palette name ("salmon"), [r, g, b] or [r, g, b, a].
    if (node.IsString()) {
        std::string text = node.AsString();
        if (!text.empty() && text[0] == '#') {
            if (!ParseHexColor(text, v)) c.Error(node, fmt::format("'{}' is not a #RRGGBB colour", text));
            return;
        }
        if (!c.PaletteColor(text, v)) c.Error(node, fmt::format("'{}' is not a palette colour", text));
        return;
    }
    if (node.IsArray() && node.Size() == 3) {
        // Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Alpha is set
        // only if the three were read.
        if (detail::ReadFloats(node, c, &v.x, 3, "[r, g, b]")) v.w = 1.f;
        return;
    }
    detail::ReadFloats(node, c, &v.x, 4, "[x, y, z, w] or a colour");
}

void FieldTraits<Box>::Read(const DataNode& node, Box& box, ReadContext& c) {
    if (!node.IsObject()) return detail::TypeError(node, c, "{\"center\": [...], \"size\": [...]}");
    const DataNode* center = node.Find("center");
    const DataNode* size = node.Find("size");
    if (!center || !size) return c.Error(node, "a box needs \"center\" and \"size\"");
    Vec3 s{0.f};
    detail::ReadFloats(*center, c, &box.center.x, 3, "[x, y, z]");
    // Content gives full edge lengths while Box stores half of them: a size of [2, 4, 6] gives
    // extents (1, 2, 3). A size that fails to read leaves the extents alone.
    if (detail::ReadFloats(*size, c, &s.x, 3, "[x, y, z]")) box.extents = s * 0.5f;
}

}  // namespace hearth
