#pragma once

#include <cstdint>

/// How often this thread has taken memory from the heap through `operator new`.
std::int64_t AllocationCount();
