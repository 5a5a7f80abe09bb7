/*
 * Subscribes to push messages once the cloud platform is ready, and passes tokens and messages on
 * as events.
 */
#include "services/remoteconfig/FirebaseMessaging.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "platform/Sdk.h"
#include "services/remoteconfig/FirebaseInstance.h"

namespace Tessaro::FirebaseService {

REGISTER_COMPONENT(FirebaseMessaging)

void FirebaseMessaging::OnStart() {
    FirebaseInstance::ChecAndTryInit(this, [this] { Init(); });
}

void FirebaseMessaging::Init() {
    Sdk::Get().Cloud.SubscribeToPush(MainThreadDispatcher::Relay(this, &FirebaseMessaging::OnTokenReceived),
                                     MainThreadDispatcher::Relay(this, &FirebaseMessaging::OnMessageReceived));
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) {
    // Stored before the event, so a listener that calls FirebaseMessagingToken already gets the
    // new token.
    sToken = token;
    EventOnTokenReceived.Raise(token);
}

}  // namespace Tessaro::FirebaseService
