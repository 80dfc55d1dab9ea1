// Wire edit words: an edge divided at a point or a crossing, cut back to or lengthened up to a crossing, two edges
// joined at their crossing, a closed chain of edges copied into a body of its own with everything touching it,
// auxiliary lines laid as seams, seams turned into wire edges and edges projected as seams.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "CrossingEdit.h"
#include "CustomCommand.h"
#include "WireWordSupport.h"
#include "WordArguments.h"
#include "WireWordFamilies.h"

#include "KernelTolerance.h"
#include "KitCurves.h"
#include "KitEdits.h"
#include "KitFeatures.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrNoCrossing = 2295;
constexpr int kErrBreakAtEnd = 3875;
constexpr int kErrChainNotClosed = 3876;

constexpr int kCurveLine = 16;

const ArgPoint2d& Point2dAt(const WordArguments& args, int i)
{
    return *static_cast<const ArgPoint2d*>(args.Record(i).value);
}

// The curve a pick lies on: its edge's, or its seam's when the pick names no edge.
void PickedCurve(const ArgPoint2d& pick, dbCurve* curve)
{
    if (pick.edge != 0)
        rbECurve(pick.body, pick.edge, curve);
    else
        rbSCurve(pick.body, pick.seam, curve);
}

// The crossing of the two curves nearest the two picks: false when there is none.
bool CrossingNear(const dbCurve& first, const double pickA[3], const dbCurve& second, const double pickB[3],
                  double crossing[3])
{
    double onFirst[3], onSecond[3];
    const int found = fcRTTcirc(0.0, &first, pickA, &second, pickB, crossing, onFirst, onSecond);
    return found == 1 && !dbErrPending();
}

// "$DivEdge <2dcoord> <2dcoord>": the picked edge split at a free point or at its crossing with the curve of the
// second pick.
int DivideEdge(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const ArgPoint2d& target = Point2dAt(args, 0);
    const ArgPoint2d& at = Point2dAt(args, 1);

    KitCurve edgeCurve;
    rbECurve(target.body, target.edge, &edgeCurve.curve);
    if (dbErrPending()) return 0;

    double split[3] = {at.x, at.y, at.z};
    if (at.pick != 0) {
        KitCurve other;
        PickedCurve(at, &other.curve);
        if (dbErrPending()) return 0;
        const double pickA[3] = {target.x, target.y, target.z};
        const double pickB[3] = {at.x, at.y, at.z};
        double crossing[3];
        if (!CrossingNear(edgeCurve.curve, pickA, other.curve, pickB, crossing)) return FailWith(kErrNoCrossing);
        for (int i = 0; i < 3; ++i) split[i] = crossing[i];
    }

    double t = 0.0;
    cvDistPoint(&edgeCurve.curve, split, &t);
    if (dbErrPending()) return 0;
    if (std::fabs(t) < dbEps || std::fabs(t - 1.0) < dbEps) return FailWith(kErrBreakAtEnd);
    int vertex = 0;
    moMakeVertex(target.body, target.edge, t, &vertex);
    return 0;
}

// The crossing of the two picked curves nearest the picks, both curves read in the first pick's body.
bool CrossingOfPicks(const ArgPoint2d& first, const ArgPoint2d& second, double crossing[3])
{
    KitCurve a, b;
    rbECurve(first.body, first.edge, &a.curve);
    if (second.edge != 0)
        rbECurve(first.body, second.edge, &b.curve);
    else
        rbSCurve(first.body, second.seam, &b.curve);
    if (dbErrPending()) return false;
    const double pickA[3] = {first.x, first.y, first.z};
    const double pickB[3] = {second.x, second.y, second.z};
    return CrossingNear(a.curve, pickA, b.curve, pickB, crossing);
}

// "$TrimEdge <2dcoord> <2dcoord>": the first picked edge cut back to (or lengthened up to) the second curve.
int TrimEdge(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const ArgPoint2d& target = Point2dAt(args, 0);
    double crossing[3];
    if (!CrossingOfPicks(target, Point2dAt(args, 1), crossing)) return FailWith(kErrNoCrossing);
    const double pick[3] = {target.x, target.y, target.z};
    EditAtCrossing(target.body, target.edge, crossing, pick);
    return 0;
}

// "$JointEdge <2dcoord> <2dcoord>": both picked edges cut back to or lengthened up to their crossing and joined
// there into one wire.
int JoinEdges(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const ArgPoint2d* picks[2] = {&Point2dAt(args, 0), &Point2dAt(args, 1)};
    const int body = picks[0]->body;
    double crossing[3];
    if (!CrossingOfPicks(*picks[0], *picks[1], crossing)) return FailWith(kErrNoCrossing);

    int classes[2];
    for (int i = 0; i < 2; ++i) {
        double start[3], end[3], t = 0.0;
        raEVertexPosition(body, picks[i]->edge, start, end);
        KitCurve curve;
        rbECurve(body, picks[i]->edge, &curve.curve);
        cvDistPoint(&curve.curve, crossing, &t);
        if (dbErrPending()) return 0;
        classes[i] = ClassifyCrossing(start, end, crossing, t);
    }
    // An edge lengthened first would move the other's pick side; the one cut back goes first.
    const bool secondFirst = classes[0] == 1 && classes[1] != 1;
    int results[2] = {0, 0};
    for (const int i : secondFirst ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1}) {
        const double pick[3] = {picks[i]->x, picks[i]->y, picks[i]->z};
        results[i] = EditAtCrossing(body, picks[i]->edge, crossing, pick);
        if (!results[i]) return 0;
    }
    const int first = LoopOfEdge(body, results[0]), second = LoopOfEdge(body, results[1]);
    if (first == second) return 0;
    int joined = 0;
    gmGlueTwoCvShell(body, first, second, &joined);
    return 0;
}

// ---- Closed chains copied into a body of their own ----------------------------------------------------------------

struct SourceEdge {
    int edge;
    double start[3];
    double end[3];
};

SourceEdge EdgeWithEnds(int body, int edge)
{
    SourceEdge source{edge, {}, {}};
    raEVertexPosition(body, edge, source.start, source.end);
    return source;
}

// Whether each edge of the chain is run backwards so that it ends where the next begins; empty when the chain does
// not close in list order.
std::vector<bool> ChainDirections(const std::vector<SourceEdge>& chain)
{
    const std::size_t n = chain.size();
    std::vector<bool> reversed(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const SourceEdge& next = chain[(i + 1) % n];
        reversed[i] = !SamePoint(chain[i].end, next.start) && !SamePoint(chain[i].end, next.end);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const SourceEdge& here = chain[i];
        const SourceEdge& next = chain[(i + 1) % n];
        const double* leaves = reversed[i] ? here.start : here.end;
        const double* enters = reversed[(i + 1) % n] ? next.end : next.start;
        if (!SamePoint(leaves, enters)) return {};
    }
    return reversed;
}

// Copies edges of a source body into a new body, each curve drawn before and after its copy.
class ChainCopier {
public:
    ChainCopier(int source, int target) : m_source(source), m_target(target) {}

    // The first chain edge: a new wire.
    void Start(int edge, bool reversed)
    {
        Copy(edge, reversed, [&](dbCurve* curve) {
            int made = 0, v1 = 0, v2 = 0;
            prMevvl(m_target, &made, &v1, &v2, &m_chainLoop, curve);
            m_first = v1;
            m_last = v2;
        });
    }
    // A chain edge continuing the wire from its last vertex.
    void Continue(int edge, bool reversed)
    {
        Copy(edge, reversed, [&](dbCurve* curve) {
            int made = 0, vertex = 0;
            prMev(m_target, &made, &vertex, m_last, m_chainLoop, curve);
            if (!dbErrPending()) m_last = vertex;
        });
    }
    // The last chain edge: closing the wire back to its first vertex.
    void Close(int edge, bool reversed)
    {
        Copy(edge, reversed, [&](dbCurve* curve) {
            int made = 0, loop = 0;
            prMel(m_target, &made, &loop, m_last, m_first, m_chainLoop, curve);
        });
    }

    // A touching edge: continuing the open wire at the vertex it touches, closing it when both ends touch, else a
    // wire of its own.
    void Attach(int edge, int startVertex, int endVertex)
    {
        Copy(edge, false, [&](dbCurve* curve) {
            int made = 0;
            if (startVertex && endVertex) {
                int loop = 0;
                prMel(m_target, &made, &loop, startVertex, endVertex, LoopAt(startVertex), curve);
            } else if (startVertex) {
                int vertex = 0;
                prMev(m_target, &made, &vertex, startVertex, LoopAt(startVertex), curve);
            } else {
                cvChgOrder(curve);
                int vertex = 0;
                prMev(m_target, &made, &vertex, endVertex, LoopAt(endVertex), curve);
            }
            if (dbErrPending()) {
                // The vertex is no end of an open wire: the edge keeps a wire of its own, as in the source.
                dbErrCode = 0;
                if (endVertex && !startVertex) cvChgOrder(curve);
                int v1 = 0, v2 = 0, loop = 0;
                prMevvl(m_target, &made, &v1, &v2, &loop, curve);
            }
        });
    }

private:
    template <class Make>
    void Copy(int edge, bool reversed, Make make)
    {
        KitCurve copy;
        rbECurve(m_source, edge, &copy.curve);
        if (dbErrPending()) {
            dbErrCode = 0;
            return;
        }
        if (reversed) cvChgOrder(&copy.curve);
        int attribute[3] = {5, 1, 1};
        if (dr_Curve) dr_Curve(768, 1, &copy.curve, attribute, 0, 0, 0);
        make(&copy.curve);
        attribute[0] = dbErrPending() ? 2 : 5;
        if (dr_Curve) dr_Curve(768, 1, &copy.curve, attribute, 0, 0, 0);
        dbErrCode = 0;
    }

    int LoopAt(int vertex) const
    {
        int count = 0;
        int* pairs = rbVEdgeLoop(m_target, vertex, &count);
        const int loop = count > 0 ? pairs[1] : 0;
        db_Free(pairs);
        return loop;
    }

    int m_source;
    int m_target;
    int m_chainLoop = 0;
    int m_first = 0;
    int m_last = 0;
};

// The alive vertex of the body at the point, 0 when none lies there.
int VertexAt(int body, const double p[3])
{
    const int highest = rbBVertexNumber(body);
    for (int v = 1; v <= highest; ++v) {
        if (rbVStatus(body, v) != 1) continue;
        double at[3];
        rbVPosition(body, v, at);
        if (SamePoint(at, p)) return v;
    }
    return 0;
}

// "$GluCv <edge*> <&body>": a new body holding the closed chain of edges and every edge that touches it, directly
// or through other copied edges.
int GlueChainIntoBody(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto items = args.Items(0);
    int body = 0, count = 0;
    int* listed = agIDtab2Edtab(const_cast<void**>(items.data()), int(items.size()), &body, &count);
    if (dbErrPending()) {
        db_Free(listed);
        return 0;
    }
    std::vector<SourceEdge> chain;
    for (int i = 0; i < count; ++i) chain.push_back(EdgeWithEnds(body, listed[i]));
    db_Free(listed);
    if (chain.empty()) return FailWith(kErrChainNotClosed);
    const std::vector<bool> reversed = ChainDirections(chain);
    if (reversed.empty()) return FailWith(kErrChainNotClosed);

    std::vector<SourceEdge> others;
    const int highest = rbBEdgeNumber(body);
    for (int e = 1; e <= highest; ++e) {
        if (rbEStatus(body, e) != 1) continue;
        bool inChain = false;
        for (const SourceEdge& c : chain) inChain = inChain || c.edge == e;
        if (!inChain) others.push_back(EdgeWithEnds(body, e));
    }

    int made = 0;
    prCreBody(&made, 0);
    if (dbErrPending()) return 0;
    ChainCopier copier(body, made);
    copier.Start(chain[0].edge, reversed[0]);
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) copier.Continue(chain[i].edge, reversed[i]);
    if (chain.size() > 1) copier.Close(chain.back().edge, reversed.back());

    std::vector<bool> used(others.size(), false);
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t i = 0; i < others.size() && !grown; ++i) {
            if (used[i]) continue;
            const int startVertex = VertexAt(made, others[i].start);
            const int endVertex = VertexAt(made, others[i].end);
            if (!startVertex && !endVertex) continue;
            copier.Attach(others[i].edge, startVertex, endVertex);
            used[i] = grown = true;
        }
    }
    int handle = 0;
    return agRetBody(&handle, 0, made);
}

// ---- Construction geometry --------------------------------------------------------------------------------------

// "$axlnX6 <2dcoord*> <mode>": seams along the chain of points, closed back to the first when the mode is 1.
int AuxiliaryLines(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto items = args.Items(0);
    const bool closed = args.Integer(1) != 0;
    const int body = rbBCurrent();
    std::vector<const ArgPoint2d*> points;
    for (void* item : items) points.push_back(static_cast<const ArgPoint2d*>(item));
    const std::size_t lines = points.size() < 2 ? 0 : points.size() - (closed ? 0 : 1);

    KitCurve line;
    cv_MallocCurve(&line.curve, kCurveLine);
    auto* ends = static_cast<dbCvLine*>(line.curve.data);
    for (std::size_t i = 0; i < lines; ++i) {
        const ArgPoint2d& from = *points[i];
        const ArgPoint2d& to = *points[(i + 1) % points.size()];
        *ends = dbCvLine{{from.x, from.y, 0.0}, {to.x, to.y, 0.0}};
        line.curve.bound = 1;
        int seam = 0, inPlane = 0;
        prMsm(body, &seam, &line.curve, &inPlane);
        if (dbErrPending()) break;
    }
    return 0;
}

// "$seamcv <seam>": a bounded seam made a wire edge of the current body.
int SeamToEdge(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId seam = args.Element(0);
    KitCurve curve;
    rbSCurve(seam.body, seam.entity, &curve.curve);
    if (dbErrPending() || curve.curve.bound != 1) return 0;
    const int body = rbBCurrent();
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, &curve.curve);
    if (!dbErrPending()) prMng(body, loop);
    return 0;
}

// Whether the seam lies on the curve, either way round.
bool SeamMatches(int body, int seam, const dbCurve& curve)
{
    KitCurve seamCurve;
    rbSCurve(body, seam, &seamCurve.curve);
    if (dbErrPending()) {
        dbErrCode = 0;
        return false;
    }
    for (int turn = 0; turn < 2; ++turn) {
        if (turn) cvChgOrder(&seamCurve.curve);
        const int match = cvMatch(&curve, &seamCurve.curve);
        if (dbErrPending()) {
            dbErrCode = 0;
            continue;
        }
        if (match == 1 || match == 2) return true;
    }
    return false;
}

// "$axProjX <edge> <&seam>": the edge's projection onto the work plane as a seam, the existing one when the body
// already holds it.
int ProjectEdgeAsSeam(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId edge = args.Element(0);
    KitCurve curve;
    rbECurve(edge.body, edge.entity, &curve.curve);
    if (dbErrPending()) return 0;

    int found = 0;
    const int highest = rbBSeamNumber(edge.body);
    for (int s = 1; s <= highest && !found; ++s)
        if (rbSStatus(edge.body, s) == 1 && rbSIs2D(edge.body, s) == 1 && SeamMatches(edge.body, s, curve.curve))
            found = s;
    if (!found) {
        int* made = ftProjCurve(edge.body, edge.entity);
        if (dbErrPending()) {
            db_Free(made);
            return 0;
        }
        found = made[1];
        db_Free(made);
    }
    int handle = 0;
    return agRetMSeam(&handle, 0, edge.body, found);
}

constexpr WordCallback kCallbacks[] = {
    {"$DivEdge", DivideEdge},   {"$TrimEdge", TrimEdge},         {"$JointEdge", JoinEdges},
    {"$GluCv", GlueChainIntoBody}, {"$axlnX6", AuxiliaryLines}, {"$seamcv", SeamToEdge},
    {"$axProjX", ProjectEdgeAsSeam},
};

}  // namespace

std::span<const WordCallback> WireEditWordCallbacks()
{
    return kCallbacks;
}
