#pragma once

#include "foundation/data/ConfigAssets.h"

/// One fighter's saved progress. Level 0 is locked.
class CharacterSaveInfo {
public:
    CharacterSaveInfo() = default;
    CharacterSaveInfo(int id, int level, int piece) : _Id(id), _CurrentLevel(level), _CurrentPiece(piece) {}

    int Id() const { return _Id; }
    int CurrentLevel() const { return _CurrentLevel; }
    int CurrentPiece() const { return _CurrentPiece; }

    void AddPiece(int amount) { _CurrentPiece += amount; }
    void UsePiece(int amount) { _CurrentPiece -= amount; }
    void LevelUp() { _CurrentLevel = std::min(_CurrentLevel, CharacterUpgradeInfo::MaxLevel - 1) + 1; }

private:
    int _Id = NO_FIGHTER;
    int _CurrentLevel = 0;
    int _CurrentPiece = 0;

    BOOST_DESCRIBE_CLASS(CharacterSaveInfo, (), (), (), (_Id, _CurrentLevel, _CurrentPiece))
};

/// The player's progress as it is saved, known as `GameData::SaveGameData`. The names and the order of its fields are
/// the file's format.
struct ProgressRecord {
    using UnlockProgress = OrderedMap<int, int>;
    using ItemPurchaseData = OrderedMap<std::string, int>;

    static constexpr int CURRENT_VERSION = 4;
    /// The fighters that every player begins with.
    static constexpr TeamIds FIRST_TEAM = {0, 2, 23};

    int SAVE_VERSION = CURRENT_VERSION;
    int SoftCurrency = 0;
    int HardCurrency = 0;
    int WinRecord = 0;
    int LostRecord = 0;
    std::vector<int> BoosterNum = {0, 0, 0};
    std::vector<CharacterSaveInfo> CharacterProgress;
    std::vector<int> FreeChests = {1, 0, 0, 0};
    std::string NextFreeChestTime;
    int MatchCount = 0;
    int LastBuySingleFighter = NO_FIGHTER;
    UnlockProgress AdsUnlockProgress;
    int StoryModeProgress = 0;
    double StoryModeTimeLock = -99999999;
    std::vector<std::uint8_t> StoryModeCompleteRank;
    std::vector<std::int16_t> StoryModePlayTime;
    int StoryBonusClaimed = 0;
    std::vector<int> UnlockedFighter;
    bool RateStatus = false;
    bool SoundStatus = true;
    bool MusicStatus = true;
    bool VibrationStatus = true;
    GameMode CurrentGameMode = GameMode::STORY;
    std::vector<GameDifficult> ModeDifficult;
    /// An absent team is repaired otherwise than an empty one.
    std::optional<std::vector<int>> LastSelectFighters;
    bool IsDoneTutorial = false;
    int TutorialStep = 0;
    int SessionNumber = 0;
    ItemPurchaseData PurchaseData;
    std::string NextFreeZenieTime;
    std::string NextFreeDiamondTime;
    int AdsGiftClaimed = 0;
    std::string NextCasinoTime;
    int CasinoSpinTime = 0;
    bool LocalPushHeroClaimed = false;

    /// Brings a record of any version up to date, and makes every list and every index in it safe to use.
    void Repair(int missionCount);
};
BOOST_DESCRIBE_STRUCT(ProgressRecord, (),
                      (SAVE_VERSION, SoftCurrency, HardCurrency, WinRecord, LostRecord, BoosterNum, CharacterProgress,
                       FreeChests, NextFreeChestTime, MatchCount, LastBuySingleFighter, AdsUnlockProgress,
                       StoryModeProgress, StoryModeTimeLock, StoryModeCompleteRank, StoryModePlayTime,
                       StoryBonusClaimed, UnlockedFighter, RateStatus, SoundStatus, MusicStatus, VibrationStatus,
                       CurrentGameMode, ModeDifficult, LastSelectFighters, IsDoneTutorial, TutorialStep, SessionNumber,
                       PurchaseData, NextFreeZenieTime, NextFreeDiamondTime, AdsGiftClaimed, NextCasinoTime,
                       CasinoSpinTime, LocalPushHeroClaimed))
