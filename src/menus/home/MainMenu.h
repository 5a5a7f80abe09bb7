#pragma once

#include <map>

#include "foundation/framework/BaseUIMenu.h"

class MainMenu_BigPromo;

/// The home screen.
class MainMenu final : public BaseUIMenu {
public:
    /// The offers of the promo button, the most pressing first.
    enum class PromoBonusType {
        DailyReward,
        FreeCoin,
        FreeDiamond,
        AdsDiamond,
        AdsCharacter,
        AdsGift,
        StarterPack,
        NUM
    };

    /// Whether the screen has been shown in this run.
    static inline bool HasVisitMainMenu = false;

    Handle<Button> StartButton, ShopButton, DailyTask, CasinoButton, SettingButton;
    Handle<Button> RemoveAds, DoubleGoldButton, DoubleDiamondButton;
    std::vector<Handle<MainMenu_BigPromo>> BigPromo;
    Handle<SceneObject> PromoBonusArea;
    Handle<Button> PromoBonusButton;
    /// The second is for the offers that take a video.
    Handle<Label> PromoBonusText, AdsPromoBonusText;
    /// By `PromoBonusType`.
    std::vector<Handle<SceneObject>> PromoTypeImage;

    /// Allows or ends an offer for the rest of the run.
    static void SetCurrentBonusPromoStatus(PromoBonusType type, bool status) { sCurrentBonusStatus[type] = status; }
    /// After a video for diamonds, the promo button offers no other in this run.
    static void EndAdsDiamondOffer();
    /// The first locked fighter whom one or two videos pay for, or `NO_FIGHTER`.
    static int HasPromoFreeChar();

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override;
    void UpdatePromoBonus();

private:
    void OnWake() override { InitPromoPack(); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static bool MayAdvertise(PromoBonusType type) { return sCurrentBonusStatus.try_emplace(type, true).first->second; }
    static PromoBonusType MostPressingOffer();

    void OnPromoBonusClicked();
    void SuggestPack();
    void UpdateSpecialPack() const;
    void InitPromoPack() const;
    void UpdatePromoPackVisibility() const;

    static inline std::map<PromoBonusType, bool> sCurrentBonusStatus;

    int mVisitCount = 0;
    PromoBonusType mCurrentBonusPromoType = PromoBonusType::NUM;
};
BOOST_DESCRIBE_STRUCT(MainMenu, (BaseUIMenu),
                      (StartButton, ShopButton, DailyTask, CasinoButton, SettingButton, RemoveAds, DoubleGoldButton,
                       DoubleDiamondButton, BigPromo, PromoBonusArea, PromoBonusButton, PromoBonusText,
                       AdsPromoBonusText, PromoTypeImage))
