#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"

/// Reads the two remote values that have a form of their own. Whatever is malformed is left out.
namespace RemoteValues {

/// From a JSON object of product ids and finite numbers, which may be in quotes.
OrderedMap<std::string, double> ParsePrices(const std::string& text);
/// From eight weights between semicolons that add up to 100000.
std::optional<std::vector<int>> ParseCasinoRate(const std::string& text);

}  // namespace RemoteValues
