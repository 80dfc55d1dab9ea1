// Loads the fuzzer's bytes as a studio file (".wjt") into the first 3D document of a program started once,
// headless, in folders of its own. Damaged bytes may only be refused with messages that name the file, the
// document's lights and modified state as they were; its own model and file stay whatever the bytes.
#include "Formcore.h"
#include "Meshlane.h"
#include "MessageService.h"
#include "korven/ModelerApp.h"
#include "shell/ModelerDoc.h"
#include "plugins/PlugInManager.h"
#include "Shelfbook.h"
#include "shell/SplashWnd.h"
#include "shell/SystemSettings.h"
#include "Wnd.h"
#include "testing/InputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The program and the services it starts with, made once for the whole run and never taken down.
struct StartedProgram {
    CInputFile input{"fuzz.wjt"};
    CShelfbook shelfbook;
    CPlugInManager plugIns;
    CFormcore formcore;
    CMeshlane meshlane;
    CMessageRecorder messages;
    CModelerApp app;
    CModelerDoc* document = nullptr;
};

StartedProgram* g_program = nullptr;

}  // namespace

// The start's one-time allocations fall outside the inputs' leak checks.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!AfxWinInit())
        std::abort();
    g_program = new StartedProgram;
    const std::string folder = g_program->input.Folder().string();
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    CSplashWnd::EnableSplashScreen(FALSE);
    if (!g_program->app.InitInstance() || !(g_program->document = g_program->app.GetActiveModelerDoc()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartedProgram& program = *g_program;
    program.input.Write(data, size);
    program.messages.Clear();
    CModelerDoc& document = *program.document;
    const CString pathName = document.GetPathName();
    const int model = document.GetKernelModel();
    const std::size_t lights = document.GetSceneLists().lights.size();
    const BOOL modified = document.IsModified();
    if (!document.LoadStudioFile(program.input.Path().c_str())) {
        for (const CString& text : program.messages.Texts())
            if (text.find(program.input.Path()) == std::string::npos)
                std::abort();
        if (document.GetSceneLists().lights.size() != lights || document.IsModified() != modified)
            std::abort();
    }
    if (document.GetPathName() != pathName || document.GetKernelModel() != model)
        std::abort();
    document.SetModifiedFlag(FALSE);
    return 0;
}
