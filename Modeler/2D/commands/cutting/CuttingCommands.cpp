/*
 * These commands collect one or two entities, or a list of them, check them and pass them to an
 * operation on the view they were picked in. OnArgumentDone branches on m_nStep and keeps a fixed
 * order: view and pick point are read from the argument, the argument is dropped, then the entity
 * is taken from m_picked. A refused second pick repeats only the second question, with the first
 * entity kept. After a finished operation the command calls Start and is ready for the next one.
 */
#include "2D/CuttingCommands.h"

#include "BreakTrim.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandValueDialogs.h"
#include "CornerCut.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "JointMerge.h"
#include "PointCutCommands.h"

namespace {

// The masks are sums of type bits: 6 covers line and arc, 8 more for the free curve makes 14, 256
// more for the ellipse makes 270, and 128 more for the group makes 398.
constexpr int kBreakMask = 270;    // line, arc or circle, free curve, ellipse
constexpr int kCornerMask = 6;     // line, arc
constexpr int kMergeMask = 14;     // line, arc, free curve
constexpr int kJointMask = 398;    // line, arc, free curve, group, ellipse

// True only for an arc entity that is not an open arc. Null and other entity types give false, so
// callers have to test for null themselves.
bool IsFullCircle(CDR2D_DisplayPrim* pPrim)
{
    auto* pArc = pPrim ? dynamic_cast<CDR2D_Arc*>(pPrim->GetEntity()) : nullptr;
    return pArc && !pArc->IsArc();
}

Geo2dPoint ToGeo(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint p;
    Geo2dFromDisplayPoint(p, point);
    return p;
}

}  // namespace

// ---- break and trim

void CReg_Break::Start()
{
    m_picked.RemoveAll();
    m_pFirst = m_pSecond = nullptr;
    AskEntity(0, FirstPrompt(), kBreakMask);
}

void CReg_Break::OnArgumentDone()
{
    if (!m_pArgument) return;
    if (m_nStep == 0) {
        TakeArgumentView();
        // Only one of the two pick points is kept, the one on the entity to be cut; PickedStep
        // says in which step that entity is picked. The point has to be read before DropArgument
        // deletes the argument that holds it.
        if (PickedStep() == 0) m_ptPick = ArgumentPick();
        DropArgument();
        m_pFirst = TakePicked();
        if (!m_pFirst) {
            AskEntity(0, FirstPrompt(), kBreakMask);
            return;
        }
        AskEntity(1, SecondPrompt(), kBreakMask);
        return;
    }
    if (PickedStep() == 1) m_ptPick = ArgumentPick();
    DropArgument();
    m_pSecond = TakePicked();
    // An empty pick or the first entity again repeats the question. If this step supplies
    // m_ptPick, the next pick overwrites it.
    if (!m_pSecond || m_pSecond == m_pFirst) {
        AskEntity(1, SecondPrompt(), kBreakMask);
        return;
    }
    Execute();
}

void CReg_Break::Execute()
{
    // The highlight is taken off both entities before the operation changes the drawing, and Start
    // forgets both pointers afterwards.
    m_nStep = 2;
    BeginWaitCursor();
    DrawNormal(m_pFirst);
    DrawNormal(m_pSecond);
    // The entity whose pick point is passed is the one cut; the other one cuts.
    CDR2D_DisplayPrim* pCut = PickedStep() == 0 ? m_pFirst : m_pSecond;
    CDR2D_DisplayPrim* pCutter = PickedStep() == 0 ? m_pSecond : m_pFirst;
    if (CDr2dView* pView = WorkView())
        BreakOrTrimOperation(*pView, UINT(m_nCommandId), pCut, pCutter, m_ptPick.GetX(), m_ptPick.GetY());
    EndWaitCursor();
    Start();
}

void CReg_Break::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    DrawNormal(m_pFirst);
    m_pFirst = nullptr;
    // The list is emptied so that the repeated first question does not begin with an entity left
    // from before.
    m_picked.RemoveAll();
    AskEntity(0, FirstPrompt(), kBreakMask);
}

// ---- corner

void CReg_Fillet0::Start()
{
    m_picked.RemoveAll();
    m_pFirst = m_pSecond = nullptr;
    DropArgument();
    AskEntity(0, 51062, kCornerMask);
}

void CReg_Fillet0::OnArgumentDone()
{
    if (!m_pArgument) return;
    if (m_nStep == 0) {
        TakeArgumentView();
        // The corner needs both pick points, since they are passed on with the two entities; each
        // is saved before its argument is dropped.
        m_ptFirst = ArgumentPick();
        DropArgument();
        m_pFirst = TakePicked();
        if (!m_pFirst) {
            Start();
            return;
        }
        AskEntity(1, 51063, kCornerMask);
        return;
    }
    m_ptSecond = ArgumentPick();
    DropArgument();
    m_pSecond = TakePicked();
    if (!m_pSecond || m_pSecond == m_pFirst) {
        AskEntity(1, 51063, kCornerMask);
        return;
    }
    BeginWaitCursor();
    DrawNormal(m_pFirst);
    DrawNormal(m_pSecond);
    CDr2dView* pView = WorkView();
    // With no view the operation is not called and bMade is 0, which is handled like a corner that
    // could not be made.
    const int bMade = pView && MakeCornerOperation(*pView, UINT(m_nCommandId), m_pFirst, m_pSecond, ToGeo(m_ptFirst),
                                                   ToGeo(m_ptSecond));
    EndWaitCursor();
    if (bMade) {
        Start();
        return;
    }
    // The first entity lost its highlight before the attempt. It gets it back here because it
    // stays chosen and only the second one is asked for again.
    DrawHighlighted(m_pFirst);
    AskEntity(1, 51063, kCornerMask);
}

void CReg_Fillet0::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    DrawNormal(m_pFirst);
    m_pFirst = nullptr;
    AskEntity(0, 51062, kCornerMask);
}

// ---- merge

void CReg_Marge::Start()
{
    m_picked.RemoveAll();
    m_pFirst = m_pSecond = nullptr;
    DropArgument();
    AskEntity(0, 51064, kMergeMask);
}

void CReg_Marge::OnArgumentDone()
{
    if (!m_pArgument) return;
    if (m_nStep == 0) {
        TakeArgumentView();
        DropArgument();
        m_pFirst = TakePicked();
        // A full circle is refused as a partner for merging. DrawNormal accepts null, so one
        // branch serves both an empty pick and a circle.
        if (!m_pFirst || IsFullCircle(m_pFirst)) {
            DrawNormal(m_pFirst);
            Start();
            return;
        }
        // The first entity's own type becomes the mask, so the second question is limited to the
        // same type: after a line it asks for a line.
        AskEntity(1, 51065, m_pFirst->GetEntity()->GetType());
        return;
    }
    DropArgument();
    m_pSecond = TakePicked();
    if (!m_pSecond || m_pSecond == m_pFirst || IsFullCircle(m_pSecond)) {
        // A refused second entity loses its highlight, except when it is the first one picked
        // again: that one is still chosen and must stay marked.
        if (m_pSecond != m_pFirst) DrawNormal(m_pSecond);
        AskEntity(1, 51065, m_pFirst->GetEntity()->GetType());
        return;
    }
    BeginWaitCursor();
    DrawNormal(m_pFirst);
    DrawNormal(m_pSecond);
    if (CDr2dView* pView = WorkView()) MergeEntitiesOperation(*pView, UINT(m_nCommandId), m_pFirst, m_pSecond);
    EndWaitCursor();
    Start();
}

void CReg_Marge::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    DrawNormal(m_pFirst);
    m_pFirst = nullptr;
    AskEntity(0, 51064, kMergeMask);
}

// ---- joint

void CReg_Joint::Start()
{
    m_picked.RemoveAll();
    AskEntities();
}

void CReg_Joint::AskEntities()
{
    m_nStep = 0;
    PushArgument(new CArg_Entityes(m_pObj, this, m_nCommandId, 51061, &m_picked, 1, kJointMask, 0, 0));
}

void CReg_Joint::OnArgumentDone()
{
    // Step 0 is the end of the selection. The part below the branch is reached with step 2, when
    // AskTolerance calls this method after OK.
    if (m_nStep == 0) {
        if (m_picked.IsEmpty()) {
            // A selection that ended empty asks again.
            DropArgument();
            AskEntities();
            return;
        }
        // The view is taken while the argument still exists, because the dialog and the operation
        // both rely on WorkView.
        TakeArgumentView();
        DropArgument();
        AskTolerance();
        return;
    }
    BeginWaitCursor();
    if (CDr2dView* pView = WorkView()) {
        // The whole selection is set back to the normal state before the operation, which gets the
        // same list.
        pView->DrawEntityList(&m_picked, 0);
        for (POSITION position = m_picked.GetHeadPosition(); position;)
            if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_picked.GetNext(position))) pPrim->SetState(0);
        JointEntitiesOperation(*pView, UINT(m_nCommandId), m_picked, m_dTolerance, m_bFreeMove);
    }
    EndWaitCursor();
    Start();
}

void CReg_Joint::AskTolerance()
{
    m_nStep = 1;
    CDr2dObj::ShowPrompt(20843);
    CDlg2DJointTolerance dialog(WorkView());
    // On cancel the step is still 1, so StepBack clears the highlights and the selection and asks
    // for entities again. On OK both values stay in the members, and the next dialog opens with
    // them.
    if (dialog.Run(m_nCommandId, m_dTolerance, m_bFreeMove) != IDOK) {
        StepBack();
        return;
    }
    m_dTolerance = dialog.m_dTolerance;
    m_bFreeMove = dialog.m_nOption;
    m_nStep = 2;
    OnArgumentDone();
}

void CReg_Joint::StepBack()
{
    if (m_nStep == 0) return;
    if (m_nStep == 1) {
        for (POSITION position = m_picked.GetHeadPosition(); position;)
            if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_picked.GetNext(position))) DrawNormal(pPrim);
        m_picked.RemoveAll();
        AskEntities();
        return;
    }
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
}

void CReg_Joint::EndCommand()
{
    // This command keeps its entities in m_picked and not in m_pFirst, so the highlights of the
    // whole list have to be removed here when it ends.
    for (POSITION position = m_picked.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_picked.GetNext(position))) DrawNormal(pPrim);
    EndAndDelete();
}

void RegisterCuttingCommands()
{
    // Seven command numbers are each tied to a function that creates their command; CReg_Triming
    // and CReg_Cut are implemented with the point cutting commands.
    RegisterDrawingCommandClass(37592, &CreateDrawingCommand<CReg_Break>);
    RegisterDrawingCommandClass(37593, &CreateDrawingCommand<CReg_Trim>);
    RegisterDrawingCommandClass(37622, &CreateDrawingCommand<CReg_Fillet0>);
    RegisterDrawingCommandClass(37623, &CreateDrawingCommand<CReg_Marge>);
    RegisterDrawingCommandClass(37625, &CreateDrawingCommand<CReg_Joint>);
    RegisterDrawingCommandClass(37635, &CreateDrawingCommand<CReg_Triming>);
    RegisterDrawingCommandClass(37624, &CreateDrawingCommand<CReg_Cut>);
}
