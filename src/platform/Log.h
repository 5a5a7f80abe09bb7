#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The debug log, on standard error. Any thread may write to it.
namespace Log {

enum class Level {
    Debug,
    Info,
    Warning,
    /// Something went wrong that the game expects and copes with.
    Error,
    /// An exception escaped from a component. The game goes on, but tests and playtests fail.
    Fault,
};

void Write(Level level, std::string_view text);
/// Messages below this level are not printed. Listeners still hear them.
void SetThreshold(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every message for as long as it lives, on the thread that wrote it and one at a time.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback mCallback;
};

}  // namespace Log
