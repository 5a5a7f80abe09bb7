#pragma once

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "platform/Json.h"
#include "platform/Time.h"

namespace Sdk {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)
BOOST_DEFINE_ENUM_CLASS(FetchFailure, Invalid, Throttled, Error)

struct FetchResult {
    enum class Status { Success, Failure, Pending };

    Status Outcome = Status::Success;
    FetchFailure Reason = FetchFailure::Invalid;
    DateTime ThrottleEnd;
};

/// Analytics, remote values and push messages. Every callback runs on the service's thread.
class CloudPlatform {
public:
    // The platform's standard events and their parameters.
    static constexpr auto EVENT_LOGIN = "login";
    static constexpr auto EVENT_EARN_CURRENCY = "currency_earned";
    static constexpr auto EVENT_SPEND_CURRENCY = "currency_spent";
    static constexpr auto PARAMETER_CURRENCY_NAME = "currency_name";
    static constexpr auto PARAMETER_VALUE = "value";

    using TextCallback = std::function<void(const std::string&)>;

    virtual ~CloudPlatform() = default;

    /// Nothing else may be used before this has answered `Available`.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Each parameter is a text, an integer or a real number.
    virtual void LogEvent(const std::string& name, const Json::Object& parameters) = 0;

    virtual void SetDefaults(Json::Object defaults) = 0;
    virtual void Fetch(std::function<void(const FetchResult&)> onDone) = 0;
    /// Fetched values are not read before this. One that is absent, or is not of the type asked for, gives its default.
    virtual void ActivateFetched() = 0;
    virtual std::string GetText(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;

    virtual void SubscribeToPush(TextCallback onToken, TextCallback onMessage) = 0;
};

}  // namespace Sdk
