// Surface extension ($ExtSf5, $ExtSf6): the faces along a boundary edge sequence extended across it up to a plane
// or by a length. Analytic faces are turned into patches for the extension and get their kinds back afterwards,
// and the new edges become lines or arcs where they are straight or round.
#include <algorithm>
#include <vector>

#include "CustomCommand.h"
#include "KitErrorMessages.h"
#include "FacePreparation.h"
#include "KitLists.h"
#include "SurfaceWordFamilies.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrTrimEdge = 3724;
constexpr int kErrCurveKind = 3861;
constexpr int kKitCurveKind = 3411;
constexpr int kCylinder = 48;
constexpr int kCone = 64;
constexpr int kEdgeSequenceFlag = 2;

std::vector<PreparedFace> PrepareFaces(int body, const EdgeSeq& sequence)
{
    std::vector<PreparedFace> prepared;
    for (int i = 0; i < sequence.count; ++i)
        if (const int face = BoundaryFace(body, sequence.pairs[2 * i]))
            prepared.push_back(PrepareFace(body, face));
    return prepared;
}

// Offers the face the kind: a plane, or a sphere, cylinder or cone; true when it took it.
bool OfferKind(int body, int face, int kind)
{
    const int cls = rbLGCType(body, face);
    if ((cls != kBareFace && cls != kSurfaceFace) || rbLType(body, face) == kind)
        return false;
    int status = 0;
    if (kind == kPlane)
        moAddPlane(body, face, &status);
    else if (IsQuadric(kind))
        moAddQuad(body, face, &status);
    dbErrCode = 0;
    return status == 1;
}

// The faces get their kinds back, the faces beside the new edges the simplest kind they have, the new edges lines
// or arcs.
void RestoreKinds(int body, const std::vector<PreparedFace>& prepared, const EdgeSeqTable& made)
{
    for (const PreparedFace& face : prepared)
        if (face.kind)
            OfferKind(body, face.face, face.kind);
    for (int s = 0; s < made.count; ++s)
        for (int i = 0; i < made.sequences[s].count; ++i) {
            int first = 0, second = 0;
            rbELoop(body, made.sequences[s].pairs[2 * i], &first, &second);
            for (const int kind : {kPlane, kCylinder, kCone})
                if (OfferKind(body, first, kind))
                    break;
        }
    for (int s = 0; s < made.count; ++s)
        for (int i = 0; i < made.sequences[s].count; ++i) {
            const int edge = made.sequences[s].pairs[2 * i];
            int status = 0;
            moAddLine(body, edge, &status);
            dbErrCode = 0;
            if (status != 1)
                moAddArc(body, edge, &status);
            dbErrCode = 0;
        }
}

bool HasTrimEdge(int body, const EdgeSeq& sequence)
{
    for (int i = 0; i < sequence.count; ++i)
        if (IsTrimEdge(body, sequence.pairs[2 * i]))
            return true;
    return false;
}

// The ends of the chain: the first edge's vertex not shared with the second, the last edge's not shared with the
// one before it (a single edge: its start and end).
std::pair<int, int> ChainEnds(int body, const EdgeSeq& sequence)
{
    const auto outer = [&](int edge, int neighbour) {
        int a = 0, b = 0, c = 0, d = 0;
        rbEVertex(body, edge, &a, &b);
        rbEVertex(body, neighbour, &c, &d);
        return a == c || a == d ? b : a;
    };
    const int n = sequence.count;
    if (n == 1) {
        int a = 0, b = 0;
        rbEVertex(body, sequence.pairs[0], &a, &b);
        return {a, b};
    }
    return {outer(sequence.pairs[0], sequence.pairs[2]), outer(sequence.pairs[2 * (n - 1)], sequence.pairs[2 * (n - 2)])};
}

// The pairs of the boundary loop from index from to to (inclusive), wrapping round the loop's end.
std::vector<int> LoopStretch(const std::vector<int>& pairs, int from, int to)
{
    const int n = int(pairs.size() / 2);
    std::vector<int> stretch;
    for (int k = from;; k = (k + 1) % n) {
        stretch.push_back(pairs[2 * k]);
        stretch.push_back(pairs[2 * k + 1]);
        if (k == to)
            break;
    }
    return stretch;
}

// Faces without a surface get one; where that changed the boundary's edges, the sequence is read again from the
// boundary loop between the chain's ends.
void GiveSurfaces(int body, std::vector<int>& pairs)
{
    for (std::size_t e = 0; e < pairs.size(); e += 2) {
        int a = 0, b = 0;
        rbELoop(body, pairs[e], &a, &b);
        const int face = rbLGCType(body, a) == kBoundary ? b : a;
        const int boundary = face == a ? b : a;
        if (rbLGCType(body, face) != kBareFace)
            continue;
        EdgeSeq sequence{int(pairs.size() / 2), pairs.data()};
        const auto [start, end] = ChainEnds(body, sequence);
        const int firstEdge = pairs[0];
        const int edgesBefore = rbLEdgeNum(body, boundary);
        smAddSfLoop(body, face);
        if (rbLEdgeNum(body, boundary) == edgesBefore)
            continue;
        int count = 0;
        int* listed = rbLEdgeVertex(body, boundary, &count);
        const std::vector<int> loop(listed, listed + 2 * count);
        db_Free(listed);
        int i = -1, j = -1;
        for (int k = 0; k < count; ++k) {
            if (i < 0 && loop[2 * k + 1] == start)
                i = k;
            if (j < 0 && loop[2 * k + 1] == end)
                j = k;
        }
        if (i < 0 || j < 0 || count == 0)
            continue;
        const auto holds = [&](const std::vector<int>& stretch) {
            for (std::size_t k = 0; k < stretch.size(); k += 2)
                if (stretch[k] == firstEdge)
                    return true;
            return false;
        };
        std::vector<int> rebuilt = i < j ? LoopStretch(loop, i + 1, j) : LoopStretch(loop, j + 1, i);
        if (!holds(rebuilt))
            rebuilt = i < j ? LoopStretch(loop, (j + 1) % count, i) : LoopStretch(loop, (i + 1) % count, j);
        pairs = rebuilt;
        return;
    }
}

// The kit's word for a curve the extension cannot continue becomes the system's own.
void RenameCurveKindError()
{
    if (dbErrPending() && KitErrorNumber(dbErrCode) == kKitCurveKind)
        dbErrCode = CustomErrorWord(kErrCurveKind);
}

// $ExtSf5: a boundary edge sequence, the plane, a mode; the sequences of the new boundary.
int ExtendToPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq sequence{};
    agIDset2Edseq(&static_cast<ArgRecord*>(records)[0], &body, &sequence);
    if (dbErrPending()) {
        rb_FreeEdseq(&sequence);
        return 0;
    }
    const std::vector<PreparedFace> prepared = PrepareFaces(body, sequence);
    double plane[9];
    std::copy(args.Doubles(1), args.Doubles(1) + 9, plane);
    EdgeSeqTable made{};
    smExtSfPlane(body, &sequence, 1, plane, &made);
    rb_FreeEdseq(&sequence);
    RenameCurveKindError();
    int handle = 0;
    if (!dbErrPending()) {
        RestoreKinds(body, prepared, made);
        agRetMEstab(&handle, 0, body, &made, made.count, kEdgeSequenceFlag);
    }
    rb_FreeEstab(&made);
    return handle;
}

// $ExtSf6: a boundary edge sequence and the length; no result.
int ExtendByLength(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq given{};
    agIDset2Edseq(&static_cast<ArgRecord*>(records)[0], &body, &given);
    std::vector<int> pairs(given.pairs, given.pairs + 2 * std::max(given.count, 0));
    rb_FreeEdseq(&given);
    if (dbErrPending())
        return 0;
    EdgeSeq sequence{int(pairs.size() / 2), pairs.data()};
    if (HasTrimEdge(body, sequence)) {
        dbErrCode = CustomErrorWord(kErrTrimEdge);
        return 0;
    }
    GiveSurfaces(body, pairs);
    sequence = {int(pairs.size() / 2), pairs.data()};
    const std::vector<PreparedFace> prepared = PrepareFaces(body, sequence);
    EdgeSeqTable made{};
    smExtSfLength(body, &sequence, 1, args.Real(1), &made);
    RenameCurveKindError();
    if (!dbErrPending())
        RestoreKinds(body, prepared, made);
    rb_FreeEstab(&made);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$ExtSf5", ExtendToPlane},
    {"$ExtSf6", ExtendByLength},
};

}  // namespace

std::span<const WordCallback> SurfaceExtensionWordCallbacks()
{
    return kCallbacks;
}
