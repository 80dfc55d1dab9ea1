// $FeaSash, $FeaSash2, $FeaSash3: a band runs round a stone where a horizontal plane through a point cuts the chosen
// faces: a small rectangular or circular section is swept along every cut line, and the bands are added to the
// stone as a raised moulding or taken away from it as a groove. Where two faces meet at an angle, a raised band's
// ends get revolved or mitred caps.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "FeatureVectors.h"
#include "FeatureWordFamilies.h"
#include "KernelTolerance.h"
#include "KitCurves.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitEdits.h"
#include "KitLists.h"
#include "KitModel.h"
#include "SashSection.h"
#include "ShellBooleans.h"
#include "WordArguments.h"

namespace {

constexpr int kErrSash = 2617;
constexpr int kLineKind = 16;
constexpr int kArcKind = 32;
constexpr int kPlaneKind = 16;
constexpr double kPi = 3.141592653589793;


struct Sash {
    V3 point;
    bool orient = false, circular = false, raise = false, revolvedCaps = true;
    int align = 1;
    double width = 0, depth = 0;
    bool shift = false;
    double shiftBy = 0;
    V3 toward;
};

// A frame at an end of a cut line, in the cutting frame's coordinates: x out of the face, y up, z = x × y.
struct EndFrame {
    V3 origin, x, y, z;
    V3 At(double px, double py, double pz = 0) const { return origin + px * x + py * y + pz * z; }
};

// The face's horizontal outward normal at the point; false when it has none.
bool HorizontalNormal(int body, int face, V3 point, V3& normal)
{
    double n[3];
    raLPntNormal(body, face, point.data(), n);
    if (dbErrPending()) {
        dbErrCode = 0;
        return false;
    }
    normal = {n[0], n[1], 0};
    if (std::abs(normal.x) <= dbEps && std::abs(normal.y) <= dbEps)
        return false;
    normal = Unit(normal);
    return true;
}

bool EndFrameAt(int body, int face, V3 point, EndFrame& frame)
{
    V3 normal;
    if (!HorizontalNormal(body, face, point, normal))
        return false;
    frame = {point, normal, {0, 0, 1}, Cross(normal, {0, 0, 1})};
    return true;
}

// The picked faces grouped by shell, each group in pick order.
std::vector<std::vector<dbElemId>> FaceGroups(const std::vector<dbElemId>& faces)
{
    std::vector<std::vector<dbElemId>> groups;
    for (const dbElemId& face : faces) {
        auto joins = [&](const std::vector<dbElemId>& group) {
            const dbElemId& first = group.front();
            if (first.body != face.body)
                return false;
            const std::vector<int> loops = ShellLoops(first.body, first.entity);
            return std::find(loops.begin(), loops.end(), face.entity) != loops.end();
        };
        const auto group = std::find_if(groups.begin(), groups.end(), joins);
        if (group != groups.end())
            group->push_back(face);
        else
            groups.push_back({face});
    }
    return groups;
}

dbCurve LineCurve(V3 a, V3 b)
{
    dbCurve curve{};
    cv_MallocCurve(&curve, kLineKind);
    auto* line = static_cast<dbCvLine*>(curve.data);
    std::copy(a.data(), a.data() + 3, line->start);
    std::copy(b.data(), b.data() + 3, line->end);
    return curve;
}

dbCurve ArcCurve(V3 centre, V3 normal, double radius, V3 a, V3 b)
{
    dbCurve curve{};
    cv_MallocCurve(&curve, kArcKind);
    auto* arc = static_cast<dbCvArc*>(curve.data);
    arc->radius = radius;
    std::copy(centre.data(), centre.data() + 3, arc->centre);
    std::copy(normal.data(), normal.data() + 3, arc->normal);
    std::copy(a.data(), a.data() + 3, arc->start);
    std::copy(b.data(), b.data() + 3, arc->end);
    return curve;
}

// A wire of one edge on the curve in the body; its loop, 0 on failure.
int WireOf(int body, dbCurve& curve, int* edge = nullptr)
{
    int made = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &made, &v1, &v2, &loop, &curve);
    if (dbErrPending())
        return 0;
    prMng(body, loop);
    if (edge)
        *edge = made;
    return loop;
}

// The section drawn in the end frame's XY plane as a closed wire made a face; the face, 0 on failure.
int SectionFace(int body, const EndFrame& frame, const std::vector<SectionPiece>& pieces)
{
    int joined = 0;
    for (const SectionPiece& piece : pieces) {
        const V3 a = frame.At(piece.start[0], piece.start[1]), b = frame.At(piece.end[0], piece.end[1]);
        dbCurve curve = piece.arc ? ArcCurve(frame.At(piece.centre[0], piece.centre[1]), frame.z, piece.radius, a, b)
                                  : LineCurve(a, b);
        const int loop = WireOf(body, curve);
        cv_FreeCurve(&curve);
        if (!loop)
            return 0;
        if (joined)
            gmGlueTwoCvShell(body, joined, loop, &joined);
        else
            joined = loop;
        if (dbErrPending())
            return 0;
    }
    prKng(body, joined);
    return dbErrPending() ? 0 : joined;
}

void DeleteShells(int body)
{
    const std::vector<int> shells = BodyShells(body);
    if (!shells.empty())
        gmDelShell(body, shells.data(), int(shells.size()), 1);
}

// The solids of the sweep body moved into the band body, turned outward first; whatever else it holds goes.
void CollectPieces(int sweep, int band)
{
    std::vector<int> shells = BodyShells(sweep);
    std::vector<int> solids, rest;
    for (const int shell : shells)
        (rbShType(sweep, shell) == 3 ? solids : rest).push_back(shell);
    if (!solids.empty() && gmIsShNegate(sweep, solids.front()) == 1)
        for (const int shell : solids)
            prNegate(sweep, shell);
    for (int shell : solids) {
        int moved = 0;
        prAdd(band, sweep, &moved, &shell);
    }
    if (!rest.empty())
        gmDelShell(sweep, rest.data(), int(rest.size()), 1);
    dbErrCode = 0;
}

// Whether the end of a band on the face is a corner with one of the neighbour faces, and the corner's direction.
bool CornerAt(int body, int face, const std::vector<int>& neighbours, V3 end, V3& direction)
{
    for (const int edge : LoopEdgesOnce(body, face)) {
        int sideA = 0, sideB = 0;
        rbELoop(body, edge, &sideA, &sideB);
        const int across = sideA == face ? sideB : sideA;
        if (std::find(neighbours.begin(), neighbours.end(), across) == neighbours.end())
            continue;
        dbCurve curve{};
        double foot[3], box[6];
        const bool near = rbECurve(body, edge, &curve) == 1 && fcPOntoCurve(&curve, end.data(), foot) == 1 &&
                          Length(FromArray(foot) - end) <= dbEps;
        cv_FreeCurve(&curve);
        raEBoundBox(body, edge, box);
        const bool within = near && end.x >= box[0] - dbEps && end.x <= box[3] + dbEps && end.y >= box[1] - dbEps &&
                            end.y <= box[4] + dbEps && end.z >= box[2] - dbEps && end.z <= box[5] + dbEps;
        dbErrCode = 0;
        if (!within)
            continue;
        double n1[3], n2[3];
        raLPntNormal(body, face, end.data(), n1);
        raLPntNormal(body, across, end.data(), n2);
        if (dbErrPending()) {
            dbErrCode = 0;
            continue;
        }
        if (clSameVector(n1, n2) == 1)
            return false;
        direction = FromArray(n1) + FromArray(n2);
        direction.z = 0;
        direction = Unit(direction);
        return true;
    }
    return false;
}

// The cap at a corner end of a raised band, made in the sweep body and moved into the band body.
void CapEnd(int sweep, int band, const Sash& sash, const EndFrame& frame, V3 direction)
{
    const BandOffsets offsets = OffsetsFor(sash.align, sash.width);
    if (sash.revolvedCaps && sash.circular) {
        gmGenSphere(frame.At(0, offsets.above - sash.width / 2).data(), sash.width / 2);
    } else if (sash.revolvedCaps) {
        for (const double turn : {1.0, -1.0}) {
            const int section = SectionFace(sweep, frame, SashSection(false, offsets, 0, sash.depth, false));
            V3 origin = frame.origin, axis = turn * frame.y;
            if (section)
                moRvlSection(sweep, section, origin.data(), axis.data(), kPi, kPi, 32);
            if (dbErrPending()) {
                dbErrCode = 0;
                DeleteShells(sweep);
                return;
            }
        }
    } else {
        const int section = SectionFace(sweep, frame, SashSection(sash.circular, offsets, 0, sash.depth, false));
        const double dz = Dot(direction, frame.z), dx = Dot(direction, frame.x);
        V3 lift = (dz < 0 ? -2.0 : 2.0) * sash.depth * frame.z;
        if (section)
            gmLiftFace(sweep, section, lift.data());
        const V3 normal = dz >= 0 ? (-dz) * frame.x + dx * frame.z : dz * frame.x + (-dx) * frame.z;
        double plane[9] = {frame.origin.x, frame.origin.y, frame.origin.z, normal.x, normal.y, normal.z,
                           frame.y.x,      frame.y.y,      frame.y.z};
        if (!dbErrPending())
            gmCutBodyPlane(sweep, plane);
    }
    if (dbErrPending())
        dbErrCode = 0;
    CollectPieces(sweep, band);
}

// The band along one cut curve of the face, made in the sweep body and moved into the band body; with capStart or
// capEnd the corners at those ends are capped.
void BandAlong(int sweep, int band, const Sash& sash, int body, int face, const std::vector<int>& neighbours,
               const dbCurve& cut, bool capStart, bool capEnd)
{
    V3 start, end;
    cvStartPoint(&cut, start.data());
    cvEndPoint(&cut, end.data());
    EndFrame startFrame, endFrame;
    if (!EndFrameAt(body, face, start, startFrame) || !EndFrameAt(body, face, end, endFrame))
        return;
    dbCurve path{};
    cv_CopyCurve(&cut, &path);
    int pathEdge = 0;
    const int pathLoop = WireOf(sweep, path, &pathEdge);
    double reach = sash.depth;
    const dbCvArc* arc = cut.kind == kArcKind ? static_cast<const dbCvArc*>(cut.data) : nullptr;
    const bool revolved = arc && arc->radius <= sash.depth + dbEps;
    if (revolved)
        reach = arc->radius;
    const BandOffsets offsets = OffsetsFor(sash.align, sash.width);
    const int section =
        pathLoop ? SectionFace(sweep, startFrame, SashSection(sash.circular, offsets, reach, sash.depth, revolved)) : 0;
    if (section && revolved) {
        V3 centre = FromArray(arc->centre), normal = FromArray(arc->normal);
        const V3 from = start - centre, to = end - centre;
        const double angle = clGetAngle(from.data(), to.data(), normal.data());
        moKillEdge(sweep, pathEdge);
        moRvlSection(sweep, section, centre.data(), normal.data(), angle, angle, 32);
    } else if (section) {
        smSweepFace(sweep, section, pathLoop, 2);
    }
    cv_FreeCurve(&path);
    dbErrCode = 0;
    CollectPieces(sweep, band);
    if (!sash.raise || revolved)
        return;
    V3 direction;
    if (capStart && CornerAt(body, face, neighbours, start, direction))
        CapEnd(sweep, band, sash, startFrame, direction);
    if (capEnd && CornerAt(body, face, neighbours, end, direction))
        CapEnd(sweep, band, sash, endFrame, direction);
}

// The bands of the face, one per cut curve.
void FaceBands(int sweep, int band, const Sash& sash, int body, int face, const std::vector<int>& neighbours)
{
    dbSfPlane horizontal{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    dbSurface plane{kPlaneKind, &horizontal, 1, nullptr, {0, 0}};
    CurveTable cuts{};
    moIntFace(body, face, &plane, nullptr, &cuts, 0);
    dbErrCode = 0;
    for (int g = 0; g < cuts.count; ++g)
        for (int c = 0; c < cuts.groups[g].count; ++c) {
            const bool capStart = g == 0 && c == 0;
            const bool capEnd = g == cuts.count - 1 && c == cuts.groups[g].count - 1;
            BandAlong(sweep, band, sash, body, face, neighbours, cuts.groups[g].curves[c], capStart, capEnd);
        }
    moFreeJCurve(&cuts);
    prCompact(sweep);
    dbErrCode = 0;
}

// The group's bands joined to (or taken from) the stone shell of the group; true when the stone took them.
bool JoinBands(int band, int stone, int targetBody, int targetShell, bool raise)
{
    if (BodyShells(band).empty())
        return false;
    int moved = 0, element = targetShell;
    prAdd(stone, targetBody, &moved, &element);
    if (dbErrPending()) {
        dbErrCode = 0;
        DeleteShells(band);
        dbErrCode = 0;
        return false;
    }
    const int mode = rbSetMcMode(1);
    double box[6];
    raBBoundBox(stone, box);
    V3 shift{10, 10, 10};
    for (int k = 0; k < 3; ++k)
        if (box[k] < -dbEps)
            shift.data()[k] = 10 - box[k];
    for (const int body : {stone, band})
        for (const int shell : BodyShells(body))
            prMove(body, shell, shift.data());
    for (const int bandShell : BodyShells(band)) {
        for (const int stoneShell : BodyShells(stone)) {
            int* shells = nullptr;
            int count = 0;
            const int done = raise ? ScShellUnion(stone, stoneShell, band, bandShell, &shells, &count)
                                   : ScShellDiffer(stone, stoneShell, band, bandShell, &shells, &count);
            db_Free(shells);
            if (!done || dbErrPending())
                break;
        }
        if (dbErrPending())
            break;
    }
    bool joined = false;
    if (dbErrPending()) {
        dbErrCode = 0;
        rbSetMcMode(mode);
        for (const int body : {stone, band})
            DeleteShells(body);
    } else {
        const V3 back = -1.0 * shift;
        for (const int shell : BodyShells(stone))
            prMove(stone, shell, const_cast<double*>(back.data()));
        rbSetMcMode(mode);
        for (int shell : BodyShells(stone)) {
            int added = 0;
            prAdd(targetBody, stone, &added, &shell);
            if (dbErrPending())
                dbErrCode = 0;
            else
                joined = true;
        }
        DeleteShells(band);
    }
    dbErrCode = 0;
    return joined;
}

// A work body with a frame of its own at the origin.
int WorkBody()
{
    const int mode = rbSetMcMode(1);
    int body = 0, frame = 0;
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    prCreBody(&body, 0);
    prCreFrame(&frame, 0, origin, x, y);
    prAddFrame(frame, &body);
    rbSetMcMode(mode);
    return body;
}

// The sash in the current frame's coordinates.
void SashInFrame(const std::vector<dbElemId>& faces, Sash sash)
{
    if (sash.circular)
        sash.depth = sash.width;
    const std::vector<std::vector<dbElemId>> groups = FaceGroups(faces);
    if (groups.empty() || std::abs(sash.width) <= dbEps || std::abs(sash.depth) <= dbEps) {
        dbErrCode = CustomErrorWord(kErrSash);
        return;
    }
    // The cutting plane stays horizontal: x the first usable face normal (or the x axis), z up.
    V3 x{1, 0, 0};
    if (sash.orient) {
        bool found = false;
        for (const auto& group : groups)
            for (const dbElemId& face : group)
                found = found || HorizontalNormal(face.body, face.entity, sash.point, x);
        if (!found) {
            dbErrCode = CustomErrorWord(kErrSash);
            return;
        }
    }
    V3 y = Cross({0, 0, 1}, x);

    const int band = WorkBody(), stone = WorkBody();
    int sweep = 0, cutting = 0, old = 0;
    prCreBody(&sweep, 0);
    prCreFrame(&cutting, 0, sash.point.data(), x.data(), y.data());
    prChgFrame(&cutting, &old);
    prAddFrame(cutting, &sweep);
    if (sash.shift) {
        dbMatrix toCutting;
        rbF2FMatrix(rbMCurrent(), old, rbMCurrent(), cutting, nullptr, toCutting);
        double q[3];
        clTransPoint(toCutting, sash.toward.data(), q);
        double by[3] = {0, 0, q[2] < -dbEps ? -sash.shiftBy : sash.shiftBy};
        gmMoveFrame(cutting, by);
    }
    bool done = false;
    for (const auto& group : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            // A round cap covers the corner from either side, so it is made once, from the earlier face; a mitred
            // cap fills only its own face's half of the corner, so both faces make theirs.
            std::vector<int> neighbours;
            for (std::size_t j = sash.revolvedCaps ? i + 1 : 0; j < group.size(); ++j)
                if (j != i)
                    neighbours.push_back(group[j].entity);
            FaceBands(sweep, band, sash, group[i].body, group[i].entity, neighbours);
        }
        done = JoinBands(band, stone, group.back().body, group.back().entity, sash.raise) || done;
    }
    prChgFrame(&old, &cutting);
    for (const int body : {sweep, band, stone})
        gmDelBody(body, 1);
    dbErrCode = done ? 0 : CustomErrorWord(kErrSash);
}

int RunSash(const std::vector<dbElemId>& faces, const Sash& sash)
{
    if (dbErrPending())
        return 0;
    const int mode = rbSetMcMode(0);
    SashInFrame(faces, sash);
    const int error = dbErrCode;
    rbSetMcMode(mode);
    dbErrCode = error;
    return 0;
}

std::vector<dbElemId> Faces(const WordArguments& args)
{
    std::vector<dbElemId> faces;
    for (void* item : args.Items(0))
        faces.push_back(*static_cast<const dbElemId*>(item));
    return faces;
}

// Where a sash word's inputs stand; -1 for an input the word does not have.
struct SashInputs {
    int point, orient, circular, raise, caps, align, width, depth, shift, shiftBy, toward;
};

int RunSashWord(int inputCount, void* records, const SashInputs& at)
{
    const WordArguments args(inputCount, records);
    Sash sash;
    sash.point = FromArray(args.Doubles(at.point));
    sash.orient = args.Integer(at.orient) != 0;
    sash.circular = args.Integer(at.circular) == 1;
    sash.raise = args.Integer(at.raise) == 1;
    sash.revolvedCaps = at.caps < 0 || args.Integer(at.caps) == 1;
    sash.align = args.Integer(at.align);
    sash.width = args.Real(at.width);
    sash.depth = args.Real(at.depth);
    if (args.Given(at.toward)) {
        sash.shift = args.Integer(at.shift) != 0;
        sash.shiftBy = args.Real(at.shiftBy);
        sash.toward = FromArray(args.Doubles(at.toward));
    }
    return RunSash(Faces(args), sash);
}

// $FeaSash and $FeaSash2: faces, P, orient, circular, raise, align, W, T (then shift, S, Q).
int FeaSash(int inputCount, void* records)
{
    return RunSashWord(inputCount, records, {1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10});
}

// $FeaSash3: faces, P, orient, circular, raise, caps, align, W, T, shift, S, Q.
int FeaSash3(int inputCount, void* records)
{
    return RunSashWord(inputCount, records, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

constexpr WordCallback kCallbacks[] = {
    {"$FeaSash", FeaSash},
    {"$FeaSash2", FeaSash},
    {"$FeaSash3", FeaSash3},
};

}  // namespace

std::span<const WordCallback> SashWordCallbacks()
{
    return kCallbacks;
}
