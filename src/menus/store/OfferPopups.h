#pragma once

#include "foundation/framework/BaseUIMenu.h"
#include "services/iap/GameIAP.h"

/// Offers one pack, and leafs through the others that are not owned: `{pack id, action}`. The action is optional, and
/// runs after the player has closed the popup without buying.
class IAPPackPopup final : public BaseUIMenu {
public:
    static constexpr std::array<std::string_view, 5> sPackList = {
        GameIAP::UniversalPack, GameIAP::StarterPack, GameIAP::VillainPack, GameIAP::UltraPack, GameIAP::HeroicPack};

    Handle<Label> TitleText, PriceText, DescriptionText;
    Handle<Image> PackImage;
    /// Stands the pack's fighters beside its picture.
    std::vector<Handle<Image>> FighterImages;
    Handle<Button> ButtonBack, ButtonBuy, NextPackButton, PreviousPackButton;
    /// These are optional.
    Handle<SceneObject> PromotionHolder;
    Handle<Label> PromoPercentText, FakePromoPriceText;

    /// Opens the offer of a pack, which for the first-purchase bonus is a popup of its own.
    static void Offer(const std::string& packName);

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { ButtonBack->Click(); }

private:
    void OnWake() override;

    void Cycle(int step);
    void ShowPack() const;

    std::string mPackName;
    int mCurrentPackId = 0;
    Action mNoCallback;
};
BOOST_DESCRIBE_STRUCT(IAPPackPopup, (BaseUIMenu),
                      (TitleText, PriceText, DescriptionText, PackImage, FighterImages, ButtonBack, ButtonBuy,
                       NextPackButton, PreviousPackButton, PromotionHolder, PromoPercentText, FakePromoPriceText))

/// Offers one of the permanent perks: `{eSpecialPackType}`.
class SpecialPackPopup final : public BaseUIMenu {
public:
    enum class eSpecialPackType { RemoveAds, x2Gold, x2Diamond };

    Handle<Button> BackButton, BuyButton;
    /// By `eSpecialPackType`.
    std::vector<Handle<SceneObject>> PromoImage;
    Handle<Label> PromoTitle, PromoText, PriceText;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { BackButton->Click(); }

private:
    void OnWake() override;

    std::string mPackName;
};
BOOST_DESCRIBE_STRUCT(SpecialPackPopup, (BaseUIMenu),
                      (BackButton, BuyButton, PromoImage, PromoTitle, PromoText, PriceText))

/// Tells of the bonus that comes with the first purchase, and leads to something to buy.
class FirstPurchasePopup final : public BaseUIMenu {
public:
    Handle<Button> ButtonBack, ButtonBuy;
    Handle<Label> DescriptionText, BonusAmountText;

    void HandleSafeChoice() override { ButtonBack->Click(); }

private:
    void OnWake() override;

    void GoToPack();
};
BOOST_DESCRIBE_STRUCT(FirstPurchasePopup, (BaseUIMenu), (ButtonBack, ButtonBuy, DescriptionText, BonusAmountText))
