#pragma once
// 32 numbered layers with names, and which pairs of them collide. Layer masks pick layers for queries.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hearth {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    /// Layer 0 is "Default"; every pair collides.
    PhysicsLayers();

    /// An out-of-range layer is a reported error and changes nothing.
    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const;
    /// -1 when no layer has the name.
    int Find(std::string_view name) const;
    /// The layers with these names; an unknown name is a reported error and adds nothing.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

    void SetCollides(int a, int b, bool collides);
    bool Collides(int a, int b) const;
    /// The layers that collide with this one.
    LayerMask CollisionMask(int layer) const;

private:
    std::array<std::string, kCount> names_;
    std::array<LayerMask, kCount> matrix_;
};

}  // namespace hearth
