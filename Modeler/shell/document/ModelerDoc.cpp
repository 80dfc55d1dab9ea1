/*
 * Ties one kernel model to its display lists, views and drawings. Command text goes through
 * ExecuteCommand to the kernel; on success, and when asked, UpdateMirror brings the current
 * display list up to date and passes the hint to the views. The lists and the hidden window are
 * owned here, while the application holds plain pointers to the lists, so those must be taken back
 * before the lists are destroyed. PushOwnModel and PopOwnModel bracket work that needs this
 * document's model to be current.
 */
#include "shell/ModelerDoc.h"

#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplaySettings.h"
#include "Formcore.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "shell/KernelTextObserver.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "shell/MainFrame.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "renderdata/RenderLightProperty.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "TempFile.h"

#include <unistd.h>

#include <utility>

IMPLEMENT_DYNCREATE(CModelerDoc, COleServerDoc)

namespace {

constexpr const char* kDefaultBodyText =
    "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $dup $bndfrm #K{%d} $SetBLayer;";
constexpr const char* kLayerChangeLabel = "色設定";

// The layer word of each kind of element that can change its layer, with its reference's form.
struct LayerText {
    int kind;
    const char* format;
    // Also decides the argument count: the body form takes body and layer, the other forms body,
    // entity and layer. A new row must have its flag match its format.
    bool entity;   // the reference names an entity of the body
};
constexpr LayerText kLayerTexts[] = {
    {2, "#B{BID[%d]} #K{%d} $SetBLayer;", false},
    {3, "#L{LID[%d,%d]} #K{%d} $SetLLayer;", true},
    {4, "#E{EID[%d,%d]} #K{%d} $SetELayer;", true},
    {5, "#V{VID[%d,%d]} #K{%d} $SetVLayer;", true},
    {35, "#S{SH[%d,%d]} #K{%d} $SetSLayer;", true},
};

}  // namespace

CModelerDoc::CModelerDoc()
    : m_pGLWnd(std::make_unique<CWnd>()),
      m_pModelList(std::make_unique<CDisplayList>(this)),
      m_pStudioList(std::make_unique<CDisplayList>(this)),
      m_pInfModel(std::make_unique<CInfModel>())
{
    EnableCompoundFile();
    // The current and other pointers own nothing; the two unique_ptr members do.
    m_pCurrentList = m_pModelList.get();
    m_pOtherList = m_pStudioList.get();
    InitializeRenderData();
    m_pGLWnd->CreateEx(0, nullptr, "For OpenGL", WS_CHILD, CRect(0, 0, 100, 100), g_pMainFrame, 0);
    // The master of the views' shared lists holds the bitmap font the 3D texts fall back on.
    m_pOffscreenViewport = std::make_unique<CGLViewport>(m_pGLWnd.get(), TRUE);
    // The colour perspective's picture file, this document's own; left empty when it cannot be
    // created.
    CString picture;
    if (CreateTempFile(picture, nullptr, "BMP")) m_strPictureFile = picture;
}

CModelerDoc::~CModelerDoc()
{
    // The colour perspective made of this model goes with it.
    if (CDocument* perspective = m_pRenderDoc) {
        // Cleared before the close, so that code reached from it no longer finds the perspective
        // here.
        m_pRenderDoc = nullptr;
        perspective->OnCloseDocument();
    }
    if (!m_strPictureFile.IsEmpty()) unlink(m_strPictureFile.c_str());
    // These references must go while the lists still exist, or the application would be left with
    // dangling pointers.
    if (CModelerAppServices* app = GetModelerAppServices()) {
        if (app->GetDrawTargetList() == m_pModelList.get() || app->GetDrawTargetList() == m_pStudioList.get())
            app->SetDrawTargetList(nullptr);
        if (app->GetActiveModelerDoc() == this) app->SetActiveModelerDoc(nullptr);
        // Closing took the model's list off the open models only when the kernel still had the model.
        app->ForgetModelDisplayList(m_pModelList.get());
    }
    // The plain pointers are cleared before their lists go, and the window goes last because the
    // offscreen viewport was made on it.
    m_pCurrentList = m_pOtherList = nullptr;
    m_pModelList.reset();
    m_pStudioList.reset();
    m_pPreviewViewport.reset();
    m_pOffscreenViewport.reset();
    m_pGLWnd.reset();
}

// Puts the lights back to one ambient and one eye light. The constructor and DeleteContents both
// call it, and it needs the model list to exist already.
void CModelerDoc::InitializeRenderData()
{
    m_sceneLists.lights.clear();
    m_sceneLists.lightCounter = 0;
    for (int type : {LIGHT_AMBIENT, LIGHT_EYE}) {
        auto light = std::make_unique<CRenderLightProperty>();
        light->type = type;
        light->Reset();
        light->SetOwner(m_pModelList.get());
        // release() hands the light over to the list, so nothing here deletes it afterwards.
        m_pModelList->AddLight(light.release());
    }
    m_sceneLists.environments.Reset();
}

void CModelerDoc::DeleteContents()
{
    m_sceneLists.trees.clear();
    m_sceneLists.treeCount = 0;
    if (m_pCurrentList) m_pCurrentList->DeleteContents();
    // The document lives on after being emptied, so it gets its default lights again.
    InitializeRenderData();
    COleServerDoc::DeleteContents();
}

void CModelerDoc::AddDr2dDoc(CDocument* pDrawing)
{
    // A drawing is listed once at most, which lets RemoveDr2dDoc stop at the first match.
    if (pDrawing && !m_dr2dDocs.Find(pDrawing)) m_dr2dDocs.AddTail(pDrawing);
}

void CModelerDoc::RemoveDr2dDoc(CDocument* pDrawing)
{
    if (POSITION pos = m_dr2dDocs.Find(pDrawing)) m_dr2dDocs.RemoveAt(pos);
}

POSITION CModelerDoc::GetFirstDr2dDocPosition() const
{
    return m_dr2dDocs.GetHeadPosition();
}

CDocument* CModelerDoc::GetNextDr2dDoc(POSITION& position) const
{
    return static_cast<CDocument*>(m_dr2dDocs.GetNext(position));
}

namespace {

// The drawings offered for saving, one by one; false when the user cancels one.
bool SaveModifiedDrawings(const CObList& drawings)
{
    // With three drawings and a cancel at the second, the first stays saved and the third is not
    // offered.
    for (POSITION position = drawings.GetHeadPosition(); position;)
        if (!static_cast<CDocument*>(drawings.GetNext(position))->SaveModified()) return false;
    return true;
}

}  // namespace

// The base is asked first; if it refuses, no drawing is offered for saving.
BOOL CModelerDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    // While another window still shows the document, it stays open, and so do its drawings.
    return COleServerDoc::CanCloseFrame(pFrame) && (!IsLastFrame(pFrame) || SaveModifiedDrawings(m_dr2dDocs));
}

void CModelerDoc::OnFileClose()
{
    // OnCloseDocument asks nothing about saving, so both questions come before it. A cancel in
    // either leaves the document open.
    if (SaveModified() && SaveModifiedDrawings(m_dr2dDocs)) OnCloseDocument();
}

void CModelerDoc::OnCloseDocument()
{
    if (!CCommandManager::CanStartAll()) return;
    // The project's drawings close with it; each takes itself off the list.
    while (!m_dr2dDocs.IsEmpty()) {
        auto* pDrawing = static_cast<CDocument*>(m_dr2dDocs.GetHead());
        pDrawing->OnCloseDocument();
        // Does nothing when the drawing has already left the list; one that had not would
        // otherwise keep this loop running forever.
        RemoveDr2dDoc(pDrawing);
    }
    const int model = GetKernelModel();
    // GetKernelModel gives 1 when no model is mirrored, so a document without its own model skips
    // the deletion and the kit's model 1 survives.
    if (model != 1 && rbMInStatus(model) == 1) {
        // The kernel deletes no current model: the kit's own model 1 takes its place first.
        if (rbMCurrent() == model) ExecuteCommand("#M{MID[1]} $selrmdl;", 0, 0);
        ExecuteCommand(FormatString("#M{MID[%d]} $delrmdl", model), 0, 0);
        if (CModelerAppServices* app = GetModelerAppServices()) app->RemoveModelDisplayList(m_pModelList.get());
    }
    // The base close comes last because in MFC it may delete this object.
    COleServerDoc::OnCloseDocument();
}

namespace {

KernelTextObserver& CurrentKernelTextObserver()
{
    // One observer serves all documents, created at the first use.
    static KernelTextObserver s_observer;
    return s_observer;
}

}  // namespace

// Returns the observer that was set before, so a caller can put it back later.
KernelTextObserver SetKernelTextObserver(KernelTextObserver observer)
{
    std::swap(CurrentKernelTextObserver(), observer);
    return observer;
}

int CModelerDoc::ExecuteCommand(CString text, int update, LPARAM hint)
{
    if (const KernelTextObserver& observer = CurrentKernelTextObserver()) observer(text);
    // The application has one draw target, and another document's command may have left its own
    // list there.
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetDrawTargetList(m_pCurrentList);
    const int result = m_command.InputCommand(text);
    // After a failure the modified flag and the mirror stay untouched, and the views get no hint
    // even when update is set.
    if (!result) {
        msPgsClose();
        return result;
    }
    SetModifiedFlag();
    if (update) UpdateMirror(hint);
    return result;
}

void CModelerDoc::ClearStack()
{
    m_command.ClearStack();
}

void CModelerDoc::SetErrorEnable(int enable)
{
    m_command.SetErrorEnable(enable);
}

int CModelerDoc::IsErrorEnable() const
{
    return m_command.IsErrorEnable();
}

int CModelerDoc::GetErrorCode() const
{
    return m_command.GetErrorCode();
}

void CModelerDoc::UpdateMirror(LPARAM hint)
{
    {
        // The inner block ends the coordinates' scope before the views are told. The views get the
        // hint even when the sync found no change.
        const ModelCoordinates coordinates;
        if (m_pCurrentList->SyncFromKernel()) SetModifiedFlag();
    }
    UpdateAllViews(nullptr, hint);
}

// Pushes do not nest: a second call before PopOwnModel does nothing, and neither does a call when
// the model is already current.
void CModelerDoc::PushOwnModel()
{
    const int model = GetKernelModel();
    if (m_bModelPushed || rbMCurrent() == model) return;
    g_pcFormcore->prPushModel(model);
    m_bModelPushed = 1;
}

void CModelerDoc::PopOwnModel()
{
    // The flag is set only by a real push, so a model that was current all along is not popped.
    if (!m_bModelPushed) return;
    g_pcFormcore->prPopModel();
    m_bModelPushed = 0;
}

CFrame* CModelerDoc::GetCurrentFrame() const
{
    return m_pCurrentList->GetCurrentFrame();
}

void CModelerDoc::RedrawViews()
{
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position))) view->Redraw();
}

void CModelerDoc::RebuildDisplay()
{
    CDisplayList* list = GetDisplayList();
    if (!list || !list->GetModel()) return;
    {
        // Takes the number from the current list, whereas GetKernelModel asks the model list. The
        // scope ends before the views update.
        const KernelScope kernel(list->GetModel()->number, true);
        list->RebuildPrimitives();
    }
    UpdateAllViews(nullptr);
}

void CModelerDoc::ApplyCompassSize(int size)
{
    g_displaySettings.axisIndicatorSize = size;
    if (CDisplayList* list = GetDisplayList()) list->UpdateAxes();
    UpdateAllViews(nullptr);
}

// Both lists get the same flags; the return value is the current list's earlier setting, or 0
// without a list.
int CModelerDoc::SetDisplayFlags(int flags)
{
    const int previous = m_pCurrentList ? m_pCurrentList->m_bDrawEnabled : 0;
    if (m_pOtherList) m_pOtherList->m_bDrawEnabled = flags;
    if (m_pCurrentList) m_pCurrentList->m_bDrawEnabled = flags;
    return previous;
}

int CModelerDoc::CreateDefaultBody()
{
    CString label;
    LoadStringFirstLine(IDS_DEFAULT_BODY, label);
    // The label is added after formatting, so a percent sign in it stays plain text.
    return ExecuteCommand(FormatString(kDefaultBodyText, m_pCurrentList->layers.current) + label, 1,
                          kHintDefaultBody);
}

// Kind 3, body 4, entity 7 and layer 2 give "#L{LID[4,7]} #K{2} $SetLLayer;" followed by the
// label. A kind without a row returns 0 and sends nothing.
int CModelerDoc::SetElementLayer(const CId& id, int layer)
{
    for (const LayerText& text : kLayerTexts) {
        if (text.kind != id.kind) continue;
        const CString command = text.entity ? FormatString(text.format, id.body, id.entity, layer)
                                            : FormatString(text.format, id.body, layer);
        // Noted before the text runs, so that the same command can be executed again afterwards,
        // whether or not the layer change succeeded.
        const UINT previous = CCommandManager::GetCurrentId();
        const int result = ExecuteCommand(command + kLayerChangeLabel, 1, 0);
        if (previous) CCommandManager::Execute(previous, 1);
        return result;
    }
    return 0;
}

int CModelerDoc::GetKernelModel() const
{
    return m_pModelList->GetModel() ? m_pModelList->GetModel()->number : 1;
}

std::vector<CDisplayListView> CModelerDoc::GetViews()
{
    std::vector<CDisplayListView> views;
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position)))
            views.push_back({view->GetViewport()});
    return views;
}

// Invalidate just marks the window, without erasing its background; the drawing follows when the
// paint message is handled.
void CModelerDoc::ScheduleRedraw(CGLViewport* viewport)
{
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position)); view && view->GetViewport() == viewport)
            view->Invalidate(FALSE);
}

// One view with outdated marks is enough for true; a document without model views gives false.
bool CModelerDoc::MarksChangedSincePaint()
{
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position)); view && !view->ShowsCurrentMarks())
            return true;
    return false;
}

// The first view with this viewport answers; a viewport that belongs to no view here gives false.
bool CModelerDoc::ShowsLastFrame(CGLViewport* viewport)
{
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* view = dynamic_cast<CModelerView*>(GetNextView(position)); view && view->GetViewport() == viewport)
            return view->ShowsLastFrame();
    return false;
}
