#include "panels/KernelProgress.h"

#include "panels/DlgProgress.h"
#include "KitCore.h"

#include <memory>

namespace {

struct KernelProgress {
    CWnd* owner = nullptr;
    std::unique_ptr<CDlgProgress> panel;
    int total = 0;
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
    msPgsFuncSet(OnKernelProgressStart, OnKernelProgressEnd, OnKernelProgressStep);
}

void OnKernelProgressStart(int total, int first)
{
    KernelProgress& progress = Progress();
    if (g_pDlgProgress) return;
    progress.panel = std::make_unique<CDlgProgress>();
    progress.total = total;
    if (!progress.panel->Show(progress.owner)) {
        progress.panel.reset();
        return;
    }
    OnKernelProgressStep(first);
}

void OnKernelProgressStep(int value)
{
    KernelProgress& progress = Progress();
    if (progress.panel) progress.panel->SetProgress(progress.total ? double(value) / progress.total : 0.0);
}

void OnKernelProgressEnd()
{
    Progress().panel.reset();
}
