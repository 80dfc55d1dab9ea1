// A started kit driven through command text, with the outlines, blocks and measures the feature tests build on.
#pragma once

#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <gp_Circ.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <gp_Pnt.hxx>

#include "BodyMeasures.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Lookup.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WordTextFixture.h"

class FeatureTest : public WordTextTest {
protected:
    static std::string shell(int body, int shell)
    {
        return "#S{SH[" + std::to_string(body) + "," + std::to_string(shell) + "]} ";
    }
    static std::string loop(int body, int loop)
    {
        return "#L{LID[" + std::to_string(body) + "," + std::to_string(loop) + "]} ";
    }
    static std::string bodyText(int body) { return "#B{BID[" + std::to_string(body) + "]} "; }
    static std::string edge(int body, int edge)
    {
        return "#E{EID[" + std::to_string(body) + "," + std::to_string(edge) + "]} ";
    }
    static std::string pair(int body, int edge, int vertex)
    {
        return "#J{JID[" + std::to_string(body) + "," + std::to_string(edge) + "," + std::to_string(vertex) + "]} ";
    }

    // The wire as a shell of the body; its loop.
    static int addWire(int body, const TopoDS_Wire& wire)
    {
        kit::Model& model = *kit::currentModel();
        std::vector<TopoDS_Shape> shapes = kit::shellShapes(*model.content.bodies[body - 1]);
        shapes.push_back(wire);
        kit::replaceShells(model, body, shapes, nullptr);
        return model.content.bodies[body - 1]->loopOf(wire);
    }

    // A circle about the axis through the centre as a wire shell of the body; its loop.
    static int circleWire(int body, const gp_Pnt& centre, const gp_Dir& axis, double radius)
    {
        return addWire(body, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, axis), radius))));
    }

    // A straight wire between the points, made by the Euler operations; its loop.
    static int lineWire(int body, const gp_Pnt& a, const gp_Pnt& b)
    {
        int edge = 0, v1 = 0, v2 = 0, wire = 0;
        LineRecord line(a, b);
        prMevvl(body, &edge, &v1, &v2, &wire, &line.curve);
        return wire;
    }

    // A closed polygon through the points as a wire shell of the body (a closed chain, as curve words leave one);
    // its loop.
    static int polygonWire(int body, const std::vector<gp_Pnt>& points)
    {
        BRepBuilderAPI_MakePolygon polygon;
        for (const gp_Pnt& p : points)
            polygon.Add(p);
        polygon.Close();
        return addWire(body, polygon.Wire());
    }

    static std::vector<gp_Pnt> rectangle(double x0, double y0, double x1, double y1, double z = 0)
    {
        return {gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z)};
    }

    // A closed polygon made by the Euler operations, which leave it a sheet of one face without a surface; the face.
    static int polygonSheet(int body, const std::vector<gp_Pnt>& points)
    {
        int edge = 0, first = 0, last = 0, wire = 0, face = 0;
        LineRecord side(points[0], points[1]);
        prMevvl(body, &edge, &first, &last, &wire, &side.curve);
        for (size_t i = 2; i < points.size(); ++i) {
            int next = 0;
            LineRecord more(points[i - 1], points[i]);
            prMev(body, &edge, &next, last, wire, &more.curve);
            last = next;
        }
        LineRecord closing(points.back(), points.front());
        prMel(body, &edge, &face, last, first, wire, &closing.curve);
        return face;
    }

    struct LineRecord {
        dbCvLine data;
        dbCurve curve;

        LineRecord(const gp_Pnt& a, const gp_Pnt& b)
            : data{{a.X(), a.Y(), a.Z()}, {b.X(), b.Y(), b.Z()}}, curve{dbCurveLine, &data, 1, {0, 0}}
        {
        }
    };

    // The edge from (x1, y1, 0) to (x2, y2, 0) either way; 0 for none.
    static int edgeAlong(int body, double x1, double y1, double x2, double y2)
    {
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            double p[3] = {}, q[3] = {};
            raEVertexPosition(body, e, p, q);
            const auto at = [](const double* r, double x, double y) {
                return std::abs(r[0] - x) < 1e-9 && std::abs(r[1] - y) < 1e-9 && std::abs(r[2]) < 1e-9;
            };
            if ((at(p, x1, y1) && at(q, x2, y2)) || (at(p, x2, y2) && at(q, x1, y1)))
                return e;
        }
        return 0;
    }
    // A sheet folded along the y axis: flat for x < 0, rising 1 in 2 for x > 0; the fold edge.
    static int foldedSheet(int body)
    {
        BRepBuilderAPI_MakePolygon left(gp_Pnt(-10, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(-10, 10, 0),
                                        Standard_True);
        BRepBuilderAPI_MakePolygon right(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5), gp_Pnt(10, 10, 5), gp_Pnt(0, 10, 0),
                                         Standard_True);
        BRepBuilderAPI_Sewing sewing;
        sewing.Add(BRepBuilderAPI_MakeFace(left.Wire()));
        sewing.Add(BRepBuilderAPI_MakeFace(right.Wire()));
        sewing.Perform();
        kit::replaceShells(*kit::currentModel(), body, kit::shellsOf(sewing.SewedShape()), nullptr);
        return edgeAlong(body, 0, 0, 0, 10);
    }

    // The angle between the normals of the edge's two faces at the point of each nearest the given one.
    static double foldAngle(int body, int edge, const gp_Pnt& at)
    {
        const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
        std::vector<gp_Vec> normals;
        for (const kit::EdgeSide& side : b->index().edgeSides[edge - 1])
            if (b->loops.at(side.loop).isFace()) {
                const TopoDS_Face& face = b->loops.at(side.loop).face;
                GeomAPI_ProjectPointOnSurf project(at, BRep_Tool::Surface(face));
                double u = 0, v = 0;
                project.LowerDistanceParameters(u, v);
                normals.push_back(kit::faceNormalAt(face, u, v));
            }
        return normals.size() == 2 ? normals[0].Angle(normals[1]) : -1;
    }

    static double faceArea(int body, int loopNumber)
    {
        const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
        GProp_GProps props;
        BRepGProp::SurfaceProperties(b->loops.at(loopNumber).face, props);
        return props.Mass();
    }

    // The area of the body's live faces.
    static double sheetArea(int body)
    {
        double area = 0;
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            if (rbLStatus(body, l) == 1 && (rbLGCType(body, l) == 3 || rbLGCType(body, l) == 4))
                area += faceArea(body, l);
        return area;
    }

    // The body's face with the highest number.
    static int newestFace(int body)
    {
        for (int n = rbBLoopNumber(body); n >= 1; --n)
            if (rbLStatus(body, n) == 1 && (rbLGCType(body, n) == 3 || rbLGCType(body, n) == 4))
                return n;
        return 0;
    }

    static bool bodyValid(int body)
    {
        const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
        return b && BRepCheck_Analyzer(b->compound()).IsValid();
    }

    static int shellType(int body, int shellNumber) { return rbShType(body, shellNumber); }

    // Block B, 100 x 50 x 30 with its bottom centre at the origin, in a body of its own; the body.
    int blockB()
    {
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, 100, 50, 30);
        return body;
    }

    // The loop of the body's face whose outward normal is the direction (the first one, in increasing number).
    static int faceFacing(int body, double nx, double ny, double nz)
    {
        for (int n = 1; n <= rbBLoopNumber(body); ++n) {
            if (rbLStatus(body, n) != 1 || rbLGCType(body, n) != 4)
                continue;
            double normal[3] = {};
            rbLNormal(body, n, normal);
            if (std::abs(normal[0] - nx) < 1e-9 && std::abs(normal[1] - ny) < 1e-9 && std::abs(normal[2] - nz) < 1e-9)
                return n;
        }
        return 0;
    }
};
