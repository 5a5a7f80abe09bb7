/*
 * Finds, reads and parses asset files below a root folder, with texts held in memory taking
 * precedence over the disk. Document parses a resource and gives it to Compose together with Base,
 * which supplies the extended files from a cache. The functions share one State, built at first
 * use.
 */
#include "platform/Assets.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/Composition.h"

AssetError::AssetError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("asset {}: {}", file, problem)) {}

namespace Assets {
namespace {

struct State {
    std::filesystem::path Root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::map<std::string, std::string, std::less<>> Overrides;
    /// Files that others extend, of which a screen may use one dozens of times.
    std::map<std::string, Json, std::less<>> Bases;
    std::map<std::pair<std::type_index, std::string>, std::any> Loaded;
};

State& GetState() {
    static State state;
    return state;
}

Json Parse(std::string_view resource) {
    const std::string file = fmt::format("{}.json", resource);
    try {
        return Json::Parse(ReadFile(file));
    } catch (const JsonError& error) {
        // The parser does not know which file it reads, so the name is added here.
        throw AssetError(file, error.what());
    }
}

const Json& Base(std::string_view resource) {
    auto& bases = GetState().Bases;
    const auto found = bases.find(resource);
    // Parse runs before anything is stored, so a file that fails leaves no entry. Map nodes do not
    // move, and references handed out earlier stay valid.
    return (found != bases.end() ? found : bases.emplace(resource, Parse(resource)).first)->second;
}

}  // namespace

const std::filesystem::path& Root() {
    return GetState().Root;
}

void SetRoot(std::filesystem::path folder) {
    GetState().Root = std::move(folder);
}

bool Exists(std::string_view resource, std::string_view ending) {
    const std::string file = fmt::format("{}{}", resource, ending);
    const auto& overrides = GetState().Overrides;
    // An override with an empty text hides the file: it counts as missing even if it is on disk.
    if (const auto found = overrides.find(file); found != overrides.end()) return !found->second.empty();
    std::error_code ignored;
    return std::filesystem::is_regular_file(Root() / file, ignored);
}

std::string ReadFile(std::string_view file) {
    if (!Exists(file, "")) throw AssetError(file, fmt::format("there is no such file in {}", Root().string()));
    const auto& overrides = GetState().Overrides;
    if (const auto found = overrides.find(file); found != overrides.end()) return found->second;

    std::ifstream stream(Root() / file, std::ios::binary);
    if (!stream) throw AssetError(file, "it cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> resources;
    std::error_code missing;
    // A missing folder gives an empty list. The ending is compared with its dot, so with ".json"
    // the file ui/Menu.json is listed as "ui/Menu".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root() / folder, missing)) {
        if (entry.path().extension() != ending) continue;
        resources.push_back(entry.path().lexically_relative(Root()).replace_extension().string());
    }
    // Directories are walked in no particular order.
    std::ranges::sort(resources);
    return resources;
}

Json Document(std::string_view resource) {
    try {
        // Faults in an extended file arrive as a JsonError too, and are reported under the
        // resource asked for.
        return Compose(resource, Parse(resource), Base);
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}.json", resource), error.what());
    }
}

void Override(std::string_view resource, std::string text) {
    GetState().Overrides[fmt::format("{}.json", resource)] = std::move(text);
}

std::any& CacheEntry(std::type_index type, std::string_view resource) {
    // The first request adds an empty entry. The type is part of the key, so one resource can be
    // held in several forms.
    return GetState().Loaded[{type, std::string(resource)}];
}

}  // namespace Assets
