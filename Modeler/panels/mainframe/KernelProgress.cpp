#include "panels/KernelProgress.h"

#include "panels/DlgProgress.h"
#include "KitCore.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

// A kit operation shows its panel only once it has run this long: most booleans end sooner, and showing the panel
// disables the owner, whose enabling afterwards repaints every bar and pane of the window.
constexpr std::chrono::milliseconds kPanelDelay{400};

struct KernelProgress {
    CWnd* owner = nullptr;
    std::unique_ptr<CDlgProgress> panel;
    int total = 0;
    std::chrono::steady_clock::time_point started;
    std::thread::id thread;   // the windows': a start or step reported from a kit worker touches no window
};

KernelProgress& Progress()
{
    static KernelProgress s_progress;
    return s_progress;
}

}  // namespace

void InstallKernelProgressCallbacks(CWnd* owner)
{
    Progress().owner = owner;
    Progress().thread = std::this_thread::get_id();
    msPgsFuncSet(OnKernelProgressStart, OnKernelProgressEnd, OnKernelProgressStep);
}

void OnKernelProgressStart(int total, int first)
{
    KernelProgress& progress = Progress();
    if (std::this_thread::get_id() != progress.thread || g_pDlgProgress) return;
    progress.panel = std::make_unique<CDlgProgress>();
    progress.total = total;
    progress.started = std::chrono::steady_clock::now();
    OnKernelProgressStep(first);
}

void OnKernelProgressStep(int value)
{
    KernelProgress& progress = Progress();
    if (std::this_thread::get_id() != progress.thread || !progress.panel) return;
    progress.panel->SetProgress(progress.total ? double(value) / progress.total : 0.0);
    if (progress.panel->m_hWnd || std::chrono::steady_clock::now() - progress.started < kPanelDelay) return;
    if (!progress.panel->Show(progress.owner)) progress.panel.reset();
}

void OnKernelProgressEnd()
{
    if (std::this_thread::get_id() == Progress().thread) Progress().panel.reset();
}
