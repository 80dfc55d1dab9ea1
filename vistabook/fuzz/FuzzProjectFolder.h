// The fuzzers' project folder: a program folder and a search root in a temporary folder made once, with
// AppState() pointing at them, and the project "p" whose files each input replaces. Removed at exit.
#pragma once

#include "AppState.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

inline const std::filesystem::path& FuzzBase()
{
    // Never destroyed, so the clean-up at exit still has it.
    static const std::filesystem::path* const base = [] {
        char pattern[] = "/tmp/vistabook-fuzz-XXXXXX";
        const std::filesystem::path made = mkdtemp(pattern);
        std::filesystem::create_directories(made / "bin");
        std::filesystem::create_directories(made / "DATA" / "p");
        VistabookState& state = AppState();
        state.AppFolder = (made / "bin").string() + "/";
        state.SearchRoot = (made / "DATA").string() + "/";
        state.CurrentProjectFolder = "p";
        std::atexit([] {
            std::error_code error;
            std::filesystem::permissions(FuzzBase() / "bin" / "schema.def", std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
            std::filesystem::remove_all(FuzzBase(), error);
        });
        return new std::filesystem::path(made);
    }();
    return *base;
}

// Replaces the project's file of that name with the bytes.
inline void WriteProjectFile(const char* name, const std::string& bytes)
{
    std::ofstream(FuzzBase() / "DATA" / "p" / name, std::ios::binary | std::ios::trunc) << bytes;
}
