/*
 * Gives the active view's window to the capture library and ends the command on every path, with a
 * message when the library is not loaded.
 */
#include "CaptureCommand.h"

#include "framework/CommandManager.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "plugins/PlugInManager.h"

int CScreenCaptureCommand::OnCommand()
{
    CRuDU* capture = g_pPlugInManager ? g_pPlugInManager->GetCapture() : nullptr;
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (!capture || !capture->IsLoaded() || !app) {
        AfxMessageBox("現在この機能は利用できません。", MB_OK | MB_ICONINFORMATION);
        CCommandManager::EndCommand();
        return 0;
    }
    capture->SetOwner(app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr);
    CModelerView* view = app->GetActiveModelerView();
    // Each call runs only if the one before it succeeded, so the clipboard is written last.
    if (capture->CaptureHwnd(view ? view->m_hWnd : nullptr) && capture->DoLaunch() && capture->CanCopyToClipboard())
        capture->CopyToClipboard();
    CCommandManager::EndCommand();
    return 0;
}
