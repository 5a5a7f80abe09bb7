/*
 * Flattens a JSON asset into one document by laying files over each other, the extended file first
 * and the object that extends it on top. ApplyFile marks a file's references and fills in its
 * parameters, then Apply walks it recursively over the target and enters ApplyFile again at a
 * nested "extends". Lists are unrolled only during that walk, after the file's parameters are in.
 * The reader keeps track of the place, which Compose puts in front of an error.
 */
#include "platform/core/Composition.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "platform/Assets.h"

namespace {

// A text that the visit turns into a list or object is not entered, so texts inside an inserted
// value are not visited in the same pass.
template <class Visit>
void ForEachString(Json& json, const Visit& visit) {
    if (json.IsString()) {
        visit(json);
    } else if (json.IsArray()) {
        for (Json& element : json.AsArray()) ForEachString(element, visit);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject()) ForEachString(member.second, visit);
    }
}

// A letter must follow the dollar sign, so "$5" and a lone "$" are plain text.
bool IsParameter(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

/// Replaces "$name" by that parameter's value, and "{$name}" inside a text by its text.
void Substitute(Json& document, const Json& parameters) {
    ForEachString(document, [&](Json& json) {
        if (json.AsString().find('$') == std::string::npos) return;
        std::string text = json.AsString();
        // A text that is nothing but a parameter takes the value with its kind: with size 3,
        // "$size" becomes the number 3, but "{$size}px" becomes the text "3px". Unknown names stay
        // as they are, because "$i" and "$n" are filled in later by Unroll.
        if (const Json* value = IsParameter(text) ? parameters.Find(text.substr(1)) : nullptr) {
            json = *value;
            return;
        }
        for (const auto& [name, value] : parameters.AsObject()) {
            const std::string mark = "{$" + name + "}";
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                const std::string piece = value.IsString() ? value.AsString() : value.Dump();
                text.replace(at, mark.size(), piece);
                // Goes on behind the inserted piece, so a value that contains its own mark cannot
                // loop for ever.
                at += piece.size();
            }
        }
        json = std::move(text);
    });
}

/// The elements of a list, with each that says "repeat" multiplied.
Json::Array Unroll(const Json& list) {
    Json::Array elements;
    for (const Json& element : list.AsArray()) {
        const Json* repeat = element.Find("repeat");
        if (!repeat) {
            elements.push_back(element);
            continue;
        }
        // A list repeats the element once per entry, with the entry's members as parameters; a
        // number repeats it that often, and zero or less drops it. With 3, "$i" runs 0, 1, 2 and
        // "$n" 1, 2, 3.
        const std::int64_t count = repeat->IsArray() ? std::ssize(repeat->AsArray()) : repeat->AsInteger();
        for (std::int64_t i = 0; i < count; ++i) {
            Json parameters = repeat->IsArray() ? repeat->AsArray()[i] : Json();
            parameters["i"] = i;
            parameters["n"] = i + 1;
            Substitute(elements.emplace_back(element), parameters);
        }
    }
    return elements;
}

class Composer {
public:
    explicit Composer(const DocumentSource& source) : mSource(source) {}

    std::string Place() const { return mReader.Place(); }

    /// Lays a whole file over `target`.
    void ApplyFile(Json& target, std::string_view resource, Json document, const Json* arguments) {
        // Only files still being applied are in mFiles, so two objects may extend the same file,
        // while a circle is caught.
        if (std::ranges::count(mFiles, resource) > 0) throw JsonError(fmt::format("\"{}\" extends itself", resource));

        bool hasReferences = false;
        ForEachString(document, [&](Json& json) {
            if (!json.AsString().starts_with('@')) return;
            // In the file ui/Menu, "@Panel/Title" becomes "@ui/Menu|Panel/Title". This has to come
            // before Substitute: arguments were already marked with the file that passed them, and
            // would otherwise be marked a second time.
            json = fmt::format("@{}|{}", resource, json.AsString().substr(1));
            hasReferences = true;
        });

        const Json* defaults = document.Find("params");
        Json parameters = defaults ? *defaults : Json(Json::Object());
        if (arguments) {
            for (const auto& [name, value] : arguments->AsObject()) {
                // A file takes only arguments that its "params" declares, so a misspelt one is an
                // error. A default of null is enough to declare it.
                if (!parameters.Find(name)) ThrowUnknown("parameter", name);
                parameters[name] = value;
            }
        }
        Substitute(document, parameters);

        mFiles.emplace_back(resource);
        Apply(target, document);
        mFiles.pop_back();
        // Files extended by the same object have added their own names by now, so one object can
        // list several.
        if (hasReferences) target[SCOPES_KEY][resource] = true;
    }

private:
    void Apply(Json& target, const Json& source) {
        if (source.IsObject()) {
            if (const Json* base = source.Find("extends")) {
                // The base goes in first so that the object's own members win: over a base with w
                // 1 and h 2, a w of 5 gives w 5 and h 2.
                ApplyFile(target, base->AsString(), Fetch(base->AsString()), source.Find("with"));
            } else if (source.Find("with")) {
                throw JsonError("\"with\" needs \"extends\"");
            }
            ApplyMembers(target, source);
        } else if (source.IsArray()) {
            // A list replaces the inherited one as a whole.
            target = Json::Array();
            for (const Json& element : Unroll(source)) {
                Json& added = target.AsArray().emplace_back();
                ApplyAt(std::to_string(target.AsArray().size() - 1), added, element);
            }
        } else {
            // Both kinds of substitution are done by now, so a name still standing here is one
            // that nobody defined.
            if (source.IsString() && IsParameter(source.AsString())) ThrowUnknown("parameter", source.AsString());
            target = source;
        }
    }

    void ApplyAt(std::string_view step, Json& target, const Json& source) {
        // An exception skips Leave, so the steps down to the fault are still entered when Compose
        // asks for Place().
        mReader.Enter(step);
        Apply(target, source);
        mReader.Leave();
    }

    void ApplyMembers(Json& target, const Json& source) {
        // An inherited text, number or null gives way to an object.
        if (!target.IsArray() && !target.IsObject()) target = Json::Object();
        for (const auto& member : source.AsObject()) {
            const auto& [key, value] = member;
            // These members steer the composition and do not reach the result.
            if (key == "extends" || key == "with" || key == "params" || key == "repeat") continue;
            if (target.IsArray()) {
                ApplyAt(key, Element(target.AsArray(), key), value);
            } else if (value.IsNull()) {
                // A null member removes the inherited one instead of storing null.
                std::erase_if(target.AsObject(), [&](const auto& held) { return held.first == member.first; });
            } else if (key == "children") {
                ApplyChildren(target, value);
            } else {
                ApplyAt(key, target[key], value);
            }
        }
    }

    void ApplyChildren(Json& parent, const Json& list) {
        // Only inherited children are merged with: two new ones of one name are two objects.
        const std::size_t inherited = Children(parent).size();
        for (const Json& source : Unroll(list)) {
            // The name may be a path: "Panel/Title" means the child Title of Panel. The objects on
            // the way must exist, but the last one is added if it does not.
            const std::string& path = source.At("name").AsString();
            Json* holder = &parent;
            std::string_view name = path;
            for (auto slash = name.find('/'); slash != name.npos; slash = name.find('/')) {
                holder = FindChild(Children(*holder), name.substr(0, slash));
                if (!holder) ThrowUnknown("object", path);
                name.remove_prefix(slash + 1);
            }

            Json::Array& siblings = Children(*holder);
            // Two new children "Coin" directly in this list stay two objects, whereas a second
            // "Panel/Coin" is laid over the first, since below another holder the search covers
            // its whole list.
            Json* child = FindChild(std::span(siblings).first(holder == &parent ? inherited : siblings.size()), name);
            if (!child) child = &siblings.emplace_back();
            // This also copies the whole path into "name", so the last part is put back
            // afterwards.
            ApplyAt(path, *child, source);
            (*child)["name"] = std::string(name);
        }
    }

    // Returns a copy, because ApplyFile rewrites the document it is given and the source's own
    // must stay unchanged.
    Json Fetch(const std::string& resource) const {
        try {
            return mSource(resource);
        } catch (const AssetError& error) {
            throw JsonError(error.what());
        }
    }

    static Json::Array& Children(Json& object) {
        Json& children = object["children"];
        if (children.IsNull()) children = Json::Array();
        return children.AsArray();
    }

    static Json* FindChild(std::span<Json> children, std::string_view name) {
        const auto found =
            std::ranges::find_if(children, [&](Json& child) { return child["name"].AsString() == name; });
        return found == children.end() ? nullptr : &*found;
    }

    /// An object laid over a list changes single elements, by their number.
    static Json& Element(Json::Array& list, const std::string& key) {
        // The list's size is an invalid index, and from_chars leaves it alone when the key has no
        // leading digits or overflows, so such keys fail the check below.
        std::size_t index = list.size();
        std::from_chars(key.data(), key.data() + key.size(), index);
        if (index >= list.size()) ThrowUnknown("element", key);
        return list[index];
    }

    const DocumentSource& mSource;
    std::vector<std::string> mFiles;
    JsonReader mReader{JsonReader::Mode::Asset};
};

}  // namespace

Json Compose(std::string_view resource, const Json& document, const DocumentSource& source) {
    Composer composer(source);
    Json result;
    try {
        composer.ApplyFile(result, resource, document, nullptr);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("at {}: {}", composer.Place(), error.what()));
    }
    return result;
}
