#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// A prize, on the wheel or among the results of ten spins. Its lists go by `RewardType`.
class CasinoRewardItem final : public BaseUIComp {
public:
    std::vector<Handle<SceneObject>> _RewardType;
    std::vector<Handle<Image>> RewardImage;
    std::vector<Handle<Label>> RewardAmount;

    RewardType CacheRewardType = RewardType::ZENIE;
    int CacheRewardAmount = 0;

    void SetReward(RewardType type, int amount);
};
BOOST_DESCRIBE_STRUCT(CasinoRewardItem, (), (_RewardType, RewardImage, RewardAmount))
