#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// The home screen.
class MainMenu final : public BaseUIMenu {
public:
    /// The offers of the promo button, the most pressing first.
    enum class PromoBonusType {
        DailyReward,
        FreeCoin,
        FreeDiamond,
        AdsDiamond,
        AdsCharacter,
        AdsGift,
        StarterPack,
        NUM
    };

    /// Whether the screen has been shown in this run.
    static inline bool HasVisitMainMenu = false;

    /// Allows or ends an offer for the rest of the run.
    static void SetCurrentBonusPromoStatus(PromoBonusType type, bool status) { sCurrentBonusStatus[type] = status; }
    void UpdatePromoBonus() {}

private:
    void OnEnable() override { HasVisitMainMenu = true; }

    static inline std::map<PromoBonusType, bool> sCurrentBonusStatus;
};
BOOST_DESCRIBE_STRUCT(MainMenu, (BaseUIMenu), ())
