#pragma once

#include <unordered_map>

#include "platform/Reflection.h"
#include "platform/scene/SceneObject.h"

/// From the objects and components of an original to their counterparts in its copy.
using Counterparts = std::unordered_map<const Entity*, Entity*>;

/// The objects that a reference in a template leads to: one, or any number where its path holds a "*".
std::vector<SceneObject*> ResolveReference(const Json& json, JsonReader& reader);

/// The object itself, or its component of that type.
template <class T>
Handle<T> ReferenceInto(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>) {
        return &object;
    } else {
        const Handle<T> component = object.Get<T>();
        if (!component) throw JsonError("\"" + object.Name + "\" has no component of the type that the field needs");
        return component;
    }
}

template <class T>
void ReadJson(const Json& json, Handle<T>& handle, JsonReader& reader) {
    handle = nullptr;
    if (json.IsNull()) return;
    const std::vector<SceneObject*> objects = ResolveReference(json, reader);
    if (objects.size() != 1) throw JsonError("expected a reference to one object");
    handle = ReferenceInto<T>(*objects.front());
}

template <class T>
void ReadJson(const Json& json, std::vector<Handle<T>>& handles, JsonReader& reader) {
    if (json.IsArray()) return ReadElements(json, handles, reader);
    handles.clear();
    for (SceneObject* object : ResolveReference(json, reader)) handles.push_back(ReferenceInto<T>(*object));
}

template <class T>
void RemapHandles(Handle<T>& handle, const Counterparts& counterparts) {
    const auto found = counterparts.find(handle.Get());
    if (found != counterparts.end()) handle = static_cast<T*>(found->second);
}

template <class T>
void RemapHandles([[maybe_unused]] T& value, [[maybe_unused]] const Counterparts& counterparts) {
    if constexpr (Described<T>) {
        ForEachField<T>([&](const char*, auto field) { RemapHandles(value.*field, counterparts); });
    } else if constexpr (requires { *value.data(); }) {
        for (auto& element : value) RemapHandles(element, counterparts);
    }
}

/// How templates make, read and copy the components of one class. See `REGISTER_COMPONENT`.
class ComponentType {
public:
    /// Null for a type that is not registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);

    virtual std::unique_ptr<Component> Create() const = 0;
    virtual void Read(const Json& fields, Component& component, JsonReader& reader) const = 0;
    virtual void CopyFields(const Component& from, Component& to, const Counterparts& counterparts) const = 0;

protected:
    ComponentType(std::string_view name, const std::type_info& type);
    ~ComponentType() = default;
};

template <class T>
class ComponentTypeOf final : public ComponentType {
public:
    explicit ComponentTypeOf(std::string_view name) : ComponentType(name, typeid(T)) {}

    std::unique_ptr<Component> Create() const override { return std::make_unique<T>(); }

    void Read(const Json& fields, Component& component, JsonReader& reader) const override {
        ReadFields(fields, static_cast<T&>(component), reader);
    }

    void CopyFields(const Component& from, Component& to, const Counterparts& counterparts) const override {
        ForEachField<T>([&](const char*, auto field) {
            RemapHandles(static_cast<T&>(to).*field = static_cast<const T&>(from).*field, counterparts);
        });
    }
};

/// Lets templates name a component class. It goes in the class's source file, inside its namespace. The class must
/// be described; one without authored fields as `BOOST_DESCRIBE_STRUCT(Name, (), ())`.
#define REGISTER_COMPONENT(Name) static const ComponentTypeOf<Name> sTypeOf##Name(#Name);
