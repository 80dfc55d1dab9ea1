// The application services as the command framework's host: the faces of the 3D document and view, the
// status bar and search toolbar of the active toolbar manager, the parts catalogue, the main frame's
// question panels and the keyboard value window.
#include "shell/CValueInputWnd.h"
#include "shell/DlgQueryPanels.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "Shelfbook.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManager3D.h"

ICommandDocument* CModelerAppServices::DocumentFace(CModelerDoc* document) const
{
    return document;
}

ICommandView* CModelerAppServices::ViewFace(CModelerView* view) const
{
    return view;
}

CModelerView* CModelerAppServices::ModelerViewOf(CWnd* window) const
{
    return dynamic_cast<CModelerView*>(window);
}

void CModelerAppServices::ShowCommandPrompt(UINT id)
{
    if (g_pActiveToolbarManager) g_pActiveToolbarManager->SetPromptId(id);
}

void CModelerAppServices::ShowCommandName(UINT id)
{
    if (g_pActiveToolbarManager) g_pActiveToolbarManager->SetCommandName(id);
}

void CModelerAppServices::RebuildSearchBar(int mode)
{
    if (auto* toolbars = dynamic_cast<CToolbarManager3D*>(g_pActiveToolbarManager)) toolbars->RebuildSearchBar(mode);
}

void CModelerAppServices::HidePartsCatalogue()
{
    if (!g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook) g_pcShelfbook->ShowShelfbook(0);
}

INT_PTR CModelerAppServices::AskCandidate(UINT commandId, UINT prompt)
{
    return g_dlgMainFrameKeys.DoModalWith(commandId, prompt);
}

INT_PTR CModelerAppServices::ConfirmPicks(UINT commandId, UINT prompt)
{
    return g_dlgMainFramePanel2.DoModalWith(commandId, prompt);
}

int CModelerAppServices::ReadValueWindow(double& value, CCoord& point)
{
    const int kind = g_wndValueInput.GetInteger();
    if (kind == 1) g_wndValueInput.GetValue(&value, TRUE);
    if (kind != 1 && kind != 2) return 0;
    g_wndValueInput.GetPoint(&point);
    return kind;
}
