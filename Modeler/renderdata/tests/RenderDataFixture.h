// Shared ground of the render data tests: a fresh temporary folder as the user data folder, a recording
// rendering kit, recorded message boxes, and small helpers for item files and stored forms.
#pragma once

#include "Cp932.h"
#include "Lib/InfModel.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "lw/LiRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class RenderDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedFolder = g_strDataFolder;
        m_savedSettings = g_renderDataSettings;
        folder = std::filesystem::temp_directory_path() /
                 ("kiravel-render-data-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        g_strDataFolder = folder.string() + "/";
        SetArchiveVersion(kInfModelVersion);
        LiRecorderReset();
    }

    void TearDown() override
    {
        LiRecorderReset();
        g_strDataFolder = m_savedFolder;
        g_renderDataSettings = m_savedSettings;
        SetArchiveVersion(kInfModelVersion);
        std::filesystem::remove_all(folder);
    }

    // A path below the data folder, its folders made.
    std::string Path(const std::string& relative) const
    {
        const std::filesystem::path path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        return path.string();
    }

    static void WriteText(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The bytes an item file holds for the text.
    static std::string Utf8ToCp932Text(const std::string& text) { return Cp932FromUtf8(text); }

    // The calls recorded since the last clear whose text starts with one of the shader calls.
    static std::vector<std::string> ShaderCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : LiRecorderCalls())
            if (call.rfind("LiShader", 0) == 0 || call.rfind("LiLight", 0) == 0 || call.rfind("LiMaterial", 0) == 0)
                calls.push_back(call);
        return calls;
    }

    std::filesystem::path folder;
    CMessageRecorder messages;

private:
    CString m_savedFolder;
    CRenderDataSettings m_savedSettings;
};
