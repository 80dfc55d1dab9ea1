// Test support: runs a step while the process may map only a given number of bytes more than it maps
// now, so that an allocation past them fails as it would when memory runs out. The address sanitizer's
// allocator does not keep to such a limit: tests that use this skip under it.
#pragma once

#include <cstdint>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

template <typename Step>
void WithAddressSpaceLimit(std::uint64_t moreBytes, Step step)
{
    rlimit saved {};
    getrlimit(RLIMIT_AS, &saved);
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    rlimit limited = saved;
    limited.rlim_cur = pages * std::uint64_t(sysconf(_SC_PAGESIZE)) + moreBytes;
    setrlimit(RLIMIT_AS, &limited);
    step();
    setrlimit(RLIMIT_AS, &saved);
}
