#pragma once

#include <span>

#include "foundation/data/ProgressRecord.h"
#include "foundation/framework/ISaveData.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"

/// The only owner of the player's progress. Every change marks it for the next save. Soft currency is gold, and hard
/// currency is diamonds. A `location` names the screen or the source of a change for analytics.
class GameData final : public Singleton<GameData>, public Tessaro::ISaveData {
public:
    using SaveGameData = ProgressRecord;
    using UnlockProgress = ProgressRecord::UnlockProgress;

    static constexpr int CURRENT_SAVE_VERSION = ProgressRecord::CURRENT_VERSION;
    static constexpr int FreeChestCooldownTime = 86400;
    static constexpr int MaxAdsGift = 3;
    static constexpr int PERMANENT_BOOSTER = 999999;

    static inline Event<> EventOnSoftCurrencyChanged;
    static inline Event<> EventOnHardCurrencyChanged;
    static inline Event<> EventOnCharacterUnlocked;
    static inline Event<> EventOnCasinoSpineUpdated;
    static inline Event<> EventOnAdsGiftClaimed;

    Json GetData() const override;
    void SetData(const std::string& json) override;
    void CheckData(const std::string& json) const override;
    void RegisterSaveData() override;

    // Currencies and rewards.

    int GetSoftCurrency() const { return mData.SoftCurrency; }
    int GetHardCurrency() const { return mData.HardCurrency; }
    void AddSoftCurrency(int amount);
    void AddHardCurrency(int amount);
    /// With too little, these two open the currency's store popup and return false.
    bool UseSoftCurrency(int amount);
    bool UseHardCurrency(int amount);
    /// Grants exactly `amount`. `onDone` runs when the reward popup closes, or at once if there is none. A new fighter
    /// always gets the popup; an empty reward, an owned fighter and a custom reward never do.
    void ClaimReward(RewardType type, int amount, const std::string& location, bool hasPopup = true,
                     const Action& onDone = nullptr);

    // Fighters.

    /// Adds a locked entry for an id that has none, which ends the life of earlier references.
    CharacterSaveInfo& GetCharacterProgress(int id);
    bool IsUnlockedFighter(int id) { return GetCharacterProgress(id).CurrentLevel() > 0; }
    /// False for a fighter who is owned or unknown.
    bool UnlockFighter(int id, FighterUnlockReason reason, const std::string& location);
    std::vector<int> GetUnlockedFighters() const;
    /// Counts one watched ad. True once they pay for the fighter, who is then unlocked.
    bool AddAdsUnlockProgress(int id, const std::string& location);
    int GetAdsUnlockProgress(int id) const;
    int GetLastBuySingleFighter() const { return mData.LastBuySingleFighter; }
    void SetLastBuySingleFighter(int id) { Change().LastBuySingleFighter = id; }

    // Battles.

    void StartBattle() { ++Change().MatchCount; }
    void WinBattle() { ++Change().WinRecord; }
    void LoseBattle() { ++Change().LostRecord; }
    int GetWinCount() const { return mData.WinRecord; }
    int GetMatchCount() const { return mData.MatchCount; }
    GameMode CurrentGameMode() const { return mData.CurrentGameMode; }
    void SetCurrentGameMode(GameMode mode) { Change().CurrentGameMode = mode; }
    GameDifficult GetDifficulty(GameMode mode) const { return mData.ModeDifficult.at(IndexOf(mode)); }
    void SetDifficulty(GameMode mode, GameDifficult difficulty);
    /// Its first slot is empty until the game has been played.
    TeamIds LastSelectFighter() const;
    void SetLastSelectFighter(std::span<const int> ids);
    bool IsDoneTutorial() const { return mData.IsDoneTutorial; }
    void SetIsDoneTutorial(bool isDone) { Change().IsDoneTutorial = isDone; }
    int GetTutorialStep() const { return mData.TutorialStep; }
    void CompleteTutorial(int step);

    // The story. Progress and ranks never go down. The lock is a time of `Utility::GetCurrentTimeSecond`.

    int GetStoryModeProgress() const { return mData.StoryModeProgress; }
    void SetStoryModeProgress(int progress) { Change().StoryModeProgress = std::max(progress, GetStoryModeProgress()); }
    double GetStoryModeLockTime() const { return mData.StoryModeTimeLock; }
    void SetStoryModeLockTime(double cooldown) {
        Change().StoryModeTimeLock = Utility::GetCurrentTimeSecond() + cooldown;
    }
    void ReduceStoryModeLockTime(double seconds) { Change().StoryModeTimeLock -= seconds; }
    std::uint8_t GetStoryMissionRank(int missionId) const { return mData.StoryModeCompleteRank.at(missionId); }
    void SetStoryMissionRank(int missionId, std::uint8_t stars);
    std::int16_t GetStoryMissionPlayTime(int missionId) const { return mData.StoryModePlayTime.at(missionId); }
    void AddStoryMissionPlayTime(int missionId) { ++Change().StoryModePlayTime.at(missionId); }

    // Boosters.

    int GetBoosterNum(BoosterType type) const { return mData.BoosterNum.at(IndexOf(type)); }
    void GainBooster(BoosterType type, int amount);
    bool HasBooster(BoosterType type) const { return GetBoosterNum(type) > 0; }
    bool IsPermanentBooster(BoosterType type) const { return GetBoosterNum(type) >= PERMANENT_BOOSTER; }
    /// Switches the booster on for the coming battle, and uses one up unless it is on already.
    void UseBooster(BoosterType type);
    bool IsBoosterEnabled(BoosterType type) const {
        return mBoosterStates.at(IndexOf(type)) || IsPermanentBooster(type);
    }
    void ResetCurrentBooster();

    // Free rewards. Each is there again once its time is not after `Utility::GetCurrentTime`, and none is further
    // ahead than its own period: the free spin's `CasinoMenu::FreeCooldownTime`, the store's free gold and diamonds',
    // and the free chest's `FreeChestCooldownTime`. A time that is, since the clock was put back or the save came from
    // a clock that ran ahead, counts as one period from now, and is saved so.

    DateTime NextCasinoTime() { return NextTime(FreeTimer::Casino); }
    DateTime NextFreeZenieTime() { return NextTime(FreeTimer::Zenie); }
    DateTime NextFreeDiamondTime() { return NextTime(FreeTimer::Diamond); }
    DateTime NextChestTime() { return NextTime(FreeTimer::Chest); }
    void UseFreeCasino(double cooldown) { StartCooldown(FreeTimer::Casino, cooldown); }
    void UseFreeZenie(double cooldown) { StartCooldown(FreeTimer::Zenie, cooldown); }
    void UseFreeDiamond(double cooldown) { StartCooldown(FreeTimer::Diamond, cooldown); }
    int CasinoSpinTime() const { return mData.CasinoSpinTime; }
    void AddCasinoSpinTime(int amount);
    int GetFreeChestAmount(CharacterRarity rarity);
    void UseFreeChest(CharacterRarity rarity);
    void AddFreeChest(CharacterRarity rarity, int amount) { Change().FreeChests.at(IndexOf(rarity)) += amount; }
    int GetAdsGiftClaimed() const { return mData.AdsGiftClaimed; }
    bool CanClaimAdsGift() const { return mData.AdsGiftClaimed < MaxAdsGift; }
    void ClaimOneAdsGift();
    bool LocalPushHeroClaimed() const { return mData.LocalPushHeroClaimed; }
    void SetLocalPushHeroClaimed(bool claimed) { Change().LocalPushHeroClaimed = claimed; }

    // Switches and counters.

    bool RateStatus() const { return mData.RateStatus; }
    void SetRateStatus(bool hasRated) { Change().RateStatus = hasRated; }
    bool GetMusicStatus() const { return mData.MusicStatus; }
    void SetMusicStatus(bool on) { Change().MusicStatus = on; }
    bool GetSoundStatus() const { return mData.SoundStatus; }
    void SetSoundStatus(bool on) { Change().SoundStatus = on; }
    bool GetVibrationStatus() const { return mData.VibrationStatus; }
    void SetVibrationStatus(bool on) { Change().VibrationStatus = on; }
    int GetCurrentSessionNumber() const { return mData.SessionNumber; }
    void IncreaseCurrentSession() { ++Change().SessionNumber; }
    /// How often a package has been bought.
    int GetPurchaseTime(const std::string& packageId) const;
    void PurchasePackage(const std::string& packageId) { ++Change().PurchaseData[packageId]; }

private:
    enum class FreeTimer { Casino, Zenie, Diamond, Chest, NUM };

    /// A wait that reaches further ahead than its period can only come from a clock that was put back, or from a save
    /// made by one that ran ahead; it counts as one period from now.
    DateTime WithinPeriod(FreeTimer timer) const;
    /// The time brought within its period, and kept so.
    DateTime NextTime(FreeTimer timer);
    void StartCooldown(FreeTimer timer, double seconds);

    /// The record, for changing it.
    SaveGameData& Change() {
        DataChanged = true;
        return mData;
    }

    SaveGameData mData;
    std::array<bool, ENUM_COUNT<BoosterType>> mBoosterStates{};
    /// The free times, which are written into the record's texts when it is saved.
    std::array<DateTime, IndexOf(FreeTimer::NUM)> mFreeTimes{};
};
