#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order. Asking for the wrong type throws a `JsonError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws a `JsonError` that gives the line and the column.
    static Json Parse(std::string_view text);
    /// The compact text, with numbers at full precision.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
    bool IsBool() const { return std::holds_alternative<bool>(mValue); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(mValue); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(mValue); }
    bool IsString() const { return std::holds_alternative<std::string>(mValue); }
    bool IsArray() const { return std::holds_alternative<Array>(mValue); }
    bool IsObject() const { return std::holds_alternative<Object>(mValue); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that name; null when it is absent or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member of that name, which must exist.
    const Json& At(std::string_view key) const;
    /// The member of that name, added when absent. A null value becomes an object first.
    Json& operator[](std::string_view key);

    bool operator==(const Json&) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> mValue;
};
