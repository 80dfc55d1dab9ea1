#include "DividedCylinder.h"

#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>
#include <vector>

namespace kit {

namespace {

const double kTolerance = Precision::Confusion();

// An edge over [first, last] of a curve from start to end, its end vertex stored first where asked: the vertices
// number in the order they are stored.
TopoDS_Edge makeEdge(const BRep_Builder& builder, const Handle(Geom_Curve)& curve, double first, double last,
                     const TopoDS_Vertex& start, const TopoDS_Vertex& end, bool endFirst)
{
    TopoDS_Edge edge;
    builder.MakeEdge(edge, curve, kTolerance);
    const TopoDS_Shape from = start.Oriented(TopAbs_FORWARD), to = end.Oriented(TopAbs_REVERSED);
    builder.Add(edge, endFirst ? to : from);
    builder.Add(edge, endFirst ? from : to);
    builder.Range(edge, first, last);
    return edge;
}

// The edge's curve on the face's surface, over the range of its curve in space.
void addCurveOnFace(const BRep_Builder& builder, const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& curve,
                    const TopoDS_Face& face, double first, double last)
{
    builder.UpdateEdge(edge, curve, face, kTolerance);
    builder.Range(edge, face, first, last);
}

TopoDS_Face faceOn(const BRep_Builder& builder, const Handle(Geom_Surface)& surface)
{
    TopoDS_Face face;
    builder.MakeFace(face, surface, kTolerance);
    return face;
}

// A closed wire of the edges in the orientations given, into the face, itself reversed there where asked.
void addWire(const BRep_Builder& builder, TopoDS_Face& face, const std::vector<TopoDS_Shape>& edges,
             bool reversed = false)
{
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const TopoDS_Shape& edge : edges)
        builder.Add(wire, edge);
    wire.Closed(Standard_True);
    builder.Add(face, reversed ? wire.Reversed() : wire);
}

}  // namespace

TopoDS_Solid dividedCylinder(const gp_Ax2& axes, double radius, double height, int n)
{
    const BRep_Builder builder;
    const gp_Ax2 topAxes = axes.Translated(height * gp_Vec(axes.Direction()));
    const Handle(Geom_CylindricalSurface) side = new Geom_CylindricalSurface(gp_Ax3(axes), radius);
    const Handle(Geom_Circle) topCircle = new Geom_Circle(topAxes, radius);
    const Handle(Geom_Circle) bottomCircle = new Geom_Circle(axes, radius);
    const std::size_t count = std::size_t(n);
    std::vector<double> turn(count + 1);
    for (std::size_t k = 0; k <= count; ++k)
        turn[k] = 2.0 * M_PI * double(k) / double(n);

    std::vector<gp_Pnt> foot(count);
    std::vector<TopoDS_Vertex> top(count), bottom(count);
    for (std::size_t k = 0; k < count; ++k) {
        foot[k] = side->Value(turn[k], 0.0);
        builder.MakeVertex(top[k], side->Value(turn[k], height), kTolerance);
        builder.MakeVertex(bottom[k], foot[k], kTolerance);
    }
    // Arc k runs from turn k to turn k + 1, split k upwards at turn k. The divider stores the arcs of the top and
    // the splits but the last with their end vertex first, the rest with their start first.
    std::vector<TopoDS_Edge> topArc(count), bottomArc(count), split(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t next = (k + 1) % count;
        topArc[k] = makeEdge(builder, topCircle, turn[k], turn[k + 1], top[k], top[next], true);
        bottomArc[k] = makeEdge(builder, bottomCircle, turn[k], turn[k + 1], bottom[k], bottom[next], false);
        split[k] = makeEdge(builder, new Geom_Line(gp_Ax1(foot[k], axes.Direction())), 0.0, height, bottom[k], top[k],
                            k + 1 < count);
    }

    std::vector<TopoDS_Face> sides(count);
    for (std::size_t k = 0; k < count; ++k) {
        sides[k] = faceOn(builder, new Geom_RectangularTrimmedSurface(side, turn[k], turn[k + 1], 0.0, height));
        const std::size_t next = (k + 1) % count;
        const gp_Dir2d alongU(1.0, 0.0), alongV(0.0, 1.0);
        addCurveOnFace(builder, topArc[k], new Geom2d_Line(gp_Pnt2d(0.0, height), alongU), sides[k], turn[k],
                       turn[k + 1]);
        addCurveOnFace(builder, bottomArc[k], new Geom2d_Line(gp_Pnt2d(0.0, 0.0), alongU), sides[k], turn[k],
                       turn[k + 1]);
        addCurveOnFace(builder, split[k], new Geom2d_Line(gp_Pnt2d(turn[k], 0.0), alongV), sides[k], 0.0, height);
        addCurveOnFace(builder, split[next], new Geom2d_Line(gp_Pnt2d(turn[k + 1], 0.0), alongV), sides[k], 0.0,
                       height);
        // Each side's wire runs round it from the top arc, the last side's from the bottom arc, as the divider's.
        const TopoDS_Shape up = split[next], down = split[k].Reversed();
        if (k + 1 < count)
            addWire(builder, sides[k], {topArc[k].Reversed(), down, bottomArc[k], up});
        else
            addWire(builder, sides[k], {bottomArc[k], up, topArc[k].Reversed(), down});
    }

    TopoDS_Face topFace = faceOn(builder, new Geom_Plane(gp_Ax3(topAxes)));
    TopoDS_Face bottomFace = faceOn(builder, new Geom_Plane(gp_Ax3(axes)));
    const Handle(Geom2d_Circle) circle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), radius);
    std::vector<TopoDS_Shape> topRun, bottomRun;
    for (std::size_t k = 0; k < count; ++k) {
        addCurveOnFace(builder, topArc[k], circle, topFace, turn[k], turn[k + 1]);
        addCurveOnFace(builder, bottomArc[k], circle, bottomFace, turn[k], turn[k + 1]);
        topRun.push_back(topArc[k]);
        bottomRun.push_back(bottomArc[k].Reversed());
    }
    addWire(builder, topFace, topRun);
    addWire(builder, bottomFace, bottomRun, true);

    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (std::size_t k = count - 1; k-- > 0;)
        builder.Add(shell, sides[k]);
    builder.Add(shell, sides[count - 1]);
    builder.Add(shell, topFace);
    builder.Add(shell, bottomFace.Reversed());
    shell.Closed(Standard_True);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return solid;
}

}  // namespace kit
