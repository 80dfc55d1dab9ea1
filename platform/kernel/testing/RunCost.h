// Test support: what one step costs, its wall and processor time and how far it raises the process's peak resident
// memory, for the checks that a hostile count or size is refused at once, before it becomes a sink of time and memory.
#pragma once

#include <chrono>

#include <sys/resource.h>

#include <ctime>

struct RunCost {
    double seconds = 0;
    double cpuSeconds = 0;   // the process's processor time, which other programs on the machine do not stretch
    double peakGrowthBytes = 0;
};

template <class Step>
RunCost CostOf(Step step)
{
    const auto peak = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_maxrss) * 1024.0;
    };
    const auto processor = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    const double peakBefore = peak();
    const double processorBefore = processor();
    const auto start = std::chrono::steady_clock::now();
    step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, processor() - processorBefore, peak() - peakBefore};
}
