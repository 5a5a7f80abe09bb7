#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Random.h"

/// The text with a few stretches of it dropped, doubled or overwritten by any byte.
inline std::string Garbled(std::string text, RandomGenerator& random) {
    for (int edits = random.Int(1, 5); edits > 0 && !text.empty(); --edits) {
        const int at = random.Int(0, static_cast<int>(text.size())), length = random.Int(1, 9);
        switch (random.Int(0, 3)) {
            case 0: text.erase(at, length); break;
            case 1: text.insert(at, text.substr(at, length)); break;
            default: text[at] = static_cast<char>(random.Int(0, 256));
        }
    }
    return text;
}

inline void CollectValues(Json& json, std::vector<Json*>& values) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) CollectValues(values.emplace_back(&element)[0], values);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject()) CollectValues(values.emplace_back(&member.second)[0], values);
    }
}

/// The document with one of its values, at any depth, replaced by an awkward one. It is still well-formed, so it gets
/// past the parser to whatever makes sense of it.
inline Json WithAwkwardValue(Json document, RandomGenerator& random) {
    static const Json awkward = Json::Parse(R"([0, -1, 1, 7, 30, 1000, 2147483647, -2147483648, 9223372036854775807,
        0.5, 1e300, -1e300, null, true, "", "x", "-1", [], [-1], [99, 99, 99], [null], {}])");
    std::vector<Json*> values;
    CollectValues(document, values);
    const auto pick = [&](auto& list) -> auto& {
        return list.at(random.Int(0, static_cast<int>(list.size())));
    };
    Json& value = *pick(values);
    value = pick(awkward.AsArray());
    return document;
}
