#pragma once
// Named shader values. Names are looked up once into ids; materials, per-draw blocks and the renderer's global values
// all hold values by id. A draw reads a value from its block first, then its material, then the globals.

#include "platform/math/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hearth {

class Texture;

/// A shader property name as a small number; the same name gives the same id for the whole run.
using PropertyId = int;
PropertyId PropertyIdOf(std::string_view name);
const std::string& PropertyName(PropertyId id);

struct PropertyValue {
    enum class Type : std::uint8_t { Float, Vector, Texture };
    Type type = Type::Float;
    Vec4 vector{0.f};  ///< Float values live in x; colours are stored as written.
    std::shared_ptr<Texture> texture;
};

class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, Vec4 value);
    void SetColor(PropertyId id, Color value) { SetVector(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyIdOf(name), value); }
    void SetVector(std::string_view name, Vec4 value) { SetVector(PropertyIdOf(name), value); }
    void SetColor(std::string_view name, Color value) { SetVector(PropertyIdOf(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(PropertyIdOf(name), std::move(texture));
    }

    /// Null when the block does not hold the id.
    const PropertyValue* Find(PropertyId id) const;
    float GetFloat(PropertyId id, float fallback = 0.f) const;
    Vec4 GetVector(PropertyId id, Vec4 fallback = Vec4(0.f)) const;
    void Remove(PropertyId id);
    void Clear();
    /// Takes every value of `over`, in place of its own of the same names.
    void Merge(const PropertyBlock& over);
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    /// Changes on every change, so that the renderer can tell a block was edited; blocks with equal versions hold
    /// equal values (a copy keeps its original's).
    std::uint32_t Version() const { return version_; }

private:
    PropertyValue& Slot(PropertyId id);
    std::vector<std::pair<PropertyId, PropertyValue>> entries_;
    std::uint32_t version_ = 0;
};

}  // namespace hearth
