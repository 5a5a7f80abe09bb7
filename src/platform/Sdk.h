#pragma once

#include <memory>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/CloudPlatform.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/Store.h"

/// The outside services. They are called on the main thread, and call back on threads of their own. The ones that the
/// game ships with are the local `StandIns`.
namespace Sdk {

struct Services {
    AdMediation& Ads;
    Store& Purchases;
    Attribution& Installs;
    AppEvents& Social;
    CloudPlatform& Cloud;
    Notifications& Notices;
};

/// Before the main scene is loaded. The services must last until others, or null, are installed.
void Install(const Services* services);
/// Throws while none are installed.
const Services& Get();

}  // namespace Sdk
