/*
 * Works out the doubling on each call and leaves `_Amount` as it is, so a doubled figure is never
 * stored here.
 */
#include "foundation/data/RewardData.h"

#include "services/iap/GameIAP.h"

int RewardData::CurrentAmount() const {
    const bool isDoubled = (_Type == RewardType::ZENIE && GameIAP::I().IsDoubleGold()) ||
                           (_Type == RewardType::DIAMOND && GameIAP::I().IsDoubleDiamond());
    return isDoubled ? _Amount * 2 : _Amount;
}
