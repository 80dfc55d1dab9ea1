/*
 * Takes a picked stone, lets the panel edit a copy of it in a preview document, and writes the
 * result back into the main document. StartModification makes the copy and fills the panel;
 * Execute runs when the panel is done or a new point is picked, and EndModification then waits for
 * the next stone. m_bFixedPart chooses the route: a shell without a named role is copied alone and
 * exchanged by PutBack, while one with named roles is copied with its model and RebuildInPlace
 * replays the panel's texts on the real body.
 */
#include "PartModifyCommand.h"

#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Helper.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "PartPreviewDocument.h"
#include "framework/SheetParam.h"
#include "stone/ShellStoneAttributes.h"
#include "stone/StoneAttr.h"
#include "shell/SystemSettings.h"
#include "TempFile.h"

#include <filesystem>
#include <map>
#include <set>

namespace {

constexpr int kPartStep = 5;
constexpr int kPlacementStep = 8;
constexpr int kShellPick = 0x10000004;
constexpr int kPartFilter = 12;
constexpr int kPromptPart = 20786;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPickMode = 2;
constexpr const char* kLoadLabel = "固定部品の配置の履歴";

// The text lists origin, normal and x direction in that order. With atOrigin the origin is written
// as zeros and the stone's two directions are kept; otherwise the numbers carry sixteen decimals
// instead of the six that %f gives.
CString PlaneText(const CStoneFrame& frame, bool atOrigin)
{
    const double* o = frame.origin;
    const double* n = frame.normal;
    const double* x = frame.xDirection;
    return atOrigin ? FormatString("#h{Plane[[0.0,0.0,0.0],[%f,%f,%f],[%f,%f,%f]]}", n[0], n[1], n[2], x[0], x[1], x[2])
                    : FormatString("#h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f]]}", o[0], o[1],
                                   o[2], n[0], n[1], n[2], x[0], x[1], x[2]);
}

// The body's shells mirrored about the plane through the frame's origin along its x and y axes.
CString MirrorText(int frame, int body)
{
    // Read in PlaneText's order, this plane has the frame's x axis as its normal, so a point at x
    // = 10 goes to x = -10. That matches StartModification, which turns round the x axis of a
    // left-handed stone before editing.
    return FormatString("#F{FID[%d]} $selfrm $pop #B{BID[%d]} $dup $B2S { #h{Plane[[0,0,0],[1,0,0],[0,1,0]]} "
                        "$MirSMatrix $pop } $map $compact",
                        frame, body);
}

// The shell's loops, edges and vertices, each list by its element kind.
std::map<int, std::set<int>> ShellEntities(int body, int shell)
{
    std::map<int, std::set<int>> entities;
    for (const auto& [kind, read] : {std::pair{ELEM_LOOP, &rbShLoop}, std::pair{ELEM_EDGE, &rbShEdge}, std::pair{ELEM_VERTEX, &rbShVertex}}) {
        int count = 0;
        int* list = read(body, shell, &count);
        entities[kind].insert(list, list + count);
        db_Free(list);
    }
    return entities;
}

// Whether the shell carries a named dimension: a role on its entities that stands, is seeded and is named.
bool HasNamedRole(int body, int shell)
{
    const std::map<int, std::set<int>> entities = ShellEntities(body, shell);
    const int roles = rbBRoleNumber(body);
    bool named = false;
    for (int role = 1; role <= roles && !named; ++role) {
        if (rbRStatus(body, role) != 1 || rbRNoSeed(body, role) == 1 || atIsName(body, role, ELEM_ROLE, "RTNAME") != 1)
            continue;
        int members = 0;
        int* list = rbRCrole(body, role, &members);
        for (int i = 0; i < members && !named; ++i) {
            int pairs = 0;
            int* items = rbRMember(body, list[i], 0, &pairs);
            for (int k = 0; k < pairs && !named; ++k) {
                // Members come as pairs of kind and number: for k = 1 the kind is items[2] and the
                // number items[3]. One pair that is an entity of this shell is enough for the role
                // to count.
                const auto kind = entities.find(items[2 * k]);
                named = kind != entities.end() && kind->second.count(items[2 * k + 1]);
            }
            db_Free(items);
        }
        db_Free(list);
    }
    // The kit's error code is cleared so that nothing left by these queries is taken for a later
    // failure.
    dbErrCode = 0;
    return named;
}

}  // namespace

CPartModifyCommand::CPartModifyCommand(int id) : CPartPlaceCommand(id)
{
    m_part.SetKind(kShellPick, 0, 0);
    m_part.SetFlags(kPartFilter);
    m_nPlacementStep = kPlacementStep;
    m_dialog.m_nCommandId = 32723;
}

CPickArgument* CPartModifyCommand::GetArgument(int index)
{
    return index == 7 ? &m_part : CPartPlaceCommand::GetArgument(index);
}

int CPartModifyCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kPickMode, kPickMode);
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    EnterPartStep();
    return 1;
}

void CPartModifyCommand::EnterPartStep()
{
    ResetArguments();
    m_part.Reset();
    m_nStep = kPartStep;
    SetCurrentArgument(&m_part);
    ShowPrompt(kPromptPart);
}

// Handles the stone pick and the placement step here and leaves the other steps to the base class.
// A stone that cannot be copied leads back to the pick.
void CPartModifyCommand::NextStep(unsigned code)
{
    // The main document and view are noted while the current document is not the preview, because
    // Execute has to return to them after the panel has worked on the copy.
    if (m_pDoc != m_pPreview) {
        m_pMainDoc = m_pDoc;
        m_pMainView = m_pView;
    }
    if (m_nStep == kPartStep) {
        if (m_part.HasPicks()) {
            const CId shell = m_part.GetPickedId(0);
            m_part.Reset();
            if (StartModification(shell)) {
                RunPanelForStep();
                return;
            }
        }
        EnterPartStep();
        return;
    }
    if (m_nStep == kPlacementStep) {
        DiscardPreview(m_pMainDoc);
        if (code == kEventStepBack) {
            m_dialog.m_nAction = kPlaceIdle;
            RunPanelForStep();
            return;
        }
        if (FindArgumentFor(code) >= 1 && m_point.HasPicks()) {
            Execute();
            EndModification();
            return;
        }
        EnterPlacementStep();
        return;
    }
    CPartPlaceCommand::NextStep(code);
}

void CPartModifyCommand::OnPanelCancelled()
{
    EndModification();
}

void CPartModifyCommand::OnPanelDone(int action)
{
    if (action == kPlaceAtPoint) {
        EnterPlacementStep();
        return;
    }
    // With no point, Execute keeps the stone's own origin, so the stone is altered where it
    // stands.
    m_point.Reset();
    Execute();
    EndModification();
}

void CPartModifyCommand::EndModification()
{
    ClosePreview();
    m_bLoaded = 0;
    EnterPartStep();
}

CString CPartModifyCommand::PreviewFrameText() const
{
    return FormatString("#F{FID[1]} $selfrm $pop #B{BID[%d]} ", m_partId.body) + PlaneText(m_stone, true) +
           " $deffrm3 $selfrm $pop ";
}

bool CPartModifyCommand::StartModification(const CId& shell)
{
    ClosePreview();
    m_bLoaded = 0;
    if (!m_pMainDoc) return false;
    m_partId = shell;
    GetShellStoneFrame(shell.body, shell.entity, m_stone, 0);
    m_bMirrored = IsShellPlacementMirrored(shell.body, shell.entity);
    // A left-handed stone is edited right-handed: its frame's x axis turned round.
    if (m_bMirrored)
        for (double& value : m_stone.xDirection) value = -value;
    m_bFixedPart = HasNamedRole(shell.body, shell.entity) ? 0 : 1;
    m_dialog.ResizeList().m_bFixed = m_bFixedPart;
    m_dialog.ResizeList().m_arrRecords.clear();
    // Both copies return the body's number in the preview, or 0 on failure. Zero skips the shell
    // query and count stays 0, so first is 0 for a failed copy as for a body without shells.
    const int body = m_bFixedPart ? CopyShell(shell) : CopyBody(shell);
    int count = 0;
    int* shells = body ? rbBShell(body, &count) : nullptr;
    const int first = count ? shells[0] : 0;
    db_Free(shells);
    if (!first) {
        ClosePreview();
        return false;
    }
    const int model = rbMCurrent();
    HandPreviewToPanel();
    m_dialog.m_nModel = model;
    m_dialog.m_nBody = body;
    m_dialog.m_nFrame = rbFCurrent();
    CStoneAttr values;
    // An imported lone shell cannot be looked up by its old number, so the copy's first shell is
    // asked; in a whole copied model the picked shell's number still holds.
    GetShellStoneAttributes(body, m_bFixedPart ? first : shell.entity, values);
    CDisplayList* list = m_pPreview->GetDisplayList();
    const CElement* element =
        list ? list->FindElementById(CId(kKindShell, model, body, m_bFixedPart ? first : shell.entity, 0)) : nullptr;
    if (values.m_strName.IsEmpty() && element) values.m_strName = element->GetName();
    m_dialog.TakeAttributes(values.m_strName, values.m_nNumber, values.m_strMaterial, values.m_strFinish,
                            values.m_strUser1, values.m_strUser2,
                            element ? element->GetLayer() : list ? list->layers.current : 0);
    const CElement* owner = element ? element->GetOwner() : nullptr;
    m_dialog.m_strName = owner ? CString(owner->GetName().c_str()) : CString();
    m_bLoaded = 1;
    return true;
}

int CPartModifyCommand::CopyShell(const CId& shell)
{
    m_pPreview = OpenPreviewDocument();
    if (!m_pPreview) return 0;
    m_pPreview->SelectModel(0);
    // The shell copied in as a body of its own, moved from its stone frame onto the origin.
    if (!m_pPreview->ExecuteCommand(FormatString("#S{SH[%d,%d,%d]} $import8 ", shell.model, shell.body, shell.entity) +
                                        PlaneText(m_stone, false) +
                                        " $deffrm3 $dup #F{FID[1]} $posbd1 $pop $selfrm $pop;" + kLoadLabel,
                                    1, 0))
        return 0;
    // The text ends by selecting the frame it defined on the copy, so the body that owns the
    // current frame is the copy.
    int body = 0;
    rbFBody(rbFCurrent(), &body);
    return body;
}

int CPartModifyCommand::CopyBody(const CId& shell)
{
    // The whole model, with its history, read into the hidden document: the copy keeps the body's numbers and
    // its named dimensions, so the texts the panel records apply to the placed stone as they stand.
    CString path;
    if (!CreateTempFile(path, "d", "KMD")) return 0;
    // Called after a failed write, and after the read whatever its result; the error_code overload
    // reports a failed removal instead of throwing.
    const auto removeFile = [&path] {
        std::error_code error;
        std::filesystem::remove(path.c_str(), error);
    };
    if (!m_pMainDoc->WriteKernelFile(path.c_str(), 0)) {
        removeFile();
        return 0;
    }
    m_pPreview = OpenPreviewDocument();
    const int read = m_pPreview ? m_pPreview->ReadKernelFile(path.c_str(), m_pPreview->GetDisplayList()) : 0;
    removeFile();
    if (!read) return 0;
    // The stone moved from its stone frame onto the origin; this first record is replayed on the placed stone.
    const CString onOrigin = FormatString("#F{FID[1]} $selfrm $pop #B{BID[%d]} ", shell.body) + PlaneText(m_stone, false) +
                             " $deffrm3 $dup #F{FID[1]} $posbd1 $pop $selfrm $pop";
    if (!m_pPreview->ExecuteCommand(onOrigin + ";", 1, 0) ||
        !m_pPreview->ExecuteCommand(FormatString("#B{BID[%d]} #m{1} $delbd;", shell.body), 1, 0))
        return 0;
    // Must be the first record, because RebuildInPlace takes the frame current after the first
    // replayed text as the stone's origin frame. The $delbd text above is not recorded, so it is
    // not replayed on the main model.
    m_dialog.ResizeList().m_arrRecords.push_back(onOrigin);
    return shell.body;
}

int CPartModifyCommand::Execute()
{
    if (!m_pMainDoc || !m_dialog.m_nPlacedModel || rbMInStatus(m_dialog.m_nPlacedModel) != 1) return 0;
    m_pDoc = m_pMainDoc;
    m_pView = m_pMainView;
    m_pDoc->SelectModel(0);
    // A picked point replaces the origin alone: a stone at (0, 0, 0) with a pick at (500, 200, 0)
    // moves there with its normal and x direction unchanged.
    CStoneFrame target = m_stone;
    if (m_point.HasPicks()) {
        const CCoord at = m_point.GetValue(0);
        target.origin[0] = at.x;
        target.origin[1] = at.y;
        target.origin[2] = at.z;
    }
    if (m_bFixedPart) return RunAsOneStep([&] { return PutBack(target); });
    // The rebuild branches off where the altered dimension was made: Undo goes back to the stone as it was.
    void* before = trHasTree(rbMCurrent()) ? trGetCurrentNode() : nullptr;
    // The node in before was read first because the replay moves the current node; it is null for
    // a model without a history tree, and then no $undoto follows.
    if (!RunAsOneStep([&] { return RebuildInPlace(target); })) return 0;
    if (before)
        m_pDoc->ExecuteCommand(FormatString("#N{NID[%d,%d]} $undoto;", trGetStage(before), trGetStep(before)), 0, 0);
    return 1;
}

// Replays the history, moves the result from the origin frame to the target, turns it, mirrors it
// if needed and cleans up. A refused text returns false at once, so later texts can count on the
// frames made by earlier ones.
bool CPartModifyCommand::RebuildInPlace(const CStoneFrame& target)
{
    const int oldFrame = rbFCurrent();
    const int body = m_partId.body;
    // The panel's texts replayed on the stone itself: onto the origin, its named dimensions, turns and
    // attributes; then from the origin onto the target frame.
    // The first record defines the stone's frame on the origin, the frame that goes onto the target.
    int origin = 0;
    for (const CString& record : m_dialog.History()) {
        if (!SendCommandText(record, 1)) return false;
        if (!origin) origin = rbFCurrent();
    }
    // The target frame on a body of its own for the move, deleted after it.
    if (!SendCommandText("#F{FID[1]} $selfrm $pop $defbd " + PlaneText(target, false) + " $deffrm3 $selfrm $pop", 1))
        return false;
    // The current frame is now the target's. The temporary body that owns it is looked up here so
    // that the last text can delete it.
    const int frame = rbFCurrent();
    int holder = 0;
    rbFBody(frame, &holder);
    if (!SendCommandText(FormatString("#F{FID[%d]} #F{FID[%d]} $posbd1", origin, frame), 1) ||
        !TurnPlacement(frame, body))
        return false;
    // The mirror comes after the move and the turn, since the panel's texts were made for the
    // right-handed form.
    if (m_bMirrored && !SendCommandText(MirrorText(frame, body), 1)) return false;
    return SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #F{FID[%d]} $delfrm #B{BID[%d]} #m{0} $delbd "
                                        "#B{BID[%d]} $compact",
                                        oldFrame, origin, holder, body),
                           1);
}

bool CPartModifyCommand::PutBack(const CStoneFrame& target)
{
    const int oldFrame = rbFCurrent();
    const int body = m_partId.body;
    if (!SendCommandText(FormatString("#F{FID[1]} $selfrm $pop #B{BID[%d]} ", body) + PlaneText(target, false) +
                             " $deffrm3 $selfrm $pop",
                         1))
        return false;
    const int frame = rbFCurrent();
    if (!SendCommandText(PlacedPartImportText(frame), 1)) return false;
    // The import leaves the new part as the current body; its number is read now, before a further
    // text can change that.
    const int part = rbBCurrent();
    if (!TurnPlacement(frame, part)) return false;
    if (m_bMirrored && !SendCommandText(MirrorText(frame, part), 1)) return false;
    // The stone's shells join the picked stone's body in place of the picked shell; the old work frame is current
    // again.
    if (!SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #B{BID[%d]} $dup $B2S {#v{Coord[0,0,0]} $cmbshl "
                                      "$pop} $map #m{0} $delbd",
                                      frame, part),
                         1) ||
        !SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #F{FID[%d]} $delfrm [#S{SH[%d,%d]}] #m{0} $delshl "
                                      "#B{BID[%d]} $compact",
                                      oldFrame, frame, body, m_partId.entity, body),
                         1))
        return false;
    return true;
}
