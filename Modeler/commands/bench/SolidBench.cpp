// Blocks made through the block command with typed panel values, one after another in one document: the
// program started offscreen, each block typed into the command's panel (answered by the scripted responder),
// its kernel text run and the model mirror and views brought up to date. Fifty blocks, the time per solid.
#include <benchmark/benchmark.h>

#include "BlockCommand.h"
#include "DialogResponder.h"
#include "MessageService.h"
#include "Formcore.h"
#include "Meshlane.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "PlugInManager.h"
#include "SplashWnd.h"
#include "SystemSettings.h"
#include "Wnd.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Program {
    CPlugInManager plugIns;
    CFormcore formcore;
    CMeshlane meshlane;
    std::unique_ptr<CModelerApp> app;
    CModelerView* view = nullptr;
};

Program& StartedProgram()
{
    static Program program;
    if (program.app) return program;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kiravel-solid-bench";
    std::filesystem::create_directories(root);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!AfxWinInit()) return program;
    CSplashWnd::EnableSplashScreen(FALSE);
    program.app = std::make_unique<CModelerApp>();
    if (!program.app->InitInstance()) return program;
    g_cSystemSettings.SetUnit(0);
    program.view = program.app->GetActiveModelerView();
    return program;
}

void TypedBlocks(benchmark::State& state)
{
    Program& program = StartedProgram();
    if (!program.view) {
        state.SkipWithError("the program did not start");
        return;
    }
    CBlockCommand command(32501);
    command.HandleEvent(program.view, kEventStart, 0, 0, 0);
    CDialogResponder responder;
    int n = 0;
    for (auto _ : state) {
        const std::string x = std::to_string(200 * (n % 10)), y = std::to_string(300 * (n / 10));
        ++n;
        responder.Then(1051, [&](CDialogDriver& d) {
            d.Type(4101, x.c_str());
            d.Type(4102, y.c_str());
            d.Type(4104, "150");
            d.Type(4105, "100");
            d.Type(4106, "600");
            d.Click(IDOK);
        });
        command.HandleEvent(program.view, kEventToggleSheet, 0, 0, 0);
        if (command.HasFailed()) state.SkipWithError("a block failed");
    }
}

}  // namespace

BENCHMARK(TypedBlocks)->Iterations(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
