#pragma once

#include "platform/Sdk.h"
#include "platform/sdk/standins/DesktopNotifications.h"
#include "platform/sdk/standins/LocalAds.h"
#include "platform/sdk/standins/LocalCloud.h"
#include "platform/sdk/standins/LocalStore.h"
#include "platform/sdk/standins/LocalTime.h"

namespace Sdk {

/// The local stand-ins for all outside services, installed for as long as this lives. They need no account, server or
/// network, take no money, and let no data leave the machine.
class StandIns final : public Entity {
public:
    /// Needs an open data folder. If `isReproducible`, answers arrive in the same frame in every run, and the desktop
    /// is left alone.
    explicit StandIns(bool isReproducible);
    ~StandIns() override;

    /// Puts their canvas into the active scene. They answer only from then on.
    void Attach();

private:
    void EndFrame();

    Courier mCourier;
    EventLog mLog;

public:
    LocalAds Ads{mCourier};
    LocalStore Purchases{mCourier};
    LocalAttribution Installs{mLog};
    LocalAppEvents Social{mCourier, mLog};
    LocalCloud Cloud{mCourier, mLog};
    LocalTime TimeService{mCourier};
    DesktopNotifications Notices;

private:
    Services mServices{Ads, Purchases, Installs, Social, Cloud, Notices};
};

}  // namespace Sdk
