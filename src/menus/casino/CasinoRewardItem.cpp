#include "menus/casino/CasinoRewardItem.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/widgets/Portrait.h"

REGISTER_COMPONENT(CasinoRewardItem)

void CasinoRewardItem::SetReward(RewardType type, int amount) {
    CacheRewardType = type;
    CacheRewardAmount = amount;
    const int shown = IndexOf(type);
    for (int index = 0; const Handle<SceneObject>& object : _RewardType) object->SetActive(index++ == shown);
    if (type == RewardType::CHARACTER) {
        PlacePortrait(*RewardImage.at(shown), ConfigDataManager::Fighter(amount).avatar_full, 1);
    } else {
        RewardAmount.at(shown)->Text = std::to_string(amount);
    }
}
