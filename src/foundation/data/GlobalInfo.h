/*
 * Holds one shared object whose described fields carry configuration and art, beside constants
 * that need no instance. The static getters go through `I()` and dereference the configuration
 * pointers unchecked, so the object must exist and the asset must be assigned before a caller
 * asks. The layer numbers are static and stay 0 until `OnWake` has looked them up. The icon lists
 * are read by enum value, so their order must follow the enums.
 */
#pragma once

#include "foundation/data/ConfigAssets.h"
#include "foundation/framework/Singleton.h"
#include "platform/Assets.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

/// The constants, the configuration assets and the art that more than one subsystem uses.
class GlobalInfo final : public SingletonMono<GlobalInfo> {
public:
    static constexpr float IAPBonusMultiplier = 3;
    // Taken from the size of `TeamIds`, so it is 3 and follows a change to the team's length.
    static constexpr int MaxChar = std::tuple_size_v<TeamIds>;
    /// In percent.
    static constexpr int SlowFXChance = 33;
    static constexpr float CharacterScale = 20;
    static constexpr float MinHitColliderX = 18;
    static constexpr float AssistCooldownTime = 5;
    /// The seconds between two steps up in a battle's damage.
    static constexpr float x2DamageTime = 35;
    /// Where a skeleton stands below its fighter's body.
    static inline const Vec3 CharacterOffset{0, -17, 0};
    static inline const Vec2 CharacterJump{70, 335};

    // A screen's identifier is also its resource path below `UIDefaultPath`.
    static constexpr auto UIDefaultPath = "UI/";
    // Joined to `UIDefaultPath`, this gives the resource path `UI/FlashScreen`.
    static constexpr auto UIFirstMenu = "FlashScreen";
    static constexpr auto UIMenuMain = "MainMenu";
    static constexpr auto UIMenuGameMode = "GameModeMenu";
    static constexpr auto UIMenuChooseFighter = "ChooseFighter";
    static constexpr auto UIMenuBattle = "BattleMenu";
    static constexpr auto UIMenuPreBattle = "PreBattle";
    static constexpr auto UIMenuShop = "ShopMenu";
    static constexpr auto UIMenuTournament = "TournamentMenu";
    static constexpr auto UIMenuIAPStore = "IAPStoreMenu";
    static constexpr auto UIMenuCasino = "CasinoMenu";
    static constexpr auto UIMenuCharacterUpgrade = "CharacterUpgradeMenu";
    static constexpr auto UIMenuGachaShop = "GachaShopMenu";
    static constexpr auto UIMenuStoryMode = "StoryModeMenu";
    // `Popup/` is part of the identifier as well as a folder in the path, here
    // `UI/Popup/PausePopup`. `CanvasManager` compares and caches whole identifiers, so a lookup
    // for `PausePopup` alone finds nothing. The prefix does not choose the layer; the template's
    // `_UILayer` does.
    static constexpr auto UIPopupPause = "Popup/PausePopup";
    static constexpr auto UIPopupWin = "Popup/WinPopup";
    static constexpr auto UIPopupLose = "Popup/LosePopup";
    static constexpr auto UIPopupMessage = "Popup/MessagePopup";
    static constexpr auto UIPopupFighterMessage = "Popup/FighterMessagePopup";
    static constexpr auto UIPopupBuyFighter = "Popup/BuyFighterPopup";
    static constexpr auto UIPopupSetting = "Popup/SettingPopup";
    static constexpr auto UIPopupDailyTask = "Popup/DailyTaskPopup";
    static constexpr auto UIPopupReward = "Popup/RewardPopup";
    static constexpr auto UIPopupIAPPack = "Popup/IAPPackPopup";
    static constexpr auto UIPopupControl = "Popup/ControlPopup";
    static constexpr auto UIPopupBooster = "Popup/BoosterPopup";
    static constexpr auto UIPopupGoldIAP = "Popup/GoldIAPPopup";
    static constexpr auto UIPopupDiamondIAP = "Popup/DiamondIAPPopup";
    static constexpr auto UIPopupAdsMessage = "Popup/AdsMessagePopup";
    static constexpr auto UIPopupRate = "Popup/RatePopup";
    static constexpr auto UIPopupDailyGift = "Popup/DailyGiftPopup";
    static constexpr auto UIPopupStoryLock = "Popup/StoryLockPopup";
    static constexpr auto UIPopupSpecialPack = "Popup/SpecialPackPopup";
    static constexpr auto UIPopupAdsGift = "Popup/AdsGiftPopup";
    static constexpr auto UIPopupFirstPurchase = "Popup/FirstPurchasePopup";
    static constexpr auto UIPopupAdsDiamond = "Popup/AdsDiamondPopup";
    static constexpr auto UIPopupCasino10XSpin = "Popup/Casino10XSpinPopup";
    static constexpr auto UIPopupPolicy = "Popup/PolicyPopup";
    static constexpr auto UIPopupSuggestCharacter = "Popup/SuggestCharacterPopup";
    static constexpr auto UIPopupCheatNPC = "Popup/CheatNPCPopup";
    static constexpr auto UIPopupWinStory = "Popup/WinStoryPopup";

    /// Layer numbers, in spite of their names: `LayerMask::Of` makes a mask of one.
    static inline int PlayerMask = 0, NPCMask = 0, IgnoreRaycastMask = 0;

    Material GreyMaterial = Material::Grey;
    Material GhostMaterial = Material::Silhouette;
    std::shared_ptr<ConfigDailyReward> _ConfigDailyReward;
    // `OnWake` accepts an empty pointer here, but `GetConfigStoryMode` needs it to be set.
    std::shared_ptr<ConfigStoryMode> _ConfigStoryMode;
    // One slot for each `GameMode` in enum order, so `VERSUS` is slot 0 and `STORY` is slot 4. The
    // size follows the enum, and a new mode needs its own asset here.
    std::array<std::shared_ptr<ConfigGameMode>, ENUM_COUNT<GameMode>> _ConfigGameMode;
    /// By `CurrencyType`.
    std::vector<Sprite> CurrencyIcon;
    /// By `RewardType`.
    std::vector<Sprite> RewardIcon;
    Color TournamentWinColor, TournamentLoseColor;
    /// A match that is not played, won or lost.
    std::vector<Sprite> TournamentNodeStatus;
    /// Of the cards of free and casino, gold, diamond, ad and real-money fighters.
    std::vector<Color> HeroBackgroundColor;

    // `at` throws for a value outside the enum, but a slot without an asset is not caught, so a
    // mode must have its configuration before it is asked for. `SURVIVAL` reads slot 2. The
    // reference is valid only as long as something still owns the asset.
    static const ConfigGameMode& GetConfigGameMode(GameMode mode) { return *I()._ConfigGameMode.at(IndexOf(mode)); }
    static const ConfigStoryMode& GetConfigStoryMode() { return *I()._ConfigStoryMode; }
    static const ConfigDailyReward& GetConfigDailyReward() { return *I()._ConfigDailyReward; }

private:
    // Code that reads the layer numbers before this has run sees 0 for all three.
    void OnWake() override;
};
// Lists the fields that reflection can see. The constants, the identifiers and the static layer
// numbers are left out, and a field added to the class stays unknown to reflection until it is
// named here too.
BOOST_DESCRIBE_STRUCT(GlobalInfo, (),
                      (GreyMaterial, GhostMaterial, _ConfigDailyReward, _ConfigStoryMode, _ConfigGameMode, CurrencyIcon,
                       RewardIcon, TournamentWinColor, TournamentLoseColor, TournamentNodeStatus, HeroBackgroundColor))
