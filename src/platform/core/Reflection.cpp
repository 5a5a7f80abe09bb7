/*
 * Turns parsed JSON into plain values, with one ReadJson overload per target type, and keeps the
 * path that an error message can name. Vectors, and colours given as lists, go through ReadVector,
 * which leaves the length check to ReadAxes. A wrong count of numbers or an unknown colour ends in
 * a JsonError.
 */
#include "platform/Reflection.h"

#include <fmt/format.h>

namespace {

void ReadAxes(const Json& json, std::span<float> axes, std::size_t fewest) {
    // A lone number goes to every axis, so 2 read into a Vec3 gives (2, 2, 2).
    if (json.IsNumber()) {
        std::ranges::fill(axes, json.AsFloat());
        return;
    }
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() < fewest || numbers.size() > axes.size()) {
        throw JsonError(fmt::format("expected {} numbers", axes.size()));
    }
    // Axes past the end of a shorter list keep what the caller put in them.
    std::ranges::transform(numbers, axes.begin(), &Json::AsFloat);
}

template <class V>
void ReadVector(const Json& json, V& vector, std::size_t fewest) {
    std::array<float, V::length()> axes;
    // The current values go in first, so a Vec3 of (1, 2, 3) that reads [7, 8] becomes (7, 8, 3).
    // A throw from ReadAxes leaves the vector as it was.
    for (int i = 0; i < V::length(); ++i) axes[i] = vector[i];
    ReadAxes(json, axes, fewest);
    for (int i = 0; i < V::length(); ++i) vector[i] = axes[i];
}

}  // namespace

void JsonReader::Enter(std::string_view step) {
    mPlace.emplace_back(step);
}

void JsonReader::Leave() {
    // Skipped when a read throws between Enter and Leave, so Place still names the failing step in
    // the handler.
    mPlace.pop_back();
}

std::string JsonReader::Place() const {
    return mPlace.empty() ? "the top" : fmt::format("{}", fmt::join(mPlace, "/"));
}

void ThrowUnknown(std::string_view what, std::string_view name) {
    throw JsonError(fmt::format("unknown {} \"{}\"", what, name));
}

void ReadJson(const Json& json, Json& value, JsonReader&) {
    value = json;
}

void ReadJson(const Json& json, bool& value, JsonReader&) {
    value = json.AsBool();
}

void ReadJson(const Json& json, float& value, JsonReader&) {
    value = json.AsFloat();
}

void ReadJson(const Json& json, double& value, JsonReader&) {
    value = json.AsNumber();
}

void ReadJson(const Json& json, std::string& value, JsonReader&) {
    value = json.AsString();
}

void ReadJson(const Json& json, Vec2& value, JsonReader&) {
    ReadVector(json, value, 2);
}

void ReadJson(const Json& json, Vec3& value, JsonReader&) {
    ReadVector(json, value, 2);
}

void ReadJson(const Json& json, Vec4& value, JsonReader&) {
    ReadVector(json, value, 4);
}

void ReadJson(const Json& json, Color& value, JsonReader&) {
    if (json.IsArray()) {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour.
        Vec4 channels(1);
        ReadVector(json, channels, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> color = Color::FromHex(json.AsString());
    if (!color) ThrowUnknown("colour", json.AsString());
    value = *color;
}
