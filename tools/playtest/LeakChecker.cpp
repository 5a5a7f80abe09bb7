/*
 * Runs the sanitizer's leak check at a moment that the caller picks, and keeps the answer in a
 * flag that decides how the process may end.
 */
#include "playtest/LeakChecker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

bool sHasReported = false;

}  // namespace

void LeakChecker::TurnOffForTheDriver([[maybe_unused]] char** argv) {
#ifdef __SANITIZE_ADDRESS__
    const char* given = std::getenv("ASAN_OPTIONS");
    std::string options = given ? given : "";
    // Whoever has set it, one way or the other, has meant it.
    if (options.find("detect_leaks=") != std::string::npos) return;
    options += options.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    // This returns only if it fails. The new start finds `detect_leaks=` in its options and leaves
    // at the check above, so it happens once.
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "playtest: cannot start again without the leak checker: %s\n", std::strerror(errno));
    std::exit(EXIT_FAILURE);
#endif
}

bool LeakChecker::FindsLeaks() {
#ifdef __SANITIZE_ADDRESS__
    if (!sHasReported) sHasReported = __lsan_do_recoverable_leak_check() != 0;
#endif
    return sHasReported;
}

void LeakChecker::Exit(int code) {
    std::fflush(nullptr);
    // `_Exit` skips the exit handlers and does not flush, hence the flush before it.
    if (sHasReported) std::_Exit(code);
    std::exit(code);
}
