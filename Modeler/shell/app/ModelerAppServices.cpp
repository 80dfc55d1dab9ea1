// The application's run-time services: cursor kinds, pick mode and filters, the active 3D
// document and view, the open models, the active window kind, new documents and the commands the
// application takes.
#include "ChildFrame.h"
#include "CommandIds.h"
#include "CommandManager.h"
#include "DisplayList.h"
#include "DocTemplate.h"
#include "MainFrame.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "MirrorModel.h"
#include "AfxRes.h"
#include "PlugInManager.h"
#include "RecentFileList.h"
#include "ResourceIds.h"

#include <algorithm>

namespace {

// Cursor resources of the kinds 1 to 12; 0 for the arrow (2) and the hourglass (3).
constexpr UINT kCursorOfKind[13] = {0,  IDC_PICK, 0, 0, IDC_POINT, IDC_KEYS_PICK, IDC_PANEL2_PICK, IDC_VIEW_PAN,
                                    IDC_VIEW_ROTATE, IDC_VIEW_ZOOM, IDC_VIEW_ZOOM_WINDOW, IDC_RENDER_BUSY, IDC_GUIDE};

bool RunsPickDialog()
{
    const UINT current = CCommandManager::GetCurrentId();
    return current == ID_OPTIONS_CAMERA || current == ID_OPTIONS_CUSTOMIZE_TOOLBARS;
}

}  // namespace

void CModelerApp::SetCursorKind(int kind)
{
    if (kind == 0) {
        m_hcurSaved = ::SetCursor(m_hcurSaved);
        return;
    }
    if (kind < 1 || kind > 12) return;
    HCURSOR cursor;
    if (kind == 2) cursor = LoadStandardCursor(IDC_ARROW);
    else if (kind == 3) cursor = LoadStandardCursor(IDC_WAIT);
    else cursor = LoadCursor(kCursorOfKind[kind]);
    m_hcurSaved = ::SetCursor(cursor);
}

void CModelerApp::SetPickMode(int mask, int mode)
{
    m_nPickModeMask = mask;
    if ((m_nPickMode & mask) == 0) m_nPickMode = mode;
}

namespace {

int ResolveSide(int side)
{
    if (side != 0) return side;
    return CCommandManager::GetCurrentKind() == 2 ? 2 : 1;
}

}  // namespace

void CModelerApp::SetPickFilter(int filter, int side)
{
    if (ResolveSide(side) == 1) m_nPickFilter1 = filter;
    else m_nPickFilter2 = filter;
}

int CModelerApp::GetPickFilter(int side) const
{
    return ResolveSide(side) == 1 ? m_nPickFilter1 : m_nPickFilter2;
}

void CModelerApp::GetPickOptions(int options[5]) const
{
    const int values[5] = {m_bFaceset, m_bEdgeseq, m_bLoopAuto, m_bEdgeAuto, m_bNavigator};
    for (int i = 0; i < 5; ++i) options[i] = values[i];
}

CModelerView* CModelerApp::SetActiveModelerView(CModelerView* view)
{
    CModelerView* previous = m_pActiveView;
    m_pActiveView = view;
    SetActiveModelerDoc(view ? view->GetDocument() : nullptr);
    return previous;
}

CModelerDoc* CModelerApp::SetActiveModelerDoc(CModelerDoc* document)
{
    CModelerDoc* previous = m_pActiveDoc;
    if (document == previous) return previous;
    m_pActiveDoc = document;
    if (!document) return previous;
    document->SelectModel(0);
    if (!m_pActiveView)
        for (POSITION position = document->GetFirstViewPosition(); position;)
            if (auto* view = dynamic_cast<CModelerView*>(document->GetNextView(position))) {
                m_pActiveView = view;
                break;
            }
    return previous;
}

CModelerDoc* CModelerApp::FindModelDocument(int model) const
{
    for (POSITION templates = GetFirstDocTemplatePosition(); templates;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(templates);
        for (POSITION documents = docTemplate->GetFirstDocPosition(); documents;)
            if (auto* document = dynamic_cast<CModelerDoc*>(docTemplate->GetNextDoc(documents));
                document && document->GetKernelModel() == model)
                return document;
    }
    return nullptr;
}

namespace {

// The number of the model a display list mirrors; 1 when it mirrors none.
int ModelNumberOf(const CDisplayList* list)
{
    return list->GetModel() ? list->GetModel()->number : 1;
}

}  // namespace

int CModelerApp::AddModelDisplayList(CDisplayList* list)
{
    const int model = ModelNumberOf(list);
    if (std::any_of(m_arrModels.begin(), m_arrModels.end(),
                    [model](CDisplayList* entry) { return ModelNumberOf(entry) == model; }))
        return 0;
    m_arrModels.push_back(list);
    return 1;
}

int CModelerApp::RemoveModelDisplayList(CDisplayList* list)
{
    const int model = ModelNumberOf(list);
    auto found = std::find_if(m_arrModels.begin(), m_arrModels.end(),
                              [model](CDisplayList* entry) { return ModelNumberOf(entry) == model; });
    if (found == m_arrModels.end()) return 0;
    m_arrModels.erase(found);
    return 1;
}

void CModelerApp::ForgetModelDisplayList(const CDisplayList* list)
{
    std::erase(m_arrModels, list);
}

CWnd* CModelerApp::SetActiveFrameKind(int kind)
{
    m_nActiveFrameKind = kind;
    auto* mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    // The shortcut keys of the window kind: the 3D template's or the 2D template's.
    CDocTemplate* keys = kind == 0 ? m_pTemplate3D : kind == 1 ? m_pTemplate2D : nullptr;
    if (mainFrame && keys) mainFrame->m_hAccelTable = keys->m_hAccelTable;
    return mainFrame;
}

CModelerDoc* CModelerApp::NewModelDocument()
{
    if (!m_pTemplate3D) return nullptr;
    auto* document = dynamic_cast<CModelerDoc*>(m_pTemplate3D->OpenDocumentFile(nullptr));
    if (document) FitActiveChildFrame();
    return document;
}

void CModelerApp::FitActiveChildFrame()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    CMDIChildWnd* child = mainFrame ? mainFrame->MDIGetActive() : nullptr;
    if (!child) return;
    // The bars take their room first.
    mainFrame->RecalcLayout();
    CRect client;
    mainFrame->GetClientRect(&client);
    if (child->IsZoomed()) {
        WINDOWPLACEMENT placement;
        child->GetWindowPlacement(&placement);
        placement.rcNormalPosition = client;
        placement.showCmd = SW_SHOWNA;
        child->SetWindowPlacement(&placement);
    } else {
        child->MoveWindow(client);
    }
}

BOOL CModelerApp::OnAppCommand(UINT nID)
{
    return CCommandManager::Execute(nID, 0);
}

void CModelerApp::OnUpdateAppCommand(CCmdUI* pCmdUI)
{
    if (RunsPickDialog()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const auto available = [](int n) { return g_pPlugInManager && g_pPlugInManager->IsAvailable(n); };
    switch (pCmdUI->m_nID) {
    case 30081: pCmdUI->Enable(available(3)); break;
    case 30082: pCmdUI->Enable(available(2)); break;
    case 30083: pCmdUI->Enable(available(4)); break;
    case 30084: pCmdUI->Enable(available(7)); break;
    case 57607:
    case 57609: pCmdUI->Enable(m_pActiveView != nullptr); break;
    default: pCmdUI->Enable(TRUE); break;
    }
}

void CModelerApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
    if (!RunsPickDialog() || !pCmdUI->m_pMenu) return;
    // While the pick dialog runs every entry of the list is greyed.
    for (int i = 0; i < m_pRecentFileList->GetSize(); ++i)
        pCmdUI->m_pMenu->EnableMenuItem(ID_FILE_MRU_FILE1 + UINT(i), MF_BYCOMMAND | MF_GRAYED);
}
