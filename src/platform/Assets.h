#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Reflection.h"

/// A missing or malformed asset. Its message names the file and the place in it.
struct AssetError : std::runtime_error {
    AssetError(std::string_view file, std::string_view problem);
};

/// The baked assets, by resource path: the path below the asset folder without its ending, such as
/// "DataTable/ConfigAI". Main thread only.
namespace Assets {

/// The folder "assets" beside the running program, unless set otherwise.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path folder);

bool Exists(std::string_view resource, std::string_view ending = ".json");
/// The bytes of a file below the root, given with its ending.
std::string ReadFile(std::string_view file);
/// The resource paths of all files with that ending in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");

/// A JSON asset with its "extends", "with" and "repeat" worked out (see docs/engine.md).
Json Document(std::string_view resource);
/// Stands `text` in for a JSON asset that has not been loaded yet, or hides the asset when it is empty. For tests.
void Override(std::string_view resource, std::string text);

/// Where `Load` keeps what it has read.
std::any& CacheEntry(std::type_index type, std::string_view resource);

/// A data asset, read strictly and once: every caller gets the same object.
template <class T>
std::shared_ptr<T> Load(std::string_view resource) {
    std::any& cached = CacheEntry(typeid(T), resource);
    if (!cached.has_value()) {
        try {
            cached = std::make_shared<T>(FromJson<T>(Document(resource), JsonReader::Mode::Asset));
        } catch (const JsonError& error) {
            throw AssetError(std::string(resource) + ".json", error.what());
        }
    }
    return std::any_cast<std::shared_ptr<T>>(cached);
}

}  // namespace Assets

/// A field that refers to a data asset by its resource path.
template <class T>
void ReadJson(const Json& json, std::shared_ptr<T>& asset, JsonReader&) {
    asset = json.IsNull() ? nullptr : Assets::Load<std::remove_const_t<T>>(json.AsString());
}
