// The application's run-time services: cursor kinds, pick mode and filters, the active 3D
// document and view, the open models, the active window kind, new documents, the open dialog of a
// file kind, the print setup and the commands the application takes.
#include "shell/ModelerAppServices.h"

#include "AfxRes.h"
#include "shell/ChildFrame.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "DocTemplate.h"
#include "shell/FileKinds.h"
#include "shell/FilePreviewOpenDialog.h"
#include "Helper.h"
#include "shell/MainFrame.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "plugins/PlugInManager.h"
#include "PrintDialog.h"
#include "RecentFileList.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <algorithm>

namespace {

// Cursor resources of the kinds 1 to 12; 0 for the arrow (2) and the hourglass (3).
constexpr UINT kCursorOfKind[13] = {0,  IDC_PICK, 0, 0, IDC_POINT, IDC_KEYS_PICK, IDC_PANEL2_PICK, IDC_VIEW_PAN,
                                    IDC_VIEW_ROTATE, IDC_VIEW_ZOOM, IDC_VIEW_ZOOM_WINDOW, IDC_RENDER_BUSY, IDC_GUIDE};

// The open dialog of documents offers kernel files and all files besides.
constexpr int kKernelFilesFilterKind = 3;
constexpr int kAllFilesFilterKind = 31;

CModelerAppServices* g_pModelerAppServices = nullptr;

bool RunsPickDialog()
{
    const UINT current = CCommandManager::GetCurrentId();
    return current == ID_OPTIONS_CAMERA || current == ID_OPTIONS_CUSTOMIZE_TOOLBARS;
}

}  // namespace

BEGIN_MESSAGE_MAP(CModelerAppServices, CWinApp)
    ON_COMMAND_EX(57664, OnAppCommand)
    ON_COMMAND_EX(57600, OnAppCommand)
    ON_COMMAND_EX(57601, OnAppCommand)
    ON_COMMAND_EX(30000, OnAppCommand)
    ON_COMMAND_EX(30010, OnAppCommand)
    ON_COMMAND_EX(30082, OnAppCommand)
    ON_COMMAND_EX(30083, OnAppCommand)
    ON_COMMAND_EX(30081, OnAppCommand)
    ON_COMMAND_EX(30084, OnAppCommand)
    ON_COMMAND_EX(57607, OnAppCommand)
    ON_COMMAND_EX(57609, OnAppCommand)
    ON_COMMAND_EX(57670, OnAppCommand)
    ON_COMMAND_EX(57666, OnAppCommand)
    ON_COMMAND_EX(36011, OnAppCommand)
    ON_COMMAND_EX(57606, OnAppCommand)
    ON_UPDATE_COMMAND_UI(57600, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57601, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57606, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57607, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57609, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57664, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57665, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57666, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(57670, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(36011, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(30000, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(30010, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI_RANGE(30081, 30084, OnUpdateAppCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CModelerAppServices* GetModelerAppServices()
{
    return g_pModelerAppServices;
}

CModelerAppServices::CModelerAppServices(const char* appName) : CWinApp(appName)
{
    g_pModelerAppServices = this;
    CCommandManager::SetHost(this);
}

CModelerAppServices::~CModelerAppServices()
{
    if (g_pModelerAppServices == this) {
        g_pModelerAppServices = nullptr;
        CCommandManager::SetHost(nullptr);
    }
}

void CModelerAppServices::DoPrintSetup()
{
    CPrintDialog dialog(TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION);
    dialog.DoModal();
}

void CModelerAppServices::SetCursorKind(int kind)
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

void CModelerAppServices::SetPickMode(int mask, int mode)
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

void CModelerAppServices::SetPickFilter(int filter, int side)
{
    if (ResolveSide(side) == 1) m_nPickFilter1 = filter;
    else m_nPickFilter2 = filter;
}

int CModelerAppServices::GetPickFilter(int side) const
{
    return ResolveSide(side) == 1 ? m_nPickFilter1 : m_nPickFilter2;
}

void CModelerAppServices::GetPickOptions(int options[5]) const
{
    const int values[5] = {m_bFaceset, m_bEdgeseq, m_bLoopAuto, m_bEdgeAuto, m_bNavigator};
    for (int i = 0; i < 5; ++i) options[i] = values[i];
}

CModelerView* CModelerAppServices::SetActiveModelerView(CModelerView* view)
{
    CModelerView* previous = m_pActiveView;
    m_pActiveView = view;
    SetActiveModelerDoc(view ? view->GetDocument() : nullptr);
    return previous;
}

CModelerDoc* CModelerAppServices::SetActiveModelerDoc(CModelerDoc* document)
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

CModelerDoc* CModelerAppServices::FindModelDocument(int model) const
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

int CModelerAppServices::AddModelDisplayList(CDisplayList* list)
{
    const int model = ModelNumberOf(list);
    if (std::any_of(m_arrModels.begin(), m_arrModels.end(),
                    [model](CDisplayList* entry) { return ModelNumberOf(entry) == model; }))
        return 0;
    m_arrModels.push_back(list);
    return 1;
}

int CModelerAppServices::RemoveModelDisplayList(CDisplayList* list)
{
    const int model = ModelNumberOf(list);
    auto found = std::find_if(m_arrModels.begin(), m_arrModels.end(),
                              [model](CDisplayList* entry) { return ModelNumberOf(entry) == model; });
    if (found == m_arrModels.end()) return 0;
    m_arrModels.erase(found);
    return 1;
}

void CModelerAppServices::ForgetModelDisplayList(const CDisplayList* list)
{
    std::erase(m_arrModels, list);
}

CWnd* CModelerAppServices::SetActiveFrameKind(int kind)
{
    m_nActiveFrameKind = kind;
    auto* mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    // The shortcut keys of the window kind: the 3D template's or the 2D template's.
    CDocTemplate* keys = kind == 0 ? m_pTemplate3D : kind == 1 ? m_pTemplate2D : nullptr;
    if (mainFrame && keys) mainFrame->m_hAccelTable = keys->m_hAccelTable;
    return mainFrame;
}

CModelerDoc* CModelerAppServices::NewModelDocument()
{
    if (!m_pTemplate3D) return nullptr;
    auto* document = dynamic_cast<CModelerDoc*>(m_pTemplate3D->OpenDocumentFile(nullptr));
    if (document) FitActiveChildFrame();
    return document;
}

void CModelerAppServices::FitActiveChildFrame()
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

BOOL CModelerAppServices::OnAppCommand(UINT nID)
{
    return CCommandManager::Execute(nID, 0);
}

void CModelerAppServices::OnUpdateAppCommand(CCmdUI* pCmdUI)
{
    if (RunsPickDialog()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const auto available = [](int n) { return g_pPlugInManager && g_pPlugInManager->IsAvailable(n); };
    switch (pCmdUI->m_nID) {
    case 30081: pCmdUI->Enable(available(kXvlFeature)); break;
    case 30082: pCmdUI->Enable(available(2)); break;
    case 30083: pCmdUI->Enable(available(4)); break;
    case 30084: pCmdUI->Enable(available(7)); break;
    case 57607:
    case 57609: pCmdUI->Enable(m_pActiveView != nullptr); break;
    default: pCmdUI->Enable(TRUE); break;
    }
}

void CModelerAppServices::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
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

void CModelerAppServices::OpenFilesOfKind(UINT titleId, int fileKind, int filterKind)
{
    CString extension;
    GetFileKindExtension(fileKind, extension, 0);
    CString filter;
    CString pattern;
    GetFileKindFilter(filterKind, filter, pattern);
    if (filterKind == 0) {
        GetFileKindFilterText(kKernelFilesFilterKind, filter);
        GetFileKindFilterText(kAllFilesFilterKind, filter);
    }
    filter += "|";
    CFilePreviewOpenDialog dialog(TRUE, extension.c_str(), nullptr,
                                  OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT,
                                  filter.c_str(), m_pMainWnd);
    dialog.m_bShowHistoryBox = TRUE;
    dialog.m_bNoHistory = !g_cSystemSettings.m_bSaveHistory;
    dialog.m_bShowProjectInfoBox = g_pPlugInManager && g_pPlugInManager->IsAvailable(24);
    dialog.m_bShowProjectInfo = TRUE;
    if (titleId) AfxLoadString(titleId, dialog.m_ofn.lpstrTitle);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(fileKind);
    CCommandManager::ShowPrompt(kChooseFilePrompt);
    SetCurrentFolderOfKind(fileKind);
    if (dialog.DoModal() != IDOK) return;
    m_bReadHistory = !dialog.m_bNoHistory;
    m_bReadProjectInfo = !dialog.m_bNoProjectInfo;
    SetFolderOfKind(fileKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    std::vector<CString> paths;
    for (POSITION at = dialog.GetStartPosition(); at;) paths.push_back(dialog.GetNextPathName(at));
    if (paths.empty()) return;
    m_nLastFileKind = GetFileKindOfPath(paths.front().c_str());
    const int openMode = m_nOpenMode;
    for (const CString& path : paths) OpenDocumentFile(path.c_str());
    m_nOpenMode = openMode;
}
