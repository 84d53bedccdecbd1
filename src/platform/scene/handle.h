#pragma once
// Handles in place of pointers: an index and a generation into the world's slot tables. A handle whose target was
// destroyed reads as empty; dereferencing it throws DeadHandle, which the frame loop reports and which ends only the
// callback that used it.

#include <compare>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace hearth {

class Object;
class Component;

/// Thrown when an empty or dead handle is dereferenced.
class DeadHandle : public std::logic_error {
public:
    explicit DeadHandle(const std::string& what) : std::logic_error(what) {}
};

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 never names a live slot.
    bool operator==(const SlotId&) const = default;
    auto operator<=>(const SlotId&) const = default;
};

namespace detail {
Object* ResolveObject(SlotId id);
Component* ResolveComponent(SlotId id);
SlotId SlotOf(const Object* object);
SlotId SlotOf(const Component* component);
[[noreturn]] void ThrowDead(const char* typeName);
std::string Demangle(const char* name);
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : id_(target ? detail::SlotOf(target) : SlotId{}) {}  // NOLINT: implicit by design
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.Id()) {}  // NOLINT: upcast

    /// The target, or nullptr when it is gone.
    T* Get() const {
        if (id_.generation == 0) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return detail::ResolveObject(id_);
        } else {
            return static_cast<T*>(detail::ResolveComponent(id_));
        }
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { id_ = {}; }

    SlotId Id() const { return id_; }
    static Handle FromId(SlotId id) {
        Handle h;
        h.id_ = id;
        return h;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }
    friend auto operator<=>(const Handle& a, const Handle& b) { return a.id_ <=> b.id_; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) detail::ThrowDead(typeid(T).name());
        return target;
    }
    SlotId id_;
};

/// Downcast of a component handle; empty when the target is not a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& handle) {
    return Handle<U>(dynamic_cast<U*>(handle.Get()));
}

}  // namespace hearth

template <class T>
struct std::hash<hearth::Handle<T>> {
    std::size_t operator()(const hearth::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t(h.Id().index) << 32) | h.Id().generation);
    }
};
