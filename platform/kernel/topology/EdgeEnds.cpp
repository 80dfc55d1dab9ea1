// The end positions of an edge, its points and derivatives by parameter and the way out of its ends, in the
// coordinates of the current mode.
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp.hxx>

#include "Arguments.h"
#include "KitCurves.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// The point of the edge at parameter t of [0, 1] from its start vertex and the derivative by t there, in model
// coordinates; false with the kit's error.
bool evaluateAt(int body, int edge, double t, gp_Pnt& point, gp_Vec& derivative)
{
    const EdgeEntry* e = liveEntity(body, edge, &Body::edges);
    if (!e)
        return false;
    TopoDS_Vertex first, last;
    TopExp::Vertices(e->edge, first, last);
    if (first.IsNull()) {
        raiseError(kErrDegenerate);
        return false;
    }
    const BRepAdaptor_Curve curve(e->edge);
    // The curve may run from the end vertex: parameter 0 is always at the start vertex.
    const gp_Pnt start = BRep_Tool::Pnt(first);
    const bool reversed = curve.Value(curve.FirstParameter()).SquareDistance(start) >
                          curve.Value(curve.LastParameter()).SquareDistance(start);
    const double span = curve.LastParameter() - curve.FirstParameter();
    const double along = reversed ? 1.0 - t : t;
    curve.D1(curve.FirstParameter() + along * span, point, derivative);
    derivative *= reversed ? -span : span;
    return true;
}

}  // namespace

extern "C" {

void raEVertexPosition(int body, int edge, double start[3], double end[3])
try {
    if (!given(start, end))
        return;
    const EdgeEntry* e = liveEntity(body, edge, &Body::edges);
    if (!e)
        return;
    TopoDS_Vertex first, last;
    TopExp::Vertices(e->edge, first, last);
    if (first.IsNull() || last.IsNull()) {
        raiseError(kErrDegenerate);
        return;
    }
    outputPoint(BRep_Tool::Pnt(first), start);
    outputPoint(BRep_Tool::Pnt(last), end);
} catch (...) {
    kit::failed();
}

void raEParamPosition(int body, int edge, double t, double p[3])
try {
    if (!given(p))
        return;
    gp_Pnt point;
    gp_Vec derivative;
    if (evaluateAt(body, edge, t, point, derivative))
        outputPoint(point, p);
} catch (...) {
    kit::failed();
}

void raEParamDeriv(int body, int edge, double t, double d[3])
try {
    if (!given(d))
        return;
    gp_Pnt point;
    gp_Vec derivative;
    if (evaluateAt(body, edge, t, point, derivative))
        outputVector(derivative, d);
} catch (...) {
    kit::failed();
}

void raEVertexDeriv(int body, int edge, double dStart[3], double dEnd[3])
try {
    if (!given(dStart, dEnd))
        return;
    gp_Pnt point;
    gp_Vec atStart, atEnd;
    if (evaluateAt(body, edge, 0.0, point, atStart) && evaluateAt(body, edge, 1.0, point, atEnd)) {
        outputVector(atStart, dStart);
        outputVector(atEnd, dEnd);
    }
} catch (...) {
    kit::failed();
}

void ftExtVector(int body, int* edgeVertex, double end[3], double dir[3])
try {
    if (!given(edgeVertex, end, dir))
        return;
    int first = 0, last = 0;
    rbEVertex(body, edgeVertex[0], &first, &last);
    if (dbErrPending())
        return;
    const bool atStart = edgeVertex[1] == first;
    if (!atStart && edgeVertex[1] != last) {
        raiseError(kErrDegenerate);
        return;
    }
    gp_Pnt point;
    gp_Vec derivative;
    if (!evaluateAt(body, edgeVertex[0], atStart ? 0.0 : 1.0, point, derivative))
        return;
    if (derivative.Magnitude() <= gp::Resolution()) {
        raiseError(kErrDegenerate);
        return;
    }
    if (atStart)
        derivative.Reverse();
    outputPoint(point, end);
    outputVector(derivative.Normalized(), dir);
} catch (...) {
    kit::failed();
}

}  // extern "C"
