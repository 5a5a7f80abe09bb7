#pragma once

#include "platform/Http.h"
#include "platform/sdk/CloudPlatform.h"
#include "platform/sdk/standins/LocalAnalytics.h"

namespace Sdk {

/// A cloud platform that is ready at once. Its remote values are a JSON object from the file or the address in the
/// setting "remote/Source"; without one, the defaults hold.
class LocalCloud final : public CloudPlatform, public StandIn {
public:
    LocalCloud(Courier& courier, const EventLog& log) : StandIn(courier), mLog(log) {}

    /// Takes the place of the source, for tests and playtests.
    std::optional<std::string> RemoteValues;

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetUserId(const std::string&) override {}
    void SetCollectionEnabled(bool enabled) override { mIsCollecting = enabled; }
    void LogEvent(const std::string& name, const Json::Object& parameters) override;

    void SetDefaults(Json::Object defaults) override { mDefaults = std::move(defaults); }
    void Fetch(std::function<void(const FetchResult&)> onDone) override;
    void ActivateFetched() override { mActive = mFetched; }
    std::string GetText(const std::string& key) const override;
    bool GetBool(const std::string& key) const override { return Value(key, &Json::IsBool, false).AsBool(); }
    std::int64_t GetLong(const std::string& key) const override { return Value(key, &Json::IsInteger, 0).AsInteger(); }

    void SubscribeToPush(TextCallback onToken, TextCallback onMessage) override;

    void EndFrame();

private:
    Json Value(const std::string& key, bool (Json::*isRightType)() const, const Json& otherwise) const;
    void ReadSource();
    void Receive(const std::string& text);
    void Fail(FetchFailure reason);

    const EventLog& mLog;
    bool mIsCollecting = false;
    Json mDefaults, mFetched, mActive;
    std::function<void(const FetchResult&)> mOnFetched;
    std::optional<Http::Request> mRequest;
};

}  // namespace Sdk
