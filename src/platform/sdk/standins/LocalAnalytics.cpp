#include "platform/sdk/standins/LocalAnalytics.h"

#include <fstream>
#include <sstream>

#include "platform/Time.h"

namespace Sdk {

void EventLog::Write(const std::string& service, const std::string& event, const Json::Object& parameters) const {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow().time_since_epoch());
    const Json entry =
        Json::Object{{"time", now.count()}, {"service", service}, {"event", event}, {"values", parameters}};
    const std::string line = entry.Dump() + '\n';

    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(mPath, missing);
    if (!missing && size + line.size() > MAX_BYTES) DropOlderHalf();
    std::ofstream(mPath, std::ios::app) << line;
}

void EventLog::DropOlderHalf() const {
    std::ifstream file(mPath);
    std::string cutLine;
    std::getline(file.seekg(-static_cast<std::streamoff>(MAX_BYTES / 2), std::ios::end), cutLine);
    std::ostringstream kept;
    kept << file.rdbuf();
    std::ofstream(mPath) << kept.str();
}

void LocalAttribution::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) {
    mLog.Write("attribution", name, {values.begin(), values.end()});
}

void LocalAppEvents::Initialise(std::function<void()> onReady) {
    const auto succeed = [this, onReady] {
        mIsInitialised = true;
        Tell(onReady);
    };
    Ask(succeed, [] {});
}

void LocalAppEvents::LogEvent(const std::string& name, const Json::Object& parameters) {
    mLog.Write("app-events", name, parameters);
}

}  // namespace Sdk
