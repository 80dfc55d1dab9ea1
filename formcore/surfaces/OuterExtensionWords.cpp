// The outer boundary of one face ($ExtSf7) or of a surface shell ($ExtSf8) extended by a length: every boundary
// edge extended on its own, each extension copied as a band of its own, and the joints between the bands closed by
// the radial surface's methods; the new surface is glued to the surface it grew from.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "EdgeCurve.h"
#include "FacePreparation.h"
#include "KitErrorMessages.h"
#include "KitLists.h"
#include "RadialSheet.h"
#include "SurfaceBodies.h"
#include "SurfaceWordFamilies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kErrTrimEdge = 3724;
constexpr int kErrCurveKind = 3861;
constexpr int kErrNotFound = 3862;
constexpr int kErrBoundary = 3869;
constexpr int kKitCurveKind = 3411;

bool Raise(int number)
{
    dbErrCode = CustomErrorWord(number);
    return false;
}

std::vector<int> LoopPairs(int body, int loop)
{
    int count = 0;
    int* listed = rbLEdgeVertex(body, loop, &count);
    std::vector<int> pairs(listed, listed + 2 * std::max(count, 0));
    db_Free(listed);
    return pairs;
}

// The copy's edge on the same curve as the edge; 0 for none.
int MatchingEdge(int body, int face, int edge)
{
    const EdgeCurve wanted(body, edge);
    for (const int candidate : LoopEdgesOnce(body, face))
        if (cvMatch(wanted.Get(), EdgeCurve(body, candidate).Get()) != 0)
            return candidate;
    return 0;
}

// The edge's vertex standing where the vertex stands.
int VertexAtPositionOf(int body, int edge, const Position& at)
{
    int first = 0, second = 0;
    rbEVertex(body, edge, &first, &second);
    const Position p = VertexPosition(body, first);
    return std::fabs(p[0] - at[0]) <= dbEps && std::fabs(p[1] - at[1]) <= dbEps && std::fabs(p[2] - at[2]) <= dbEps
               ? first
               : second;
}

// Extends the boundary edge by the length and keeps a copy of the extension as a band of its own: its edge on the
// boundary's curve (the chain) and its outer edge (the offset), each entered where the boundary enters the edge.
bool ExtendedBand(int body, int edge, int vertex, double length, RadialSheet& sheet)
{
    int pair[2] = {edge, vertex};
    EdgeSeq one{1, pair};
    EdgeSeqTable made{};
    smExtSfLength(body, &one, 1, length, &made);
    int outer = 0, extension = 0;
    if (!dbErrPending() && made.count >= 3 && made.sequences[2].count > 0) {
        outer = made.sequences[2].pairs[0];
        extension = FaceBeside(body, outer);
    }
    rb_FreeEstab(&made);
    if (!extension) {
        if (dbErrPending() && KitErrorNumber(dbErrCode) == kKitCurveKind)
            return Raise(kErrCurveKind);
        return false;
    }
    FaceSet set{body, 1, &extension};
    double still[3] = {0, 0, 0};
    int* copies = smCopyFcset(&set, body, still);
    const int copy = copies ? copies[0] : 0;
    db_Free(copies);
    const int chainEdge = copy ? MatchingEdge(body, copy, edge) : 0;
    const int offsetEdge = copy ? MatchingEdge(body, copy, outer) : 0;
    // The extension leaves the model; only its copy stays.
    gmDelFace(body, extension);
    if (dbErrPending())
        return false;
    if (!chainEdge || !offsetEdge)
        return Raise(kErrNotFound);
    const int chainVertex = VertexAtPositionOf(body, chainEdge, VertexPosition(body, vertex));
    const std::vector<int> atChain = EdgesAt(body, chainVertex);
    int side = 0;
    for (const int e : atChain)
        if (e != chainEdge)
            side = e;
    const int offsetVertex = side ? OtherVertex(body, side, chainVertex) : 0;
    if (!offsetVertex)
        return Raise(kErrNotFound);
    sheet.chain.push_back({chainEdge, chainVertex});
    sheet.offsets.push_back({offsetEdge, offsetVertex});
    return true;
}

// The boundary's faces made ready, the boundary read and every edge extended into a band of the sheet.
bool PrepareBoundary(int body, int boundary, double length, RadialSheet& sheet)
{
    std::vector<int> pairs = LoopPairs(body, boundary);
    if (dbErrPending() || pairs.empty())
        return Raise(kErrBoundary);
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        int sides[2] = {};
        rbELoop(body, pairs[i], &sides[0], &sides[1]);
        for (const int loop : sides)
            if (rbLGCType(body, loop) == kBareFace || rbLGCType(body, loop) == kSurfaceFace)
                PrepareFace(body, loop);
    }
    pairs = LoopPairs(body, boundary);
    if (dbErrPending() || pairs.empty())
        return Raise(kErrBoundary);
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        if (IsTrimEdge(body, pairs[i]))
            return Raise(kErrTrimEdge);
    sheet = {body, length, {}, {}, {}};
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        if (!ExtendedBand(body, pairs[i], pairs[i + 1], length, sheet))
            return false;
    return true;
}

// The free boundary among the loops; 0 for none.
int BoundaryAmong(int body, const std::vector<int>& loops)
{
    for (const int loop : loops)
        if (rbLNGType(body, loop) == 1)
            return loop;
    return 0;
}

// Builds the connecting surface round the boundary and glues it with the given faces; false on failure.
bool ExtendOuterBoundary(int body, int boundary, double length, int mode, std::vector<int> glued)
{
    RadialSheet sheet;
    if (!PrepareBoundary(body, boundary, length, sheet))
        return false;
    const int surface = CloseJointsAndGlue(sheet, JointMethodOf(mode));
    if (!surface || dbErrPending())
        return false;
    glued.push_back(surface);
    return GlueIntoOneFace(body, glued) != 0;
}

// $ExtSf7: a face, the length and the joint mode; no result.
int ExtendFaceOutline(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const dbElemId face = args.Element(0);
    const CoordinateModeScope modelCoordinates(1);
    const BodyFrameScope faceFrame(face.body);
    const std::vector<int> loops = ShellLoops(face.body, face.entity);
    int boundary = BoundaryAmong(face.body, loops);
    int working = face.entity;
    if (!boundary || loops.size() != 2) {
        double still[3] = {0, 0, 0};
        smCopyLoop(face.body, face.entity, face.body, still, &working);
        if (dbErrPending())
            return 0;
        boundary = BoundaryAmong(face.body, ShellLoops(face.body, working));
    }
    if (boundary)
        ExtendOuterBoundary(face.body, boundary, args.Real(1), args.Integer(2), {working});
    return 0;
}

// $ExtSf8: a surface shell, the length and the joint mode; no result.
int ExtendShellOutline(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const CoordinateModeScope modelCoordinates(1);
    const BodyFrameScope shellFrame(shell.body);
    const std::vector<int> loops = ShellLoops(shell.body, shell.entity);
    const int boundary = BoundaryAmong(shell.body, loops);
    if (!boundary)
        return 0;
    std::vector<int> faces;
    for (const int loop : loops)
        if (rbLStatus(shell.body, loop) == 1 && rbLNGType(shell.body, loop) != 1)
            faces.push_back(loop);
    ExtendOuterBoundary(shell.body, boundary, args.Real(1), args.Integer(2), faces);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$ExtSf7", ExtendFaceOutline},
    {"$ExtSf8", ExtendShellOutline},
};

}  // namespace

std::span<const WordCallback> OuterExtensionWordCallbacks()
{
    return kCallbacks;
}
