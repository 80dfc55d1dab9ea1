// Test support: what ImageMagick makes of a file, so tests can show that another program reads what our
// encoders write and read what it writes. Every helper answers nothing when ImageMagick is not installed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Whether a program of the name is on the PATH.
inline bool ProgramOnPath(const std::string& name)
{
    const char* envPath = std::getenv("PATH");
    if (!envPath)
        return false;
    const std::string paths = envPath;
    for (size_t start = 0; start <= paths.size();) {
        const size_t end = std::min(paths.find(':', start), paths.size());
        if (::access((paths.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

struct ProgramRun {
    std::string output;   // what it wrote to its standard output
    bool succeeded = false;   // it exited with 0
};

// Runs the program (looked up on the PATH); nothing when it is not installed.
inline std::optional<ProgramRun> RunProgram(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || !ProgramOnPath(arguments[0]))
        return std::nullopt;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return ProgramRun {text, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// "WIDTH HEIGHT" as ImageMagick's identify reads the file; nothing when identify is not installed.
inline std::optional<std::string> IdentifySize(const std::string& path)
{
    const std::optional<ProgramRun> run = RunProgram({"identify", "-format", "%w %h", path});
    if (!run)
        return std::nullopt;
    return run->output;
}

// The file's pixels as ImageMagick's convert reads them: rows from the top, red, green, blue, alpha,
// 8 bits each.
inline std::optional<std::vector<uint8_t>> ImageMagickRgba(const std::string& path)
{
    const std::optional<ProgramRun> run = RunProgram({"convert", path, "-depth", "8", "rgba:-"});
    if (!run || !run->succeeded)
        return std::nullopt;
    return std::vector<uint8_t>(run->output.begin(), run->output.end());
}
