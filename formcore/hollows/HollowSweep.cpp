// The cutting solid of one picked edge: the edge oriented and, in the later generation, trimmed at marked ends; the
// section laid out in its frame; swept along a copy of the edge; its marked ends rounded; moved into the target.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "CustomCommand.h"
#include "HollowProfile.h"
#include "HollowSection.h"
#include "HollowVectors.h"
#include "Hollows.h"
#include "StoneWork.h"

#include "KernelTolerance.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kLoopNoSurface = 2;
constexpr int kCurvatureSamples = 11;
// How far the section of a straight edge reaches beyond the stone's faces: well above the sweep's tolerance, so that
// the section's short sides along the faces survive the sweep.
constexpr double kLineMargin = 0.01;
constexpr double kCurveMargin = 0.2;
constexpr int kSweepKeptFromTwisting = 2;
constexpr int kRoundingAttempts = 50;
constexpr int kConstantRound = 2;  // the kit's round of one constant size
constexpr int kFirstFreeMode = 10;      // above it the faces choose the direction of travel
constexpr int kCornerFill = 4;           // the filling pieces of a turned edge: of an ovolo,
constexpr int kEllipticCornerFill = 7;   // of an elliptic ovolo,
constexpr int kSteppedCornerFill = 9;    // of a double step

enum class Generation { First, Later };

int CurveKind(int body, int edge)
{
    dbCurve curve{};
    rbECurve(body, edge, &curve);
    const int kind = curve.kind;
    cv_FreeCurve(&curve);
    return kind;
}

// Orientation: the picked vertex chooses the travel (for the free modes the faces choose it), a reversed edge swaps
// the faces in the first generation. False with an error.
bool Orient(const dbElemId& pick, int mode, Generation generation, CutEdge& cut)
{
    cut.body = pick.body;
    cut.edge = pick.entity;
    rbEVertex(cut.body, cut.edge, &cut.start, &cut.end);
    rbELoop(cut.body, cut.edge, &cut.loopA, &cut.loopB);
    if (rbLGCType(cut.body, cut.loopA) == kLoopNoSurface || rbLGCType(cut.body, cut.loopB) == kLoopNoSurface) {
        FailWith(kErrHollowNoSurface);
        return false;
    }
    int picked = pick.sub;
    if (mode > kFirstFreeMode) {
        const Vec3 nA = EdgeFaceNormal(cut.body, cut.edge, cut.loopA, 0.5);
        const Vec3 nB = EdgeFaceNormal(cut.body, cut.edge, cut.loopB, 0.5);
        if (IsZero(nA, dbEps) || IsZero(nB, dbEps)) {
            FailWith(kErrHollowZeroNormal);
            return false;
        }
        if (std::fabs(nA[2] - nB[2]) > dbEps)
            picked = std::fabs(nB[2]) >= std::fabs(nA[2]) ? cut.end : cut.start;
    }
    cut.reversed = picked != 0 && picked == cut.start;
    if (cut.reversed && generation == Generation::First)
        std::swap(cut.loopA, cut.loopB);
    cut.curveKind = CurveKind(cut.body, cut.edge);
    return !dbErrPending();
}

// Divides the edge at the distance from one of its ends; the piece beyond it becomes the edge. False when the
// division fails.
bool TrimEnd(CutEdge& cut, bool atStart, double distance)
{
    if (std::fabs(distance) <= dbEps)
        return true;
    const double length = raELength(cut.body, cut.edge);
    if (length <= 0 || distance / length >= 1)
        return true;
    const int from = atStart ? cut.start : cut.end;
    const int other = atStart ? cut.end : cut.start;
    const int vertex = gmDivEdgeParam(cut.body, cut.edge, from, distance / length);
    if (!vertex || dbErrPending())
        return false;
    const int edge = EdgeBetween(cut.body, vertex, other);
    if (!edge)
        return false;
    // The marks and the travel stay with the geometric ends of the new edge.
    int start = 0, end = 0;
    rbEVertex(cut.body, edge, &start, &end);
    const bool flipped = start == other;
    cut.edge = edge;
    cut.start = start;
    cut.end = end;
    if (flipped) {
        std::swap(cut.startMarked, cut.endMarked);
        cut.reversed = !cut.reversed;
        cut.flipped = !cut.flipped;
    }
    rbELoop(cut.body, cut.edge, &cut.loopA, &cut.loopB);
    return true;
}

// The curvature test of an arc or a free curve: whether the centre of curvature at the middle lies on the stone's
// side across x or y of the middle frame, and the smallest radius of curvature along the edge.
void CurvatureLimits(const CutEdge& cut, int middleFrame, ProfileInput& in)
{
    dbCurve curve{};
    rbECurve(cut.body, cut.edge, &curve);
    if (dbErrPending()) {
        dbErrCode = 0;
        return;
    }
    const FrameAxes frame(middleFrame);
    double p[3] = {0, 0, 0}, k[3] = {0, 0, 0};
    cvPosition(&curve, 0.5, p);
    cvCurvature(&curve, 0.5, k);
    const Vec3 kappa{k[0], k[1], k[2]};
    const double size = Dot(kappa, kappa);
    if (size > dbEps * dbEps) {
        const Vec3 centre = frame.Point(Vec3{p[0], p[1], p[2]} + (1.0 / size) * kappa);
        in.checkX = centre[0] < -dbEps;
        in.checkY = centre[1] < -dbEps;
    }
    if (in.checkX || in.checkY) {
        for (int i = 0; i < kCurvatureSamples; ++i) {
            cvCurvature(&curve, i == kCurvatureSamples - 1 ? 1.0 : i * 0.1, k);
            if (dbErrPending()) {
                dbErrCode = 0;
                continue;
            }
            const double bend = Norm(Vec3{k[0], k[1], k[2]});
            if (bend > dbEps)
                in.minRadius = std::min(in.minRadius, 1.0 / bend);
        }
    }
    cv_FreeCurve(&curve);
}

// The extents of the faces beside the edge in the middle frame, each taken only where the face does not lie in the
// frame's plane across it.
void FaceExtents(const CutEdge& cut, int middleFrame, Generation generation, ProfileInput& in)
{
    const FrameAxes frame(middleFrame);
    const Vec3 nA = frame.Direction(EdgeFaceNormal(cut.body, cut.edge, cut.loopA, 0.5));
    const Vec3 nB = frame.Direction(EdgeFaceNormal(cut.body, cut.edge, cut.loopB, 0.5));
    bool takeA = false, takeB = false;
    if (generation == Generation::First) {
        takeA = std::fabs(nA[1] - 1) > dbEps;
        takeB = std::fabs(nB[0] - 1) > dbEps;
    } else {
        takeA = std::fabs(nA[0]) > dbEps || std::fabs(nA[2]) > dbEps;
        takeB = std::fabs(nB[1]) > dbEps || std::fabs(nB[2]) > dbEps;
    }
    int frameNumber = middleFrame, previous = 0;
    prChgFrame(&frameNumber, &previous);
    if (takeA)
        raLBoundBox(cut.body, ScHostLoop(cut.body, cut.loopA), in.faceA.data());
    if (takeB)
        raLBoundBox(cut.body, ScHostLoop(cut.body, cut.loopB), in.faceB.data());
    prChgFrame(&previous, &frameNumber);
}

// The edge across the swept solid from a rounding edge of its start: over four-sided side faces to the far end.
int ScCapEdge(int body, int edge)
{
    int faceA = 0, faceB = 0;
    rbELoop(body, edge, &faceA, &faceB);
    int faces = 0;
    db_Free(rbShLoop(body, faceA, &faces));
    for (const int side : {faceA, faceB}) {
        int face = side, current = edge;
        for (int step = 0; step < faces; ++step) {
            int count = 0;
            int* pairs = rbLEdgeVertex(body, face, &count);
            int at = -1;
            for (int i = 0; i < count; ++i)
                if (pairs[2 * i] == current)
                    at = i;
            const int opposite = count == 4 && at >= 0 ? pairs[2 * ((at + 2) % 4)] : 0;
            db_Free(pairs);
            if (!opposite)
                break;
            int next = 0, other = 0;
            rbELoop(body, opposite, &next, &other);
            const int across = next == face ? other : next;
            if (rbLEdgeNum(body, across) != 4)
                return opposite;
            current = opposite;
            face = across;
        }
    }
    return 0;
}

// The live edge of the body running between the two points (either way), 0 for none.
int EdgeThrough(int body, const Vec3& p, const Vec3& q)
{
    constexpr double kSame = 1e-6;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
        if (rbEStatus(body, edge) != 1)
            continue;
        double a[3], b[3];
        raEVertexPosition(body, edge, a, b);
        const Vec3 va{a[0], a[1], a[2]}, vb{b[0], b[1], b[2]};
        if ((Norm(va - p) < kSame && Norm(vb - q) < kSame) || (Norm(va - q) < kSame && Norm(vb - p) < kSame))
            return edge;
    }
    dbErrCode = 0;
    return 0;
}

// Rounds the chosen edges of the solid with R, shrinking R a little after each failure; a cut that cannot be
// rounded stays sharp without an error.
void RoundMarkedEnd(int scratch, const std::vector<int>& edges, double radius)
{
    const double step = radius * 0.005;
    for (int attempt = 0; attempt < kRoundingAttempts && radius > dbEps; ++attempt, radius -= step) {
        const int fence = trMarkFence();
        for (const int edge : edges)
            if (rbEStatus(scratch, edge) == 1)
                rdSpecREdge6(scratch, edge, 0, kConstantRound, radius);
        if (!dbErrPending())
            rdFillet(scratch);
        if (!dbErrPending()) {
            trDeleteFence(fence);
            return;
        }
        dbErrCode = 0;
        trUdGotoFence(fence);
        trDeleteFence(fence);
    }
    dbErrCode = 0;
}

// Sweeps the section along a copy of the edge, divided for a free curve and retried with fewer pieces.
int SweepAlong(const CutEdge& cut, int scratch, int sectionFace, const ProfileInput& in)
{
    int path = 0;
    smCopyEdge(cut.body, cut.edge, scratch, &path);
    if (dbErrPending() || !path)
        return 0;
    const bool plain = cut.curveKind == dbCurveLine || cut.curveKind == dbCurveArc;
    int pieces = 1;
    if (!plain) {
        pieces = 10;
        const double length = raELength(cut.body, cut.edge);
        const double radius =
            in.mode == -3 ? std::min(in.a, in.b) + in.e - 0.002 : ProfileRoundingRadius(in);
        if (length > 0 && radius > 0)
            pieces = std::max(1, int(length * 0.5 / radius));
    }
    for (;;) {
        const int fence = trMarkFence();
        if (pieces > 1)
            gmDivEdge(scratch, rbLOneEdge(scratch, path), pieces);
        if (!dbErrPending())
            smSweepFace(scratch, sectionFace, path, kSweepKeptFromTwisting);
        if (!dbErrPending()) {
            trDeleteFence(fence);
            break;
        }
        dbErrCode = 0;
        trUdGotoFence(fence);
        trDeleteFence(fence);
        if (pieces < 3) {
            return FailWith(kErrHollowTooWide);
        }
        --pieces;
    }
    const int solid = SolidShellOf(scratch);
    if (solid && gmIsShNegate(scratch, solid) == 1)
        prNegate(scratch, solid);
    return solid;
}

// Deletes what the builder left in the scratch body and its frames.
void ClearScratch(int scratch, const std::vector<int>& frames)
{
    const int error = dbErrCode;
    int count = 0;
    int* shells = rbBShell(scratch, &count);
    if (count > 0)
        gmDelShell(scratch, shells, count, 1);
    db_Free(shells);
    for (const int frame : frames)
        if (rbFInStatus(frame) == 1 && rbFCurrent() != frame)
            gmDelFrame(frame);
    prCompact(scratch);
    dbErrCode = error;
}

int Build(const dbElemId& pick, const HollowValues& values, int scratch, int target, const MarkedVertices& marks,
          int* marked, Generation generation, const EndValues& corners)
{
    if (rbEStatus(pick.body, pick.entity) != 1) {
        dbErrCode = 0;
        return 1;
    }
    CutEdge cut;
    if (!Orient(pick, values.mode, generation, cut))
        return 0;
    double trimStart = 0, trimEnd = 0;
    cut.startMarked = MarkedVertex(marks, cut.body, cut.start, &trimStart);
    cut.endMarked = MarkedVertex(marks, cut.body, cut.end, &trimEnd);
    if (generation == Generation::Later && marks.trims) {
        const bool endMarked = cut.endMarked;
        const int originalEnd = cut.end;
        if (cut.startMarked && !TrimEnd(cut, true, trimStart))
            return 0;
        if (endMarked && !TrimEnd(cut, cut.start == originalEnd, trimEnd))
            return 0;
    }
    *marked = cut.startMarked || cut.endMarked ? 1 : 0;

    ProfileInput in;
    in.mode = values.mode;
    in.a = values.a;
    in.b = values.b;
    in.c = values.c;
    in.d = values.d;
    in.e = values.e;
    in.reversed = cut.reversed;
    if (generation == Generation::Later && cut.reversed) {
        std::swap(in.a, in.b);
        std::swap(in.c, in.d);
    }
    if (in.mode == 3 && *marked) {
        in.mode = 1;
        in.a += in.e;
        in.b += in.e;
        in.e = 0;
    }
    const bool straight = cut.curveKind == dbCurveLine;
    in.margin = straight ? kLineMargin : kCurveMargin;

    const FrameScope frameScope;
    const ModeScope modeScope(0);
    std::vector<int> frames;
    // The section is laid out where the copied path starts, at the edge's start vertex; the first generation turns
    // the frame of a reversed edge (the faces were swapped), the later one swaps the values instead.
    const bool turnFrame = generation == Generation::First && cut.reversed;
    const dbElemId edgeNow{pick.kind, pick.model, cut.body, cut.edge, 0};
    const int startFrame = ScHollowFrame(edgeNow, cut.loopA, cut.loopB, turnFrame, 0.0, scratch);
    const int middleFrame = startFrame ? ScHollowFrame(edgeNow, cut.loopA, cut.loopB, turnFrame, 0.5, scratch) : 0;
    for (const int frame : {startFrame, middleFrame})
        if (frame)
            frames.push_back(frame);
    if (!middleFrame)
        return 0;
    if (!straight)
        CurvatureLimits(cut, middleFrame, in);
    FaceExtents(cut, middleFrame, generation, in);
    const ProfileResult table = generation == Generation::Later ? ScHollowProfile5(in) : ScHollowProfile(in);
    if (!table.profile) {
        if (table.failure == ProfileFailure::TooWide)
            FailWith(kErrHollowTooWide);
        ClearScratch(scratch, frames);
        return 0;
    }

    SectionWire wire;
    {
        int frame = startFrame, previous = 0;
        prChgFrame(&frame, &previous);
        const bool built = BuildSectionWire(scratch, *table.profile, in.mode, *marked != 0, wire);
        prChgFrame(&previous, &frame);
        if (!built)
            return 0;
    }
    const int solid = SweepAlong(cut, scratch, wire.face, in);
    if (!solid)
        return 0;
    if (*marked) {
        // The section's sides lie on the solid's start, at the edge's start vertex; the far end is reached across
        // the side faces.
        const FrameAxes start(startFrame);
        auto world = [&](ProfilePoint p) { return start.origin + p.x * start.x + p.y * start.y; };
        std::vector<int> chosen;
        for (const SectionSide& side : wire.roundings) {
            const int edge = EdgeThrough(scratch, world(side.first), world(side.second));
            if (!edge)
                continue;
            if (cut.startMarked)
                chosen.push_back(edge);
            if (cut.endMarked)
                if (const int far = ScCapEdge(scratch, edge))
                    chosen.push_back(far);
        }
        RoundMarkedEnd(scratch, chosen, ProfileRoundingRadius(in));
    }
    int moved = 0, element = SolidShellOf(scratch);
    prAdd(target, scratch, &moved, &element);
    if (dbErrPending())
        return 0;
    ClearScratch(scratch, {});
    const EndValues codes = CodesAtEnds(cut, corners);
    for (const bool atEnd : {false, true}) {
        const int code = atEnd ? codes.end : codes.start;
        if (code == 0)
            continue;
        if (in.mode == kCornerFill)
            BallAtEnd(cut, scratch, target, *table.profile, in.e, atEnd, frames);
        else if (in.mode == kEllipticCornerFill || in.mode == kSteppedCornerFill)
            TurnCorner(cut, scratch, target, *table.profile, in.mode, atEnd,
                       FaceSharedWithTurnedNeighbour(cut, atEnd ? cut.end : cut.start), frames);
        else if (generation == Generation::Later && (code == kSecondFaceShared || code == kFirstFaceShared))
            TurnCorner(cut, scratch, target, *table.profile, in.mode, atEnd,
                       code == kSecondFaceShared ? cut.loopB : cut.loopA, frames);
        else if (generation == Generation::Later && code == kUnsharedFaces)
            TurnUnsharedCorner(cut, scratch, target, *table.profile, in.mode, atEnd, frames);
        else if (generation == Generation::Later && code == kNoNeighbour)
            ProlongPastEnd(cut, scratch, target, *table.profile, in.mode, atEnd, frames);
    }
    ClearScratch(scratch, frames);
    return 1;
}

}  // namespace

bool MarkedVertex(const MarkedVertices& marks, int body, int vertex, double* trim)
{
    for (int i = 0; i < marks.count; ++i) {
        const dbElemId& v = *marks.vertices[i];
        if (v.body == body && v.entity == vertex) {
            *trim = marks.trims ? marks.trims[i] : 0.0;
            return true;
        }
    }
    return false;
}

int EdgeBetween(int body, int v1, int v2)
{
    int count = 0;
    int* pairs = rbVEdgeLoop(body, v1, &count);
    int found = 0;
    for (int i = 0; i < count && !found; ++i) {
        int a = 0, b = 0;
        rbEVertex(body, pairs[2 * i], &a, &b);
        if ((a == v1 && b == v2) || (a == v2 && b == v1))
            found = pairs[2 * i];
    }
    db_Free(pairs);
    return found;
}

int ScHollowSweep(const dbElemId& edge, const HollowValues& values, int scratch, int target,
                  const MarkedVertices& marks, int* marked, const EndValues& ends)
{
    return Build(edge, values, scratch, target, marks, marked, Generation::First, ends);
}

int ScHollowSweep5(const dbElemId& edge, const HollowValues& values, int scratch, int target,
                   const MarkedVertices& marks, int* marked, const EndValues& corners)
{
    return Build(edge, values, scratch, target, marks, marked, Generation::Later, corners);
}
