#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/Json.h"
#include "platform/Math.h"
#include "platform/core/OrderedMap.h"

// One description of a type's fields (BOOST_DESCRIBE_STRUCT, or BOOST_DESCRIBE_CLASS for private ones) or of an
// enum's names (BOOST_DESCRIBE_ENUM) serves saved records, tables and templates. A type with a form of its own
// overloads `ReadJson`, and `ToJson` if it is saved.

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, pointerToMember)` for each described field of `T`, those of its described bases first.
template <Described T, class Visit>
void ForEachField(Visit&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(field.name, field.pointer); });
}

/// The name of an enum's value as it is written in the code; "" for a value that has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

/// The state of one reading: how strict it is, and where in the document it stands.
class JsonReader {
public:
    enum class Mode {
        /// Unknown fields are errors, and enums are given by name.
        Asset,
        /// Unknown fields are skipped, and enums are integers.
        Saved,
    };

    explicit JsonReader(Mode mode) : mMode(mode) {}
    virtual ~JsonReader() = default;

    bool IsStrict() const { return mMode == Mode::Asset; }

    /// Reads one field or element. If that throws, `Place` still names it.
    template <class T>
    void Read(std::string_view step, const Json& json, T& value) {
        Enter(step);
        ReadJson(json, value, *this);
        Leave();
    }

    void Enter(std::string_view step);
    void Leave();
    /// The way from the top of the document to what is being read, such as "records/3/name".
    std::string Place() const;

    /// What has to be loaded before the value can be used without a hitch. References to heavy assets add to it.
    std::vector<std::function<void()>> Preloads;

private:
    Mode mMode;
    std::vector<std::string> mPlace;
};

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name);

void ReadJson(const Json& json, Json& value, JsonReader&);
void ReadJson(const Json& json, bool& value, JsonReader&);
void ReadJson(const Json& json, float& value, JsonReader&);
void ReadJson(const Json& json, double& value, JsonReader&);
void ReadJson(const Json& json, std::string& value, JsonReader&);
/// A vector is a list of numbers, or one number for every axis. A `Vec3` may leave out z, which keeps its value.
void ReadJson(const Json& json, Vec2& value, JsonReader&);
void ReadJson(const Json& json, Vec3& value, JsonReader&);
void ReadJson(const Json& json, Vec4& value, JsonReader&);
void ReadJson(const Json& json, Color& value, JsonReader&);

template <std::integral T>
void ReadJson(const Json& json, T& value, JsonReader&) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("the number is out of range");
    value = static_cast<T>(json.AsInteger());
}

template <class E>
requires std::is_enum_v<E>
void ReadJson(const Json& json, E& value, JsonReader& reader) {
    if constexpr (DescribedEnum<E>) {
        if (reader.IsStrict()) {
            const std::string& name = json.AsString();
            if (!boost::describe::enum_from_string(name.c_str(), value)) ThrowUnknown("value", name);
            return;
        }
    }
    std::underlying_type_t<E> number{};
    ReadJson(json, number, reader);
    value = static_cast<E>(number);
}

/// Tells an absent value from an empty one.
template <class T>
void ReadJson(const Json& json, std::optional<T>& value, JsonReader& reader) {
    value.reset();
    if (!json.IsNull()) ReadJson(json, value.emplace(), reader);
}

template <class T>
void ReadElements(const Json& json, std::vector<T>& values, JsonReader& reader) {
    values.clear();
    for (const Json& element : json.AsArray()) {
        T value{};
        reader.Read(std::to_string(values.size()), element, value);
        values.push_back(std::move(value));
    }
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& values, JsonReader& reader) {
    ReadElements(json, values, reader);
}

template <class T, std::size_t N>
void ReadJson(const Json& json, std::array<T, N>& values, JsonReader& reader) {
    if (json.AsArray().size() != N) throw JsonError("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) reader.Read(std::to_string(i), json.AsArray()[i], values[i]);
}

template <class T, class Less>
void ReadJson(const Json& json, std::map<std::string, T, Less>& values, JsonReader& reader) {
    values.clear();
    for (const auto& [key, member] : json.AsObject()) reader.Read(key, member, values[key]);
}

template <class Key, class Value>
void ReadJson(const Json& json, OrderedMap<Key, Value>& map, JsonReader& reader) {
    std::vector<Key> keys;
    std::vector<Value> values;
    for (const auto& [name, member] : json.AsObject()) {
        if (name == "_keys") reader.Read(name, member, keys);
        if (name == "_values") reader.Read(name, member, values);
    }
    if (keys.size() != values.size()) throw JsonError("there must be as many keys as values");
    map.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) map[keys[i]] = std::move(values[i]);
}

/// Reads the described fields that `json` names. The others keep their values.
template <Described T>
void ReadFields(const Json& json, T& record, JsonReader& reader) {
    for (const auto& member : json.AsObject()) {
        bool known = false;
        ForEachField<T>([&](std::string_view name, auto field) {
            if (name != member.first) return;
            known = true;
            if (reader.IsStrict() || !member.second.IsNull()) reader.Read(name, member.second, record.*field);
        });
        if (!known && reader.IsStrict()) ThrowUnknown("field", member.first);
    }
}

template <Described T>
void ReadJson(const Json& json, T& record, JsonReader& reader) {
    ReadFields(json, record, reader);
}

/// The saved form of a value: fields in the order of their description, enums as integers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Described<T>) {
        Json::Object members;
        ForEachField<T>([&](const char* name, auto field) {
            if (Json member = ToJson(value.*field); !member.IsNull()) members.emplace_back(name, std::move(member));
        });
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { typename T::Entry; }) {
        Json::Array keys, values;
        for (const auto& entry : value) {
            keys.push_back(ToJson(entry.first));
            values.push_back(ToJson(entry.second));
        }
        return Json::Object{{"_keys", std::move(keys)}, {"_values", std::move(values)}};
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else {
        Json::Array elements;
        for (const typename T::value_type& element : value) elements.push_back(ToJson(element));
        return elements;
    }
}

/// Reads a whole document into a `T`. The `JsonError` that it may throw names the place of the fault.
template <class T>
T FromJson(const Json& json, JsonReader::Mode mode) {
    JsonReader reader(mode);
    T value{};
    try {
        ReadJson(json, value, reader);
    } catch (const std::runtime_error& error) {
        throw JsonError("at " + reader.Place() + ": " + error.what());
    }
    return value;
}

/// Reads a saved record from its text. A field that the text lacks keeps its default.
template <class T>
T ParseRecord(std::string_view text) {
    return FromJson<T>(Json::Parse(text), JsonReader::Mode::Saved);
}
