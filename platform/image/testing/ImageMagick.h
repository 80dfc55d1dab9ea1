// Test support: what ImageMagick makes of a file written by our encoders, so tests can show that
// another program reads it. Every helper answers nothing when ImageMagick is not installed.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// "WIDTH HEIGHT" as ImageMagick's identify reads the file; nothing when identify is not installed.
inline std::optional<std::string> IdentifySize(const std::string& path)
{
    bool found = false;
    if (const char* envPath = std::getenv("PATH")) {
        std::string paths = envPath;
        for (size_t start = 0; start <= paths.size();) {
            const size_t end = std::min(paths.find(':', start), paths.size());
            if (::access((paths.substr(start, end - start) + "/identify").c_str(), X_OK) == 0)
                found = true;
            start = end + 1;
        }
    }
    if (!found)
        return std::nullopt;
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execlp("identify", "identify", "-format", "%w %h", path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

