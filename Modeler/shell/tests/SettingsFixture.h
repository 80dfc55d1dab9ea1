// A settings object on a store of its own: a temporary folder holds the per-version registry store
// ($XDG_CONFIG_HOME) and the user data folder; the application object starts in registry mode
// under "VANTREL" and "Kiravel\5.0".
#pragma once

#include "Cp932.h"
#include "Helper.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline std::string ReadUtf8File(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Utf8FromCp932(text.str());
}

// The "key=value" lines of one section of an INI file, in file order; empty when it is missing.
inline Lines SectionLines(const std::filesystem::path& path, const std::string& section)
{
    std::istringstream text(ReadUtf8File(path));
    Lines lines;
    bool inSection = false;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[')
            inSection = line == "[" + section + "]";
        else if (inSection && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

inline bool HasSection(const std::filesystem::path& path, const std::string& section)
{
    return ReadUtf8File(path).find("[" + section + "]") != std::string::npos;
}

inline void WriteUtf8File(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << Cp932FromUtf8(text);
}

inline std::string ExeStem()
{
    return std::filesystem::read_symlink("/proc/self/exe").stem().string();
}

// Every section save beyond the shut-down subset.
inline void SaveSectionsOutsideShutDown(CSystemSettings& settings)
{
    settings.SaveView();
    settings.SaveCameraAngles();
    settings.SaveProjection();
    settings.SaveGridEx();
    settings.SaveSearchModes();
    settings.SavePickPixel();
    settings.SavePickOptions();
    settings.SaveAttributes();
    settings.SaveColors();
    settings.SaveDisplaySwitches();
    settings.SaveDisplayOption();
    settings.SavePrint();
    settings.Save3DDimension();
    settings.SaveStoneJoint();
    settings.SaveCompanyInfo();
    settings.SaveCompanyText();
    settings.SaveTextFrame();
    settings.SaveRenderCommand();
    settings.SaveCompassInfo();
}

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kiravel-settings-XXXXXX";
        root = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        std::filesystem::create_directories(root / "user");
        userFolder = (root / "user").string() + "/";

        app = std::make_unique<CWinApp>("Kiravel");
        app->SetRegistryKey("VANTREL");
        ownRegistryKey = app->m_pszRegistryKey;
        ownProfileName = app->m_pszProfileName;
        app->m_pszProfileName = "Kiravel\\5.0";

        settings = std::make_unique<CSystemSettings>();
        settings->m_strUserFolder = userFolder;
        settings->m_pszSavedRegistryKey = "VANTREL";
        settings->m_pszSavedProfileName = "Kiravel\\5.0";

        g_settingsNeighbours = SettingsNeighbours();
        placementMode = GetPlacementMode();
    }

    void TearDown() override
    {
        SetPlacementMode(placementMode);
        g_settingsNeighbours = SettingsNeighbours();
        app->m_pszRegistryKey = ownRegistryKey;
        app->m_pszProfileName = ownProfileName;
        settings.reset();
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The start-up steps that lead to the configuration file: its name is read from the
    // per-version store and every profile access is pointed at the settings' buffer.
    void StartUp()
    {
        settings->LoadConfigurationFileName();
        UseConfigurationOf(*settings);
    }

    void UseConfigurationOf(CSystemSettings& object)
    {
        app->m_pszRegistryKey = nullptr;
        app->m_pszProfileName = object.m_szConfigurationFile;
    }

    std::filesystem::path ConfigurationFile() const { return settings->m_szConfigurationFile; }
    std::filesystem::path RegistryStore() const { return root / "config" / "kiravel" / "Kiravel" / "5.0.ini"; }
    Lines Section(const std::string& name) const { return SectionLines(ConfigurationFile(), name); }

    // Starts up and replaces the configuration file by the given text.
    void StartWith(const std::string& text)
    {
        StartUp();
        WriteUtf8File(ConfigurationFile(), text);
    }

    std::filesystem::path root;
    CString userFolder;
    std::unique_ptr<CWinApp> app;
    std::unique_ptr<CSystemSettings> settings;

private:
    const char* ownRegistryKey = nullptr;
    const char* ownProfileName = nullptr;
    int placementMode = 0;
};
