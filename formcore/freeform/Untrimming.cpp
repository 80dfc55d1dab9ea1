#include "Untrimming.h"

#include <algorithm>
#include <span>

#include "BoundaryWalk.h"
#include "CustomCommand.h"
#include "KitLists.h"
#include "LoopClasses.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kErrPartlyPicked = 3874;
constexpr int kFreeFormKind = 192;

// Surface kinds whose natural boundary is taken from their free-form form.
bool NeedsConversion(int kind)
{
    return kind < 80 || kind == 208 || kind == 224 || kind == 240 || kind == 992 || kind == 1008;
}

class Surface {
public:
    Surface() = default;
    ~Surface() { sf_FreeSurf(&record); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    dbSurface record{};
};

class Curves {
public:
    Curves() = default;
    ~Curves() { cv_FreeCvseq(&seq); }
    Curves(const Curves&) = delete;
    Curves& operator=(const Curves&) = delete;
    std::span<const dbCurve> All() const
    {
        return seq.curves ? std::span<const dbCurve>(seq.curves, std::size_t(seq.count)) : std::span<const dbCurve>();
    }

    CurveSeq seq{};
};

// The closed chain of curves bounding the whole surface; false with the kit's error.
bool NaturalBoundary(const dbSurface& surface, Curves& out)
{
    if (!NeedsConversion(surface.kind))
        return sfApprGenBound(&surface, dbEps, &out.seq) == 1 && !dbErrPending();
    Surface converted;
    if (sfConvert(&surface, kFreeFormKind, &converted.record) != 1 || dbErrPending())
        return false;
    return sfApprGenBound(&converted.record, dbEps, &out.seq) == 1 && !dbErrPending();
}

bool OnNaturalBoundary(const double* point, const CurveSeq& natural)
{
    const WalkPoint p{point[0], point[1], point[2]};
    for (int i = 0; i < natural.count; ++i)
        if (PointOnCurve(natural.curves[i], p))
            return true;
    return false;
}

// The face's edges in loop order, each with the points where the loop enters and leaves it.
std::vector<WalkEdge> FaceEdges(int body, int face, const CurveSeq& natural)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, face, &count);
    std::vector<WalkEdge> edges;
    for (int i = 0; pairs && i < count; ++i) {
        WalkEdge edge;
        edge.edge = pairs[2 * i];
        const int entry = pairs[2 * i + 1];
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge.edge, &v1, &v2);
        rbVPosition(body, entry, edge.start.data());
        rbVPosition(body, entry == v1 ? v2 : v1, edge.end.data());
        edge.trimming = IsTrimmingEdge(body, edge.edge, edge.start.data(), edge.end.data(), natural);
        edges.push_back(edge);
    }
    db_Free(pairs);
    return edges;
}

// One piece of the new boundary in loop order: a kept edge of the face, or a curve to become a new edge.
struct BoundaryPiece {
    int keptEdge = 0;
    const dbCurve* curve = nullptr;
};

// The first loop beside the edge.
int LoopOf(int body, int edge)
{
    int l1 = 0, l2 = 0;
    rbELoop(body, edge, &l1, &l2);
    return l1;
}

// The face edited in place: it falls back to its outline wire, loses the trimming edges, gets a new edge for each
// curve piece glued into the growing wire, and the closed wire takes the surface again, with the face's holes when
// they are kept, else on its outline alone. Kept edges keep their numbers; *result gets the face. 0 with the kit's
// error.
int Rebuild(int body, int face, dbSurface& surface, std::span<const BoundaryPiece> pieces,
            std::span<const int> trimming, bool keepHoles, int* result)
{
    const std::vector<int> holes = FaceHoles(body, face);
    prMng(body, face);
    if (!dbErrPending())
        gmDelFace(body, face);
    for (const int hole : holes)
        if (!keepHoles && !dbErrPending())
            gmDelShell(body, &hole, 1, 1);
    for (const int edge : trimming)
        if (!dbErrPending())
            moKillEdge(body, edge);
    int growing = 0, firstEdge = 0;
    for (const BoundaryPiece& piece : pieces) {
        if (dbErrPending())
            return 0;
        int edge = piece.keptEdge, loop = 0;
        if (edge == 0) {
            int v1 = 0, v2 = 0;
            prMevvl(body, &edge, &v1, &v2, &loop, const_cast<dbCurve*>(piece.curve));
        } else {
            loop = LoopOf(body, edge);
        }
        if (firstEdge == 0)
            firstEdge = edge;
        if (growing == 0)
            growing = loop;
        else if (loop != growing && !dbErrPending())
            gmGlueTwoCvShell(body, growing, loop, &growing);
    }
    if (dbErrPending() || growing == 0)
        return 0;
    // The surface's own boundary data would trim it again.
    CurveSeq* bound = surface.bound;
    surface.bound = nullptr;
    prMsf(body, growing, &surface);
    surface.bound = bound;
    if (dbErrPending())
        return 0;
    int l1 = 0, l2 = 0;
    rbELoop(body, firstEdge, &l1, &l2);
    *result = rbLGCType(body, l1) == kFaceClass ? l1 : l2;
    return rbLGCType(body, *result) == kFaceClass ? 1 : 0;
}

// The untrim of one face: all its trimming edges, or only those matching the picked edges of the source face.
int Untrim(int body, int face, int* result, const std::vector<int>* pickedEdges)
{
    *result = face;
    Surface surface;
    if (!rbLSurface(body, face, &surface.record) || dbErrPending())
        return 0;
    Curves natural;
    if (!NaturalBoundary(surface.record, natural))
        return 0;
    std::vector<WalkEdge> edges = FaceEdges(body, face, natural.seq);
    if (edges.empty() || dbErrPending())
        return 0;

    const bool pickedOnly = pickedEdges != nullptr;
    if (pickedOnly) {
        // A trimming edge of the copy is picked when its curve matches that of a picked edge of the source.
        for (WalkEdge& edge : edges) {
            OwnedCurve own;
            rbECurve(body, edge.edge, own.get());
            edge.picked = false;
            for (const int picked : *pickedEdges) {
                OwnedCurve other;
                rbECurve(body, picked, other.get());
                edge.picked = edge.picked || cvMatch(own.get(), other.get()) == 2;
            }
        }
    }

    const bool allTrimming = std::all_of(edges.begin(), edges.end(), [](const WalkEdge& e) { return e.trimming; });
    if (allTrimming) {
        if (pickedOnly && pickedEdges->size() != edges.size()) {
            dbErrCode = CustomErrorWord(kErrPartlyPicked);
            return 0;
        }
        std::vector<BoundaryPiece> chain;
        std::vector<int> trimming;
        for (const dbCurve& curve : natural.All())
            chain.push_back({0, &curve});
        for (const WalkEdge& edge : edges)
            trimming.push_back(edge.edge);
        return Rebuild(body, face, surface.record, chain, trimming, pickedOnly, result);
    }

    const WalkPlan plan = WalkBoundary(edges, natural.All(), pickedOnly);
    if (plan.outcome == WalkPlan::Outcome::PartlyPicked)
        dbErrCode = CustomErrorWord(kErrPartlyPicked);
    if (plan.outcome != WalkPlan::Outcome::Done)
        return 0;
    std::vector<BoundaryPiece> chain;
    for (const WalkPiece& piece : plan.pieces)
        chain.push_back({piece.edge, piece.edge == 0 ? piece.curve.get() : nullptr});
    return Rebuild(body, face, surface.record, chain, plan.deleted, pickedOnly, result);
}

}  // namespace

bool IsTrimmingEdge(int body, int edge, const double* start, const double* end, const CurveSeq& natural)
{
    return rbETrim(body, edge) == 1 || !OnNaturalBoundary(start, natural) || !OnNaturalBoundary(end, natural);
}

TrimScan ScanTrimmedFaces(int body, const std::vector<int>& faces)
{
    TrimScan scan;
    for (const int face : faces) {
        if (scan.trimmed && scan.holes)
            break;
        if (rbLStatus(body, face) != 1 || rbLGCType(body, face) != kFaceClass)
            continue;
        if (!scan.trimmed)
            for (const int edge : LoopEdgesOnce(body, face))
                scan.trimmed = scan.trimmed || rbETrim(body, edge) == 1;
        scan.holes = scan.holes || rbLCloopNum(body, face) > 0;
    }
    return scan;
}

bool UntrimFaces(int body, std::vector<int>& faces, const TrimScan& scan)
{
    if (scan.holes) {
        for (const int face : faces) {
            if (rbLStatus(body, face) != 1 || rbLGCType(body, face) != kFaceClass)
                continue;
            for (const int hole : FaceHoles(body, face)) {
                const std::vector<int> edges = LoopEdgesOnce(body, hole);
                if (!edges.empty())
                    gmDelEdge(body, edges.front(), 1);
                if (dbErrPending())
                    return false;
            }
        }
    }
    if (scan.trimmed) {
        for (int& face : faces) {
            if (rbLGCType(body, face) == kBareFaceClass || rbLTrim(body, face) != 1)
                continue;
            if (!UntrimFace(body, face, &face))
                return false;
        }
    }
    return true;
}

int UntrimFace(int body, int face, int* result)
{
    return Untrim(body, face, result, nullptr);
}

int UntrimFaceAlongEdges(int body, const EdgeSeq& sequence, int copy, int source, int* result)
{
    std::vector<int> picked;
    for (int i = 0; i < sequence.count; ++i) {
        int l1 = 0, l2 = 0;
        rbELoop(body, sequence.pairs[2 * i], &l1, &l2);
        if (l1 == source || l2 == source)
            picked.push_back(sequence.pairs[2 * i]);
    }
    if (picked.empty())
        return 0;
    return Untrim(body, copy, result, &picked);
}
