#pragma once

#include "foundation/framework/BaseUIMenu.h"

struct ConfigFighterRecord;
class ShopCharacterItem;

/// Offers one fighter who is priced in gold, diamonds or videos: `{id, action}`. The action is optional, and runs after
/// the player has declined.
class BuyFighterPopup final : public BaseUIMenu {
public:
    Handle<Label> ContentText, PriceText, AdsPriceText;
    Handle<Button> ButtonNo, ButtonYes, AdsButtonYes;
    Handle<Image> CurrencyImage, CharacterAvatar;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override;

private:
    void OnWake() override;

    void OnAccept();
    void OnPaid(bool unlocked);

    const ConfigFighterRecord* mConfig = nullptr;
    Action mNoCallback;
};
BOOST_DESCRIBE_STRUCT(BuyFighterPopup, (BaseUIMenu),
                      (ContentText, PriceText, AdsPriceText, ButtonNo, ButtonYes, AdsButtonYes, CurrencyImage,
                       CharacterAvatar))

/// Shows a few fighters' cards after a defeat. Each parameter is a `const ConfigFighterRecord*`.
class SuggestCharacterPopup final : public BaseUIMenu {
public:
    std::vector<Handle<ShopCharacterItem>> PromoItem;
    Handle<Button> BackButton;

    void Init(const MenuParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override { BackButton->Clicked.Subscribe(this, &SuggestCharacterPopup::Pop); }
};
BOOST_DESCRIBE_STRUCT(SuggestCharacterPopup, (BaseUIMenu), (PromoItem, BackButton))
