/*
 * Sorts log messages into faults and plain text for as long as a capture lives, and counts the
 * living captures so that they may overlap.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

int sCaptures = 0;

}  // namespace

LogCapture::LogCapture()
    : mListener([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::Fault) {
              mFaults.emplace_back(text);
          } else {
              mText.append(text).push_back('\n');
          }
      }) {
    ++sCaptures;
}

LogCapture::~LogCapture() {
    --sCaptures;
    // TakeFaults empties the list, so only faults that no test has asked for are left here.
    for (const std::string& fault : mFaults) ADD_FAILURE() << "unexpected fault: " << fault;
}

bool LogCapture::IsExpectingFaults() {
    return sCaptures > 0;
}
