#pragma once

#include "foundation/data/GameEnums.h"

/// Something to be won. The amount of a `CHARACTER` is the fighter's id.
class RewardData {
public:
    /// The amount of the one `CUSTOM` reward that there is.
    static constexpr int CUSTOM_REMOVE_ADS = 1;

    RewardType _Type = RewardType::ZENIE;

    RewardData() = default;
    RewardData(RewardType type, int amount) : _Type(type), _Amount(amount) {}

    /// Gold and diamonds count twice for a player who owns their double pack.
    int CurrentAmount() const;
    void SetCurrentAmount(int amount) { _Amount = amount; }
    int OriginAmount() const { return _Amount; }
    void SetOriginAmount(int amount) { _Amount = amount; }
    RewardData DuplicateData() const { return *this; }

private:
    int _Amount = 0;

    BOOST_DESCRIBE_CLASS(RewardData, (), (_Type), (), (_Amount))
};
