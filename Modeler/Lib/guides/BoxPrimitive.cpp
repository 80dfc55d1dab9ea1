/*
 * Builds the wire outlines of two guides, an upright box and a tree symbol, from a position and a
 * size, plus a turn for the tree. Rebuild discards the old polylines and derives new ones from
 * these parameters, so it must run after a parameter changes. The box's drawing and Transform work
 * on the finished outline only.
 */
#include "Lib/BoxPrimitive.h"

#include "KernelTolerance.h"

#include <cmath>

namespace {

void AddPoints(CPolyline& polyline, std::initializer_list<CCoord> points)
{
    for (const CCoord& point : points)
        polyline.AddPoint(point);
}

}  // namespace

// ---- Box -----------------------------------------------------------------------------------------------------------

CBoxPrimitive& CBoxPrimitive::Copy(const CBoxPrimitive& source)
{
    CopyPrimitive(source);
    baseCentre = source.baseCentre;
    size = source.size;
    return *this;
}

CPrimitive* CBoxPrimitive::Clone() const { return new CBoxPrimitive(*this); }
void CBoxPrimitive::Draw(CGLViewport* view) { DrawPolylines(outline, view); }
void CBoxPrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) { DrawPolylinesGdi(outline, frame, dc, view); }
// Moves the outline's points but not baseCentre or size, so a later Rebuild returns to the
// untransformed box.
void CBoxPrimitive::Transform(const CFrameTransform* frame) { TransformPolylines(outline, frame); }

int CBoxPrimitive::Rebuild()
{
    outline.RemoveAll();
    outline.SetSize(6);
    // x and y extend half the size to each side, while z starts at the base: size (4, 2, 3) at the
    // origin spans -2 to 2, -1 to 1 and 0 to 3.
    const double x0 = baseCentre.x - size.x / 2, x1 = baseCentre.x + size.x / 2;
    const double y0 = baseCentre.y - size.y / 2, y1 = baseCentre.y + size.y / 2;
    const double z0 = baseCentre.z, z1 = baseCentre.z + size.z;
    const CCoord p1(x0, y0, z0), p2(x1, y0, z0), p3(x1, y1, z0), p4(x0, y1, z0);
    const CCoord p5(x0, y0, z1), p6(x1, y0, z1), p7(x1, y1, z1), p8(x0, y1, z1);
    AddPoints(outline[0], {p1, p2, p3, p4, p1});
    AddPoints(outline[1], {p5, p6, p7, p8, p5});
    AddPoints(outline[2], {p1, p5});
    AddPoints(outline[3], {p2, p6});
    AddPoints(outline[4], {p3, p7});
    AddPoints(outline[5], {p4, p8});
    // A flat box keeps only the base rectangle; its top would coincide with it and its uprights
    // would have no length.
    if (std::fabs(size.z) <= dbEps)
        outline.SetSize(1);
    return 1;
}

int CBoxPrimitive::GetType() const { return PRIM_BOX; }

// ---- Tree ----------------------------------------------------------------------------------------------------------

CTreeGuide& CTreeGuide::Copy(const CTreeGuide& source)
{
    CopyPrimitive(source);
    location = source.location;
    size = source.size;
    turn = source.turn;
    return *this;
}

CPrimitive* CTreeGuide::Clone() const { return new CTreeGuide(*this); }

int CTreeGuide::Rebuild()
{
    polylines.RemoveAll();
    const double c = std::cos(turn), s = std::sin(turn);
    // Turns a local offset about the vertical through location, with turn in radians: at a quarter
    // turn, (1, 0) becomes (0, 1).
    const auto ground = [&](double x, double y) {
        return CCoord(location.x + c * x - s * y, location.y + s * x + c * y, location.z);
    };
    const double w = size.x, d = size.y, h = size.z;
    const CCoord p0 = ground(-w / 2, 0), p1 = ground(w / 2, 0);
    const CCoord p2 = ground(0, -d / 2), p3 = ground(0, d / 2);
    // With height, two upright rectangles cross at the trunk line; without it only their ground
    // lines remain, as a cross.
    if (std::fabs(h) > dbEps) {
        const CCoord up(0.0, 0.0, h);
        polylines.SetSize(3);
        AddPoints(polylines[0], {p0, p1, p1.Plus(up), p0.Plus(up), p0});
        AddPoints(polylines[1], {p2, p3, p3.Plus(up), p2.Plus(up), p2});
        AddPoints(polylines[2], {location, location.Plus(up)});
    } else {
        polylines.SetSize(2);
        AddPoints(polylines[0], {p0, p1});
        AddPoints(polylines[1], {p2, p3});
    }
    return 1;
}

int CTreeGuide::GetType() const { return PRIM_TREE; }
