/*
 * Holds 32 layer names in one function-local static, built on first use, which lookups, renames
 * and Reset all share.
 */
#include "platform/scene/layers.h"
#include "platform/base/statics.h"

#include <array>

namespace hearth::layers {

namespace {
std::array<std::string, kCount> BuiltIn() {
    std::array<std::string, kCount> n;
    n[0] = "Default";
    n[2] = "IgnoreRaycast";
    n[5] = "UI";
    n[8] = "Moving";  // what walks and drives over a camera's kept picture of the rest
    return n;
}

std::array<std::string, kCount>& Names() {
    static std::array<std::string, kCount> names = BuiltIn();
    return names;
}
}  // namespace

// SetName accepts a name that another layer already has; the lowest index then wins.
int Find(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

const std::string& Name(int layer) {
    // Static because a reference is returned: an out-of-range layer needs a string that outlives
    // the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

void SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

void Reset() { Names() = BuiltIn(); }

}  // namespace hearth::layers

HEARTH_STATIC_RESET(::hearth::layers::Reset);
