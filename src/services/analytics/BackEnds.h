#pragma once

#include <optional>

#include "platform/Handle.h"
#include "services/analytics/IAnalytic.h"

namespace Tessaro::Analytics {

/// The attribution back-end. It is started with {developer key, app id}, and sends every value as text.
class AppsFlyerAnalytics final : public IAnalytic, public Entity {
public:
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name, const EventParameters& parameters) override;

    /// Nothing unless it has started.
    std::optional<std::string> UDID() const;

private:
    void OnFirebaseMessagingTokenReceived(const std::string& token);
};

/// The app-events back-end.
class FacebookAnalytics final : public IAnalytic, public Entity {
public:
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name, const EventParameters& parameters) override;
    void ApplicationOnPause(bool paused) override;

private:
    void Activate();
};

/// The cloud-analytics back-end. It drops events until the cloud platform is ready.
class FirebaseAnalytics final : public IAnalytic, public Entity {
public:
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name, const EventParameters& parameters) override;

private:
    std::string mUDID;
};

}  // namespace Tessaro::Analytics
