/*
 * Moves picked elements by a displacement with an optional turn, inside one model or, for bodies,
 * from a source document into a target document. ElementText builds the text for one element
 * within a model. ApplyBodiesAcross sends its texts itself, because two histories have to be
 * rolled back or compacted together. AfterApply chooses the next step from the outcome.
 */
#include "commands/MoveCommands.h"

#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MoveFaceCommand.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;

}  // namespace

CMoveCommand::CMoveCommand(int id) : CDragCommand(id, 31)
{
    m_bSeparate = g_cSystemSettings.m_bShellOrgGroup == 0 ? 0 : 1;
}

int CMoveCommand::OnDocumentChanged(int mode)
{
    SetCurrentArgument(&m_args[0]);
    // Modes 4, 8 and 16 pick neither bodies nor shells; the method returns straight after asking
    // for the restart and leaves the arguments and the preview alone.
    if (mode == 4 || mode == 8 || mode == 16) {
        RestartForPickMode(m_nID);
        return 0;
    }
    if (mode != kBodyMode && mode != kShellMode) return 0;
    m_args[0].SetKind(mode == kBodyMode ? kBodyKind : kShellKind, 0, GetPickOption());
    if (m_pTargetDoc) RemovePreview(m_pTargetDoc);
    ResetArguments();
    return 1;
}

int CMoveCommand::GetExecuteCaption()
{
    return 23029;
}

int CMoveCommand::OnExecute()
{
    m_bSeparate = m_bSeparate ? 0 : 1;
    return 0;
}

void CMoveCommand::AfterApply(bool applied)
{
    if (!applied) {
        // The models are as they were: the same elements wait for another target.
        const bool typed = HasTypedVector();
        // HasTypedVector is asked first, so these resets cannot change its answer. A typed vector
        // also clears m_args[2] and returns to step 2; otherwise step 3 is asked again.
        m_args[3].Reset();
        if (typed) {
            m_args[2].Reset();
            EnterStep(2);
        } else {
            EnterStep(3);
        }
        return;
    }
    RemovePreview(m_pDoc);
    ResetArguments();
    EnterStep(0);
}

std::pair<CString, int> CMoveCommand::ElementText(int index)
{
    CString text = PickText(index);
    // The turn is written before the displacement, so its centre is the base point where the
    // element still stands, not the moved one.
    const bool rotation = RotationOn();
    const CString turn = rotation ? CentreText(BasePoint()) + AngleText() : CString();
    if (PicksBodies()) {
        if (rotation) text += turn + " $rotbd" + turn + " $RotBMatrix";
        text += Displacement() + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix";
    } else {
        if (!m_bSeparate) text += " #v{Coord[0,0,0]} $cmbshl ";
        if (rotation) text += turn + " $rotshl" + turn + "#m{1} $RotSMatrix1";
        text += Displacement() + " $dup #K{3} #K{1} $roll $mvshl #m{1} $MovSMatrix1";
    }
    return {text, 1};
}

bool CMoveCommand::ApplyBodiesAcross()
{
    ICommandDocument* source = DocumentFace(m_pSourceDoc);
    ICommandDocument* target = GetCommandDocument();
    if (!source || !target) return false;
    const bool rotation = RotationOn();
    const CCoord to = TargetPoint();
    source->SelectModel(m_nSourceModel);
    // Each history node is read with its own model selected, and that model is selected again
    // before the node is used below.
    void* sourceBefore = trGetCurrentNode();
    target->SelectModel(m_nTargetModel);
    void* targetBefore = trGetCurrentNode();
    bool ok = true;
    for (int i = 0; ok && i < m_args[0].GetPickCount(); ++i) {
        const CId pick = m_args[0].GetPickedId(i);
        const int bodyFrame = BodyFrameOf(pick);
        const int frame = rbFCurrent();
        CString transfer = FormatString("$strdrg #F{FID[%d,%d]} $import1 $enddrg $adapt1 #F{FID[%d,%d]} $posbd1 "
                                        "#F{FID[%d,%d]} #F{FID[%d,%d]} $MovBPlane ",
                                        m_nSourceModel, bodyFrame, m_nTargetModel, frame, m_nSourceModel, bodyFrame,
                                        m_nTargetModel, frame);
        transfer += Displacement() + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix";
        if (rotation) {
            // Turned after the transfer, about the target point.
            const CString turn = CentreText(to) + AngleText();
            transfer += " " + turn + " $rotbd" + turn + " $RotBMatrix";
        }
        // A source body is deleted only after its transfer has succeeded. If pick 2 of 3 fails,
        // the loop stops, and rolling back to the nodes taken before the loop undoes pick 1 as
        // well.
        if (!SendCommandText(transfer, 1)) {
            ok = false;
            break;
        }
        source->SelectModel(m_nSourceModel);
        if (!SendCommandText(PickText(i) + " #m{0} $delbd", 1)) ok = false;
        target->SelectModel(m_nTargetModel);
    }
    if (!ok) {
        // Nothing is deleted in the source and nothing stays in the target.
        source->SelectModel(m_nSourceModel);
        RollBackAfter(source, sourceBefore);
        target->SelectModel(m_nTargetModel);
        RollBackAfter(target, targetBefore);
        source->UpdateMirror(0);
        target->UpdateMirror(0);
        return false;
    }
    source->SelectModel(m_nSourceModel);
    CompactAfter(source, sourceBefore, m_strName);
    target->SelectModel(m_nTargetModel);
    CompactAfter(target, targetBefore, m_strName);
    source->UpdateMirror(0);
    return true;
}
