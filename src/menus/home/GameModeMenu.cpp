/*
 * Lets the player choose a game mode and a difficulty for it, then leaves for the matching screen.
 * OnWake copies the stored choices, and presses change only these copies until OnNext writes them
 * to GameData; Back leaves without writing. Selecting a mode redraws its buttons and texts and
 * goes on to OnSelectDifficult, which redraws the difficulty and the reward.
 */
#include "menus/home/GameModeMenu.h"

#include <algorithm>

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/widgets/SlideDown.h"
#include "menus/MenuButtons.h"
#include "menus/popups/MessagePopup.h"
#include "menus/tournament/TournamentManager.h"
#include "services/ads/AdsManager.h"

namespace {

// The position here is the position of the button. OnNext also stores the difficulty of exactly
// these modes, so a mode left out is neither offered nor saved.
constexpr std::array BUTTON_ORDER = {GameMode::STORY, GameMode::VERSUS, GameMode::SURVIVAL, GameMode::TOURNAMENT,
                                     GameMode::TRAINING};

}  // namespace

REGISTER_COMPONENT(GameModeMenu)

void GameModeMenu::OnWake() {
    mCurrentGameMode = GameData::I().CurrentGameMode();
    for (const GameMode mode : BUTTON_ORDER) mCurrentDifficult.at(IndexOf(mode)) = GameData::I().GetDifficulty(mode);

    for (std::size_t i = 0; i < ModeButton.size(); ++i) {
        // Buttons beyond the list are hidden: with 7 in the scene, indices 5 and 6 disappear.
        ModeButton[i]->Object().SetActive(i < BUTTON_ORDER.size());
        if (i >= BUTTON_ORDER.size()) continue;
        const GameMode mode = BUTTON_ORDER[i];
        mModeUIIndex[mode] = static_cast<int>(i);
        // Each button has two labels, side by side in the list: the button at index 3, TOURNAMENT,
        // owns labels 6 and 7.
        ModeButtonText.at(2 * i)->Text = ModeButtonText.at(2 * i + 1)->Text = EnumName(mode);
        OnClick(*ModeButton[i], this, MenuSoundIndex::CHOOSE, [this, mode] { OnSelectMode(mode); });
    }
    OnClick(*DifficultButton, this, MenuSoundIndex::CHOOSE, [this] { OnDifficultClicked(); });
    OnClick(*NextButton, this, MenuSoundIndex::CLICK, [this] { OnNext(); });
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] { LeaveFor(GlobalInfo::UIMenuMain); });
}

void GameModeMenu::Init(const MenuParams& /*initParams*/) {
    // Selecting the mode that is already current is what draws the menu for the first time.
    OnSelectMode(mCurrentGameMode);
    AdsManager::I().ShowBanner();
}

void GameModeMenu::OnSelectMode(GameMode newMode) {
    for (const auto& [mode, index] : mModeUIIndex) {
        // The chosen mode's button cannot be pressed again.
        ModeButton[index]->Interactable = mode != newMode;
        ModeButtonImageOff.at(index)->Object().SetActive(mode != newMode);
        ModeButtonImageOn.at(index)->Object().SetActive(mode == newMode);
    }
    // Must be set before OnSelectDifficult, which takes the mode from this field and would
    // otherwise overwrite the difficulty of the previous one.
    mCurrentGameMode = newMode;
    if (Arrows) Arrows->Focus(ModeButton.at(mModeUIIndex.at(newMode)), ModeButton);
    // Each mode remembers its own difficulty, so going back to a mode brings back the one last
    // chosen for it.
    OnSelectDifficult(mCurrentDifficult.at(IndexOf(newMode)));
    ModeName->Text = EnumName(newMode) + " MODE";
    ModeDescription->Text = GlobalInfo::GetConfigGameMode(newMode).Description;
}

void GameModeMenu::OnSelectDifficult(GameDifficult difficulty) {
    const GameMode mode = mCurrentGameMode;
    mCurrentDifficult.at(IndexOf(mode)) = difficulty;
    DifficultButton->Object().SetActive(mode != GameMode::TRAINING && mode != GameMode::STORY);
    DifficultButtonText->Text = "Difficulty: " + EnumName(difficulty);

    const std::vector<RewardData>& rewards = GlobalInfo::GetConfigGameMode(mode).Rewards;
    ModeRewardText->Object().Parent()->SetActive(!rewards.empty());
    // A mode without rewards has its reward panel hidden, and the lookup by difficulty below would
    // fail on the empty list.
    if (rewards.empty()) return;
    const RewardData& reward = rewards.at(IndexOf(difficulty));
    const bool varies = mode == GameMode::SURVIVAL || mode == GameMode::STORY;
    ModeRewardText->Text = varies ? "x???" : fmt::format("x{}", reward.CurrentAmount());
    ModeRewardImage->Picture = GlobalInfo::I().RewardIcon.at(IndexOf(reward._Type));
    ModeRewardImage->Object().SetActive(reward._Type != RewardType::CHARACTER);
}

bool GameModeMenu::IsTournamentUnderWay() const {
    // The selected mode counts as well, so a running tournament does not get in the way of the
    // other modes.
    return mCurrentGameMode == GameMode::TOURNAMENT && TournamentManager::I().IsInTournament();
}

void GameModeMenu::OnDifficultClicked() {
    // A tap steps up and goes round from HARD to EASY. The key Up steps up and the key Down, whose finger slides down
    // the button, steps down; both stop at the ends, so that a key pressed once too often does not jump to the other.
    const Handle<SlideDown> slide = DifficultButton->Object().Get<SlideDown>();
    const int count = ENUM_COUNT<GameDifficult>;
    const int current = IndexOf(mCurrentDifficult.at(IndexOf(mCurrentGameMode)));
    // With three difficulties, a tap at index 2 gives 3 % 3 = 0, while Up there is held at 2 and
    // Down at index 0 is held at 0.
    const int next = slide && slide->IsKey() ? std::clamp(current + (slide->HasSlid() ? -1 : 1), 0, count - 1)
                                             : (current + 1) % count;
    // A key at its end changes nothing, so it asks nothing either.
    if (next == current) return;
    // The difficulty stays as it is whatever the answer; after quitting, the player has to press
    // the button again.
    if (IsTournamentUnderWay()) {
        CanvasManager::Push(
            GlobalInfo::UIPopupMessage,
            {"Quit Tournament", "You have to quit Tournament to change difficulty. Are you sure you want to do it?",
             nullptr, [] { TournamentManager::I().ClaimReward(nullptr); }})
            .As<MessagePopup>()
            ->PutMainKeyOnNo();
        return;
    }
    OnSelectDifficult(GameDifficult(next));
}

void GameModeMenu::OnNext() {
    // Stored before leaving, so that the next screen finds the new choices in GameData.
    GameData::I().SetCurrentGameMode(mCurrentGameMode);
    for (const GameMode mode : BUTTON_ORDER) GameData::I().SetDifficulty(mode, mCurrentDifficult.at(IndexOf(mode)));

    if (mCurrentGameMode == GameMode::STORY) {
        LeaveFor(GlobalInfo::UIMenuStoryMode);
    } else {
        // A tournament under way is resumed on its own screen, with no new choice of fighter.
        LeaveFor(IsTournamentUnderWay() ? GlobalInfo::UIMenuTournament : GlobalInfo::UIMenuChooseFighter);
    }
}

void GameModeMenu::LeaveFor(const char* screen) {
    // Pushed first, so that another screen is already there when this one goes.
    CanvasManager::Push(screen);
    Pop();
}
