#include "PartModifyCommand.h"

#include "DisplayList.h"
#include "Element.h"
#include "Helper.h"
#include "KitCore.h"
#include "KitModel.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "PartPreviewDocument.h"
#include "SheetParam.h"
#include "ShellStoneAttributes.h"
#include "StoneAttr.h"
#include "SystemSettings.h"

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

CString PlaneText(const CStoneFrame& frame, bool atOrigin)
{
    const double* o = frame.origin;
    const double* n = frame.normal;
    const double* x = frame.xDirection;
    return atOrigin ? FormatString("#h{Plane[[0.0,0.0,0.0],[%f,%f,%f],[%f,%f,%f]]}", n[0], n[1], n[2], x[0], x[1], x[2])
                    : FormatString("#h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f]]}", o[0], o[1],
                                   o[2], n[0], n[1], n[2], x[0], x[1], x[2]);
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
    if (CModelerApp* app = GetModelerApp()) app->SetPickMode(kPickMode, kPickMode);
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

void CPartModifyCommand::NextStep(unsigned code)
{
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
    m_bFixedPart = 1;
    m_dialog.ResizeList().m_bFixed = 1;
    m_pPreview = OpenPreviewDocument();
    if (!m_pPreview) return false;
    m_pPreview->SelectModel(0);
    const int model = rbMCurrent();
    // The shell copied in as a body of its own, moved from its stone frame onto the origin.
    const bool copied = m_pPreview->ExecuteCommand(
        FormatString("#S{SH[%d,%d,%d]} $import8 ", shell.model, shell.body, shell.entity) + PlaneText(m_stone, false) +
            " $deffrm3 $dup #F{FID[1]} $posbd1 $pop $selfrm $pop;" + kLoadLabel,
        1, 0);
    const int frame = rbFCurrent();
    int body = 0;
    if (copied) rbFBody(frame, &body);
    int count = 0;
    int* shells = body ? rbBShell(body, &count) : nullptr;
    const int first = count ? shells[0] : 0;
    db_Free(shells);
    if (!first) {
        ClosePreview();
        return false;
    }
    HandPreviewToPanel();
    m_dialog.m_nModel = model;
    m_dialog.m_nBody = body;
    m_dialog.m_nFrame = frame;
    CStoneAttr values;
    GetShellStoneAttributes(body, first, values);
    CDisplayList* list = m_pPreview->GetDisplayList();
    const CElement* element = list ? list->FindElementById(CId(kKindShell, model, body, first, 0)) : nullptr;
    if (values.m_strName.IsEmpty() && element) values.m_strName = element->GetName();
    m_dialog.TakeAttributes(values.m_strName, values.m_nNumber, values.m_strMaterial, values.m_strFinish,
                            values.m_strUser1, values.m_strUser2,
                            element ? element->GetLayer() : list ? list->layers.current : 0);
    const CElement* owner = element ? element->GetOwner() : nullptr;
    m_dialog.m_strName = owner ? CString(owner->GetName().c_str()) : CString();
    m_bLoaded = 1;
    return true;
}

int CPartModifyCommand::Execute()
{
    if (!m_pMainDoc || !m_dialog.m_nPlacedModel || rbMInStatus(m_dialog.m_nPlacedModel) != 1) return 0;
    m_pDoc = m_pMainDoc;
    m_pView = m_pMainView;
    m_pDoc->SelectModel(0);
    CStoneFrame target = m_stone;
    if (m_point.HasPicks()) {
        const CCoord at = m_point.GetValue(0);
        target.origin[0] = at.x;
        target.origin[1] = at.y;
        target.origin[2] = at.z;
    }
    return RunAsOneStep([&] { return PutBack(target); });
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
    if (!SendCommandText(FormatString("$strdrg #B{BID[%d,%d]} $import2 $enddrg $adapt2 #F{FID[1]} #F{FID[%d]} $posbd2 "
                                      "$B2F {$selfrm $pop} $map",
                                      m_dialog.m_nPlacedModel, m_dialog.m_nPlacedBody, frame),
                         1))
        return false;
    const int part = rbBCurrent();
    if (!TurnPlacement(frame, part)) return false;
    if (m_bMirrored &&
        !SendCommandText(FormatString("#F{FID[%d]} $selfrm $pop #B{BID[%d]} $dup $B2S { #h{Plane[[0,0,0],[1,0,0],"
                                      "[0,1,0]]} $MirSMatrix $pop } $map $compact",
                                      frame, part),
                         1))
        return false;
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
