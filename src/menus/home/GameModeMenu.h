#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// The choice of a mode and its difficulty. They stay on the screen between visits, but are saved only by going on.
class GameModeMenu final : public BaseUIMenu {
public:
    std::vector<Handle<Button>> ModeButton;
    std::vector<Handle<Image>> ModeButtonImageOff, ModeButtonImageOn;
    /// Two for each button.
    std::vector<Handle<Label>> ModeButtonText;
    Handle<Button> DifficultButton, BackButton, NextButton;
    Handle<Label> DifficultButtonText, ModeName, ModeDescription;
    /// Its parent is the row of the reward.
    Handle<Label> ModeRewardText;
    Handle<Image> ModeRewardImage;
    /// Step from the chosen mode's card to its neighbours.
    Handle<ArrowKeys> Arrows;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { BackButton->Click(); }
    void OnSelectMode(GameMode newMode);
    void OnSelectDifficult(GameDifficult difficulty);

private:
    void OnWake() override;

    bool IsTournamentUnderWay() const;
    void OnDifficultClicked();
    void OnNext();
    void LeaveFor(const char* screen);

    GameMode mCurrentGameMode = GameMode::STORY;
    std::array<GameDifficult, ENUM_COUNT<GameMode>> mCurrentDifficult{};
    std::map<GameMode, int> mModeUIIndex;
};
BOOST_DESCRIBE_STRUCT(GameModeMenu, (BaseUIMenu),
                      (ModeButton, ModeButtonImageOff, ModeButtonImageOn, ModeButtonText, DifficultButton, BackButton,
                       NextButton, DifficultButtonText, ModeName, ModeDescription, ModeRewardText, ModeRewardImage,
                       Arrows))
