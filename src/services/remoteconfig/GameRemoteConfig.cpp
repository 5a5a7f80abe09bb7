/*
 * Turns the cloud platform's values into the game's switches, shop prices and casino odds.
 * SetupDefaultConfig registers a default for each key and reads the switches back at once, so they
 * have usable values before a fetch succeeds. UpdateGameParams then applies the fetched values,
 * and may start two routines that wait until the main menu has been visited.
 */
#include "services/remoteconfig/GameRemoteConfig.h"

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/home/MainMenu.h"
#include "platform/Sdk.h"
#include "services/iap/IAPManager.h"
#include "services/remoteconfig/RemoteValues.h"

namespace {

constexpr std::array FREE_FIGHTERS = {3, 12, 18};
constexpr float NEW_VERSION_DELAY = 1;

}  // namespace

REGISTER_COMPONENT(GameRemoteConfig)

void GameRemoteConfig::SetupDefaultConfig() {
    // MIN_VERSION defaults to the running build's own number, so the version check in
    // UpdateGameParams stays false until a higher number is fetched.
    Sdk::Get().Cloud.SetDefaults({{IAP_PRICE, "{}"},
                                  {STORY_WAIT_FEATURE, false},
                                  {PREBATTLE_ADS, true},
                                  {MAX_TRIAL_PER_DAY, 1},
                                  {MIN_VERSION, Utility::GetVersionNumber()},
                                  {CASINO_RATE, ""},
                                  {CASINO_10X_SPIN, true},
                                  {CASINO_SPECIAL_REWARD, true},
                                  {FREE_3_CHAR, false}});
    ReadSwitches();
}

void GameRemoteConfig::ReadSwitches() {
    const Sdk::CloudPlatform& cloud = Sdk::Get().Cloud;
    StoryModeWaitFeature = cloud.GetBool(STORY_WAIT_FEATURE);
    PreBattleAdsFeature = cloud.GetBool(PREBATTLE_ADS);
    MaxTrialPerDay = cloud.GetLong(MAX_TRIAL_PER_DAY);
    MinVersion = cloud.GetLong(MIN_VERSION);
    Casino10XSpin = cloud.GetBool(CASINO_10X_SPIN);
    CasinoSpecialReward = cloud.GetBool(CASINO_SPECIAL_REWARD);
    Free3Char = cloud.GetBool(FREE_3_CHAR);
}

void GameRemoteConfig::UpdateGameParams() {
    const Sdk::CloudPlatform& cloud = Sdk::Get().Cloud;
    const auto prices = RemoteValues::ParsePrices(cloud.GetText(IAP_PRICE));
    for (auto& [id, pack] : IAPManager::I()->DefaultPackages()) {
        // A package without a remote price keeps the one it has, and the currency stays the same
        // either way.
        if (const double* price = prices.Find(id)) pack.SetPrice(*price, pack.Currency);
    }
    // A malformed rate gives no value, and the casino then keeps the weights it already uses.
    if (const auto weights = RemoteValues::ParseCasinoRate(cloud.GetText(CASINO_RATE))) {
        CasinoMenu::UpdatePercentage(*weights);
    }
    // This has to come before the two checks below, which would otherwise test the values from
    // before the fetch.
    ReadSwitches();
    if (Free3Char) StartRoutine(CRFree3Char());
    if (Utility::GetVersionNumber() < MinVersion) StartRoutine(CRNewVersionPopup());
}

Routine GameRemoteConfig::CRFree3Char() {
    while (!MainMenu::HasVisitMainMenu) co_await NextFrame();
    // The routine is started after each fetch that leaves the switch on, so the same fighters can
    // be unlocked more than once in a session.
    for (const int id : FREE_FIGHTERS) GameData::I().UnlockFighter(id, FighterUnlockReason::FREE, "remote_config");
}

Routine GameRemoteConfig::CRNewVersionPopup() {
    while (!MainMenu::HasVisitMainMenu) co_await NextFrame();
    co_await WaitForSeconds(NEW_VERSION_DELAY);
    CanvasManager::Push(
        GlobalInfo::UIPopupMessage,
        {"New Version", "There is newer version on the app store. You should update to get the newest features!",
         nullptr});
}
