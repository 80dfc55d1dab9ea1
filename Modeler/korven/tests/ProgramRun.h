// The program as a user starts it, for the tests that run it: its environment on top of the test's, its
// arguments, a minute to finish; and the pixels of the pictures it writes.
#pragma once

#include "ImageBitmap.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

extern char** environ;

struct ProgramResult {
    int exitCode = -1;
    bool finished = false;
};

// The test's environment without the removed names and with the settings on top, as "NAME=value" texts.
inline std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& settings,
                                                const std::vector<std::string>& removed = {})
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const std::string& name : removed) variables.erase(name);
    for (const auto& [name, value] : settings) variables[name] = value;
    std::vector<std::string> texts;
    for (const auto& [name, value] : variables) texts.push_back(name + "=" + value);
    return texts;
}

inline ProgramResult RunProgram(const std::map<std::string, std::string>& settings,
                                const std::vector<std::string>& arguments = {})
{
    std::vector<std::string> texts = EnvironmentWith(settings);
    std::vector<char*> environment;
    for (std::string& text : texts) environment.push_back(text.data());
    environment.push_back(nullptr);
    std::string program = KORVEN_PROGRAM;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ProgramResult run;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environment.data()) != 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.finished = true;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Colour {
    int r, g, b;
    bool operator<(const Colour& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

// A pixel of a picture read from a PNG file, x and y from the top left.
inline Colour PixelAt(const CImageBitmap& image, int x, int y)
{
    const int stride = (image.GetWidth() * 3 + 3) / 4 * 4;
    const BYTE* pixel = image.DibBits().data() + std::size_t(image.GetHeight() - 1 - y) * stride + std::size_t(x) * 3;
    return {pixel[2], pixel[1], pixel[0]};
}
