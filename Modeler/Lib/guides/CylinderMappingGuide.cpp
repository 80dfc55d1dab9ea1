/*
 * Shows and edits a cylindrical mapping: a cylinder with one tile of the mapping outlined on its
 * surface. Rebuild turns the parameters into lines and arcs, and Draw names each piece by its
 * index, so the order of creation in Rebuild defines the handle numbers used everywhere else.
 * BeginDrag picks the handle and the side of the cylinder and records where the tile was grabbed;
 * Drag then changes the parameters from the new ray. The pieces keep their old shape until Rebuild
 * runs again.
 */
#include "Lib/CylinderMappingGuide.h"

#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"
#include "KernelTolerance.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180.0;

bool OnTile(int handle) { return handle == 4 || handle == 5 || handle == 6 || (handle >= 11 && handle <= 16); }

}  // namespace

CCylinderMappingGuide& CCylinderMappingGuide::Copy(const CCylinderMappingGuide& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    height = source.height;
    axisAzimuth = source.axisAzimuth;
    axisElevation = source.axisElevation;
    referenceAzimuth = source.referenceAzimuth;
    referenceElevation = source.referenceElevation;
    topOffset = source.topOffset;
    turnsPerTile = source.turnsPerTile;
    tileHeight = source.tileHeight;
    return *this;
}

CPrimitive* CCylinderMappingGuide::Clone() const { return new CCylinderMappingGuide(*this); }
int CCylinderMappingGuide::GetType() const { return PRIM_CYLINDER; }

COrientedFrame CCylinderMappingGuide::Frame() const
{
    return BuildOrientedFrame(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
}

// Lines are numbered first and arcs continue after them. A cylinder with height has nine lines, 0
// to 8, so its base circle is 9 and its top circle 10.
void CCylinderMappingGuide::Draw(CGLViewport* view)
{
    const int lineCount = int(pieces.lines.size());
    for (int i = 0; i < lineCount; ++i) {
        glPushName(GLuint(i));
        pieces.lines[std::size_t(i)].Draw(view);
        glPopName();
    }
    for (std::size_t i = 0; i < pieces.arcs.size(); ++i) {
        glPushName(GLuint(lineCount + int(i)));
        pieces.arcs[i].Draw(view);
        glPopName();
    }
}

void CCylinderMappingGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    if (highlighting)
        DrawMarker(frame, dc, view);
    else
        pieces.DrawGdi(frame, dc, view);
}

void CCylinderMappingGuide::Transform(const CFrameTransform* frame) { pieces.Transform(frame); }

// Adding, removing or reordering a piece here shifts the handle numbers that OnTile, DragPoint,
// Drag and DrawMarker test.
int CCylinderMappingGuide::Rebuild()
{
    pieces.Clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double r = radius, h = height;
    const auto at = [&](double angle, double z) {
        return f.Point(c, r * std::cos(angle * kRadiansPerDegree), r * std::sin(angle * kRadiansPerDegree), z);
    };
    const CCoord axis = CCoord(f.Vector(0, 0, 1));
    pieces.AddArc(c, axis, r, at(0, 0), at(90, 0));
    // A flat cylinder is just its base circle, which then gets number 0 and so moves the guide
    // like handles 0 to 3.
    if (std::fabs(h) <= dbEps)
        return 1;
    for (double phi : {0.0, 90.0, 180.0, 270.0})
        pieces.AddLine(at(phi, 0), at(phi, h));
    pieces.AddArc(f.Point(c, 0, 0, h), axis, r, at(0, h), at(90, h));
    const double theta = double(turnsPerTile) * 360.0;
    const double upper = h - topOffset, lower = h - topOffset - tileHeight, middle = h - topOffset - tileHeight / 2.0;
    // Each ring is made of two halves, so the ends of an arc stay apart even for a full turn: with
    // turnsPerTile 1 they run 0 to 180 and 180 to 360 degrees.
    for (double z : {upper, lower, middle}) {
        pieces.AddArc(f.Point(c, 0, 0, z), axis, r, at(0, z), at(theta / 2, z), 0);
        pieces.AddArc(f.Point(c, 0, 0, z), axis, r, at(theta / 2, z), at(theta, z), 0);
    }
    pieces.AddLine(at(0, upper), at(0, lower));
    pieces.AddLine(at(theta, upper), at(theta, lower));
    pieces.AddLine(at(theta / 2, upper), at(theta / 2, lower));
    pieces.AddLine(at(0, 0), c);
    pieces.AddLine(f.Point(c, 0, 0, h), c);
    return 1;
}

// A tile handle wins over any other hit, whatever its place in the list: hits 10 and 11 give 11.
// No hit gives -1, which matches no handle.
int CCylinderMappingGuide::HandleFromHit(const CIdArray& hits)
{
    if (hits.GetSize() == 0)
        return -1;
    for (int i = 0; i < hits.GetSize(); ++i)
        if (OnTile(hits.GetAt(i).entity))
            return hits.GetAt(i).entity;
    return hits.GetAt(0).entity;
}

double CCylinderMappingGuide::AngleOfPoint(const CCoord& point) const
{
    const COrientedFrame f = Frame();
    double azimuth = 0.0, elevation = 0.0;
    AnglesInFrame(ToVector(point.Minus(centre)), f.x, f.y, f.z, azimuth, elevation);
    return azimuth;
}

// Coordinates in the guide's frame measured from the centre of the top, so z is negative below it.
// With topOffset 2 the tile's upper edge lies at z = -2.
CCoord CCylinderMappingGuide::WorldToTop(const CCoord& point) const
{
    const COrientedFrame f = Frame();
    const CVector3f offset = ToVector(point.Minus(f.Point(centre, 0, 0, height)));
    return CCoord(offset.Dot(f.x), offset.Dot(f.y), offset.Dot(f.z));
}

// dragMode, 0 or 1, selects which crossing of the ray is used. It stays fixed during a drag, so
// the point does not jump to the other side of the cylinder. False when the ray has no such
// crossing.
bool CCylinderMappingGuide::RayToCylinder(const CLine& ray, CCoord& out) const
{
    CCoord points[2];
    const int count = ::RayToCylinder(ray, centre, AngleDirectionDouble(axisAzimuth, axisElevation), radius, points);
    if (count <= dragMode)
        return false;
    out = points[dragMode];
    return true;
}

// Handle 7 swings the reference in the plane across the axis; handle 8 tilts the axis in the plane
// that holds both axis and reference.
bool CCylinderMappingGuide::RayToTurnPlane(const CLine& ray, CCoord& out) const
{
    const CVector3f a = AngleDirection(axisAzimuth, axisElevation);
    const CVector3f normal = activeHandle == 7 ? a : a.Cross(AngleDirection(referenceAzimuth, referenceElevation));
    return RayToPlane(ray, centre, CCoord(normal), out);
}

CCoord CCylinderMappingGuide::DragPoint(const CLine& ray, const CCoord& cursor)
{
    const int h = activeHandle;
    if ((h >= 0 && h <= 3) || h == 9 || h == 10) {
        dragMode = 0;
        return cursor;
    }
    CCoord point;
    if (h == 7 || h == 8) {
        dragMode = 0;
        RayToTurnPlane(ray, point);
        return point;
    }
    if (!OnTile(h))
        return point;
    const double theta = double(turnsPerTile) * 360.0;
    // How far a crossing lies from the grabbed piece, in degrees for the side edges and middle
    // line and in model units for the rings. The two crossings are compared for one handle only,
    // so the units never mix.
    const auto distance = [&](const CCoord& q) {
        const double angle = AngleOfPoint(q);
        const double z = WorldToTop(q).z;
        switch (h) {
        case 4: return double(std::abs(AngleDifference(angle, 0.0)));
        case 5: return double(std::abs(AngleDifference(angle, theta)));
        case 6: return double(std::abs(AngleDifference(angle, theta / 2)));
        case 11:
        case 12: return std::fabs(z + topOffset);
        case 13:
        case 14: return std::fabs(z + topOffset + tileHeight);
        default: return std::fabs(z + topOffset + tileHeight / 2.0);
        }
    };
    dragMode = 0;
    CCoord first, second;
    const bool hasFirst = RayToCylinder(ray, first);
    dragMode = 1;
    const bool hasSecond = RayToCylinder(ray, second);
    if (hasSecond && distance(second) < distance(first))
        return second;
    dragMode = 0;
    return hasFirst ? first : CCoord();
}

int CCylinderMappingGuide::BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor)
{
    activeHandle = HandleFromHit(hits);
    dragPoint = cursor;
    // Called for its effect on dragMode, which the RayToCylinder calls below and in Drag depend
    // on.
    DragPoint(ray, cursor);
    if (activeHandle == 6 || activeHandle == 15 || activeHandle == 16) {
        CCoord grabbed;
        if (RayToCylinder(ray, grabbed))
            grabAngle = AngleOfPoint(grabbed);
        // The depth of the grabbed point below the tile's upper edge: 5 below the top with
        // topOffset 2 gives 3. Dragging to 6 below the top then sets topOffset to 3.
        grabDepth = -WorldToTop(grabbed).z - topOffset;
    }
    return 1;
}

// Drops the part of the point's offset that runs along the axis, so the reference points straight
// out from the axis towards it.
void CCylinderMappingGuide::ReferenceTowards(const CCoord& point)
{
    const CVector3f a = AngleDirection(axisAzimuth, axisElevation);
    const CVector3f p = ToVector(point);
    const CVector3f across = p.OffsetFromLine(a, ToVector(centre));
    AnglesOfDirection(across, referenceAzimuth, referenceElevation);
}

int CCylinderMappingGuide::Drag(UINT, CLine ray, CCoord cursor)
{
    const int h = activeHandle;
    const double theta = double(turnsPerTile) * 360.0;
    if ((h >= 0 && h <= 3) || h == 9 || h == 10) {
        // Moves by the step since the last call, so dragPoint must advance with it or the steps
        // would add up twice.
        centre = centre.Plus(cursor.Minus(dragPoint));
        dragPoint = cursor;
        return 1;
    }
    if (h == 7 || h == 8) {
        CCoord point;
        if (!RayToTurnPlane(ray, point))
            return 1;
        double azimuth = 0.0, elevation = 0.0;
        AnglesOfDirection(ToVector(point.Minus(centre)), azimuth, elevation);
        // The direction just dragged is held and the other one is squared to it, keeping the
        // frame's axes perpendicular.
        if (h == 7) {
            referenceAzimuth = azimuth;
            referenceElevation = elevation;
            SquareAxisToReference();
        } else {
            axisAzimuth = azimuth;
            axisElevation = elevation;
            SquareReferenceToAxis();
        }
        return 1;
    }
    CCoord q;
    if (!OnTile(h) || !RayToCylinder(ray, q))
        return 1;
    switch (h) {
    case 4:
        // The far edge stays put: with theta 90, dragging the near edge to 30 leaves 60 degrees, a
        // sixth of a turn. This must precede ReferenceTowards, which moves the zero that
        // AngleOfPoint measures from.
        turnsPerTile = float(CounterClockwiseAngle(theta, AngleOfPoint(q)) / 360.0);
        ReferenceTowards(q);
        SquareAxisToReference();
        break;
    case 5:
        turnsPerTile = float(CounterClockwiseAngle(AngleOfPoint(q), 0.0) / 360.0);
        break;
    case 6:
    case 15:
    case 16: {
        CVector3f turned = ToVector(q);
        // Turning back by the grab angle keeps the grabbed spot under the cursor; otherwise the
        // tile's near edge would jump to it.
        turned.RotateAbout(-grabAngle, AngleDirection(axisAzimuth, axisElevation), ToVector(centre));
        ReferenceTowards(CCoord(turned));
        SquareAxisToReference();
        topOffset = -WorldToTop(q).z - grabDepth;
        break;
    }
    case 11:
    case 12: {
        const double upper = -WorldToTop(q).z;
        // Uses the old topOffset, so it comes before the assignment. The lower edge holds still:
        // offset 2 and height 4 with the upper edge dragged to 3 give height 3, still ending at 6.
        tileHeight = float(tileHeight - (upper - topOffset));
        topOffset = upper;
        break;
    }
    default:   // 13, 14
        tileHeight = float(-WorldToTop(q).z - topOffset);
        break;
    }
    return 1;
}

void CCylinderMappingGuide::SquareAxisToReference()
{
    SquareTo(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
}

void CCylinderMappingGuide::SquareReferenceToAxis()
{
    SquareTo(referenceAzimuth, referenceElevation, axisAzimuth, axisElevation);
}

// The arrows show what the active handle can do: move freely, turn about an axis, slide along the
// axis, or both turn and slide for the tile's middle pieces. Without a view the arrow length is 0.
void CCylinderMappingGuide::DrawMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    const int h = activeHandle;
    const double s = view ? view->ScreenExtentToModel(0.2, 1) : 0.0;
    const CCoord& d = dragPoint;
    const CCoord axis = AngleDirectionDouble(axisAzimuth, axisElevation);
    const CCoord z = CCoord(Frame().z);
    const CCoord alongZ[2] = {d.Plus(z.Times(s)), d.Minus(z.Times(s))};
    if ((h >= 0 && h <= 3) || h == 9 || h == 10) {
        const CCoord ends[6] = {d.Plus(CCoord(s, 0, 0)), d.Plus(CCoord(0, s, 0)), d.Plus(CCoord(0, 0, s)),
                                d.Minus(CCoord(s, 0, 0)), d.Minus(CCoord(0, s, 0)), d.Minus(CCoord(0, 0, s))};
        DrawArrowLines(frame, dc, view, d, ends, 6);
    } else if (h == 4 || h == 5 || h == 7) {
        DrawTurningArrows(frame, dc, view, d, axis, centre);
    } else if (h == 6 || h == 15 || h == 16) {
        DrawTurningArrows(frame, dc, view, d, axis, centre);
        DrawArrowLines(frame, dc, view, d, alongZ, 2);
    } else if (h == 8) {
        DrawTurningArrows(frame, dc, view, d, axis.Cross(AngleDirectionDouble(referenceAzimuth, referenceElevation)),
                          centre);
    } else if (h >= 11 && h <= 14) {
        DrawArrowLines(frame, dc, view, d, alongZ, 2);
    }
}
