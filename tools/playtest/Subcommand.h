#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Log.h"
#include "playtest/Registry.h"

/// One thing that `playtest` can do.
struct Subcommand {
    /// A name without dashes is positional and must be given, unless it takes a list.
    struct Option {
        std::string Name;
        std::variant<bool*, int*, std::uint64_t*, double*, std::string*, std::vector<std::string>*> Value;
        std::string Help;
    };

    std::string Help;
    std::vector<Option> Options;
    /// Ends by printing a summary of one line. False if anything failed.
    std::function<bool()> Run;
    /// Whether a run with the options as they stand may load the graphics driver. Empty if none does.
    std::function<bool()> Draws;
    /// The log is printed from this level up.
    Log::Level LogThreshold = Log::Level::Error;
};
