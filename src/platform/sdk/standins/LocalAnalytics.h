#pragma once

#include <filesystem>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/standins/Courier.h"

namespace Sdk {

/// Where analytics events go instead of leaving the machine: a line of JSON each, in a file that drops its older half
/// when it is full. Like a save, a log that is there but cannot be read is never written over.
class EventLog {
public:
    static constexpr auto FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t MAX_BYTES = 256 * 1024;

    explicit EventLog(const std::filesystem::path& folder) : mPath(folder / FILE_NAME) {}

    /// An event that cannot be written is lost, and no more.
    void Write(const std::string& service, const std::string& event, const Json::Object& parameters = {}) const;

private:
    /// False if the log could not be read or replaced, which leaves it as it was.
    bool DropOlderHalf() const;

    std::filesystem::path mPath;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(const EventLog& log) : mLog(log) {}

    void Start(const std::string& /*developerKey*/, const std::string& /*appId*/) override {}
    std::string Identifier() const override { return "local-installation"; }
    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) override;
    void SetUninstallToken(const std::string&) override { mLog.Write("attribution", "uninstall_token_set"); }

private:
    const EventLog& mLog;
};

class LocalAppEvents final : public AppEvents, public StandIn {
public:
    LocalAppEvents(Courier& courier, const EventLog& log) : StandIn(courier), mLog(log) {}

    bool IsInitialised() const override { return mIsInitialised; }
    void Initialise(std::function<void()> onReady) override;
    void ActivateApp() override { LogEvent("app_activated", {}); }
    void LogEvent(const std::string& name, const Json::Object& parameters) override;

private:
    const EventLog& mLog;
    bool mIsInitialised = false;
};

}  // namespace Sdk
