/*
 * Turns moments in the game into named events and hands them to TrackingManager, mostly through
 * Send. Some events come in pairs: a battle sends one named for its mode and a general one, and a
 * milestone sends its own event beside the ordinary one. Ad views and clicks also raise counters
 * in mSaveData, which GetData and SetData carry to and from the save.
 */
#include "services/analytics/GameTracking.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/story/StoryModeMenu.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/sdk/CloudPlatform.h"

using Tessaro::Analytics::EventParameters;

namespace {

// The milestones that the attribution back-end hears of as well.
constexpr int GIFT_DAY_MILESTONES = 10;
// This number and the three below also appear as text in the names that InitTracking lists. Change
// both together, or the milestone event no longer matches its entry there.
constexpr int STORY_MILESTONE = 30;
constexpr int MISSION_MILESTONE = 4;
constexpr int REWARDED_MILESTONE = 44;
constexpr int INTERSTITIAL_MILESTONE = 42;

struct AnalyticsSettings {
    std::string AttributionKey;
};
BOOST_DESCRIBE_STRUCT(AnalyticsSettings, (), (AttributionKey))
const Settings::Section<AnalyticsSettings> sSettings("analytics");

void Send(const std::string& name, EventParameters parameters = {}) {
    TrackingManager::I().TrackEvent(name, std::move(parameters));
}

std::string ModeName() {
    return EnumName(GameData::I().CurrentGameMode());
}

// Empty outside story mode and when no mission is selected, so callers leave the mission parameter
// out instead of sending a false number.
std::optional<int> StoryMissionId() {
    if (GameData::I().CurrentGameMode() != GameMode::STORY || !StoryModeMenu::CurrentMission) return std::nullopt;
    return StoryModeMenu::CurrentMission->MissionID;
}

/// Sends an event that is named for the mode, and then one that carries it.
void SendBattleEvent(const std::string& name, EventParameters ofMode = {}) {
    // A win in mission 3 of story mode sends WIN_STORY, then WIN with the mode and story_stage
    // "stage3". The parameters passed in go only with the first of the two.
    Send(name + "_" + ModeName(), std::move(ofMode));
    EventParameters parameters = {{"mode", ModeName()}};
    if (const auto mission = StoryMissionId()) parameters["story_stage"] = fmt::format("stage{}", *mission);
    Send(name, parameters);
}

// Takes its parameter names from the cloud platform's constants, so that its currency events carry
// the names it expects.
void SendCurrencyEvent(const std::string& name, CurrencyType type, int amount) {
    using Cloud = Sdk::CloudPlatform;
    Send(name, {{Cloud::PARAMETER_CURRENCY_NAME, EnumName(type)}, {Cloud::PARAMETER_VALUE, amount}});
}

void SendViewCount(const std::string& name, int count, int milestone) {
    Send(name, {{"num", count}});
    // Tests for equality, so a count that rises by one sends the milestone once: view 44 sends
    // ads_seen_rewarded_44, view 45 only the ordinary event.
    if (count == milestone) Send(fmt::format("{}_{}", name, milestone));
}

}  // namespace

REGISTER_COMPONENT(GameTracking)

std::string GameTracking::AppflyerKey() const {
    return sSettings->AttributionKey;
}

std::string GameTracking::AppflyerAppId() const {
    return std::string(Device::PACKAGE_ID);
}

void GameTracking::InitTracking() {
    std::set<std::string> limited = {"STORY_MODE_30", "daily_mission_4", "ads_seen_rewarded_44",
                                     "ads_seen_interstitial_42"};
    // Adds daily_reward_day0 to daily_reward_day9, spelled as in TrackDailyReward.
    for (int day = 0; day < GIFT_DAY_MILESTONES; ++day) limited.insert(fmt::format("daily_reward_day{}", day));
    // The list is handed over before the base class starts tracking, so that it is in place from
    // the start.
    SetLimitedEventList(std::move(limited));
    TrackingManager::InitTracking();
}

Json GameTracking::GetData() const {
    return ToJson(mSaveData);
}

void GameTracking::CheckData(const std::string& json) const {
    // Parses the text and throws the result away, so the live counters stay as they are.
    RecordFrom<SaveData>(json);
}

void GameTracking::SetData(const std::string& json) {
    // The new record is built in full before it replaces the old counters.
    mSaveData = RecordFrom<SaveData>(json);
}

void GameTracking::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("tracking", *this);
}

// The difficulty and the mission number go only with the event named for the mode, such as
// PLAY_STORY; the plain PLAY carries the mode and stage.
void GameTracking::TrackPlayMode() {
    const GameData& data = GameData::I();
    EventParameters parameters = {{"difficulty", EnumName(data.GetDifficulty(data.CurrentGameMode()))}};
    if (const auto mission = StoryMissionId()) parameters["value"] = *mission;
    SendBattleEvent("PLAY", parameters);
}

void GameTracking::TrackWinMode() {
    SendBattleEvent("WIN");
}

void GameTracking::TrackLoseMode() {
    SendBattleEvent("LOSE");
}

void GameTracking::TrackPlayedFighter(std::span<const int> fighterIds) {
    for (const int id : fighterIds) {
        // Negative ids are skipped and never looked up in the fighter configuration.
        if (id >= 0) Send("USE_CHAR", {{"character", ConfigDataManager::Fighter(id).name}});
    }
}

// Progress 1 sends FIRST_STORY_WIN and progress 30 sends STORY_MODE_30, each followed by the
// ordinary STORY_MODE event.
void GameTracking::TrackStoryModeProgress(int progress) {
    if (progress == STORY_MILESTONE) Send("STORY_MODE_30");
    if (progress == 1) Send("FIRST_STORY_WIN");
    Send("STORY_MODE", {{"progress", progress}});
}

void GameTracking::TrackStoryModeFirstWinAtLevel(int missionId) {
    // The count is read from GameData at this moment, so it matters whether the caller has already
    // recorded the play.
    Send("STORY_LEVEL_1STWIN", {{"mission", missionId}, {"count", GameData::I().GetStoryMissionPlayTime(missionId)}});
}

void GameTracking::TrackStoryModeLevelFirstPlayResult(int missionId, const std::string& result) {
    Send("STORY_LEVEL_1STRESULT", {{"mission", missionId}, {"result", result}});
}

void GameTracking::TrackTutorialStep(const std::string& step) {
    I().TrackEvent("TUTORIAL_STEP", "step", step);
}

void GameTracking::TrackTutorialUIStep(int step) {
    // Sent as text, like the step in TrackTutorialStep.
    I().TrackEvent("TUTORIAL__UI_STEP", "step", std::to_string(step));
}

void GameTracking::TrackDailyReward(int day) {
    Send("daily_reward", {{"day", day}});
    // Day 0 sends only the general event, while day 3 also sends daily_reward_day3. Day 12 sends
    // its own event too, but that name isn't on the limited list.
    if (day > 0) Send(fmt::format("daily_reward_day{}", day));
}

void GameTracking::TrackDailyMission(int id) {
    Send("daily_mission", {{"id", id}});
    if (id == MISSION_MILESTONE) Send("daily_mission_4");
}

void GameTracking::TrackCasino(CasinoSpinType type) {
    Send("CASINO", {{"currency", EnumName(type)}});
}

// OfferRewardedVideo calls this before it looks for an ad, so rewarded_ready counts tries and not
// loaded ads. A banner sends nothing.
void GameTracking::TrackAdsTryView(AdsType type, const std::string& location) {
    if (type == AdsType::RewardedVideo) Send("rewarded_ready", {{"location", location}});
    if (type == AdsType::Interstitial) Send("interstial_ready", {{"location", location}});
}

void GameTracking::TrackClickIAP(const std::string& packId) {
    Send(IAP_CLICKED, {{"pack", packId}});
}

void GameTracking::TrackUnlockFighter(int fighterId, FighterUnlockReason reason, const std::string& location) {
    Send("UNLOCK_CHAR", {{"character", ConfigDataManager::Fighter(fighterId).name},
                         {"unlock_type", EnumName(reason)},
                         {"location", location}});
}

void GameTracking::TrackBuySingleFighter(int fighterId) {
    Send("SINGLE_PACK", {{"name", ConfigDataManager::Fighter(fighterId).name}});
}

void GameTracking::TrackGameSession() {
    // Raised before it is read, so the number sent includes the session that is being reported.
    GameData::I().IncreaseCurrentSession();
    Send("game_session", {{"num", GameData::I().GetCurrentSessionNumber()}});
}

void GameTracking::TrackLunchFromLocalPush(LocalNotificationType type) {
    Send("launch_localnotice", {{"type", EnumName(type)}});
}

void GameTracking::EarnVirtualCurrency(CurrencyType type, int amount) {
    SendCurrencyEvent(Sdk::CloudPlatform::EVENT_EARN_CURRENCY, type, amount);
}

void GameTracking::SpendVirtualCurrency(CurrencyType type, int amount) {
    SendCurrencyEvent(Sdk::CloudPlatform::EVENT_SPEND_CURRENCY, type, amount);
}

// Overrides the general tracking and runs it first, then counts. Banner views aren't counted here.
void GameTracking::TrackAdsView(AdsType type, const EventParameters& parameters) {
    TrackingManager::TrackAdsView(type, parameters);
    if (type == AdsType::RewardedVideo) {
        // The counter is raised before it is sent, so the first view reports 1.
        SendViewCount("ads_seen_rewarded", ++mSaveData.RewardedVideoViewed, REWARDED_MILESTONE);
    } else if (type == AdsType::Interstitial) {
        SendViewCount("ads_seen_interstitial", ++mSaveData.InterstitialViewed, INTERSTITIAL_MILESTONE);
    }
    DataChanged = true;
}

void GameTracking::TrackAdsClick(AdsType type) {
    TrackingManager::TrackAdsClick(type);
    // As with views, the number includes this click.
    if (type == AdsType::RewardedVideo) Send("ads_click_rewarded", {{"num", ++mSaveData.RewardedVideoClicked}});
    if (type == AdsType::Interstitial) Send("ads_click_interstitial", {{"num", ++mSaveData.InterstitialClicked}});
    if (type == AdsType::Banner) Send("ads_click_banner", {{"num", ++mSaveData.BannerClicked}});
    DataChanged = true;
}
