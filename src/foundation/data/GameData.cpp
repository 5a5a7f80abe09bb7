/*
 * Keeps the player's progress in one record and changes it on behalf of the menus and battles.
 * `SetData` turns saved text into the record and `GetData` turns it back. In between, changes go
 * through `Change` or set `DataChanged` themselves, and many then raise an event for the screens.
 * The free reward times live outside the record as `DateTime` values and become text only for
 * saving. The config tables have to be loaded before `SetData`, which reads the fighter table.
 */
#include "foundation/data/GameData.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/store/IAPStoreFreeItem.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace {

/// Where a free reward's time is saved, and the longest that it may be away.
struct FreeTimerInfo {
    std::string ProgressRecord::*Text;
    int Period;
};

// Looked up by `FreeTimer`, so the order must be that of the enum: casino, gold, diamonds, chest.
// The assertion in `SetData` compares only the number of entries.
constexpr std::array FREE_TIMERS = {
    FreeTimerInfo{&ProgressRecord::NextCasinoTime, CasinoMenu::FreeCooldownTime},
    FreeTimerInfo{&ProgressRecord::NextFreeZenieTime, IAPStoreFreeItem::FreeZenieCooldownTime},
    FreeTimerInfo{&ProgressRecord::NextFreeDiamondTime, IAPStoreFreeItem::FreeDiamondCooldownTime},
    FreeTimerInfo{&ProgressRecord::NextFreeChestTime, GameData::FreeChestCooldownTime},
};

/// The store of a currency that has run short. One that is open already, perhaps under a popup that came later, is
/// brought back to the top instead of opening a second copy over it.
void OpenStore(std::string_view identifier) {
    if (const Handle<BaseUIMenu> open = CanvasManager::IsSpecificUIShown(identifier)) CanvasManager::PopSelf(*open);
    CanvasManager::Push(identifier);
}

}  // namespace

Json GameData::GetData() const {
    // Works on a copy, since this method is const and the time texts are needed only in the
    // output.
    SaveGameData record = mData;
    for (int timer = 0; timer < IndexOf(FreeTimer::NUM); ++timer) {
        record.*FREE_TIMERS.at(timer).Text = Utility::DateToText(WithinPeriod(FreeTimer(timer)));
    }
    return ToJson(record);
}

// Parses the text and drops the result, so the current progress stays as it is.
void GameData::CheckData(const std::string& json) const {
    RecordFrom<SaveGameData>(json);
}

void GameData::SetData(const std::string& json) {
    // The right side is evaluated first, so if parsing throws, the old record and the change flag
    // are left alone.
    Change() = RecordFrom<SaveGameData>(json);
    mData.Repair(static_cast<int>(GlobalInfo::GetConfigStoryMode().Data.size()));
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        // Runs on every load, so a fighter who became free later is added to an old save. Those
        // already owned are skipped by `UnlockFighter`.
        if (fighter.IsFree()) UnlockFighter(fighter.id, FighterUnlockReason::FREE, "first_launch");
    }
    static_assert(FREE_TIMERS.size() == IndexOf(FreeTimer::NUM));
    for (int timer = 0; timer < IndexOf(FreeTimer::NUM); ++timer) {
        // A time that does not read is one that has passed.
        const std::optional<DateTime> saved = Utility::ParseDate(mData.*FREE_TIMERS.at(timer).Text);
        // A year ago is well past, so the reward is available at once.
        mFreeTimes.at(timer) = saved.value_or(Utility::GetCurrentTime() - std::chrono::years(1));
        // Called for its side effect: a time too far ahead is cut back and the data marked for
        // saving.
        NextTime(FreeTimer(timer));
    }
}

void GameData::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("SaveGameData", *this);
}

void GameData::AddSoftCurrency(int amount) {
    Change().SoftCurrency += amount;
    GameTracking::EarnVirtualCurrency(CurrencyType::ZENIE, amount);
    // Raised after the balance has changed, so that listeners read the new amount.
    EventOnSoftCurrencyChanged.Raise();
}

void GameData::AddHardCurrency(int amount) {
    Change().HardCurrency += amount;
    GameTracking::EarnVirtualCurrency(CurrencyType::DIAMOND, amount);
    EventOnHardCurrencyChanged.Raise();
}

bool GameData::UseSoftCurrency(int amount) {
    // A balance equal to the price is enough. On failure nothing is deducted or tracked.
    if (mData.SoftCurrency < amount) {
        OpenStore(GlobalInfo::UIPopupGoldIAP);
        return false;
    }
    Change().SoftCurrency -= amount;
    GameTracking::SpendVirtualCurrency(CurrencyType::ZENIE, amount);
    EventOnSoftCurrencyChanged.Raise();
    return true;
}

bool GameData::UseHardCurrency(int amount) {
    if (mData.HardCurrency < amount) {
        OpenStore(GlobalInfo::UIPopupDiamondIAP);
        return false;
    }
    Change().HardCurrency -= amount;
    GameTracking::SpendVirtualCurrency(CurrencyType::DIAMOND, amount);
    EventOnHardCurrencyChanged.Raise();
    return true;
}

// What `amount` means depends on `type`: a sum for currencies, a fighter's id for `CHARACTER`, and
// a code for `CUSTOM`.
void GameData::ClaimReward(RewardType type, int amount, const std::string& location, bool hasPopup,
                           const Action& onDone) {
    switch (type) {
        case RewardType::ZENIE:
            if (amount > 0) AddSoftCurrency(amount);
            hasPopup = hasPopup && amount > 0;
            break;
        case RewardType::DIAMOND:
            if (amount > 0) AddHardCurrency(amount);
            hasPopup = hasPopup && amount > 0;
            break;
        // Replaces the caller's `hasPopup`, so only the outcome of the unlock decides.
        case RewardType::CHARACTER: hasPopup = UnlockFighter(amount, FighterUnlockReason::FREE, location); break;
        case RewardType::CUSTOM:
            if (amount == RewardData::CUSTOM_REMOVE_ADS) AdsManager::I().PurchaseRemoveAds();
            hasPopup = false;
            break;
        default: Log::Error("Unsupport reward");
    }
    if (hasPopup) {
        CanvasManager::Push(GlobalInfo::UIPopupReward, {type, amount, onDone});
    } else if (onDone) {
        onDone();
    }
}

// Only adding an entry marks the data as changed. Whoever alters an existing one through the
// reference has to set `DataChanged`, as `UnlockFighter` does.
CharacterSaveInfo& GameData::GetCharacterProgress(int id) {
    const auto found = std::ranges::find(mData.CharacterProgress, id, &CharacterSaveInfo::Id);
    return found != mData.CharacterProgress.end() ? *found : Change().CharacterProgress.emplace_back(id, 0, 0);
}

bool GameData::UnlockFighter(int id, FighterUnlockReason reason, const std::string& location) {
    const ConfigFighterRecord* record = ConfigDataManager::configFighter->GetRecord(id);
    // The record is tested first because `IsUnlockedFighter` adds an entry for an id that has
    // none, and an unknown id must not get one.
    if (!record || IsUnlockedFighter(id)) return false;
    GetCharacterProgress(id).LevelUp();
    DataChanged = true;
    // Fighters without a price are not tracked, which keeps the free ones granted on loading out
    // of the analytics.
    if (record->unlock_price > 0) GameTracking::TrackUnlockFighter(id, reason, location);
    if (reason == FighterUnlockReason::IAP_SINGLE) GameTracking::TrackBuySingleFighter(id);
    EventOnCharacterUnlocked.Raise();
    return true;
}

std::vector<int> GameData::GetUnlockedFighters() const {
    std::vector<int> ids;
    for (const CharacterSaveInfo& fighter : mData.CharacterProgress) {
        if (fighter.CurrentLevel() > 0) ids.push_back(fighter.Id());
    }
    return ids;
}

bool GameData::AddAdsUnlockProgress(int id, const std::string& location) {
    const int price = ConfigDataManager::Fighter(id).unlock_price;
    // The new count is compared: at a price of 3, the first two ads return false and the third
    // unlocks the fighter. An unknown id throws in the line above, before anything is counted.
    if (++Change().AdsUnlockProgress[id] < price) return false;
    UnlockFighter(id, FighterUnlockReason::ADS, location);
    return true;
}

int GameData::GetAdsUnlockProgress(int id) const {
    const int* count = mData.AdsUnlockProgress.Find(id);
    return count ? *count : 0;
}

void GameData::SetDifficulty(GameMode mode, GameDifficult difficulty) {
    // Choosing the same difficulty again does not cause a save.
    if (GetDifficulty(mode) != difficulty) Change().ModeDifficult.at(IndexOf(mode)) = difficulty;
}

TeamIds GameData::LastSelectFighter() const {
    TeamIds team{};
    std::ranges::copy(mData.LastSelectFighters.value(), team.begin());
    return team;
}

void GameData::SetLastSelectFighter(std::span<const int> ids) {
    std::vector<int>& team = Change().LastSelectFighters.value();
    // Copies no more than both sides hold. A shorter selection leaves the remaining slots as they
    // were.
    std::copy_n(ids.begin(), std::min(ids.size(), team.size()), team.begin());
}

void GameData::CompleteTutorial(int step) {
    Change().TutorialStep = step;
    GameTracking::TrackTutorialUIStep(step);
}

void GameData::SetStoryMissionRank(int missionId, std::uint8_t stars) {
    std::uint8_t& rank = Change().StoryModeCompleteRank.at(missionId);
    // Two stars after an earlier three leave the rank at three.
    rank = std::max(rank, stars);
}

void GameData::GainBooster(BoosterType type, int amount) {
    int& count = Change().BoosterNum.at(IndexOf(type));
    // The cap is also the mark of a permanent booster: 999,998 plus 5 becomes 999,999, and further
    // gains leave it there.
    count = std::min(count + amount, PERMANENT_BOOSTER);
}

void GameData::UseBooster(BoosterType type) {
    // This also covers permanent boosters. Taking one from 999,999 would leave 999,998, which no
    // longer counts as permanent.
    if (IsBoosterEnabled(type)) return;
    --Change().BoosterNum.at(IndexOf(type));
    mBoosterStates.at(IndexOf(type)) = true;
}

// Clears the switches but not the counts, so permanent boosters stay enabled.
void GameData::ResetCurrentBooster() {
    mBoosterStates = {};
    DataChanged = true;
}

DateTime GameData::WithinPeriod(FreeTimer timer) const {
    // For the chest, whose period is 86,400 seconds, a time three days ahead becomes one day from
    // now, while one two hours ahead is kept.
    const DateTime latest = Utility::GetCurrentTime() + SecondsToTicks(FREE_TIMERS.at(IndexOf(timer)).Period);
    return std::min(mFreeTimes.at(IndexOf(timer)), latest);
}

DateTime GameData::NextTime(FreeTimer timer) {
    const DateTime kept = WithinPeriod(timer);
    // Stores the limited time and compares it with the old one, so that a read which alters
    // nothing does not mark the data.
    if (std::exchange(mFreeTimes.at(IndexOf(timer)), kept) != kept) DataChanged = true;
    return kept;
}

void GameData::StartCooldown(FreeTimer timer, double seconds) {
    mFreeTimes.at(IndexOf(timer)) = Utility::GetCurrentTime() + SecondsToTicks(seconds);
    DataChanged = true;
}

void GameData::AddCasinoSpinTime(int amount) {
    Change().CasinoSpinTime += amount;
    EventOnCasinoSpineUpdated.Raise();
}

// The chest that returns with time is not stored but worked out here: a common count of 0 reads as
// 1 once the wait is over, while a stored 2 stays 2.
int GameData::GetFreeChestAmount(CharacterRarity rarity) {
    const int count = mData.FreeChests.at(IndexOf(rarity));
    const bool hasComeBack = rarity == CharacterRarity::Common && NextChestTime() <= Utility::GetCurrentTime();
    return count <= 0 && hasComeBack ? 1 : count;
}

void GameData::UseFreeChest(CharacterRarity rarity) {
    // From 3 the count drops to 2 and no wait begins. Using the timed chest takes 0 to -1, which
    // is set back to 0 below before the wait starts. Using up the last stored common chest starts
    // it as well.
    int& count = --Change().FreeChests.at(IndexOf(rarity));
    if (rarity != CharacterRarity::Common || count > 0) return;
    count = 0;
    StartCooldown(FreeTimer::Chest, FreeChestCooldownTime);
}

void GameData::ClaimOneAdsGift() {
    ++Change().AdsGiftClaimed;
    EventOnAdsGiftClaimed.Raise();
}

int GameData::GetPurchaseTime(const std::string& packageId) const {
    // `Find` adds no entry, so asking about a package that was never bought gives 0 and leaves the
    // record unchanged.
    const int* count = mData.PurchaseData.Find(packageId);
    return count ? *count : 0;
}
