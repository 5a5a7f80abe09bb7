/*
 * Offers a rewarded video or explains that there is none, and works out and grants currency
 * rewards for ads. A purchase counter for each currency in GameData decides whether the first-time
 * bonus still applies.
 */
#include "services/ads/RewardedVideo.h"

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

bool OfferRewardedVideo(const std::string& location, std::function<void(bool)> onResult) {
    // Reported before the availability check, so tries that end in the popup count too.
    GameTracking::TrackAdsTryView(AdsType::RewardedVideo, location);
    if (AdsManager::I().IsRewardAvailable()) {
        AdsManager::I().ShowRewardVideo(std::move(onResult), location);
        return true;
    }
    CanvasManager::Push(GlobalInfo::UIPopupMessage,
                        {"No Reward Ads",
                         "There is no reward ads available right now. Please check your internet connection or "
                         "return late!",
                         nullptr});
    return false;
}

namespace AdsCurrencyReward {
namespace {

std::string CounterOf(RewardType type) {
    return "AdsItemPack_" + EnumName(type);
}

}  // namespace

int FirstTimeBonus(RewardType type, int amount) {
    if (GameData::I().GetPurchaseTime(CounterOf(type)) > 0) return 0;
    // With a multiplier of 3, an amount of 50 gives 150 - 50 = 100 on top.
    return RoundToInt(static_cast<float>(amount) * GlobalInfo::IAPBonusMultiplier) - amount;
}

void Claim(RewardType type, int amount, const std::string& location) {
    // The bonus is worked out before the claim is counted below; in the other order it would come
    // to 0.
    GameData::I().ClaimReward(type, amount + FirstTimeBonus(type, amount), location);
    GameData::I().PurchasePackage(CounterOf(type));
}

}  // namespace AdsCurrencyReward
