/*
 * Turns a dimension's defining points, directions and sizes into line pieces, up to two arcs and a
 * placed label, and draws, copies and stores the result. Rebuild derives all of that geometry from
 * the defining data, and the kind number picks the layout. Draw calls Rebuild itself and empties
 * the pieces afterwards, while DrawGdi and Transform work on whatever pieces are present, so they
 * need a Rebuild before them. Only the defining data and the label are copied and serialized; the
 * pieces and arcs are not.
 */
#include "Lib/Dimension3D.h"

#include "Archive.h"
#include "Cp932.h"
#include "Lib/DisplayTables.h"
#include "Lib/FrameTransform.h"
#include "Lib/GLViewport.h"
#include "KitGeometry.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Index into the view's m_displaySwitches; Draw puts out nothing while that switch is off.
constexpr int kDimensionSwitch = 17;
// The value of GetDisplayMode at which Draw skips dimensions altogether.
constexpr int kHiddenDisplayMode = 8;
constexpr double kDegree = std::numbers::pi / 180.0;

CCoord Add(const CCoord& a, const CCoord& b) { return CCoord(a.x + b.x, a.y + b.y, a.z + b.z); }
CCoord Sub(const CCoord& a, const CCoord& b) { return CCoord(a.x - b.x, a.y - b.y, a.z - b.z); }
CCoord Mul(const CCoord& a, double f) { return CCoord(a.x * f, a.y * f, a.z * f); }
CCoord Of(const CVector& v) { return CCoord(v.x, v.y, v.z); }

// Goes through an array because clUnitVector works in place on three doubles; the argument is a
// copy, so the caller's vector stays as it was.
CCoord Unit(CCoord v)
{
    double values[3] = {v.x, v.y, v.z};
    clUnitVector(values);
    return CCoord(values[0], values[1], values[2]);
}

// The vector turned by the angle about the axis.
CCoord Turned(const CCoord& axis, double angle, const CCoord& v)
{
    const double a[3] = {axis.x, axis.y, axis.z}, in[3] = {v.x, v.y, v.z};
    double out[3] = {};
    clRotateVector(a, angle, in, out);
    return CCoord(out[0], out[1], out[2]);
}

}  // namespace

IMPLEMENT_SERIAL(CDimension3D, CPrimitive, 0)

CDimension3D::Style CDimension3D::newStyle;

// The style is read once, here: a later change to newStyle leaves existing dimensions with the
// sizes they started with. Kind, points and directions keep the defaults from the class.
CDimension3D::CDimension3D()
    : m_bArrowStart(newStyle.arrowStart), m_bArrowEnd(newStyle.arrowEnd), m_dArrowSize(newStyle.arrowSize),
      m_dLegOffset(newStyle.legOffset), m_dHeadOffset(newStyle.headOffset)
{
    m_text.height = newStyle.stringHeight;
    m_text.width = newStyle.stringWidth;
    m_text.alignment = CText::kCentred;
}

CDimension3D::CDimension3D(const CDimension3D& other) : CPrimitive(other)
{
    CopyData(other);
}

// Stands in for the deleted assignment operator. CopyData leaves the primitive part alone, so
// CopyPrimitive has to run as well.
CDimension3D& CDimension3D::Copy(const CDimension3D& source)
{
    CopyPrimitive(source);
    CopyData(source);
    return *this;
}

// Shared by the copy constructor and Copy, so a new defining field has to be added here to reach
// both. The pieces and arcs are left out because Rebuild makes them again from these fields.
void CDimension3D::CopyData(const CDimension3D& other)
{
    m_nKind = other.m_nKind;
    m_bArrowStart = other.m_bArrowStart;
    m_bArrowEnd = other.m_bArrowEnd;
    // The label is a primitive itself, so its primitive part and its text data are copied in two
    // calls.
    m_text.CopyPrimitive(other.m_text);
    m_text.Copy(other.m_text);
    m_ptOrigin = other.m_ptOrigin;
    m_ptFirst = other.m_ptFirst;
    m_ptSecond = other.m_ptSecond;
    m_ptText = other.m_ptText;
    m_vecDirection = other.m_vecDirection;
    m_vecNormal = other.m_vecNormal;
    m_vecTextDirection = other.m_vecTextDirection;
    m_vecTextNormal = other.m_vecTextNormal;
    m_dOffset = other.m_dOffset;
    m_dValue = other.m_dValue;
    m_dArrowSize = other.m_dArrowSize;
    m_dLegOffset = other.m_dLegOffset;
    m_dHeadOffset = other.m_dHeadOffset;
    m_plane = other.m_plane;
    m_bAxisAligned = other.m_bAxisAligned;
}

CPrimitive* CDimension3D::Clone() const { return new CDimension3D(*this); }

int CDimension3D::GetType() const { return PRIM_DIMENSION; }

// Setting ownAttribute is what makes Draw apply the attribute; without it the lines take the GL
// state current at the time. The tables are read without a check and must not be null.
void CDimension3D::TakeDimensionAttribute(const CDisplayTables* displayList)
{
    attribute = displayList->dimensionAttribute;
    ownAttribute = 1;
}

// Adds two strokes from the tip, each the direction turned about m_vecNormal by one of the angles
// in degrees; a sign of -1 points them backwards. With size 50, angles 15 and -15 and a direction
// square to the normal, each stroke ends about 48.3 along the direction and 12.9 to one side.
void CDimension3D::AddArrow(const CCoord& tip, const CCoord& direction, double first, double second, double sign)
{
    const CCoord n = Of(m_vecNormal);
    for (const double angle : {first, second})
        m_pieces.emplace_back(tip, Add(tip, Mul(Turned(n, angle * kDegree, direction), sign * m_dArrowSize)));
}

// Starts from an empty list, so repeated calls don't pile up pieces. A kind without a case, such
// as the initial 0, gives no pieces but still gets its label placed, and the result is 1 either
// way.
int CDimension3D::Rebuild()
{
    m_pieces.clear();
    const CCoord u = Unit(Of(m_vecDirection));
    const CCoord n = Of(m_vecNormal);
    const double leg = m_dLegOffset, head = m_dHeadOffset;
    CCoord first, second;   // the ends of the line the arrowheads sit on
    switch (m_nKind) {
    case 1:
    case 3:
        if (m_nKind == 1 && m_bAxisAligned) {
            // Packed as origin, normal and X direction, three doubles each, for the cl functions.
            double plane[9] = {};
            std::copy_n(m_plane.origin, 3, plane);
            std::copy_n(m_plane.normal, 3, plane + 3);
            std::copy_n(m_plane.xDir, 3, plane + 6);
            // Here m_ptOrigin sets where the dimension line runs: it is projected onto the plane,
            // and the line passes through the result along the plane's X direction. m_dOffset
            // plays no part in this branch.
            const double middle[3] = {m_ptOrigin.x, m_ptOrigin.y, m_ptOrigin.z};
            double on[3] = {};
            clProjPlane(middle, plane, on);
            // Lines as two points each.
            const double line[6] = {on[0], on[1], on[2], on[0] + m_plane.xDir[0], on[1] + m_plane.xDir[1],
                                    on[2] + m_plane.xDir[2]};
            CCoord meets[2], onExtension;
            const CCoord measured[2] = {m_ptFirst, m_ptSecond};
            for (int i = 0; i < 2; ++i) {
                const CCoord start = Add(measured[i], Mul(u, leg));
                // The extension runs from the measured point along u. Where it comes nearest the
                // dimension line gives two points: the first three values are used as the one on
                // the dimension line, the last three as the one on the extension.
                const double extension[6] = {start.x, start.y, start.z, start.x + u.x, start.y + u.y, start.z + u.z};
                double nearest[6] = {};
                clLineLine(line, extension, nearest);
                meets[i] = CCoord(nearest[0], nearest[1], nearest[2]);
                onExtension = CCoord(nearest[3], nearest[4], nearest[5]);
                m_pieces.emplace_back(start, Add(meets[i], Mul(u, head)));
            }
            first = meets[0];
            second = meets[1];
            m_pieces.emplace_back(first, second);
            const double third[3] = {m_ptSecond.x, m_ptSecond.y, m_ptSecond.z};
            // onExtension still holds the value from the last pass of the loop, so it belongs to
            // the second measured point. When that point is off the plane, a short mark of the leg
            // length along the normal is added there.
            if (clOnPlane(third, plane) != 1) {
                const CCoord normal(m_plane.normal[0], m_plane.normal[1], m_plane.normal[2]);
                m_pieces.emplace_back(onExtension, Add(onExtension, Mul(normal, leg)));
            }
        } else {
            // Extension lines start the leg gap away from the measured points and run past the
            // dimension line by the head length. With leg 20, offset 200 and head 20 they span 20
            // to 220 along u, and the dimension line crosses at 200.
            m_pieces.emplace_back(Add(m_ptFirst, Mul(u, leg)), Add(m_ptFirst, Mul(u, m_dOffset + head)));
            m_pieces.emplace_back(Add(m_ptSecond, Mul(u, leg)), Add(m_ptSecond, Mul(u, m_dOffset + head)));
            first = Add(m_ptFirst, Mul(u, m_dOffset));
            second = Add(m_ptSecond, Mul(u, m_dOffset));
            m_pieces.emplace_back(first, second);
        }
        break;
    case 4: {
        // For a radius the leg and head sizes shorten the line instead: with points 100 apart and
        // both sizes 20, it runs from 20 to 80.
        const CCoord d = Unit(Sub(m_ptSecond, m_ptFirst));
        first = Add(m_ptFirst, Mul(d, leg));
        second = Sub(m_ptSecond, Mul(d, head));
        m_pieces.emplace_back(first, second);
        break;
    }
    case 2: {
        // The two sides of the angle run from near the vertex m_ptOrigin to a little past the
        // measured points. The arc has radius m_dOffset, so it meets those points when they lie at
        // that distance from the vertex.
        const CCoord d = Unit(Sub(m_ptFirst, m_ptOrigin));
        const CCoord c = Unit(Sub(m_ptSecond, m_ptOrigin));
        m_pieces.emplace_back(Add(m_ptOrigin, Mul(d, leg)), Add(m_ptFirst, Mul(d, head)));
        m_pieces.emplace_back(Add(m_ptOrigin, Mul(c, leg)), Add(m_ptSecond, Mul(c, head)));
        m_arc1 = CArcPrimitive(0);
        m_arc1.SetCentre(m_ptOrigin);
        m_arc1.SetRadius(m_dOffset);
        m_arc1.SetAxis(n);
        m_arc1.SetStart(m_ptFirst);
        m_arc1.SetEnd(m_ptSecond);
        // Copied before the ends are changed, so that arc 1 keeps the start and arc 2 keeps the
        // end.
        m_arc2 = m_arc1;
        if (HasSecondArc()) {
            // The split point is the first point mirrored through the centre: centre (0,0,0) and
            // first point (100,0,0) give (-100,0,0). Arc 1 ends there and arc 2 starts there.
            const CCoord opposite = Sub(Mul(m_ptOrigin, 2.0), m_ptFirst);
            m_arc1.SetEnd(opposite);
            m_arc2.SetStart(opposite);
        }
        // Angles around 90 degrees from the radius put the strokes 15 degrees either side of the
        // tangent; the signs differ so that the two heads open in opposite directions.
        if (m_bArrowStart) AddArrow(m_ptFirst, d, 75.0, 105.0, 1.0);
        if (m_bArrowEnd) AddArrow(m_ptSecond, c, -105.0, -75.0, 1.0);
        break;
    }
    case 16: {
        const CCoord d = Unit(Sub(m_ptFirst, m_ptOrigin));
        const CCoord start = Add(m_ptOrigin, Mul(d, leg));
        m_pieces.emplace_back(start, m_ptFirst);
        const CCoord t = Unit(Of(m_vecDirection).Cross(n));
        // The line under the note is as long as its text: a length of 6 at character width 40
        // gives 240.
        const double length = Cp932Length(CString(m_text.text)) * m_text.width;
        m_pieces.emplace_back(m_ptFirst, Add(m_ptFirst, Mul(t, length)));
        if (m_bArrowStart) AddArrow(start, d, 15.0, -15.0, 1.0);
        break;
    }
    default: break;
    }
    // Only these kinds set first and second. Both heads use the same direction, and the sign of -1
    // turns the second one back towards the first.
    if (m_nKind == 1 || m_nKind == 3 || m_nKind == 4) {
        const CCoord d = Unit(Sub(m_ptSecond, m_ptFirst));
        if (m_bArrowStart) AddArrow(first, d, 15.0, -15.0, 1.0);
        if (m_bArrowEnd) AddArrow(second, d, 15.0, -15.0, -1.0);
    }
    // The label's plane: X across its up direction and its normal.
    const CCoord up = Of(m_vecTextDirection), normal = Of(m_vecTextNormal);
    // An up direction of (0,1,0) with normal (0,0,1) gives (1,0,0), so the label's X axis runs to
    // the right when seen from the side the normal points to.
    const CCoord across = Unit(up.Cross(normal));
    const double origin[3] = {m_ptText.x, m_ptText.y, m_ptText.z};
    const double x[3] = {across.x, across.y, across.z}, y[3] = {up.x, up.y, up.z}, z[3] = {normal.x, normal.y, normal.z};
    dbMatrix matrix = {};
    clMakeMatrix(origin, x, y, z, matrix, nullptr);
    m_text.placement = CMatrix(matrix);
    m_text.position = m_ptText;
    return 1;
}

void CDimension3D::Draw(CGLViewport* view)
{
    if (!view || view->m_bHideGrid || !view->m_displaySwitches[kDimensionSwitch] ||
        view->GetDisplayMode() == kHiddenDisplayMode)
        return;
    Rebuild();
    // Has to follow Rebuild, which sets the label's placement itself and would overwrite this one.
    if (newStyle.displayMode) view->GetScreenFrameMatrix(m_ptText, m_text.placement);
    if (ownAttribute) {
        // Works on a copy, so the colour changes for printing or a white background never reach
        // the stored attribute. Printing is tested first and wins when both are set.
        CAttribute drawn = attribute;
        CColor& colour = drawn.material.color;
        if (view->m_bPrinting) view->GetDrawColor(colour);
        else if (view->m_bWhiteBackground) colour.r = colour.g = colour.b = 0.0f;
        drawn.ApplyGL(0);
    }
    // The previous state is remembered so that lighting is switched back on only if it was on
    // before.
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    if (lit) glDisable(GL_LIGHTING);
    for (CLine& piece : m_pieces) piece.Draw(view);
    m_pieces.clear();
    m_text.Draw(view);
    if (m_nKind == 2) {
        m_arc1.Draw(view);
        if (HasSecondArc()) m_arc2.Draw(view);
    }
    if (lit) glEnable(GL_LIGHTING);
}

// Draws the pieces and arcs but not the label. Draw leaves the piece list empty, so Rebuild has to
// be called after it and before this.
void CDimension3D::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    for (CLine& piece : m_pieces) piece.DrawGdi(frame, dc, view);
    if (m_nKind != 2) return;
    m_arc1.DrawGdi(frame, dc, view);
    if (HasSecondArc()) m_arc2.DrawGdi(frame, dc, view);
}

// Moves the built geometry and the label, not the defining points. The next Rebuild starts again
// from those points and replaces the pieces, the label's position and its placement.
void CDimension3D::Transform(const CFrameTransform* frame)
{
    for (CLine& piece : m_pieces) piece.Transform(frame);
    m_arc1.Transform(frame);
    m_arc2.Transform(frame);
    m_text.Transform(frame);
}

// Reading and writing must keep the same order, since the fields carry no tags. The pointer lists
// below fix that order for both directions.
void CDimension3D::Serialize(CArchive& ar)
{
    CPrimitive::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nKind;
    else
        ar >> m_nKind;
    m_text.Serialize(ar);
    if (ar.IsStoring())
        ar << m_bArrowStart << m_bArrowEnd;
    else
        ar >> m_bArrowStart >> m_bArrowEnd;
    for (CCoord* point : {&m_ptOrigin, &m_ptFirst, &m_ptSecond, &m_ptText})
        point->Serialize(ar);
    for (CVector* direction : {&m_vecDirection, &m_vecNormal, &m_vecTextDirection, &m_vecTextNormal})
        direction->Serialize(ar);
    for (double* size : {&m_dOffset, &m_dValue, &m_dArrowSize, &m_dLegOffset, &m_dHeadOffset}) {
        if (ar.IsStoring())
            ar << *size;
        else
            ar >> *size;
    }
    if (ar.IsStoring()) {
        ar << m_bAxisAligned;
        return;
    }
    ar >> m_bAxisAligned;
    // The plane is not stored: it follows from the measured point, the offset direction and the normal.
    if (m_bAxisAligned) {
        // The points and directions are already loaded at this point, which this step relies on.
        // The X direction is u cross n: u (0,1,0) and n (0,0,1) give (1,0,0). It has unit length
        // only if u and n are unit vectors at right angles.
        const CVector& u = m_vecDirection;
        const CVector& n = m_vecNormal;
        const double origin[3] = {m_ptFirst.x, m_ptFirst.y, m_ptFirst.z};
        const double normal[3] = {n.x, n.y, n.z};
        const CCoord cross = CCoord(u).Cross(CCoord(n));
        const double xDir[3] = {cross.x, cross.y, cross.z};
        std::copy_n(origin, 3, m_plane.origin);
        std::copy_n(normal, 3, m_plane.normal);
        std::copy_n(xDir, 3, m_plane.xDir);
    }
}
