// The section laid out as a wire in its frame, section frames read back, and the solids of the scratch body.
#include "HollowSection.h"

#include <cmath>

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitModel.h"

namespace {

constexpr int kSolidShell = 3;
constexpr double kRoundingEdgeLeast = 0.20001;  // a cove's flat side shorter than this rounds nothing

Vec3 FrameAxis(const dbMatrix m, int row)
{
    // Rows are four values wide; rows 0 to 2 hold the axes and row 3 the origin.
    return {m[4 * row], m[4 * row + 1], m[4 * row + 2]};
}

// A curve record of the outline in the section frame (z = 0).
void OutlineCurve(const ProfileCurve& c, dbCurve& out)
{
    switch (c.kind) {
    case ProfileCurve::Kind::Line: {
        // The record is allocated here and released by the caller with cv_FreeCurve.
        cv_MallocCurve(&out, dbCurveLine);
        auto* line = static_cast<dbCvLine*>(out.data);
        line->start[0] = c.points[0].x;
        line->start[1] = c.points[0].y;
        line->end[0] = c.points[1].x;
        line->end[1] = c.points[1].y;
        break;
    }
    case ProfileCurve::Kind::Arc: {
        cv_MallocCurve(&out, dbCurveArc);
        auto* arc = static_cast<dbCvArc*>(out.data);
        arc->radius = c.radius;
        arc->centre[0] = c.centre.x;
        arc->centre[1] = c.centre.y;
        // The normal's sign carries the sense of the arc, so a reversed arc keeps its quarter
        // instead of running the long way round.
        arc->normal[2] = c.clockwise ? -1 : 1;
        arc->start[0] = c.points[0].x;
        arc->start[1] = c.points[0].y;
        arc->end[0] = c.points[1].x;
        arc->end[1] = c.points[1].y;
        break;
    }
    case ProfileCurve::Kind::Conic:
    case ProfileCurve::Kind::Quartic: {
        const int degree = c.kind == ProfileCurve::Kind::Conic ? 2 : 4;
        cv_MallocCurve(&out, dbCurveRationalBezier, degree);
        auto* bezier = static_cast<dbCvRBezier*>(out.data);
        for (int i = 0; i <= degree; ++i) {
            bezier->points[i][0] = c.points[i].x;
            bezier->points[i][1] = c.points[i].y;
            // Odd control points take the weight: index 1 of a conic, 1 and 3 of a quartic. The
            // coordinates are stored without being multiplied by it.
            bezier->points[i][3] = i % 2 ? c.weight : 1.0;
        }
        break;
    }
    }
}

ProfilePoint OutlineEnd(const ProfileCurve& c)
{
    switch (c.kind) {
    case ProfileCurve::Kind::Conic: return c.points[2];
    case ProfileCurve::Kind::Quartic: return c.points[4];
    default: return c.points[1];
    }
}

}  // namespace

FrameAxes::FrameAxes(int frame)
{
    dbMatrix m{};
    rbFMatrix(frame, m, nullptr);
    x = FrameAxis(m, 0);
    y = FrameAxis(m, 1);
    z = FrameAxis(m, 2);
    origin = FrameAxis(m, 3);
}

Vec3 EdgeFaceNormal(int body, int edge, int loop, double t)
{
    double p[3] = {0, 0, 0}, n[3] = {0, 0, 0};
    raEParamPosition(body, edge, t, p);
    // An inner loop is first replaced by its host, so the normal is asked of the loop that bounds
    // the face. The result is not scaled to unit length here.
    raLPntNormal(body, ScHostLoop(body, loop), p, n);
    return {n[0], n[1], n[2]};
}

// Lays the outline as a chain of edges: the first curve creates the loop, the middle ones extend
// it from the last vertex, and the final one closes it and yields the face. This relies on each
// curve starting where the previous one ended. The roundings are appended to and never cleared
// here, so the wire should come in fresh.
bool BuildSectionWire(int scratch, const Profile& profile, int mode, bool marked, SectionWire& wire)
{
    const std::vector<ProfileCurve> outline = ProfileOutline(profile, dbEps);
    // One curve cannot both open and close the loop. This returns false without raising a kit
    // error.
    if (outline.size() < 2)
        return false;
    int first = 0, last = 0, loop = 0;
    for (size_t i = 0; i < outline.size() && !dbErrPending(); ++i) {
        dbCurve curve{};
        OutlineCurve(outline[i], curve);
        int edge = 0;
        if (i == 0) {
            prMevvl(scratch, &edge, &first, &last, &loop, &curve);
        } else if (i + 1 < outline.size()) {
            int vertex = 0;
            prMev(scratch, &edge, &vertex, last, loop, &curve);
            last = vertex;
        } else {
            prMel(scratch, &edge, &wire.face, last, first, loop, &curve);
        }
        cv_FreeCurve(&curve);
        const ProfileCurve& c = outline[i];
        const SectionSide side{c.points[0], OutlineEnd(c)};
        const double length = std::hypot(side.second.x - side.first.x, side.second.y - side.first.y);
        if (mode == 2) {
            // Segments 0 and 5 are the flat sides next to the arc, P0 to P1 and P5 to P6. They are
            // straight, so the distance between their ends is their true length.
            if (marked && (c.segment == 0 || c.segment == 5) && length > kRoundingEdgeLeast)
                wire.roundings.push_back(side);
        } else if (c.segment == 2 || c.segment == 3) {
            wire.roundings.push_back(side);
        }
        // Only the last closing curve is recorded: in mode 11 that is the arc of radius B. Mode 1
        // closes with a plain line and is left out.
        if (i + 1 == outline.size() && c.segment < 0 && mode != 1)
            wire.roundings.push_back(side);
    }
    if (!dbErrPending() && wire.face)
        prMng(scratch, wire.face);
    return !dbErrPending() && wire.face != 0;
}

int SolidShellOf(int body)
{
    int count = 0;
    int* shells = rbBShell(body, &count);
    int solid = 0;
    // Stops at the first solid shell; the result remains 0 when there is none, which ends the loop
    // in MoveSolids.
    for (int i = 0; i < count && !solid; ++i)
        if (rbShType(body, shells[i]) == kSolidShell)
            solid = shells[i];
    db_Free(shells);
    return solid;
}

// Moves the solids the scratch body holds into the target, each turned outward; false on a failure (cleared).
bool MoveSolids(int scratch, int target)
{
    // The shells are looked up afresh on each pass, so the loop ends only once prAdd has taken
    // every solid out of the scratch body.
    while (const int solid = SolidShellOf(scratch)) {
        // Turned while still in the scratch body, because the shell number is valid there.
        if (gmIsShNegate(scratch, solid) == 1)
            prNegate(scratch, solid);
        int moved = 0, element = solid;
        prAdd(target, scratch, &moved, &element);
        if (dbErrPending()) {
            // The pending error is cleared, so the return value alone reports the failure. Solids
            // moved on earlier passes stay in the target.
            dbErrCode = 0;
            return false;
        }
    }
    return true;
}

