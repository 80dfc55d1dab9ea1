// The cross-section of a moulding in its section frame: the profile table of every mode, its width checks against
// the edge's curvature, and the rounding data of the marked-end builders. A pure function of its inputs.
//
// Frame: on an outer edge x runs along face B's normal and y along face A's, the stone lying where x < 0 and y < 0;
// on a turned (inner-corner) edge the two exchange and the free space lies where x > 0 and y > 0.
#pragma once

#include <array>
#include <optional>
#include <vector>

struct ProfilePoint {
    double x = 0, y = 0;
};

// One curve of a section outline. Line: from points[0] to points[1]. Arc: radius about centre from points[0] to
// points[1], counter-clockwise about +z (clockwise when flagged: the arc of the table run the other way). Conic: rational quadratic through control points 0..2, weights 1, 1/√2, 1.
// Quartic: rational quartic through control points 0..4, weights 1, w, 1, w, 1.
struct ProfileCurve {
    enum class Kind { Line, Arc, Conic, Quartic };
    Kind kind = Kind::Line;
    std::array<ProfilePoint, 5> points{};
    ProfilePoint centre;
    double radius = 0;
    bool clockwise = false;
    double weight = 1;
    int segment = -1;  // in an outline: the polyline segment Pi -> Pi+1 the line stands for, -1 for a closing curve
};

// An axis-aligned box in the section frame: minimum x, y, z, maximum x, y, z (all 0 when not taken).
using FrameBox = std::array<double, 6>;

struct ProfileInput {
    int mode = 1;
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    double margin = 0;     // how far the section reaches beyond the stone's faces
    FrameBox faceA{};      // extents of the faces beside the edge in the section frame
    FrameBox faceB{};
    bool checkX = false;   // the edge's curvature limits the section's width along x (resp. y)
    bool checkY = false;
    double minRadius = 1e16;
    bool reversed = false;  // the later table only: a reversed edge swaps the shapes of modes 24-26 and 27-29
};

struct Profile {
    std::vector<ProfilePoint> points;    // the open polyline P0 ... Pn
    std::vector<ProfileCurve> closing;   // the curves from Pn back to P0, in order along the outline
    ProfilePoint extra;                  // P7 of modes 24-26 (reached by the quartic, left by the last line)
};

enum class ProfileFailure { NoProfile, TooWide };

struct ProfileResult {
    std::optional<Profile> profile;
    ProfileFailure failure = ProfileFailure::NoProfile;  // when no profile
};

// The profile table of the earlier words and that of $Hollow5, which swaps the stepped ogees on a reversed edge.
ProfileResult ScHollowProfile(const ProfileInput& in);
ProfileResult ScHollowProfile5(const ProfileInput& in);

// Every curve of the outline in order, from P0 round to P0: the polyline's segments (those whose ends coincide
// within the tolerance left out) as lines, then the closing curves, each oriented to start where the last ended.
std::vector<ProfileCurve> ProfileOutline(const Profile& profile, double tolerance);

// The part of the section on the stone's side of both face planes, closed by the mode's closing curve: the section
// of an end piece that turns the cut round a corner. None for modes without one (4, -3 and modes without profile).
std::optional<Profile> ProfileEndSection(const Profile& full, int mode);

// The point the end pieces turn about: P0 in mode 1, P3 otherwise.
ProfilePoint ProfileTurnPoint(const Profile& full, int mode);

// The radius with which a marked end of the cut is rounded (and the sweep pieces of a free curve are counted).
double ProfileRoundingRadius(const ProfileInput& in);
