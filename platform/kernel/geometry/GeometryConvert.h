// Conversions between the kit's geometry records and Open CASCADE, for the layer's own code.
//
// A curve record becomes a NormalisedCurve: one Open CASCADE curve with the range of its own parameter that maps
// linearly onto [0, 1], or, for a composite, one such piece per segment, each taking an equal share of [0, 1].
// A surface record becomes a NormalisedSurface: the surface with the parameter box that [0, 1]² maps onto, and a
// TopoDS_Face bounded by the record's boundary data. Every function that fails raises a level-2 error and
// returns false or a null shape.
#pragma once

#include <vector>

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopAbs_State.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "KitGeometry.h"

namespace kit {

// Sets a warning (level 1) unless an error or warning is already pending.
void raiseWarning(int number);

// Raised for a curve or surface kind the layer does not handle (Gregory patches, offsets, nested composites).
inline constexpr int kErrUnsupportedKind = 3411;

struct CurvePiece {
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 1.0;
};

class NormalisedCurve {
public:
    std::vector<CurvePiece> pieces;
    bool bounded = true;

    // The piece that holds normalised parameter t and the piece's own parameter there; outside [0, 1] the first
    // or last piece continues.
    size_t locate(double t, double& u) const;
    double normalise(size_t piece, double u) const;
    // The share of [0, 1] one piece takes and the piece's own parameter per unit of t.
    double share() const { return 1.0 / static_cast<double>(pieces.size()); }
    double scale(size_t piece) const;

    gp_Pnt value(double t) const;
    // Derivatives with respect to the normalised parameter.
    gp_Vec derivative(double t) const;
    gp_Vec secondDerivative(double t) const;
    // The curve as one Open CASCADE curve over its range (a composite joined into one B-spline); null when the
    // curve is unbounded or the segments do not join.
    Handle(Geom_Curve) joined() const;
};

// Record → Open CASCADE. The record must hold a curve of a known kind with sound data.
bool curveFromRecord(const dbCurve* c, NormalisedCurve& out);
// Open CASCADE → record: the range first → last of the curve (first > last runs it backwards). Lines, circles,
// Bézier and B-spline curves keep their kind; conics and other curves become rational or plain B-splines.
bool curveToRecord(const Handle(Geom_Curve)& curve, double first, double last, bool bounded, dbCurve* out);
bool curveToRecord(const NormalisedCurve& curve, dbCurve* out);
// An edge's curve from its start vertex (as the edge is oriented) to its end; false for a degenerated edge.
bool edgeToRecord(const TopoDS_Edge& edge, dbCurve* out);
// A bounded curve record as an edge.
TopoDS_Edge edgeFromRecord(const dbCurve* c);

class NormalisedSurface {
public:
    Handle(Geom_Surface) surface;
    double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;   // the box [0, 1]² maps onto
    bool reversed = false;                            // the face uses the surface reversed

    double toU(double u) const { return u0 + u * (u1 - u0); }
    double toV(double v) const { return v0 + v * (v1 - v0); }
    double fromU(double u) const { return u1 == u0 ? 0.0 : (u - u0) / (u1 - u0); }
    double fromV(double v) const { return v1 == v0 ? 0.0 : (v - v0) / (v1 - v0); }
    gp_Pnt value(double u, double v) const;
    // Unit normal as the face is oriented; false where the surface has none (a pole, an apex).
    bool normal(double u, double v, gp_Vec& n) const;
    // Normalised parameters of the point of the surface nearest p; an angle is taken in the turn nearest the
    // box. False when the projection fails.
    bool parameters(const gp_Pnt& p, double& u, double& v) const;
};

// The surface of a record; with boundary data the box is the boundary's parameter box.
bool surfaceFromRecord(const dbSurface* s, NormalisedSurface& out);
// The face of a record: the surface within its boundary data, or over its whole box when it has none; reversed
// when the orientation flag says so.
TopoDS_Face faceFromRecord(const dbSurface* s);
// Where the point at the surface parameters (u, v) lies on a face: in, on its boundary or out. An angle is
// taken in the turn the face's own parameters use.
TopAbs_State classifyOnFace(const TopoDS_Face& face, double u, double v, double tol);
// A face as a record: its surface, orientation flag and boundary (outer boundary first, then the holes, each a
// closed chain with the face on its left seen from the face's normal side). The outer wire, when known, is the
// one BRepTools::OuterWire finds, as the face holds it; a face of several wires is spared finding it again.
bool faceToRecord(const TopoDS_Face& face, dbSurface* out, const TopoDS_Wire& outer = TopoDS_Wire());

// Allocates zeroed data of a surface kind into s (orientation 1, no boundary): a and b are the degrees (80, 96)
// or orders (176, 192), c and d the counts (176, 192); the elementary kinds take none.
bool mallocSurface(dbSurface* s, int kind, int a = 0, int b = 0, int c = 0, int d = 0);

// Record data helpers shared by the families.
inline gp_Pnt toPnt(const double p[3]) { return gp_Pnt(p[0], p[1], p[2]); }
inline gp_Vec toVec(const double v[3]) { return gp_Vec(v[0], v[1], v[2]); }
inline void store(const gp_Pnt& p, double out[3]) { out[0] = p.X(); out[1] = p.Y(); out[2] = p.Z(); }
inline void store(const gp_Vec& v, double out[3]) { out[0] = v.X(); out[1] = v.Y(); out[2] = v.Z(); }

}  // namespace kit
