/*
 * Builds an angle dimension from a vertex, a point on each leg and a position for the arc.
 * NextStep checks each point as its step is passed and keeps the leg points apart from the
 * dimension, because Place moves the dimension's own points onto the arc. Place recomputes
 * everything from the kept legs for each cursor position, and its offset, the arc's radius, tells
 * NextStep whether there is something to add.
 */
#include "AngleDimensionCommand.h"

#include "framework/CommandHost.h"
#include "DimensionGeometry.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "MessageService.h"

#include <cmath>
#include <numbers>

using namespace DimensionGeometry;

namespace {

constexpr int kPointKind = 10;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Reflected through the centre.
CCoord Through(const CCoord& centre, const CCoord& point) { return Sub(Mul(centre, 2.0), point); }




}  // namespace

CAngleDimensionCommand::CAngleDimensionCommand(int id) : CDimensionCommand(id, 4, 2, 3) {}

int CAngleDimensionCommand::OnDocumentChanged(int)
{
    for (CPickArgument& record : m_args) record.SetKind(kPointKind, 0, 0);
    ResetArguments();
    return 1;
}

// Each block runs only when its step is first passed. A refused point lowers the step, which also
// skips the blocks after it and asks for the same point again.
void CAngleDimensionCommand::NextStep(unsigned code)
{
    const int oldStep = m_nStep;
    int step = FindArgumentFor(code);
    CDimension3D& d = m_dimension;
    if (step >= 1 && oldStep < 1) d.m_ptOrigin = PickedPoint(0);
    if (step >= 2 && oldStep < 2) {
        d.m_ptFirst = m_legFirst = PickedPoint(1);
        if (Same(m_legFirst, d.m_ptOrigin)) {
            MessageBeep(1);
            step = 1;
        }
    }
    if (step >= 3 && oldStep < 3) {
        d.m_ptSecond = m_legSecond = PickedPoint(2);
        double u[3], w[3];
        Put(Unit(Sub(m_legFirst, d.m_ptOrigin)), u);
        Put(Unit(Sub(m_legSecond, d.m_ptOrigin)), w);
        // The legs must differ in direction as well as in their points, since their cross product
        // gives the arc's plane.
        if (Same(m_legSecond, m_legFirst) || Same(m_legSecond, d.m_ptOrigin) || clSameVector(u, w) == 1) {
            MessageBeep(1);
            step = 2;
        } else if (m_pView) {
            // Taken once, with the second leg; turning the view later does not change which side
            // Place measures.
            m_viewDirection = VectorToWorkFrame(GetCommandView()->GetViewport()->GetCamera().GetDirection());
        }
    }
    // The result indexes the four prompts, so it has to lie between 0 and 3.
    if (step >= 4) step = AddIfPlaced(d.m_dOffset);
    static const int kPrompts[] = {20883, 20884, 20885, 20852};
    EnterStep(step, kPrompts[step]);
}

bool CAngleDimensionCommand::Place(const CCoord& cursor, const CCoord& direction)
{
    CDimension3D& d = m_dimension;
    const CCoord vertex = d.m_ptOrigin;
    // Restored first, as an earlier call has left these points on its own arc.
    d.m_ptFirst = m_legFirst;
    d.m_ptSecond = m_legSecond;
    const CCoord u1 = Unit(Sub(m_legFirst, vertex)), u2 = Unit(Sub(m_legSecond, vertex));
    d.m_dValue = Angle(u1, u2);
    CCoord normal = Unit(u1.Cross(u2));
    const bool facing = Angle(normal, m_viewDirection) > std::numbers::pi / 2;
    CCoord x;
    if (!RayMeetsPlane(cursor, direction, vertex, normal, x)) {
        // A zero offset keeps the radius of an earlier position from reaching AddIfPlaced.
        d.m_dOffset = 0.0;
        return false;
    }
    const double r = std::hypot(x.x - vertex.x, x.y - vertex.y, x.z - vertex.z);
    d.m_dOffset = r;
    if (r <= dbEps) return false;
    // With legs along x and y from the origin and the cursor at (3, 4, 0), r is 5, the arc runs
    // from (5, 0, 0) to (0, 5, 0) and the text sits near (3.54, 3.54, 0).
    d.m_ptFirst = Add(vertex, Mul(u1, r));
    d.m_ptSecond = Add(vertex, Mul(u2, r));
    double c[3], n[3], s[3], e[3], middle[3] = {};
    Put(vertex, c), Put(normal, n), Put(d.m_ptFirst, s), Put(d.m_ptSecond, e);
    clArcPosition(r, c, n, s, e, 0.5, middle);
    d.m_ptText = Get(middle);
    // Beyond a right angle to the view direction, the rest of the full turn is measured: 90
    // degrees become 270, and the text moves across the vertex.
    if (facing) {
        d.m_dValue = 2 * std::numbers::pi - d.m_dValue;
        d.m_ptText = Through(vertex, d.m_ptText);
        normal = Mul(normal, -1.0);
    }
    d.m_vecNormal = CVector(normal);
    CCoord toText = Unit(Sub(d.m_ptText, vertex));
    // With the cursor on the far side of the vertex the whole arc is mirrored through it; the
    // value stays, as vertical angles are equal.
    if (Angle(toText, Unit(Sub(x, vertex))) > std::numbers::pi / 2) {
        d.m_ptFirst = Through(vertex, d.m_ptFirst);
        d.m_ptSecond = Through(vertex, d.m_ptSecond);
        d.m_ptText = Through(vertex, d.m_ptText);
        toText = Mul(toText, -1.0);
    }
    d.m_vecDirection = CVector(toText);
    d.m_text.position = d.m_ptText;
    d.m_text.text = std::string(ValueText("%.*fﾟ", d.m_dValue * kDegreesPerRadian));
    d.m_vecTextDirection = d.m_vecDirection;
    d.m_vecTextNormal = d.m_vecNormal;
    return true;
}
