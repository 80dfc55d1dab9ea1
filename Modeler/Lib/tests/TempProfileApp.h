// A test fixture: an application whose profile lives under a temporary XDG_CONFIG_HOME, which is put back and
// removed again when the test ends.
#pragma once

#include "WinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class TempProfileAppTest : public ::testing::Test {
protected:
    // folderName names the temporary folder, /tmp/kiravel-<folderName>-XXXXXX.
    explicit TempProfileAppTest(const char* folderName) : m_folderName(folderName) {}

    void SetUp() override
    {
        std::string pattern = "/tmp/kiravel-" + m_folderName + "-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            m_previousConfigHome = previous;
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        m_app = std::make_unique<CWinApp>("Kiravel");
        m_app->SetRegistryKey("VANTREL");
        m_app->m_pszProfileName = m_profile.c_str();
    }
    void TearDown() override
    {
        m_app.reset();
        if (m_previousConfigHome.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", m_previousConfigHome.c_str(), 1);
        std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path m_folder;
    std::string m_previousConfigHome;
    std::string m_profile = "Kiravel\\5.0";
    std::unique_ptr<CWinApp> m_app;

private:
    std::string m_folderName;
};
