#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

/// Collects the log while it lives. A fault fails any test, except while one of these is there to expect it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    static bool IsExpectingFaults();

    /// Every message but the faults, one a line.
    std::string Text() const { return mText; }
    /// The faults since the last call. Those that are never taken fail the test.
    std::vector<std::string> TakeFaults() { return std::exchange(mFaults, {}); }

private:
    std::string mText;
    std::vector<std::string> mFaults;
    Log::Listener mListener;
};
