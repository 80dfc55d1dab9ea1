#include "Lib/SphereMappingGuide.h"

#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace

CSphereMappingGuide& CSphereMappingGuide::Copy(const CSphereMappingGuide& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    arcs = source.arcs;
    axisAzimuth = source.axisAzimuth;
    axisElevation = source.axisElevation;
    referenceAzimuth = source.referenceAzimuth;
    referenceElevation = source.referenceElevation;
    longitudeScale = source.longitudeScale;
    latitudeScale = source.latitudeScale;
    return *this;
}

CPrimitive* CSphereMappingGuide::Clone() const { return new CSphereMappingGuide(*this); }
int CSphereMappingGuide::GetType() const { return PRIM_SPHERE; }

COrientedFrame CSphereMappingGuide::Frame() const
{
    return BuildOrientedFrame(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
}

void CSphereMappingGuide::Draw(CGLViewport* view)
{
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        glPushName(GLuint(i));
        arcs[i].Draw(view);
        glPopName();
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
        // Numbering runs on from the arcs: after Rebuild has made 12 of them, the two lines get
        // names 12 and 13.
        glPushName(GLuint(arcs.size() + j));
        lines[j].Draw(view);
        glPopName();
    }
}

void CSphereMappingGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    // While highlighting, the marker of the active handle replaces the whole wire drawing.
    if (highlighting) {
        DrawMarker(frame, dc, view);
        return;
    }
    for (CArcPrimitive& arc : arcs)
        arc.DrawGdi(frame, dc, view);
    for (CLine& line : lines)
        line.DrawGdi(frame, dc, view);
}

void CSphereMappingGuide::Transform(const CFrameTransform* frame)
{
    // Moves the wires only; centre, radius and angles stay, and dragging works with those.
    for (CArcPrimitive& arc : arcs)
        arc.Transform(frame);
    for (CLine& line : lines)
        line.Transform(frame);
}

int CSphereMappingGuide::Rebuild()
{
    arcs.clear();
    lines.clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double r = radius;
    // The sphere point at a longitude about the axis and an elevation (90 the bottom pole).
    const auto at = [&](double longitude, double elevation) {
        CVector3f local(float(r), 0.0f, 0.0f);
        local.Rotate(longitude, elevation);
        return f.Point(c, local.x, local.y, local.z);
    };
    const auto addArc = [&](const CCoord& middle, const CCoord& axis, double arcRadius, const CCoord& start,
                            const CCoord& end, int full) {
        CArcPrimitive arc(full);
        arc.SetCentre(middle);
        arc.SetAxis(axis);
        arc.SetRadius(arcRadius);
        arc.SetStart(start);
        arc.SetEnd(end);
        arcs.push_back(arc);
    };
    // Arcs 0 to 2. Changing the order of the addArc calls would renumber the handles that the drag
    // code tests for.
    addArc(c, CCoord(f.z), r, f.Point(c, r, 0, 0), f.Point(c, 0, r, 0), 1);
    addArc(c, CCoord(f.y), r, f.Point(c, 0, 0, r), f.Point(c, r, 0, 0), 1);
    addArc(c, CCoord(f.x), r, f.Point(c, 0, r, 0), f.Point(c, 0, 0, r), 1);
    const double u = longitudeScale, v = latitudeScale;
    // Longitude scale 1 covers 360 degrees, latitude scale 1 covers 180. With u = 0.5 the patch
    // has its start, middle and end meridians at 0, 90 and 180.
    const double longitudes[3] = {0.0, 180.0 * u, 360.0 * u};
    // Top edge, middle and bottom of the patch: v = 0.5 gives elevations 0, 45 and 90. Each is
    // split at the middle meridian, which makes handles 3 and 4, 5 and 6, 7 and 8.
    for (double e : {90.0 - 180.0 * v, 90.0 - 90.0 * v, 90.0}) {
        // Elevation counts downwards, hence the minus sign: at 90 the level is -r and the ring
        // radius practically 0, the bottom pole.
        const double level = r * std::sin(-e * kRadiansPerDegree), ring = r * std::cos(-e * kRadiansPerDegree);
        const CCoord middle = f.Point(c, 0, 0, level);
        addArc(middle, CCoord(f.z), ring, at(longitudes[0], e), at(longitudes[1], e), 0);
        addArc(middle, CCoord(f.z), ring, at(longitudes[1], e), at(longitudes[2], e), 0);
    }
    for (double longitude : longitudes) {
        // Normal of the meridian's plane, a quarter turn ahead of its longitude; longitude 0 gives
        // the frame's y. The three meridians become handles 9 to 11.
        const CVector3f meridianAxis = f.Vector(-std::sin(longitude * kRadiansPerDegree),
                                                std::cos(longitude * kRadiansPerDegree), 0);
        addArc(c, CCoord(meridianAxis), r, at(longitude, 90.0 - 180.0 * v), at(longitude, 90.0), 0);
    }
    lines.emplace_back(f.Point(c, r, 0, 0), c);
    lines.emplace_back(f.Point(c, 0, 0, r), c);
    return 1;
}

int CSphereMappingGuide::HandleFromHit(const CIdArray& hits)
{
    if (hits.GetSize() == 0)
        return -1;
    // A patch arc wins over whatever was hit before it, as great circles can lie on top of the
    // patch edges: hits 0 and 9 give 9. Without a patch arc the first hit counts.
    for (int i = 0; i < hits.GetSize(); ++i) {
        const int index = hits.GetAt(i).entity;
        if (index >= 3 && index <= 11)
            return index;
    }
    return hits.GetAt(0).entity;
}

void CSphereMappingGuide::AngleOfPoint(const CCoord& point, double& longitude, double& elevation) const
{
    const COrientedFrame f = Frame();
    AnglesInFrame(ToVector(point.Minus(centre)), f.x, f.y, f.z, longitude, elevation);
}

bool CSphereMappingGuide::RayToSphere(const CLine& ray, CCoord& out) const
{
    CCoord points[2];
    // The leading :: is needed, because the member of the same name hides the free function.
    const int count = ::RayToSphere(ray, centre, radius, points);
    // dragMode is the index of the wanted intersection, so one hit is enough for mode 0 but not
    // for mode 1. On failure out stays untouched.
    if (count <= dragMode)
        return false;
    out = points[dragMode];
    return true;
}

bool CSphereMappingGuide::RayToTurnPlane(const CLine& ray, CCoord& out) const
{
    const CVector3f a = AngleDirection(axisAzimuth, axisElevation);
    // Handle 12 turns the reference about the axis, so its plane is square to the axis. Handle 13
    // tilts the axis within the plane of axis and reference.
    const CVector3f normal = activeHandle == 12 ? a : a.Cross(AngleDirection(referenceAzimuth, referenceElevation));
    return RayToPlane(ray, centre, CCoord(normal), out);
}

CCoord CSphereMappingGuide::DragPoint(const CLine& ray, const CCoord& cursor)
{
    const int h = activeHandle;
    if (h >= 0 && h <= 2) {
        dragMode = 0;
        return cursor;
    }
    CCoord point;
    if (h == 12 || h == 13) {
        dragMode = 0;
        RayToTurnPlane(ray, point);
        return point;
    }
    if (h < 3 || h > 11)
        return point;
    CCoord first, second;
    // RayToSphere reads dragMode, so it is set before each call to fetch the first and then the
    // second intersection.
    dragMode = 0;
    RayToSphere(ray, first);
    dragMode = 1;
    if (!RayToSphere(ray, second)) {
        dragMode = 0;
        return first;
    }
    const double u = longitudeScale, v = latitudeScale;
    // Angle between a candidate point and the grabbed arc: elevation for the parallels 3 to 8,
    // longitude for the meridians 9 to 11.
    const auto value = [&](const CCoord& p) {
        double longitude = 0.0, elevation = 0.0;
        AngleOfPoint(p, longitude, elevation);
        if (h <= 8) {
            const double latitude = h <= 4 ? 90.0 - 180.0 * v : h <= 6 ? 90.0 - 90.0 * v : 90.0;
            return std::abs(AngleDifference(elevation, latitude));
        }
        const double piece = h == 9 ? 0.0 : h == 10 ? 180.0 * u : 360.0 * u;
        return std::abs(AngleDifference(longitude, piece));
    };
    // The candidate nearer to the arc decides which side the drag stays on; a tie goes to the
    // first.
    dragMode = value(second) < value(first) ? 1 : 0;
    return dragMode ? second : first;
}

int CSphereMappingGuide::BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor)
{
    // Must be set before DragPoint, which reads it. That call is made for the dragMode it leaves
    // behind; its returned point is not used.
    activeHandle = HandleFromHit(hits);
    dragPoint = cursor;
    DragPoint(ray, cursor);
    return 1;
}

void CSphereMappingGuide::ReferenceTowards(const CVector3f& point)
{
    // Takes the point's offset from the axis line through the centre as the new reference
    // direction, then squares the axis to it.
    const CVector3f across = point.OffsetFromLine(AngleDirection(axisAzimuth, axisElevation), ToVector(centre));
    AnglesOfDirection(across, referenceAzimuth, referenceElevation);
    SquareAxisToReference();
}

void CSphereMappingGuide::TurnAxisTo(const CCoord& point)
{
    double azimuth = 0.0, elevation = 0.0;
    AnglesOfDirection(ToVector(point.Minus(centre)), azimuth, elevation);
    // The dragged direction is taken over as it is, and the other one is then squared to it.
    if (activeHandle == 12) {
        referenceAzimuth = azimuth;
        referenceElevation = elevation;
        SquareAxisToReference();
    } else if (activeHandle == 13) {
        axisAzimuth = azimuth;
        axisElevation = elevation;
        SquareReferenceToAxis();
    }
}

int CSphereMappingGuide::Drag(UINT, CLine ray, CCoord cursor)
{
    const int h = activeHandle;
    if (h >= 0 && h <= 2) {
        // Adds the movement since the last call; dragPoint has to move along, or earlier steps
        // would be added again.
        centre = centre.Plus(cursor.Minus(dragPoint));
        dragPoint = cursor;
        return 1;
    }
    if (h == 12 || h == 13) {
        CCoord point;
        if (RayToTurnPlane(ray, point))
            TurnAxisTo(point);
        return 1;
    }
    // Handles 5 to 8, and -1 for no hit, change nothing.
    if (h != 3 && h != 4 && (h < 9 || h > 11))
        return 1;
    CCoord p;
    // A ray that misses the chosen intersection keeps the last values.
    if (!RayToSphere(ray, p))
        return 1;
    double longitude = 0.0, elevation = 0.0;
    AngleOfPoint(p, longitude, elevation);
    switch (h) {
    case 3:
    case 4:
        // Inverts the top edge's elevation of 90 - 180 * v: a point at elevation 0 is 90 degrees
        // from the bottom pole and gives 0.5.
        latitudeScale = float(AngleDistance(90.0 - elevation, 0.0)) * 0.0055555557f;
        break;
    case 9:
        // The end meridian keeps its place while the start moves: from scale 0.5, a drag to
        // longitude 30 leaves 150 degrees, about 0.417. The reference then turns to the new start.
        longitudeScale = float(CounterClockwiseAngle(360.0 * longitudeScale, longitude)) * 0.0027777778f;
        ReferenceTowards(ToVector(p));
        break;
    case 10: {
        CVector3f turned = ToVector(p);
        // The middle meridian lies 180 * scale past the reference, so the point is turned back by
        // that much. At scale 0.5 a drag to longitude 100 puts the reference at 10, and the width
        // stays.
        turned.RotateAbout(-180.0 * longitudeScale, AngleDirection(axisAzimuth, axisElevation), ToVector(centre));
        ReferenceTowards(turned);
        break;
    }
    default:   // 11
        // The start stays and the end follows the point: longitude 90 gives 0.25.
        longitudeScale = float(CounterClockwiseAngle(longitude, 0.0)) * 0.0027777778f;
        break;
    }
    return 1;
}

void CSphereMappingGuide::SquareReferenceToAxis()
{
    SquareTo(referenceAzimuth, referenceElevation, axisAzimuth, axisElevation);
}

void CSphereMappingGuide::SquareAxisToReference()
{
    SquareTo(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
}

void CSphereMappingGuide::DrawMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    const int h = activeHandle;
    const CCoord& d = dragPoint;
    const CVector3f a = AngleDirection(axisAzimuth, axisElevation);
    const CVector3f u = AngleDirection(referenceAzimuth, referenceElevation);
    if (h >= 0 && h <= 2) {
        // Without a view the arrows get length 0 and shrink to the drag point.
        const double s = view ? view->ScreenExtentToModel(0.2, 1) : 0.0;
        const CCoord ends[6] = {d.Plus(CCoord(s, 0, 0)), d.Plus(CCoord(0, s, 0)), d.Plus(CCoord(0, 0, s)),
                                d.Minus(CCoord(s, 0, 0)), d.Minus(CCoord(0, s, 0)), d.Minus(CCoord(0, 0, s))};
        DrawArrowLines(frame, dc, view, d, ends, 6);
    } else if (h == 3 || h == 4) {
        // Normal of the meridian plane through the drag point, about which a latitude drag turns.
        // It is zero for a point on the axis and then can't be normalized.
        CVector3f k = ToVector(d.Minus(centre)).Cross(a);
        if (!k.IsZero())
            k.Normalize();
        DrawTurningArrows(frame, dc, view, d, CCoord(k), centre);
    } else if ((h >= 9 && h <= 11) || h == 12) {
        DrawTurningArrows(frame, dc, view, d, CCoord(a), centre);
    } else if (h == 13) {
        // Same normal as RayToTurnPlane uses for this handle, so the arrows show the turn that
        // Drag makes.
        DrawTurningArrows(frame, dc, view, d, CCoord(a.Cross(u)), centre);
    }
}
