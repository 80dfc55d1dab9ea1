#include "DrawingGroupCommands.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "ChangePropertiesDialog.h"
#include "CommandOptionDialogs.h"
#include "EntityArguments.h"
#include "MessageService.h"

namespace {

enum Prompt {
    kChpropSelection = 51001, kChpropSample = 51002, kGroupSelection = 51015, kGroupPick = 51016,
    kOverlapSelection = 51081, kDialog = 20843, kDissolveQuestion = 51038
};

constexpr int kLinesAndArcs = 6;

CDR2D_Entity* FirstEntity(const CObList& list)
{
    if (list.IsEmpty()) return nullptr;
    auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(list.GetHead());
    return pPrim ? pPrim->GetEntity() : nullptr;
}

}  // namespace

// ---- change of properties

void CReg_Chprop::Start()
{
    ShowNormal(m_selection);
    m_selection.RemoveAll();
    m_sample.RemoveAll();
    m_nLayer = 0;
    if (CDr2dView* pView = ActiveView())
        if (CDr2dDoc* pDoc = pView->GetDocument())
            if (const CDR2D_Layer* pLayer = pDoc->GetKernel().GetCurrentLayer()) m_nLayer = pLayer->GetNumber();
    m_nPenType = g_cDr2dObj.m_nPenType;
    m_nPenWidth = g_cDr2dObj.m_nPenWidth;
    AskSelection(kChpropSelection);
}

void CReg_Chprop::TakeValuesOf(const CObList& list)
{
    const CDR2D_Entity* pEntity = FirstEntity(list);
    if (!pEntity) return;
    if (const CDR2D_Layer* pLayer = pEntity->GetLayer()) m_nLayer = pLayer->GetNumber();
    m_nPenType = pEntity->GetCurveAttribute();
    m_nPenWidth = pEntity->GetPenWidth();
}

void CReg_Chprop::AskProperties()
{
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialog);
    CDr2dView* pView = WorkView();
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc) {
        EndCommand();
        return;
    }
    CDlg2DChangeProperties dialog(pView);
    int pick = 0;
    const int result = dialog.DoModalWith(UINT(m_nCommandId), m_nFlags, m_nLayer, m_nPenType, m_nPenWidth,
                                          pDoc->GetKernel().GetDrawLayers(), pick);
    if (result == IDOK) {
        pView->BeginWaitCursor();
        ShowNormal(m_selection);
        pView->ChangeProperties(UINT(m_nCommandId), m_selection, m_nFlags, m_nLayer, m_nPenType, m_nPenWidth);
        pView->EndWaitCursor();
        m_selection.RemoveAll();
        Start();
    } else if (pick) {
        m_nStep = 2;
        PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kChpropSample, &m_sample, 0, 0, 2));
    } else {
        Start();
    }
}

void CReg_Chprop::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pArgument) {
        if (m_pObj) m_pObj->PopCommand(FALSE);
        DropArgument();
    }
    if (m_nStep == 1) {
        AskSelection(kChpropSelection);
    } else {
        ShowNormal(m_sample);
        m_sample.RemoveAll();
        AskProperties();
    }
}

void CReg_Chprop::OnArgumentDone()
{
    if (m_nStep == 0) {
        if (m_selection.IsEmpty()) {
            DropArgument();
            AskSelection(kChpropSelection);
            return;
        }
        TakeSelectionArgument();
        TakeValuesOf(m_selection);
        AskProperties();
        return;
    }
    DropArgument();
    TakeValuesOf(m_sample);
    ShowNormal(m_sample);
    m_sample.RemoveAll();
    AskProperties();
}

void CReg_Chprop::OnActivateView(BOOL bActivate)
{
    if (m_nStep != 1) CRegEditCommand::OnActivateView(bActivate);
}

// ---- groups

void CReg_GroupM::Start()
{
    m_selection.RemoveAll();
    AskSelection(kGroupSelection);
}

void CReg_GroupM::OnArgumentDone()
{
    TakeSelectionArgument();
    // An empty selection makes no empty group.
    if (CDr2dView* pView = WorkView(); pView && !m_selection.IsEmpty()) {
        pView->BeginWaitCursor();
        pView->MakeGroup(UINT(m_nCommandId), m_selection);
        ShowNormal(m_selection);
        pView->EndWaitCursor();
    }
    Start();
}

void CReg_GroupD::Start()
{
    m_nStep = 0;
    PushArgument(new CArg_Group(m_pObj, this, m_nCommandId, kGroupPick));
}

void CReg_GroupD::OnArgumentDone()
{
    auto* pArgument = dynamic_cast<CArg_Group*>(m_pArgument);
    CDR2D_DisplayPrim* pGroup = pArgument ? pArgument->GetGroup() : nullptr;
    if (!pGroup) {
        EndCommand();
        return;
    }
    m_nStep = 1;
    TakeSelectionArgument();
    CDr2dView* pView = ActiveView();
    if (pView) {
        const int answer = AfxMessageBox(UINT(kDissolveQuestion), MB_OKCANCEL | MB_ICONQUESTION);
        pView->DrawEntity(pGroup, 0);
        if (answer != IDCANCEL) pView->DissolveGroup(UINT(m_nCommandId), pGroup);
    }
    Start();
}

void CReg_GroupD::OnActivateView(BOOL)
{
    if (m_nStep > 0 && m_pArgument) m_pArgument->EndCommand();
}

// ---- overlap

void CReg_Overlap::Start()
{
    m_selection.RemoveAll();
    m_nStep = 0;
    if (!m_pWorkView && m_pObj) m_pWorkView = m_pObj->m_pActiveView;
    PushArgument(new CArg_Entityes(m_pObj, this, m_nCommandId, kOverlapSelection, &m_selection, 1, kLinesAndArcs, 0, 1));
}

void CReg_Overlap::OnArgumentDone()
{
    TakeSelectionArgument();
    CDr2dView* pView = WorkView();
    if (pView && !m_selection.IsEmpty()) {
        CDr2dObj::ShowPrompt(kDialog);
        CDlg2DOverlapOptions dialog(pView);
        const int confirmed = dialog.Run(m_nCommandId, m_nFlags);
        ShowNormal(m_selection);
        if (confirmed == 1) pView->Overlap(UINT(m_nCommandId), m_selection, m_nFlags);
    }
    Start();
}

void RegisterGroupCommands()
{
    RegisterDrawingCommandClass(37586, &CreateDrawingCommand<CReg_Chprop>);
    RegisterDrawingCommandClass(37600, &CreateDrawingCommand<CReg_GroupM>);
    RegisterDrawingCommandClass(37601, &CreateDrawingCommand<CReg_GroupD>);
    RegisterDrawingCommandClass(37634, &CreateDrawingCommand<CReg_Overlap>);
}
