// What is on the casino's wheels, and how a sector is drawn.

#include "foundation/data/GameData.h"
#include "menus/casino/CasinoMenu.h"
#include "platform/Random.h"
#include "services/ads/AdsManager.h"

namespace {
using enum RewardType;

/// How often ten spins may land on a sector. The draws beyond that go to the next sector of the list, and the last
/// sector takes whatever comes.
struct Cap {
    // An index into the wheel, whichever wheel is in use.
    int Sector = 0;
    int Maximum = 0;
};
using Caps = std::array<Cap, 4>;
// Three draws of sector 2 end as one 2, one 6 and one 0: two overflow to 6, which keeps one and
// passes the other on. The last maximum is not read.
constexpr Caps DiamondLimit = {{{2, 1}, {6, 1}, {0, 2}, {5, 99}}};
constexpr Caps GoldLimit = {{{4, 1}, {3, 2}, {1, 4}, {7, 99}}};

constexpr int SECOND_FIGHTER = 26;

// The caps are applied in list order, so draws passed on by one are counted by the next. A moved
// draw keeps its place among the ten.
void Apply(const Caps& caps, CasinoMenu::TenSectors& draws) {
    for (std::size_t cap = 0; cap + 1 < caps.size(); ++cap) {
        for (int count = 0; int& draw : draws) {
            if (draw == caps[cap].Sector && ++count > caps[cap].Maximum) draw = caps[cap + 1].Sector;
        }
    }
}

// For a fighter, originAmount is an id and not a quantity. Currency is never owned.
bool IsOwned(const CasinoMenu::CasinoRewardConfig& sector) {
    if (sector.type == CHARACTER) return GameData::I().IsUnlockedFighter(sector.originAmount);
    return sector.type == CUSTOM && sector.originAmount == RewardData::CUSTOM_REMOVE_ADS &&
           AdsManager::I().IsAdsRemoved();
}
}  // namespace

// The chances of each wheel add up to TotalChance. This wheel is changed in place as rewards
// become owned.
CasinoMenu::Wheel CasinoMenu::sCharacterCasino = {{{DIAMOND, 15, 2000},
                                                   {ZENIE, 20, 33000},
                                                   {CUSTOM, RewardData::CUSTOM_REMOVE_ADS, 0},
                                                   {ZENIE, 50, 2000},
                                                   {CHARACTER, SECOND_FIGHTER, 1000},
                                                   {DIAMOND, 5, 15000},
                                                   {CHARACTER, RewardCharacterID, 1000},
                                                   {ZENIE, 10, 46000}}};
CasinoMenu::Wheel CasinoMenu::sCurrencyCasino = {{{DIAMOND, 15, 2000},
                                                  {ZENIE, 20, 33000},
                                                  {DIAMOND, 100, 50},
                                                  {ZENIE, 50, 2000},
                                                  {ZENIE, 100, 1000},
                                                  {DIAMOND, 5, 15000},
                                                  {DIAMOND, 50, 950},
                                                  {ZENIE, 10, 46000}}};
CasinoMenu::Wheel* CasinoMenu::sCurrentRewards = &sCharacterCasino;

// Surplus weights are ignored, and sectors without one keep their chance. The currency wheel is
// not touched.
void CasinoMenu::UpdatePercentage(const std::vector<int>& weights) {
    for (int sector = 0; sector < SECTOR_COUNT && sector < std::ssize(weights); ++sector) {
        sCharacterCasino[sector].chance = weights[sector];
    }
}

int CasinoMenu::RandomReward() {
    int roll = Random::Int(0, TotalChance);
    for (int sector = 0; sector < SECTOR_COUNT; ++sector) {
        // A roll of 34999 leaves 32999 after sector 0 and -1 after sector 1, so sector 1 is drawn.
        roll -= (*sCurrentRewards)[sector].chance;
        if (roll < 0) return sector;
    }
    // Reached when the chances add up to less than TotalChance; the last sector takes the
    // remainder.
    return SECTOR_COUNT - 1;
}

CasinoMenu::TenSectors CasinoMenu::Spin10X() {
    TenSectors draws{};
    std::ranges::generate(draws, RandomReward);
    // The two lists share no sector, so neither undoes the other's caps.
    Apply(DiamondLimit, draws);
    Apply(GoldLimit, draws);
    return draws;
}

void CasinoMenu::ReplaceOwnedRewards() {
    for (int index = 0; CasinoRewardConfig & sector : *sCurrentRewards) {
        const CasinoRewardConfig& replacement = sCurrencyCasino.at(index++);
        // The sector keeps its own chance: an owned fighter in sector 4 turns into 100 ZENIE,
        // still at 1000.
        if (IsOwned(sector)) sector.ChangeReward(replacement.type, replacement.originAmount);
    }
    // With nothing left to own, the currency wheel takes over, together with its own chances.
    if (std::ranges::all_of(*sCurrentRewards, &CasinoRewardConfig::IsCurrency)) sCurrentRewards = &sCurrencyCasino;
}
