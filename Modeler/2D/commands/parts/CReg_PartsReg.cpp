/*
 * Collects entities (step 0) and a reference point (step 1), then builds a part from them and
 * writes it to a file (step 2). OnArgumentDone moves from step to step and remembers in
 * m_pWorkView the view that was worked in, from which Save takes the drawing's scale and layers.
 * Save lays the part out in a hidden document that supplies the thumbnail, so that document has to
 * stay open until the file is written and be closed on every way out after that. A finished save
 * starts the command over with an empty selection.
 */
#include "CReg_PartsReg.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Parts.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "DocTemplate.h"
#include "EntityArguments.h"
#include "shell/FileKinds.h"
#include "2D/FilePreview2DDialog.h"
#include "FrameWnd.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "2D/CComKernel.h"
#include "2D/PointArguments.h"

#include <vector>

namespace {

constexpr int kPromptEntities = 51047;
constexpr int kPromptPoint = 51041;
constexpr int kPromptDialog = 20843;
constexpr int kPartsFileKind = 32;
constexpr int kPartsFilterKind = 30;

// A drawing document can have views of other kinds as well, so the list is searched for the first
// drawing view; null when there is none.
CDr2dView* FirstDrawingView(CDr2dDoc& doc)
{
    for (POSITION position = doc.GetFirstViewPosition(); position;)
        if (auto* pView = dynamic_cast<CDr2dView*>(doc.GetNextView(position))) return pView;
    return nullptr;
}

}  // namespace

CReg_Parts_Reg::CReg_Parts_Reg(CDr2dObj* pObj, int nCommandId) : CRegCommand(pObj, nCommandId) {}

CReg_Parts_Reg::~CReg_Parts_Reg()
{
    m_selection.RemoveAll();
}

void CReg_Parts_Reg::Start()
{
    m_selection.RemoveAll();
    AskEntities();
}

void CReg_Parts_Reg::AskEntities()
{
    m_nStep = 0;
    PushOwnedArgument(*this, new CArg_Entityes(m_pObj, this, m_nCommandId, kPromptEntities, &m_selection, 1, 0));
}

void CReg_Parts_Reg::AskReference()
{
    m_nStep = 1;
    PushOwnedArgument(*this, new CArg_Point(m_pObj, this, m_nCommandId, kPromptPoint, &m_ptReference, 1));
}

void CReg_Parts_Reg::OnArgumentDone()
{
    // The view is read from the argument before the argument is deleted.
    CView* pArgumentView = m_pArgument ? m_pArgument->m_pView : nullptr;
    delete m_pArgument;
    m_pArgument = nullptr;
    if (m_nStep == 0) {
        // An empty selection would make an empty part, so the entities are asked again.
        if (m_selection.IsEmpty()) {
            AskEntities();
            return;
        }
        m_pWorkView = pArgumentView ? pArgumentView : m_pObj->m_pActiveView;
        AskReference();
        return;
    }
    Save();
}

void CReg_Parts_Reg::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    delete m_pArgument;
    m_pArgument = nullptr;
    AskEntities();
}

// Returns null when there is no application service, no 2D template or no new document; Save then
// goes on without a thumbnail renderer. The caller closes the returned document with CloseHidden.
CDr2dDoc* CReg_Parts_Reg::LayOutHidden(CDR2D_Parts& part)
{
    CModelerAppServices* pApp = GetModelerAppServices();
    if (!pApp || !pApp->m_pTemplate2D) return nullptr;
    // A null path makes a new, empty document, and FALSE keeps its window from being shown.
    auto* pDoc = dynamic_cast<CDr2dDoc*>(pApp->m_pTemplate2D->OpenDocumentFile(nullptr, FALSE));
    if (!pDoc) return nullptr;
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    // The part's layers and the 1:1 scale are set before PlaceParts, which places into this
    // kernel.
    kernel.MergeLayers(part.GetDrawLayers());
    kernel.SetScale(1, 1);
    kernel.SetPaperCode(0);
    kernel.SetOrientation(0);
    kernel.SetPaperWidth(part.GetPaperWidth());
    kernel.SetPaperHeight(part.GetPaperHeight());
    if (CDr2dView* pView = FirstDrawingView(*pDoc)) {
        CDR2D_EntityList groups, others;
        for (CDR2D_Entity* pEntity : part.GetEntities()) {
            if (pEntity->GetOwnerGroup()) continue;
            (pEntity->GetType() == DR2D_TYPE_GROUP ? groups : others).push_back(pEntity);
        }
        // The part goes in at scale 1 and angle 0, with its origin (0, 0) as reference and its
        // base point as the target.
        pView->PlaceParts(UINT(m_nCommandId), groups, others, part.GetScale(), 1.0, 0.0, Geo2dPoint{0, 0, 0},
                          part.m_basePoint);
        pView->ZoomToPaper();
    }
    pDoc->SetModifiedFlag(FALSE);
    return pDoc;
}

// Accepts null. The modified flag is cleared first, so that closing does not ask whether to save.
// Closing the frame takes the document with it; a document without a frame is closed directly.
void CReg_Parts_Reg::CloseHidden(CDr2dDoc* pDoc)
{
    if (!pDoc) return;
    pDoc->SetModifiedFlag(FALSE);
    CDr2dView* pView = FirstDrawingView(*pDoc);
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    if (pFrame) pFrame->SendMessage(WM_CLOSE, 0, 0);
    else pDoc->OnCloseDocument();
}

void CReg_Parts_Reg::Save()
{
    m_nStep = 2;
    CDr2dObj::ShowPrompt(kPromptDialog);
    auto* pWorkView = dynamic_cast<CDr2dView*>(m_pWorkView);
    CDr2dDoc* pWorkDoc = pWorkView ? pWorkView->GetDocument() : nullptr;
    // Without a drawing there is neither scale nor layers for the part, so the command starts from
    // the beginning.
    if (!pWorkDoc) {
        Start();
        return;
    }
    const CDR2D_Kernel& drawing = pWorkDoc->GetKernel();
    m_pPart = std::make_unique<CDR2D_Parts>();
    m_pPart->SetScale(drawing.GetScaleNumerator(), drawing.GetScaleDenominator());
    m_pPart->MergeLayers(drawing.GetDrawLayers());
    std::vector<CDR2D_DisplayPrim*> selection;
    // List entries that are not display primitives are passed over.
    for (POSITION position = m_selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_selection.GetNext(position))) selection.push_back(pPrim);
    m_pPart->SetEntities(selection, Geo2dPoint{m_ptReference.GetX(), m_ptReference.GetY(), 0});
    CDr2dDoc* pHidden = LayOutHidden(*m_pPart);

    CString extension, filter, pattern;
    GetFileKindExtension(kPartsFileKind, extension, 0);
    GetFileKindFilter(kPartsFilterKind, filter, pattern);
    filter += "|";
    CWinApp* pApp = AfxGetApp();
    // A new parts file is named here: the file need not exist, an existing one is confirmed before it is replaced.
    CFilePreview2DDialog dialog(FALSE, extension.c_str(), pattern.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                filter.c_str(), pApp ? pApp->m_pMainWnd : nullptr);
    const CString folder = GetFolderOfKind(kPartsFileKind);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        // After a cancel the selection is kept and just the reference point is asked again; the
        // next Save builds a new part and a new hidden document.
        CloseHidden(pHidden);
        m_nStep = 1;
        AskReference();
        return;
    }
    SetFolderOfKind(kPartsFileKind, dialog.GetFolderPath());
    m_pPart->SetPathName(dialog.GetPathName());
    BeginWaitCursor();
    if (pWorkView->GetSafeHwnd()) pWorkView->DrawEntityList(&m_selection, 0);
    CString message;
    // The renderer comes from the hidden document, so CloseHidden may run only after this call.
    // Without that document an empty renderer is passed.
    const QdwWriteResult result = m_pPart->Save(pHidden ? pHidden->ThumbnailRenderer() : QdwThumbnailRenderer{}, message);
    EndWaitCursor();
    // A failed write shows its message, and the command starts over just as after a successful
    // one.
    if (result != QdwWriteResult::written) AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    m_pPart.reset();
    CloseHidden(pHidden);
    Start();
}
