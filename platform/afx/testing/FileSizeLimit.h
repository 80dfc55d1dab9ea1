// Test support: runs a step while the process may not grow any file past a few bytes, so that
// rewriting a file fails (as a full disk would) while reading still works. Tests run as root,
// where permission bits cannot make a write fail.
#pragma once

#include <csignal>
#include <sys/resource.h>

template <typename Step>
void WithFileSizeLimit(rlim_t bytes, Step step)
{
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    step();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}
