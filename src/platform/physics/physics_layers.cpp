/*
 * Keeps a table of 32 layer names and one 32-bit collision mask per layer. Names resolve to
 * numbers by a linear search, and numbers to bits, which is how a list of names becomes a query
 * mask. Setters report a bad layer and leave the tables alone, while getters given a bad number
 * quietly answer an empty name, false or 0.
 */
#include "platform/physics/physics_layers.h"

#include "platform/base/log.h"

namespace hearth {

namespace {
bool InRange(int layer, const char* what) {
    if (layer >= 0 && layer < PhysicsLayers::kCount) return true;
    log::Error("physics: {} got layer {}, outside 0..31", what, layer);
    return false;
}
}  // namespace

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    matrix_.fill(kAllLayers);
}

void PhysicsLayers::SetName(int layer, std::string name) {
    if (InRange(layer, "SetName")) names_[layer] = std::move(name);
}

const std::string& PhysicsLayers::Name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[layer] : none;
}

int PhysicsLayers::Find(std::string_view name) const {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

LayerMask PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int layer = Find(name);
        if (layer < 0) {
            log::Error("physics: no layer is named '{}'", name);
            continue;
        }
        // With layers 0 and 3 named in the list, this builds 1 | 8 = 9.
        mask |= LayerBit(layer);
    }
    return mask;
}

void PhysicsLayers::SetCollides(int a, int b, bool collides) {
    if (!InRange(a, "SetCollides") || !InRange(b, "SetCollides")) return;
    // The matrix stays symmetric, so either side may be asked.
    if (collides) {
        matrix_[a] |= LayerBit(b);
        matrix_[b] |= LayerBit(a);
    } else {
        matrix_[a] &= ~LayerBit(b);
        matrix_[b] &= ~LayerBit(a);
    }
}

bool PhysicsLayers::Collides(int a, int b) const {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return (matrix_[a] & LayerBit(b)) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const { return layer >= 0 && layer < kCount ? matrix_[layer] : 0; }

}  // namespace hearth
