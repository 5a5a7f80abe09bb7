#pragma once

#include "foundation/framework/BaseUIMenu.h"

class TournamentCharacterItem;

/// The bracket of the `TournamentManager`, with the way on: the next match, the prize, or out.
class TournamentMenu final : public BaseUIMenu {
public:
    /// By team of the first stage.
    std::vector<Handle<TournamentCharacterItem>> FighterItems;
    std::vector<Handle<Image>> ProgressLine, MatchStatusIcon;
    Handle<Button> BackButton, NextButton, ClaimButton, QuitButton;
    Handle<Image> GoldCup;
    std::vector<Handle<Image>> ChampionBackgroundAvatar, ChampionAvatar;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override;

private:
    void OnWake() override;
    void UpdateUI();
    void OnBack();
    void OnNext();
    void OnFinish();
    void Leave();
};
BOOST_DESCRIBE_STRUCT(TournamentMenu, (BaseUIMenu),
                      (FighterItems, ProgressLine, MatchStatusIcon, BackButton, NextButton, ClaimButton, QuitButton,
                       GoldCup, ChampionBackgroundAvatar, ChampionAvatar))
