/*
 * Builds the command line from the registered subcommands, runs the one that was chosen and turns
 * its outcome into the exit status. Options are bound by pointer to the subcommands' own
 * variables, so parsing fills these in, and Draws and Run must come after it.
 */
#include <CLI/CLI.hpp>

#include "platform/Log.h"
#include "playtest/LeakChecker.h"
#include "playtest/Subcommand.h"

namespace {

void Declare(CLI::App& command, const Subcommand::Option& option) {
    std::visit(
        [&]<class T>(T* value) {
            if constexpr (std::same_as<T, bool>) {
                command.add_flag(option.Name, *value, option.Help);
            } else {
                // A name without a dash is positional and must be given, unless it takes a list of
                // strings, which may stay empty.
                const bool isRequired = !option.Name.starts_with('-') && !std::same_as<T, std::vector<std::string>>;
                command.add_option(option.Name, *value, option.Help)->required(isRequired)->capture_default_str();
            }
        },
        option.Value);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Drives the real game without a player.", "playtest");
    // Subcommands inherit the fallthrough, so --verbose may also follow one. Exactly one must be
    // named, or front() below would have nothing to return.
    app.require_subcommand(1)->fallthrough();
    bool isVerbose = false;
    app.add_flag("--verbose", isVerbose, "Print the game's whole log");
    for (const auto& [name, subcommand] : Registered<Subcommand>::All()) {
        CLI::App& command = *app.add_subcommand(name, subcommand.Help);
        for (const Subcommand::Option& option : subcommand.Options) Declare(command, option);
    }
    CLI11_PARSE(app, argc, argv)

    const Subcommand& chosen = Registered<Subcommand>::All().at(app.get_subcommands().front()->get_name());
    if (chosen.Draws && chosen.Draws()) LeakChecker::TurnOffForTheDriver(argv);
    Log::SetThreshold(isVerbose ? Log::Level::Debug : chosen.LogThreshold);
    bool passed = false;
    try {
        passed = chosen.Run();
    } catch (const std::exception& error) {
        fmt::print("playtest: {}\n", error.what());
    }
    LeakChecker::Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}
