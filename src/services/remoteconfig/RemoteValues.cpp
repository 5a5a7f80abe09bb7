/*
 * Parses the price list and the casino weights from text. Prices are taken one by one, so a bad
 * entry costs only itself, while the weights are accepted or refused as a whole.
 */
#include "services/remoteconfig/RemoteValues.h"

#include <numeric>

#include "foundation/framework/Utility.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace RemoteValues {

OrderedMap<std::string, double> ParsePrices(const std::string& text) {
    OrderedMap<std::string, double> prices;
    try {
        const Json json = Json::Parse(text);
        for (const auto& [id, value] : json.AsObject()) {
            // Numbers are dumped back to text so that 4.99 and "4.99" go through the same parser;
            // a value such as true fails there and is skipped.
            const auto price = Utility::ParseNumber<double>(value.IsString() ? value.AsString() : value.Dump());
            if (price && std::isfinite(*price)) prices[id] = *price;
        }
    } catch (const JsonError& error) {
        Log::Warning("[GameRemoteConfig] Ignoring the remote prices: {}", error.what());
    }
    return prices;
}

std::optional<std::vector<int>> ParseCasinoRate(const std::string& text) {
    constexpr std::size_t SECTORS = 8;
    constexpr std::int64_t TOTAL = 100000;

    std::vector<int> weights;
    for (const std::string& part : Utility::Split(text, ';')) {
        const std::optional<int> weight = Utility::ParseNumber<int>(part);
        if (!weight) return std::nullopt;
        weights.push_back(*weight);
    }
    // Summed in 64 bits, so that eight huge weights cannot overflow an int and land on the total
    // by accident.
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t(0));
    return weights.size() == SECTORS && sum == TOTAL ? std::optional(weights) : std::nullopt;
}

}  // namespace RemoteValues
