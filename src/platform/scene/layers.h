#pragma once
// The 32 object layers by name; content names them once (physics masks and camera masks use them).

#include <string>
#include <string_view>

namespace hearth::layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;

/// -1 when no layer has the name.
int Find(std::string_view name);
const std::string& Name(int layer);
void SetName(int layer, std::string name);
/// Back to the built-in names, so that tests are independent.
void Reset();
inline constexpr unsigned Bit(int layer) { return 1u << layer; }
inline constexpr unsigned kAll = 0xFFFFFFFFu;

}  // namespace hearth::layers
