/*
 * Cuts holes by subtracting a revolved tool from a body. DrillHole sets the kit mode and calls
 * DrillInFrame, which projects the point onto the face, builds a temporary body and frame whose z
 * is the outward normal, revolves the profile there, moves the tool to the point and subtracts it.
 * CentreLineAndRole then adds the seam and the radius role. DrillAtPoints repeats this over marked
 * faces. Errors travel in the shared dbErrCode, which is saved around cleanup so that the first
 * failure reaches the caller.
 */
#include "HoleDrilling.h"

#include <cmath>

#include "CustomCommand.h"
#include "FaceSurfaces.h"
#include "FeatureVectors.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitCurves.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"
#include "KitLists.h"

namespace {

constexpr int kPlaneKind = 16;
constexpr int kRadiusRole = 32;
constexpr int kSeamMember = 7;
constexpr int kVertexMember = 5;
constexpr int kFaceMarkerKind = 3;

// The point moved along the normal onto the face within its boundary; false when the line misses the face.
bool PointOntoFace(const dbSurface& surface, const double normal[3], double point[3])
{
    dbCurve line{};
    cv_MallocCurve(&line, 16);
    auto* ends = static_cast<dbCvLine*>(line.data);
    for (int k = 0; k < 3; ++k) {
        ends->start[k] = point[k];
        ends->end[k] = point[k] + normal[k];
    }
    ParamList onLine{}, onSurface{};
    const bool crossed = crCurveSurf(&line, &surface, &onLine, &onSurface, 2) == 1 && onLine.count > 0;
    // The point is overwritten only on a crossing, with the first one listed; on a miss the
    // caller's coordinates stay as they were.
    if (crossed)
        cvPosition(&line, onLine.params[0], point);
    cr_FreeCvParam(&onLine);
    cr_FreeSfParam(&onSurface);
    cv_FreeCurve(&line);
    return crossed;
}

// The tool revolved from the profile in the current body's frame; its shell, 0 when none was made.
int RevolvedTool(int toolBody, const HoleProfile& profile)
{
    if (profile.empty())
        return 0;
    // The polyline call gets a mutable copy, since the profile is const; each ProfilePoint is
    // three doubles, so the array can be passed as rows of double[3].
    std::vector<ProfilePoint> points = profile;
    int wireBody = 0, *edges = nullptr;
    smGenPolyline(reinterpret_cast<double(*)[3]>(points.data()), int(points.size()), 1, &wireBody, &edges);
    if (dbErrPending() || !edges) {
        db_Free(edges);
        return 0;
    }
    int section = 0, other = 0;
    rbELoop(toolBody, edges[0], &section, &other);
    db_Free(edges);
    // The profile lies in the XZ plane with its inner points on x = 0, so a full turn about the z
    // axis closes it into a tool.
    double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1};
    moRvlSection(toolBody, section, origin, down, 6.283185307179586, 1.5707963267948966, 32);
    if (dbErrPending())
        return 0;
    for (const int shell : BodyShells(toolBody))
        if (rbShType(toolBody, shell) == 3)
            return shell;
    return 0;
}

// The hole's centre line, a seam down the axis through the point (hole frame coordinates), and a radius role
// between it and the vertices of the hole's rim in the face; the role's number.
int CentreLineAndRole(int body, const double point[3], double rimRadius, double radius)
{
    dbCurve line{};
    cv_MallocCurve(&line, 16);
    auto* ends = static_cast<dbCvLine*>(line.data);
    for (int k = 0; k < 3; ++k)
        ends->start[k] = ends->end[k] = point[k];
    // The seam gets a length of 1 down the axis; it marks the centre and does not follow the
    // hole's depth.
    ends->end[2] -= 1;
    int seam = 0, inPlane = 1;
    prMsm(body, &seam, &line, &inPlane);
    cv_FreeCurve(&line);
    RoleDim record{};
    record.kind = kRadiusRole;
    record.value = radius;
    record.factor = 1.0;
    int role = 0;
    prMrl(body, &role, &record);
    for (int vertex = 1; role && vertex <= rbBVertexNumber(body); ++vertex) {
        if (rbVStatus(body, vertex) != 1 || rbVIs2D(body, vertex) != 1)
            continue;
        double p[3];
        rbVPosition(body, vertex, p);
        // Only the distance in x and y counts: with the centre at (2, 3) and a rim radius of 5, a
        // vertex at (5, 7) is tied to the role.
        if (std::abs(std::hypot(p[0] - point[0], p[1] - point[1]) - rimRadius) <= dbEps)
            prArl(body, role, kSeamMember, seam, kVertexMember, vertex);
    }
    // Low bits of 2 or 3 in the error word discard the role number; 0 or 1 let it through.
    return (dbErrCode & 3) >= 2 ? 0 : role;
}

// DrillHole in the current frame's coordinates.
DrilledHole DrillInFrame(int body, int face, const double point[3], double radius, const ProfileMaker& profile)
{
    DrilledHole hole;
    const FaceSurfaces surfaces(body, face);
    if (dbErrPending())
        return hole;
    if (surfaces.Surfaces().empty() || surfaces.Surfaces()[0].kind != kPlaneKind) {
        dbErrCode = CustomErrorWord(kErrWrongKind);
        return hole;
    }
    const auto& plane = *static_cast<const dbSfPlane*>(surfaces.Surfaces()[0].data);
    V3 normal = FromArray(plane.normal), faceNormal;
    rbLNormal(body, face, faceNormal.data());
    // The surface's own normal may oppose the face's; the tool goes down from the normal, so it
    // must be the face's outward one.
    if (Dot(normal, faceNormal) < -dbEps)
        normal = -1.0 * normal;
    double onFace[3] = {point[0], point[1], point[2]};
    if (!PointOntoFace(surfaces.Surfaces()[0], normal.data(), onFace)) {
        hole.result = HoleResult::OffFace;
        return hole;
    }

    int tool = 0, frame = 0, previous = 0;
    prCreBody(&tool, 0);
    // With x a unit vector in the plane, y = normal × x makes x × y the normal, so negative
    // profile depths run into the material.
    V3 origin = FromArray(plane.origin), xAxis = FromArray(plane.xaxis), yAxis = Cross(normal, xAxis);
    prCreFrame(&frame, 0, origin.data(), xAxis.data(), yAxis.data());
    prChgFrame(&frame, &previous);
    prAddFrame(frame, &tool);

    double box[6] = {};
    // Measured after the frame switch, so the z extent is the height along the hole axis: z from
    // -12 to 3 gives the profile maker 15.
    raBBoundBox(body, box);
    const HoleProfile section = profile(box[5] - box[2]);
    const int shell = dbErrPending() ? 0 : RevolvedTool(tool, section);
    if (shell) {
        dbMatrix toModel, fromModel;
        // onFace is in the previous frame's coordinates, so it passes through model space into the
        // hole frame. The tool was revolved about that frame's origin, so the result is also its
        // displacement.
        rbFMatrix(previous, toModel, nullptr);
        rbFMatrix(frame, nullptr, fromModel);
        double inModel[3], inHole[3];
        clTransPoint(toModel, onFace, inModel);
        clTransPoint(fromModel, inModel, inHole);
        gmMoveBody(tool, shell, inHole);
        int* shells = nullptr;
        int count = 0;
        nsShellBoolean(body, face, tool, shell, 2, 1, &shells, &count);
        if (!dbErrPending()) {
            hole.shells.assign(shells, shells + count);
            hole.result = HoleResult::Cut;
            // The second profile point gives the radius at the face, which for a counterbored or
            // countersunk hole is the wider one, not the role's radius.
            hole.role = CentreLineAndRole(body, inHole, section[1][0], radius);
        }
        db_Free(shells);
    }
    // The error is set aside so that cleanup starts without one pending, then put back. The
    // previous frame becomes current again before the work frame is deleted.
    const int error = dbErrCode;
    dbErrCode = 0;
    prChgFrame(&previous, &frame);
    gmDelFrame(frame);
    moDelBody(tool, 0);
    dbErrCode = error;
    return hole;
}

}  // namespace

DrilledHole DrillHole(int body, int face, const double point[3], double radius, const ProfileMaker& profile)
{
    const int mode = rbSetMcMode(0);
    DrilledHole hole = DrillInFrame(body, face, point, radius, profile);
    const int error = dbErrCode;
    rbSetMcMode(mode);
    dbErrCode = error;
    return hole;
}

void DrillAtPoints(int body, const std::vector<int>& faces, const std::vector<const double*>& points,
                   double radius, const ProfileMaker& profile)
{
    const int marker = atMGenId();
    for (const int face : faces)
        atMSet(body, face, kFaceMarkerKind, marker, 4, 1);
    for (const double* point : points) {
        // The loop count is read afresh on each pass because a cut can change the body's loops. A
        // point that misses the marked faces is skipped without an error, and holes already cut
        // stay when a later one fails.
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            if (rbLStatus(body, loop) != 1 || rbLPCType(body, loop) != 0 || atMIsId(body, loop, marker) != 1)
                continue;
            const HoleResult result = DrillHole(body, loop, point, radius, profile).result;
            if (result == HoleResult::Failed || dbErrPending())
                return;
            if (result == HoleResult::Cut)
                break;
        }
    }
}
