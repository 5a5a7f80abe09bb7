#pragma once

#include <functional>
#include <string>

#include "foundation/data/GameEnums.h"

/// How every screen offers a rewarded video. It reports the attempt; then either plays a video, at whose end
/// `onResult` is told once whether the reward was earned, or shows "No Reward Ads", never calls it and returns false.
bool OfferRewardedVideo(const std::string& location, std::function<void(bool earned)> onResult);

/// Gold and diamonds that are paid for with an ad. The first reward of each currency is tripled.
namespace AdsCurrencyReward {

/// What the next reward gets on top of `amount`: 0 once that currency has been claimed.
int FirstTimeBonus(RewardType type, int amount);
/// Grants `amount` and the bonus, with the reward popup.
void Claim(RewardType type, int amount, const std::string& location);

}  // namespace AdsCurrencyReward
