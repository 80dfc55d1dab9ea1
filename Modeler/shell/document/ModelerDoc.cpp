#include "ModelerDoc.h"

#include "CommandManager.h"
#include "DisplayList.h"
#include "Formcore.h"
#include "GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MainFrame.h"
#include "MirrorModel.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerView.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "WindowDC.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CModelerDoc, CDocument)

namespace {

// A kernel model with a default work frame, made current.
constexpr const char* kNewModelText = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;";
constexpr const char* kDefaultBodyText =
    "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $dup $bndfrm #K{%d} $SetBLayer;";

// The kit's model-current mode for the time of a scope.
class ModelCurrentMode {
public:
    explicit ModelCurrentMode(int mode) : m_previous(rbSetMcMode(mode)) {}
    ~ModelCurrentMode() { rbSetMcMode(m_previous); }
    ModelCurrentMode(const ModelCurrentMode&) = delete;
    ModelCurrentMode& operator=(const ModelCurrentMode&) = delete;

private:
    int m_previous;
};

void MergeBox(double box[6], const double part[6], bool& found)
{
    for (int i = 0; i < 3; ++i) {
        box[i] = found ? std::min(box[i], part[i]) : part[i];
        box[i + 3] = found ? std::max(box[i + 3], part[i + 3]) : part[i + 3];
    }
    found = true;
}

}  // namespace

CModelerDoc::CModelerDoc()
    : m_pGLWnd(std::make_unique<CWnd>()),
      m_pModelList(std::make_unique<CDisplayList>(this)),
      m_pStudioList(std::make_unique<CDisplayList>(this)),
      m_pInfModel(std::make_unique<CInfModel>())
{
    m_pCurrentList = m_pModelList.get();
    m_pOtherList = m_pStudioList.get();
    m_pGLWnd->CreateEx(0, nullptr, "For OpenGL", WS_CHILD, CRect(0, 0, 100, 100), g_pMainFrame, 0);
    m_pOffscreenViewport = std::make_unique<CGLViewport>(m_pGLWnd.get(), FALSE);
}

CModelerDoc::~CModelerDoc()
{
    m_pCurrentList = m_pOtherList = nullptr;
    m_pModelList.reset();
    m_pStudioList.reset();
    m_pOffscreenViewport.reset();
    m_pGLWnd.reset();
}

BOOL CModelerDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    m_command.InputCommand(kNewModelText);
    m_pModelList->SetModel(rbMCurrent());
    CreateDefaultBody();
    m_pInfModel->Clear();
    SetModifiedFlag(FALSE);
    if (CModelerApp* app = GetModelerApp()) app->AddModelDisplayList(m_pModelList.get());
    return TRUE;
}

BOOL CModelerDoc::OnOpenDocument(const char*)
{
    AfxMessageBox("3D ドキュメントを開く機能はまだありません。", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CModelerDoc::DoSave(const char*, BOOL)
{
    AfxMessageBox("3D ドキュメントを保存する機能はまだありません。", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void CModelerDoc::DeleteContents()
{
    if (m_pCurrentList) m_pCurrentList->DeleteContents();
    CDocument::DeleteContents();
}

void CModelerDoc::OnCloseDocument()
{
    if (!CCommandManager::CanStartAll()) return;
    const int model = GetKernelModel();
    if (model != 1 && rbMInStatus(model) == 1) {
        // The kernel deletes no current model: the kit's own model 1 takes its place first.
        if (rbMCurrent() == model) ExecuteCommand("#M{MID[1]} $selrmdl;", 0, 0);
        ExecuteCommand(FormatString("#M{MID[%d]} $delrmdl", model), 0, 0);
        if (CModelerApp* app = GetModelerApp()) app->RemoveModelDisplayList(m_pModelList.get());
    }
    CDocument::OnCloseDocument();
}

int CModelerDoc::ExecuteCommand(CString text, int update, LPARAM hint)
{
    const int result = m_command.InputCommand(text);
    if (!result) {
        msPgsClose();
        return result;
    }
    SetModifiedFlag();
    if (update) UpdateMirror(hint);
    return result;
}

void CModelerDoc::UpdateMirror(LPARAM hint)
{
    {
        const ModelCurrentMode mode(1);
        if (m_pCurrentList->SyncFromKernel()) SetModifiedFlag();
    }
    UpdateAllViews(nullptr, hint);
}

int CModelerDoc::CreateDefaultBody()
{
    CString label;
    AfxLoadString(IDS_DEFAULT_BODY, label);
    return ExecuteCommand(FormatString(kDefaultBodyText, m_pCurrentList->layers.current) + label, 1, IDS_DEFAULT_BODY);
}

int CModelerDoc::GetKernelModel() const
{
    return m_pModelList->GetModel() ? m_pModelList->GetModel()->number : 1;
}

int CModelerDoc::SelectModel(int model)
{
    if (model == 0) model = GetKernelModel();
    if (rbMCurrent() == model) return 1;
    const BOOL modified = IsModified();
    const int result = ExecuteCommand(FormatString("#M{MID[%d]} $selrmdl;", model), 0, 0);
    enCopyColor(rbMCurrent(), 1);
    SetModifiedFlag(modified);
    const bool ownModel = model == GetKernelModel();
    m_pModelList->m_bActive = ownModel ? 1 : 0;
    m_pStudioList->m_bActive = ownModel ? 0 : 1;
    return result;
}

int CModelerDoc::QueryModelBox(double box[6]) const
{
    const int model = GetKernelModel();
    if (rbMInStatus(model) != 1) return 0;
    const ModelCurrentMode mode(1);
    g_pcFormcore->prPushModel(model);
    bool found = false;
    int bodies = 0;
    rbMBodyNumber(model, &bodies);
    if (bodies > 0) std::fill(box, box + 6, 0.0);
    for (int body = 1; body <= bodies; ++body) {
        if (rbBInStatus(body) != 1 || raBNoTopology(body) == 1) continue;
        int shellCount = 0;
        int* shells = rbBShell(body, &shellCount);
        for (int s = 0; s < shellCount; ++s) {
            int loopCount = 0;
            int* loops = rbShLoop(body, shells[s], &loopCount);
            for (int l = 0; l < loopCount; ++l) {
                const CElement* loop = m_pModelList->FindElementById(CId(3, model, body, loops[l], 0));
                if (loop && !loop->visible) continue;
                double part[6];
                raLBoundBox(body, loops[l], part);
                MergeBox(box, part, found);
            }
            db_Free(loops);
        }
        db_Free(shells);
    }
    g_pcFormcore->prPopModel();
    return found ? 1 : 0;
}

std::vector<CDisplayListView> CModelerDoc::GetViews()
{
    std::vector<CDisplayListView> views;
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position)))
            views.push_back({view->GetViewport(), nullptr});
    return views;
}

void CModelerDoc::RedrawView(CGLViewport* viewport)
{
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position)); view && view->GetViewport() == viewport)
            view->Redraw();
}
