#include "foundation/data/GameData.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/SaveGameManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace {

/// A free reward's time is kept both as a value and as its saved text. This sets the text and returns the value.
DateTime StoreTime(std::string& text, DateTime time) {
    text = Utility::DateToText(time);
    return time;
}

DateTime StartCooldown(std::string& text, double seconds) {
    return StoreTime(text, Utility::GetCurrentTime() + SecondsToTicks(seconds));
}

DateTime ReadTime(std::string& text) {
    return StoreTime(text, Utility::ParseDate(text).value_or(Utility::GetCurrentTime() - std::chrono::years(1)));
}

/// The store of a currency that has run short. One that is open already, perhaps under a popup that came later, is
/// brought back to the top instead of opening a second copy over it.
void OpenStore(std::string_view identifier) {
    if (const Handle<BaseUIMenu> open = CanvasManager::IsSpecificUIShown(identifier)) CanvasManager::PopSelf(*open);
    CanvasManager::Push(identifier);
}

}  // namespace

Json GameData::GetData() const {
    return ToJson(mData);
}

void GameData::CheckData(const std::string& json) const {
    RecordFrom<SaveGameData>(json);
}

void GameData::SetData(const std::string& json) {
    Change() = RecordFrom<SaveGameData>(json);
    mData.Repair(static_cast<int>(GlobalInfo::GetConfigStoryMode().Data.size()));
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        if (fighter.IsFree()) UnlockFighter(fighter.id, FighterUnlockReason::FREE, "first_launch");
    }
    mNextCasinoTime = ReadTime(mData.NextCasinoTime);
    mNextChestTime = ReadTime(mData.NextFreeChestTime);
    mNextFreeZenieTime = ReadTime(mData.NextFreeZenieTime);
    mNextFreeDiamondTime = ReadTime(mData.NextFreeDiamondTime);
}

void GameData::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("SaveGameData", *this);
}

void GameData::AddSoftCurrency(int amount) {
    Change().SoftCurrency += amount;
    GameTracking::EarnVirtualCurrency(CurrencyType::ZENIE, amount);
    EventOnSoftCurrencyChanged.Raise();
}

void GameData::AddHardCurrency(int amount) {
    Change().HardCurrency += amount;
    GameTracking::EarnVirtualCurrency(CurrencyType::DIAMOND, amount);
    EventOnHardCurrencyChanged.Raise();
}

bool GameData::UseSoftCurrency(int amount) {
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

CharacterSaveInfo& GameData::GetCharacterProgress(int id) {
    const auto found = std::ranges::find(mData.CharacterProgress, id, &CharacterSaveInfo::Id);
    return found != mData.CharacterProgress.end() ? *found : Change().CharacterProgress.emplace_back(id, 0, 0);
}

bool GameData::UnlockFighter(int id, FighterUnlockReason reason, const std::string& location) {
    const ConfigFighterRecord* record = ConfigDataManager::configFighter->GetRecord(id);
    if (!record || IsUnlockedFighter(id)) return false;
    GetCharacterProgress(id).LevelUp();
    DataChanged = true;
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
    if (++Change().AdsUnlockProgress[id] < price) return false;
    UnlockFighter(id, FighterUnlockReason::ADS, location);
    return true;
}

int GameData::GetAdsUnlockProgress(int id) const {
    const int* count = mData.AdsUnlockProgress.Find(id);
    return count ? *count : 0;
}

void GameData::SetDifficulty(GameMode mode, GameDifficult difficulty) {
    if (GetDifficulty(mode) != difficulty) Change().ModeDifficult.at(IndexOf(mode)) = difficulty;
}

TeamIds GameData::LastSelectFighter() const {
    TeamIds team{};
    std::ranges::copy(mData.LastSelectFighters.value(), team.begin());
    return team;
}

void GameData::SetLastSelectFighter(std::span<const int> ids) {
    std::vector<int>& team = Change().LastSelectFighters.value();
    std::copy_n(ids.begin(), std::min(ids.size(), team.size()), team.begin());
}

void GameData::CompleteTutorial(int step) {
    Change().TutorialStep = step;
    GameTracking::TrackTutorialUIStep(step);
}

void GameData::SetStoryMissionRank(int missionId, std::uint8_t stars) {
    std::uint8_t& rank = Change().StoryModeCompleteRank.at(missionId);
    rank = std::max(rank, stars);
}

void GameData::GainBooster(BoosterType type, int amount) {
    int& count = Change().BoosterNum.at(IndexOf(type));
    count = std::min(count + amount, PERMANENT_BOOSTER);
}

void GameData::UseBooster(BoosterType type) {
    if (IsBoosterEnabled(type)) return;
    --Change().BoosterNum.at(IndexOf(type));
    mBoosterStates.at(IndexOf(type)) = true;
}

void GameData::ResetCurrentBooster() {
    mBoosterStates = {};
    DataChanged = true;
}

void GameData::UseFreeCasino(double cooldown) {
    mNextCasinoTime = StartCooldown(Change().NextCasinoTime, cooldown);
}

void GameData::UseFreeZenie(double cooldown) {
    mNextFreeZenieTime = StartCooldown(Change().NextFreeZenieTime, cooldown);
}

void GameData::UseFreeDiamond(double cooldown) {
    mNextFreeDiamondTime = StartCooldown(Change().NextFreeDiamondTime, cooldown);
}

void GameData::AddCasinoSpinTime(int amount) {
    Change().CasinoSpinTime += amount;
    EventOnCasinoSpineUpdated.Raise();
}

int GameData::GetFreeChestAmount(CharacterRarity rarity) const {
    const int count = mData.FreeChests.at(IndexOf(rarity));
    const bool hasComeBack = rarity == CharacterRarity::Common && mNextChestTime <= Utility::GetCurrentTime();
    return count <= 0 && hasComeBack ? 1 : count;
}

void GameData::UseFreeChest(CharacterRarity rarity) {
    int& count = --Change().FreeChests.at(IndexOf(rarity));
    if (rarity != CharacterRarity::Common || count > 0) return;
    count = 0;
    mNextChestTime = StartCooldown(mData.NextFreeChestTime, FreeChestCooldownTime);
}

void GameData::ClaimOneAdsGift() {
    ++Change().AdsGiftClaimed;
    EventOnAdsGiftClaimed.Raise();
}

int GameData::GetPurchaseTime(const std::string& packageId) const {
    const int* count = mData.PurchaseData.Find(packageId);
    return count ? *count : 0;
}
