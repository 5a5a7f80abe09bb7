#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"
#include "foundation/framework/Singleton.h"
#include "platform/render/Camera.h"

/// Starts the game, decides when it is saved, and holds the two teams of the next battle.
class GameManager final : public SingletonMono<GameManager> {
public:
    using eLocalNotificationType = LocalNotificationType;

    Handle<Camera> UICamera;
    TeamIds P1FighterID = EMPTY_TEAM;
    TeamIds P2FighterID = EMPTY_TEAM;

    /// The id of an AI record of the current mode's difficulty; of any record if that difficulty has none.
    int RandomAILevel() const;
    static bool CanShowInterstitial();
    /// If the game was opened from a notification, reports that and grants what the notification promised.
    void CheckNotificationReturn();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void LoadProgress();
    void Begin(BaseUIMenu& splash);
    void SetupSystem();
    void OnBannerChanged(bool show);
    Routine CRFirstPlay();
    Routine CRAutoSave();
    void OnSaveFailed(const std::string& reason);
    Routine CRTellSaveFailure();

    bool mInited = false;
    double mLastInterruptTime = -1;
    /// Why saving has begun to fail, until the player has been told.
    std::optional<std::string> mUntoldSaveFailure;
};
BOOST_DESCRIBE_STRUCT(GameManager, (), (UICamera))
