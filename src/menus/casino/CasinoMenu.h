#pragma once

#include "foundation/data/RewardData.h"
#include "foundation/framework/BaseUIMenu.h"
#include "platform/Tween.h"

class CasinoRewardItem;

/// The prize wheel, and the fighters who are earned by the number of spins. A spin that has begun is paid out whatever
/// becomes of the screen. The wheels and their draws are in CasinoDraw.cpp.
class CasinoMenu final : public BaseUIMenu {
public:
    using SpinType = CasinoSpinType;

    /// One sector of a wheel.
    struct CasinoRewardConfig {
        RewardType type = RewardType::ZENIE;
        int originAmount = 0;
        /// Out of `TotalChance`.
        int chance = 0;

        int amount() const { return RewardData(type, originAmount).CurrentAmount(); }
        bool IsCurrency() const { return type == RewardType::ZENIE || type == RewardType::DIAMOND; }
        void ChangeReward(RewardType newType, int newAmount) { *this = {newType, newAmount, chance}; }
    };

    static constexpr int SECTOR_COUNT = 8;
    static constexpr int MULTI_SPIN = 10;
    static constexpr int RewardCharacterID = 14;
    static constexpr int CasinoSpinCost = 30;
    static constexpr int CasinoSpin10XDiamondCost = 60;
    static constexpr int CasinoSpin10XGoldCost = 300;
    static constexpr int TotalChance = 100000;
    static constexpr int FreeCooldownTime = 14400;

    /// Clockwise from the top of the unturned wheel.
    using Wheel = std::array<CasinoRewardConfig, SECTOR_COUNT>;
    using TenSectors = std::array<int, MULTI_SPIN>;
    using TenRewards = std::array<CasinoRewardConfig, MULTI_SPIN>;

    std::vector<Handle<CasinoRewardItem>> RewardItem;
    Handle<Button> BackButton, FreeButton, SoftCurrencyButton, SoftCurrencyX10Button, HardCurrencyButton;
    Handle<Label> SoftCurrencyPrice, SoftCurrencyX10Price, HardCurrencyPrice, FreeCountdown;
    Handle<Button> AdsButton;
    Handle<SceneObject> RotateObject;
    // One of each for every casino fighter.
    std::vector<Handle<Image>> BonusCharColor, BonusCharImage;
    std::vector<Handle<SceneObject>> BonusCharClaimed;
    std::vector<Handle<Label>> BonusCharIndex;
    Handle<Label> SpecialRewardProgressText;
    Handle<Button> SpecialRewardClaimButton;
    Handle<Image> BonusProgressFill;

    /// Replaces the chances of the first sectors of the wheel that has fighters on it.
    static void UpdatePercentage(const std::vector<int>& weights);
    static int RandomReward();
    /// Ten draws, of which only so many may fall on each of the better sectors.
    static TenSectors Spin10X();

    void Init(const MenuParams& initParams) override;
    /// Refused while the wheel spins.
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    static void ReplaceOwnedRewards();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void UpdateReward();
    void UpdateButtons();
    void UpdateSpecialRewardProgress();

    void OnFreeSpin();
    void OnGoldSpin();
    void OnVideoSpin();
    void SpinForVideo();
    void OnClaimFighter();
    void SpinOnce(SpinType type);
    void SpinTenTimes(SpinType type);
    void CountSpins(SpinType type, int count);
    /// `onRest` is dropped if another spin begins first.
    void RequestSpin(int sector, Action onRest);
    void OfferReward(const CasinoRewardConfig& reward);
    void ClaimDoubled(RewardType type, int amount);
    void ClaimTen(const TenSectors& sectors);

    static Wheel sCharacterCasino, sCurrencyCasino;
    static Wheel* sCurrentRewards;

    bool mIsSpinning = false;
    Handle<Tween::Run> mSpinTween;
};
BOOST_DESCRIBE_STRUCT(CasinoMenu, (BaseUIMenu),
                      (RewardItem, BackButton, FreeButton, SoftCurrencyButton, SoftCurrencyX10Button,
                       HardCurrencyButton, SoftCurrencyPrice, SoftCurrencyX10Price, HardCurrencyPrice, FreeCountdown,
                       AdsButton, RotateObject, BonusCharColor, BonusCharImage, BonusCharClaimed, BonusCharIndex,
                       SpecialRewardProgressText, SpecialRewardClaimButton, BonusProgressFill))
