#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"
#include "menus/shop/FighterStats.h"

class FighterChooseAvatar;

/// The selection of the team, one slot after the other. A locked fighter can be unlocked on the spot, or taken on
/// trial.
class ChooseFighterMenu final : public BaseUIMenu, public FighterStats {
public:
    /// A video has paid for the trial of a locked fighter, and no battle has used it yet.
    static inline bool FreeTryAdsActivated = false;
    /// One of the confirmed picks is on trial.
    static inline bool HasSelectFreeTry = false;

    /// In the order of the fighter table. They lie in the grid layout of a scroll view.
    std::vector<Handle<FighterChooseAvatar>> Fighter;
    Handle<Button> FightButton, FreeTry_FightButton, BackButton;
    Handle<Label> FightButtonText, TrialCooldownText;
    /// Both by `CurrencyType`. The buttons share one parent.
    std::vector<Handle<Button>> BuyButton;
    std::vector<Handle<Label>> PriceText;
    Handle<SceneObject> HideCharacterFilter, P1;
    /// From back to front.
    std::vector<Handle<Image>> BigAvatar;
    std::vector<Handle<Label>> NameText;
    /// By slot. A background's parent is the whole slot.
    std::vector<Handle<Image>> BGSelectedCharacterSmallAvatar, SelectedCharacterSmallAvatar;
    Color BorderNormalColor, BorderSelectedColor, BorderLockedColor;
    std::vector<Handle<Label>> BoosterRemainText;
    /// Two for each `BoosterType`: to watch a video, then to use one. Their grandparent is the panel of boosters.
    std::vector<Handle<Label>> BoosterButtonText;
    std::vector<Handle<Button>> BoosterUseButton;
    /// For developers: it is destroyed at once.
    Handle<Button> CheatButton;
    /// Step the focus from tile to tile.
    Handle<ArrowKeys> Arrows;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { BackButton->Click(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void BuildGrid();
    FighterChooseAvatar& TileOf(int id) const;
    const ConfigFighterRecord& Focused() const;
    bool CanTry(const ConfigFighterRecord& fighter) const;

    void OnAvatarClicked(int id);
    void OnFightButtonClicked();
    void OnFreeTryClicked();
    void OnBuyButtonClicked();
    void UseBooster(BoosterType type);
    void SelectCharacter();
    /// False at the first slot.
    bool UnSelect();
    void GoFight();

    void FocusId(int id);
    void UpdateAvailable();
    void UpdateAll();
    void SortUI();
    void Refresh() const;
    void UpdateTeam() const;
    /// Moves the big portraits that a narrow stage would cut towards its middle, and draws them smaller where the focus
    /// would hide too much of the others.
    void KeepPortraitsWhole() const;
    /// At the template's places and sizes times `shrink`, and within the stage.
    void StandFigures(float shrink) const;
    bool HidesTooMuch(const Image& front) const;
    /// Scrolls the grid to the focused tile.
    void ShowFocusedTile() const;
    void UpdateSelectButton() const;
    void UpdateBuyButton() const;
    void UpdateUIBooster() const;
    void PlaceArrows() const;
    Routine CRTrialCountdown();

    /// The picks before `mCurrentIndex` are confirmed, and the one at it has the focus.
    TeamIds mSelectedId = EMPTY_TEAM;
    int mCurrentIndex = -1;
    /// The owned fighters who are not confirmed.
    std::vector<int> mAvailableId;
    bool mFreeTryAvailable = false;
    /// Those of `Fighter` that show one.
    std::vector<Handle<FighterChooseAvatar>> mTiles;
    struct FigurePlace {
        Vec2 Position;
        Vec3 Scale;
    };
    /// Where the template stands the big portraits' figures, and how large, by `BigAvatar`.
    std::vector<FigurePlace> mFigurePlaces;
    /// The canvas for which the stage and the grid were last fitted.
    Vec2 mFittedFor;
};
BOOST_DESCRIBE_STRUCT(ChooseFighterMenu, (BaseUIMenu, FighterStats),
                      (Fighter, FightButton, FreeTry_FightButton, BackButton, FightButtonText, TrialCooldownText,
                       BuyButton, PriceText, HideCharacterFilter, P1, BigAvatar, NameText,
                       BGSelectedCharacterSmallAvatar, SelectedCharacterSmallAvatar, BorderNormalColor,
                       BorderSelectedColor, BorderLockedColor, BoosterRemainText, BoosterButtonText, BoosterUseButton,
                       CheatButton, Arrows))
