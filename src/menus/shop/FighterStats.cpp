/*
 * Writes a fighter's health, damage and ki as numbers, and fills each bar by where the value lies
 * between the configured minimum and that minimum plus its range.
 */
#include "menus/shop/FighterStats.h"

#include "foundation/data/ConfigFighter.h"

float FighterStats::BarFill(int value, int minimum, int range) {
    constexpr float LEAST = 0.1f;
    // Guards the division below.
    if (range == 0) return 1;
    // With a minimum of 100 and a range of 200, a value of 200 has a share of 0.5 and fills 0.55
    // of the bar. The clamp matters only for values outside the range.
    const float share = static_cast<float>(value - minimum) / static_cast<float>(range);
    return std::clamp(std::lerp(LEAST, 1.0f, share), 0.0f, 1.0f);
}

void FighterStats::ShowStats(const ConfigFighterRecord& fighter) const {
    const auto show = [](Label& label, Image& bar, int value, int minimum, int range) {
        label.Text = std::to_string(value);
        bar.FillAmount = BarFill(value, minimum, range);
    };
    show(*StateHpText, *StatHpBar, fighter.ConfigHp, ConfigFighter::MinHp, ConfigFighter::DeltaHp);
    show(*StateDmgText, *StatDmgBar, fighter.ConfigDmg, ConfigFighter::MinDmg, ConfigFighter::DeltaDmg);
    show(*StateKiText, *StatKiBar, fighter.ConfigKi, ConfigFighter::MinKi, ConfigFighter::DeltaKi);
}
