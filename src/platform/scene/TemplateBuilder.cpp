/*
 * Builds object trees in two passes, because fields may refer to objects anywhere in the tree.
 * From a file, BuildTree first makes all objects and empty components and notes each object's JSON
 * in mSources; ReadComponents then fills the fields, with mCurrent as the object that references
 * start from. Copy works alike: CopyTree makes the objects and pairs old with new, and only then
 * are component fields copied.
 */
#include "platform/scene/TemplateBuilder.h"

#include <fmt/format.h>

#include "platform/Assets.h"
#include "platform/core/Composition.h"
#include "platform/scene/Layers.h"

namespace {

struct AnchorPreset {
    std::string_view Name;
    Vec4 Anchors;
};

// The four numbers are min x, min y, max x and max y, as ReadAnchor splits them. "top-edge" thus
// runs from (0, 1) to (1, 1): the full width, at the top.
const AnchorPreset ANCHOR_PRESETS[] = {
    {"centre", {0.5f, 0.5f, 0.5f, 0.5f}}, {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"top-edge", {0, 1, 1, 1}},           {"bottom-edge", {0, 0, 1, 0}},
    {"left-edge", {0, 0, 0, 1}},          {"right-edge", {1, 0, 1, 1}},
    {"across", {0, 0.5f, 1, 0.5f}},       {"down", {0.5f, 0, 0.5f, 1}},
};

const Json::Object& ComponentsOf(const Json& object) {
    static const Json::Object none;
    const Json* components = object.Find("components");
    return components ? components->AsObject() : none;
}

void Follow(SceneObject& from, std::string_view path, std::vector<SceneObject*>& found) {
    if (path.empty()) return found.push_back(&from);
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Without a slash the rest must be empty: npos + 1 wraps to 0, which would give the whole path
    // again and never end.
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step == ".") return Follow(from, rest, found);
    if (step == "**") {
        Follow(from, rest, found);
        // The children get the whole path, still starting with "**", so that the search goes on
        // below them.
        for (SceneObject& child : from.Children()) Follow(child, path, found);
        return;
    }

    const bool isPattern = step.ends_with('*');
    for (SceneObject& child : from.Children()) {
        if (isPattern ? !child.Name.starts_with(step.substr(0, step.size() - 1)) : child.Name != step) continue;
        Follow(child, rest, found);
        // Only the first child of that name is tried, even if the rest of the path leads nowhere
        // beneath it.
        if (!isPattern) break;
    }
}

}  // namespace

std::vector<SceneObject*> ResolveReference(const Json& json, JsonReader& reader) {
    const auto* builder = dynamic_cast<TemplateBuilder*>(&reader);
    if (!builder) throw JsonError("only an object template can refer to objects");
    return builder->Resolve(json.AsString());
}

std::unique_ptr<SceneObject> TemplateBuilder::Build(const std::string& resource) {
    // mSources points into this document, so it must live until ReadComponents is through.
    const Json document = Assets::Document(resource);
    try {
        const Json* name = document.Find("name");
        // Without a name in the file the last part of the path serves: "Menu/Button" gives
        // "Button". With no slash, npos + 1 is 0 and the whole path is used.
        auto root = BuildTree(name ? name->AsString() : resource.substr(resource.rfind('/') + 1), document);
        // Only now does everything exist that a field may refer to.
        ReadComponents(*root);
        return root;
    } catch (const std::runtime_error& error) {
        // A throw skips the Leave calls, so Place() still tells where reading stopped.
        throw AssetError(resource + ".json", fmt::format("at {}: {}", Place(), error.what()));
    }
}

std::unique_ptr<SceneObject> TemplateBuilder::BuildTree(std::string name, const Json& json) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    mSources[object.get()] = &json;
    // Anchors and pivot are set before the other properties, whatever the order of keys in the
    // file, so that insets and the like meet the final anchors.
    ReadAnchor(*object, json);
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "children") continue;
        Enter(key);
        ReadProperty(*object, key, value);
        Leave();
    }

    if (const Json* children = json.Find("children")) {
        for (const Json& source : children->AsArray()) {
            Enter(source.At("name").AsString());
            SceneObject& child = object->Adopt(BuildTree(source.At("name").AsString(), source));
            // The index counts among the siblings adopted so far: the third child with index 0
            // goes before the first two, and later ones are still added after this.
            if (const Json* index = source.Find("index")) child.SetSiblingIndex(static_cast<int>(index->AsInteger()));
            Leave();
        }
    }
    return object;
}

void TemplateBuilder::ReadAnchor(SceneObject& object, const Json& json) {
    if (const Json* anchor = json.Find("anchor")) {
        Vec4 anchors;
        if (anchor->IsString()) {
            const auto* preset = std::ranges::find(ANCHOR_PRESETS, anchor->AsString(), &AnchorPreset::Name);
            if (preset == std::end(ANCHOR_PRESETS)) ThrowUnknown("anchor", anchor->AsString());
            anchors = preset->Anchors;
        } else {
            Read("anchor", *anchor, anchors);
        }
        object.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
        // A named preset also puts the pivot in the middle of its anchors: "top-left" gives (0, 1)
        // and "fill" gives (0.5, 0.5). Anchors written as numbers leave the pivot alone. A "pivot"
        // in the file is read afterwards and so wins over both.
        if (anchor->IsString()) object.SetPivot((object.mAnchorMin + object.mAnchorMax) / 2.0f);
    }
    if (const Json* pivot = json.Find("pivot")) Read("pivot", *pivot, object.mPivot);
}

void TemplateBuilder::ReadProperty(SceneObject& object, const std::string& key, const Json& value) {
    if (key == "active") {
        object.mIsActive = value.AsBool();
    } else if (key == "layer") {
        object.Layer = LayerNumber(value.AsString());
    } else if (key == "tag") {
        object.Tag = value.AsString();
    } else if (key == "position") {
        ReadJson(value, object.mOffset, *this);
    } else if (key == "angle") {
        object.mAngle = value.AsFloat();
    } else if (key == "scale") {
        ReadJson(value, object.mScale, *this);
    } else if (key == "size") {
        ReadJson(value, object.mExtraSize, *this);
    } else if (key == "inset") {
        Vec4 insets;
        ReadJson(value, insets, *this);
        object.SetInsets(insets.x, insets.y, insets.z, insets.w);
    } else if (key == "components") {
        for (const auto& [typeName, fields] : value.AsObject()) {
            const ComponentType* type = ComponentType::Find(typeName);
            if (!type) ThrowUnknown("component", typeName);
            // Only creates the component. Its fields wait for ReadComponents, which relies on this
            // order of creation.
            AddComponent(object, *type);
        }
    } else if (key != "name" && key != "anchor" && key != "pivot" && key != "index" && key != SCOPES_KEY) {
        // The keys excepted above are handled elsewhere, so anything that gets here is a mistake
        // in the file and stops the build.
        ThrowUnknown("property", key);
    }
}

void TemplateBuilder::AddComponent(SceneObject& object, const ComponentType& type) {
    Component& component = *object.mComponents.emplace_back(type.Create());
    component.mObject = &object;
    component.mType = &type;
}

void TemplateBuilder::ReadComponents(SceneObject& object) {
    mCurrent = &object;
    // Components are matched with their JSON by position, not by type. This holds because
    // ReadProperty added them in the order of the same JSON object, so nothing else may add or
    // reorder components between the two passes.
    for (auto next = object.mComponents.begin(); const auto& [typeName, source] : ComponentsOf(*mSources.at(&object))) {
        Component& component = **next++;
        Enter(typeName);
        // A copy, since "enabled" is taken out below: it belongs to the component itself, and the
        // type's reader gets only the other fields.
        Json fields = source;
        if (const Json* enabled = source.Find("enabled")) Read("enabled", *enabled, component.mIsEnabled);
        std::erase_if(fields.AsObject(), [](const auto& field) { return field.first == "enabled"; });
        component.mType->Read(fields, component, *this);
        Leave();
    }
    // Children come after the object's own components, so mCurrent need not be put back when the
    // recursion returns.
    for (SceneObject& child : object.Children()) {
        Enter(child.Name);
        ReadComponents(child);
        Leave();
    }
}

// A reference is "@", a file, "|" and a path. "@Menu|List/Row*" starts at the scope of "Menu" and
// follows "List/Row*". A path that begins with "." starts at the current object instead, and the
// file is then not looked at. The result is never empty, as finding nothing throws.
std::vector<SceneObject*> TemplateBuilder::Resolve(std::string_view reference) const {
    const auto bar = reference.find('|');
    if (!reference.starts_with('@') || bar == reference.npos)
        throw JsonError("expected a reference such as \"@Child\"");
    const std::string_view path = reference.substr(bar + 1);

    std::vector<SceneObject*> found;
    Follow(path.starts_with('.') ? *mCurrent : ScopeOf(reference.substr(1, bar - 1)), path, found);
    if (found.empty()) ThrowUnknown("object", path);
    return found;
}

// Climbs from the current object to the nearest one whose JSON lists the file among its scopes, so
// the inner of two nested uses of one file wins.
SceneObject& TemplateBuilder::ScopeOf(std::string_view file) const {
    for (SceneObject* object = mCurrent; object; object = object->mParent) {
        const Json* scopes = mSources.at(object)->Find(SCOPES_KEY);
        if (scopes && scopes->Find(file)) return *object;
    }
    throw JsonError(fmt::format("\"{}\" holds references, so only an object can extend it", file));
}

std::unique_ptr<SceneObject> TemplateBuilder::Copy(const SceneObject& original) {
    Counterparts counterparts;
    auto copy = CopyTree(original, counterparts);
    for (const auto& [from, to] : counterparts) {
        // The map holds objects as well as components; the cast passes over the objects, which
        // CopyTree has already copied in full.
        if (const auto* component = dynamic_cast<const Component*>(from)) {
            component->mType->CopyFields(*component, static_cast<Component&>(*to), counterparts);
        }
    }
    return copy;
}

std::unique_ptr<SceneObject> TemplateBuilder::CopyTree(const SceneObject& original, Counterparts& counterparts) {
    auto copy = std::make_unique<SceneObject>(original.Name);
    counterparts[&original] = copy.get();
    copy->Tag = original.Tag;
    copy->Layer = original.Layer;
    copy->mIsActive = original.mIsActive;
    copy->mOffset = original.mOffset;
    copy->mScale = original.mScale;
    copy->mAngle = original.mAngle;
    copy->mIsHalfTurned = original.mIsHalfTurned;
    copy->mAnchorMin = original.mAnchorMin;
    copy->mAnchorMax = original.mAnchorMax;
    copy->mPivot = original.mPivot;
    copy->mExtraSize = original.mExtraSize;

    for (const Component& component : original.Components()) {
        // A component without a type can be neither created nor have its fields copied here, so
        // the copy lacks it.
        if (!component.mType) continue;
        AddComponent(*copy, *component.mType);
        copy->mComponents.back()->mIsEnabled = component.mIsEnabled;
        counterparts[&component] = copy->mComponents.back().get();
    }
    for (const SceneObject& child : original.Children()) copy->Adopt(CopyTree(child, counterparts));
    return copy;
}
