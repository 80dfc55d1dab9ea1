/*
 * Measures between two points, either directly or along an axis of the chosen plane. NextStep
 * stores the points, checks them and has TakePlane store the plane. Place then uses that plane to
 * work out the measuring direction, value, offset, side and text for each cursor position. It also
 * writes to m_dimension.m_plane, so one call starts from the plane left by the last. The last
 * click adds the dimension only if Place left a value above the tolerance.
 */
#include "LengthDimensionCommand.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "DimensionGeometry.h"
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

constexpr int kPointKind = 10;

void SetPlane(CPlane& plane, const CCoord& origin, const CCoord& normal, const CCoord& axis)
{
    Put(origin, plane.origin);
    Put(normal, plane.normal);
    Put(axis, plane.xDir);
}

CCoord ProjectedOnto(const CCoord& point, const CCoord& origin, const CCoord& normal)
{
    const CCoord from = Sub(point, origin);
    // The normal must have unit length. The point (3, 4, 5) on the plane through (0, 0, 0) across
    // (0, 0, 1) gives 5 here and (3, 4, 0) as the result; a longer normal would overshoot.
    const double along = from.x * normal.x + from.y * normal.y + from.z * normal.z;
    return Sub(point, Mul(normal, along));
}

}  // namespace

CLengthDimensionCommand::CLengthDimensionCommand(int id) : CPlaneDimensionCommand(id, 4, 1, 3, 2)
{
    m_dimension.m_bAxisAligned = id == ID_DIMENSION_ALONG_AXIS ? 1 : 0;
}

bool CLengthDimensionCommand::IsAlongAxis() const
{
    return m_nID == ID_DIMENSION_ALONG_AXIS;
}

int CLengthDimensionCommand::OnDocumentChanged(int)
{
    for (const int record : {0, 1, 3}) m_args[std::size_t(record)].SetKind(kPointKind, 0, 0);
    ResetArguments();
    return 1;
}

bool CLengthDimensionCommand::TakePlane()
{
    const CCoord first = m_dimension.m_ptFirst;
    CCoord normal, axis;
    if (!PlaneNormal(normal, axis)) return false;
    // The plane passes through the first point; the along-axis mode measures the cursor's angle
    // and projects both points with respect to it.
    SetPlane(m_dimension.m_plane, first, normal, axis);
    m_dimension.m_vecNormal = CVector(normal);
    const double along[3] = {first.x - m_dimension.m_ptSecond.x, first.y - m_dimension.m_ptSecond.y,
                             first.z - m_dimension.m_ptSecond.z};
    double unit[3] = {along[0], along[1], along[2]};
    clUnitVector(unit);
    const double n[3] = {normal.x, normal.y, normal.z};
    // A normal parallel to the measured line is refused, because its cross product with the line
    // is zero and would leave no direction for the offset.
    return clParaVector(unit, n) != 1;
}

void CLengthDimensionCommand::NextStep(unsigned code)
{
    const int oldStep = m_nStep;
    int step = FindArgumentFor(code);
    if (step >= 1 && oldStep < 1) {
        m_dimension.m_ptFirst = PickedPoint(0);
    }
    if (step >= 2 && oldStep < 2) {
        m_dimension.m_ptSecond = PickedPoint(1);
        const CCoord a = m_args[0].GetValue(0), b = m_args[1].GetValue(0);
        // The along-axis command also refuses points whose picked x and y agree, such as (1, 2, 0)
        // and (1, 2, 9). This compares the picks as stored, not their work-frame coordinates.
        const bool flat = IsAlongAxis() && std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps;
        if (Same(m_dimension.m_ptFirst, m_dimension.m_ptSecond) || flat) {
            MessageBeep(1);
            if (m_pDoc) GetCommandDocument()->ClearTempPoints(), GetCommandDocument()->UnhighlightElements();
            step = 1;
        }
    }
    if (step >= 3 && oldStep < 3 && !TakePlane()) {
        MessageBeep(1);
        AfxMessageBox(kPlaneRefused, MB_OK);
        // Emptying the record makes step 2 below open the plane panel again.
        m_args[2].Reset();
        step = 2;
    }
    if (step >= 4) step = AddIfPlaced(m_dimension.m_dValue);
    m_nStep = step;
    switch (step) {
    case 0: EnterStep(0, 20601); break;
    case 1: EnterStep(1, 20602); break;
    case 2:
        if (m_args[2].HasPicks()) EnterPlaneStep();
        else if (!ChoosePlane()) EnterStep(1, 20602);
        break;
    default: EnterStep(3, 20852); break;
    }
}

bool CLengthDimensionCommand::Place(const CCoord& cursor, const CCoord& direction)
{
    CDimension3D& d = m_dimension;
    const CCoord p1 = d.m_ptFirst, p2 = d.m_ptSecond;
    CCoord planeNormal = Get(d.m_plane.normal), along, across;
    if (IsAlongAxis()) {
        CCoord axis = Get(d.m_plane.xDir);
        const CCoord r = Sub(ProjectedOnto(cursor, p1, planeNormal), p1);
        double from[3], to[3], n[3];
        Put(axis, from), Put(r, to), Put(planeNormal, n);
        double angle = clGetAngle(from, to, n);
        // Folds the angle into half a turn, since an axis and its opposite measure the same
        // length: 200 degrees counts as 20.
        if (angle > std::numbers::pi) angle -= std::numbers::pi;
        // The measuring axis is the one lying more nearly across the cursor's direction from the
        // first point. With the axis on X and the cursor at 20 degrees, it turns to Y. It is
        // stored in the plane, and as the cursor now folds to 110 degrees from it, the next call
        // leaves it alone.
        if (angle < std::numbers::pi / 4 || angle > 3 * std::numbers::pi / 4) {
            double turned[3] = {};
            clRotateVector(n, std::numbers::pi / 2, from, turned);
            axis = Get(turned);
            Put(axis, d.m_plane.xDir);
        }
        across = Unit(planeNormal.Cross(axis));
        along = axis;
    } else {
        along = Unit(Sub(p2, p1));
        across = Unit(Get(d.m_plane.normal).Cross(along));
    }
    // For a true length this tilts the plane to contain both points, even if the chosen one does
    // not. From (0, 0, 0) to (3, 0, 4) with normal (0, 0, 1), across is (0, 1, 0) and the new
    // normal (-0.8, 0, 0.6).
    const CCoord normal = Unit(along.Cross(across));
    d.m_vecNormal = CVector(normal);
    d.m_vecDirection = CVector(across);
    if (!IsAlongAxis()) SetPlane(d.m_plane, Mul(Add(p1, p2), 0.5), normal, across);
    CCoord meet;
    if (!RayMeetsPlane(cursor, direction, Get(d.m_plane.origin), normal, meet)) {
        d.m_dValue = 0.0;
        return false;
    }
    CCoord from = p1, to = p2;
    if (IsAlongAxis()) {
        from = ProjectedOnto(p1, Get(d.m_plane.origin), normal);
        to = ProjectedOnto(p2, Get(d.m_plane.origin), normal);
        // The line through the first point along the axis is cut by the line through the second
        // point across it. For (0, 0, 0) and (3, 4, 0) with the axis on X they meet at (3, 0, 0),
        // so the value is 3, not 5.
        double a[6], b[6], out[6] = {};
        Put(from, a), Put(Add(from, along), a + 3);
        Put(to, b), Put(Add(to, across), b + 3);
        clLineLine(a, b, out);
        d.m_dValue = Length(Sub(Get(out), from));
    } else {
        d.m_dValue = Length(Sub(p2, p1));
    }
    if (d.m_dValue <= dbEps) return false;
    double v[3], a[3], b[3];
    Put(meet, v), Put(from, a), Put(to, b);
    d.m_dOffset = clDistLine(v, a, b);
    const CCoord middle = Mul(Add(from, to), 0.5);
    CCoord anchor = Add(middle, Mul(across, d.m_dOffset));
    // The offset is a distance without a side. If the cursor is nearer the middle than the anchor,
    // it lies on the other side, and across, direction and anchor are all reversed together.
    if (Length(Sub(meet, anchor)) > Length(Sub(meet, middle))) {
        across = Mul(across, -1.0);
        d.m_vecDirection = CVector(across);
        anchor = Add(middle, Mul(across, d.m_dOffset));
    }
    d.m_ptOrigin = d.m_ptText = d.m_text.position = anchor;
    d.m_text.text = std::string(ValueText("%.*f", [&] {
        // Converted in a copy, so that m_dValue keeps the model's unit and only the text shows the
        // display unit.
        double shown = d.m_dValue;
        g_cSystemSettings.ToDisplayUnit(shown);
        return shown;
    }()));
    d.m_vecTextDirection = d.m_vecDirection;
    d.m_vecTextNormal = d.m_vecNormal;
    return true;
}
