#pragma once

#include "platform/Reflection.h"
#include "platform/scene/SceneObject.h"

/// Refers to an object template by its resource path, or to none. As a field it is checked to exist when it is read;
/// the template itself is read when it is first needed.
class Prefab {
public:
    Prefab() = default;
    /// Throws an `AssetError` when there is no such template.
    explicit Prefab(std::string_view resource);

    explicit operator bool() const { return mEntry != nullptr; }
    bool operator==(const Prefab&) const = default;
    const std::string& Resource() const;

    /// A new object with the template's local values, under `parent` or at the top of the active scene. If it is
    /// active, its components have woken when this returns.
    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = nullptr) const { return Root().Clone(parent); }
    /// The template's own object, for looking at. It is in no scene and never wakes, and lasts until `ForgetAll`.
    const SceneObject& Root() const;
    /// Reads the template now, with the art, sounds and templates that it refers to, so that its first use is smooth.
    void Preload() const;

    /// Lets go of every template that has been read, and so of the skeletons that only they held. Each is read again
    /// when it is next used. Objects made from them are not touched.
    static void ForgetAll();

private:
    struct Entry;
    /// Every template that has been named, by its resource path.
    static auto& Entries();
    Entry& Loaded() const;

    Entry* mEntry = nullptr;
};

void ReadJson(const Json& json, Prefab& prefab, JsonReader& reader);
