// Shape set bytes: every kind of geometry the set writes is checked and read back as it was; sets that would make
// the reader run past its data, allocate without bound or recurse deeply are refused.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfPointRepresentation.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "ShapeSetBytes.h"

namespace {

constexpr double kTolerance = 1e-7;

// The run-time class name, such as Geom_Plane, stands for a piece of geometry in a signature. A
// null handle gives "none" instead of being dereferenced, so a face without a surface can still be
// described.
std::string typeName(const Handle(Standard_Transient)& object)
{
    return object.IsNull() ? "none" : object->DynamicType()->Name();
}

// Types, orientations, locations and geometry of every sub-shape, in map order.
std::vector<std::string> signature(const TopoDS_Shape& shape)
{
    // The map keeps one entry for a sub-shape with the same underlying shape and location, with
    // the orientation it was met in first; the same shape under another location is a new entry.
    // It is filled by walking down from the root, so two sets of the same structure give their
    // lines in the same order.
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, map);
    std::vector<std::string> lines;
    // Indexed maps count from 1 to Extent() inclusive.
    for (int i = 1; i <= map.Extent(); ++i) {
        const TopoDS_Shape& s = map(i);
        // The translation stands for the location in the line. std::to_string prints six decimals,
        // which hides rounding in the last digits of a composed move but still shows a misplaced
        // shape.
        const gp_XYZ moved = s.Location().Transformation().TranslationPart();
        std::string line = std::to_string(s.ShapeType()) + " " + std::to_string(s.Orientation()) + " at " +
                           std::to_string(moved.X()) + "," + std::to_string(moved.Y()) + "," +
                           std::to_string(moved.Z());
        if (s.ShapeType() == TopAbs_FACE)
            line += " " + typeName(Handle(BRep_TFace)::DownCast(s.TShape())->Surface());
        if (s.ShapeType() == TopAbs_EDGE) {
            // The representations go into the line in list order, so a reader that restores them
            // in another order gives a different signature.
            for (BRep_ListIteratorOfListOfCurveRepresentation it(Handle(BRep_TEdge)::DownCast(s.TShape())->Curves());
                 it.More(); it.Next()) {
                const Handle(BRep_CurveRepresentation)& r = it.Value();
                // The order of these tests matters. A representation on a closed surface also
                // answers true to IsRegularity(), so it has to be caught as a 2D curve first;
                // otherwise the seam would lose its " closed" mark.
                if (r->IsCurve3D())
                    line += " curve " + typeName(r->Curve3D());
                else if (r->IsCurveOnSurface())
                    line += " pcurve " + typeName(r->PCurve()) + (r->IsCurveOnClosedSurface() ? " closed" : "") +
                            " on " + typeName(r->Surface());
                else if (r->IsRegularity())
                    line += " regularity " + std::to_string(r->Continuity());
            }
        }
        if (s.ShapeType() == TopAbs_VERTEX) {
            for (BRep_ListIteratorOfListOfPointRepresentation it(Handle(BRep_TVertex)::DownCast(s.TShape())->Points());
                 it.More(); it.Next()) {
                const Handle(BRep_PointRepresentation)& r = it.Value();
                // A point on neither kind of curve is taken to lie on a surface.
                line += r->IsPointOnCurve() ? " on curve" : r->IsPointOnCurveOnSurface() ? " on pcurve" : " on surface";
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// A cubic with one span: poles (1,1,0), (2,1,0), (3,0,0) and (4,1,0), where the second coordinate
// is (i * i) % 3.
Handle(Geom_BSplineCurve) bspline3d()
{
    TColgp_Array1OfPnt poles(1, 4);
    for (int i = 1; i <= 4; ++i)
        poles(i) = gp_Pnt(i, i * i % 3, 0);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger mults(1, 2);
    // Knots, degree and poles have to agree or the constructor throws: the multiplicities add up
    // to 8, and 8 - 3 - 1 = 4 poles. A multiplicity of degree + 1 at both ends also makes the
    // curve start and end on its outer poles.
    mults(1) = mults(2) = 4;
    return new Geom_BSplineCurve(poles, knots, mults, 3);
}

// A compound with faces on every kind of surface, edges on every kind of curve and 2D curve, edges on a closed
// surface and between two faces, vertices on curves and surfaces, composite and inverted locations.
TopoDS_Compound everyKind()
{
    BRep_Builder b;
    TopoDS_Compound all;
    b.MakeCompound(all);
    const gp_Ax3 axes(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    const Handle(Geom_Plane) plane = new Geom_Plane(axes);
    const Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(axes, 2);

    TColgp_Array2OfPnt grid(1, 3, 1, 3);
    // The weights are 1.1, 1.2 and 1.3 by row. They have to differ: with equal weights the surface
    // would not be rational and would have no weights to keep.
    TColStd_Array2OfReal weights(1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            grid(i, j) = gp_Pnt(i, j, (i + j) % 2);
            weights(i, j) = 1.0 + 0.1 * i;
        }
    TColgp_Array2OfPnt splineGrid(1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            splineGrid(i, j) = gp_Pnt(i, j, (i * j) % 3);
    // These knots and multiplicities serve both directions of the B-spline surface and, further
    // down, the 2D B-spline. Each use has degree 3, so each needs exactly 4 poles in a direction.
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger mults(1, 2);
    mults(1) = mults(2) = 4;
    const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3);

    // The extrusion, revolution, trimmed and offset surfaces are built on another curve or
    // surface, so writing them means writing geometry within geometry.
    const Handle(Geom_Surface) surfaces[] = {
        Handle(Geom_Surface)(plane),
        Handle(Geom_Surface)(cylinder),
        new Geom_ConicalSurface(axes, 0.3, 2),
        new Geom_SphericalSurface(axes, 4),
        new Geom_ToroidalSurface(axes, 5, 1),
        new Geom_SurfaceOfLinearExtrusion(circle, gp_Dir(0, 1, 1)),
        new Geom_SurfaceOfRevolution(bspline3d(), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0))),
        new Geom_BezierSurface(grid, weights),
        new Geom_BSplineSurface(splineGrid, knots, knots, mults, mults, 3, 3),
        new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 2.0),
        new Geom_OffsetSurface(cylinder, 0.5),
    };
    // The faces get no wires: the surface is what counts here, and the builder does not ask for
    // bounds.
    for (const Handle(Geom_Surface)& surface : surfaces) {
        TopoDS_Face face;
        b.MakeFace(face, surface, kTolerance);
        b.Add(all, face);
    }

    TColgp_Array1OfPnt bezierPoles(1, 3);
    TColStd_Array1OfReal bezierWeights(1, 3);
    // The comparison counts as 0 or 1, so the weights are 1, 1.5 and 1 and the curve is rational.
    for (int i = 1; i <= 3; ++i) {
        bezierPoles(i) = gp_Pnt(i, 0, i % 2);
        bezierWeights(i) = 1.0 + 0.5 * (i == 2);
    }
    const gp_Ax2 frame(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    // Places in this list are used again below through the edges made from it: 0 is the line, 1
    // the circle, 2 the ellipse and 3 the parabola. A curve put before these changes which edges
    // are meant. The ellipse needs its first radius to be no smaller than its second.
    const Handle(Geom_Curve) curves[] = {
        new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0)),
        Handle(Geom_Curve)(circle),
        new Geom_Ellipse(frame, 3, 2),
        new Geom_Parabola(frame, 1.5),
        new Geom_Hyperbola(frame, 3, 2),
        new Geom_BezierCurve(bezierPoles, bezierWeights),
        bspline3d(),
        new Geom_TrimmedCurve(circle, 0.5, 2.0),
        new Geom_OffsetCurve(circle, 0.25, gp_Dir(0, 0, 1)),
    };
    std::vector<TopoDS_Edge> edges;
    for (const Handle(Geom_Curve)& curve : curves) {
        TopoDS_Edge edge;
        b.MakeEdge(edge, curve, kTolerance);
        // The copy shares its underlying shape with the edge added to the compound, so edges
        // placed again later are the same edges and not new ones.
        edges.push_back(edge);
        b.Add(all, edge);
    }

    TColgp_Array1OfPnt2d poles2d(1, 4);
    for (int i = 1; i <= 4; ++i)
        poles2d(i) = gp_Pnt2d(i, (i * 3) % 4);
    // Weights 1.2, 1.0, 1.2 and 1.0 for the Bezier curve; the B-spline takes the same four poles
    // without weights.
    TColStd_Array1OfReal weights2d(1, 4);
    for (int i = 1; i <= 4; ++i)
        weights2d(i) = 1.0 + 0.2 * (i % 2);
    const gp_Ax22d frame2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0), gp_Dir2d(0, 1));
    const Handle(Geom2d_Circle) circle2d = new Geom2d_Circle(frame2d, 2);
    const Handle(Geom2d_Curve) curves2d[] = {
        new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 2)),
        Handle(Geom2d_Curve)(circle2d),
        new Geom2d_Ellipse(frame2d, 3, 1),
        new Geom2d_Parabola(frame2d, 1),
        new Geom2d_Hyperbola(frame2d, 3, 1),
        new Geom2d_BezierCurve(poles2d, weights2d),
        new Geom2d_BSplineCurve(poles2d, knots, mults, 3),
        new Geom2d_TrimmedCurve(circle2d, 0.1, 1.0),
        new Geom2d_OffsetCurve(circle2d, 0.5),
    };
    // This face gives the 2D curves a surface to lie on. An edge keeps the surface and its
    // location, not the face, so the edges below are complete although the face joins the compound
    // only later, as moved copies.
    TopoDS_Face onPlane;
    b.MakeFace(onPlane, plane, kTolerance);
    for (const Handle(Geom2d_Curve)& curve : curves2d) {
        TopoDS_Edge edge;
        // The edge starts without a 3D curve, which leaves the 2D curve as its only geometry.
        b.MakeEdge(edge);
        b.UpdateEdge(edge, curve, onPlane, kTolerance);
        // One range has to suit the whole list. 0.1 to 0.9 lies inside the bounded curves too: the
        // Bezier and B-spline curves run from 0 to 1, the trimmed circle from 0.1 to 1.
        b.Range(edge, onPlane, 0.1, 0.9);
        b.Add(all, edge);
    }

    // The seam of a cylinder: two curves on one closed surface, and regular between two faces.
    TopoDS_Face onCylinder;
    b.MakeFace(onCylinder, cylinder, kTolerance);
    TopoDS_Edge seam;
    // The line lies on the cylinder: its axis passes through (1, 2, 3) and its radius is 2 along
    // x, so the parameter u = 0 starts at (3, 2, 3).
    b.MakeEdge(seam, new Geom_Line(gp_Pnt(3, 2, 3), gp_Dir(0, 0, 1)), kTolerance);
    // Passing both 2D curves in one call makes a single representation on a closed surface, with u
    // = 2 pi on one side and u = 0 on the other. Two calls with one curve each would not leave the
    // pair.
    b.UpdateEdge(seam, new Geom2d_Line(gp_Pnt2d(2 * M_PI, 0), gp_Dir2d(0, 1)),
                 new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), onCylinder, kTolerance);
    // The builder records the continuity as stated and does not test the geometry, so the two
    // faces need not really be tangent along the seam.
    b.Continuity(seam, onCylinder, onPlane, GeomAbs_G1);
    b.Add(all, seam);

    TopoDS_Vertex vertex;
    b.MakeVertex(vertex, gp_Pnt(3, 0, 0), kTolerance);
    // The vertex is not one of the edge's own, so the parameter is stored on the vertex as a point
    // on the edge's curve. Parameter 0 of the circle of radius 3 is (3, 0, 0), where the vertex
    // stands.
    b.UpdateVertex(vertex, 0.0, edges[1], kTolerance);
    b.UpdateVertex(vertex, 0.5, 0.5, onPlane, kTolerance);
    // This edge has only a 2D curve, which makes the vertex's third representation a point on a 2D
    // curve. The edge itself stays out of the compound: the vertex refers to the curve and the
    // surface, not to the edge.
    TopoDS_Edge onSurface;
    b.MakeEdge(onSurface);
    b.UpdateEdge(onSurface, curves2d[0], onPlane, kTolerance);
    b.UpdateVertex(vertex, 0.0, onSurface, onPlane, kTolerance);
    b.Add(all, vertex);

    // Placements: one move, two moves, a move undone by the inverse of another, a move twice over.
    gp_Trsf shift, turn;
    shift.SetTranslation(gp_Vec(10, 0, 0));
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.5);
    const TopLoc_Location a(shift), c(turn);
    // A location is a chain of elementary moves with powers, and these four give chains of
    // different form: a single move, a product, a product with power -1, and one move with power
    // 2. The right-hand factor acts first, so c.Inverted() * a shifts by 10 and then turns back by
    // 0.5, ending at about (8.775826, -4.794255, 0), while a.Powered(2) ends at (20, 0, 0).
    for (const TopLoc_Location& where : {a, a * c, c.Inverted() * a, a.Powered(2)}) {
        b.Add(all, edges[0].Moved(where));
        b.Add(all, TopoDS_Shape(onPlane).Moved(where).Reversed());
    }
    // Forward and reversed shapes are in the set already; these two edges bring the internal and
    // external orientations, one level further down.
    TopoDS_Compound inside;
    b.MakeCompound(inside);
    b.Add(inside, edges[2].Oriented(TopAbs_INTERNAL));
    b.Add(inside, edges[3].Oriented(TopAbs_EXTERNAL));
    b.Add(all, inside);
    return all;
}

TEST(ShapeSetBytesTest, EveryKindOfGeometryReadsBackAsItWas)
{
    const TopoDS_Compound original = everyKind();
    const std::string bytes = kit::writeShapeSet(original);
    ASSERT_TRUE(kit::checkShapeSet(bytes));
    const TopoDS_Shape read = kit::readShapeSet(bytes);
    ASSERT_FALSE(read.IsNull());
    const std::vector<std::string> expected = signature(original);
    EXPECT_EQ(signature(read), expected);

    // Comparing signatures cannot notice a kind that everyKind() stopped making, since it would be
    // absent from both sides. Looking for each name in the expected text closes that gap.
    std::string all;
    for (const std::string& line : expected)
        all += line + "\n";
    for (const char* kind :
         {"Geom_Plane", "Geom_CylindricalSurface", "Geom_ConicalSurface", "Geom_SphericalSurface",
          "Geom_ToroidalSurface", "Geom_SurfaceOfLinearExtrusion", "Geom_SurfaceOfRevolution", "Geom_BezierSurface",
          "Geom_BSplineSurface", "Geom_RectangularTrimmedSurface", "Geom_OffsetSurface", "Geom_Line", "Geom_Circle",
          "Geom_Ellipse", "Geom_Parabola", "Geom_Hyperbola", "Geom_BezierCurve", "Geom_BSplineCurve",
          "Geom_TrimmedCurve", "Geom_OffsetCurve", "Geom2d_Line", "Geom2d_Circle", "Geom2d_Ellipse",
          "Geom2d_Parabola", "Geom2d_Hyperbola", "Geom2d_BezierCurve", "Geom2d_BSplineCurve", "Geom2d_TrimmedCurve",
          "Geom2d_OffsetCurve", " closed ", "regularity", "on curve", "on pcurve", "on surface"})
        EXPECT_NE(all.find(kind), std::string::npos) << kind << " is written";
}

TEST(ShapeSetBytesTest, EveryPrefixIsRefused)
{
    const std::string bytes = kit::writeShapeSet(everyKind());
    // The loop gives up after five accepted prefixes, so that a checker accepting nearly
    // everything does not flood the output. The count rises inside the failure message, hence only
    // when a prefix was accepted.
    int accepted = 0;
    for (size_t size = 0; size < bytes.size() && accepted < 5; ++size)
        if (kit::checkShapeSet(std::string_view(bytes).substr(0, size)))
            ADD_FAILURE() << "a prefix of " << size << " of " << bytes.size() << " bytes is accepted" << ++accepted;
}

// Shape set bytes written from the layout, little-endian as the set writes them.
class SetBytes {
public:
    // Takes a view with its length, so zero bytes inside the text are kept. Like the other
    // appending methods it returns the builder, for chaining.
    SetBytes& text(std::string_view t)
    {
        bytes_ += t;
        return *this;
    }
    SetBytes& byte(int b)
    {
        bytes_ += static_cast<char>(b);
        return *this;
    }
    // Two bytes: 30000, which is 0x7530, becomes 30 75.
    SetBytes& ext(int v) { return little(static_cast<std::uint16_t>(v), 2); }
    // Going through the unsigned type keeps the bit pattern of negative values: -1 becomes four
    // bytes FF.
    SetBytes& integer(std::int32_t v) { return little(static_cast<std::uint32_t>(v), 4); }
    // Copies the bits of the double unchanged, so a NaN goes into the bytes as it is.
    SetBytes& real(double v) { return little(std::bit_cast<std::uint64_t>(v), 8); }
    SetBytes& reals(std::initializer_list<double> values)
    {
        for (double v : values)
            real(v);
        return *this;
    }
    SetBytes& repeat(int n, const std::function<void(SetBytes&)>& part)
    {
        for (int i = 0; i < n; ++i)
            part(*this);
        return *this;
    }
    // Lets a builder be assigned straight to the string fields of Sections. text() takes a
    // string_view, which would need a second user-defined conversion, so callers passing a builder
    // there convert it to std::string themselves.
    operator std::string() const { return bytes_; }

private:
    std::string bytes_;

    // Writes the lowest byte first whatever the byte order of the machine, since it shifts instead
    // of copying memory: 65536 in four bytes is 00 00 01 00. The cast drops the bits above the
    // lowest eight.
    SetBytes& little(std::uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes_ += static_cast<char>(v >> (8 * i));
        return *this;
    }
};

// The length is given because the string holds zero bytes; without it the constructor would stop
// at the first of them.
const std::string kFlags = std::string("\1\0\0\1\0\0\0", 7);

// The sections of a shape set; by default an empty compound and nothing else.
struct Sections {
    std::string versionLine = "\nOpen CASCADE Topology V3 (c)\n";
    std::string locationsHeader = "Locations";
    // Nothing ties a count to the bytes that go with it. A case has to set both to be well formed,
    // and can set them apart to declare entries that do not follow.
    int locations = 0;
    std::string locationBytes;
    int curves = 0;
    std::string curveBytes;
    int polygons = 0;
    int surfaces = 0;
    std::string surfaceBytes;
    int shapes = 1;
    // The type, the flags and a "*" where the first child would begin: the star ends the list of
    // children, so this compound is empty.
    std::string shapeBytes = SetBytes().byte(TopAbs_COMPOUND).text(kFlags).text("*");
    std::string trailing;

    std::string bytes() const
    {
        // The sections follow one another in a fixed order, each with its count in its header
        // line. Those without a field here are written with a count of 0.
        return versionLine + locationsHeader + " " + std::to_string(locations) + "\n" +
               locationBytes + "Curve2ds 0\nCurves " + std::to_string(curves) + "\n" + curveBytes +
               "Polygon3D " + std::to_string(polygons) + "\nPolygonOnTriangulations 0\nSurfaces " +
               std::to_string(surfaces) + "\n" + surfaceBytes + "Triangulations 0\n\nTShapes " +
               std::to_string(shapes) + "\n" + shapeBytes + trailing;
    }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The kind, then a point at the origin and a direction along x.
SetBytes line() { return SetBytes().byte(1).reals({0, 0, 0, 1, 0, 0}); }
// The twelve reals are three rows of three matrix entries and one shift. The matrix is the unit
// one, and the last row moves by 5 along z.
SetBytes identity() { return SetBytes().byte(1).reals({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5}); }

// n compounds, each holding the one before it `fan` times.
std::string nestedCompounds(int n, int fan)
{
    // The innermost compound comes first and is empty; each later one can then refer back to it.
    SetBytes s;
    s.byte(TopAbs_COMPOUND).text(kFlags).text("*");
    for (int i = 2; i <= n; ++i) {
        s.byte(TopAbs_COMPOUND).text(kFlags);
        // A child is an orientation byte, a shape number and a location number, 0 meaning no
        // location: 9 bytes. Shapes are numbered from the end, so the first of n written is number
        // n and the last is 1. With n = 10, the tenth compound names 10 - 9 + 1 = 2, the ninth one
        // written.
        s.repeat(fan, [&](SetBytes& b) { b.byte(TopAbs_FORWARD).integer(n - (i - 1) + 1).integer(0); });
        s.text("*");
    }
    return s;
}

TEST(ShapeSetBytesTest, SetsTheReaderCannotTakeAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(Sections&)> make;
        bool accepted;
    };
    // The accepted cases stand beside refused ones of the same form, which shows that the refusal
    // comes from the one value changed and not from badly formed bytes.
    const Case cases[] = {
        {"an empty compound", [](Sections&) {}, true},
        {"an empty compound of format 4",
         [](Sections& s) { s.versionLine = "\nOpen CASCADE Topology V4, (c) Open Cascade\n"; }, true},
        {"a format the reader does not know",
         [](Sections& s) { s.versionLine = "\nOpen CASCADE Topology V5, (c) Open Cascade\n"; }, false},
        {"a line", [](Sections& s) { s.curves = 1; s.curveBytes = line(); }, true},
        {"a line with a NaN coordinate",
         [](Sections& s) {
             s.curves = 1;
             // NaN compares false with every number, so a check that only rejects values too large
             // or too small would let it pass.
             s.curveBytes = SetBytes().byte(1).reals({0, kNaN, 0, 1, 0, 0});
         },
         false},
        {"a line without a direction",
         [](Sections& s) {
             s.curves = 1;
             // The last three reals are the direction, and a vector of length zero cannot be
             // normalized.
             s.curveBytes = SetBytes().byte(1).reals({0, 0, 0, 0, 0, 0});
         },
         false},
        {"a curve of an unknown kind", [](Sections& s) { s.curves = 1; s.curveBytes = SetBytes().byte(12); }, false},
        {"a B-spline of two billion poles",
         [](Sections& s) {
             s.curves = 1;
             // The bytes declare 2147483647 poles and hold none. Reserving room for them first, at
             // 24 bytes a point, would ask for about 51 GB.
             s.curveBytes = SetBytes().byte(7).byte(0).byte(0).ext(3).integer(0x7FFFFFFF).integer(2);
         },
         false},
        {"a Bezier curve of degree 30000",
         [](Sections& s) { s.curves = 1; s.curveBytes = SetBytes().byte(6).byte(0).ext(30000); }, false},
        {"a trimmed line",
         [](Sections& s) {
             s.curves = 1;
             // A trimmed curve is its kind, two parameters and then the basis curve written in
             // full, which may be trimmed in turn.
             s.curveBytes = SetBytes().byte(8).reals({0, 1}).text(std::string(line()));
         },
         true},
        {"trimmed curves twenty deep",
         [](Sections& s) {
             s.curves = 1;
             // Each level costs only 17 bytes but one more nested read, so depth has to be limited
             // apart from size.
             s.curveBytes = SetBytes().repeat(20, [](SetBytes& b) { b.byte(8).reals({0, 1}); }).text(std::string(line()));
         },
         false},
        {"a B-spline surface whose pole grid overflows an int",
         [](Sections& s) {
             s.surfaces = 1;
             // 65536 * 65536 is 2^32, too large for a 32-bit int. Cut to 32 bits it is 0, and a
             // size check on that product would find enough data.
             s.surfaceBytes = SetBytes().byte(9).byte(0).byte(0).byte(0).byte(0).ext(3).ext(3).integer(65536)
                                  .integer(65536).integer(2).integer(2);
         },
         false},
        {"a non-empty polygon section", [](Sections& s) { s.polygons = 1; }, false},
        {"a location", [](Sections& s) { s.locations = 1; s.locationBytes = identity(); }, true},
        {"a location squared",
         [](Sections& s) {
             s.locations = 2;
             // A product is kind 2, then pairs of a location number and a power, ended by a 0.
             // This one applies the first location twice, a shift of 10 along z.
             s.locationBytes = SetBytes().text(std::string(identity())).byte(2).integer(1).integer(2).integer(0);
         },
         true},
        {"a location to the power of two million",
         [](Sections& s) {
             s.locations = 2;
             // 2 << 20 is 2097152.
             s.locationBytes =
                 SetBytes().text(std::string(identity())).byte(2).integer(1).integer(2 << 20).integer(0);
         },
         false},
        {"a product that cancels out",
         [](Sections& s) {
             s.locations = 2;
             // Powers 1 and -1 of the same location leave a chain with no move in it.
             s.locationBytes =
                 SetBytes().text(std::string(identity())).byte(2).integer(1).integer(1).integer(1).integer(-1)
                     .integer(0);
         },
         false},
        {"a product naming itself",
         [](Sections& s) {
             s.locations = 1;
             // Locations are numbered from 1, so the only one here refers to itself before it
             // exists.
             s.locationBytes = SetBytes().byte(2).integer(1).integer(2).integer(0);
         },
         false},
        {"a singular transformation",
         [](Sections& s) {
             s.locations = 1;
             // The first two matrix rows are equal and the third is zero, so the determinant is 0
             // and there is no inverse.
             s.locationBytes = SetBytes().byte(1).reals({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
         },
         false},
        {"a scaling",
         [](Sections& s) {
             s.locations = 1;
             // This matrix can be inverted, unlike the one before, but its determinant is 8: it
             // changes sizes as well as places.
             s.locationBytes = SetBytes().byte(1).reals({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0});
         },
         false},
        {"a header word that runs on", [](Sections& s) { s.locationsHeader = std::string(300, 'L'); }, false},
        {"a compound holding itself",
         [](Sections& s) {
             // With a single shape in the set, number 1 is the compound itself, and walking down
             // its children would never end.
             s.shapeBytes = SetBytes().byte(TopAbs_COMPOUND).text(kFlags).byte(0).integer(1).integer(0).text("*");
         },
         false},
        {"an orientation of white space",
         [](Sections& s) {
             s.shapes = 2;
             s.shapeBytes = nestedCompounds(2, 1);
             // Counted from the end there is the star, four bytes of location number and four of
             // shape number, which puts the child's orientation byte tenth from last.
             s.shapeBytes[s.shapeBytes.size() - 10] = ' ';
         },
         false},
        {"a vertex with a point of an unknown kind",
         [](Sections& s) {
             s.shapes = 2;
             // The vertex is written first of two shapes, so the compound refers to it as number
             // 2. The byte 9 stands where the kind of a point representation is read.
             s.shapeBytes = SetBytes().byte(TopAbs_VERTEX).reals({1e-7, 0, 0, 0}).byte(9).real(0).text(kFlags)
                                .text("*").byte(TopAbs_COMPOUND).text(kFlags).byte(0).integer(2).integer(0).text("*");
         },
         false},
        {"compounds sharing ten deep, two each", [](Sections& s) { s.shapes = 10; s.shapeBytes = nestedCompounds(10, 2); },
         true},
        {"compounds sharing ten deep, sixteen each",
         [](Sections& s) { s.shapes = 10; s.shapeBytes = nestedCompounds(10, 16); }, false},
        {"compounds forty deep", [](Sections& s) { s.shapes = 40; s.shapeBytes = nestedCompounds(40, 1); }, false},
        {"a byte after the shapes", [](Sections& s) { s.trailing = "\n"; }, false},
    };
    // Each case changes a fresh default set, so no case sees what another one did.
    for (const Case& c : cases) {
        Sections sections;
        c.make(sections);
        const std::string bytes = sections.bytes();
        EXPECT_EQ(kit::checkShapeSet(bytes), c.accepted) << c.what;
        // The reader has to agree with the checker on each set, and to answer a refused one with a
        // null shape: an exception escaping from it would fail the test.
        EXPECT_EQ(kit::readShapeSet(bytes).IsNull(), !c.accepted) << c.what;
    }
}

}  // namespace
