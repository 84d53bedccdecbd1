#pragma once
// Float values of a component that clips may drive, registered by component type and name, so that any module can
// offer its own (a material's tint strength, a UI element's alpha or fill) without the animation module knowing it.
// A clip track names one as "Type.name":
//
//     HEARTH_COMPONENT(Gauge);
//     HEARTH_ANIMATABLE(Gauge, fill);                               // a float member
//     [[maybe_unused]] static const bool kAlpha = Animatable::Add<Gauge>(
//         "alpha", [](const Gauge& g) { return g.Alpha(); }, [](Gauge& g, float v) { g.SetAlpha(v); });

#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace hearth {

struct AnimatableFloat {
    const ComponentType* type = nullptr;
    std::string name;
    std::function<float(const Component&)> get;
    std::function<void(Component&, float)> set;
};

struct Animatable {
    template <class T>
    static bool Add(std::string name, std::function<float(const T&)> get, std::function<void(T&, float)> set) {
        AnimatableFloat property;
        property.type = &ComponentTypeOf<T>();
        property.name = std::move(name);
        property.get = [get = std::move(get)](const Component& c) { return get(static_cast<const T&>(c)); };
        property.set = [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); };
        Register(std::move(property));
        return true;
    }
    template <class T>
    static bool Add(std::string name, float T::* member) {
        return Add<T>(
            std::move(name), [member](const T& c) { return c.*member; }, [member](T& c, float v) { c.*member = v; });
    }

    /// By the type's content name ("Gauge") and the value's name.
    static const AnimatableFloat* Find(std::string_view typeName, std::string_view name);
    /// The value of that name on exactly this component's type.
    static const AnimatableFloat* Find(const ComponentType& type, std::string_view name);

private:
    static void Register(AnimatableFloat property);
};

}  // namespace hearth

/// Offers a float member of a component to clips under its own name. Once, in the type's .cpp.
#define HEARTH_ANIMATABLE(T, member)                                     \
    [[maybe_unused]] static const bool hearthAnimatable_##T##_##member = \
        ::hearth::Animatable::Add<T>(#member, &T::member)
