/*
 * Appends analytics events to a local file as lines of JSON, and answers for the attribution and
 * app-event services that feed it. Both services send their events through EventLog::Write, which
 * trims the file first if the new line would take it past its limit.
 */
#include "platform/sdk/standins/LocalAnalytics.h"

#include <fstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Sdk {

void EventLog::Write(const std::string& service, const std::string& event, const Json::Object& parameters) const {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow().time_since_epoch());
    const Json entry =
        Json::Object{{"time", now.count()}, {"service", service}, {"event", event}, {"values", parameters}};
    const std::string line = entry.Dump() + '\n';

    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(mPath, missing);
    // A file whose size cannot be told, such as one not yet made, skips the trimming. With 262,000
    // bytes and a line of 200, the sum exceeds 262,144, so the older half goes first; if that
    // fails, the event is dropped.
    if (!missing && size + line.size() > MAX_BYTES && !DropOlderHalf()) return;
    std::ofstream(mPath, std::ios::app) << line;
}

bool EventLog::DropOlderHalf() const {
    Files& files = Files::Get();
    // The newer half is written beside the log and then renamed over it, so a failed write leaves
    // the log whole.
    const std::filesystem::path newerHalf = std::filesystem::path(mPath).concat(".tmp");
    try {
        const std::string contents = files.Read(mPath);
        std::size_t start = 0;
        if (contents.size() > MAX_BYTES / 2) {
            // From the first line that begins in the newer half.
            const std::size_t cutLineEnd = contents.find('\n', contents.size() - MAX_BYTES / 2);
            // In a log of 260,000 bytes the search starts at 128,928. A line break found at
            // 129,000 makes 129,001 the start, so no partial line is kept. With no line break
            // there, nothing is kept.
            start = cutLineEnd == std::string::npos ? contents.size() : cutLineEnd + 1;
        }
        files.Write(newerHalf, std::string_view(contents).substr(start));
        files.Rename(newerHalf, mPath);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("The analytics log cannot be trimmed, and is left as it is: {}", error.what());
        return false;
    }
}

void LocalAttribution::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) {
    mLog.Write("attribution", name, {values.begin(), values.end()});
}

void LocalAppEvents::Initialise(std::function<void()> onReady) {
    const auto succeed = [this, onReady] {
        // Set before the callback, which can then rely on IsInitialised. If the request fails, the
        // callback is not called.
        mIsInitialised = true;
        Tell(onReady);
    };
    Ask(succeed, [] {});
}

void LocalAppEvents::LogEvent(const std::string& name, const Json::Object& parameters) {
    mLog.Write("app-events", name, parameters);
}

}  // namespace Sdk
