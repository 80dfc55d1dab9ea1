// Line and arc edges between two points that continue the open wire ending at either point (ftLine, ftArc), and a
// line or arc end lengthened up to its crossing with another edge or a seam (ftExtend3).
#include <cmath>

#include "Arguments.h"
#include "KernelTolerance.h"
#include "KitCurves.h"
#include "KitErrors.h"
#include "KitError.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

bool samePoint(const double a[3], const double b[3])
{
    return std::fabs(a[0] - b[0]) <= dbEps && std::fabs(a[1] - b[1]) <= dbEps && std::fabs(a[2] - b[2]) <= dbEps;
}

// The free end of an open wire of the body lying at the point, with the wire's loop; false when there is none.
bool freeEndAt(int body, const double p[3], int& vertex, int& loop)
{
    const int highest = rbBVertexNumber(body);
    for (int v = 1; v <= highest; ++v) {
        if (rbVStatus(body, v) != 1 || rbVEdgeNum(body, v) != 1)
            continue;
        double at[3];
        rbVPosition(body, v, at);
        if (!samePoint(at, p))
            continue;
        int count = 0;
        int* pairs = rbVEdgeLoop(body, v, &count);
        const int found = count > 0 ? pairs[1] : 0;
        db_Free(pairs);
        if (found && rbLShape(body, found) == 0) {
            vertex = v;
            loop = found;
            return true;
        }
    }
    return false;
}

// The curve as an edge of the body: continuing the wire whose free end lies at its start, else at its end (the
// curve turned to start there), else a wire of its own.
void addContinuing(int body, dbCurve* curve)
{
    double start[3], end[3];
    cvStartPoint(curve, start);
    cvEndPoint(curve, end);
    int vertex = 0, loop = 0, edge = 0, made = 0;
    if (freeEndAt(body, start, vertex, loop)) {
        prMev(body, &edge, &made, vertex, loop, curve);
    } else if (freeEndAt(body, end, vertex, loop)) {
        cvChgOrder(curve);
        prMev(body, &edge, &made, vertex, loop, curve);
    } else {
        int v2 = 0;
        prMevvl(body, &edge, &made, &v2, &loop, curve);
        if (!dbErrPending())
            prMng(body, loop);
    }
}

constexpr int kErrEndTaken = 2315;        // another edge already leaves the end
constexpr int kErrNoCrossing = 2327;      // the lengthened curve never reaches the target
constexpr int kErrNotLineOrArc = 2332;    // only lines and arcs are lengthened
constexpr int kErrNoDirection = 2336;     // the curve has no tangent at the end

double dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Whether a point running from p along the outward tangent turns counter-clockwise about the arc's normal.
bool turnsCounterClockwise(const dbCvArc& arc, const double p[3], const double outward[3])
{
    const double from[3] = {p[0] - arc.centre[0], p[1] - arc.centre[1], p[2] - arc.centre[2]};
    const double turning[3] = {from[1] * outward[2] - from[2] * outward[1], from[2] * outward[0] - from[0] * outward[2],
                               from[0] * outward[1] - from[1] * outward[0]};
    return dot(turning, arc.normal) > 0;
}

// How far along the lengthened curve, from the end p running along the outward tangent, the point q lies: a
// distance on a line (negative behind), a turning angle on an arc.
double aheadBy(const dbCurve& curve, const double p[3], const double outward[3], const double q[3])
{
    if (curve.kind == 16) {
        const double step[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
        return dot(step, outward);
    }
    const auto& arc = *static_cast<const dbCvArc*>(curve.data);
    const double from[3] = {p[0] - arc.centre[0], p[1] - arc.centre[1], p[2] - arc.centre[2]};
    const double to[3] = {q[0] - arc.centre[0], q[1] - arc.centre[1], q[2] - arc.centre[2]};
    return turnsCounterClockwise(arc, p, outward) ? clGetAngle(from, to, arc.normal)
                                                  : clGetAngle(to, from, arc.normal);
}

int refuse(int number)
{
    kit::raiseError(number);
    return 0;
}

// Curve records freed with the object.
struct Curves {
    dbCurve edge{}, target{}, extended{};
    ~Curves()
    {
        cv_FreeCurve(&edge);
        cv_FreeCurve(&target);
        cv_FreeCurve(&extended);
    }
};

// The new edge lengthening the edge's end at the vertex up to the target; 0 with an error.
int extendEnd(int body, int edge, int vertex, int targetEdge, int targetSeam)
{
    Curves c;
    rbECurve(body, edge, &c.edge);
    if (dbErrPending())
        return 0;
    if (targetEdge)
        rbECurve(body, targetEdge, &c.target);
    else
        rbSCurve(body, targetSeam, &c.target);
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    if (dbErrPending())
        return 0;
    if (vertex != v1 && vertex != v2)
        return refuse(kErrWrongKind);
    if (rbVEdgeNum(body, vertex) > 1)
        return refuse(kErrEndTaken);
    if (c.edge.kind != 16 && c.edge.kind != 32)
        return refuse(kErrNotLineOrArc);

    const bool atEnd = vertex == v2;
    double p[3], outward[3];
    rbVPosition(body, vertex, p);
    cvDeriv(&c.edge, atEnd ? 1.0 : 0.0, outward);
    const double size = std::sqrt(dot(outward, outward));
    if (size <= dbEps)
        return refuse(kErrNoDirection);
    for (double& x : outward)
        x = (atEnd ? x : -x) / size;

    cv_CopyCurve(&c.edge, &c.extended);
    c.extended.bound = 0;
    ParamList onExtended{}, onTarget{};
    const int found = crCurveCurve(&c.extended, &c.target, &onExtended, &onTarget, 2);
    double best = 0.0, crossing[3] = {0, 0, 0};
    bool any = false;
    for (int i = 0; found == 1 && i < onTarget.count; ++i) {
        double q[3];
        cvPosition(&c.target, onTarget.params[i], q);
        const double ahead = aheadBy(c.edge, p, outward, q);
        if (ahead > dbEps && (!any || ahead < best)) {
            any = true;
            best = ahead;
            crossing[0] = q[0], crossing[1] = q[1], crossing[2] = q[2];
        }
    }
    cr_FreeCvParam(&onExtended);
    cr_FreeCvParam(&onTarget);
    dbErrCode = 0;
    if (!any)
        return refuse(kErrNoCrossing);
    if (c.edge.kind == 16) {
        ftLine(body, p, crossing);
    } else {
        const auto& arc = *static_cast<const dbCvArc*>(c.edge.data);
        const bool counterClockwise = turnsCounterClockwise(arc, p, outward);
        ftArc(arc.radius, arc.centre, arc.normal, counterClockwise ? p : crossing, counterClockwise ? crossing : p);
    }
    return dbErrPending() ? 0 : rbBEdgeNumber(body);
}

}  // namespace

extern "C" {

void ftLine(int body, const double from[3], const double to[3])
try {
    if (!kit::given(from, to))
        return;
    dbCurve line{};
    cv_MallocCurve(&line, 16);
    auto* ends = static_cast<dbCvLine*>(line.data);
    for (int i = 0; i < 3; ++i) {
        ends->start[i] = from[i];
        ends->end[i] = to[i];
    }
    addContinuing(body, &line);
    cv_FreeCurve(&line);
} catch (...) {
    kit::failed();
}

void ftArc(double r, const double centre[3], const double axis[3], const double from[3], const double to[3])
try {
    if (!kit::given(centre, axis, from, to))
        return;
    const int body = rbBCurrent();
    if (!body) {
        kit::raiseError(kErrNoBody);
        return;
    }
    dbCurve arc{};
    cv_MallocCurve(&arc, 32);
    auto* record = static_cast<dbCvArc*>(arc.data);
    record->radius = r;
    for (int i = 0; i < 3; ++i) {
        record->centre[i] = centre[i];
        record->normal[i] = axis[i];
        record->start[i] = from[i];
        record->end[i] = to[i];
    }
    addContinuing(body, &arc);
    cv_FreeCurve(&arc);
} catch (...) {
    kit::failed();
}

int* ftExtend3(int body, int* edgeVertex, int targetEdge, int targetSeam)
try {
    if (!kit::given(edgeVertex))
        return nullptr;
    const int made = extendEnd(body, edgeVertex[0], edgeVertex[1], targetEdge, targetSeam);
    if (!made)
        return nullptr;
    int* result = static_cast<int*>(db_Malloc(3 * sizeof(int)));
    if (result) {
        result[0] = body;
        result[1] = made;
        result[2] = 0;
    }
    return result;
} catch (...) {
    return kit::failed(static_cast<int*>(nullptr));
}

}  // extern "C"
