/*
 * Both commands drive the kit with command texts and judge success by what SendCommandText
 * returns. Saving runs from BeginSave through a frame move and the save text to FinishSave, which
 * gets the outcome with both paths. Inserting notes the current model, frame and history node,
 * leaves the placement to InsertAt, and rolls back to the noted node when InsertAt gives 0. What
 * is to be restored or compared later has to be read before the texts that change it.
 */
#include "VariablePartCommands.h"

#include "ExchangeCommands.h"
#include "FolderEntries.h"
#include "shell/HistoryBranch.h"
#include "Helper.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "shell/PartFiles.h"
#include "shell/PartPlacement.h"
#include "framework/SheetParam.h"
#include "stone/StoneFrames.h"

namespace {

constexpr int kPointKind = 10;
constexpr int kVariablePartKind = 8;
constexpr int kVariablePartsFilter = 5;
constexpr int kVariablePartFilter = 7;
constexpr int kPromptBasePoint = 20851;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kSheetMenuRow = 10;
constexpr const char* kPlacementLabel = "部品配置";

// Names a history node for a command text by its stage and step: stage 2, step 5 gives
// "#N{NID[2,5]}".
CString NodeText(void* node)
{
    return FormatString("#N{NID[%d,%d]}", trGetStage(node), trGetStep(node));
}

}  // namespace

CPartSaveVariableCommand::CPartSaveVariableCommand(int id) : CPartSaveBase(id, kVariablePartKind, kVariablePartFilter)
{
    m_basePoint.SetKind(kPointKind, 0, 0);
    m_nArgs = 1;
}

CPickArgument* CPartSaveVariableCommand::GetArgument(int index)
{
    return index == 0 ? &m_basePoint : nullptr;
}

int CPartSaveVariableCommand::GetContextMenuRow() { return kSheetMenuRow; }

int CPartSaveVariableCommand::OnCommand()
{
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

// There is one argument, so an answer of 1 or more means the base point is in. With or without a
// save, the command ends up waiting for a base point, so several saves can follow one another.
void CPartSaveVariableCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    SetCurrentArgument(&m_basePoint);
    ShowPrompt(kPromptBasePoint);
}

int CPartSaveVariableCommand::Execute()
{
    CString target, working;
    if (!BeginSave(target, working)) return 0;
    const std::optional<CString> file = KernelFileLiteral(working);
    const CCoord base = m_basePoint.GetValue(0);
    int saved = file && SendCommandText(FormatString("#c{Coord[%f,%f,%f]} $mvfrm1;", base.x, base.y, base.z), 1);
    // "$cancel" is sent whenever the frame move went through, even if the save text failed, and
    // its own result does not alter saved.
    if (saved) {
        saved = SendCommandText("$getfrm2 " + *file + " $save1;", 1);
        SendCommandText("$cancel", 1);
    }
    // Reached also when no file literal could be made or a text failed, so each successful
    // BeginSave is followed by a FinishSave.
    return FinishSave(saved, working, target);
}

CPartInsertCommand::CPartInsertCommand(int id) : CPartInsertBase(id, kVariablePartKind, kVariablePartsFilter) {}

int CPartInsertCommand::Execute()
{
    if (!m_pDoc || m_strPath.IsEmpty()) return 0;
    CString point;
    m_point.GetCommandText(point);
    // Read before InsertAt, whose first text selects another frame; InsertAt needs these numbers
    // to select this one again.
    const int model = rbMCurrent();
    const int frame = rbFCurrent();
    void* before = trGetCurrentNode();
    if (InsertAt(point, model, frame)) return 1;
    // Nothing of a failed insertion stays: no placement frame, no half-placed part.
    RollBackAfter(GetCommandDocument(), before);
    return 0;
}

int CPartInsertCommand::InsertAt(const CString& point, int model, int frame)
{
    if (!SendCommandText("$getfrm2 #m{2} $F2h $deffrm1 " + point + " $mvfrm3 $selfrm $pop", 1)) return 0;
    // Taken once the placement frame exists, so the history group made at the end starts from this
    // node.
    void* start = trGetCurrentNode();
    const CString startText = start ? NodeText(start) : CString();
    const CString backToFrame = FormatString("#F{FID[%d,%d]} $selfrm $delfrm", model, frame);

    const int bodiesBefore = rbBNumber();
    // The program runs from a working copy that is removed right after the call, whatever its
    // result. An empty copy path counts as a failed call.
    const CString copy = MakeWorkingCopy(m_strPath);
    const std::optional<CString> file = copy.IsEmpty() ? std::nullopt : KernelFileLiteral(copy);
    const int called = file && SendCommandText("$getfrm2 " + *file + " #m{0} $call1", 1);
    if (!copy.IsEmpty()) RemovePath(copy.c_str());
    // The placement frame goes and the frame found is current again, also after a failed call.
    if (!SendCommandText(backToFrame, 1) || !called) return 0;

    // The part is the last body its program made; a program that made none places nothing.
    const int body = LastBodyMadeAfter(bodiesBefore);
    if (!body) return 0;
    const CString bodyText = FormatString("#B{BID[%d]}", body);
    if (IsScaledOlderPart(m_strPath, "q3p") &&
        !SendCommandText(FormatString("%s %s #k{%f} $sclbd1; ", bodyText.c_str(), point.c_str(), kOlderPartScale), 1))
        return 0;
    double scale[3] = {1, 1, 1};
    GetBodyPlacementScale(body, scale);
    if (!SendCommandText(bodyText + PartFrameText("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 " + point + " $mvfrm3",
                                                  scale) + ";",
                         1))
        return 0;
    const CString fence = OuterFenceText(m_strPath);
    if (!fence.IsEmpty() && !SendCommandText(bodyText + fence, 1)) return 0;
    if (!m_bKeepBody &&
        !SendCommandText(bodyText + " $B2S { #v{Coord[0,0,0]} $cmbshl $pop } $map " + bodyText + " #m{0} $delbd;", 1))
        return 0;
    // The result of the grouping is not checked: the part is already placed, so the insertion
    // still counts as done. If no step was added since start, there is nothing to group.
    void* end = trGetCurrentNode();
    if (start && end && start != end)
        SendCommandText(startText + " " + NodeText(end) + " #U{\"" + kPlacementLabel + "\"} $trCptNd", 1);
    return 1;
}
