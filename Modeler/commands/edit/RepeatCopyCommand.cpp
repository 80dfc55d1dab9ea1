/*
 * Copies the picked bodies or shells to one target after another, or by a typed vector.
 * CDragCommand leads through the steps; ElementText supplies the kernel text of an element, and
 * AfterApply returns to the target or vector step with the elements still picked. Enter at step 3
 * clears the arguments and starts again from the elements. Bodies going into another document take
 * ApplyBodiesAcross, which sends its own texts and treats the whole pick as one unit.
 */
#include "commands/MoveCommands.h"

#include "FramePoint.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kBodyMode = 1;

}  // namespace

CRepeatCopyCommand::CRepeatCopyCommand(int id) : CDragCommand(id, 3)
{
    m_bSeparate = g_cSystemSettings.m_bShellOrgGroup ? 1 : 0;
}

int CRepeatCopyCommand::OnCommand()
{
    m_bCrossDocument = 0;
    return CDragCommand::OnCommand();
}

int CRepeatCopyCommand::OnDocumentChanged(int mode)
{
    SetCurrentArgument(&m_args[0]);
    if (mode == 4 || mode == 8) {
        RestartForPickMode(m_nID);
        return 0;
    }
    m_args[0].SetKind(mode == kBodyMode ? kBodyKind : kShellKind, 0, GetPickOption());
    if (m_pTargetDoc) RemovePreview(m_pTargetDoc);
    ResetArguments();
    return 1;
}

int CRepeatCopyCommand::GetExecuteCaption()
{
    return 23025;
}

int CRepeatCopyCommand::OnExecute()
{
    m_bSeparate = m_bSeparate ? 0 : 1;
    return 1;
}

int CRepeatCopyCommand::OnEnter()
{
    if (m_nStep == 3) {
        RemovePreview(m_pDoc);
        ResetArguments();
        EnterStep(0);
    }
    return CDragCommand::OnEnter();
}

void CRepeatCopyCommand::AfterApply(bool)
{
    // After a copy, and after a failed one alike, the same elements wait for the next target.
    m_args[3].Reset();
    // A typed vector needs no target point, so the vector argument is emptied and asked for again.
    if (HasTypedVector()) {
        RemovePreview(m_pDoc);
        m_args[2].Reset();
        EnterStep(2);
        return;
    }
    EnterStep(3);
}

std::pair<CString, int> CRepeatCopyCommand::ElementText(int index)
{
    const CId pick = m_args[0].GetPickedId(index);
    const bool rotation = RotationOn();
    const CCoord base = BasePoint();
    // The turn stands before the displacement in both texts, so its centre is the base point and
    // not the target.
    const CString turn = rotation ? CentreText(base) + AngleText() : CString();
    CString text;
    if (PicksBodies()) {
        text = "$PUNEWCURBD " + PickText(index) + " $CPYBD ";
        if (rotation) text += CentreText(base) + "$getbd3" + AngleText() + " $rotbd" + turn + " $RotBMatrix";
        else text += "$getbd3";
        text += Displacement() + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix $pop $POCURBD";
        return {text, 0};
    }
    const bool first = rbFCurrent() == 1;
    // The end of the text must match the opening chosen here: the frame made for a separate copy
    // is deleted again, and $PUNEWCURBD is closed by $POCURBD.
    if (m_bSeparate) text = FormatString("#B{BID[%d,%d]} $getfrm2 #m{2} $F2h $deffrm3 $selfrm ", pick.model, pick.body);
    else if (first) text = "$PUNEWCURBD";
    text += PickText(index) + " #v{Coord[0,0,0]} $cpyshl ";
    if (rotation) text += turn + "$rotshl" + turn + "#m{1} $RotSMatrix1";
    text += Displacement() + " $dup #K{3} #K{1} $roll $mvshl #m{1} $MovSMatrix1 $pop";
    if (m_bSeparate) text += " $selfrm $delfrm";
    else if (first) text += " $POCURBD";
    return {text, 1};
}

bool CRepeatCopyCommand::ApplyBodiesAcross()
{
    ICommandDocument* source = DocumentFace(m_pSourceDoc);
    ICommandDocument* target = GetCommandDocument();
    if (!source || !target) return false;
    const bool rotation = RotationOn();
    const CCoord to = TargetPoint();
    target->SelectModel(m_nTargetModel);
    // Marks how far a failure is taken back: if the second of three bodies fails, the first copy
    // goes too.
    void* before = trGetCurrentNode();
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const CId pick = m_args[0].GetPickedId(i);
        const int bodyFrame = BodyFrameOf(pick);
        // The base point in the body's frame, as the transfer places the body.
        CCoord base = BasePoint();
        // The source model is pushed just to read its current frame. It must be popped before the
        // text below is built, where rbFCurrent has to give the target's frame.
        prPushModel(m_nSourceModel);
        const int sourceFrame = rbFCurrent();
        prPopModel();
        if (!HasTypedVector()) base = PointInFrame(m_nSourceModel, sourceFrame, bodyFrame, base);
        CString displacement = Displacement();
        if (!HasTypedVector()) {
            // A base of (1,0,0) in the body's frame and a target of (5,2,0) give the displacement
            // (4,2,0).
            const CCoord v = to.Minus(base);
            displacement = FormatString(" #v{Coord[%f,%f,%f]} ", v.x, v.y, v.z);
        }
        CString text = FormatString("$strdrg #F{FID[%d,%d]} $import1 $enddrg $adapt1 #F{FID[%d,%d]} $posbd1 $getfrm2 "
                                    "#m{2} $F2h $SetBPlane ",
                                    m_nSourceModel, bodyFrame, m_nTargetModel, rbFCurrent());
        text += displacement + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix";
        if (rotation) {
            // Here the move comes first and the turn second, so the centre is the target point,
            // unlike in ElementText.
            const CString turn = CentreText(to) + AngleText();
            text += " " + turn + " $rotbd" + turn + " $RotBMatrix";
        }
        if (!SendCommandText(text, 0)) {
            RollBackAfter(target, before);
            target->UpdateMirror(0);
            return false;
        }
    }
    CompactAfter(target, before, m_strName);
    target->UpdateMirror(0);
    return true;
}
