/*
 * Turns JSON text into Json values and back. The library's parser sends events to Builder, which
 * keeps the open containers on a stack and puts a finished value into the one around it. Dump goes
 * the other way by recursion through DumpValue. The typed accessors share Expect, which throws a
 * JsonError if the value is of another kind. Objects hold their members as a sequence of pairs, so
 * the order of the file is kept and lookups run from front to back.
 */
#include "platform/Json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// Builds a `Json` from the parser's events.
class Builder {
public:
    Json Result;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        // A number too large for a signed integer, such as 9223372036854775808, becomes a double
        // instead of wrapping round to a negative one.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // The null is a placeholder that Add overwrites when the value arrives. A name that occurs
        // twice gives two members, of which Find returns the first.
        mOpen.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // Cuts off the bracketed identifier with which the library's messages begin.
        const std::string_view what = error.what();
        throw JsonError(std::string(what.substr(what.find("] ") + 2)));
    }

private:
    // Values are copied and freed recursively, so hostile nesting could exhaust the stack.
    static constexpr std::size_t MAX_DEPTH = 128;

    bool Open(Json container) {
        // 128 containers may be open at once; the next one throws.
        if (mOpen.size() == MAX_DEPTH) throw JsonError("nested too deeply");
        mOpen.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, since Add puts the value into
        // whatever is on top, which then is the parent.
        Json done = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(std::move(done));
    }

    bool Add(Json value) {
        if (mOpen.empty()) {
            // With no container open, the value is the whole document.
            Result = std::move(value);
        } else if (mOpen.back().IsArray()) {
            mOpen.back().AsArray().push_back(std::move(value));
        } else {
            mOpen.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    std::vector<Json> mOpen;
};

void DumpString(std::string_view text, std::string& out) {
    out += '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            out += {'\\', letter};
        } else if (letter == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            out += letter;
        }
    }
    out += '"';
}

void DumpNumber(double value, std::string& out) {
    // JSON has no word for these, and a text that cannot be read back would cost the whole record.
    if (!std::isfinite(value)) value = 0;
    const std::string digits = fmt::format("{}", value);
    out += digits;
    // A whole value such as 3 is written as 3.0, so that it is read back as a double and not as an
    // integer.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

void DumpValue(const Json& json, std::string& out) {
    if (json.IsObject()) {
        out += '{';
        for (const char* separator = ""; const auto& [key, value] : json.AsObject()) {
            out += std::exchange(separator, ",");
            DumpString(key, out);
            out += ':';
            DumpValue(value, out);
        }
        out += '}';
    } else if (json.IsArray()) {
        out += '[';
        for (const char* separator = ""; const Json& value : json.AsArray()) {
            out += std::exchange(separator, ",");
            DumpValue(value, out);
        }
        out += ']';
    } else if (json.IsString()) {
        DumpString(json.AsString(), out);
    } else if (json.IsInteger()) {
        // Taking the integer directly keeps digits that a double would lose above 2 to the power
        // of 53.
        out += std::to_string(json.AsInteger());
    } else if (json.IsNumber()) {
        DumpNumber(json.AsNumber(), out);
    } else {
        out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }
}

// Variant is deduced with its constness, so one function serves the const and the mutable
// accessors.
template <class T, class Variant>
auto& Expect(Variant& value, const char* what) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw JsonError(fmt::format("expected {}", what));
    return *held;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : mValue(value) {}
Json::Json(std::int64_t value) : mValue(value) {}
Json::Json(double value) : mValue(value) {}
// Without this overload a literal would turn into a bool, as a pointer converts to bool before it
// converts to std::string. The pointer must not be null.
Json::Json(const char* value) : mValue(std::string(value)) {}
Json::Json(std::string value) : mValue(std::move(value)) {}
Json::Json(Array value) : mValue(std::move(value)) {}
Json::Json(Object value) : mValue(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    // Text left over after the value is an error, while comments are skipped. The result needs no
    // check because parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.Result);
}

std::string Json::Dump() const {
    std::string out;
    DumpValue(*this, out);
    return out;
}

bool Json::AsBool() const {
    return Expect<bool>(mValue, "true or false");
}

std::int64_t Json::AsInteger() const {
    return Expect<std::int64_t>(mValue, "a whole number");
}

double Json::AsNumber() const {
    // Whole numbers are accepted as numbers, but not the other way round: AsInteger throws for
    // 3.0.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(mValue, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(mValue, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(mValue, "a list");
}

Json::Array& Json::AsArray() {
    return Expect<Array>(mValue, "a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(mValue, "an object");
}

Json::Object& Json::AsObject() {
    return Expect<Object>(mValue, "an object");
}

const Json* Json::Find(std::string_view key) const {
    // Other kinds have no members, so callers may ask any value without checking its kind first.
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) throw JsonError(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json& Json::operator[](std::string_view key) {
    // A null turns into an object on first use, so target[a][b] builds both levels. Other kinds
    // that are not objects throw in AsObject.
    if (IsNull()) mValue = Object();
    for (auto& [name, value] : AsObject()) {
        if (name == key) return value;
    }
    return AsObject().emplace_back(key, Json()).second;
}

bool Json::operator==(const Json& other) const {
    // The kind counts as well, so 1 and 1.0 differ, and so do objects with the same members in
    // another order.
    return mValue == other.mValue;
}
