#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

struct NullHandleError : std::logic_error {
    explicit NullHandleError(const std::type_info& pointerType);
};

/// Anything that a `Handle` can refer to. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

private:
    template <class>
    friend class Handle;

    /// A counter that outlives the entity, and moves on when the entity goes.
    std::uint64_t* mGeneration;
};

/// A reference that owns nothing and reads as null once its target is destroyed. Using a null handle throws.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : mTarget(target) {
        if (!target) return;
        mCounter = static_cast<const Entity*>(target)->mGeneration;
        mGeneration = *mCounter;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The target, or null. The pointer is not to be kept beyond the end of the frame.
    T* Get() const { return mCounter && *mCounter == mGeneration ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) throw NullHandleError(typeid(T*));
        return target;
    }

    /// The same target as a `U`, or null if it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mTarget = nullptr;
    const std::uint64_t* mCounter = nullptr;
    std::uint64_t mGeneration = 0;
};
