#pragma once
// The two ways the game keeps one of a kind:
//
//   Singleton<T>            one per scene (managers, screens): T::Instance() finds the scene's active T or makes
//                           "[T]"; a scene change leaves the next access to find or make the new scene's.
//   ZQ::SingletonGameObject one per run (the channel controller): made on first access, kept across scene loads.
//
// A subclass that overrides Awake calls the base's first.

#include "platform/base/statics.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <string>

namespace singleton_detail {
/// "[Brevano.AudioManager]" for Brevano::AudioManager: the type's full name, dotted.
template <class T>
std::string FullName() {
    std::string name = hearth::detail::Demangle(typeid(T).name());
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}
template <class T>
std::string ShortName() {
    std::string name = FullName<T>();
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}
}  // namespace singleton_detail

template <class T>
class Singleton : public hearth::Component {
public:
    static T& Instance() {
        (void)kReset;
        if (!_instance) {
            hearth::World& world = hearth::World::Current();
            if (T* found = world.FindFirst<T>()) {
                _instance = found;
                found->Setup();
            } else {
                hearth::Handle<hearth::Object> object = world.Create("[" + singleton_detail::FullName<T>() + "]");
                object->Add<T>();  // waking sets it up
            }
        }
        return *_instance;
    }

    void Awake() override {
        (void)kReset;
        if (_instance) return;  // a second one is neither set up nor removed
        _instance = static_cast<T*>(this);
        Setup();
    }

    virtual void Setup() = 0;

protected:
    static inline hearth::Handle<T> _instance;

private:
    static inline const bool kReset = hearth::statics::OnReset([] { _instance = {}; });
};

namespace ZQ {

template <class T>
class SingletonGameObject : public hearth::Component {
public:
    static T& inst() {
        (void)kReset;
        if (!_inst) {
            hearth::World& world = hearth::World::Current();
            std::vector<T*> others = world.FindAll<T>();
            hearth::Handle<hearth::Object> object = world.Create(singleton_detail::ShortName<T>());
            _inst = &object->Add<T>();
            world.KeepAcrossLoads(object);
            for (T* other : others) {
                other->Owner().SetActive(false);  // gone at once; the object itself goes at the frame's end
                world.Destroy(other->OwnerHandle());
            }
        }
        return *_inst;
    }

    void OnDestroy() override {
        if (_inst.Get() == this) _inst = {};
    }

protected:
    static inline hearth::Handle<T> _inst;

private:
    static inline const bool kReset = hearth::statics::OnReset([] { _inst = {}; });
};

}  // namespace ZQ
