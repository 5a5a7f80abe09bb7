/*
 * Shows the one widget that matches the reward's type, using the type's index for all three lists.
 */
#include "menus/casino/CasinoRewardItem.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/widgets/Portrait.h"
#include "menus/MenuButtons.h"

REGISTER_COMPONENT(CasinoRewardItem)

void CasinoRewardItem::SetReward(RewardType type, int amount) {
    CacheRewardType = type;
    CacheRewardAmount = amount;
    const int shown = IndexOf(type);
    ShowOnly(_RewardType, shown);
    if (type == RewardType::CHARACTER) {
        // For a fighter, `amount` is the id to look up.
        PlacePortrait(*RewardImage.at(shown), ConfigDataManager::Fighter(amount).avatar_full, 1);
    } else {
        RewardAmount.at(shown)->Text = std::to_string(amount);
    }
}
