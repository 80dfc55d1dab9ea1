/*
 * Turns picks on an edge into kernel command text for two edits of its curve. Both commands
 * advance through NextStep, which takes the step from FindArgumentFor, prepares the next argument
 * and, once the arguments are filled, runs Execute and returns to the edge pick. The drag command
 * keeps a kit drag open between its second and third picks and sends the result of that drag. The
 * move command previews the curve itself: ChooseControlPoint sets the index and position that
 * DrawFeedback and CommandText then use.
 */
#include "ControlPointCommands.h"

#include <cmath>

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitEdits.h"
#include "shell/ModelerAppServices.h"
#include "KitModel.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kGuidePointKind = 0x1000000f;
constexpr int kTypedPointKind = 10;
constexpr int kEdgeMode = 8;
constexpr int kParamInputEvent = 0x1401;
constexpr int kDragAttribute[3] = {5, 1, 1};
constexpr int kPointKind = 4;
constexpr int kCoordinatePage = 257;
constexpr int kRelativePage = 261;
constexpr int kVectorPage = 259;
constexpr UINT kCoordinateCaption = 20016;
constexpr UINT kVectorCaption = 20017;
constexpr int kTypedVector = 0x2103;
constexpr int kAnalysisGroup = 1024;
constexpr int kEdgeTag = 5;

}  // namespace

// ---- Drag of a control point

CModifyControlPointsCommand::CModifyControlPointsCommand(int id) : CModelCommand(id)
{
    m_nArgs = 3;
}

CModifyControlPointsCommand::~CModifyControlPointsCommand()
{
    ClearDrag();
}

CPickArgument* CModifyControlPointsCommand::GetArgument(int index)
{
    return index >= 0 && index < 3 ? &m_args[index] : nullptr;
}

void CModifyControlPointsCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& argument : m_args) argument.Reset();
    m_nStep = 0;
}

int CModifyControlPointsCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    m_args[0].SetKind(kEdgeKind, 0, 0);
    m_args[1].SetKind(kGuidePointKind, 0, 0);
    m_args[2].SetKind(kTypedPointKind, 0, 0);
    m_nArgs = 3;
    ResetArguments();
    return 1;
}

void CModifyControlPointsCommand::ClearDrag()
{
    // The flag makes this harmless to repeat: the destructor, a cancel and a restart can each call
    // it, and the kit is told to clear only while a drag is open.
    if (!m_bDragging) return;
    dgClearMdfcv3();
    m_bDragging = 0;
}

void CModifyControlPointsCommand::OnCancel()
{
    ClearDrag();
    CModelCommand::OnCancel();
}

void CModifyControlPointsCommand::DrawFeedback(CModelerView* view, int show)
{
    CModelCommand::DrawFeedback(view, show);
    // Only views of the command's own document draw the drag, and only after the guide point has
    // opened it.
    if (!view || ViewFace(view)->GetDocument() != m_pDoc || m_nStep <= 1 || !m_bDragging) return;
    const double p[3] = {m_ptLast.x, m_ptLast.y, m_ptLast.z};
    dgDrawMdfcv3(p);
}

void CModifyControlPointsCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        m_edge = m_args[0].GetPickedId(0);
        CString edge;
        m_args[0].GetCommandText(edge);
        // Sent at once, before the point is asked for, because the next pick needs the guide
        // points on the screen.
        SendCommandText(edge + "#m{2} $cvcpnt1", 1);
        if (m_pArg) m_pArg->SetPickCount(0);
        SetCurrentArgument(&m_args[1]);
        Activate();
        ShowPrompt(20763);
        return;
    }
    if (m_nStep == 2) {
        // The guide point clicked, where the current point snapped to.
        const CCoord start = m_args[1].GetValue(0);
        m_start[0] = start.x;
        m_start[1] = start.y;
        m_start[2] = start.z;
        m_args[1].GetCommandText(m_strGuide);
        SetCurrentArgument(&m_args[2]);
        // endFlag stays 0 only if the guide point equals the start vertex plus the start
        // derivative in all three coordinates, compared exactly. With a start at (0,0,0) and a
        // derivative of (2,0,0), a guide point at (2,0,0) gives 0 and one at (5,1,0) gives 1.
        double from[3] = {}, to[3] = {}, dFrom[3] = {}, dTo[3] = {};
        raEVertexPosition(m_edge.body, m_edge.entity, from, to);
        raEVertexDeriv(m_edge.body, m_edge.entity, dFrom, dTo);
        int endFlag = 0;
        for (int i = 0; i < 3; ++i)
            if (from[i] + dFrom[i] != m_start[i]) endFlag = 1;
        // m_start and m_nOutput are members, so the addresses passed here stay valid after this
        // call returns, while the drag is still open.
        dgStartMdfcv3(m_edge.body, m_edge.entity, endFlag, m_start, 1, kDragAttribute, &m_nOutput);
        m_bDragging = 1;
        ShowPrompt(20764);
        return;
    }
    if (m_nStep == 3) {
        // A typed (0,0,5) with the guide point at (10,2,0) ends at (10,2,5); a clicked point is
        // used as it is.
        CCoord end = m_args[2].GetValue(0);
        // A typed end point is taken relative to the guide point.
        if (code == kParamInputEvent) end = CCoord(end.x + m_start[0], end.y + m_start[1], end.z + m_start[2]);
        const double p[3] = {end.x, end.y, end.z};
        // CommandText writes m_result, not the end point, so the drag must be ended before
        // Execute. The flag is cleared as well, or the ClearDrag below would clear a drag that is
        // already finished.
        dgEndMdfcv3(p, m_result);
        m_bDragging = 0;
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    // A finished drag arrives here too, with its step set back to 0, and so shares the restart
    // with a command whose edge is not picked yet.
    if (m_nStep != 0) return;
    ClearDrag();
    Deactivate();
    SetCurrentArgument(&m_args[0]);
    ShowPrompt(20788);
}

CString CModifyControlPointsCommand::CommandText() const
{
    // The guide text was saved at step 2. A result of (1,2,3) is written as
    // #v{Coord[1.000000,2.000000,3.000000]}.
    return m_strGuide + FormatString("#v{Coord[%f,%f,%f]} #m{1} $mdfcv3 $delax3", m_result[0], m_result[1], m_result[2]);
}

int CModifyControlPointsCommand::Execute()
{
    return SendCommandText(CommandText(), 1);
}

// ---- Move of a control point

CMoveControlPointCommand::CMoveControlPointCommand(int id) : CTwoArgumentCommand(id)
{
    CMoveControlPointCommand::LoadSettings();
}

CMoveControlPointCommand::~CMoveControlPointCommand()
{
    // The call is qualified because a destructor runs its own class's version, not an override
    // further down.
    CMoveControlPointCommand::SaveSettings();
}

int CMoveControlPointCommand::LoadSettings()
{
    m_nPropertyPage = 0;
    CRegistry().ReadInt(m_strKey.c_str(), "Property page", &m_nPropertyPage);
    return 1;
}

int CMoveControlPointCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Property page", m_nPropertyPage);
    return 1;
}

int CMoveControlPointCommand::OnCommand()
{
    m_arg1.SetKind(kEdgeKind, 0, 0);
    m_arg2.SetKind(kPointKind, 1, 0);
    m_nArgs = 2;
    if (m_pSheet) {
        m_pSheet->AddPages(kVectorPage, kVectorCaption);
        m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    }
    ResetArguments();
    return 1;
}

void CMoveControlPointCommand::EraseControlPoints()
{
    // Does nothing while the dr_Erase pointer is null or no positive body number is held.
    if (dr_Erase && m_edge.body > 0) dr_Erase(kAnalysisGroup, kEdgeTag, m_edge.body, m_edge.entity);
}

void CMoveControlPointCommand::OnCancel()
{
    EraseControlPoints();
    CModelCommand::OnCancel();
}

bool CMoveControlPointCommand::ChooseControlPoint(const CCoord& near)
{
    // m_nIndex and m_position change only on success, so a failed choice leaves the earlier one in
    // place.
    if (!m_preview.SetEdge(m_edge.body, m_edge.entity)) return false;
    double control[4] = {};
    const int index = m_preview.NearestControlPoint(near, control);
    if (index <= 0) return false;
    m_nIndex = index;
    m_position = CCoord(control[0], control[1], control[2]);
    return true;
}

int CMoveControlPointCommand::OnParamInput(int code)
{
    if (!m_pSheet) return 0;
    if (code == kCoordinatePage || code == kRelativePage) {
        // 0 stands for typed coordinates and 1 for a typed vector. The number is kept in the
        // settings and given to SelectPage at the next step.
        m_nPropertyPage = 0;
        return CModelCommand::OnParamInput(code);
    }
    if (code != kVectorPage) return 0;
    // A vector typed before any point moves the control point nearest where the edge was picked.
    if (m_arg2.GetPickCount() == 0 && !ChooseControlPoint(m_arg1.GetValue(0))) {
        MessageBeep(1);
        return 0;
    }
    // The input state named here is the one that CommandText tests to read a single vector instead
    // of two points, and that stops the preview in DrawFeedback.
    TakeTypedValue(SheetVector(kVectorPage), kTypedVector);
    m_nPropertyPage = 1;
    return 1;
}

void CMoveControlPointCommand::DrawFeedback(CModelerView* view, int show)
{
    CModelCommand::DrawFeedback(view, show);
    if (!view || ViewFace(view)->GetDocument() != m_pDoc || m_nStep == 0 || m_arg2.GetPickCount() != 1) return;
    if (m_arg2.GetInputState() == kTypedVector) return;
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list) return;
    // The preview moves by the distance since the last drawing, not since the start, so m_position
    // has to follow the mouse afterwards. From (0,0,0), a mouse at (3,0,0) and then (5,0,0) shifts
    // the control point by 3 and then by 2.
    m_preview.MoveControlPoint(m_nIndex, m_ptLast.Minus(m_position));
    list->DrawRubberBand(&m_preview, ViewFace(view)->GetViewport());
    m_position = m_ptLast;
}

void CMoveControlPointCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // Step 1 is reached twice: first with the edge just picked and no point, then with the
        // first of the two points.
        if (m_arg2.GetPickCount() == 0) {
            m_edge = m_arg1.GetPickedId(0);
            shDrwEdge(m_edge.body, m_edge.entity, 0, 0);
            // If the drawing leaves the bit of value 4 set, the whole error code is dropped before
            // the command goes on.
            if (dbErrCode & 4) dbErrCode = 0;
            Activate();
            SetCurrentArgument(&m_arg2);
            ShowPrompt(20763);
        } else {
            if (!ChooseControlPoint(m_arg2.GetValue(0))) {
                // A curve without an inner control point: nothing to move.
                MessageBeep(1);
                m_arg2.Reset();
                SetCurrentArgument(&m_arg2);
                return;
            }
            // The move runs from the control point itself, so that it goes where the second point is.
            m_arg2.SetPointAt(0, m_position);
            // Starting the mouse position at the control point makes a redraw before any mouse
            // movement shift the curve by zero.
            m_ptLast = m_position;
            if (m_pView) {
                GetCommandView()->SetGuidePoint(&m_position);
                GetCommandView()->SetHeightPick(0);
            }
            ShowPrompt(20764);
        }
        if (m_pSheet) m_pSheet->SelectPage(m_nPropertyPage);
        return;
    }
    if (m_nStep >= 2) {
        // The result is not looked at: after a refused move the command also starts over at the
        // edge pick.
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    // Must come before m_edge is cleared, since the erase finds the markers by that edge.
    EraseControlPoints();
    m_edge = CId();
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(20788);
}

std::optional<CString> CMoveControlPointCommand::CommandText()
{
    CString text;
    m_arg1.GetCommandText(text);
    CCoord move;
    if (m_arg2.GetInputState() == kTypedVector) {
        move = m_arg2.GetValue(0);
        const double p[3] = {move.x, move.y, move.z};
        const auto vector = KernelCoord('v', p);
        if (!vector) return std::nullopt;
        text += CString(" ") + vector->c_str();
    } else {
        if (m_arg2.GetPickCount() < 2) return std::nullopt;
        // Points (1,0,0) and (4,4,0) give the move (3,4,0) and so a distance of 5.
        move = m_arg2.GetValue(1).Minus(m_arg2.GetValue(0));
        CString points;
        m_arg2.GetCommandText(points);
        text += points + " $cc2v";
    }
    // The word moves along the vector by the distance it is given: the move's own length.
    const double distance = std::sqrt(move.x * move.x + move.y * move.y + move.z * move.z);
    // Written as a negated comparison so that a NaN length is refused too, along with moves no
    // longer than dbEps. An infinite length fails the second test.
    if (!(distance > dbEps) || !std::isfinite(distance)) return std::nullopt;
    return text + FormatString(" #K{%d} #W{%f} $MvCpcv", m_nIndex, distance);
}

int CMoveControlPointCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
