/*
 * Builds the wire shapes of a cone, a cylinder and a sphere out of arcs and straight lines.
 * Rebuild empties pieces and fills it again from the current centre, sizes, angles and counts, so
 * a change to any of these shows only after the next Rebuild. Shapes are laid out in a local frame
 * whose z is the shape's axis and then moved to the centre.
 */
#include "Lib/LightGuideParts.h"

#include "KernelTolerance.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace

// ---- Cone ----------------------------------------------------------------------------------------------------------

CLightConeGuide::CLightConeGuide()
{
    ringCount = 10;
    divideNumber = 10;
}

CLightConeGuide& CLightConeGuide::Copy(const CLightConeGuide& source)
{
    CConePreview::Copy(source);
    axisElevation = source.axisElevation;
    axisAzimuth = source.axisAzimuth;
    referenceElevation = source.referenceElevation;
    referenceAzimuth = source.referenceAzimuth;
    return *this;
}

CPrimitive* CLightConeGuide::Clone() const { return new CLightConeGuide(*this); }

// The rings run from radius1 at the centre to radius2 at the full height, both ends included, so
// ringCount 8 gives nine. With radius1 = 4 and radius2 = 0, ring 2 has t = 0.25 and radius 3. A
// count of zero adds nothing, and the loop tests keep it from being used as a divisor.
int CLightConeGuide::Rebuild()
{
    pieces.Clear();
    const COrientedFrame f = BuildOrientedFrame(axisAzimuth, axisElevation, referenceAzimuth, referenceElevation);
    const CVector3f axisVector = f.Vector(0, 0, height);
    const CVector3f axis = AngleDirection(axisAzimuth, axisElevation);
    const CVector3f c = ToVector(centre);
    const CVector3f top = c + axisVector;
    const int n = ringCount;
    for (int i = 0; n > 0 && i <= n; ++i) {
        const float t = float(i) / float(n);
        const double ringRadius = (1.0f - t) * radius1 + t * radius2;
        const CVector3f step = axisVector * t;
        pieces.AddArc(CCoord(c + step), CCoord(axis), ringRadius, CCoord(c + f.Vector(ringRadius, 0, 0) + step),
                      CCoord(c + f.Vector(0, ringRadius, 0) + step));
    }
    for (int j = 0; j < divideNumber; ++j) {
        const double theta = j * 360.0 / divideNumber * kRadiansPerDegree;
        const CVector3f from = c + f.Vector(radius1 * std::cos(theta), radius1 * std::sin(theta), 0);
        // With no top radius the side lines all meet in the apex.
        const CVector3f to = radius2 > 0.0 ? top + f.Vector(radius2 * std::cos(theta), radius2 * std::sin(theta), 0) : top;
        pieces.AddLine(CCoord(from), CCoord(to));
    }
    return 1;
}

// ---- Cylinder ------------------------------------------------------------------------------------------------------

CLightCylinderGuide& CLightCylinderGuide::Copy(const CLightCylinderGuide& source)
{
    CCylinderPreview::Copy(source);
    lineCount = source.lineCount;
    ringCount = source.ringCount;
    return *this;
}

CPrimitive* CLightCylinderGuide::Clone() const { return new CLightCylinderGuide(*this); }

// The base ring is added before the height is looked at, so a flat cylinder still shows as a
// circle.
int CLightCylinderGuide::Rebuild()
{
    pieces.Clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double r = radius, h = height;
    const CCoord axis = CCoord(f.Vector(0, 0, 1));
    pieces.AddArc(c, axis, r, f.Point(c, r, 0, 0), f.Point(c, 0, r, 0));
    if (std::fabs(h) <= dbEps)
        return 1;
    // A ringCount of 0 is raised to 1, which keeps the division below valid and still gives a ring
    // at either end. Four over a height of 10 gives rings at 0, 2.5, 5, 7.5 and 10.
    const int rings = ringCount == 0 ? 1 : ringCount;
    const CVector3f full = f.Vector(0, 0, h);
    for (int k = 0; k <= rings; ++k) {
        const double share = double(k) / rings;
        const CCoord step(full.x * share, full.y * share, full.z * share);
        pieces.AddArc(c.Plus(step), axis, r, f.Point(c, r, 0, 0).Plus(step), f.Point(c, 0, r, 0).Plus(step));
    }
    for (int j = 0; j < lineCount; ++j) {
        const double phi = j * 360.0 / lineCount * kRadiansPerDegree;
        const CCoord from = f.Point(c, r * std::cos(phi), r * std::sin(phi), 0);
        pieces.AddLine(from, from.Plus(CCoord(full)));
    }
    return 1;
}

// ---- Sphere --------------------------------------------------------------------------------------------------------

CLightSphereGuide& CLightSphereGuide::Copy(const CLightSphereGuide& source)
{
    CSpherePreview::Copy(source);
    meridianCount = source.meridianCount;
    latitudeDivisions = source.latitudeDivisions;
    return *this;
}

CPrimitive* CLightSphereGuide::Clone() const { return new CLightSphereGuide(*this); }

int CLightSphereGuide::Rebuild()
{
    pieces.Clear();
    const COrientedFrame f = Frame();
    const CVector3f c = ToVector(centre);
    const double r = radius;
    const CCoord axis = CCoord(f.z);
    // Latitudes run from pole to pole: with 8 divisions theta goes from -90 to 90 in steps of 22.5
    // degrees. At the poles the cosine brings the ring down to practically a point.
    for (int i = 0; latitudeDivisions > 0 && i <= latitudeDivisions; ++i) {
        const double theta = (double(i) * 180.0 / latitudeDivisions - 90.0) * kRadiansPerDegree;
        const double ring = r * std::cos(theta), level = r * std::sin(theta);
        pieces.AddArc(CCoord(c + f.Vector(0, 0, level)), axis, ring, CCoord(c + f.Vector(ring, 0, level)),
                      CCoord(c + f.Vector(0, ring, level)));
    }
    for (int j = 0; j < meridianCount; ++j) {
        const double phi = j * 360.0 / meridianCount * kRadiansPerDegree;
        // This axis lies in the equator plane, square to the meridian's own direction. A
        // counter-clockwise quarter turn about it carries the pole, the arc's start, to the
        // equator point at phi, its end; the opposite sign would send the arc the other way round.
        const CVector3f meridianAxis = f.Vector(-std::sin(phi), std::cos(phi), 0);
        pieces.AddArc(CCoord(c), CCoord(meridianAxis), r, CCoord(c + f.Vector(0, 0, r)),
                      CCoord(c + f.Vector(r * std::cos(phi), r * std::sin(phi), 0)));
    }
    return 1;
}
