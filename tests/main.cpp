#include <gmock/gmock.h>

#include "support/LogCapture.h"

// CTest runs each test in a process of its own, so no test has to undo what it did to the game's statics.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Log::Listener failOnFault([](Log::Level level, std::string_view text) {
        if (level == Log::Level::Fault && !LogCapture::IsExpectingFaults()) ADD_FAILURE() << "fault: " << text;
    });
    return RUN_ALL_TESTS();
}
