#pragma once

#include <functional>
#include <string>

#include "platform/Json.h"
#include "platform/core/OrderedMap.h"

namespace Sdk {

/// Finds out where an installation came from.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
    virtual std::string Identifier() const = 0;
    virtual void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) = 0;
    virtual void SetUninstallToken(const std::string& pushToken) = 0;
};

/// A social network's log of what happens in an app.
class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual bool IsInitialised() const = 0;
    /// `onReady` runs on the service's thread.
    virtual void Initialise(std::function<void()> onReady) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(const std::string& name, const Json::Object& parameters) = 0;
};

}  // namespace Sdk
