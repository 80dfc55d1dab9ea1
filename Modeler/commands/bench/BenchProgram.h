// The program started once offscreen for a benchmark, its settings and data under a temporary folder of the
// bench's own; `view` stays null when it did not start.
#pragma once

#include "Formcore.h"
#include "Meshlane.h"
#include "ModelerApp.h"
#include "ModelerView.h"
#include "PlugInManager.h"
#include "SplashWnd.h"
#include "Wnd.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

struct BenchProgram {
    CPlugInManager plugIns;
    CFormcore formcore;
    CMeshlane meshlane;
    std::unique_ptr<CModelerApp> app;
    CModelerView* view = nullptr;
};

// Starts the program on the first call; returns false when it did not start.
inline bool StartBenchProgram(BenchProgram& program, const char* folder)
{
    if (program.app) return program.view != nullptr;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(root);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!AfxWinInit()) return false;
    CSplashWnd::EnableSplashScreen(FALSE);
    program.app = std::make_unique<CModelerApp>();
    if (!program.app->InitInstance()) return false;
    program.view = program.app->GetActiveModelerView();
    return program.view != nullptr;
}
