/*
 * Gives each property name a number in one registry for the whole process, and keeps a block's
 * values in a vector sorted by that number. Find, Slot and Remove search it by halves, so the
 * order must hold. The setters and Merge write through Slot, which also gives the block a new
 * version.
 */
#include "platform/render/property_block.h"

#include "platform/render/texture.h"

#include <algorithm>
#include <unordered_map>

namespace hearth {

namespace {

// `names` is indexed by id and `ids` is its reverse. Entries are never removed, so an id stays
// valid.
struct Registry {
    std::unordered_map<std::string, PropertyId> ids;
    std::vector<std::string> names;
};

// Built on first use, so static initialisers elsewhere can already ask for ids.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

PropertyId PropertyIdOf(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.ids.find(std::string(name));
    if (it != r.ids.end()) return it->second;
    // The next free index is the id: the first name gets 0, the third gets 2.
    PropertyId id = static_cast<PropertyId>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into the registry's vector and holds only until a new name is added. Ids
// out of range give "?".
const std::string& PropertyName(PropertyId id) {
    static const std::string unknown = "?";
    const Registry& r = TheRegistry();
    return id >= 0 && id < static_cast<PropertyId>(r.names.size()) ? r.names[id] : unknown;
}

namespace {
// One count for all blocks: a block assigned from another takes its version, so equal versions mean equal values.
std::uint32_t NextVersion() {
    static std::uint32_t last = 0;
    return ++last;
}
}  // namespace

void PropertyBlock::Merge(const PropertyBlock& over) {
    for (const auto& [id, value] : over.entries_) Slot(id) = value;
}

// Finds or inserts the entry and counts as a change even if the caller writes the same value. With
// ids 2 and 7 present, 5 goes between them. The reference lasts until the next insertion or
// removal.
PropertyValue& PropertyBlock::Slot(PropertyId id) {
    version_ = NextVersion();
    // Blocks are small (a handful of values), so a sorted vector beats a map.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const auto& entry, PropertyId key) { return entry.first < key; });
    if (it == entries_.end() || it->first != id) it = entries_.insert(it, {id, PropertyValue{}});
    return it->second;
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    PropertyValue& v = Slot(id);
    v.type = PropertyValue::Type::Float;
    v.vector = Vec4(value, 0.f, 0.f, 0.f);
    // Drops the texture this id may have held, so the block does not keep it alive.
    v.texture.reset();
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    PropertyValue& v = Slot(id);
    v.type = PropertyValue::Type::Vector;
    v.vector = value;
    v.texture.reset();
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    PropertyValue& v = Slot(id);
    // The old vector stays in place, but the getters check the type and return their fallback for
    // a texture.
    v.type = PropertyValue::Type::Texture;
    v.texture = std::move(texture);
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const auto& entry, PropertyId key) { return entry.first < key; });
    return it != entries_.end() && it->first == id ? &it->second : nullptr;
}

float PropertyBlock::GetFloat(PropertyId id, float fallback) const {
    const PropertyValue* v = Find(id);
    // A vector read as a float gives its x; GetVector on a float of 0.5 gives (0.5, 0, 0, 0).
    return v && v->type != PropertyValue::Type::Texture ? v->vector.x : fallback;
}

Vec4 PropertyBlock::GetVector(PropertyId id, Vec4 fallback) const {
    const PropertyValue* v = Find(id);
    return v && v->type != PropertyValue::Type::Texture ? v->vector : fallback;
}

void PropertyBlock::Remove(PropertyId id) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const auto& entry, PropertyId key) { return entry.first < key; });
    // Removing an absent id keeps the version, so the block does not look edited.
    if (it != entries_.end() && it->first == id) {
        entries_.erase(it);
        version_ = NextVersion();
    }
}

void PropertyBlock::Clear() {
    entries_.clear();
    version_ = NextVersion();
}

}  // namespace hearth
