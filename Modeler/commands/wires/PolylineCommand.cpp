/*
 * Gathers points in the single list m_args[0] and sends them as one wire. Clicks and typed points
 * each append to the list and update m_ptLast, which the rubber band uses as its free end. OnEnter
 * and OnExecute settle open or closed in m_bClosed, and NextStep sends the list and starts over
 * once its argument counts as given. Execute takes the ending from the virtual Tail, so the spline
 * changes just the ending and the band.
 */
#include "PolylineCommand.h"

#include "CommandIds.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "Lib/PrimitivePolyline.h"
#include "shell/CValueInputWnd.h"

#include <cmath>

namespace {

constexpr int kCloseCaption = 20265;
constexpr int kPromptFirst = 20504;
constexpr int kPromptNext = 20508;

// The point moved onto the vertical (or else the horizontal) through the one before.
CCoord Aligned(CCoord point, const CCoord& before, bool vertical)
{
    if (vertical) point.x = before.x;
    else point.y = before.y;
    return point;
}

}  // namespace

CPolylineCommand::CPolylineCommand(int id) : CPolylineCommand(id, WireErrors::kPolyline) {}

CPolylineCommand::CPolylineCommand(int id, const WireErrorTable& errors) : CWireCommand(id, 1, errors)
{
    m_args[0].SetKind(kWirePointKind, 1, 1);
    m_bAxis = id == ID_WIRE_AXIS_POLYLINE ? 1 : 0;
}

int CPolylineCommand::GetContextMenuRow()
{
    static const int kRows[] = {16, 18, 20, 21};
    const int count = PointCount();
    return kRows[count < 3 ? count : 3];
}

int CPolylineCommand::GetExecuteCaption()
{
    return kCloseCaption;
}

int CPolylineCommand::OnCommand()
{
    m_bClosed = 0;
    return CWireCommand::OnCommand();
}

void CPolylineCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= m_nArgs) {
        Execute();
        ResetArguments();
    }
    // There is one argument, so the step stays 0 while the list grows; whether it has picks
    // decides the prompt.
    m_nStep = 0;
    CPickArgument& list = m_args[0];
    if (!list.HasPicks()) {
        EnterPrompt(0, kPromptFirst);
        return;
    }
    Activate();
    g_wndValueInput.SetPointText(m_ptLast, 1);
    g_wndValueInput.SetPrompt(kPromptNext);
    ShowPrompt(kPromptNext + 100);
    const int count = list.GetPickCount();
    // A point repeated in place is dropped, which keeps a zero-length segment out of the list.
    if (count >= 2 && SamePoint(list.GetValue(count - 1), list.GetValue(count - 2))) list.RemoveLast();
}

int CPolylineCommand::OnLButtonDown(int x, int y)
{
    const int before = m_pArg ? m_pArg->GetPickCount() : 0;
    CModelCommand::OnLButtonDown(x, y);
    // The pick count is the sign that the base click took a point; without a new pick there is
    // nothing to align.
    if (!m_pArg || m_pArg->GetPickCount() <= before) return 0;
    CPickArgument& list = *m_pArg;
    const int count = list.GetPickCount();
    m_ptLast = list.GetValue(count - 1);
    if (!m_bAxis || count < 2) return 1;
    const CCoord previous = list.GetValue(count - 2);
    bool vertical = false;
    // The first segment follows the larger offset, ties going vertical: from (0,0) a click at
    // (3,5) becomes (0,5).
    if (count == 2) {
        vertical = std::fabs(m_ptLast.y - previous.y) >= std::fabs(m_ptLast.x - previous.x);
    } else {
        // The segments alternate: after a horizontal one comes a vertical one.
        const CCoord first = list.GetValue(count - 3);
        // With (0,0) and (0,5) in the list, 5 < 0 is false, so a click at (4,6) is laid flat and
        // becomes (4,5).
        vertical = std::fabs(first.y - previous.y) < std::fabs(first.x - previous.x);
    }
    const CCoord aligned = Aligned(m_ptLast, previous, vertical);
    // Alignment can fold the click back onto the previous point; the pick is then removed and
    // m_ptLast restored with it.
    if (SamePoint(aligned, previous)) {
        list.RemoveLast();
        m_ptLast = previous;
    } else {
        list.SetPositionAt(count - 1, aligned);
        m_ptLast = aligned;
    }
    list.ClearTempDisplay();
    list.ShowPicks();
    return 1;
}

int CPolylineCommand::OnParamInput(int code)
{
    CCoord point;
    if (!ReadTypedPoint(code, point)) return 0;
    CPickArgument& list = m_args[0];
    if (m_bAxis && list.HasPicks()) {
        const CCoord last = list.GetValue(list.GetPickCount() - 1);
        // A typed point follows its larger offset and is not made to alternate as a click is.
        point = Aligned(point, last, std::fabs(point.y - last.y) >= std::fabs(point.x - last.x));
    }
    m_ptLast = point;
    list.AddPoint(point);
    return 1;
}

int CPolylineCommand::OnEnter()
{
    m_bClosed = 0;
    return PointCount() >= 2 ? 1 : 0;
}

int CPolylineCommand::OnExecute()
{
    if (PointCount() < 3) return 0;
    m_bClosed = 1;
    m_args[0].SetInputState(kInputClicked);
    return 1;
}

void CPolylineCommand::DrawFeedback(CModelerView* view, int)
{
    const CPickArgument& list = m_args[0];
    const int count = list.GetPickCount();
    if (count == 0) return;
    CPolyline band;
    for (int i = 0; i < count; ++i) band.AddPoint(list.GetValue(i));
    CCoord cursor = m_ptLast;
    if (m_bAxis) {
        const CCoord last = list.GetValue(count - 1);
        // Both tests mirror those in OnLButtonDown, ties included, so the band shows the segment a
        // click would give; change them together.
        bool horizontal = std::fabs(cursor.x - last.x) > std::fabs(cursor.y - last.y);
        if (count >= 2) {
            const CCoord previous = list.GetValue(count - 2);
            horizontal = std::fabs(previous.y - last.y) >= std::fabs(previous.x - last.x);
        }
        cursor = Aligned(cursor, last, !horizontal);
    }
    band.AddPoint(cursor);
    DrawBand(view, band);
}

CString CPolylineCommand::Tail() const
{
    CString tail;
    tail.Format(m_nID == ID_PART_OUTLINE ? " #m{%d} $axlnX6" : " #m{%d} $polylnX", m_bClosed);
    return tail;
}

int CPolylineCommand::Execute()
{
    CPickArgument& list = m_args[0];
    // A tangent or perpendicular point is sent as a point on its curve, where it was picked.
    for (int i = 0; i < list.GetPickCount(); ++i) {
        // The pick is a local copy, so the new letter reaches the list through SetPick alone.
        CElementRef pick = list.GetPick(i);
        if (pick.m_nSnapFlags != kSnapLetterT && pick.m_nSnapFlags != kSnapLetterP) continue;
        pick.m_nSnapFlags = kSnapLetterA;
        list.SetPick(i, pick);
    }
    CString text;
    list.GetCommandText(text);
    return SendWire(text + Tail());
}

CSplineCommand::CSplineCommand(int id) : CPolylineCommand(id, WireErrors::kSpline) {}

CString CSplineCommand::Tail() const
{
    CString tail;
    tail.Format("#m{%d} $curveX1 $pop;", m_bClosed);
    return tail;
}

void CSplineCommand::DrawFeedback(CModelerView* view, int)
{
    const CPickArgument& list = m_args[0];
    const int count = list.GetPickCount();
    if (count == 0) return;
    // One row more than the list holds, for the cursor as the curve's last point.
    auto* points = static_cast<double(*)[3]>(db_Malloc(sizeof(double[3]) * std::size_t(count + 1)));
    if (!points) return;
    for (int i = 0; i <= count; ++i) {
        const CCoord point = i < count ? list.GetValue(i) : m_ptLast;
        points[i][0] = point.x;
        points[i][1] = point.y;
        points[i][2] = point.z;
    }
    CurveSeq curves{};
    cvGenCurve(count + 1, points, 3, 1, 0, 0, 0, 0, &curves);
    // A failed curve draws nothing, and the error is cleared so that it does not linger in the
    // shared dbErrCode; the points are freed on either branch.
    if (dbErrCode & 2) {
        dbErrCode = 0;
    } else {
        for (int i = 0; i < curves.count; ++i) {
            CPolyline band;
            if (band.SetFromCurve(&curves.curves[i])) DrawBand(view, band);
        }
        cv_FreeCvseq(&curves);
    }
    db_Free(points);
}
