// Topology query words: the loops on either side of a wire, the edge chain of a wire shell, end points of edge
// sequences, face centres and normals, the faces of a shell chosen by the direction of their normals, the edges,
// boundary runs and mean normal of a face set; a planar face through a list of points; and the folding of a run of
// history nodes into one.
#include <utility>
#include <vector>

#include "ElementAttributes.h"
#include "KitErrorMessages.h"
#include "TopologyRuns.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MessageService.h"

namespace {

constexpr int kUnitVectorType = 0x8101;
constexpr int kVectorType = 0x8102;
constexpr int kCoordType = 0x8103;
constexpr int kListFlag = 2;

constexpr int kWireLoopClass = 2;
constexpr int kBareFaceClass = 3;
constexpr int kFaceClass = 4;
constexpr int kPlaneSurface = 16;
constexpr int kLineCurve = 16;

constexpr double kRightAngle = 1.5707963267948966;


void StorePoint(double* out, const double p[3])
{
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

int AppendDoubles(int& handle, int type, const double v[3])
{
    auto* out = static_cast<double*>(agAllocArg(&handle, type, 1));
    if (out)
        StorePoint(out, v);
    return handle;
}

// A face set argument converted for the kit, freed with the object.
class FaceSetArgument {
public:
    FaceSetArgument(const WordArguments& args, int i) : m_model(args.Items(i).empty() ? 0 : ModelOf(args.Items(i)))
    {
        m_valid = agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(i)), &m_set) == 0;
    }
    ~FaceSetArgument() { rb_FreeFcset(&m_set); }
    FaceSetArgument(const FaceSetArgument&) = delete;
    FaceSetArgument& operator=(const FaceSetArgument&) = delete;

    bool Valid() const { return m_valid; }
    FaceSet* Get() { return &m_set; }
    int Model() const { return m_model; }

private:
    static int ModelOf(std::span<void* const> items) { return static_cast<const dbElemId*>(items[0])->model; }

    FaceSet m_set{};
    int m_model;
    bool m_valid = false;
};

// The mean of the face set's normals, each step halving the sum: v = (v + n) × 0.5.
bool MeanNormal(FaceSetArgument& faces, double v[3])
{
    v[0] = v[1] = v[2] = 0.0;
    if (!faces.Valid())
        return false;
    const FaceSet* set = faces.Get();
    for (int i = 0; i < set->count; ++i) {
        double n[3];
        rbLNormal(set->body, set->loops[i], n);
        if (dbErrPending())
            return false;
        for (int k = 0; k < 3; ++k)
            v[k] = (v[k] + n[k]) * 0.5;
    }
    return true;
}

int AcceptEveryEdge(int, int, int, int)
{
    return 1;
}

// $GtLpFc: the two loops beside an edge of the wire, the one whose normal faces away from v last.
int LoopsBesideWire(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    double v[3];
    StorePoint(v, args.Doubles(1));
    clUnitVector(v);
    const int edge = rbLEdge(shell.body, shell.entity);
    int l1 = 0, l2 = 0;
    rbELoop(shell.body, edge, &l1, &l2);
    double n1[3], n2[3];
    rbLNormal(shell.body, l1, n1);
    rbLNormal(shell.body, l2, n2);
    if (dbErrPending())
        return 0;
    // A closed wire has its one loop on both sides: turned round to face away from v, it is the side filled last.
    if (l1 == l2 && clVectorAngle(v, n1) < kRightAngle) {
        prNegate(shell.body, shell.entity);
        if (dbErrPending())
            return 0;
        rbELoop(shell.body, rbLEdge(shell.body, shell.entity), &l1, &l2);
        if (dbErrPending())
            return 0;
    }
    if (clVectorAngle(v, n1) >= kRightAngle)
        std::swap(l1, l2);
    int handle = 0;
    agRetMLoop(&handle, shell.model, shell.body, l1);
    agRetMLoop(&handle, shell.model, shell.body, l2);
    return handle;
}

// $S2es1: the edge chain of a wire shell from its first live edge.
int WireEdgeChain(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    int count = 0;
    int* edges = rbShEdge(shell.body, shell.entity, &count);
    int first = 0;
    for (int i = 0; i < count && !first; ++i)
        if (rbEStatus(shell.body, edges[i]) == 1)
            first = edges[i];
    db_Free(edges);
    if (!first)
        return 0;
    int start = 0, end = 0;
    rbEVertex(shell.body, first, &start, &end);
    EdgeSeq chain{};
    raEEdseq(shell.body, first, start, AcceptEveryEdge, &chain);
    int handle = 0;
    if (chain.count > 0)
        agRetMEdseq(&handle, shell.model, shell.body, &chain);
    rb_FreeEdseq(&chain);
    return handle;
}

// $es2c: the start point of the sequence's first edge (mode 0) or the end point of its last edge. A point that
// could not be evaluated is no result: the kit's error stays and the word fails.
int EdgeSequenceEnd(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    if (dbErrPending())
        return 0;
    int body = 0;
    EdgeSeq seq{};
    if (agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(0)), &body, &seq) != 0)
        return 0;
    const bool atEnd = args.Integer(1) != 0;
    dbCurve curve{};
    double point[3] = {0.0, 0.0, 0.0};
    const bool evaluated = seq.count > 0;
    if (evaluated) {
        rbECurve(body, seq.pairs[atEnd ? 2 * (seq.count - 1) : 0], &curve);
        if (!dbErrPending()) {
            if (atEnd)
                cvEndPoint(&curve, point);
            else
                cvStartPoint(&curve, point);
        }
    }
    cv_FreeCurve(&curve);
    rb_FreeEdseq(&seq);
    int handle = 0;
    if (evaluated && !dbErrPending())
        AppendDoubles(handle, kCoordType, point);
    return handle;
}

// $L2c-: a point on the face of a loop of any model.
int LoopSurfaceCentre(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(0);
    double c[3] = {0.0, 0.0, 0.0};
    prPushModel(loop.model);
    raLSfCenter(loop.body, loop.entity, c);
    const bool failed = dbErrPending();
    prPopModel();
    int handle = 0;
    if (!failed)
        AppendDoubles(handle, kCoordType, c);
    return handle;
}

// $Lc2uc-: the unit normal of the face at the point, then the point as the kit left it.
int LoopPointNormal(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(0);
    double p[3], n[3] = {0.0, 0.0, 0.0};
    StorePoint(p, args.Doubles(1));
    raLPntNormal(loop.body, loop.entity, p, n);
    if (dbErrPending())
        return 0;
    int handle = 0;
    AppendDoubles(handle, kUnitVectorType, n);
    AppendDoubles(handle, kCoordType, p);
    return handle;
}

// $Sx2fs-: the faces of the shell but the given one.
int ShellFacesBut(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int excluded = args.Element(1).entity;
    std::vector<int> faces;
    for (int loop : ShellLoops(shell.body, shell.entity)) {
        const int cls = rbLGCType(shell.body, loop);
        if ((cls == kBareFaceClass || cls == kFaceClass) && loop != excluded)
            faces.push_back(loop);
    }
    FaceSet set{shell.body, static_cast<int>(faces.size()), faces.data()};
    int handle = 0;
    agRetMFcset(&handle, shell.model, &set);
    return handle;
}

// The shell's loops facing the side of the direction that mode chooses: mode 0 those whose normal's component
// along it is not below -dbEps, mode 1 those below. A loop without a normal is passed over.
std::vector<int> LoopsFacing(const dbElemId& shell, const double direction[3], int mode)
{
    std::vector<int> facing;
    for (int loop : ShellLoops(shell.body, shell.entity)) {
        double n[3];
        rbLNormal(shell.body, loop, n);
        if (dbErrPending()) {
            dbErrCode = 0;
            continue;
        }
        const double along = n[0] * direction[0] + n[1] * direction[1] + n[2] * direction[2];
        if ((mode == 0) == (along >= -dbEps))
            facing.push_back(loop);
    }
    return facing;
}

int ReturnLoops(const dbElemId& shell, std::vector<int> loops)
{
    int handle = 0;
    agRetMLptab(&handle, shell.model, shell.body, loops.data(), static_cast<int>(loops.size()), kListFlag);
    return handle;
}

// $Sx2L-: the loops facing up (mode 0) or down (mode 1).
int ShellLoopsUpDown(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const double up[3] = {0.0, 0.0, 1.0};
    return ReturnLoops(args.Element(0), LoopsFacing(args.Element(0), up, args.Integer(1)));
}

// $Sx2L2-: the loops facing along u (mode 0) or against it (mode 1).
int ShellLoopsAlong(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    return ReturnLoops(args.Element(0), LoopsFacing(args.Element(0), args.Doubles(1), args.Integer(2)));
}

// $Sx2L3-: the first loop $Sx2L2- would list, else the loop carrying the shell's number.
int ShellLoopAlong(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const std::vector<int> facing = LoopsFacing(shell, args.Doubles(1), args.Integer(2));
    int handle = 0;
    agRetMLoop(&handle, shell.model, shell.body, facing.empty() ? shell.entity : facing.front());
    return handle;
}

// $fs2v-: the face set's mean normal.
int FaceSetNormal(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSetArgument faces(args, 0);
    double v[3];
    int handle = 0;
    if (MeanNormal(faces, v))
        AppendDoubles(handle, kVectorType, v);
    return handle;
}

// $fs2u-: the face set's mean normal as a unit vector.
int FaceSetUnitNormal(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSetArgument faces(args, 0);
    double v[3];
    int handle = 0;
    if (!MeanNormal(faces, v))
        return 0;
    clUnitVector(v);
    AppendDoubles(handle, kUnitVectorType, v);
    return handle;
}

// $fs2E: the face set's edges.
int FaceSetEdges(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSetArgument faces(args, 0);
    if (!faces.Valid())
        return 0;
    int count = 0;
    int* edges = raFsEdge(faces.Get(), 1, &count);
    int handle = 0;
    if (edges && count > 0)
        agRetMEdtab(&handle, faces.Model(), faces.Get()->body, edges, count, kListFlag);
    db_Free(edges);
    return handle;
}

// $_fs2es3-: the face set's boundary runs that border no loop without a surface.
int FaceSetBoundaryRuns(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSetArgument faces(args, 0);
    if (!faces.Valid())
        return 0;
    const int body = faces.Get()->body;
    EdgeSeqTable boundary{};
    raLTabEdseq(faces.Get(), &boundary);
    if (dbErrPending()) {
        rb_FreeEstab(&boundary);
        return 0;
    }

    std::vector<std::vector<int>> runs;  // (edge, vertex) pairs
    for (int s = 0; s < boundary.count; ++s) {
        const EdgeSeq& seq = boundary.sequences[s];
        std::vector<bool> blank(seq.count);
        for (int i = 0; i < seq.count; ++i) {
            int l1 = 0, l2 = 0;
            rbELoop(body, seq.pairs[2 * i], &l1, &l2);
            blank[i] = rbLGCType(body, l1) == kWireLoopClass || rbLGCType(body, l2) == kWireLoopClass;
        }
        for (const std::vector<int>& piece : RunsBetweenBlanks(blank)) {
            std::vector<int> pairs;
            for (int i : piece) {
                pairs.push_back(seq.pairs[2 * i]);
                pairs.push_back(seq.pairs[2 * i + 1]);
            }
            runs.push_back(std::move(pairs));
        }
    }
    rb_FreeEstab(&boundary);

    std::vector<EdgeSeq> sequences;
    for (std::vector<int>& pairs : runs)
        sequences.push_back({static_cast<int>(pairs.size() / 2), pairs.data()});
    EdgeSeqTable table{static_cast<int>(sequences.size()), sequences.data()};
    int handle = 0;
    agRetMEstab(&handle, faces.Model(), body, &table, table.count, kListFlag);
    return handle;
}

// A two-point curve block reused for every side.
class LineBlock {
public:
    LineBlock() { cv_MallocCurve(&m_curve, kLineCurve); }
    ~LineBlock() { cv_FreeCurve(&m_curve); }
    LineBlock(const LineBlock&) = delete;
    LineBlock& operator=(const LineBlock&) = delete;

    dbCurve* From(const double* a, const double* b)
    {
        auto* line = static_cast<dbCvLine*>(m_curve.data);
        StorePoint(line->start, a);
        StorePoint(line->end, b);
        return &m_curve;
    }

private:
    dbCurve m_curve{};
};

// $sfPlane: a closed polygon of straight edges through the points in the current body, closed into a face that
// gets its plane. Returns the polygon's first loop, then its face (an empty result when the points do not lie
// in one plane and no face closes).
int PlaneThroughPoints(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto items = args.Items(0);
    if (items.size() < 3)
        return 0;
    auto point = [&](std::size_t i) { return static_cast<const double*>(items[i]); };
    const int body = rbBCurrent();
    if (dbErrPending())
        return 0;
    LineBlock line;
    int edge = 0, first = 0, last = 0, wire = 0, face = 0;
    prMevvl(body, &edge, &first, &last, &wire, line.From(point(0), point(1)));
    for (std::size_t i = 2; i < items.size() && !dbErrPending(); ++i) {
        int vertex = 0;
        prMev(body, &edge, &vertex, last, wire, line.From(point(i - 1), point(i)));
        last = vertex;
    }
    if (!dbErrPending())
        prMel(body, &edge, &face, last, first, wire, line.From(point(items.size() - 1), point(0)));
    if (!dbErrPending())
        prMng(body, wire);
    if (dbErrPending())
        return 0;
    if (face) {
        SurfSet surfaces{};
        raLSurfSet(body, face, &surfaces);
        if (!dbErrPending() && surfaces.count > 0 && surfaces.surfaces[0].kind == kPlaneSurface)
            prMsf(body, face, &surfaces.surfaces[0]);
        sf_FreeSfset(&surfaces);
        if (dbErrPending())
            return 0;
    }
    int handle = 0;
    agRetMLoop(&handle, 0, body, wire);
    if (face)
        agRetMLoop(&handle, 0, body, face);
    else
        agRetNullArg(&handle);
    return handle;
}

// $trCptNd+: folds the history nodes from A to B into one node labelled with the text. A failure is shown where
// the user can mend it and never fails the command.
int CompactNodes(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto* a = static_cast<const int*>(args.Record(0).value);
    const auto* b = static_cast<const int*>(args.Record(1).value);
    trCompact(trGetNode(a[2], a[3]), trGetNode(b[2], b[3]), args.Text(2));
    if (dbErrPending()) {
        switch (KitErrorNumber(dbErrGet())) {
        case kErrCompactCurrent:
            AfxMessageBox("指定したノード簡に、カレントノードが存在します。", MB_OK);
            break;
        case kErrCompactBranch:
            AfxMessageBox("指定したノード間に、枝別れしたノードが存在しています。", MB_OK);
            break;
        default:
            break;
        }
    }
    dbErrCode = 0;
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$GtLpFc", LoopsBesideWire},     {"$S2es1", WireEdgeChain},           {"$trCptNd+", CompactNodes},
    {"$es2c", EdgeSequenceEnd},       {"$L2c-", LoopSurfaceCentre},        {"$Lc2uc-", LoopPointNormal},
    {"$Sx2fs-", ShellFacesBut},       {"$Sx2L-", ShellLoopsUpDown},        {"$Sx2L2-", ShellLoopsAlong},
    {"$Sx2L3-", ShellLoopAlong},      {"$fs2v-", FaceSetNormal},           {"$fs2u-", FaceSetUnitNormal},
    {"$fs2E", FaceSetEdges},          {"$_fs2es3-", FaceSetBoundaryRuns},  {"$sfPlane", PlaneThroughPoints},
};

}  // namespace

std::span<const WordCallback> TopologyWordCallbacks()
{
    return kCallbacks;
}
