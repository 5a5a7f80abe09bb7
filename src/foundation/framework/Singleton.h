#pragma once

#include "platform/Scene.h"
#include "platform/core/Faults.h"

namespace Tessaro {

/// A plain object that is made on first use and lasts as long as the process.
template <class T>
class Singleton {
public:
    static T& instance() {
        static T singleton;
        return singleton;
    }
    static T& I() { return instance(); }
};

/// A component that is looked for in the open scenes on first use, and made in the active scene if there is none.
/// Main thread only.
template <class T>
class SingletonMono : public Behaviour {
public:
    static T& instance() {
        if (!singleton) singleton = Scenes::FindFirst<T>();
        if (!singleton) {
            const std::string name = TypeName(typeid(T));
            singleton = SceneObject::Create("[@" + name.substr(name.rfind(':') + 1) + "]")->template Add<T>();
        }
        return *singleton;
    }
    static T& I() { return instance(); }

    /// Whether `instance` has been asked and its answer still exists. This neither searches nor creates.
    static bool IsInstanceValid() { return static_cast<bool>(singleton); }

private:
    static inline Handle<T> singleton;
};

/// A component that is known from the moment it wakes until it is destroyed, and null otherwise. Of two, the first
/// to wake counts.
template <class T>
class ManualSingletonMono : public Behaviour {
public:
    static Handle<T> instance() { return sInstance; }
    static Handle<T> I() { return sInstance; }

protected:
    void OnWake() override {
        if (!sInstance) sInstance = static_cast<T*>(this);
    }

private:
    static inline Handle<T> sInstance;
};

}  // namespace Tessaro

using Tessaro::ManualSingletonMono;
using Tessaro::Singleton;
using Tessaro::SingletonMono;
