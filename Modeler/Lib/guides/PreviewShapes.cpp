/*
 * Builds the wire previews of cones, cylinders and spheres from arcs and straight lines held in a
 * CWirePieces. Rebuild clears the pieces and makes them anew from the shape's parameters, so a
 * changed parameter shows only after the next Rebuild. Draw, DrawGdi and Transform work on the
 * finished pieces alone. Transform therefore moves the wires but leaves centre, radii and angles
 * as they were, and a later Rebuild drops its effect.
 */
#include "Lib/PreviewShapes.h"

#include "KernelTolerance.h"

#include <cmath>

// ---- Pieces --------------------------------------------------------------------------------------------------------

void CWirePieces::Clear()
{
    arcs.clear();
    lines.clear();
}

void CWirePieces::Draw(CGLViewport* view)
{
    for (CArcPrimitive& arc : arcs)
        arc.Draw(view);
    for (CLine& line : lines)
        line.Draw(view);
}

void CWirePieces::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    for (CArcPrimitive& arc : arcs)
        arc.DrawGdi(frame, dc, view);
    for (CLine& line : lines)
        line.DrawGdi(frame, dc, view);
}

void CWirePieces::Transform(const CFrameTransform* frame)
{
    // Changes the stored pieces in place, so a second call with the same frame applies it on top
    // of the first.
    for (CArcPrimitive& arc : arcs)
        arc.Transform(frame);
    for (CLine& line : lines)
        line.Transform(frame);
}

void CWirePieces::AddArc(const CCoord& centre, const CCoord& axis, double radius, const CCoord& start,
                         const CCoord& end, int fullCircle)
{
    // The arc is filled in completely before push_back, because the vector stores a copy.
    CArcPrimitive arc(fullCircle);
    arc.SetCentre(centre);
    arc.SetAxis(axis);
    arc.SetRadius(radius);
    arc.SetStart(start);
    arc.SetEnd(end);
    arcs.push_back(arc);
}

void CWirePieces::AddLine(const CCoord& from, const CCoord& to) { lines.emplace_back(from, to); }

// ---- Shapes --------------------------------------------------------------------------------------------------------

void CWireShape::Draw(CGLViewport* view)
{
    // Has to come before the pieces so that they draw with this shape's own attribute; DrawGdi
    // makes no such call and hands the dc on as it got it.
    ApplyOwnAttribute();
    pieces.Draw(view);
}

void CWireShape::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) { pieces.DrawGdi(frame, dc, view); }
void CWireShape::Transform(const CFrameTransform* frame) { pieces.Transform(frame); }

// ---- Cone ----------------------------------------------------------------------------------------------------------

CConePreview& CConePreview::Copy(const CConePreview& source)
{
    // A parameter left out of this list would keep the target's old value after a copy.
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    height = source.height;
    ringCount = source.ringCount;
    divideNumber = source.divideNumber;
    return *this;
}

CPrimitive* CConePreview::Clone() const { return new CConePreview(*this); }

int CConePreview::Rebuild()
{
    pieces.Clear();
    const double x = centre.x, y = centre.y, z = centre.z;
    // A radius2 of 0 or less counts as 0 and gives a pointed cone: with radius2 = -1 and h = 5 the
    // four side lines all end at (x, y, z + 5).
    const double r1 = radius1, r2 = radius2 > 0.0 ? radius2 : 0.0, h = height;
    const CCoord up(0.0, 0.0, 1.0);
    pieces.AddArc(centre, up, r1, CCoord(x + r1, y, z), CCoord(x, y + r1, z));
    pieces.AddLine(CCoord(x + r1, y, z), CCoord(x + r2, y, z + h));
    pieces.AddLine(CCoord(x, y + r1, z), CCoord(x, y + r2, z + h));
    pieces.AddLine(CCoord(x - r1, y, z), CCoord(x - r2, y, z + h));
    pieces.AddLine(CCoord(x, y - r1, z), CCoord(x, y - r2, z + h));
    // A pointed cone gets no top circle, which would have radius 0.
    if (radius2 > 0.0)
        pieces.AddArc(CCoord(x, y, z + h), up, r2, CCoord(x + r2, y, z + h), CCoord(x, y + r2, z + h));
    return 1;
}

int CConePreview::GetType() const { return PRIM_CONE; }

// ---- Cylinder ------------------------------------------------------------------------------------------------------

CCylinderPreview& CCylinderPreview::Copy(const CCylinderPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    height = source.height;
    axisElevation = source.axisElevation;
    axisAzimuth = source.axisAzimuth;
    referenceAzimuth = source.referenceAzimuth;
    referenceElevation = source.referenceElevation;
    return *this;
}

CPrimitive* CCylinderPreview::Clone() const { return new CCylinderPreview(*this); }


COrientedFrame CCylinderPreview::Frame() const
{
    // Works the frame out from the four angles at each call, so nothing has to be kept in step
    // when an angle changes.
    return BuildOrientedFrame(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
}

int CCylinderPreview::Rebuild()
{
    pieces.Clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double r = radius, h = height;
    const CCoord axis = CCoord(f.Vector(0, 0, 1));
    pieces.AddArc(c, axis, r, f.Point(c, r, 0, 0), f.Point(c, 0, r, 0));
    // A height within dbEps of 0 leaves the base circle alone, since the sides would have no
    // length and the top would fall on the base. A negative height passes the test and builds
    // against the axis direction.
    if (std::fabs(h) > dbEps) {
        // Offsets in the frame's own x and y: with r = 2 and h = 5 the second side runs from local
        // (0, 2, 0) to (0, 2, 5).
        const double sides[4][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
        for (const auto& side : sides)
            pieces.AddLine(f.Point(c, side[0], side[1], 0), f.Point(c, side[0], side[1], h));
        pieces.AddArc(f.Point(c, 0, 0, h), axis, r, f.Point(c, r, 0, h), f.Point(c, 0, r, h));
    }
    return 1;
}

int CCylinderPreview::GetType() const { return PRIM_CYLINDER; }

// ---- Sphere --------------------------------------------------------------------------------------------------------

CSpherePreview& CSpherePreview::Copy(const CSpherePreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    axisElevation = source.axisElevation;
    axisAzimuth = source.axisAzimuth;
    referenceElevation = source.referenceElevation;
    referenceAzimuth = source.referenceAzimuth;
    return *this;
}

CPrimitive* CSpherePreview::Clone() const { return new CSpherePreview(*this); }


COrientedFrame CSpherePreview::Frame() const
{
    return BuildOrientedFrame(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
}

int CSpherePreview::Rebuild()
{
    pieces.Clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double r = radius;
    // One great circle about each frame axis. Start and end lie a quarter turn apart in the
    // right-handed sense of that axis: x to y about z, z to x about y, y to z about x.
    pieces.AddArc(c, CCoord(f.z), r, f.Point(c, r, 0, 0), f.Point(c, 0, r, 0));
    pieces.AddArc(c, CCoord(f.y), r, f.Point(c, 0, 0, r), f.Point(c, r, 0, 0));
    pieces.AddArc(c, CCoord(f.x), r, f.Point(c, 0, r, 0), f.Point(c, 0, 0, r));
    return 1;
}

int CSpherePreview::GetType() const { return PRIM_SPHERE; }
