#pragma once

#include "foundation/framework/ISaveData.h"
#include "services/iap/IAPManager.h"

/// What a line of a pack can grant.
namespace RewardName {

constexpr auto GOLD = "gold";
constexpr auto DIAMOND = "diamond";
/// The line's amount is the fighter's id.
constexpr auto CHARACTER = "character";
/// The fighter of `GameData::SetLastBuySingleFighter`.
constexpr auto SINGLE_FIGHTER = "singlefighter";
constexpr auto ALL_FIGHTERS = "universalpack";
constexpr auto BOOSTERS = "boosterpack";
constexpr auto REMOVE_ADS = "removeads";
constexpr auto DOUBLE_GOLD = "doublegold";
constexpr auto DOUBLE_DIAMOND = "doublediamond";

}  // namespace RewardName

/// The game's store: its products, what they grant, which are owned, and the bonuses of first purchases.
class GameIAP final : public IAPManager, public Tessaro::ISaveData {
public:
    struct SaveData {
        /// The bonus is still to come.
        bool FirstPurchaseBonus = true;
        bool DoubleGold = false;
        bool DoubleDiamond = false;
    };

    static constexpr auto UniversalPack = "com.dralvenk.universalpack";
    static constexpr auto StarterPack = "com.dralvenk.starterpack";
    static constexpr auto WarriorPack = "com.dralvenk.warriorpack";
    static constexpr auto VillainPack = "com.dralvenk.villainpack";
    static constexpr auto GosuPack = "com.dralvenk.superssjpack";
    static constexpr auto UltraPack = "com.dralvenk.ultrainstinctpack";
    static constexpr auto HeroicPack = "com.dralvenk.mediumpack";
    static constexpr auto SingleFighterPack = "com.dralvenk.singlefighter";
    static constexpr auto SingleFighterPack2 = "com.dralvenk.singlefighter2";
    static constexpr auto SingleFighterPack3 = "com.dralvenk.singlefighter3";
    static constexpr auto RemoveAdsPack = "com.dralvenk.removeads";
    static constexpr auto BoosterPack = "com.dralvenk.boosterpack";
    static constexpr auto x2GoldPack = "com.dralvenk.x2gold";
    static constexpr auto x2DiamondPack = "com.dralvenk.x2diamond";
    static constexpr auto FirstPurchasePack = "1st";
    /// The currency packs are these followed by 1 to 4. The first purchase of each is tripled.
    static constexpr auto GoldPackPrefix = "com.dralvenk.goldpack";
    static constexpr auto DiamondPackPrefix = "com.dralvenk.diamondpack";

    std::shared_ptr<const Tessaro::IAP::IAPPackages> _VIPPackageConfig;
    /// Which packs were owned, by product id, at the last look. `IsPackOwned` asks the packs' lines themselves.
    std::map<std::string, bool> IAPPackOwnedList;

    static GameIAP& I() { return SingletonMono<GameIAP>::I(); }

    void PurchaseItem(const std::string& id, CallbackDelegate callback, const std::string& location) override;

    /// Only a non-consumable pack is ever owned: as soon as each of its lines is, however the player came by them.
    bool IsPackOwned(const std::string& id) const;
    /// Tells the screens, by `EventOnIAPPackRefreshed`, if other packs are owned than at the last look.
    void UpdateOwnedPack();
    static bool IsRewardClaimed(const std::string& name, int value);
    bool IsDoubleGold() const { return mSaveData.DoubleGold; }
    bool IsDoubleDiamond() const { return mSaveData.DoubleDiamond; }
    bool FirstPurchaseBonus() const { return mSaveData.FirstPurchaseBonus; }

    /// The discount that a pack shows, and the crossed-out price beside it. Both are 0 for a pack without one.
    static int GetPackPercentOff(const std::string& id);
    float GetFakePrice(const std::string& id) const;

    Json GetData() const override;
    void SetData(const std::string& json) override;
    void CheckData(const std::string& json) const override;
    void RegisterSaveData() override;

private:
    void OnWake() override;

    const Tessaro::IAP::IAPPackages& PackageConfig() const override { return *_VIPPackageConfig; }
    void OnIAPPackRefreshed() override;
    void OnPurchaseSucceededEvent(const Sdk::Purchase& purchase) override;
    void TrackPurchase(const std::string& id, const std::string& location) override;
    void HandleReward(const std::string& name, int amount) override;

    static bool IsOwned(const PackageInfo& pack);
    /// True if that has changed.
    bool LookAtOwnedPacks();

    /// The gold and diamonds of the purchase that is being granted count three times.
    bool DoubleCurrency = false;
    /// Whether the pack of the purchase that is being granted was owned before it.
    bool mWasOwned = false;
    SaveData mSaveData;
};
BOOST_DESCRIBE_STRUCT(GameIAP, (IAPManager), (_VIPPackageConfig))
BOOST_DESCRIBE_STRUCT(GameIAP::SaveData, (), (FirstPurchaseBonus, DoubleGold, DoubleDiamond))

class GameIAPManager : public SingletonMono<GameIAP> {};
