#pragma once

#include "platform/Ui.h"

struct ConfigFighterRecord;

/// The three figures and bars by which fighters are compared. A screen or a card inherits these fields.
struct FighterStats {
    Handle<Label> StateHpText, StateDmgText, StateKiText;
    Handle<Image> StatHpBar, StatDmgBar, StatKiBar;

    /// A tenth for the weakest of the roster, and full for the strongest, or when all are alike.
    static float BarFill(int value, int minimum, int range);

    void ShowStats(const ConfigFighterRecord& fighter) const;
};
BOOST_DESCRIBE_STRUCT(FighterStats, (), (StateHpText, StateDmgText, StateKiText, StatHpBar, StatDmgBar, StatKiBar))
