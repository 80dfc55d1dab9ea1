// Wire words that grow a wire from an edge end: blend curves to another edge end or to a point, and extensions
// by a length, an angle or an arc length, or up to a plane, a seam or an edge.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "CustomCommand.h"
#include "WireWordSupport.h"
#include "WordArguments.h"
#include "WireWordFamilies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitCurves.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kDegree = 0.017453292519943295;
constexpr double kReachToPlane = 1000.0;
constexpr int kCurveLine = 16;
constexpr int kCurveArc = 32;
constexpr int kEdgeListType = 2;

// The curve of an edge-end argument turned so that it ends (or starts) at the chosen vertex.
void CurveAtEnd(const dbElemId& end, bool endsThere, dbCurve* curve)
{
    rbECurve(end.body, end.entity, curve);
    if (dbErrPending()) return;
    double vertex[3], p[3];
    rbVPosition(end.body, end.sub, vertex);
    cvPosition(curve, endsThere ? 1.0 : 0.0, p);
    if (!SamePoint(p, vertex)) cvChgOrder(curve);
}

// The blend made an edge of its own shell, glued to the wires of the edges it meets; the edge with its start
// vertex as the result.
int AddBlend(int body, dbCurve* blend, std::initializer_list<int> edges)
{
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, blend);
    if (dbErrPending()) return 0;
    prMng(body, loop);
    if (dbErrPending()) return 0;
    std::vector<int> loops;
    for (const int e : edges) loops.push_back(LoopOfEdge(body, e));
    loops.push_back(loop);
    db_Free(smGlueCurve(body, loops.data(), int(loops.size())));
    if (dbErrPending()) return 0;
    rbEVertex(body, edge, &v1, &v2);
    int handle = 0;
    return agRetMEdgeVertex(&handle, 0, body, edge, v1);
}

// "$BlendCv1 <edgevertex> <edgevertex> <&edgevertex>": a curve tangent to both edge ends joining them.
int BlendTwoEnds(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId first = args.Element(0), second = args.Element(1);
    if (first.entity == second.entity) return 0;
    KitCurve from, to, blend;
    CurveAtEnd(first, true, &from.curve);
    if (dbErrPending()) return 0;
    rbECurve(first.body, second.entity, &to.curve);
    if (dbErrPending()) return 0;
    double vertex[3], start[3];
    rbVPosition(first.body, second.sub, vertex);
    cvPosition(&to.curve, 0.0, start);
    if (!SamePoint(start, vertex)) cvChgOrder(&to.curve);
    cvBlendCvCv(&from.curve, &to.curve, &blend.curve, 1);
    if (dbErrPending()) return 0;
    return AddBlend(first.body, &blend.curve, {first.entity, second.entity});
}

// "$BlendCv2 <edgevertex> <coord> <&edgevertex>": a curve tangent to the edge end running to the point.
int BlendEndToPoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId end = args.Element(0);
    KitCurve from, blend;
    CurveAtEnd(end, true, &from.curve);
    if (dbErrPending()) return 0;
    cvBlendCvPnt(&from.curve, args.Doubles(1), &blend.curve, 1);
    if (dbErrPending()) return 0;
    return AddBlend(end.body, &blend.curve, {end.entity});
}

// An edge end: its position and the unit tangent pointing out of the edge there, with the curvature vector.
struct EdgeEnd {
    double position[3];
    double outward[3];
    double curvature[3];
};

bool ReadEdgeEnd(const dbElemId& end, EdgeEnd& out)
{
    KitCurve curve;
    rbECurve(end.body, end.entity, &curve.curve);
    if (dbErrPending()) return false;
    int v1 = 0, v2 = 0;
    rbEVertex(end.body, end.entity, &v1, &v2);
    const bool atEnd = end.sub == v2;
    const double t = atEnd ? 1.0 : 0.0;
    rbVPosition(end.body, end.sub, out.position);
    cvDeriv(&curve.curve, t, out.outward);
    cvCurvature(&curve.curve, t, out.curvature);
    if (dbErrPending()) return false;
    const double length = std::sqrt(out.outward[0] * out.outward[0] + out.outward[1] * out.outward[1] +
                                    out.outward[2] * out.outward[2]);
    if (length <= dbEps) return false;
    for (double& c : out.outward) c = (atEnd ? c : -c) / length;
    return true;
}

// Continues the wire of the edge from the vertex with the curve; the new end vertex.
int Continue(const dbElemId& end, int fromVertex, dbCurve* curve)
{
    int edge = 0, vertex = 0;
    prMev(end.body, &edge, &vertex, fromVertex, LoopOfEdge(end.body, end.entity), curve);
    return vertex;
}

void ExtendStraight(const dbElemId& end, const EdgeEnd& at, double length)
{
    KitCurve line;
    cv_MallocCurve(&line.curve, kCurveLine);
    auto* ends = static_cast<dbCvLine*>(line.curve.data);
    for (int i = 0; i < 3; ++i) {
        ends->start[i] = at.position[i];
        ends->end[i] = at.position[i] + length * at.outward[i];
    }
    Continue(end, end.sub, &line.curve);
}

// Arcs on the circle of the end's curvature sweeping the angle, a quarter turn at most each.
void ExtendAlongCurvature(const dbElemId& end, const EdgeEnd& at, double value, bool arcLength)
{
    const double* k = at.curvature;
    const double bend = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
    if (bend <= dbEps) return;
    const double radius = 1.0 / bend;
    double normal[3], axis[3], centre[3];
    for (int i = 0; i < 3; ++i) normal[i] = k[i] / bend;
    const double* d = at.outward;
    axis[0] = d[1] * normal[2] - d[2] * normal[1];
    axis[1] = d[2] * normal[0] - d[0] * normal[2];
    axis[2] = d[0] * normal[1] - d[1] * normal[0];
    clUnitVector(axis);
    for (int i = 0; i < 3; ++i) centre[i] = at.position[i] + radius * normal[i];

    double remaining = arcLength ? value / radius : value * kDegree;
    // Beyond a whole turn the extension would run over itself.
    if (remaining > 4 * kQuarterTurn + dbEps0) {
        FailWith(kErrOutOfRange);
        return;
    }
    double start[3] = {at.position[0], at.position[1], at.position[2]};
    int vertex = end.sub;
    while (vertex && remaining > dbEps0) {
        const double sweep = remaining > kQuarterTurn ? kQuarterTurn : remaining;
        remaining -= sweep;
        KitCurve arc;
        cv_MallocCurve(&arc.curve, kCurveArc);
        auto* record = static_cast<dbCvArc*>(arc.curve.data);
        record->radius = radius;
        double spoke[3], turned[3];
        for (int i = 0; i < 3; ++i) {
            record->centre[i] = centre[i];
            record->normal[i] = axis[i];
            record->start[i] = start[i];
            spoke[i] = start[i] - centre[i];
        }
        clRotateVector(axis, sweep, spoke, turned);
        for (int i = 0; i < 3; ++i) record->end[i] = start[i] = centre[i] + turned[i];
        vertex = Continue(end, vertex, &arc.curve);
    }
}

// "$ExtndX4 <edgevertex> <integer> <length>": the edge end extended straight by the length (mode 0), or along its
// curvature by an angle in degrees (mode 1) or an arc length (mode 2), at most a whole turn; 2007 for a length
// beyond the kit's reach or a turn beyond a whole one.
int ExtendByValue(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId end = args.Element(0);
    EdgeEnd at{};
    if (!ReadEdgeEnd(end, at)) return 0;
    const int mode = args.Integer(1);
    if (!(std::abs(args.Real(2)) <= kKitReach))
        return FailWith(kErrOutOfRange);
    if (mode == 0)
        ExtendStraight(end, at, args.Real(2));
    else
        ExtendAlongCurvature(end, at, args.Real(2), mode == 2);
    return 0;
}

// "$ExtndX5 <edgevertex> <plane>": the edge end extended straight up to the plane; nothing where it does not reach
// it, and never an error.
int ExtendToPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId end = args.Element(0);
    EdgeEnd at{};
    if (ReadEdgeEnd(end, at)) {
        double line[6];
        for (int i = 0; i < 3; ++i) {
            line[i] = at.position[i];
            line[3 + i] = at.position[i] + kReachToPlane * at.outward[i];
        }
        double crossing[3];
        if (clLinePlane(line, args.Doubles(1), crossing) == 1 && !dbErrPending()) {
            KitCurve piece;
            cv_MallocCurve(&piece.curve, kCurveLine);
            auto* ends = static_cast<dbCvLine*>(piece.curve.data);
            for (int i = 0; i < 3; ++i) {
                ends->start[i] = at.position[i];
                ends->end[i] = crossing[i];
            }
            Continue(end, end.sub, &piece.curve);
        }
    }
    dbErrCode = 0;
    return 0;
}

// The kit's numbers for an end that cannot be lengthened, as the words report them.
int ExtensionError(int kitNumber, bool toSeam)
{
    switch (kitNumber) {
    case 2315: return 3844;
    case 2332: return 3843;
    case 2336: return 3847;
    case 2327: return toSeam ? 3845 : 3846;
    default: return 0;
    }
}

// The edge end lengthened up to its crossing with the seam or edge; the new edges.
int ExtendUpTo(int inputCount, void* records, bool toSeam)
{
    const WordArguments args(inputCount, records);
    const dbElemId end = args.Element(0), target = args.Element(1);
    int edgeVertex[2] = {end.entity, end.sub};
    int* made = ftExtend3(end.body, edgeVertex, toSeam ? 0 : target.entity, toSeam ? target.entity : 0);
    if ((dbErrCode & 3) == 2) {
        db_Free(made);
        if (const int number = ExtensionError((dbErrCode >> 10) & 0xfff, toSeam)) dbErrCode = CustomErrorWord(number);
        return 0;
    }
    std::vector<int> edges;
    for (int i = 1; made && made[i] > 0; ++i) edges.push_back(made[i]);
    const int body = made ? made[0] : end.body;
    db_Free(made);
    int handle = 0;
    return agRetMEdtab(&handle, 0, body, edges.data(), int(edges.size()), kEdgeListType);
}

// "$ExtendX1 <edgevertex> <seam> <&edge*>"
int ExtendToSeam(int inputCount, void* records)
{
    return ExtendUpTo(inputCount, records, true);
}

// "$ExtendX2 <edgevertex> <edge> <&edge*>"
int ExtendToEdge(int inputCount, void* records)
{
    return ExtendUpTo(inputCount, records, false);
}

constexpr WordCallback kCallbacks[] = {
    {"$BlendCv1", BlendTwoEnds}, {"$BlendCv2", BlendEndToPoint},
    {"$ExtndX4", ExtendByValue}, {"$ExtndX5", ExtendToPlane},
    {"$ExtendX1", ExtendToSeam}, {"$ExtendX2", ExtendToEdge},
};

}  // namespace

std::span<const WordCallback> WireExtensionWordCallbacks()
{
    return kCallbacks;
}
