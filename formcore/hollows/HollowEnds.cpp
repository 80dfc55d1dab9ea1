// The end pieces of a cut: the cut carried round a reflex corner shared with a picked neighbour, carried on past an
// end no neighbour continues, and the filling pieces of turned edges met at their shared corners.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "HollowSection.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kOutside = 4;  // nsChkInclusion: the point lies outside the solids

// A section frame at one end of the edge, joining the frame list; 0 when it cannot be made (the error cleared).
// *beyond gets the direction past the end in the frame's axes.
int EndFrame(const CutEdge& cut, int scratch, bool atEnd, std::vector<int>& frames, Vec3* beyond)
{
    const dbElemId edge{0, 0, cut.body, cut.edge, 0};
    const double t = atEnd ? 1.0 : 0.0;
    const int frame = ScHollowFrame(edge, cut.loopA, cut.loopB, false, t, scratch);
    if (!frame) {
        dbErrCode = 0;
        return 0;
    }
    frames.push_back(frame);
    double d[3] = {0, 0, 0};
    raEParamDeriv(cut.body, cut.edge, t, d);
    *beyond = (atEnd ? 1.0 : -1.0) * FrameAxes(frame).Direction(Vec3{d[0], d[1], d[2]});
    return frame;
}

// The closed wire of an end piece in the current frame: the end section, closed into a sheet.
bool ScHollowEndWire(int scratch, const Profile& section, int mode, SectionWire& wire)
{
    return BuildSectionWire(scratch, section, mode, false, wire);
}

// Whether an end of the edge that no picked neighbour continues should have its cut carried on past the vertex
// (evaluated with the end's frame current, beyond the end lying along the sign of beyond in its z): not where the
// vertex has two edges or the edge's faces meet again beyond it; where another edge at the vertex bordering one of
// the two faces turns by at least an eighth of a turn (but not folded flat or back, nor square at a vertex of three
// edges).
int ScCornerExtends(const CutEdge& cut, int vertex, double beyond)
{
    int count = 0;
    int* pairs = rbVEdgeLoop(cut.body, vertex, &count);
    std::vector<int> edges;
    for (int i = 0; i < count; ++i)
        if (std::find(edges.begin(), edges.end(), pairs[2 * i]) == edges.end())
            edges.push_back(pairs[2 * i]);
    db_Free(pairs);
    if (edges.size() <= 2)
        return 0;
    // The two faces meet again in an edge lying wholly beyond the end.
    int n = 0;
    int* around = rbLEdgeVertex(cut.body, cut.loopA, &n);
    bool meetAgain = false;
    for (int i = 0; i < n && !meetAgain; ++i) {
        const int other = around[2 * i];
        int a = 0, b = 0;
        rbELoop(cut.body, other, &a, &b);
        if (other == cut.edge || !((a == cut.loopA && b == cut.loopB) || (a == cut.loopB && b == cut.loopA)))
            continue;
        double p[3], q[3];
        raEVertexPosition(cut.body, other, p, q);
        meetAgain = beyond > 0 ? (p[2] >= 0 && q[2] >= 0) : (p[2] <= 0 && q[2] <= 0);
    }
    db_Free(around);
    if (meetAgain)
        return 0;
    const bool threeEdges = edges.size() == 3;
    int result = 0;
    for (const int other : edges) {
        if (other == cut.edge)
            continue;
        int a = 0, b = 0;
        rbELoop(cut.body, other, &a, &b);
        const bool bordersA = a == cut.loopA || b == cut.loopA, bordersB = a == cut.loopB || b == cut.loopB;
        if (bordersA == bordersB)
            continue;
        int turned = 0;
        double angle = 0;
        if (!ScEdgeTurn5(dbElemId{0, 0, cut.body, other, vertex}, &turned, &angle)) {
            dbErrCode = 0;
            continue;
        }
        if (angle >= std::numbers::pi - dbEps0 || angle <= dbEps0) {
            result = 0;
            if (threeEdges)
                break;
        } else if (angle >= std::numbers::pi / 4 - dbEps0 &&
                   !(threeEdges && std::fabs(angle - std::numbers::pi / 2) <= dbEps0)) {
            result = 1;
        }
    }
    return result;
}

}  // namespace

// The corner codes as they stand at the ends of the cut edge: none at a marked end; a trim that turned the edge
// round exchanges the ends and the face sides.
EndValues CodesAtEnds(const CutEdge& cut, EndValues codes)
{
    auto side = [](int code) { return code == kSecondFaceShared ? kFirstFaceShared
                                    : code == kFirstFaceShared ? kSecondFaceShared : code; };
    if (cut.flipped)
        codes = {side(codes.end), side(codes.start)};
    if (cut.startMarked)
        codes.start = 0;
    if (cut.endMarked)
        codes.end = 0;
    return codes;
}

// The axis direction, or its reverse, about which a quarter turn carries the section's middle beyond the end.
static Vec3 TurnTowardsBeyond(Vec3 direction, const Profile& section, const ProfilePoint& turn, const Vec3& beyond)
{
    Vec3 centre{0, 0, 0};
    for (const ProfilePoint& p : section.points)
        centre = centre + (1.0 / double(section.points.size())) * Vec3{p.x, p.y, 0};
    return Dot(Cross(direction, centre - Vec3{turn.x, turn.y, 0}), beyond) < 0 ? -1.0 * direction : direction;
}

// The end section turned a quarter turn beyond the end, about the axis of the section frame that lies along the
// normal of the face the edge shares with its neighbour there, through the section's turn point: the cut (or the
// filling piece) goes round the corner. A turn the kit cannot make adds nothing.
void TurnCorner(const CutEdge& cut, int scratch, int target, const Profile& profile, int mode, bool atEnd,
                int sharedFace, std::vector<int>& frames)
{
    const std::optional<Profile> section = ProfileEndSection(profile, mode);
    if (!section || !sharedFace)
        return;
    Vec3 beyond{0, 0, 0};
    const int frame = EndFrame(cut, scratch, atEnd, frames, &beyond);
    if (!frame)
        return;
    const Vec3 shared = FrameAxes(frame).Direction(EdgeFaceNormal(cut.body, cut.edge, sharedFace, atEnd ? 1.0 : 0.0));
    const ProfilePoint turn = ProfileTurnPoint(profile, mode);
    const Vec3 direction = TurnTowardsBeyond(
        std::fabs(shared[0]) >= std::fabs(shared[1]) ? Vec3{1, 0, 0} : Vec3{0, 1, 0}, *section, turn, beyond);

    int current = frame, previous = 0;
    prChgFrame(&current, &previous);
    SectionWire wire;
    if (ScHollowEndWire(scratch, *section, mode, wire)) {
        double point[3] = {turn.x, turn.y, 0}, axis[3] = {direction[0], direction[1], direction[2]};
        moRvlSection(scratch, wire.face, point, axis, std::numbers::pi / 2, std::numbers::pi / 2, 32);
    }
    prChgFrame(&previous, &current);
    if (dbErrPending())
        dbErrCode = 0;
    else
        MoveSolids(scratch, target);
}

// Where a picked neighbour at the end shares neither face: the end section turned a quarter turn about the
// section's diagonal through its turn point, beyond the end. Where the faces do not meet square in the section frame
// the whole section crosses the diagonal; its side that the turn carries beyond the section plane is turned (the
// rest would turn back along the edge). A straight edge neither of whose faces reaches past the end gets
// nothing.
void TurnUnsharedCorner(const CutEdge& cut, int scratch, int target, const Profile& profile, int mode, bool atEnd,
                        std::vector<int>& frames)
{
    constexpr double kReach = 2e-6;
    Vec3 beyond{0, 0, 0};
    const int frame = EndFrame(cut, scratch, atEnd, frames, &beyond);
    if (!frame)
        return;
    const double side = beyond[2] > 0 ? 1 : -1;
    const double t = atEnd ? 1.0 : 0.0;
    const FrameAxes axes(frame);
    const Vec3 normalA = axes.Direction(EdgeFaceNormal(cut.body, cut.edge, cut.loopA, t));
    const Vec3 normalB = axes.Direction(EdgeFaceNormal(cut.body, cut.edge, cut.loopB, t));
    const bool square = std::fabs(normalA[1] - 1) <= dbEps && std::fabs(normalB[0] - 1) <= dbEps;
    int current = frame, previous = 0;
    prChgFrame(&current, &previous);
    bool reaches = cut.curveKind != dbCurveLine;
    for (const int loop : {cut.loopA, cut.loopB}) {
        double box[6] = {0, 0, 0, 0, 0, 0};
        raLBoundBox(cut.body, ScHostLoop(cut.body, loop), box);
        reaches = reaches || (side > 0 ? box[5] > kReach : box[2] < -kReach);
    }
    const std::optional<Profile> section = square ? ProfileEndSection(profile, mode) : std::optional<Profile>(profile);
    SectionWire wire;
    bool made = false;
    if (reaches && section && BuildSectionWire(scratch, *section, mode, false, wire)) {
        const ProfilePoint turn = ProfileTurnPoint(profile, mode);
        const Vec3 direction = TurnTowardsBeyond(Unit(Vec3{-1, 1, 0}), *section, turn, beyond);
        double point[3] = {turn.x, turn.y, 0}, axis[3] = {direction[0], direction[1], direction[2]};
        int face = wire.face;
        if (!square) {
            // The whole section crosses the axis: only its side that the turn carries beyond the end is turned.
            const Vec3 keep = Cross(beyond, direction);
            double plane[9] = {turn.x, turn.y, 0, -keep[0], -keep[1], 0, direction[0], direction[1], 0};
            gmCutBodyPlane(scratch, plane);
            face = 0;
            for (int loop = rbBLoopNumber(scratch); loop >= 1 && !face; --loop)
                if (rbLStatus(scratch, loop) == 1 && rbLGCType(scratch, loop) == 4)
                    face = loop;
        }
        if (face && !dbErrPending())
            moRvlSection(scratch, face, point, axis, std::numbers::pi / 2, std::numbers::pi / 2, 32);
        made = true;
    }
    prChgFrame(&previous, &current);
    if (dbErrPending())
        dbErrCode = 0;
    else if (made)
        MoveSolids(scratch, target);
}

// The face the edge shares, at its vertex, with another turned edge there (the next filling piece); 0 for none.
int FaceSharedWithTurnedNeighbour(const CutEdge& cut, int vertex)
{
    int count = 0;
    int* pairs = rbVEdgeLoop(cut.body, vertex, &count);
    int shared = 0;
    for (int i = 0; i < count && !shared; ++i) {
        const int other = pairs[2 * i];
        if (other == cut.edge)
            continue;
        int a = 0, b = 0, turned = 0;
        rbELoop(cut.body, other, &a, &b);
        const int face = (a == cut.loopA || b == cut.loopA) ? cut.loopA : (a == cut.loopB || b == cut.loopB) ? cut.loopB : 0;
        const dbElemId neighbour{0, 0, cut.body, other, 0};
        if (face && ScEdgeTurn(neighbour, &turned) && turned)
            shared = face;
    }
    db_Free(pairs);
    dbErrCode = 0;
    return shared;
}

// At an end no picked neighbour continues: where the faces round the vertex reach on beyond the section plane and
// the corner calls for it, the full section is lifted straight on to the farthest of them, carrying the cut past
// the vertex.
void ProlongPastEnd(const CutEdge& cut, int scratch, int target, const Profile& profile, int mode, bool atEnd,
                    std::vector<int>& frames)
{
    constexpr double kReach = 2e-6;
    Vec3 past{0, 0, 0};
    const int frame = EndFrame(cut, scratch, atEnd, frames, &past);
    if (!frame)
        return;
    const double beyond = past[2] > 0 ? 1 : -1;
    const int vertex = atEnd ? cut.end : cut.start;
    int current = frame, previous = 0;
    prChgFrame(&current, &previous);
    // The farthest reach of the faces round the vertex beyond the section plane.
    double extent = 0;
    int count = 0;
    int* pairs = rbVEdgeLoop(cut.body, vertex, &count);
    for (int i = 0; i < count; ++i) {
        double box[6] = {0, 0, 0, 0, 0, 0};
        raLBoundBox(cut.body, ScHostLoop(cut.body, pairs[2 * i + 1]), box);
        extent = beyond > 0 ? std::max(extent, box[5]) : std::min(extent, box[2]);
    }
    db_Free(pairs);
    bool prolong = std::fabs(extent) > kReach && ScCornerExtends(cut, vertex, beyond);
    if (prolong) {
        // The section's deepest corner there must not lie outside the stone.
        double deepest[3] = {0, 0, extent};
        for (const ProfilePoint& p : profile.points) {
            deepest[0] = std::min(deepest[0], p.x);
            deepest[1] = std::min(deepest[1], p.y);
        }
        prolong = nsChkInclusion(cut.body, 0, deepest) != kOutside;
        dbErrCode = 0;
    }
    SectionWire wire;
    if (prolong && BuildSectionWire(scratch, profile, mode, false, wire)) {
        double lift[3] = {0, 0, extent + beyond * kReach};
        gmLiftFace(scratch, wire.face, lift);
    }
    prChgFrame(&previous, &current);
    if (dbErrPending())
        dbErrCode = 0;
    else if (prolong)
        MoveSolids(scratch, target);
}

// The ball of the filling piece's radius about the corner of its section at one end, where the piece meets the
// filling piece of the next turned edge.
void BallAtEnd(const CutEdge& cut, int scratch, int target, const Profile& profile, double radius, bool atEnd,
               std::vector<int>& frames)
{
    Vec3 beyond{0, 0, 0};
    const int frame = EndFrame(cut, scratch, atEnd, frames, &beyond);
    if (!frame)
        return;
    int current = frame, previous = 0;
    prChgFrame(&current, &previous);
    prPushCurBody(scratch);
    double centre[3] = {profile.points[3].x, profile.points[3].y, 0};
    gmGenSphere(centre, radius);
    prPopCurBody();
    prChgFrame(&previous, &current);
    if (dbErrPending())
        dbErrCode = 0;
    else
        MoveSolids(scratch, target);
}

