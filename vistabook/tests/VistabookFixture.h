// A program folder and a project root in a fresh temporary folder, with AppState() pointing at them.
#pragma once

#include "AppState.h"
#include "Cp932.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

class VistabookFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vistabook-XXXXXX";
        m_base = mkdtemp(pattern);
        std::filesystem::create_directories(m_base / "bin");
        std::filesystem::create_directories(m_base / "DATA");
        VistabookState& state = AppState();
        state = VistabookState{};
        state.AppFolder = (m_base / "bin").string() + "/";
        state.IniFilePath = state.AppFolder + "vistabook.ini";
        state.SearchRoot = (m_base / "DATA").string() + "/";
    }

    void TearDown() override
    {
        std::error_code error;
        for (auto& entry : std::filesystem::recursive_directory_iterator(m_base, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_base, error);
    }

    std::filesystem::path Root() const { return m_base / "DATA"; }
    std::filesystem::path ProgramFolder() const { return m_base / "bin"; }

    // The project folder (relative to the root) with its CSV holding the line, written in CP932.
    void MakeProject(const std::string& folder, const std::string& utf8Line)
    {
        const std::filesystem::path path = Root() / folder;
        std::filesystem::create_directories(path);
        WriteFile(path / (path.filename().string() + ".csv"), Cp932FromUtf8(utf8Line) + "\r\n");
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_base;
};
