#pragma once

#include <ctime>

/// The processor time that this thread spends on some work. Unlike the time of day, it leaves out other programs'
/// turns.
template <class Work>
double CpuSecondsOf(Work&& work) {
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
}
