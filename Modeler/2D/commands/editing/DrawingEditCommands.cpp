#include "2D/DrawingEditCommands.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandValueDialogs.h"
#include "DrawingGroupCommands.h"
#include "EditObjectCommand.h"
#include "HistoryCommands.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <vector>

namespace {

enum Prompt {
    kMoveSelection = 51003, kMoveBase = 51004, kMoveDestination = 51005, kCopySelection = 51006, kCopyBase = 51007,
    kCopyDestination = 51008, kEraseSelection = 51009, kMirrorFirst = 51010, kMirrorSecond = 51011, kDialog = 20843
};

// The wait cursor of the active view while an operation runs.
class WaitCursor {
public:
    explicit WaitCursor(CDr2dView* pView) : m_pView(pView)
    {
        if (m_pView) m_pView->BeginWaitCursor();
    }
    ~WaitCursor()
    {
        if (m_pView) m_pView->EndWaitCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CDr2dView* m_pView;
};

}  // namespace

// ---- erase

void CReg_Erase::Start()
{
    m_selection.RemoveAll();
    AskSelection(kEraseSelection);
}

void CReg_Erase::OnArgumentDone()
{
    TakeSelectionArgument();
    if (CDr2dView* pView = WorkView()) {
        WaitCursor wait(pView);
        ShowNormal(m_selection);
        pView->EraseEntities(UINT(m_nCommandId), m_selection);
    }
    Start();
}

// ---- move and copy

void CReg_Move::Start()
{
    m_preview.Clear();
    ShowNormal(m_selection);
    m_selection.RemoveAll();
    AskSelection(IsCopy() ? kCopySelection : kMoveSelection);
}

void CReg_Move::AskTransform()
{
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialog);
    CDlg2DScaleAngle dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.Run(m_nCommandId, m_dScale, m_dAngle) != IDOK) {
        StepBack();
        return;
    }
    m_dScale = dialog.m_dScale;
    m_dAngle = dialog.m_dAngle;
    OnArgumentDone();
}

void CReg_Move::AskBase()
{
    m_nStep = 2;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, IsCopy() ? kCopyBase : kMoveBase, &m_ptBase, 2));
}

void CReg_Move::AskDestination()
{
    m_nStep = 3;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, IsCopy() ? kCopyDestination : kMoveDestination,
                                &m_ptDestination, CPointArgument::kLine, m_ptBase, IsCopy(), 3));
}

void CReg_Move::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pArgument) {
        if (m_pObj) m_pObj->PopCommand(FALSE);
        DropArgument();
    }
    switch (m_nStep) {
    case 1: AskSelection(IsCopy() ? kCopySelection : kMoveSelection); break;
    case 2: AskTransform(); break;
    default:
        m_preview.Clear();
        AskBase();
        break;
    }
}

void CReg_Move::EndCommand()
{
    m_preview.Clear();
    CRegEditCommand::EndCommand();
}

void CReg_Move::OnMouseMove(UINT, int x, int y)
{
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (m_nStep != 3 || !pList) return;
    CDR2D_DisplayPoint cursor;
    pList->ScreenToWorld(x, y, &cursor);
    m_preview.Follow(cursor);
}

void CReg_Move::OnArgumentDone()
{
    if (m_pArgument) {
        if (m_nStep == 0 && m_selection.IsEmpty()) {
            DropArgument();
            AskSelection(IsCopy() ? kCopySelection : kMoveSelection);
            return;
        }
        if (m_nStep == 0) m_pWorkView = m_pArgument->m_pView;
        const auto* pPoint = dynamic_cast<const CArg_Point*>(m_pArgument);
        if (IsCopy() && m_nStep == 3 && pPoint && pPoint->IsFinishedEmpty()) {
            DropArgument();
            Start();
            return;
        }
        DropArgument();
    }
    switch (m_nStep) {
    case 0: AskTransform(); break;
    case 1: AskBase(); break;
    case 2:
        // The copy's preview shows from the first mouse move on and gives way to waiting input.
        m_preview.Build(m_selection, m_dScale, m_dAngle, m_ptBase, m_pObj ? m_pObj->m_pActiveList : nullptr,
                        !IsCopy(), IsCopy());
        AskDestination();
        break;
    default:
        if (!IsCopy()) m_preview.Clear();
        Execute();
        if (IsCopy())
            AskDestination();
        else
            Start();
        break;
    }
}

void CReg_Move::Execute()
{
    CDr2dView* pWork = WorkView();
    CDr2dView* pActive = ActiveView();
    if (!pWork || !pActive) return;
    WaitCursor wait(pActive);
    if (!IsCopy()) ShowNormal(m_selection);
    if (pActive == pWork) {
        if (IsCopy())
            pWork->CopyEntities(UINT(m_nCommandId), m_selection, m_dScale, m_dAngle, m_ptBase, m_ptDestination, FALSE);
        else
            pWork->MoveEntities(UINT(m_nCommandId), m_selection, m_dScale, m_dAngle, m_ptBase, m_ptDestination);
        return;
    }
    std::vector<CDR2D_Entity*> groups, others;
    if (!CDr2dView::SplitForTransfer(m_selection, groups, others)) return;
    if (pActive->TransferEntities(UINT(m_nCommandId), groups, others, m_dScale, m_dAngle, m_ptBase, m_ptDestination) &&
        !IsCopy())
        pWork->EraseEntities(UINT(m_nCommandId), m_selection);
}

// ---- mirror

void CReg_Mirror::Start()
{
    m_selection.RemoveAll();
    AskSelection(m_nCommandId == 37591 ? kCopySelection : kMoveSelection);
}

void CReg_Mirror::AskFirst()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kMirrorFirst, &m_ptFirst, 1));
}

void CReg_Mirror::AskSecond()
{
    m_nStep = 2;
    PushArgument(
        new CArg_Point(m_pObj, this, m_nCommandId, kMirrorSecond, &m_ptSecond, CPointArgument::kLine, m_ptFirst, 2));
}

void CReg_Mirror::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pArgument) {
        if (m_pObj) m_pObj->PopCommand(FALSE);
        DropArgument();
    }
    if (m_nStep == 1)
        AskSelection(m_nCommandId == 37591 ? kCopySelection : kMoveSelection);
    else
        AskFirst();
}

void CReg_Mirror::OnArgumentDone()
{
    const int step = m_nStep;
    if (step == 0)
        TakeSelectionArgument();
    else
        DropArgument();
    if (step == 0 && m_selection.IsEmpty()) {
        AskSelection(m_nCommandId == 37591 ? kCopySelection : kMoveSelection);
        return;
    }
    if (step == 0) {
        AskFirst();
        return;
    }
    if (step == 1 || (std::fabs(m_ptSecond.GetX() - m_ptFirst.GetX()) < 1e-6 &&
                      std::fabs(m_ptSecond.GetY() - m_ptFirst.GetY()) < 1e-6)) {
        AskSecond();
        return;
    }
    if (CDr2dView* pView = WorkView()) {
        WaitCursor wait(pView);
        ShowNormal(m_selection);
        const CDR2D_DisplayPoint direction(m_ptSecond.GetX() - m_ptFirst.GetX(), m_ptSecond.GetY() - m_ptFirst.GetY());
        if (m_nCommandId == 37591)
            pView->MirrorCopyEntities(UINT(m_nCommandId), m_selection, m_ptFirst, direction);
        else
            pView->MirrorEntities(UINT(m_nCommandId), m_selection, m_ptFirst, direction);
    }
    Start();
}

void RegisterEditingCommands()
{
    RegisterDrawingCommandClass(37589, &CreateDrawingCommand<CReg_Erase>);
    RegisterDrawingCommandClass(37587, &CreateDrawingCommand<CReg_Move>);
    RegisterDrawingCommandClass(37588, &CreateDrawingCommand<CReg_Copy>);
    RegisterDrawingCommandClass(37590, &CreateDrawingCommand<CReg_Mirror>);
    RegisterDrawingCommandClass(37591, &CreateDrawingCommand<CReg_Mirror>);
    RegisterGroupCommands();
    RegisterEditObjectCommand();
    RegisterHistoryCommands();
}
