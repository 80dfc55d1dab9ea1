// The program started once offscreen for a benchmark, its settings and data under a fresh temporary folder of the
// run's own, removed when the program is gone (a folder kept from an earlier run would hold its documents' automatic
// copies, and the start would wait on the question offering them); `view` stays null when it did not start.
#pragma once

#include "Formcore.h"
#include "Meshlane.h"
#include "korven/ModelerApp.h"
#include "shell/ModelerView.h"
#include "plugins/PlugInManager.h"
#include "shell/SplashWnd.h"
#include "Wnd.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

// A folder removed with everything in it when it goes.
struct BenchFolder {
    std::filesystem::path path;
    ~BenchFolder()
    {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

struct BenchProgram {
    BenchFolder folder;   // first, so that it goes last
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
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / (std::string(folder) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    program.folder.path = root;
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

// A benchmark program's main: the benchmarks the command line names, then what has to end before the program it
// belongs to (a command still running in it).
inline int RunBenchmarksThen(int argc, char** argv, const std::function<void()>& beforeExit)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    beforeExit();
    return 0;
}
