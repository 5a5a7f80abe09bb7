#include "foundation/app/GameManager.h"

#include "battle/BattleManager.h"
#include "foundation/app/LocalNotifications.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/home/MainMenu.h"
#include "menus/popups/PolicyPopup.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/tournament/TournamentManager.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"
#include "services/iap/GameIAP.h"

namespace {

constexpr float MAIN_MENU_DELAY = 0.5f;
constexpr float AUTOSAVE_SECONDS = 5;
/// A player who has been away for longer begins a new session.
constexpr double SESSION_GAP_SECONDS = 900;
constexpr int BANNER_HEIGHT = 70;
constexpr float DRAG_THRESHOLD_DPI = 80;

/// The store writes only when something has changed, so a loss of focus and the pause that follows it are one save.
void SaveForInterruption() {
    SaveGameManager::I().Save(true, false, false);
}

/// Out of a battle, and past the first visit to the home screen.
bool IsInMenus() {
    return MainMenu::HasVisitMainMenu && !SingletonMono<BattleManager>::IsInstanceValid();
}

/// Tells the player why the game cannot go on, and quits when they have read it.
void CannotStart(const std::string& why) {
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {"Cannot Start", why, [] { Application::Quit(EXIT_FAILURE); }});
}

/// "Permission denied" as it reads inside a sentence.
std::string InSentence(std::string reason) {
    if (!reason.empty()) reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    return reason;
}

/// In smaller type, so that a long path leaves the sentences around it their size.
std::string AsPath(std::string_view path) {
    constexpr int PATH_SIZE = 32;
    return fmt::format("<size={}>{}</size>", PATH_SIZE, path);
}

}  // namespace

REGISTER_COMPONENT(GameManager)

void GameManager::OnStart() {
    const Handle<BaseUIMenu> splash = CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIFirstMenu);
    ConfigDataManager::I().Init([&] { Begin(*splash); });
    if (ConfigDataManager::I().InitDone()) return;
    CannotStart("Some of the game's files are missing or damaged. Please install it again.");
}

void GameManager::Begin(BaseUIMenu& splash) {
    AdsManager::EventOnBannerAdsChanged.Subscribe(this, &GameManager::OnBannerChanged);
    try {
        LoadProgress();
    } catch (const Tessaro::SaveFile::Unreadable& error) {
        // The file may well be sound: the player is told, and it is left as it is for them to mend.
        return CannotStart(fmt::format(
            "Your saved game cannot be read: {}.\n{}\nNothing in it has been changed. Start "
            "the game again once it can be read.",
            InSentence(error.code().message()),
            AsPath(fmt::format("{}/\n{}", error.Path.parent_path().string(), error.Path.filename().string()))));
    }
    SaveGameManager::I().EventOnSaveFailed.Subscribe(this, &GameManager::OnSaveFailed);
    StartRoutine(Utility::CRDelayFunction(MAIN_MENU_DELAY, [] { CanvasManager::Push(GlobalInfo::UIMenuMain); }));
    if (GameData::I().LastSelectFighter()[0] < 0) {
        StartRoutine(CRFirstPlay());
    } else {
        splash.Pop();
    }
    SetupSystem();
    StartRoutine(CRAutoSave());
}

void GameManager::LoadProgress() {
    AdsManager::I().RegisterSaveData();
    TournamentManager::I().RegisterSaveData();
    DailyTaskManager::I().RegisterSaveData();
    SingletonMono<GameTracking>::I().RegisterSaveData();
    GameIAP::I().RegisterSaveData();
    GameData::I().RegisterSaveData();
    SaveGameManager::I().Load(true, true);
    GameIAP::I().UpdateOwnedPack();
}

void GameManager::SetupSystem() {
    if (mInited) return;
    Input::SetDragThreshold(Input::DragThreshold() * RoundToInt(Device::DotsPerInch() / DRAG_THRESHOLD_DPI));
    LocalNotifications::InitNotificationData();
    mInited = true;
}

void GameManager::OnBannerChanged(bool show) {
    CanvasManager::SetAdsBannerSize(false, show ? BANNER_HEIGHT : 0, eUILayer::Popup);
}

Routine GameManager::CRFirstPlay() {
    while (!MainMenu::HasVisitMainMenu) co_await NextFrame();
    CanvasManager::Push(GlobalInfo::UIPopupPolicy);
    while (!PolicyPopup::IsClosedPolicyPopup) co_await NextFrame();

    const StoryModeMission& mission = GlobalInfo::GetConfigStoryMode().Data.at(0);
    StoryModeMenu::SetNextMission(mission);
    P1FighterID = ProgressRecord::FIRST_TEAM;
    P2FighterID = mission.CharacterIds;
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    CanvasManager::Push(GlobalInfo::UIMenuPreBattle);
}

Routine GameManager::CRAutoSave() {
    for (;;) {
        co_await WaitForSeconds(AUTOSAVE_SECONDS);
        while (!IsInMenus()) co_await NextFrame();
        SaveGameManager::I().Save(true, true, true);
    }
}

void GameManager::OnSaveFailed(const std::string& reason) {
    if (!std::exchange(mUntoldSaveFailure, reason)) StartRoutine(CRTellSaveFailure());
}

Routine GameManager::CRTellSaveFailure() {
    // Not in the middle of a fight: a save during one is for an interruption, and the player is away.
    while (!IsInMenus()) co_await NextFrame();
    CanvasManager::Push(GlobalInfo::UIPopupMessage,
                        {"Not Saving",
                         fmt::format("Your progress is not being saved: {}.\nThe game keeps trying, and saves as soon "
                                     "as it can write to\n{}",
                                     InSentence(*mUntoldSaveFailure), AsPath(Utility::GetSavePath())),
                         nullptr});
    mUntoldSaveFailure.reset();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (!mInited) return;
        SaveForInterruption();
        mLastInterruptTime = Utility::GetCurrentTimeSecond();
        LocalNotifications::StartLocalNotification();
        return;
    }
    const bool wasLongAway =
        mLastInterruptTime > 0 && Utility::GetCurrentTimeSecond() - mLastInterruptTime > SESSION_GAP_SECONDS;
    if (wasLongAway && MainMenu::HasVisitMainMenu) GameTracking::TrackGameSession();
    CheckNotificationReturn();
    LocalNotifications::StopLocalNotification();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused && mInited) SaveForInterruption();
}

void GameManager::OnApplicationQuit() {
    // A start that broke off while loading has left records empty, and those must not replace the player's.
    if (mInited) SaveForInterruption();
}

void GameManager::CheckNotificationReturn() {
    LocalNotifications::CheckNotificationReturn();
}

int GameManager::RandomAILevel() const {
    const ConfigAI& table = *ConfigDataManager::configAI;
    const GameDifficult difficulty = GameData::I().GetDifficulty(GameData::I().CurrentGameMode());
    const std::vector<const ConfigAIRecord*> candidates = table.GetAiLevel(difficulty);
    if (!candidates.empty()) return Random::Pick(candidates)->id;

    Log::Error("[GameManager] No AI record for {}", EnumName(difficulty));
    return table.records.empty() ? 0 : Random::Pick(table.records).id;
}

bool GameManager::CanShowInterstitial() {
    return GameData::I().GetMatchCount() > 1;
}
