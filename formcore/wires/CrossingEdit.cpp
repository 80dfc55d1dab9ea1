/*
 * Brings a wire edge to a crossing by cutting it or by drawing an addition to it. EditAtCrossing
 * turns the crossing and the pick into parameters on the edge's curve, and ClassifyCrossing picks
 * the branch from them. A cut works on the edge itself, while lengthening adds a separate line or
 * arc, whose ends ArcLengtheningFor chooses for arcs. Kit errors are tested after the steps and
 * end the edit with 0.
 */
#include "CrossingEdit.h"

#include <cmath>

#include "CustomCommand.h"
#include "WireWordSupport.h"

#include "KitCurves.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitModel.h"

namespace {

constexpr int kErrNotLineOrArc = 3843;
constexpr int kCurveLine = 16;
constexpr int kCurveArc = 32;

}  // namespace

int ClassifyCrossing(const double start[3], const double end[3], const double crossing[3], double t)
{
    // The ends are compared by position first, so a crossing on an end gives 0 whatever t is.
    if (SamePoint(crossing, start) || SamePoint(crossing, end)) return 0;
    if (t >= dbEps && t <= 1.0 - dbEps) return -1;
    return 1;
}

ArcLengthening ArcLengtheningFor(bool pickNearerStart, double orientation)
{
    const bool counterClockwise = orientation >= dbEps;
    if (pickNearerStart) return counterClockwise ? ArcLengthening::CrossingToStart : ArcLengthening::EndToCrossing;
    return counterClockwise ? ArcLengthening::EndToCrossing : ArcLengthening::CrossingToEnd;
}

int EditAtCrossing(int body, int edge, const double crossing[3], const double pick[3])
{
    KitCurve curve;
    rbECurve(body, edge, &curve.curve);
    if (dbErrPending()) return 0;
    double start[3], end[3];
    raEVertexPosition(body, edge, start, end);
    double t = 0.0, k = 0.0;
    cvDistPoint(&curve.curve, crossing, &t);
    cvDistPoint(&curve.curve, pick, &k);
    if (dbErrPending()) return 0;

    switch (ClassifyCrossing(start, end, crossing, t)) {
    case 0:
        return edge;
    case -1: {
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        const int made = gmDivEdgeParam(body, edge, v1, t);
        if (!made) return 0;
        // The edge keeps its number for the start side, and the new piece has the body's highest
        // number. With t = 0.4 and k = 0.7 the new piece goes and the edge keeps 0 to 0.4.
        if (k >= t) {
            moKillEdge(body, rbBEdgeNumber(body));
            return dbErrPending() ? 0 : edge;
        }
        moKillEdge(body, edge);
        if (dbErrPending()) return 0;
        // The original number is dead here, so the surviving piece is found through the vertex the
        // cut made.
        return rbVOneEdge(body, made);
    }
    default:
        break;
    }

    if (curve.curve.kind == kCurveLine) {
        // An edge from x = 0 to 10 with its crossing at 14 gets a line from 10 to 14.
        const bool fromStart = clDistPoint2(start, crossing) < clDistPoint2(end, crossing);
        ftLine(body, fromStart ? start : end, crossing);
    } else if (curve.curve.kind == kCurveArc) {
        const auto* arc = static_cast<const dbCvArc*>(curve.curve.data);
        const double axis[3] = {0, 0, 1};
        const bool pickNearerStart = clDistPoint2(start, pick) < clDistPoint2(end, pick);
        switch (ArcLengtheningFor(pickNearerStart, arc->normal[2])) {
        case ArcLengthening::CrossingToStart:
            ftArc(arc->radius, arc->centre, axis, crossing, start);
            break;
        case ArcLengthening::EndToCrossing:
            ftArc(arc->radius, arc->centre, axis, end, crossing);
            break;
        case ArcLengthening::CrossingToEnd:
            ftArc(arc->radius, arc->centre, axis, crossing, end);
            break;
        }
    } else {
        dbErrCode = CustomErrorWord(kErrNotLineOrArc);
        return 0;
    }
    return dbErrPending() ? 0 : rbBEdgeNumber(body);
}
