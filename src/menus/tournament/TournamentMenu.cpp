/*
 * Shows the state of the TournamentManager and offers the buttons that fit it. Init redraws the
 * bracket and then tells apart a pending match, a won tournament and a lost one. OnNext hands both
 * teams to the GameManager before it opens the next popup, while the claim and quit buttons share
 * OnFinish, where ClaimReward decides whether there is a prize.
 */
#include "menus/tournament/TournamentMenu.h"

#include "foundation/app/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/tournament/TournamentCharacterItem.h"
#include "menus/tournament/TournamentManager.h"

namespace {
/// Follows the team's own place up the bracket, so that another with the same leader does not count.
int WinsOf(int team) {
    const TournamentManager& bracket = TournamentManager::I();
    int level = 1;
    // Team 5 would stand at place 2, then 1, then 0 of levels 1 to 3. If it is found at the first
    // but not at the second, it has one win. The round is compared first, so no level beyond the
    // current one is read.
    while (level <= bracket.CurrentRound() && bracket.GetTeam(level, team >> level) == bracket.GetTeam(0, team))
        ++level;
    return level - 1;
}
}  // namespace

REGISTER_COMPONENT(TournamentMenu)

void TournamentMenu::OnWake() {
    BackButton->Clicked.Subscribe(this, &TournamentMenu::OnBack);
    NextButton->Clicked.Subscribe(this, &TournamentMenu::OnNext);
    ClaimButton->Clicked.Subscribe(this, &TournamentMenu::OnFinish);
    QuitButton->Clicked.Subscribe(this, &TournamentMenu::OnFinish);
}

void TournamentMenu::Init(const MenuParams&) {
    UpdateUI();
    const bool isPending = TournamentManager::I().GetOpponent().has_value();
    const bool isWon = !isPending && TournamentManager::I().CanClaimReward();
    NextButton->Object().SetActive(isPending);
    ClaimButton->Object().SetActive(isWon);
    QuitButton->Object().SetActive(!isPending && !isWon);
    // After a loss only the quit button remains, so the way out passes through ClaimReward, which
    // clears the tournament.
    BackButton->Object().SetActive(isPending || isWon);
}

void TournamentMenu::UpdateUI() {
    const GlobalInfo& art = GlobalInfo::I();
    // Everything goes back to neutral first, because the items paint only what their team has
    // reached.
    for (const Handle<Image>& line : ProgressLine) line->Tint = art.TournamentLoseColor;
    for (const Handle<Image>& node : MatchStatusIcon)
        node->Picture = art.TournamentNodeStatus.at(IndexOf(TournamentNode::NotPlayed));

    for (int team = 0; team < TournamentManager::MaxParticipation; ++team) {
        TournamentCharacterItem& item = *FighterItems.at(team);
        item.SetTeam(TournamentManager::I().GetTeam(0, team));
        item.WinCount = WinsOf(team);
        item.UpdateUI();
    }

    const TeamIds champion = TournamentManager::I().GetWinTournamentCharacter();
    const bool hasChampion = champion.front() >= 0;
    GoldCup->Tint = hasChampion ? art.TournamentWinColor : art.TournamentLoseColor;
    for (const Handle<Image>& place : ChampionBackgroundAvatar) place->Object().SetActive(hasChampion);
    // Skipped without a champion, as the undecided places hold no fighter to look up.
    if (hasChampion) ShowTeamAvatars(champion, ChampionBackgroundAvatar, ChampionAvatar);
}

void TournamentMenu::HandleSafeChoice() {
    // The order matters after a win, when claim and back are both active: the prize comes first.
    // While a match is pending, only back is left to choose.
    for (const Handle<Button>& button : {ClaimButton, QuitButton, BackButton}) {
        if (button->Object().IsActive()) return button->Click();
    }
}

void TournamentMenu::OnBack() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    Leave();
}

void TournamentMenu::OnNext() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    GameManager::I().P1FighterID = TournamentManager::I().GetPlayerIds();
    // Throws without an opponent; Init shows the button only when there is one.
    GameManager::I().P2FighterID = TournamentManager::I().GetOpponent().value();
    CanvasManager::Push(GlobalInfo::UIPopupBooster);
}

void TournamentMenu::OnFinish() {
    // Leave runs once either way: from the prize popup for a champion, or directly here. The
    // callback holds `this`, so the menu must live until the popup has run it.
    if (!TournamentManager::I().ClaimReward([this] { Leave(); })) Leave();
    AudioManager::PlaySound(MenuSoundIndex::CHOOSE);
}

void TournamentMenu::Leave() {
    CanvasManager::Push(GlobalInfo::UIMenuGameMode);
    Pop();
}
