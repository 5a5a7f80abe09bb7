#pragma once

#include <span>

#include "playtest/Isolation.h"
#include "playtest/Pilot.h"
#include "playtest/Registry.h"

/// The words after a script's command. Asking for one that is missing or malformed fails the script.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words) : mWords(words) {}

    std::size_t Count() const { return mWords.size(); }
    const std::string& Text(std::size_t index) const;
    double Number(std::size_t index) const;
    int Integer(std::size_t index) const { return RoundToInt(Number(index)); }
    /// A number of seconds, or one that ends in s, m, h or d.
    double Seconds(std::size_t index) const;
    double SecondsOr(std::size_t index, double otherwise) const { return index < Count() ? Seconds(index) : otherwise; }

private:
    std::span<const std::string> mWords;
};

/// A word that scripts can begin a line with.
using ScriptCommand = Registered<std::function<void(Pilot&, const Arguments&)>>;

/// Plays a script (docs/playtest.md) on a scratch data folder. A failure has been printed by then.
RunEnd PlayScript(const std::filesystem::path& file, PilotOptions options);
/// Plays the lines of a script that does not restart the game.
void PlayLines(Pilot& pilot, const std::filesystem::path& file);
