// Test support: what one step costs, its wall time and how far it raises the process's peak resident memory, for
// the checks that a hostile count or size is refused at once, before it becomes a sink of time and memory.
#pragma once

#include <chrono>

#include <sys/resource.h>

struct RunCost {
    double seconds = 0;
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
    const double peakBefore = peak();
    const auto start = std::chrono::steady_clock::now();
    step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, peak() - peakBefore};
}
