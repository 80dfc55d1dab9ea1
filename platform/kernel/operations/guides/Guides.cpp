// Guide seams and points of a body's tables: prMsm, prMpt, ftProjCurve.
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "Arguments.h"
#include "GeometryConvert.h"
#include "KitArrays.h"
#include "KitCurves.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/wires/WorkPlane.h"

namespace kit {

namespace {

// Appends the seam to the body's table and reports it as new under the number the table gave it.
// Both callers hand over a curve that is already in model coordinates, since nothing is converted
// here.
int addSeam(Model& model, int body, const Handle(Geom_Curve)& curve, double first, double last, bool bounded)
{
    SeamEntry seam;
    seam.curve = curve;
    seam.first = first;
    seam.last = last;
    seam.bounded = bounded;
    const int number = editBodyRecords(model, body).seams.append(seam);
    noteEntity(model, body, kSeamKind, number, kNew);
    return number;
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void prMsm(int body, int* seam, dbCurve* c, int* flag)
try {
    // Both outputs go through clearOut ahead of the argument check, so the early returns leave
    // them cleared.
    clearOut(seam), clearOut(flag);
    if (!given(seam, c))
        return;
    const BodyInModel found = currentModelBody(body);
    NormalisedCurve curve;
    if (!found || !curveFromRecord(c, curve))
        return;
    Handle(Geom_Curve) geometry;
    double first = 0, last = 0;
    // A single piece keeps its own curve and its own parameter range. Several pieces are replaced
    // by one joined curve, whose whole range becomes the seam's; if they cannot be joined, no seam
    // is made.
    if (curve.pieces.size() == 1) {
        geometry = curve.pieces[0].curve;
        first = curve.pieces[0].first;
        last = curve.pieces[0].last;
    } else if (!(geometry = curve.joined()).IsNull()) {
        first = geometry->FirstParameter();
        last = geometry->LastParameter();
    } else {
        raiseError(kErrGeometry);
        return;
    }
    // Transformed works on a copy, so the curve read from the record keeps its input coordinates.
    geometry = Handle(Geom_Curve)::DownCast(geometry->Transformed(inputToModel()));
    *seam = addSeam(*found.model, body, geometry, first, last, curve.bounded);
    // Asked last, because rbSIs2D looks the seam up by number and so needs it in the table
    // already.
    if (flag)
        *flag = rbSIs2D(body, *seam);
} catch (...) {
    kit::failed();
}

// Adds one point, converted by inputPoint, to the body's table. The zero argument is only cleared
// and gets no other value.
void prMpt(int body, int* point, double p[3], int* zero)
try {
    clearOut(point), clearOut(zero);
    if (!given(point, p))
        return;
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    PointEntry entry;
    entry.position = inputPoint(p);
    *point = editBodyRecords(*found.model, body).points.append(entry);
    noteEntity(*found.model, body, kPointKind, *point, kNew);
} catch (...) {
    kit::failed();
}

int* ftProjCurve(int body, int edge)
try {
    const BodyInModel found = currentModelBody(body);
    // Each lookup runs only if the one before it succeeded, so testing the plane alone also covers
    // a missing body or edge.
    const EdgeEntry* entry = found ? liveEntry(found.body->edges, edge) : nullptr;
    const std::optional<WorkPlane> plane = entry ? currentWorkPlane() : std::nullopt;
    if (!plane)
        return nullptr;
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(entry->edge, first, last);
    if (curve.IsNull()) {
        raiseError(kErrNoCurve);
        return nullptr;
    }
    // BRep_Tool::Curve gives the underlying curve with the edge's range beside it, so it is
    // trimmed first; otherwise the projection would cover more than the edge.
    const Handle(Geom2d_Curve) flat = plane->local(new Geom_TrimmedCurve(curve, first, last));
    // An edge that stands perpendicular to the plane shrinks to a point there. Its length comes
    // out near 0 and no seam is made.
    if (GCPnts_AbscissaPoint::Length(Geom2dAdaptor_Curve(flat)) <= dbEps) {
        raiseError(kErrProjectionFailed);
        return nullptr;
    }
    const int seam =
        addSeam(*found.model, body, plane->curve(flat), flat->FirstParameter(), flat->LastParameter(), true);
    // The list holds the body and the seam number and ends with a 0.
    return kitArray(std::vector<int>{body, seam, 0}, nullptr);
} catch (...) {
    return kit::failed(nullptr);
}

}  // extern "C"
