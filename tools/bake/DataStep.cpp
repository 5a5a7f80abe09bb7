/*
 * Checks each unclaimed JSON file and copies its text as it stands, comments included, with one
 * job per file. A parse error or a repeated key throws, which fails that job alone.
 */
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Baker.h"
#include "bake/Steps.h"

namespace Bake {
namespace {

/// A repeated key is an error too: a parser would quietly drop one of the two values.
void CheckJson(const std::string& text) {
    using Event = nlohmann::json::parse_event_t;
    // One set of keys per open object, innermost last: {"a":{"x":1},"b":{"x":2}} passes, while
    // {"x":1,"x":2} throws.
    std::vector<std::set<std::string>> openObjects;
    const auto watchKeys = [&](int, Event event, const nlohmann::json& parsed) {
        if (event == Event::object_start) openObjects.emplace_back();
        if (event == Event::object_end) openObjects.pop_back();
        if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw std::runtime_error(fmt::format("the key {} occurs twice in one object", parsed.dump()));
        }
        return true;
    };
    std::ignore = nlohmann::json::parse(text, watchKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace

void AddDataJobs(Baker& baker) {
    for (const std::string& path : baker.Claim("", ".json")) {
        // Holds the path by value, since the job runs after this loop has ended.
        const auto run = [path](JobFiles& files) {
            const std::string text = files.Read(path);
            CheckJson(text);
            files.Write(path, text);
        };
        baker.Add({.Name = path, .Run = run});
    }
}

}  // namespace Bake
