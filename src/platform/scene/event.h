#pragma once
// Typed events. Listeners are called in subscription order; subscribing or unsubscribing during a call is safe
// (a listener added during a call is first called by the next one). A listener owned by a component ends with it.
//
//     static Event<bool> OnDive;
//     OnDive.Subscribe(this, &Roll::Dive);      // ends when this component is destroyed
//     OnDive.Unsubscribe(this, &Roll::Dive);
//     OnDive(true);

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace hearth {

template <class... Args>
class Event {
public:
    using Key = std::array<unsigned char, 24>;

    /// A component's own operation; unsubscribed with the same pair, or when the component is gone.
    template <class T, class... Params>
    void Subscribe(T* owner, void (T::*method)(Params...)) {
        Add(owner, MakeKey(owner, method), [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class T, class... Params>
    void Unsubscribe(T* owner, void (T::*method)(Params...)) {
        Remove(MakeKey(owner, method));
    }
    /// A callable owned by a component (or by nobody, with nullptr). Returns an id for Unsubscribe.
    std::uint64_t Subscribe(const Component* owner, std::function<void(Args...)> call) {
        Key key{};
        std::uint64_t id = nextId_++;
        std::memcpy(key.data(), &id, sizeof(id));
        Add(owner, key, std::move(call));
        return id;
    }
    void Unsubscribe(std::uint64_t id) {
        Key key{};
        std::memcpy(key.data(), &id, sizeof(id));
        Remove(key);
    }
    /// Every listener owned by this component.
    void UnsubscribeAll(const Component* owner) {
        Handle<Component> handle(owner);
        for (Listener& l : listeners_)
            if (l.owned && l.owner == handle) l.removed = true;
        Compact();
    }
    void Clear() {
        for (Listener& l : listeners_) l.removed = true;
        Compact();
    }

    void operator()(Args... args) { Invoke(args...); }
    void Invoke(Args... args) {
        ++depth_;
        std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            if (listeners_[i].owned && !listeners_[i].owner) {
                listeners_[i].removed = true;  // Its owner is gone.
                continue;
            }
            std::function<void(Args...)> call = listeners_[i].call;
            try {
                call(args...);
            } catch (const std::exception& error) {
                log::Error("An event listener failed: {}", error.what());
            }
        }
        --depth_;
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Listener& l : listeners_)
            if (!l.removed && (!l.owned || l.owner)) ++n;
        return n;
    }
    bool Empty() const { return ListenerCount() == 0; }

private:
    struct Listener {
        Key key;
        Handle<Component> owner;
        bool owned;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    template <class T, class M>
    static Key MakeKey(T* owner, M method) {
        static_assert(sizeof(M) + sizeof(T*) <= sizeof(Key));
        // The owner's address, then the method: never equal to an id key, whose bytes after the first 8 are zero.
        Key key{};
        std::memcpy(key.data() + 8, &method, sizeof(M));
        const void* address = owner;
        std::memcpy(key.data(), &address, sizeof(address));
        return key;
    }
    void Add(const Component* owner, const Key& key, std::function<void(Args...)> call) {
        listeners_.push_back({key, Handle<Component>(owner), owner != nullptr, std::move(call), false});
    }
    void Remove(const Key& key) {
        for (Listener& l : listeners_)
            if (!l.removed && l.key == key) {
                l.removed = true;
                break;
            }
        Compact();
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed || (l.owned && !l.owner); });
    }

    std::vector<Listener> listeners_;
    int depth_ = 0;
    std::uint64_t nextId_ = 1;
};

}  // namespace hearth
