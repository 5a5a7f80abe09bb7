/*
 * Grants what the store sells and works out which packs the player owns. A success enters
 * OnPurchaseSucceededEvent, which notes the state before the purchase and then calls the base
 * class; that comes back to HandleReward for each line, saves, reports and tracks. Ownership is
 * derived from the rewards themselves, and IAPPackOwnedList keeps the last result only to notice a
 * change.
 */
#include "services/iap/GameIAP.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/SaveGameManager.h"
#include "platform/sdk/Store.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace {

constexpr float OWNED_PACKS_DELAY = 3;

// GetFakePrice divides by 100 minus the percentage, so an entry has to stay below 100.
const OrderedMap<std::string, int> _PackPercentOff = {
    {GameIAP::UniversalPack, 30}, {GameIAP::GosuPack, 40},    {GameIAP::UltraPack, 40},  {GameIAP::VillainPack, 50},
    {GameIAP::HeroicPack, 50},    {GameIAP::WarriorPack, 75}, {GameIAP::StarterPack, 75}};

}  // namespace

REGISTER_COMPONENT(GameIAP)

void GameIAP::OnWake() {
    // Has to come first: it fills the packages that UpdateOwnedPack goes through.
    IAPManager::OnWake();
    // A pack may also be completed outside the store, by a fighter or the removal of ads that came with gold,
    // diamonds, videos or a prize.
    GameData::EventOnCharacterUnlocked.Subscribe(this, &GameIAP::UpdateOwnedPack);
    AdsManager::EventOnAdsRemoved.Subscribe(this, &GameIAP::UpdateOwnedPack);
    StartRoutine(Utility::CRDelayFunction(OWNED_PACKS_DELAY, [this] { UpdateOwnedPack(); }));
}

Json GameIAP::GetData() const {
    return ToJson(mSaveData);
}

void GameIAP::CheckData(const std::string& json) const {
    // The parsed record is dropped, so a save can be tried without touching the current data.
    RecordFrom<SaveData>(json);
}

void GameIAP::SetData(const std::string& json) {
    mSaveData = RecordFrom<SaveData>(json);
}

void GameIAP::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("gameiap", *this);
}

void GameIAP::PurchaseItem(const std::string& id, CallbackDelegate callback, const std::string& location) {
    IAPManager::PurchaseItem(id, std::move(callback), location);
    GameTracking::TrackClickIAP(id);
}

void GameIAP::OnPurchaseSucceededEvent(const Sdk::Purchase& purchase) {
    const std::string& id = purchase.ProductId;
    const bool isCurrencyPack = id.starts_with(DiamondPackPrefix) || id.starts_with(GoldPackPrefix);
    // Asked before PurchasePackage is told of this purchase, so that the answer is about earlier
    // ones. The flag is set anew each time, and is false for a pack that is not a currency pack.
    DoubleCurrency = isCurrencyPack && GameData::I().GetPurchaseTime(id) <= 0;
    GameData::I().PurchasePackage(id);
    DataChanged = true;
    // Before the grant makes it owned: a pack that the player owned already is not reported.
    mWasOwned = IsPackOwned(id);
    IAPManager::OnPurchaseSucceededEvent(purchase);

    if (!mSaveData.FirstPurchaseBonus) return;
    // The bonus is granted as a second purchase, at its plain amounts even if the first one was
    // multiplied. The flag is cleared before the grant, so the save that follows the grant
    // includes it. There is no receipt, so TrackPurchase is not reached and mWasOwned need not be
    // set again.
    DoubleCurrency = false;
    mSaveData.FirstPurchaseBonus = false;
    DataChanged = true;
    IAPManager::OnPurchaseSucceededEvent({.ProductId = FirstPurchasePack});
}

void GameIAP::TrackPurchase(const std::string& id, const std::string& location) {
    // Consumable packs are never owned, so each purchase of one with a receipt is reported.
    if (!mWasOwned) IAPManager::TrackPurchase(id, location);
}

void GameIAP::OnIAPPackRefreshed() {
    // The list is renewed before the event, so listeners find it up to date. The result is not
    // needed, as the event is raised either way.
    LookAtOwnedPacks();
    IAPManager::OnIAPPackRefreshed();
}

void GameIAP::HandleReward(const std::string& name, int amount) {
    GameData& data = GameData::I();
    const int currency = DoubleCurrency ? RoundToInt(amount * double{GlobalInfo::IAPBonusMultiplier}) : amount;
    if (name == RewardName::REMOVE_ADS) {
        AdsManager::I().PurchaseRemoveAds();
    } else if (name == RewardName::DOUBLE_GOLD) {
        mSaveData.DoubleGold = true;
    } else if (name == RewardName::DOUBLE_DIAMOND) {
        mSaveData.DoubleDiamond = true;
    } else if (name == RewardName::ALL_FIGHTERS) {
        // Each fighter goes through the CHARACTER branch, with its id as the amount.
        for (const int id : ConfigDataManager::availableFighters) HandleReward(RewardName::CHARACTER, id);
    } else if (name == RewardName::CHARACTER) {
        data.UnlockFighter(amount, FighterUnlockReason::IAP_PACK, mPurchaseLocation);
    } else if (name == RewardName::SINGLE_FIGHTER) {
        // The fighter is looked up at the time of the grant, so the choice must be stored before
        // the purchase succeeds and not change until then.
        data.UnlockFighter(data.GetLastBuySingleFighter(), FighterUnlockReason::IAP_SINGLE, mPurchaseLocation);
    } else if (name == RewardName::DIAMOND) {
        data.AddHardCurrency(currency);
    } else if (name == RewardName::GOLD) {
        data.AddSoftCurrency(currency);
    } else if (name == RewardName::BOOSTERS) {
        for (const BoosterType type : {BoosterType::POWER, BoosterType::HP, BoosterType::KI}) {
            data.GainBooster(type, GameData::PERMANENT_BOOSTER);
        }
    } else {
        Log::Error("[IAPManager] UnHandle Reward");
    }
}

bool GameIAP::IsRewardClaimed(const std::string& name, int value) {
    GameData& data = GameData::I();
    // The doubles are for good, so their packs are owned once bought like any other that is bought once.
    if (name == RewardName::DOUBLE_GOLD) return I().IsDoubleGold();
    if (name == RewardName::DOUBLE_DIAMOND) return I().IsDoubleDiamond();
    const auto isUnlocked = [&](int id) { return data.IsUnlockedFighter(id); };
    if (name == RewardName::ALL_FIGHTERS) return std::ranges::all_of(ConfigDataManager::availableFighters, isUnlocked);
    if (name == RewardName::CHARACTER) return isUnlocked(value);
    if (name == RewardName::SINGLE_FIGHTER) return isUnlocked(data.GetLastBuySingleFighter());
    if (name == RewardName::REMOVE_ADS) return AdsManager::I().IsAdsRemoved();
    // HandleReward makes the three boosters permanent together, and POWER answers for them. Gold,
    // diamonds and unknown names give false, so a pack with such a line never counts as owned.
    return name == RewardName::BOOSTERS && data.IsPermanentBooster(BoosterType::POWER);
}

bool GameIAP::IsOwned(const PackageInfo& pack) {
    const auto isClaimed = [](const RewardInfo& line) { return IsRewardClaimed(line.Name, line.Amount); };
    return pack.Type == eProductType::NonConsumable && std::ranges::all_of(pack.Rewards, isClaimed);
}

bool GameIAP::IsPackOwned(const std::string& id) const {
    const PackageInfo* pack = CurrentPackages().Find(id);
    return pack && IsOwned(*pack);
}

bool GameIAP::LookAtOwnedPacks() {
    std::map<std::string, bool> owned;
    for (const auto& [id, pack] : CurrentPackages()) owned[id] = IsOwned(pack);
    // Comparing whole maps also notices packs that were added or are no longer owned. The first
    // look returns true if there is at least one pack, because the list starts empty.
    const bool hasChanged = owned != IAPPackOwnedList;
    IAPPackOwnedList = std::move(owned);
    return hasChanged;
}

void GameIAP::UpdateOwnedPack() {
    // Calls the base version directly, since the override would look at the packs a second time.
    if (LookAtOwnedPacks()) IAPManager::OnIAPPackRefreshed();
}

int GameIAP::GetPackPercentOff(const std::string& id) {
    const int* percent = _PackPercentOff.Find(id);
    return percent ? *percent : 0;
}

float GameIAP::GetFakePrice(const std::string& id) const {
    constexpr double CENTS = 100, WHOLE = 100;
    // 9.99 is a hair less in binary, which must not cost a cent.
    constexpr double HAIR = 0.000001;
    const int percent = GetPackPercentOff(id);
    const PackageInfo* pack = FindPackage(id);
    if (percent == 0 || !pack) return 0;
    // Works in cents and cuts off what is left of a cent. A price of 6.99 at 30 percent off gives
    // 69900 / 70 = 998.57, cut to 998, so 9.98 is shown.
    return static_cast<float>(std::trunc(pack->Price * CENTS * WHOLE / (WHOLE - percent) + HAIR) / CENTS);
}
