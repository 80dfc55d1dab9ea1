// A main program in a test: the program-wide objects, a temporary XDG configuration and data folder,
// and an application object whose tessellation library and resource library can be made to fail.
#pragma once

#include "Cp932.h"
#include "Formcore.h"
#include "Meshlane.h"
#include "MessageService.h"
#include "korven/ModelerApp.h"
#include "plugins/PlugInManager.h"
#include "Shelfbook.h"
#include "shell/SplashWnd.h"
#include "shell/SystemSettings.h"
#include "Wnd.h"
#include "lw/LiRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Runs a whole application inside one test and leaves nothing behind for the next. SetUp points
// the XDG variables at a fresh temporary folder before it builds the application object, Start
// runs InitInstance, and Finish closes the main window and runs ExitInstance. TearDown calls
// Finish itself, then restores the variables and deletes the folder. The settings object is
// global, so its saved registry pointers are cleared at both ends.
class TestModelerApp : public CModelerApp {
public:
    bool failMeshlane = false;
    bool failResources = false;

protected:
    int InitializeMeshlane() override { return failMeshlane ? 0 : CModelerApp::InitializeMeshlane(); }
    HMODULE LoadResourceLibrary() override { return failResources ? nullptr : CModelerApp::LoadResourceLibrary(); }
};

// Counts from 1, so 3 gives 1, 2, 3 and anything below 1 gives an empty list.
inline std::vector<int> StepsUpTo(int last)
{
    std::vector<int> steps;
    for (int step = 1; step <= last; ++step) steps.push_back(step);
    return steps;
}

inline std::string ReadCp932File(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Utf8FromCp932(text.str());
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/kiravel-app-XXXXXX";
        m_root = mkdtemp(pattern);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            // Copied into a string before setenv can invalidate the pointer. An unset variable is
            // kept as empty, which TearDown turns back into unset.
            m_previous.emplace_back(name, value ? value : "");
        }
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        // The settings object outlives every application object of the run.
        g_cSystemSettings.m_pszSavedRegistryKey = nullptr;
        g_cSystemSettings.m_pszSavedProfileName = nullptr;
        LiRecorderReset();
        CSplashWnd::EnableSplashScreen(FALSE);
        m_messages.Clear();
        m_app = std::make_unique<TestModelerApp>();
    }

    void TearDown() override
    {
        Finish();
        m_app.reset();
        AfxOleSetUserCtrl(TRUE);
        g_cSystemSettings.m_pszSavedRegistryKey = nullptr;
        g_cSystemSettings.m_pszSavedProfileName = nullptr;
        for (const auto& [name, value] : m_previous) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(m_root, ignored);
    }

    BOOL Start(std::vector<std::string> arguments = {})
    {
        for (const std::string& argument : arguments) m_app->m_arguments.emplace_back(argument);
        // Set before InitInstance runs, so that a start that fails still gets its ExitInstance
        // from Finish.
        m_started = true;
        return m_app->InitInstance();
    }

    // The program's end: the main window goes (closing its documents), then ExitInstance.
    int Finish()
    {
        if (!m_started) return 0;
        // Cleared first: when a test has called Finish itself, the call from TearDown returns 0
        // and ExitInstance does not run twice.
        m_started = false;
        if (m_app->m_pMainWnd) m_app->m_pMainWnd->DestroyWindow();
        AfxPumpMessage();
        return m_app->ExitInstance();
    }

    std::filesystem::path UserFolder() const { return m_root / "data" / "kiravel" / "Kiravel V5.1"; }

    std::filesystem::path m_root;
    // These objects are fixture members, so they exist before SetUp builds m_app and outlast its
    // reset in TearDown.
    CShelfbook m_shelfbook;
    CPlugInManager m_plugIns;
    CFormcore m_formcore;
    CMeshlane m_meshlane;
    CMessageRecorder m_messages;
    std::unique_ptr<TestModelerApp> m_app;

private:
    std::vector<std::pair<std::string, std::string>> m_previous;
    bool m_started = false;
};
