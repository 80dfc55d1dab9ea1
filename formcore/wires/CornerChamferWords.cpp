// Corner chamfer words: the corner where two wire edges meet cut off by a straight edge, at a distance from the
// corner measured straight (on a circle round it) or along the edges.
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "EdgeSeparation.h"
#include "WireWordSupport.h"
#include "WordArguments.h"
#include "WireWordFamilies.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrNotJoined = 3905;
constexpr int kErrNotTwoEdges = 3906;
constexpr int kErrTooLarge = 3907;
constexpr int kCurveLine = 16;
constexpr int kCurveArc = 32;

// One edge at the corner: where it is cut and what lies on either side of the cut.
struct Side {
    int edge;
    bool cornerAtStart;
    double t = 0.0;
    int cutVertex = 0;
    int nearPiece = 0;
};

// The parameter where the edge leaves the circle of the radius round the corner: 0 when it does not.
bool CrossingWithCircle(int body, const Side& side, const double corner[3], double radius, double& t)
{
    KitCurve edge, circle;
    rbECurve(body, side.edge, &edge.curve);
    if (dbErrPending()) return false;
    cv_MallocCurve(&circle.curve, kCurveArc);
    auto* arc = static_cast<dbCvArc*>(circle.curve.data);
    *arc = dbCvArc{radius,
                   {corner[0], corner[1], corner[2]},
                   {0, 0, 1},
                   {corner[0] + radius, corner[1], corner[2]},
                   {corner[0], corner[1] + radius, corner[2]}};
    circle.curve.bound = 0;
    ParamList onEdge{}, onCircle{};
    const int found = crCurveCurve(&edge.curve, &circle.curve, &onEdge, &onCircle, 1);
    const bool crossed = found == 1 && !dbErrPending() && onEdge.count > 0;
    if (crossed) t = onEdge.params[0];
    cr_FreeCvParam(&onEdge);
    cr_FreeCvParam(&onCircle);
    dbErrCode = 0;
    return crossed;
}

// The parameter at the distance along the edge from the corner; false when the edge is shorter.
bool AlongEdge(int body, const Side& side, double distance, double& t)
{
    KitCurve edge;
    rbECurve(body, side.edge, &edge.curve);
    double length = 0.0;
    cvCurveLen(&edge.curve, 0.0, 1.0, &length);
    if (dbErrPending() || length <= 0.0) return false;
    t = side.cornerAtStart ? distance / length : (length - distance) / length;
    return t <= 1.0 && t >= 0.0;
}

// Cuts the edge at its parameter: the new vertex and the piece between it and the corner.
bool Cut(int body, Side& side)
{
    int v1 = 0, v2 = 0;
    rbEVertex(body, side.edge, &v1, &v2);
    if (side.t == 0.0 || side.t == 1.0) {
        // The cut falls on the edge's far end: the whole edge goes.
        side.cutVertex = side.cornerAtStart ? v2 : v1;
        side.nearPiece = side.edge;
        return true;
    }
    int edge = side.edge, made = 0, beyond = 0;
    double t = side.t;
    prMve(body, &made, &beyond, &edge, &t);
    if (dbErrPending()) return false;
    side.cutVertex = made;
    side.nearPiece = side.cornerAtStart ? side.edge : beyond;
    return true;
}

enum class Measure { Straight, AlongEdges };

int Chamfer(int inputCount, void* records, Measure measure)
{
    const WordArguments args(inputCount, records);
    const dbElemId first = args.Element(0), second = args.Element(1);
    const int body = first.body;
    const double value = args.Real(2);
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    rbEVertex(body, first.entity, &a1, &a2);
    rbEVertex(body, second.entity, &b1, &b2);
    if (dbErrPending()) return 0;
    const int corner = (a1 == b1 || a1 == b2) ? a1 : (a2 == b1 || a2 == b2) ? a2 : 0;
    if (!corner) return FailWith(kErrNotJoined);
    if (rbVEdgeNum(body, corner) != 2) return FailWith(kErrNotTwoEdges);

    Side sides[2] = {{first.entity, a1 == corner}, {second.entity, b1 == corner}};
    double at[3];
    rbVPosition(body, corner, at);
    for (Side& side : sides) {
        const bool found = measure == Measure::Straight ? CrossingWithCircle(body, side, at, value, side.t)
                                                        : AlongEdge(body, side, value, side.t);
        if (!found) return FailWith(kErrTooLarge);
    }
    for (Side& side : sides)
        if (!Cut(body, side)) return 0;

    KitCurve line;
    cv_MallocCurve(&line.curve, kCurveLine);
    auto* ends = static_cast<dbCvLine*>(line.curve.data);
    rbVPosition(body, sides[0].cutVertex, ends->start);
    rbVPosition(body, sides[1].cutVertex, ends->end);
    int chamfer = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &chamfer, &v1, &v2, &loop, &line.curve);
    if (dbErrPending()) return 0;
    prMng(body, loop);
    if (dbErrPending()) return 0;

    for (const Side& side : sides)
        if (!SeparateEdgeAtVertex(body, side.nearPiece, side.cutVertex)) return 0;
    int pairCount = 0;
    int* pairs = rbVEdgeLoop(body, corner, &pairCount);
    const int cornerShell = pairCount > 0 ? ShellOfLoop(body, pairs[1]) : 0;
    db_Free(pairs);
    if (cornerShell) gmDelShell(body, &cornerShell, 1, 1);
    if (dbErrPending()) return 0;

    // The chamfer joins what is left beyond each cut.
    std::vector<int> loops{LoopOfEdge(body, chamfer)};
    for (const Side& side : sides) {
        if (rbVStatus(body, side.cutVertex) != 1 || rbVEdgeNum(body, side.cutVertex) == 0) continue;
        const int far = LoopOfEdge(body, rbVOneEdge(body, side.cutVertex));
        if (far && (loops.size() < 2 || loops[1] != far)) loops.push_back(far);
    }
    if (loops.size() > 1) db_Free(smGlueCurve(body, loops.data(), int(loops.size())));
    if (dbErrPending()) return 0;
    int handle = 0;
    return agRetMEdge(&handle, 0, body, chamfer);
}

// "$chamferX1 <edge> <edge> <radius> <&edge>": cut where the edges leave the circle of the radius round the corner.
int ChamferByRadius(int inputCount, void* records)
{
    return Chamfer(inputCount, records, Measure::Straight);
}

// "$chamferX2 <edge> <edge> <real> <&edge>": cut at the distance along each edge from the corner.
int ChamferAlongEdges(int inputCount, void* records)
{
    return Chamfer(inputCount, records, Measure::AlongEdges);
}

constexpr WordCallback kCallbacks[] = {
    {"$chamferX1", ChamferByRadius},
    {"$chamferX2", ChamferAlongEdges},
};

}  // namespace

std::span<const WordCallback> CornerChamferWordCallbacks()
{
    return kCallbacks;
}
