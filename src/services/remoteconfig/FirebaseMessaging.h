#pragma once

#include "platform/Scene.h"

namespace Tessaro::FirebaseService {

/// Registers for push messages and keeps the push token. Its events are raised on the main thread.
class FirebaseMessaging final : public Behaviour {
public:
    static inline Event<const std::string&> EventOnTokenReceived;
    static inline Event<const std::string&> EventOnMessageReceived;

    /// Empty until one has arrived.
    static const std::string& FirebaseMessagingToken() { return sToken; }

private:
    void OnStart() override;

    void Init();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message) { EventOnMessageReceived.Raise(message); }

    static inline std::string sToken;
};
BOOST_DESCRIBE_STRUCT(FirebaseMessaging, (), ())

}  // namespace Tessaro::FirebaseService
