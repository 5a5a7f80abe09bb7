/*
 * Keeps the remote switches in plain fields, so that game code can read them without knowing keys
 * or asking the cloud platform. Both overridden hooks fill the fields through ReadSwitches. The
 * prices and the casino rate have a key but no field, because UpdateGameParams passes them
 * straight on to the shop and the casino.
 */
#pragma once

#include "foundation/framework/Singleton.h"
#include "services/remoteconfig/FirebaseRemoteConfig.h"

/// The switches and limits that can be changed without a new build: `GameRemoteConfig::I().Casino10XSpin`. They are
/// false or 0 until the cloud platform is ready.
class GameRemoteConfig final : public Tessaro::FirebaseService::FirebaseRemoteConfig {
public:
    static constexpr auto IAP_PRICE = "iap_price";
    static constexpr auto STORY_WAIT_FEATURE = "story_wait_feature";
    static constexpr auto PREBATTLE_ADS = "prebattle_ads";
    static constexpr auto MAX_TRIAL_PER_DAY = "max_trial";
    static constexpr auto MIN_VERSION = "min_version";
    static constexpr auto CASINO_RATE = "casino_rate";
    static constexpr auto CASINO_10X_SPIN = "casino_10x_spin";
    static constexpr auto CASINO_SPECIAL_REWARD = "casino_special_reward";
    static constexpr auto FREE_3_CHAR = "free_3_char";

    // Fixed at build time: it has no key, and ReadSwitches leaves it out.
    static constexpr bool BannerAdsFeature = true;
    bool StoryModeWaitFeature = false;
    bool PreBattleAdsFeature = false;
    std::int64_t MaxTrialPerDay = 0;
    // A build with a lower number gets the update popup; one with an equal number does not.
    std::int64_t MinVersion = 0;
    bool Casino10XSpin = false;
    bool CasinoSpecialReward = false;
    bool Free3Char = false;

    static GameRemoteConfig& I() { return SingletonMono<GameRemoteConfig>::I(); }

private:
    void SetupDefaultConfig() override;
    void UpdateGameParams() override;

    void ReadSwitches();
    Routine CRFree3Char();
    Routine CRNewVersionPopup();
};
BOOST_DESCRIBE_STRUCT(GameRemoteConfig, (), ())

class GameRemoteConfigSingleton : public SingletonMono<GameRemoteConfig> {};
