/*
 * Plays a cloud platform with remote settings, push registration and event logging. Fetch leads to
 * ReadSource, which takes the values from RemoteValues, a file or a web request; EndFrame picks up
 * the web reply. Receive parses the text into the fetched values, and Fail reports what went
 * wrong, both through the callback of the latest Fetch. Getters see fetched values only after
 * ActivateFetched, and fall back on the defaults.
 */
#include "platform/sdk/standins/LocalCloud.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Sdk {
namespace {

constexpr int TOO_MANY_REQUESTS = 429;
constexpr std::chrono::hours THROTTLE_TIME(1);

struct RemoteSettings {
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(RemoteSettings, (), (Source))
const Settings::Section<RemoteSettings> sSettings("remote");

}  // namespace

void LocalCloud::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    Ask([this, onDone] { Tell(onDone, DependencyStatus::Available); },
        [this, onDone] { Tell(onDone, DependencyStatus::Unavailable); });
}

void LocalCloud::LogEvent(const std::string& name, const Json::Object& parameters) {
    // Collection starts switched off, so events before SetCollectionEnabled are dropped.
    if (mIsCollecting) mLog.Write("cloud", name, parameters);
}

void LocalCloud::SubscribeToPush(TextCallback onToken, TextCallback) {
    Ask([this, onToken] { Tell(onToken, "local-push-token"); }, [] {});
}

void LocalCloud::Fetch(std::function<void(const FetchResult&)> onDone) {
    mOnFetched = std::move(onDone);
    Ask([this] { ReadSource(); }, [this] { Fail(FetchFailure::Error); });
}

void LocalCloud::ReadSource() {
    const std::string& source = sSettings->Source;
    // RemoteValues wins over the setting. With neither, an empty object is received: the fetch
    // succeeds and the defaults hold.
    if (RemoteValues || source.empty()) return Receive(RemoteValues.value_or("{}"));
    // A source with "://" in it is an address, anything else a path. The request is only begun
    // here and ends in EndFrame.
    if (source.find("://") != std::string::npos) {
        mRequest.emplace(source);
        return;
    }
    try {
        Receive(Files::Get().Read(source));
    } catch (const std::system_error& error) {
        Log::Warning("Cannot read the remote values: {}", error.what());
        Fail(FetchFailure::Error);
    }
}

void LocalCloud::EndFrame() {
    if (!mRequest || !mRequest->IsDone()) return;
    const Http::Response reply = mRequest->Result();
    // Cleared before the callback runs, so that the reply is handled once and a request begun
    // meanwhile is not thrown away.
    mRequest.reset();
    if (reply.Succeeded()) {
        Receive(reply.Body);
    } else {
        Fail(reply.Status == TOO_MANY_REQUESTS ? FetchFailure::Throttled : FetchFailure::Error);
    }
}

void LocalCloud::Receive(const std::string& text) {
    try {
        const Json values = Json::Parse(text);
        // Text that does not parse leaves the previously fetched values in place.
        mFetched = values.AsObject();
        Tell(mOnFetched, FetchResult());
    } catch (const JsonError& error) {
        Log::Warning("The remote values are malformed: {}", error.what());
        Fail(FetchFailure::Invalid);
    }
}

void LocalCloud::Fail(FetchFailure reason) {
    // The time an hour from now goes with each failure, not just with throttling.
    Tell(mOnFetched, FetchResult{FetchResult::Status::Failure, reason, Clock::UtcNow() + THROTTLE_TIME});
}

std::string LocalCloud::GetText(const std::string& key) const {
    const Json* fetched = mActive.Find(key);
    // A remote object is returned as its JSON text. This holds for remote values alone: a default
    // that is an object gives an empty string.
    return fetched && fetched->IsObject() ? fetched->Dump() : Value(key, &Json::IsString, "").AsString();
}

Json LocalCloud::Value(const std::string& key, bool (Json::*isRightType)() const, const Json& otherwise) const {
    // A value of the wrong type counts as absent. If the remote value is the string "5" and the
    // default the number 3, GetLong returns 3.
    for (const Json* value : {mActive.Find(key), mDefaults.Find(key)}) {
        if (value && (value->*isRightType)()) return *value;
    }
    return otherwise;
}

}  // namespace Sdk
