#pragma once

#include "platform/scene/ComponentType.h"

/// Makes trees of objects that are in no scene yet: from a template's file, or as the copy of another tree.
class TemplateBuilder final : public JsonReader {
public:
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    TemplateBuilder() : JsonReader(Mode::Asset) {}

    /// Throws an `AssetError` that names the file and the place in it.
    std::unique_ptr<SceneObject> Build(const std::string& resource);
    /// What a reference in the fields that are being read leads to.
    std::vector<SceneObject*> Resolve(std::string_view reference) const;

private:
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, Counterparts& counterparts);
    static void AddComponent(SceneObject& object, const ComponentType& type);

    std::unique_ptr<SceneObject> BuildTree(std::string name, const Json& json);
    void ReadAnchor(SceneObject& object, const Json& json);
    void ReadProperty(SceneObject& object, const std::string& key, const Json& value);
    void ReadComponents(SceneObject& object);
    SceneObject& ScopeOf(std::string_view file) const;

    std::unordered_map<const SceneObject*, const Json*> mSources;
    SceneObject* mCurrent = nullptr;
};
