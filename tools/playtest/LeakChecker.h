#pragma once

/// The sanitizer build's leak checker, which looks, as the process ends, for memory that nothing refers to any more.
/// Without one these do nothing, and find nothing.
namespace LeakChecker {

/// Starts this program again from `argv` with the checker off, unless the sanitizers' options say whether to look. The
/// graphics driver keeps memory until the process ends and is unloaded before the checker looks, which then takes
/// that memory for lost, so leaks are not looked for wherever the driver is loaded, as in the tests.
void TurnOffForTheDriver(char** argv);
/// Looks now, and prints what it finds. True if it found anything, now or before.
bool FindsLeaks();
/// Ends the process. Once the checker has reported leaks, it does not look again at the end, where it would tell the
/// same again and end the process with a code of its own.
[[noreturn]] void Exit(int code);

}  // namespace LeakChecker
