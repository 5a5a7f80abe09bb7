#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/framework/Utility.h"

namespace Tessaro::UI {

/// What a screen is opened with, by position: `{"Title", "Text", nullptr, [this] { Retry(); }}`. Any text is kept as
/// a `std::string`, anything callable without arguments as an `Action`, and every other value as its own type.
class MenuParams {
public:
    class Param {
    public:
        Param(std::nullptr_t) {}
        template <class T>
        Param(T value) {
            if constexpr (std::convertible_to<T, std::string_view>) {
                mValue = std::string(value);
            } else if constexpr (std::invocable<T>) {
                mValue = Action(std::move(value));
            } else {
                mValue = std::move(value);
            }
        }

    private:
        friend class MenuParams;

        std::any mValue;
    };

    MenuParams() = default;
    MenuParams(std::initializer_list<Param> params) : mParams(params) {}

    void Add(Param param) { mParams.push_back(std::move(param)); }
    int Count() const { return static_cast<int>(mParams.size()); }
    /// Whether there are at least `count`. If not, logs that `screen` has too few.
    bool Require(int count, std::string_view screen) const;

    /// Null when there is no such parameter, or it is of another type.
    template <class T>
    const T* Find(int index) const {
        return index < Count() ? std::any_cast<T>(&mParams.at(index).mValue) : nullptr;
    }

    /// Throws when there is no such parameter, or it is of another type.
    template <class T>
    const T& Get(int index) const {
        const T* value = Find<T>(index);
        if (!value) ThrowMismatch(index, typeid(T));
        return *value;
    }

    template <class T>
    T GetOr(int index, T fallback) const {
        const T* value = Find<T>(index);
        return value ? *value : fallback;
    }

    const std::string& TextAt(int index) const { return Get<std::string>(index); }
    /// Empty for whatever is no action.
    Action ActionAt(int index) const { return GetOr<Action>(index, nullptr); }

private:
    [[noreturn]] static void ThrowMismatch(int index, const std::type_info& wanted);

    std::vector<Param> mParams;
};

}  // namespace Tessaro::UI

using Tessaro::UI::MenuParams;
