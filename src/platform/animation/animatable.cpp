#include "platform/animation/animatable.h"

#include <deque>

namespace hearth {

namespace {
// A deque, so that pointers handed out stay valid as more types register.
std::deque<AnimatableFloat>& Properties() {
    static std::deque<AnimatableFloat> properties;
    return properties;
}
}  // namespace

void Animatable::Register(AnimatableFloat property) { Properties().push_back(std::move(property)); }

const AnimatableFloat* Animatable::Find(std::string_view typeName, std::string_view name) {
    // Type names are read here, not at registration: HEARTH_COMPONENT may name the type after this ran.
    for (const AnimatableFloat& p : Properties())
        if (p.name == name && p.type->name == typeName) return &p;
    return nullptr;
}

const AnimatableFloat* Animatable::Find(const ComponentType& type, std::string_view name) {
    for (const AnimatableFloat& p : Properties())
        if (p.type == &type && p.name == name) return &p;
    return nullptr;
}

}  // namespace hearth
