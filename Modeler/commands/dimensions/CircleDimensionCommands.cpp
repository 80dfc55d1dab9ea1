/*
 * Dimensions a circle or arc edge by diameter or radius in three steps: the edge, the direction,
 * the text position. NextStep reads the circle's centre and axis in the work frame, and Preview
 * then keeps the cursor's point on the circle's plane in m_preview. That point is shared:
 * DrawFeedback draws from it, NextStep refuses it when it falls on the centre, and Place takes the
 * line's direction from it.
 */
#include "CircleDimensionCommands.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "DimensionGeometry.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <numbers>

using namespace DimensionGeometry;

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kPointKind = 10;
constexpr int kArcCurves = 2;




// The length in the display unit, as the dimension's text shows it.
double Shown(double length)
{
    g_cSystemSettings.ToDisplayUnit(length);
    return length;
}

}  // namespace

CCircleDimensionCommand::CCircleDimensionCommand(int id)
    : CDimensionCommand(id, 3, id == ID_DIMENSION_RADIUS ? 4 : 3, 2)
{
}

// Any id other than the radius one is handled as a diameter.
bool CCircleDimensionCommand::IsRadius() const
{
    return m_nID == ID_DIMENSION_RADIUS;
}

int CCircleDimensionCommand::OnCommand()
{
    const int result = CDimensionCommand::OnCommand();
    // Set after the base class's OnCommand, so these values stand whatever it put there.
    if (IsRadius()) {
        m_dimension.m_bArrowEnd = 0;
        m_dimension.m_dHeadOffset = 0.0;
        m_dimension.m_dLegOffset = 0.0;
    }
    return result;
}

int CCircleDimensionCommand::OnDocumentChanged(int)
{
    m_args[0].SetKind(kEdgeKind, 0, 0);
    // Limits the edge pick to arc curves; NextStep still checks the edge itself.
    m_args[0].m_nCurveTypeMask = kArcCurves;
    m_args[1].SetKind(kPointKind, 0, 0);
    m_args[2].SetKind(kPointKind, 0, 0);
    ResetArguments();
    return 1;
}

void CCircleDimensionCommand::NextStep(unsigned code)
{
    const int oldStep = m_nStep;
    int step = FindArgumentFor(code);
    if (step >= 1 && oldStep < 1) {
        const CId edge = m_args[0].GetPickedId(0);
        dbCurve curve{};
        // The type is tested first, so the curve is fetched only for an arc edge.
        const bool circular = rbEType(edge.body, edge.entity) == dbCurveArc && rbECurve(edge.body, edge.entity, &curve) &&
                              m_circle.SetFromCurve(&curve);
        // Tested on the data and not on the outcome, so a curve that was fetched but not accepted
        // is released too.
        if (curve.data) cv_FreeCurve(&curve);
        if (circular) {
            const dbCvArc& arc = m_circle.ArcData();
            m_centre = ToWorkFrame(Get(arc.centre));
            m_axis = Unit(VectorToWorkFrame(Get(arc.normal)));
            // Starting at the centre means that a direction click before any usable cursor
            // position has zero length and is refused below.
            m_preview = m_centre;
        } else {
            // Cleared only when the two low bits are exactly 2: a code of 6 is reset, a code of 3
            // is left.
            if ((dbErrCode & 3) == 2) dbErrCode = 0;
            MessageBeep(1);
            step = 0;
        }
    }
    if (step >= 2 && oldStep < 2) {
        if (Length(Sub(m_preview, m_centre)) <= dbEps) {
            MessageBeep(1);
            step = 1;
        }
    }
    // Place zeroes the offset on a miss for a radius but the value for a diameter. A diameter's
    // text may lie on the line itself, with offset 0, and still count as placed.
    if (step >= 3) step = AddIfPlaced(IsRadius() ? m_dimension.m_dOffset : m_dimension.m_dValue);
    static const int kPrompts[] = {20788, 20602, 20852};
    EnterStep(step, kPrompts[step]);
}

bool CCircleDimensionCommand::MeetPlane(const CCoord& cursor, const CCoord& direction, CCoord& meet) const
{
    return RayMeetsPlane(cursor, direction, m_centre, m_axis, meet);
}

bool CCircleDimensionCommand::Preview(const CCoord& cursor, const CCoord& direction)
{
    CCoord meet;
    if (!MeetPlane(cursor, direction, meet)) {
        // Back to the centre, so a missed plane does not leave an older direction to be clicked.
        m_preview = m_centre;
        return false;
    }
    m_preview = meet;
    return true;
}

void CCircleDimensionCommand::DrawFeedback(CModelerView* view, int show)
{
    // Only the direction step has its own preview; the other steps use the base class's drawing.
    if (m_nStep != 1) {
        CDimensionCommand::DrawFeedback(view, show);
        return;
    }
    if (!view || !IsForDocument(ViewFace(view)->GetDocument())) return;
    CDisplayList* list = DocumentFace(ViewFace(view)->GetDocument())->GetDisplayList();
    CGLViewport* viewport = ViewFace(view)->GetViewport();
    if (!list || !viewport) return;
    if (!Preview(ToWorkFrame(m_ptLast), VectorToWorkFrame(viewport->GetCamera().GetDirection()))) return;
    const double radius = m_circle.ArcData().radius;
    const CCoord u = Unit(Sub(m_preview, m_centre));
    // The radius line runs from the cursor's point to the centre, while the diameter line always
    // spans the circle, however far away the cursor is.
    CLine line = IsRadius() ? CLine(m_preview, m_centre) : CLine(Sub(m_centre, Mul(u, radius)), Add(m_centre, Mul(u, radius)));
    // The mode is changed for the drawing only and put back afterwards; no return lies in between.
    const int mode = rbGetMcMode();
    rbSetMcMode(1);
    list->DrawRubberBand(&line, nullptr);
    rbSetMcMode(mode);
}

bool CCircleDimensionCommand::Place(const CCoord& cursor, const CCoord& direction)
{
    CDimension3D& d = m_dimension;
    const double radius = m_circle.ArcData().radius;
    const CCoord u = Unit(Sub(m_preview, m_centre));
    d.m_ptOrigin = m_centre;
    d.m_vecNormal = CVector(m_axis);
    CCoord meet;
    if (IsRadius()) {
        d.m_dValue = radius;
        d.m_ptFirst = Add(m_centre, Mul(u, radius));
        d.m_vecDirection = CVector(u);
        if (!MeetPlane(cursor, direction, meet)) {
            d.m_dOffset = 0.0;
            return false;
        }
        double p[3], a[3], b[3], q[3] = {};
        Put(meet, p), Put(m_centre, a), Put(d.m_ptFirst, b);
        // The cursor's point is dropped onto the line through the centre and the circle point.
        // With radius 10 along x and the cursor at (4, 3, 0), the foot is (4, 0, 0), the offset 6
        // and the text lands at (7, 0, 0).
        clProjLine(p, a, b, q);
        const CCoord foot = Get(q);
        d.m_dOffset = Length(Sub(foot, d.m_ptFirst));
        if (d.m_dOffset <= dbEps) return false;
        d.m_ptSecond = foot;
        // The leader's inner end stops at the centre.
        const bool inward = Angle(Sub(foot, d.m_ptFirst), u) > std::numbers::pi / 2;
        // A foot at (-5, 0, 0) would give an offset of 15, so it is cut to 10 and the text sits at
        // (5, 0, 0).
        if (inward && d.m_dOffset > radius) {
            d.m_dOffset = radius;
            d.m_ptSecond = m_centre;
        }
        d.m_ptText = Mul(Add(d.m_ptFirst, d.m_ptSecond), 0.5);
        d.m_text.text = std::string(ValueText("R%.*f", Shown(radius)));
        d.m_vecTextDirection = CVector(Unit(m_axis.Cross(u)));
    } else {
        d.m_ptFirst = Sub(m_centre, Mul(u, radius));
        d.m_ptSecond = Add(m_centre, Mul(u, radius));
        d.m_dValue = 2 * radius;
        CCoord across = Unit(m_axis.Cross(Unit(Sub(d.m_ptSecond, d.m_ptFirst))));
        if (!MeetPlane(cursor, direction, meet)) {
            // Zero marks the position as unusable for AddIfPlaced, which gets the value in the
            // diameter case.
            d.m_dValue = 0.0;
            return false;
        }
        double p[3], a[3], b[3];
        Put(meet, p), Put(d.m_ptFirst, a), Put(d.m_ptSecond, b);
        d.m_dOffset = clDistLine(p, a, b);
        // Turns the offset direction to the cursor's side. For radius 10 along x with axis z and
        // the cursor at (4, -3, 0), it becomes -y, the offset is 3 and the text sits at (0, -3,
        // 0), level with the centre.
        if (Angle(across, Unit(Sub(meet, m_centre))) >= std::numbers::pi / 2) across = Mul(across, -1.0);
        d.m_vecDirection = CVector(across);
        d.m_ptText = Add(m_centre, Mul(across, d.m_dOffset));
        d.m_text.text = std::string(ValueText("φ%.*f", Shown(2 * radius)));
        d.m_vecTextDirection = d.m_vecDirection;
    }
    d.m_text.position = d.m_ptText;
    d.m_vecTextNormal = d.m_vecNormal;
    return true;
}
