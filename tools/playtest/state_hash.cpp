/*
 * Folds the scene's object trees, then the saved values, into one running 64-bit hash and returns
 * it as hex text. Each step builds on the hash so far, so the order of feeding is part of the
 * result: changing it, or adding a field, changes every hash.
 */
#include "state_hash.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

#include <fmt/format.h>
#include <cstring>

namespace playtest {

void Hasher::Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 0x100000001b3ull;
    }
}

void Hasher::Text(const std::string& text) {
    std::uint64_t size = text.size();
    Bytes(&size, sizeof size);  // so that "ab"+"c" and "a"+"bc" differ
    Bytes(text.data(), text.size());
}

void Hasher::Float(float value) {
    if (value == 0.f) value = 0.f;  // -0 and 0 are the same pose
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Bytes(&bits, sizeof bits);
}

// Padded with zeros to 16 digits, so the text has the same length for every value.
std::string Hasher::Hex() const { return fmt::format("{:016x}", hash_); }

namespace {
// Feeds an object before its children, depth first. Activity and pose are the object's own, not
// inherited, so moving a parent changes what the parent feeds in but not what its children do.
void HashObject(Hasher& hasher, const hearth::Object& object) {
    hasher.Text(object.Name());
    const bool active = object.ActiveSelf();
    hasher.Bytes(&active, sizeof active);
    const hearth::Vec3 p = object.LocalPosition(), s = object.LocalScale();
    const hearth::Quat r = object.LocalRotation();
    for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) hasher.Float(v);
    // The count marks where a subtree ends: without it, A holding B and C would feed the same
    // bytes as A holding B with C as B's child.
    std::uint64_t children = object.ChildCount();
    hasher.Bytes(&children, sizeof children);
    for (const hearth::Handle<hearth::Object>& child : object.Children())
        if (const hearth::Object* c = child.Get()) HashObject(hasher, *c);
}
}  // namespace

std::string StateHash(const hearth::World& world, const hearth::SettingsStore* saves) {
    Hasher hasher;
    for (const hearth::Handle<hearth::Object>& root : world.Roots())
        if (const hearth::Object* object = root.Get()) HashObject(hasher, *object);
    // Null saves add nothing, which leaves a hash of the scene alone.
    if (saves) {
        for (const std::string& key : saves->Keys()) {  // Keys() is sorted
            hasher.Text(key);
            // Numbers go in as their raw 8 bytes; any other type is read as text, with its length
            // in front.
            switch (saves->TypeOf(key)) {
                case hearth::SettingType::Int: {
                    std::int64_t v = saves->GetInt(key);
                    hasher.Bytes(&v, sizeof v);
                    break;
                }
                case hearth::SettingType::Real: {
                    double v = saves->GetReal(key);
                    hasher.Bytes(&v, sizeof v);
                    break;
                }
                default:
                    hasher.Text(saves->GetText(key));
                    break;
            }
        }
    }
    return hasher.Hex();
}

}  // namespace playtest
