#pragma once

#include "platform/Reflection.h"
#include "platform/tween/Ease.h"

/// A value over time. Assets write each key as [time, value], or as [time, value, ease] to say how it is reached.
template <class T>
struct Curve {
    struct Key {
        float Time = 0;
        T Value{};
        Ease Easing = Ease::Linear;
    };

    /// In order of time.
    std::vector<Key> Keys;

    /// The first key holds before it and the last after it. A curve without keys gives `otherwise`.
    T At(float time, const T& otherwise) const {
        if (Keys.empty()) return otherwise;
        const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
        if (next == Keys.begin()) return next->Value;
        const Key& last = next[-1];
        if (next == Keys.end()) return last.Value;
        return last.Value +
               (next->Value - last.Value) * Eased(next->Easing, (time - last.Time) / (next->Time - last.Time));
    }
};

template <class T>
void ReadJson(const Json& json, Curve<T>& curve, JsonReader& reader) {
    curve.Keys.clear();
    for (const Json& source : json.AsArray()) {
        const Json::Array& parts = source.AsArray();
        if (parts.size() != 2 && parts.size() != 3) throw JsonError("a key is [time, value] or [time, value, ease]");
        typename Curve<T>::Key key{parts[0].AsFloat()};
        if (!curve.Keys.empty() && key.Time < curve.Keys.back().Time) throw JsonError("keys must be in order of time");
        reader.Read(std::to_string(curve.Keys.size()), parts[1], key.Value);
        if (parts.size() == 3) reader.Read(std::to_string(curve.Keys.size()), parts[2], key.Easing);
        curve.Keys.push_back(key);
    }
}
