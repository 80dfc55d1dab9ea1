// Stone joints: a stone divided along a direction with the joint width recorded on the new faces
// ($StoneShellJoint), and recorded joint widths turned into geometry ($StoneShellJoint2, $StoneModelJoint,
// $StoneModelJoint2): every face carrying a "JOINT" width moves inward by it, the cut-off slabs kept in a joint body
// on request.
//
// The joint words raise nothing but their bad input: every kit error is cleared, and a cut that fails leaves the
// stone uncut there.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "ElementAttributes.h"
#include "StoneWork.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "CustomCommand.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

using Plane = std::array<double, 9>;

// Slack of the shrunken box the divisions are placed in.
constexpr double kBoxSlack = 0.000002;

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// The plane moved by the distance along its normal.
Plane Moved(Plane p, double distance)
{
    for (int k = 0; k < 3; ++k)
        p[k] += p[k + 3] * distance;
    return p;
}

// The first face of the body (loop order) of type 16 facing n whose plane lies within the tolerance of p.
int FaceInPlane(int body, const double n[3], const double p[3], double tolerance)
{
    for (int loop : LiveLoops(body))
        if (PlanarFaceThrough(body, loop, n, p, tolerance))
            return loop;
    ClearKitError();
    return 0;
}

// Copies every shell of one body into another, each with faces of its own (pieces of one division share theirs).
void CopyShells(int from, int to)
{
    for (int shell : BodyShells(from)) {
        int copy = 0;
        prDuplicate(from, to, &shell, &copy);
    }
    ClearKitError();
}

// ---- $StoneShellJoint ------------------------------------------------------------------------------------------------

struct ShellDivision {
    double direction[3];
    bool byPitch = false;
    int count = 0;
    double pitch = 0.0;
    double width = 0.0;
    bool ends = false;
    bool halves = false;
};

// The number of pieces the division makes of a stone of the length: the count, or as many pitches as the length
// holds, at most the count.
double PieceCount(const ShellDivision& r, double length)
{
    return r.byPitch ? std::min<double>(r.count, std::trunc(length / r.pitch) + 1) : r.count;
}

// The shell's extent along the current frame's z axis, from the boxes of its faces.
double ExtentAlongZ(int body, int shell)
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const int loop : ShellLoops(body, shell)) {
        double box[6];
        raLBoundBox(body, loop, box);
        low = std::min(low, box[2]);
        high = std::max(high, box[5]);
    }
    return high - low;
}

// Divides the stone into pieces along the direction; 2007, with nothing changed, for more than the kit's most
// pieces.
void DivideStoneShell(const dbElemId& shell, const ShellDivision& r)
{
    double d[3] = {r.direction[0], r.direction[1], 0.0};
    clUnitVector(d);
    // The frames' own z axis is the direction.
    const double origin[3] = {0, 0, 0}, x[3] = {-d[1], d[0], 0}, y[3] = {0, 0, 1};
    FrameScope entry;
    WorkBody stone(origin, x, y), piece(origin, x, y), done(origin, x, y);
    piece.MakeCurrent();
    if (PieceCount(r, ExtentAlongZ(shell.body, shell.entity)) > kMostPieces) {
        dbErrCode = CustomErrorWord(kErrBadCount);
        return;
    }
    int moved = 0, element = shell.entity;
    prAdd(stone.Body(), shell.body, &moved, &element);
    if (ClearKitError())
        return;
    double box[6];
    raBBoundBox(stone.Body(), box);
    for (int k = 0; k < 3; ++k)
        box[k] += kBoxSlack, box[k + 3] -= kBoxSlack;
    double corner[3] = {box[0], box[1], box[2]};
    gmMoveFrame(piece.Frame(), corner);
    const double length = box[5] - box[2];
    const int count = static_cast<int>(PieceCount(r, length));
    const double pitch = r.byPitch ? r.pitch : length / count;
    const double newWidth = r.halves ? r.width * 0.5 : r.width;
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    const double tolerance = dbEps + kBoxSlack;
    if (r.ends) {
        const double bottom[3] = {0, 0, 0};
        if (const int face = FaceInPlane(stone.Body(), down, bottom, tolerance))
            SetJointWidth(stone.Body(), face, r.width);
    }
    for (int k = 1; k < count; ++k) {
        const double at[3] = {0, 0, k * pitch};
        Plane plane = {0, 0, k * pitch, 0, 0, -1, 1, 0, 0};
        db_Free(gmDivBodyPlane(stone.Body(), plane.data(), 1));
        ClearKitError();
        prCompact(piece.Body());
        if (const int face = FaceInPlane(piece.Body(), up, at, tolerance))
            SetJointWidth(piece.Body(), face, newWidth);
        MoveShells(piece.Body(), done.Body());
        prCompact(stone.Body());
        if (const int face = FaceInPlane(stone.Body(), down, at, tolerance))
            SetJointWidth(stone.Body(), face, newWidth);
    }
    if (r.ends) {
        const double top[3] = {0, 0, length};
        if (const int face = FaceInPlane(stone.Body(), up, top, tolerance))
            SetJointWidth(stone.Body(), face, r.width);
    }
    entry.Restore();
    for (const WorkBody* from : {&stone, &piece, &done})
        CopyShells(from->Body(), shell.body);
    ClearKitError();
}

int StoneShellJoint(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    ShellDivision r;
    const double* direction = args.Doubles(1);
    std::copy(direction, direction + 3, r.direction);
    r.byPitch = args.Integer(2) != 0;
    r.count = args.Integer(3);
    r.pitch = args.Real(4);
    r.width = args.Real(5);
    r.ends = args.Integer(6) != 0;
    r.halves = args.Integer(7) != 0;
    if (dbErrPending())
        return 0;
    if ((!r.byPitch && r.count < 1) || (r.byPitch && r.pitch <= dbEps)) {
        dbErrCode = CustomErrorWord(kErrBadCount);
        return 0;
    }
    // The stone is divided along the work plane: a direction straight up divides nothing.
    if (std::fabs(r.direction[0]) <= dbEps && std::fabs(r.direction[1]) <= dbEps) {
        dbErrCode = CustomErrorWord(kErrZeroPlaneVector);
        return 0;
    }
    DivideStoneShell(args.Element(0), r);
    return 0;
}

// ---- Cutting the joints --------------------------------------------------------------------------------------------

bool HasJointFaces(int body, int shell)
{
    for (int loop : ShellLoops(body, shell))
        if (IsFaceLoop(body, loop) && JointWidth(body, loop) != 0.0)
            return true;
    ClearKitError();
    return false;
}

// Whether an edge of the loop is concave: the faces beside it turn by at least a half turn about it.
bool HasConcaveEdge(int body, int loop)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    bool concave = false;
    for (int k = 0; k < count && !concave; ++k) {
        const int edge = pairs[2 * k];
        double p[3], t[3];
        int l1 = 0, l2 = 0;
        raEParamPosition(body, edge, 0.5, p);
        raEParamDeriv(body, edge, 0.5, t);
        rbELoop(body, edge, &l1, &l2);
        if (ClearKitError())
            continue;
        if (rbLPCType(body, l1) == kLoopInner || rbLPCType(body, l2) == kLoopInner)
            break;
        double p1[3] = {p[0], p[1], p[2]}, p2[3] = {p[0], p[1], p[2]}, n1[3], n2[3];
        raLPntNormal(body, l1, p1, n1);
        raLPntNormal(body, l2, p2, n2);
        if (ClearKitError() || SameVector(n1, n2))
            continue;
        concave = clGetAngle(n1, n2, t) >= std::numbers::pi - dbEps0;
    }
    db_Free(pairs);
    ClearKitError();
    return concave;
}

Plane GetFacePlane(int body, int loop)
{
    Plane plane{};
    raLSfCenter(body, loop, plane.data());
    rbLNormal(body, loop, plane.data() + 3);
    const double* n = plane.data() + 3;
    const double a[3] = {std::abs(n[2]) > dbEps ? n[2] : -n[1], std::abs(n[2]) > dbEps ? -n[1] : n[0],
                         std::abs(n[2]) > dbEps ? -n[0] : 0.0};
    Cross(n, a, plane.data() + 6);
    clUnitVector(plane.data() + 6);
    return plane;
}

// The planes at the loop's two edges that are not arcs: each through the edge's middle, with the loop's normal there
// and the edge's direction as axis. Empty unless there are exactly two.
std::vector<Plane> GetTwoEdgePlanes(int body, int loop)
{
    std::vector<Plane> planes;
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    for (int k = 0; k < count; ++k) {
        const int edge = pairs[2 * k];
        if (rbEType(body, edge) == dbCurveArc)
            continue;
        Plane& plane = planes.emplace_back();
        raEParamPosition(body, edge, 0.5, plane.data());
        raEParamDeriv(body, edge, 0.5, plane.data() + 6);
        clUnitVector(plane.data() + 6);
        double p[3] = {plane[0], plane[1], plane[2]};
        raLPntNormal(body, loop, p, plane.data() + 3);
    }
    db_Free(pairs);
    ClearKitError();
    if (planes.size() != 2)
        planes.clear();
    return planes;
}

void Divide(int body, const Plane& plane)
{
    Plane p = plane;
    db_Free(gmDivBodyPlane(body, p.data(), 0));
    ClearKitError();
}

// Unites the body's shells while their number keeps falling.
void UniteShells(int body)
{
    for (size_t before = 0;;) {
        std::vector<int> shells = BodyShells(body);
        if (shells.size() < 2 || shells.size() == before)
            break;
        before = shells.size();
        int first = shells.front();
        for (size_t k = 1; k < shells.size(); ++k) {
            if (rbLStatus(body, shells[k]) != 1)
                continue;
            int* result = nullptr;
            int n = 0;
            nsShellBoolean(body, first, body, shells[k], 1, 1, &result, &n);
            if (!ClearKitError() && n > 0)
                first = result[0];
            db_Free(result);
        }
    }
    ClearKitError();
}

// ---- Cylindrical joint faces ---------------------------------------------------------------------------------------

// What the joint of a cylindrical face needs: the cylinder, whether the face is hollow (a hole's side, seeing the
// axis), its side planes at its two straight edges, its end planes facing out of its box, and a point just inside
// the stone behind the face.
struct CylinderJoint {
    dbSfCylinder cylinder{};
    bool hollow = false;
    std::vector<Plane> sides;
    Plane ends[2]{};
    double probe[3]{};
};

// Reads the face's cylinder joint in model coordinates; false for a face this does not fit.
bool GetCylinderJoint(int body, int face, double width, CylinderJoint& joint)
{
    SurfSet set{};
    raLSurfSet(body, face, &set);
    const bool cylinder = set.count > 0 && set.surfaces[0].kind == dbSurfaceCylinder;
    if (cylinder)
        joint.cylinder = *static_cast<const dbSfCylinder*>(set.surfaces[0].data);
    sf_FreeSfset(&set);
    if (!cylinder || ClearKitError())
        return false;
    int count = 0;
    int* pairs = rbLEdgeVertex(body, face, &count);
    for (int k = 0; k < count; ++k) {
        const int edge = pairs[2 * k];
        if (rbEType(body, edge) == dbCurveArc)
            continue;
        double p[3], t[3], n[3];
        int l1 = 0, l2 = 0;
        raEParamPosition(body, edge, 0.5, p);
        raEParamDeriv(body, edge, 0.5, t);
        clUnitVector(t);
        rbELoop(body, edge, &l1, &l2);
        double at[3] = {p[0], p[1], p[2]};
        raLPntNormal(body, face, at, n);
        Plane& side = joint.sides.emplace_back();
        std::copy(p, p + 3, side.data());
        if (l1 == face)
            Cross(n, t, side.data() + 3);
        else
            Cross(t, n, side.data() + 3);
        std::copy(t, t + 3, side.data() + 6);
    }
    db_Free(pairs);
    if (ClearKitError() || joint.sides.size() != 2)
        return false;
    double box[6];
    raLBoundBox(body, face, box);
    for (double& v : box)
        if (std::abs(v) <= dbEps)
            v = 0.0;
    const double* axis = joint.cylinder.axis;
    int largest = 0;
    for (int k = 1; k < 3; ++k)
        if (std::abs(axis[k]) > std::abs(axis[largest]))
            largest = k;
    const double sign = axis[largest] >= -dbEps ? -1.0 : 1.0;
    for (int e = 0; e < 2; ++e) {
        Plane& end = joint.ends[e];
        for (int k = 0; k < 3; ++k) {
            end[k] = box[k + 3 * e];
            end[k + 3] = (e == 0 ? axis[k] : -axis[k]) * sign;
            end[k + 6] = joint.cylinder.xaxis[k];
        }
    }
    // Hollow when the face's normal looks towards the axis.
    double p[3], n[3];
    raLSfCenter(body, face, p);
    raLPntNormal(body, face, p, n);
    double radial[3] = {p[0] - joint.cylinder.point[0], p[1] - joint.cylinder.point[1], p[2] - joint.cylinder.point[2]};
    const double along = Dot(radial, axis);
    for (int k = 0; k < 3; ++k)
        radial[k] -= along * axis[k];
    joint.hollow = Dot(n, radial) < 0.0;
    const double depth = std::min(width, joint.cylinder.radius) * 0.5;
    for (int k = 0; k < 3; ++k)
        joint.probe[k] = p[k] - n[k] * depth;
    return !ClearKitError();
}

// The shell of the body holding the point, 0 for none.
int ShellHolding(int body, const double p[3])
{
    for (int shell : BodyShells(body)) {
        double q[3] = {p[0], p[1], p[2]};
        if (nsChkInclusion(body, shell, q) == 3)
            return shell;
    }
    ClearKitError();
    return 0;
}

// Cuts the joint of one cylindrical face: the stone (or, for a face that is not hollow, the wedge between its side
// planes) is combined with a cylinder of the radius moved by the width, the cut-off slab goes to cut, and the work
// returns into the stone (into spare for a complex cut of a face that is not hollow).
void CutCylinderFace(int stone, int face, double width, int cut, int spare, bool complex)
{
    ModeScope model(1);
    CylinderJoint joint;
    if (!GetCylinderJoint(stone, face, width, joint))
        return;
    const double radius = joint.hollow ? joint.cylinder.radius + width : joint.cylinder.radius - width;
    WorkBody work;
    if (joint.hollow) {
        MoveShells(stone, work.Body());
    } else {
        for (const Plane& side : joint.sides)
            Divide(stone, side);
        int wedge = ShellHolding(stone, joint.probe);
        if (!wedge)
            return;
        if (radius <= dbEps) {
            gmDelShell(stone, &wedge, 1, 1);
            ClearKitError();
            return;
        }
        int moved = 0;
        prAdd(work.Body(), stone, &moved, &wedge);
    }
    if (complex) {
        for (const Plane& end : joint.ends) {
            Divide(work.Body(), end);
            for (int shell : BodyShells(work.Body())) {
                double c[3];
                raShCenter(work.Body(), shell, c);
                if (clDistPlane(c, end.data()) > 0.0) {
                    int moved = 0, element = shell;
                    prAdd(stone, work.Body(), &moved, &element);
                }
            }
        }
        UniteShells(work.Body());
    }
    double from[3], to[3];
    clProjPlane(joint.cylinder.point, joint.ends[0].data(), from);
    clProjPlane(joint.cylinder.point, joint.ends[1].data(), to);
    const double length = clDistPoint(from, to);
    double z[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]}, y[3];
    clUnitVector(z);
    Cross(z, joint.cylinder.xaxis, y);
    {
        FrameScope frame;
        WorkBody tool(from, joint.cylinder.xaxis, y), before;
        CopyShells(work.Body(), before.Body());
        tool.MakeCurrent();
        double origin[3] = {0, 0, 0};
        gmGenCyli(origin, radius, length, 4);
        nsBodyBoolean(work.Body(), tool.Body(), joint.hollow ? 2 : 3, 1);
        if (!ClearKitError()) {
            nsBodyBoolean(before.Body(), work.Body(), 2, 1);
            ClearKitError();
            MoveShells(before.Body(), cut);
        }
    }
    MoveShells(work.Body(), complex && !joint.hollow ? spare : stone);
    prCompact(stone);
    prCompact(spare);
    ClearKitError();
}

// The joint planes and splitting planes of one shell, and whether its cut is complex.
struct JointPlan {
    std::vector<std::pair<int, double>> cylinders;  // cylindrical joint faces with their widths
    std::vector<Plane> jointPlanes;
    std::vector<Plane> splittingPlanes;
    bool complex = false;
};

JointPlan PlanJoints(int body, const std::vector<int>& loops)
{
    JointPlan plan;
    std::vector<int> joints, neighbours;
    auto contains = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (int loop : loops) {
        const double width = IsFaceLoop(body, loop) ? JointWidth(body, loop) : 0.0;
        if (width == 0.0)
            continue;
        joints.push_back(loop);
        int count = 0;
        int* pairs = rbLEdgeVertex(body, loop, &count);
        for (int k = 0; k < count; ++k) {
            int l1 = 0, l2 = 0;
            rbELoop(body, pairs[2 * k], &l1, &l2);
            for (int other : {l1, l2})
                if (other && other != loop && !contains(neighbours, other))
                    neighbours.push_back(other);
        }
        db_Free(pairs);
        ClearKitError();
        if (rbLType(body, loop) == kCylinderLoop) {
            CylinderJoint joint;
            {
                ModeScope model(1);
                if (!GetCylinderJoint(body, loop, width, joint))
                    continue;
            }
            plan.cylinders.emplace_back(loop, width);
            const bool concave = HasConcaveEdge(body, loop);
            if (joint.hollow && (concave || clGetAngle(joint.sides[0].data() + 3, joint.sides[1].data() + 3,
                                                       joint.cylinder.axis) <= std::numbers::pi)) {
                plan.complex = true;
                plan.splittingPlanes.insert(plan.splittingPlanes.end(), joint.sides.begin(), joint.sides.end());
            } else if (!joint.hollow && concave) {
                plan.complex = true;
                for (const Plane& plane : GetTwoEdgePlanes(body, loop))
                    plan.jointPlanes.push_back(Moved(plane, -width));
            }
            continue;
        }
        if (HasConcaveEdge(body, loop))
            plan.complex = true;
        plan.jointPlanes.push_back(Moved(GetFacePlane(body, loop), -width));
    }
    for (int loop : neighbours) {
        if (contains(joints, loop))
            continue;
        int count = 0;
        int* children = rbLCloop(body, loop, &count);
        db_Free(children);
        ClearKitError();
        if (!HasConcaveEdge(body, loop) && count == 0)
            continue;
        plan.complex = true;
        if (rbLType(body, loop) == kCylinderLoop) {
            for (const Plane& plane : GetTwoEdgePlanes(body, loop))
                plan.splittingPlanes.push_back(plane);
        } else if (rbLType(body, loop) == kPlanarLoop) {
            plan.splittingPlanes.push_back(GetFacePlane(body, loop));
        }
    }
    ClearKitError();
    return plan;
}

// The shells of the body that still carry a joint face go to the receiving body.
void MoveSlabs(int body, int to)
{
    prCompact(body);
    for (int shell : BodyShells(body)) {
        if (!HasJointFaces(body, shell))
            continue;
        int moved = 0, element = shell;
        prAdd(to, body, &moved, &element);
    }
    ClearKitError();
}

void CutShellJoints(int body, int shell, int jointBody)
{
    if (!HasJointFaces(body, shell))
        return;
    Placement placement = kIdentityPlacement;
    ReadShellPlacement(body, shell, placement);
    ClearKitError();
    double origin[3] = {placement[12], placement[13], placement[14]};
    double x[3] = {placement[0], placement[1], placement[2]}, y[3] = {placement[4], placement[5], placement[6]};
    clUnitVector(x);
    clUnitVector(y);
    FrameScope entry;
    WorkBody stone(origin, x, y), spare(origin, x, y), cut(origin, x, y);
    if (ClearKitError() || !stone.Frame() || !spare.Frame() || !cut.Frame())
        return;
    ModeScope mode(0);
    stone.MakeCurrent();
    int moved = 0, element = shell;
    prAdd(stone.Body(), body, &moved, &element);
    if (ClearKitError())
        return;
    const JointPlan plan = PlanJoints(stone.Body(), ShellLoops(stone.Body(), moved));
    // The cylindrical faces first, found again by their places: divisions renumber the stone's faces.
    const auto cutCylinders = [&](bool complex) {
        std::vector<std::array<double, 3>> places;
        for (const auto& [face, width] : plan.cylinders) {
            std::array<double, 3>& place = places.emplace_back();
            raLSfCenter(stone.Body(), face, place.data());
        }
        for (size_t k = 0; k < places.size(); ++k) {
            prCompact(stone.Body());
            for (int loop : LiveLoops(stone.Body())) {
                if (rbLType(stone.Body(), loop) != kCylinderLoop || JointWidth(stone.Body(), loop) == 0.0)
                    continue;
                double c[3];
                raLSfCenter(stone.Body(), loop, c);
                if (clDistPoint(c, places[k].data()) <= dbEps * 1000) {
                    CutCylinderFace(stone.Body(), loop, plan.cylinders[k].second, cut.Body(), spare.Body(), complex);
                    break;
                }
            }
        }
        ClearKitError();
    };
    if (!plan.complex) {
        cutCylinders(false);
        if (!plan.cylinders.empty())
            UniteShells(stone.Body());
        for (const Plane& plane : plan.jointPlanes)
            Divide(stone.Body(), plane);
        MoveSlabs(stone.Body(), cut.Body());
    } else {
        cutCylinders(true);
        for (const Plane& plane : plan.splittingPlanes)
            Divide(stone.Body(), plane);
        for (const Plane& plane : plan.jointPlanes)
            Divide(stone.Body(), plane);
        MoveSlabs(stone.Body(), cut.Body());
        MoveShells(spare.Body(), stone.Body());
        UniteShells(stone.Body());
    }
    if (jointBody) {
        UniteShells(cut.Body());
        prCompact(cut.Body());
        for (int loop : LiveLoops(cut.Body()))
            if (rbLGCType(cut.Body(), loop) != kLoopInner)
                atDelete(cut.Body(), loop, kLoopElement, kJointWidth);
        CopyShells(cut.Body(), jointBody);
    }
    entry.Restore();
    prCompact(stone.Body());
    MoveShells(stone.Body(), body);
    ClearKitError();
}

int StoneShellJoint2(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const dbElemId& shell = args.Element(0);
    CutShellJoints(shell.body, shell.entity, 0);
    return 0;
}

int StoneModelJoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const bool keepSlabs = args.Given(0) && args.Integer(0) != 0;
    const int bodies = rbMBodyNumber(rbMCurrent());
    std::optional<WorkBody> joints;
    if (keepSlabs) {
        joints.emplace();
        joints->Keep();
        SetText(joints->Body(), 1, kBodyElement, "BDNAME", kJointBodyName);
    }
    const int jointBody = joints ? joints->Body() : 0;
    for (int body = 1; body <= bodies; ++body) {
        if (body == jointBody || rbBInStatus(body) != 1)
            continue;
        for (int shell : BodyShells(body))
            CutShellJoints(body, shell, jointBody);
    }
    ClearKitError();
    return 0;
}

constexpr WordCallback kJointWords[] = {
    {"$StoneShellJoint", StoneShellJoint},
    {"$StoneShellJoint2", StoneShellJoint2},
    {"$StoneModelJoint", StoneModelJoint},
    {"$StoneModelJoint2", StoneModelJoint},
};

}  // namespace

std::span<const WordCallback> JointWordCallbacks()
{
    return kJointWords;
}
