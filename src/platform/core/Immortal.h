#pragma once

/// A static that is never destroyed, for what other statics still use while the process ends.
template <class T>
class Immortal {
public:
    Immortal() : mValue() {}
    ~Immortal() {}

    T& operator*() { return mValue; }

private:
    union {
        T mValue;
    };
};
