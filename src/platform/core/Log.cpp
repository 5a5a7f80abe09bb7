/*
 * Writes log lines to standard error through spdlog and passes them on to the registered
 * listeners, under one lock.
 */
#include "platform/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

struct State {
    State() {
        Logger.set_pattern("%T.%e %^%l%$: %v");
        Logger.set_level(spdlog::level::info);
    }

    // This sink does no locking of its own, so Write takes the mutex around it.
    spdlog::logger Logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener::Callback*> Listeners;
    // Recursive, so that a listener may itself write to the log from its callback.
    std::recursive_mutex Mutex;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToLibrary(Level level) {
    // Indexed by the value of Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err, spdlog::level::critical};
    return LEVELS[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& state = GetState();
    const std::lock_guard lock(state.Mutex);
    state.Logger.log(ToLibrary(level), text);
    // The threshold holds only for the logger; listeners also get messages below it.
    for (const auto* listener : state.Listeners) (*listener)(level, text);
}

void SetThreshold(Level level) {
    GetState().Logger.set_level(ToLibrary(level));
}

Listener::Listener(Callback callback) : mCallback(std::move(callback)) {
    const std::lock_guard lock(GetState().Mutex);
    // The address is registered and later serves to remove the entry, so the callback must stay
    // where it is.
    GetState().Listeners.push_back(&mCallback);
}

Listener::~Listener() {
    const std::lock_guard lock(GetState().Mutex);
    std::erase(GetState().Listeners, &mCallback);
}

}  // namespace Log
