/*
 * Tabulates moulding sections by mode number and derives from them the closed outline, the
 * end-piece section, the turn point and the rounding radius. ProfileTable does the work behind
 * both public table functions: it lays out a polyline P0 to Pn, adds closing curves from Pn back
 * to P0, and refuses a section whose checked width reaches the edge's smallest radius.
 * ProfileOutline chains both parts into one run of joined curves. The end-section and turn-point
 * functions pick points by index, so they depend on the point order each mode uses in the table.
 */
#include "HollowProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "KernelTolerance.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

ProfileCurve Line(ProfilePoint from, ProfilePoint to)
{
    ProfileCurve c;
    c.kind = ProfileCurve::Kind::Line;
    c.points[0] = from;
    c.points[1] = to;
    return c;
}

ProfileCurve Arc(double radius, ProfilePoint centre, ProfilePoint from, ProfilePoint to)
{
    ProfileCurve c;
    c.kind = ProfileCurve::Kind::Arc;
    c.radius = radius;
    c.centre = centre;
    c.points[0] = from;
    c.points[1] = to;
    return c;
}

ProfileCurve Conic(ProfilePoint s, ProfilePoint k, ProfilePoint e)
{
    // With the legs s-k and k-e at right angles, the middle weight √2/2 makes this a quarter
    // ellipse tangent to both legs, and a quarter circle when they are equal.
    ProfileCurve c;
    c.kind = ProfileCurve::Kind::Conic;
    c.points[0] = s;
    c.points[1] = k;
    c.points[2] = e;
    c.weight = std::numbers::sqrt2 / 2;
    return c;
}

ProfileCurve Quartic(std::array<ProfilePoint, 5> q, double w)
{
    ProfileCurve c;
    c.kind = ProfileCurve::Kind::Quartic;
    c.points = q;
    c.weight = w;
    return c;
}

// The quartic's weight by the mode's place in its group of three (21-23, 24-26, 27-29).
double GroupWeight(int mode)
{
    constexpr double kWeights[] = {0.4, std::numbers::sqrt2 / 2, 0.9};
    // Mode 25 gives (25 - 21) % 3 = 1, hence √2/2. A mode below 21 could give a negative index.
    return kWeights[(mode - 21) % 3];
}

// The seven points shared by the coves and ovolos: a step (sx, sy) from the edge and a reach (rx, ry) beyond it.
std::vector<ProfilePoint> CovePoints(double x0, double y0, double xB, double yA, double x6, double y6)
{
    // P3 is the frame's origin, where the face planes meet. The gap from P6 to P0 is left open for
    // the closing curves.
    return {{x0, y0}, {xB, y0}, {xB, 0}, {0, 0}, {0, yA}, {x6, yA}, {x6, y6}};
}

// Modes 4, 7 and 9: the filling piece of an inner corner, reaching rx along x and ry along y from its corner.
std::vector<ProfilePoint> CornerPoints(const ProfileInput& in, double rx, double ry)
{
    // A face shorter than the reach pulls the corner back until the reach ends at the face's far
    // side: with faceB[3] = 8 and rx = 10, u is -2 and u + rx is 8.
    const double u = in.faceB[3] < rx ? in.faceB[3] - rx : 0;
    const double v = in.faceA[4] < ry ? in.faceA[4] - ry : 0;
    const double m = in.margin;
    return {{u, v + ry}, {u + in.faceA[0] - m, v + ry}, {u + in.faceA[0] - m, v}, {u, v},
            {u, v + in.faceB[1] - m}, {u + rx, v + in.faceB[1] - m}, {u + rx, v}};
}

}  // namespace

namespace {

ProfileResult ProfileTable(const ProfileInput& in, bool laterTable)
{
    const double A = in.a, B = in.b, C = in.c, D = in.d, E = in.e, m = in.margin;
    const double yA = m + in.faceA[4];
    const double xB = m + in.faceB[3];
    int mode = in.mode;
    if (laterTable && in.reversed) {
        // The two groups trade places, 25 becoming 28 and 28 becoming 25. GroupWeight still gets
        // in.mode below, which picks the same weight because the shift is one whole group of
        // three.
        if (mode >= 24 && mode <= 26)
            mode += 3;
        else if (mode >= 27 && mode <= 29)
            mode -= 3;
    }
    Profile p;
    double widthX = 0, widthY = 0;
    bool widthChecked = true;
    switch (mode) {
    case 1: {
        const double tc = std::fabs(C) > dbEps ? std::tan(C * kDegree) : 0;
        const double td = std::fabs(D) > dbEps ? std::tan(D * kDegree) : 0;
        // The walls pivot at P3 and are extended to yA and xB. With A = 2, B = 3, C = 45 and yA =
        // 1, P2.x is -2 - 1 * (1 + 3) = -6; such negative widths are why the check below takes
        // fabs.
        p.points = {{0, 0}, {0, yA}, {-A - tc * (yA + B), yA}, {-A, -B}, {xB, -B - td * (xB + A)}, {xB, 0}};
        p.closing = {Line(p.points[5], p.points[0])};
        widthX = p.points[2].x;
        widthY = p.points[4].y;
        break;
    }
    case 2:
        p.points = CovePoints(0, -E, xB, yA, -E, 0);
        p.closing = {Arc(E, {0, 0}, p.points[6], p.points[0])};
        widthX = widthY = E;
        break;
    case 3:
        p.points = CovePoints(-A, -B - E, xB, yA, -A - E, -B);
        // Arcs are listed counter-clockwise, here from P0 to P6 and so against the run of the
        // outline; ProfileOutline turns this one round.
        p.closing = {Arc(E, {-A - E, -B - E}, p.points[0], p.points[6])};
        widthX = A + E;
        widthY = B + E;
        break;
    case 4:
        p.points = CornerPoints(in, E, E);
        p.closing = {Arc(E, p.points[3], p.points[6], p.points[0])};
        widthChecked = false;
        break;
    case 5:
        p.points = CovePoints(0, -D, xB, yA, -C, 0);
        p.closing = {Conic(p.points[6], {-C, -D}, p.points[0])};
        widthX = C;
        widthY = D;
        break;
    case 6:
    case 8:
        p.points = CovePoints(-A, -B - D, xB, yA, -A - C, -B);
        // Mode 6 takes (-A, -B) as a control point the curve only bends towards, while mode 8 runs
        // through it as a square step.
        if (mode == 6)
            p.closing = {Conic(p.points[6], {-A, -B}, p.points[0])};
        else
            p.closing = {Line(p.points[6], {-A, -B}), Line({-A, -B}, p.points[0])};
        widthX = A + C;
        widthY = B + D;
        break;
    case 7:
    case 9: {
        p.points = CornerPoints(in, C, D);
        const ProfilePoint corner{p.points[6].x, p.points[0].y};
        if (mode == 7)
            p.closing = {Conic(p.points[6], corner, p.points[0])};
        else
            p.closing = {Line(p.points[6], corner), Line(corner, p.points[0])};
        widthChecked = false;
        break;
    }
    case 11: {
        const double F = A + B;
        p.points = CovePoints(0, -F, xB, yA, -F, 0);
        // With A = 3 and B = 2, F is 5: the first arc spans (-5, 0) to (-2, -3) and the second
        // goes on to (0, -5), meeting it at a right angle.
        p.closing = {Arc(A, {-F, -A}, {-B, -A}, p.points[6]), Arc(B, {-B, -F}, p.points[0], {-B, -A})};
        widthX = widthY = F;
        break;
    }
    case 21:
    case 22:
    case 23:
        p.points = CovePoints(0, -B, xB, yA, -A, 0);
        p.closing = {Quartic({p.points[6], {-A, -B / 2}, {-A / 2, -B / 2}, {0, -B / 2}, p.points[0]},
                             GroupWeight(in.mode))};
        widthX = A;
        widthY = B;
        break;
    case 24:
    case 25:
    case 26: {
        p.points = CovePoints(-C, -B, xB, yA, -A, 0);
        p.extra = {-C, D - B};
        const ProfilePoint p6 = p.points[6], p7 = p.extra;
        const double h = (p6.y + p7.y) / 2;
        p.closing = {Quartic({p6, {-A, h}, {(p6.x + p7.x) / 2, h}, {-C, h}, p7}, GroupWeight(in.mode)),
                     Line(p7, p.points[0])};
        // With D = 0, P7 falls on P0 and the last line has no length. ProfileOutline drops empty
        // segments only from the polyline, so it has to go here.
        if (std::fabs(p7.x - p.points[0].x) <= dbEps && std::fabs(p7.y - p.points[0].y) <= dbEps)
            p.closing.pop_back();
        widthX = A;
        widthY = B;
        break;
    }
    case 27:
    case 28:
    case 29: {
        // This shape has eight points, since the flat from P6 to P7 belongs to the polyline; the
        // quartic therefore starts at P7.
        p.points = {{0, -B}, {xB, -B}, {xB, 0}, {0, 0}, {0, yA}, {-A, yA}, {-A, -D}, {C - A, -D}};
        const ProfilePoint p7 = p.points[7], p0 = p.points[0];
        const double g = (p7.y + p0.y) / 2;
        p.closing = {Quartic({p7, {C - A, g}, {(p7.x + p0.x) / 2, g}, {0, g}, p0},
                             GroupWeight(in.mode))};
        widthX = A;
        widthY = B;
        break;
    }
    case -3:
        // A square of side 2E whose corner nearest the origin is replaced by a quarter circle
        // about the square's centre.
        p.points = {{-A - E, -B}, {-A - 2 * E, -B}, {-A - 2 * E, -B - 2 * E}, {-A, -B - 2 * E}, {-A, -B - E}};
        p.closing = {Arc(E, {-A - E, -B - E}, p.points[4], p.points[0])};
        widthChecked = false;
        break;
    default:
        return {};
    }
    // A width equal to the radius is already too wide: with minRadius 5, a mode 2 section of E = 5
    // is refused on a checked axis.
    if (widthChecked && ((in.checkX && std::fabs(widthX) >= in.minRadius - dbEps) ||
                         (in.checkY && std::fabs(widthY) >= in.minRadius - dbEps)))
        return {std::nullopt, ProfileFailure::TooWide};
    return {std::move(p), ProfileFailure::NoProfile};
}

}  // namespace

ProfileResult ScHollowProfile(const ProfileInput& in)
{
    return ProfileTable(in, false);
}

ProfileResult ScHollowProfile5(const ProfileInput& in)
{
    return ProfileTable(in, true);
}

namespace {

bool Same(ProfilePoint a, ProfilePoint b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

ProfilePoint Start(const ProfileCurve& c)
{
    return c.points[0];
}

ProfilePoint End(const ProfileCurve& c)
{
    switch (c.kind) {
    case ProfileCurve::Kind::Line:
    case ProfileCurve::Kind::Arc:
        return c.points[1];
    case ProfileCurve::Kind::Conic:
        return c.points[2];
    case ProfileCurve::Kind::Quartic:
        return c.points[4];
    }
    return c.points[1];
}

// The same curve run the other way.
ProfileCurve Reversed(ProfileCurve c)
{
    switch (c.kind) {
    case ProfileCurve::Kind::Line:
    case ProfileCurve::Kind::Arc:
        std::swap(c.points[0], c.points[1]);
        // Swapping the ends alone would describe the rest of the circle, so the sense must flip
        // with them.
        c.clockwise = !c.clockwise;
        break;
    case ProfileCurve::Kind::Conic:
        std::swap(c.points[0], c.points[2]);
        break;
    case ProfileCurve::Kind::Quartic:
        // The weights 1, w, 1, w, 1 read the same from both ends, so only the points turn.
        std::reverse(c.points.begin(), c.points.end());
        break;
    }
    return c;
}

}  // namespace

std::vector<ProfileCurve> ProfileOutline(const Profile& profile, double tolerance)
{
    std::vector<ProfileCurve> outline;
    for (size_t i = 0; i + 1 < profile.points.size(); ++i)
        if (!Same(profile.points[i], profile.points[i + 1], tolerance)) {
            outline.push_back(Line(profile.points[i], profile.points[i + 1]));
            // The index stays that of the full polyline even when earlier segments were dropped;
            // BuildSectionWire selects sides by it.
            outline.back().segment = int(i);
        }
    ProfilePoint at = profile.points.back();
    for (const ProfileCurve& curve : profile.closing) {
        // A curve that does not start at the current end is taken as listed backwards, without
        // testing its other end.
        const ProfileCurve oriented = Same(Start(curve), at, tolerance) ? curve : Reversed(curve);
        outline.push_back(oriented);
        at = End(oriented);
    }
    return outline;
}

std::optional<Profile> ProfileEndSection(const Profile& full, int mode)
{
    const std::vector<ProfilePoint>& p = full.points;
    Profile end;
    end.closing = full.closing;
    end.extra = full.extra;
    switch (mode) {
    case 1: {
        // The walls cut back to the face planes.
        const ProfilePoint p2 = p[2], p3 = p[3], p4 = p[4];
        // Where the wall crosses y = 0: from P3 = (-2, -3) to P2 = (-6, 1), x is -2 + (-4) * 3 / 4
        // = -5. A wall without height would divide by zero and takes P2.x.
        const ProfilePoint wall =
            std::fabs(p2.y - p3.y) > 0 ? ProfilePoint{p3.x + (p2.x - p3.x) * (0 - p3.y) / (p2.y - p3.y), 0}
                                       : ProfilePoint{p2.x, 0};
        const ProfilePoint floor =
            std::fabs(p4.x - p3.x) > 0 ? ProfilePoint{0, p3.y + (p4.y - p3.y) * (0 - p3.x) / (p4.x - p3.x)}
                                       : ProfilePoint{0, p4.y};
        end.points = {p[0], wall, p3, floor};
        // The copied closing line starts at P5, which this section does not contain, so a line
        // from the floor point to P0 replaces it.
        end.closing = {};
        ProfileCurve close;
        close.points[0] = floor;
        close.points[1] = p[0];
        end.closing.push_back(close);
        return end;
    }
    case 2:
    case 5:
    case 7:
    case 9:
    case 11:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
        end.points = {p[0], p[3], p[6]};
        return end;
    case 27:
    case 28:
    case 29:
        end.points = {p[0], p[3], {p[5].x, 0}, p[6], p[7]};
        return end;
    case 3:
    case 6:
    case 8:
        // P1 and P5 reach past the face planes, so their projections onto the planes stand in.
        // Mode 3 with A = B = 1 and E = 4 gives (-1, -5), (0, -5), (0, 0), (-5, 0), (-5, -1).
        end.points = {p[0], {0, p[1].y}, p[3], {p[5].x, 0}, p[6]};
        return end;
    default:
        return std::nullopt;
    }
}

ProfilePoint ProfileTurnPoint(const Profile& full, int mode)
{
    return mode == 1 ? full.points[0] : full.points[3];
}

double ProfileRoundingRadius(const ProfileInput& in)
{
    constexpr double kShortfall = 0.002;
    switch (in.mode) {
    case 1: {
        // The sloping length of the wall from P3 up to the face plane: b = 3 at 60 degrees gives
        // 6. The shorter of the two walls decides the radius.
        const double byC = std::fabs(in.c) > dbEps ? in.b / std::cos(in.c * kDegree) : in.b;
        const double byD = std::fabs(in.d) > dbEps ? in.a / std::cos(in.d * kDegree) : in.a;
        return std::min(byC, byD) - kShortfall;
    }
    case 2:
    case 4:
        return in.e;
    default:
        return in.e - kShortfall;
    }
}
