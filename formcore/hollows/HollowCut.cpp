// The drivers of the hollow words: the picked edges checked and ordered, a cutting solid (or, on a turned edge, a
// filling piece) built for each in work bodies, the stone's shells filled and cut, and returned as one shell list.
#include <algorithm>
#include <numbers>
#include <vector>

#include "CustomCommand.h"
#include "HollowVectors.h"
#include "Hollows.h"
#include "ShellBooleans.h"
#include "StoneWork.h"

#include "KitCore.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kShellListFlag = 2;
constexpr int kFaceOrderModes = 20;  // above it the records are worked in the loop order of their faces
constexpr int kErrNoProfile = 2007;
constexpr int kErrEveryOrderUndone = 2050;

struct Record {
    dbElemId edge{};
    HollowValues values;
};

bool Cleared(const Record& r)
{
    return r.edge.body == 0 && r.edge.entity == 0;
}

bool SameEdge(const dbElemId& a, const dbElemId& b)
{
    return a.body == b.body && a.entity == b.entity;
}

// Drops repeated edges (the later pick kept) and, in the first generation, edges other than lines and arcs; a list
// of plain edges loses its picked vertices.
void CheckRecords(int listType, std::vector<Record>& records, bool linesAndArcsOnly)
{
    for (size_t i = 0; i < records.size(); ++i) {
        Record& r = records[i];
        if (Cleared(r))
            continue;
        for (size_t j = 0; j < i; ++j)
            if (!Cleared(records[j]) && SameEdge(records[j].edge, r.edge))
                records[j].edge.body = records[j].edge.entity = 0;
        if (linesAndArcsOnly) {
            const int kind = rbEType(r.edge.body, r.edge.entity);
            dbErrCode = 0;
            if (kind != dbCurveLine && kind != dbCurveArc) {
                r.edge.body = r.edge.entity = 0;
                continue;
            }
        }
        if (listType == kPlainEdgeList)
            r.edge.sub = 0;
    }
}

std::vector<Record> Ordered(const std::vector<Record>& records, int mode)
{
    std::vector<dbElemId> picks;
    for (const Record& r : records)
        picks.push_back(r.edge);
    std::vector<Record> ordered;
    for (const int i : HollowWorkOrder(picks, mode))
        ordered.push_back(records[size_t(i)]);
    return ordered;
}

std::vector<int> ShellsOf(int body)
{
    int count = 0;
    int* listed = rbBShell(body, &count);
    std::vector<int> shells(listed, listed + count);
    db_Free(listed);
    return shells;
}

int FirstShell(int body)
{
    const std::vector<int> shells = ShellsOf(body);
    return shells.empty() ? 0 : shells.front();
}

// The five work bodies of one call on the model axes, the second's frame current while they live.
struct WorkBodies {
    FrameScope frame;
    WorkBody stone, cuts, current, second, pieces;
    WorkBodies() { cuts.MakeCurrent(); }
};

// Moves the stone shells holding the records' edges into the stone work body.
void GatherStone(const std::vector<Record>& ordered, int stone)
{
    for (const Record& r : ordered) {
        if (rbEStatus(r.edge.body, r.edge.entity) != 1) {
            dbErrCode = 0;
            continue;
        }
        int first = 0, second = 0, moved = 0;
        rbELoop(r.edge.body, r.edge.entity, &first, &second);
        prAdd(stone, r.edge.body, &moved, &first);
    }
}

using ShellBoolean = int (*)(int, int, int, int, int**, int*);

// Combines a copy of the tool with the stone shell; false when the boolean failed.
bool WithCopy(ShellBoolean boolean, int stone, int stoneShell, int toolBody, int tool)
{
    int piece = tool, copy = 0;
    prDuplicate(toolBody, toolBody, &piece, &copy);
    if (dbErrPending())
        return false;
    int* shells = nullptr;
    int count = 0;
    const int done = boolean(stone, stoneShell, toolBody, copy, &shells, &count);
    db_Free(shells);
    if (!done && !dbErrPending()) {
        // An operand was not alive: nothing combined.
        return true;
    }
    if (!done && rbLStatus(toolBody, copy) == 1) {
        const int error = dbErrCode;
        moDelBody(toolBody, copy);
        dbErrCode = error;
    }
    return done != 0;
}

// Each tool shell combined with every stone shell in turn, stopping at the first failure. The filling pieces are
// united only with the stone shells they meet.
bool CombineAll(ShellBoolean boolean, int stone, int tools, bool onlyMeeting)
{
    for (const int tool : ShellsOf(tools)) {
        for (const int stoneShell : ShellsOf(stone)) {
            if (onlyMeeting && !nsChkIntersection(stone, stoneShell, tools, tool)) {
                dbErrCode = 0;
                continue;
            }
            if (!WithCopy(boolean, stone, stoneShell, tools, tool))
                return false;
        }
    }
    return true;
}

int ReturnStone(int stone, int body)
{
    std::vector<int> shells = ShellsOf(stone);
    for (int& shell : shells) {
        int moved = 0;
        prAdd(body, stone, &moved, &shell);
        shell = moved;
    }
    if (dbErrPending())
        return 0;
    int handle = 0;
    agRetMShtab(&handle, 0, body, shells.data(), int(shells.size()), kShellListFlag);
    return handle;
}

int ReturnEmpty(int body)
{
    int handle = 0;
    agRetMShtab(&handle, 0, body, nullptr, 0, kShellListFlag);
    return handle;
}

// A builder that failed without an error met a mode that has no profile.
bool BuildFailed()
{
    if (!dbErrPending())
        dbErrCode = CustomErrorWord(kErrNoProfile);
    return false;
}

bool TurnedModes(int mode)
{
    return mode == 3 || mode == 6 || mode == 8;
}

int FillMode(int mode)
{
    return mode == 3 ? 4 : mode + 1;
}

// The cut or filling piece of one record: a piece goes to the pieces body, a cut to the cuts body. In mode 3 with a
// marked end the cut is combined with a second build (the true ovolo, or the corner piece taken away).
bool BuildRecord(const Record& r, WorkBodies& work, const MarkedVertices& marks, bool later,
                 const EndValues& corners, const EndValues& shared)
{
    auto sweep = [&](const dbElemId& edge, const HollowValues& values, int scratch, int target,
                     const MarkedVertices& vertices, int* marked, const EndValues& codes) {
        return later ? ScHollowSweep5(edge, values, scratch, target, vertices, marked, codes)
                     : ScHollowSweep(edge, values, scratch, target, vertices, marked, codes);
    };
    int marked = 0;
    if (TurnedModes(r.values.mode)) {
        int turned = 0;
        if (!ScEdgeTurn(r.edge, &turned))
            return false;
        if (turned) {
            HollowValues fill = r.values;
            fill.mode = FillMode(r.values.mode);
            return sweep(r.edge, fill, work.stone.Body(), work.pieces.Body(), later ? marks : MarkedVertices{},
                         &marked, shared) != 0 || BuildFailed();
        }
    }
    if (!sweep(r.edge, r.values, work.stone.Body(), work.current.Body(), marks, &marked, corners))
        return BuildFailed();
    if (r.values.mode == 3 && marked) {
        HollowValues second = r.values;
        if (later)
            second.mode = -3;
        int unused = 0;
        if (!sweep(r.edge, second, work.stone.Body(), work.second.Body(), MarkedVertices{}, &unused, EndValues{}))
            return BuildFailed();
        int* shells = nullptr;
        int count = 0;
        const int a = FirstShell(work.current.Body()), b = FirstShell(work.second.Body());
        const int done = later ? ScShellDiffer(work.current.Body(), a, work.second.Body(), b, &shells, &count)
                               : ScShellIntersect(work.current.Body(), a, work.second.Body(), b, &shells, &count);
        db_Free(shells);
        if (!done)
            return BuildFailed();
    }
    for (int shell : ShellsOf(work.current.Body())) {
        int moved = 0;
        prAdd(work.cuts.Body(), work.current.Body(), &moved, &shell);
        if (!later)
            break;
    }
    return !dbErrPending();
}

Vec3 FaceNormalAt(int body, int loop, const double at[3])
{
    double p[3] = {at[0], at[1], at[2]}, n[3] = {0, 0, 0};
    raLPntNormal(body, ScHostLoop(body, loop), p, n);
    return {n[0], n[1], n[2]};
}

Vec3 EdgeTangent(int body, int edge, double t)
{
    double d[3] = {0, 0, 0};
    raEParamDeriv(body, edge, t, d);
    return Unit(Vec3{d[0], d[1], d[2]});
}

// The corner code of one end of a record: how the other picked edges at that vertex meet it.
int CornerCode(const Record& self, bool atEnd, const std::vector<Record>& ordered)
{
    const int body = self.edge.body, edge = self.edge.entity;
    int start = 0, end = 0, faceA = 0, faceB = 0;
    rbEVertex(body, edge, &start, &end);
    rbELoop(body, edge, &faceA, &faceB);
    const int vertex = atEnd ? end : start;
    double at[3] = {0, 0, 0};
    rbVPosition(body, vertex, at);
    const bool straight = rbEType(body, edge) == dbCurveLine;
    for (const Record& other : ordered) {
        if (&other == &self || other.edge.body != body || other.edge.entity == edge)
            continue;
        int otherStart = 0, otherEnd = 0;
        rbEVertex(body, other.edge.entity, &otherStart, &otherEnd);
        if (otherStart != vertex && otherEnd != vertex)
            continue;
        if (straight && rbEType(body, other.edge.entity) != dbCurveLine)
            return 0;
        int otherA = 0, otherB = 0;
        rbELoop(body, other.edge.entity, &otherA, &otherB);
        auto among = [&](int face) { return face == otherA || face == otherB; };
        int code = (among(faceB) ? kSecondFaceShared : 0) + (among(faceA) ? kFirstFaceShared : 0);
        const Vec3 nA = FaceNormalAt(body, faceA, at), nB = FaceNormalAt(body, faceB, at);
        if (code == 0) {
            const Vec3 n1 = FaceNormalAt(body, otherA, at), n2 = FaceNormalAt(body, otherB, at);
            auto sameAsOther = [&](const Vec3& n) { return clSameVector(n.data(), n1.data()) || clSameVector(n.data(), n2.data()); };
            code = (sameAsOther(nB) ? kSecondFaceShared : 0) + (sameAsOther(nA) ? kFirstFaceShared : 0);
        }
        if (code == 0)
            return kUnsharedFaces;
        if (code == kSecondFaceShared + kFirstFaceShared)
            return 0;
        // The code stands where the neighbour turns back past the edge about the shared face: a reflex corner.
        const Vec3 own = EdgeTangent(body, edge, atEnd ? 1.0 : 0.0);
        const Vec3 theirs = otherStart == vertex ? -1.0 * EdgeTangent(body, other.edge.entity, 0.0)
                                                 : EdgeTangent(body, other.edge.entity, 1.0);
        const Vec3 reference = code == kSecondFaceShared ? nB : -1.0 * nA;
        if (clGetAngle(own.data(), theirs.data(), reference.data()) > std::numbers::pi)
            return code;
    }
    dbErrCode = 0;
    return kNoNeighbour;
}

// The ends of a record's edge that later records on the same body share: each end's vertex, or 0.
EndValues SharedEnds(const Record& self, const std::vector<Record>& ordered)
{
    const int body = self.edge.body;
    int start = 0, end = 0;
    rbEVertex(body, self.edge.entity, &start, &end);
    EndValues shared;
    bool later = false;
    for (const Record& other : ordered) {
        if (&other == &self) {
            later = true;
            continue;
        }
        if (!later || other.edge.body != body)
            continue;
        int a = 0, b = 0;
        rbEVertex(body, other.edge.entity, &a, &b);
        if (start == a || start == b)
            shared.start = start;
        if (end == a || end == b)
            shared.end = end;
        if (shared.start && shared.end)
            break;
    }
    dbErrCode = 0;
    return shared;
}

std::vector<Record> Records(const dbElemId* edges, int count, const HollowValues* values, bool perEdge)
{
    std::vector<Record> records(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        records[i].edge = edges[i];
        records[i].values = values[perEdge ? i : 0];
    }
    return records;
}

// The cuts subtracted under a fence, a cut that cannot be subtracted skipped; when a cut leaves one stone shell of
// two faces the whole subtraction is undone and tried again with the cut order turned by one. False when every
// order ended undone.
bool SubtractRotating(int stone, int cuts)
{
    std::vector<int> order = ShellsOf(cuts);
    const int fence = trMarkFence();
    int retries = 0;
    bool undone = false;
    for (size_t i = 0; i < order.size();) {
        for (const int stoneShell : ShellsOf(stone))
            if (!WithCopy(ScShellDiffer, stone, stoneShell, cuts, order[i]))
                dbErrCode = 0;
        const std::vector<int> stoneShells = ShellsOf(stone);
        int loops = 0;
        if (stoneShells.size() == 1)
            db_Free(rbShLoop(stone, stoneShells.front(), &loops));
        if (stoneShells.size() == 1 && loops == 2) {
            trUdGotoFence(fence);
            undone = true;
            if (++retries >= int(order.size()))
                break;
            std::rotate(order.begin(), order.begin() + 1, order.end());
            undone = false;
            i = 0;
            continue;
        }
        ++i;
    }
    trDeleteFence(fence);
    return !undone;
}

// A failure after the stone was gathered: its shells go back to their body and the error stays.
int FailKeepingStone(int stone, int body)
{
    const int error = dbErrCode;
    dbErrCode = 0;
    ReturnStone(stone, body);
    dbErrCode = error;
    return 0;
}

}  // namespace

std::vector<int> HollowWorkOrder(const std::vector<dbElemId>& picks, int mode)
{
    auto cleared = [](const dbElemId& pick) { return pick.body == 0 && pick.entity == 0; };
    std::vector<int> order;
    if (mode <= kFaceOrderModes) {
        for (size_t i = 0; i < picks.size(); ++i)
            if (!cleared(picks[i]))
                order.push_back(int(i));
        return order;
    }
    std::vector<bool> taken(picks.size(), false);
    auto waiting = [&](size_t j, int body, int edge) {
        return !taken[j] && !cleared(picks[j]) && picks[j].body == body && picks[j].entity == edge;
    };
    // Each loop is walked in loop order and the waiting picks on its edges taken as they come; the first loop of a
    // pick only when it holds a later pick.
    auto takeLoop = [&](size_t from, int body, int loop, bool onlyWithLater) {
        int count = 0;
        int* pairs = rbLEdgeVertex(body, loop, &count);
        bool walk = !onlyWithLater;
        for (int k = 0; k < count && !walk; ++k)
            for (size_t j = from + 1; j < picks.size() && !walk; ++j)
                walk = waiting(j, body, pairs[2 * k]);
        for (int k = 0; k < count && walk; ++k)
            for (size_t j = from; j < picks.size(); ++j)
                if (waiting(j, body, pairs[2 * k])) {
                    taken[j] = true;
                    order.push_back(int(j));
                    break;
                }
        db_Free(pairs);
    };
    for (size_t i = 0; i < picks.size(); ++i) {
        if (taken[i] || cleared(picks[i]))
            continue;
        int first = 0, second = 0;
        rbELoop(picks[i].body, picks[i].entity, &first, &second);
        takeLoop(i, picks[i].body, first, true);
        takeLoop(i, picks[i].body, second, false);
        if (!taken[i]) {
            taken[i] = true;
            order.push_back(int(i));
        }
    }
    dbErrCode = 0;
    return order;
}

int ScHollowCut(int listType, dbElemId* edges, int count, const HollowValues& values, const MarkedVertices& marks)
{
    std::vector<Record> records = Records(edges, count, &values, false);
    CheckRecords(listType, records, true);
    const std::vector<Record> ordered = Ordered(records, values.mode);
    if (ordered.empty())
        return ReturnEmpty(count > 0 ? edges[count - 1].body : 0);
    WorkBodies work;
    for (const Record& r : ordered)
        if (!BuildRecord(r, work, marks, false, EndValues{}, SharedEnds(r, ordered)))
            return 0;
    const int body = ordered.back().edge.body;
    GatherStone(ordered, work.stone.Body());
    if (dbErrPending() || !CombineAll(ScShellUnion, work.stone.Body(), work.pieces.Body(), true) ||
        !CombineAll(ScShellDiffer, work.stone.Body(), work.cuts.Body(), false))
        return FailKeepingStone(work.stone.Body(), body);
    return ReturnStone(work.stone.Body(), body);
}

int ScHollowCut5(int listType, dbElemId* edges, int count, const HollowValues* values, const MarkedVertices& marks)
{
    std::vector<Record> records = Records(edges, count, values, true);
    CheckRecords(listType, records, false);
    const int firstMode = count > 0 ? values[0].mode : 0;
    const std::vector<Record> ordered = Ordered(records, firstMode);
    if (ordered.empty())
        return ReturnEmpty(count > 0 ? edges[count - 1].body : 0);
    WorkBodies work;
    for (const Record& r : ordered)
        if (!BuildRecord(r, work, marks, true, {CornerCode(r, false, ordered), CornerCode(r, true, ordered)},
                         SharedEnds(r, ordered)))
            return 0;
    const int body = ordered.back().edge.body;
    GatherStone(ordered, work.stone.Body());
    if (dbErrPending() || !CombineAll(ScShellUnion, work.stone.Body(), work.pieces.Body(), true))
        return FailKeepingStone(work.stone.Body(), body);
    if (!SubtractRotating(work.stone.Body(), work.cuts.Body())) {
        // Every order of the cuts left the stone undone: it goes back unchanged and the word fails.
        dbErrCode = CustomErrorWord(kErrEveryOrderUndone);
        return FailKeepingStone(work.stone.Body(), body);
    }
    return ReturnStone(work.stone.Body(), body);
}
