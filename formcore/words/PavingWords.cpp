// $PavingStone: planar outlines filled with a slab and cut into a grid of stones, with real gaps between them or
// with the joints recorded as "JOINT" widths on the faces between them.
//
// The slab lies in a paving body; rows are cut off it into two row bodies (A for the shifted rows of a running bond,
// B for the others) and the rows into stones, each cut made by a division whose cut-off part goes to the working
// body Piece, whose frame is current. A division that meets nothing is cleared and replaced by the centre rule.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "ElementAttributes.h"
#include "PavingGrid.h"
#include "StoneWork.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "CustomCommand.h"
#include "KitErrors.h"
#include "KitCurves.h"
#include "KitEdits.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr double kUp[3] = {0, 0, 1};
constexpr double kDown[3] = {0, 0, -1};

struct PavingRequest {
    double base = 0.0;     // H
    PavingLayout layout;
    bool staggered = false;  // P
    double thickness = 0.0;  // T
    bool keepNewBody = false;  // R
};

// The plane at the coordinate along the axis (0 x, 1 y) facing the lower side.
std::array<double, 9> CutPlane(int axis, double at)
{
    if (axis == 0)
        return {at, 0, 0, -1, 0, 0, 0, 1, 0};
    return {0, at, 0, 0, -1, 0, 1, 0, 0};
}

double ShellCentre(int body, int shell, int axis)
{
    double c[3] = {};
    raShCenter(body, shell, c);
    return c[axis];
}

// Divides the body at the plane; the part below goes to the current frame's body (Piece). When the plane meets
// nothing, the shells whose centres lie below move there instead.
void DivideBelow(int body, int piece, int axis, double at)
{
    std::array<double, 9> plane = CutPlane(axis, at);
    db_Free(gmDivBodyPlane(body, plane.data(), 1));
    if (!ClearKitError())
        return;
    for (int shell : BodyShells(body)) {
        if (ShellCentre(body, shell, axis) < at) {
            int moved = 0, element = shell;
            prAdd(piece, body, &moved, &element);
        }
    }
    ClearKitError();
}

// Cuts away what lies below the plane; when that fails, the shells whose centres lie below are deleted.
void CutBelow(int body, int axis, double at)
{
    std::array<double, 9> plane = CutPlane(axis, at);
    gmCutBodyPlane(body, plane.data());
    if (!ClearKitError())
        return;
    for (int shell : BodyShells(body))
        if (ShellCentre(body, shell, axis) < at)
            gmDelShell(body, &shell, 1, 1);
    ClearKitError();
}

// Gives "JOINT" = w to every planar face of the body facing n whose plane passes through p.
void MarkJointFaces(int body, const double p[3], const double n[3], double w)
{
    prCompact(body);
    for (int loop : LiveLoops(body))
        if (PlanarFaceThrough(body, loop, n, p, dbEps))
            SetJointWidth(body, loop, w);
    ClearKitError();
}

// Rows go to Row A when staggered and even, else to Row B.
int RowBody(int j, bool staggered, int rowA, int rowB)
{
    return staggered && j % 2 == 0 ? rowA : rowB;
}

void TilePavingWithGaps(int paving, int rowA, int rowB, const PavingGrid& g, bool staggered, double joint)
{
    WorkBody piece;
    piece.MakeCurrent();
    const bool gaps = std::abs(joint) > dbEps;
    for (int j = g.j0; j < g.j1; ++j) {
        const double y = g.y + j * g.py;
        DivideBelow(paving, piece.Body(), 1, y - joint);
        MoveShells(piece.Body(), RowBody(j, staggered, rowA, rowB));
        if (gaps)
            CutBelow(paving, 1, y);
    }
    auto columns = [&](int row, double start, int last) {
        for (int i = g.i0; i <= last; ++i) {
            const double x = start + i * g.px;
            DivideBelow(row, piece.Body(), 0, x - joint);
            MoveShells(piece.Body(), paving);
            if (gaps)
                CutBelow(row, 0, x);
        }
        MoveShells(paving, row);
    };
    if (staggered)
        columns(rowA, g.x - g.px * 0.5, g.i1);
    columns(rowB, g.x, g.i1 - 1);
    ClearKitError();
}

void TilePavingWithJointAttributes(int paving, int rowA, int rowB, const PavingGrid& g, bool staggered,
                                   double joint, double border)
{
    for (int loop : LiveLoops(paving)) {
        double normal[3];
        rbLNormal(paving, loop, normal);
        if (IsFaceLoop(paving, loop) && !SameVector(normal, kUp) && !SameVector(normal, kDown))
            SetJointWidth(paving, loop, border);
    }
    ClearKitError();
    WorkBody piece;
    piece.MakeCurrent();
    const double north[3] = {0, 1, 0}, south[3] = {0, -1, 0}, east[3] = {1, 0, 0}, west[3] = {-1, 0, 0};
    for (int j = g.j0; j < g.j1; ++j) {
        const double y = g.y + j * g.py;
        std::array<double, 9> plane = CutPlane(1, y);
        db_Free(gmDivBodyPlane(paving, plane.data(), 1));
        ClearKitError();
        const double p[3] = {g.x, y, 0};
        MarkJointFaces(piece.Body(), p, north, joint);
        MoveShells(piece.Body(), RowBody(j, staggered, rowA, rowB));
        MarkJointFaces(paving, p, south, joint);
    }
    MoveShells(paving, staggered && g.j1 % 2 != 0 ? rowA : rowB);
    auto columns = [&](int row, double start, int last) {
        for (int i = g.i0; i <= last; ++i) {
            const double x = start + i * g.px;
            std::array<double, 9> plane = CutPlane(0, x);
            db_Free(gmDivBodyPlane(row, plane.data(), 1));
            ClearKitError();
            const double p[3] = {x, g.y, 0};
            MarkJointFaces(piece.Body(), p, east, joint);
            MoveShells(piece.Body(), paving);
            MarkJointFaces(row, p, west, joint);
        }
        MoveShells(paving, row);
    };
    if (staggered)
        columns(rowA, g.x - g.px * 0.5, g.i1);
    columns(rowB, g.x, g.i1 - 1);
    ClearKitError();
}

// ---- Outlines ------------------------------------------------------------------------------------------------------

// The straight edges of the loop in loop order as point pairs.
std::vector<std::array<double, 6>> StraightEdges(int body, int loop)
{
    std::vector<std::array<double, 6>> lines;
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    for (int k = 0; k < count; ++k) {
        const int edge = pairs[2 * k];
        if (rbEType(body, edge) != dbCurveLine)
            continue;
        std::array<double, 6>& line = lines.emplace_back();
        raEParamPosition(body, edge, 0.0, line.data());
        raEParamPosition(body, edge, 1.0, line.data() + 3);
    }
    db_Free(pairs);
    return lines;
}

// Rebuilds the outline wire of the loop as a polygon of its straight edges, corners where neighbouring lines cross;
// the new wire's loop in the body, 0 on failure.
int RebuildFromLines(int body, int loop)
{
    const std::vector<std::array<double, 6>> lines = StraightEdges(body, loop);
    if (lines.size() < 3)
        return 0;
    std::vector<std::array<double, 3>> corners;
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto& a = lines[k];
        const auto& b = lines[(k + 1) % lines.size()];
        const double la[2][3] = {{a[0], a[1], a[2]}, {a[3], a[4], a[5]}};
        const double lb[2][3] = {{b[0], b[1], b[2]}, {b[3], b[4], b[5]}};
        std::array<double, 3>& corner = corners.emplace_back();
        if (!fcLineLine(la, lb, corner.data()))
            corner = {a[3], a[4], a[5]};
    }
    int shell = loop;
    gmDelShell(body, &shell, 1, 1);
    prCompact(body);
    int made = 0;
    int* edges = nullptr;
    smGenPolyline(reinterpret_cast<double(*)[3]>(corners.data()), static_cast<int>(corners.size()), 1, &made, &edges);
    db_Free(edges);
    if (dbErrPending())
        return 0;
    const std::vector<int> loops = LiveLoops(body);
    return loops.empty() ? 0 : loops.back();
}

// The outer outline wire moved inwards by d: the face it bounds divided at that distance inside it, the ring
// deleted and the inner face's outline kept as a wire. The wire's loop, 0 on failure.
int OffsetOuterOutline(int body, int wire, double d)
{
    prKng(body, wire);
    int face = 0;
    for (int loop : ShellLoops(body, wire))
        if (IsFaceLoop(body, loop))
            face = loop;
    int* divided = face ? gmDivFace(face, d) : nullptr;
    const int inner = divided ? divided[1] : 0;
    db_Free(divided);
    if (!inner || dbErrPending())
        return 0;
    prMng(body, inner);
    for (int shell : BodyShells(body)) {
        const std::vector<int> loops = ShellLoops(body, shell);
        if (std::find(loops.begin(), loops.end(), inner) == loops.end())
            gmDelShell(body, &shell, 1, 1);
    }
    gmDelFace(body, inner);
    prCompact(body);
    const std::vector<int> loops = LiveLoops(body);
    return dbErrPending() || loops.empty() ? 0 : loops.back();
}

// The outline shell brought into the paving body as a face, its outline moved by d: inwards for the outer outline,
// outwards for an inner one, which keeps only its straight edges. The outline stays a wire until it is in the paving
// body, where it becomes a face that the sheet takes as its outline or a hole. Returns the face's loop in the paving
// body, 0 on failure.
int OffsetPavingOutline(int paving, const dbElemId& outline, bool outer, double d)
{
    WorkBody work;
    FrameScope previous;
    work.MakeCurrent();
    int wire = 0, element = outline.entity;
    prAdd(work.Body(), outline.body, &wire, &element);
    if (dbErrPending() || !wire)
        return 0;
    if (outer && std::abs(d) > dbEps) {
        wire = OffsetOuterOutline(work.Body(), wire, d);
    } else if (!outer) {
        if (std::abs(d) > dbEps) {
            // Inner outlines move away from their inside: towards the first vertex mirrored at the centre.
            double c[3] = {}, q[3] = {};
            raLCenter(work.Body(), wire, c);
            int count = 0;
            int* pairs = rbLEdgeVertex(work.Body(), wire, &count);
            if (count > 0)
                rbVPosition(work.Body(), pairs[1], q);
            db_Free(pairs);
            double away[3] = {2 * q[0] - c[0], 2 * q[1] - c[1], 2 * q[2] - c[2]};
            ftOffEdge2(work.Body(), wire, d, away);
            gmDelShell(work.Body(), &wire, 1, 1);
            prCompact(work.Body());
            const std::vector<int> loops = LiveLoops(work.Body());
            wire = dbErrPending() || loops.empty() ? 0 : loops.back();
        }
        if (wire)
            wire = RebuildFromLines(work.Body(), wire);
    }
    if (!wire)
        return 0;
    previous.Restore();
    int added = 0;
    element = wire;
    prAdd(paving, work.Body(), &added, &element);
    prKng(paving, added);
    if (dbErrPending())
        return 0;
    for (int loop : ShellLoops(paving, added))
        if (IsFaceLoop(paving, loop))
            return loop;
    return 0;
}

// ---- The word ------------------------------------------------------------------------------------------------------

// The box of the outer (first) outline in model coordinates; an empty box (all zero) when there is none.
std::array<double, 6> OuterOutlineBox(std::span<void* const> outlines)
{
    std::array<double, 6> box{};
    if (outlines.empty())
        return box;
    const ModeScope model(1);
    const dbElemId& outer = *static_cast<const dbElemId*>(outlines.front());
    raLBoundBox(outer.body, outer.entity, box.data());
    ClearKitError();
    return box;
}

bool NearZero(double v)
{
    return std::abs(v) <= dbEps;
}

// Lays the slab and tiles it; false with the kit's error left for the failure.
bool LayPaving(int paving, int rowA, int rowB, std::span<void* const> outlines, const PavingRequest& r)
{
    const bool gaps = !r.layout.jointAttributes;
    const double d = gaps && !NearZero(r.layout.border) ? r.layout.border : 0.0;
    int base = 0;
    for (size_t i = 0; i < outlines.size(); ++i) {
        const dbElemId& outline = *static_cast<const dbElemId*>(outlines[i]);
        if (rbLStatus(outline.body, outline.entity) != 1) {
            ClearKitError();
            continue;
        }
        const int face = OffsetPavingOutline(paving, outline, i == 0, d);
        if (!face)
            return false;
        SetText(paving, face, kLoopElement, "SHNAME", kPavingName);
        if (i == 0)
            base = face;
    }
    if (!base)
        return false;
    ftConvLamina(base, 1);
    if (dbErrPending())
        return false;
    const double up[3] = {0, 0, r.thickness > 0 ? 1.0 : -1.0};
    int lift = base;
    for (int loop : LiveLoops(paving)) {
        double normal[3];
        rbLNormal(paving, loop, normal);
        if (IsFaceLoop(paving, loop) && SameVector(normal, up)) {
            lift = loop;
            break;
        }
    }
    ClearKitError();
    double height[3] = {0, 0, r.base}, thickness[3] = {0, 0, r.thickness};
    if (!NearZero(r.base))
        gmMoveBody(paving, lift, height);
    // The slab is a sheet of one face: its lift is the extrusion into a solid.
    gmLiftFace(paving, lift, thickness);
    if (dbErrPending())
        return false;
    double box[6];
    raBBoundBox(paving, box);
    const PavingGrid grid = PlanPavingGrid(r.layout, box);
    if (gaps)
        TilePavingWithGaps(paving, rowA, rowB, grid, r.staggered, r.layout.joint);
    else
        TilePavingWithJointAttributes(paving, rowA, rowB, grid, r.staggered, r.layout.joint, r.layout.border);
    return true;
}

int PavingStone(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const auto* origin = static_cast<const ArgPoint2d*>(args.Record(2).value);
    PavingRequest r;
    r.base = args.Real(1);
    r.layout.originX = origin->x;
    r.layout.originY = origin->y;
    r.staggered = args.Integer(3) != 0;
    r.layout.halfShift = args.Integer(4) != 0;
    r.layout.width = args.Real(5);
    r.layout.length = args.Real(6);
    r.thickness = args.Real(7);
    r.layout.jointAttributes = args.Integer(8) != 0;
    r.layout.joint = args.Real(9);
    r.layout.border = args.Real(10);
    r.keepNewBody = args.Integer(11) != 0;
    double px = 0, py = 0;
    PavingPitches(r.layout, px, py);
    // The index ranges divide by the pitches.
    if (NearZero(r.layout.width) || NearZero(r.layout.length) || NearZero(r.thickness) || NearZero(px) ||
        NearZero(py)) {
        dbErrCode = CustomErrorWord(kErrNoOutline);
        return 0;
    }
    if (!(MostPavingStones(r.layout, OuterOutlineBox(args.Items(0)).data()) <= kMostPieces)) {
        dbErrCode = CustomErrorWord(kErrBadCount);
        return 0;
    }
    ModeScope mode(0);
    WorkBody paving, rowA, rowB;
    FrameScope entry;
    paving.MakeCurrent();
    SetText(paving.Body(), 1, kBodyElement, "BDNAME", kPavingName);
    if (!LayPaving(paving.Body(), rowA.Body(), rowB.Body(), args.Items(0), r)) {
        dbErrCode = CustomErrorWord(kErrNoOutline);
        return 0;
    }
    entry.Restore();
    int target = paving.Body();
    if (!r.keepNewBody && rbBCurrent() > 0 && rbBCurrent() != paving.Body()) {
        target = rbBCurrent();
    } else {
        paving.Keep();
    }
    ClearKitError();
    prCompact(paving.Body());
    prCompact(rowA.Body());
    prCompact(rowB.Body());
    // Touching stones cut from one slab share their faces: with recorded joints each stone goes over as a copy of
    // its own; stones apart move over as they are.
    std::vector<int> stones;
    for (int row : {rowA.Body(), rowB.Body()}) {
        if (r.layout.jointAttributes) {
            for (int shell : BodyShells(row)) {
                int copy = 0;
                prDuplicate(row, target, &shell, &copy);
                stones.push_back(copy);
            }
            continue;
        }
        const std::vector<int> before = BodyShells(target);
        MoveShells(row, target);
        for (int shell : BodyShells(target))
            if (std::find(before.begin(), before.end(), shell) == before.end())
                stones.push_back(shell);
    }
    int handle = 0;
    return agRetMShtab(&handle, rbMCurrent(), target, stones.data(), static_cast<int>(stones.size()), 2);
}

constexpr WordCallback kPavingWords[] = {
    {"$PavingStone", PavingStone},
};

}  // namespace

std::span<const WordCallback> PavingWordCallbacks()
{
    return kPavingWords;
}
