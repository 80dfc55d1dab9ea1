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
    // The calling thread's processor time in user mode alone: worker threads that spin while they wait for work
    // (more so on a loaded machine) add to the process's time but not to this, and neither does the kernel's time
    // in the thread's page faults, which varies threefold from run to run on a virtual machine under the address
    // checks.
    double threadUserSeconds = 0;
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
    const auto threadUser = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) * 1e-6;
    };
    const double peakBefore = peak();
    const double processorBefore = processor();
    const double threadBefore = threadUser();
    const auto start = std::chrono::steady_clock::now();
    step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, processor() - processorBefore, peak() - peakBefore, threadUser() - threadBefore};
}
