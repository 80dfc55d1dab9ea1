/*
 * Builds the outline previews of prisms, pyramids, polyhedra, tubes, tori and springs, upright
 * about the vertical through the centre. Prism and pyramid fill polylines through
 * BuildPolygonPair; the others clear their pieces and refill them with circles and, for tube and
 * spring, upright lines. Each Rebuild replaces the earlier wires using the shape's parameters
 * alone and returns 1 even when the outline comes out empty.
 */
#include "Lib/SolidPreviews.h"

#include "KernelTolerance.h"

#include <cmath>
#include <utility>
#include <vector>

CPrismPreview& CPrismPreview::Copy(const CPrismPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    height = source.height;
    divideNumber = source.divideNumber;
    return *this;
}

CPyramidPreview& CPyramidPreview::Copy(const CPyramidPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    height = source.height;
    divideNumber = source.divideNumber;
    return *this;
}

CPolyhedronPreview& CPolyhedronPreview::Copy(const CPolyhedronPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    divideNumber = source.divideNumber;
    inside = source.inside;
    return *this;
}

CTubePreview& CTubePreview::Copy(const CTubePreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    height = source.height;
    divideNumber = source.divideNumber;
    return *this;
}

CTorusPreview& CTorusPreview::Copy(const CTorusPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    divideNumber1 = source.divideNumber1;
    divideNumber2 = source.divideNumber2;
    return *this;
}

CSpringPreview& CSpringPreview::Copy(const CSpringPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    height = source.height;
    sectionRadius = source.sectionRadius;
    divideNumber1 = source.divideNumber1;
    divideNumber2 = source.divideNumber2;
    rotateDirection = source.rotateDirection;
    vertexNumber = source.vertexNumber;
    circle = source.circle;
    return *this;
}

namespace {

const CCoord kUp(0.0, 0.0, 1.0);

// The circle of radius r about the vertical through (x, y) at height z.
void AddLevelCircle(CWirePieces& pieces, double x, double y, double z, double r)
{
    pieces.AddArc(CCoord(x, y, z), kUp, r, CCoord(x + r, y, z), CCoord(x, y + r, z));
}

// Four vertical lines of height h on the circle of radius r, at +X, +Y, -X and -Y.
void AddUprights(CWirePieces& pieces, double x, double y, double z, double r, double h)
{
    for (const auto& [dx, dy] : {std::pair{r, 0.0}, std::pair{0.0, r}, std::pair{-r, 0.0}, std::pair{0.0, -r}})
        pieces.AddLine(CCoord(x + dx, y + dy, z), CCoord(x + dx, y + dy, z + h));
}

// The two regular polygons of n sides about the vertical through the centre, the base of circumradius rb at
// the centre's height and the top of circumradius rt at h above it, and their n side edges: polylines 0 and
// 1 the closed polygons, polyline k + 2 the edge from base vertex k to top vertex k.
void BuildPolygonPair(CPolylineArray& polylines, const CCoord& centre, double rb, double rt, double h, int n)
{
    // Emptied before the check on n, so a side count below 1 leaves no stale outline behind.
    polylines.RemoveAll();
    if (n < 1) return;
    const double step = 360.0 / n * 0.017453292519943295;
    const double c = std::cos(step), s = std::sin(step);
    // Both polygons start on the +X side of the centre, so vertices with the same index lie above
    // each other and can be joined by a side edge.
    std::vector<CCoord> base{CCoord(centre.x + rb, centre.y, centre.z)};
    std::vector<CCoord> top{CCoord(centre.x + rt, centre.y, centre.z + h)};
    // Turns a point one step counter-clockwise about the vertical and keeps its z. Each vertex
    // comes from the one before, so sine and cosine are needed once: n = 4 and rb = 2 about the
    // origin give (2, 0), (0, 2), (-2, 0), (0, -2), up to rounding.
    const auto turned = [&](const CCoord& p) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        return CCoord(centre.x + c * dx - s * dy, centre.y + s * dx + c * dy, p.z);
    };
    for (int i = 1; i < n; ++i) {
        base.push_back(turned(base.back()));
        top.push_back(turned(top.back()));
    }
    // Repeating the first vertex, instead of turning the last one once more, closes the polygon
    // exactly, without a rounding gap. Both lists now hold n + 1 points.
    base.push_back(base.front());
    top.push_back(top.front());
    // For n = 4 this makes 6 polylines: two closed polygons of 5 points each and four edges of 2
    // points.
    polylines.SetSize(n + 2);
    for (int i = 0; i <= n; ++i) {
        polylines[0].AddPoint(base[std::size_t(i)]);
        polylines[1].AddPoint(top[std::size_t(i)]);
    }
    // Stops before the closing vertex, which would only repeat edge 0.
    for (int k = 0; k < n; ++k) {
        polylines[k + 2].AddPoint(base[std::size_t(k)]);
        polylines[k + 2].AddPoint(top[std::size_t(k)]);
    }
}

}  // namespace

int CPrismPreview::Rebuild()
{
    BuildPolygonPair(polylines, centre, radius, radius, height, divideNumber);
    // A flat prism keeps just polyline 0, the base polygon. The size test stops SetSize(1) from
    // adding a polyline to the empty array that a divideNumber below 1 leaves.
    if (polylines.GetSize() > 1 && std::fabs(height) <= dbEps) polylines.SetSize(1);
    return 1;
}

int CPyramidPreview::Rebuild()
{
    // There is no flat case here: all n + 2 polylines stay at any height. With radius2 = 0 the top
    // vertices coincide and the side edges meet in the apex.
    BuildPolygonPair(polylines, centre, radius1, radius2, height, divideNumber);
    return 1;
}

int CPolyhedronPreview::Rebuild()
{
    pieces.Clear();
    const double x = centre.x, y = centre.y, z = centre.z, r = radius;
    // The polyhedron is shown by three great circles of the sphere with its radius; divideNumber
    // and inside don't change the wires.
    pieces.AddArc(centre, kUp, r, CCoord(x + r, y, z), CCoord(x, y + r, z));
    pieces.AddArc(centre, CCoord(0.0, 1.0, 0.0), r, CCoord(x, y, z + r), CCoord(x + r, y, z));
    pieces.AddArc(centre, CCoord(1.0, 0.0, 0.0), r, CCoord(x, y + r, z), CCoord(x, y, z + r));
    return 1;
}

int CTubePreview::Rebuild()
{
    pieces.Clear();
    const double x = centre.x, y = centre.y, z = centre.z, h = height;
    // Each radius gives two circles and four uprights, so the tube has 4 circles and 8 lines,
    // whichever of the radii is the larger.
    for (const double r : {radius1, radius2}) {
        AddLevelCircle(pieces, x, y, z, r);
        AddLevelCircle(pieces, x, y, z + h, r);
        AddUprights(pieces, x, y, z, r, h);
    }
    return 1;
}

int CTorusPreview::Rebuild()
{
    pieces.Clear();
    const double x = centre.x, y = centre.y, z = centre.z, R = radius1, r = radius2;
    // Without a section radius the torus shrinks to its centre-line circle.
    if (r <= 0.0) {
        AddLevelCircle(pieces, x, y, z, R);
        return 1;
    }
    // Inner and outer circle, then bottom and top: R = 5 and r = 1 give radii 4 and 6 at z, and
    // radius 5 at z - 1 and z + 1.
    AddLevelCircle(pieces, x, y, z, R - r);
    AddLevelCircle(pieces, x, y, z, R + r);
    AddLevelCircle(pieces, x, y, z - r, R);
    AddLevelCircle(pieces, x, y, z + r, R);
    const CCoord alongY(0.0, 1.0, 0.0), alongX(1.0, 0.0, 0.0);
    // Section circles where the ring crosses +X, -X, +Y and -Y. Each one's axis runs along the
    // ring's tangent there, so the circle stands upright across the ring.
    pieces.AddArc(CCoord(x + R, y, z), alongY, r, CCoord(x + R, y, z + r), CCoord(x + R + r, y, z));
    pieces.AddArc(CCoord(x - R, y, z), alongY, r, CCoord(x - R, y, z + r), CCoord(x - R + r, y, z));
    pieces.AddArc(CCoord(x, y + R, z), alongX, r, CCoord(x, y + R + r, z), CCoord(x, y + R, z + r));
    pieces.AddArc(CCoord(x, y - R, z), alongX, r, CCoord(x, y - R + r, z), CCoord(x, y - R, z + r));
    return 1;
}

int CSpringPreview::Rebuild()
{
    pieces.Clear();
    const double x = centre.x, y = centre.y, z = centre.z, r = radius, h = height;
    AddLevelCircle(pieces, x, y, z, r);
    // The spring is shown as the cylinder of its radius and height. Only a height of exactly 0
    // leaves the single circle; a negative one builds downwards.
    if (h != 0.0) {
        AddUprights(pieces, x, y, z, r, h);
        AddLevelCircle(pieces, x, y, z + h, r);
    }
    return 1;
}
