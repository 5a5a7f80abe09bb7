#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/fighters/Look.h"

namespace Bake {

/// The library of bodies, hair, clothes and weapons from which fighters are put together (docs/skeletons.md).
/// Faults are SkeletonErrors that name the file and the line.
class Wardrobe {
public:
    struct Part {
        std::string Source;
        /// Padded with the empty lines that stand before it in its file, so that errors give the file's line numbers.
        std::string Text;
    };

    /// Learns every `part` of a file.
    void AddParts(std::string_view text, const std::string& source);
    const Part& Find(std::string_view name) const;

    /// Follows a fighter's file for one power level, counted from 1.
    Look Dress(const Part& fighter, int level) const;

private:
    std::map<std::string, Part, std::less<>> mParts;
};

}  // namespace Bake
