// A program folder and a project root in a fresh temporary folder, with AppState() pointing at them.
#pragma once

#include "AppState.h"
#include "Cp932.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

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

    // A template workbook of one sheet, "Sheet1": texts in the nine cells B2:D4, the names given (name and
    // reference, "$B$2:$D$4") and, when given, a merged range ("B6:F10") whose cells hold nothing.
    static void WriteTemplate(const std::filesystem::path& path,
                              const std::vector<std::pair<std::string, std::string>>& names, const char* merge = nullptr)
    {
        lxw_workbook* book = workbook_new(path.c_str());
        ASSERT_NE(book, nullptr);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        for (lxw_row_t row = 1; row <= 3; ++row)
            for (lxw_col_t column = 1; column <= 3; ++column) worksheet_write_string(sheet, row, column, "x", nullptr);
        for (const auto& [name, reference] : names)
            workbook_define_name(book, ("Sheet1!" + name).c_str(), ("=Sheet1!" + reference).c_str());
        if (merge) worksheet_merge_range(sheet, RANGE(merge), "", nullptr);
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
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
