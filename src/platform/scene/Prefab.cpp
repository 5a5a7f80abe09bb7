/*
 * Keeps one entry for each template path, so a Prefab is just a pointer and two with the same path
 * are equal. Naming a template checks that it exists; Loaded builds it on first use. ForgetAll
 * empties the entries but leaves them in the map, so existing Prefabs stay valid.
 */
#include "platform/scene/Prefab.h"

#include "platform/Assets.h"
#include "platform/Time.h"
#include "platform/core/Immortal.h"
#include "platform/scene/TemplateBuilder.h"

struct Prefab::Entry {
    std::string Resource;
    std::unique_ptr<SceneObject> Root;
    std::vector<std::function<void()>> Preloads;
    std::int64_t PreloadedInFrame = -1;
};

auto& Prefab::Entries() {
    // Never destroyed, since every `Prefab` points at its entry.
    static Immortal<std::map<std::string, Entry, std::less<>>> entries;
    return *entries;
}

Prefab::Prefab(std::string_view resource) {
    auto found = Entries().find(resource);
    if (found == Entries().end()) {
        if (!Assets::Exists(resource)) throw AssetError(std::string(resource) + ".json", "there is no such template");
        found = Entries().emplace(resource, Entry{std::string(resource)}).first;
    }
    // A map's elements stay where they are as others are added, so the pointer holds.
    mEntry = &found->second;
}

const std::string& Prefab::Resource() const {
    static const std::string none;
    return mEntry ? mEntry->Resource : none;
}

const SceneObject& Prefab::Root() const {
    return *Loaded().Root;
}

void Prefab::Preload() const {
    // Once a frame at most, which also ends the circle of templates that refer to each other.
    if (!mEntry || std::exchange(mEntry->PreloadedInFrame, Time::Frame()) == Time::Frame()) return;
    for (const auto& preload : Loaded().Preloads) preload();
}

Prefab::Entry& Prefab::Loaded() const {
    if (!mEntry) throw std::logic_error("a template that is not set was used");
    if (!mEntry->Root) {
        TemplateBuilder builder;
        // If the build throws, Root stays empty and the next use tries again.
        mEntry->Root = builder.Build(mEntry->Resource);
        mEntry->Preloads = std::move(builder.Preloads);
    }
    return *mEntry;
}

void Prefab::ForgetAll() {
    for (auto& [resource, entry] : Entries()) {
        entry.Root.reset();
        entry.Preloads.clear();
        // Otherwise a Preload later in the same frame would do nothing.
        entry.PreloadedInFrame = -1;
    }
}

void ReadJson(const Json& json, Prefab& prefab, JsonReader& reader) {
    prefab = json.IsNull() ? Prefab() : Prefab(json.AsString());
    // Captured by value, since the field may have moved or gone by the time this runs. An unset
    // prefab preloads nothing.
    reader.Preloads.push_back([prefab] { prefab.Preload(); });
}
