#pragma once
// One hash over a run's end state: every live object's name, activity and local pose, and every saved value. Two
// runs with the same seed, clock and options give the same hash.

#include <cstdint>
#include <string>

namespace hearth {
class World;
class SettingsStore;
}  // namespace hearth

namespace playtest {

/// FNV-1a, 64 bits: small, and the same on every machine.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size);
    void Text(const std::string& text);
    void Float(float value);
    std::uint64_t Value() const { return hash_; }
    std::string Hex() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::string StateHash(const hearth::World& world, const hearth::SettingsStore* saves);

}  // namespace playtest
