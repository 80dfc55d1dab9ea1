// Records the geometry tests build: points, line and arc records, a holder that frees curves, and a holed face.
#pragma once

#include <deque>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitGeometry.h"

struct P3 {
    double x, y, z;
};

inline dbCurve line(P3 a, P3 b, int bound = 1)
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveLine);
    *static_cast<dbCvLine*>(c.data) = dbCvLine{{a.x, a.y, a.z}, {b.x, b.y, b.z}};
    c.bound = bound;
    return c;
}

inline dbCurve arc(double r, P3 centre, P3 normal, P3 s, P3 e, int bound = 1)
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveArc);
    *static_cast<dbCvArc*>(c.data) =
        dbCvArc{r, {centre.x, centre.y, centre.z}, {normal.x, normal.y, normal.z}, {s.x, s.y, s.z}, {e.x, e.y, e.z}};
    c.bound = bound;
    return c;
}

inline P3 at(const dbCurve& c, double t)
{
    double p[3];
    cvPosition(&c, t, p);
    return {p[0], p[1], p[2]};
}

// Keeps the curves of a test and frees them at the end.
struct Curves {
    std::deque<dbCurve> all;   // references stay valid as curves are added
    dbCurve& add(dbCurve c)
    {
        all.push_back(c);
        return all.back();
    }
    ~Curves()
    {
        for (dbCurve& c : all)
            cv_FreeCurve(&c);
    }
};

inline dbSurface faceRecord(const TopoDS_Face& face)
{
    dbSurface s{};
    kit::faceToRecord(face, &s);
    return s;
}

// A 4 × 4 square in z = 0 with a hole of radius 1 at its centre.
inline TopoDS_Face squareWithHole()
{
    BRepBuilderAPI_MakeFace make(gp_Pln(gp::XOY()), -2, 2, -2, 2);
    const TopoDS_Edge c = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1)).Edge();
    make.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(c).Wire().Reversed()));
    return make.Face();
}
