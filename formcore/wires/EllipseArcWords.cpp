// "$EllipseArcX1": an elliptic arc laid as one wire of quarter-ellipse pieces, each a rational Bézier curve.
#include <cmath>
#include <numbers>
#include <vector>

#include "CustomCommand.h"
#include "EllipseArc.h"
#include "WireWordSupport.h"
#include "WordArguments.h"
#include "WireWordFamilies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarter = kPi / 2;
constexpr double kDegree = 0.017453292519943295;
constexpr int kCurveRationalBezier = 64;

// The quarter of the ellipse (radii a along x, b along y, centred at the origin) in its quadrant.
void QuarterEllipse(int quadrant, double a, double b, dbCurve* curve)
{
    // Each row is the start, tangent corner and end of a quarter, running counter-clockwise. A row
    // ends where the next begins, so untrimmed neighbours meet.
    static constexpr double kCorners[4][3][2] = {
        {{1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {-1, 1}, {-1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, -1}, {1, -1}, {1, 0}}};
    // The middle weight is cos 45°, which makes the quarter exact. With a = b = 1 the first
    // quarter's midpoint has x = y = (1 + 2 * 0.7071) / (2 + 2 * 0.7071) = 0.7071, on the circle.
    static constexpr double kWeights[3] = {1.0, 0.7071067811865476, 1.0};
    cv_MallocCurve(curve, kCurveRationalBezier, 2);
    auto* bezier = static_cast<dbCvRBezier*>(curve->data);
    for (int i = 0; i < 3; ++i) {
        const auto& corner = kCorners[quadrant - 1][i];
        bezier->points[i][0] = a * corner[0];
        bezier->points[i][1] = b * corner[1];
        bezier->points[i][2] = 0.0;
        bezier->points[i][3] = kWeights[i];
    }
}

// Cuts the curve where the ray from the origin at the angle crosses the ellipse, keeping the part after the cut
// (or before it). A cut that fails leaves the curve whole.
void TrimAtAngle(dbCurve* curve, double a, double b, double angle, bool keepAfter)
{
    const double c = std::cos(angle), s = std::sin(angle);
    // The angle is the ray's real direction, not the ellipse's own parameter. With a = 4, b = 2 at
    // 45 degrees, r = 8 / 3.162 = 2.53, and the point (1.79, 1.79) lies on the ellipse.
    const double r = a * b / std::hypot(b * c, a * s);
    const double p[3] = {r * c, r * s, 0.0};
    double t = 0.0;
    cvDistPoint(curve, p, &t);
    if (dbErrPending() || t <= 0.0 || t >= 1.0) {
        dbErrCode = 0;
        return;
    }
    dbCurve before{}, after{};
    cvDivide(curve, t, &before, &after);
    if (dbErrPending()) {
        dbErrCode = 0;
        cv_FreeCurve(&before);
        cv_FreeCurve(&after);
        return;
    }
    // The caller's curve takes over the kept half's data by a plain struct copy, so the old data
    // is freed before it and only the other half after it.
    cv_FreeCurve(curve);
    *curve = keepAfter ? after : before;
    cv_FreeCurve(keepAfter ? &before : &after);
}

// The shell holding the loop, as the word's result.
int ReturnShellOf(int body, int loop)
{
    int handle = 0;
    return agRetMShell(&handle, 0, body, ShellOfLoop(body, loop));
}

// "$EllipseArcX1 <2dcoord> <unitvector> <radius> <radius> <angle> <angle> <&shell>"
int EllipseArc(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto& centre = *static_cast<const ArgPoint2d*>(args.Record(0).value);
    const double* u = args.Doubles(1);
    const double a = args.Real(2), b = args.Real(3);
    // The negated test also refuses a radius that is not a number.
    for (const double radius : {a, b})
        if (!(radius <= kKitReach)) return FailWith(kErrOutOfRange);
    const auto [start, end] = NormaliseEllipseAngles(args.Real(4) * kDegree, args.Real(5) * kDegree);
    const std::vector<EllipsePiece> pieces = EllipseQuadrantPieces(start, end);
    // A start still at 360 degrees or more gives no pieces: nothing is laid and no error is
    // raised.
    if (pieces.empty()) return 0;

    const double origin[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    const double move[3] = {centre.x, centre.y, centre.z};
    const double turn = std::atan2(u[1], u[0]);
    const int body = rbBCurrent();
    int wire = 0, first = 0, last = 0;
    double wireStart[3] = {0, 0, 0};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const EllipsePiece& piece = pieces[i];
        KitCurve curve;
        QuarterEllipse(piece.quadrant, a, b, &curve.curve);
        // Trimming comes before the turn and the move, because TrimAtAngle measures from the
        // origin with the radii along x and y. The second trim finds its parameter on the curve
        // the first has already shortened.
        if (piece.trimFrom) TrimAtAngle(&curve.curve, a, b, piece.from, true);
        if (piece.trimTo) TrimAtAngle(&curve.curve, a, b, piece.to, false);
        cvRotate(&curve.curve, origin, axis, turn);
        cvMove(&curve.curve, move);
        double pieceEnd[3];
        cvEndPoint(&curve.curve, pieceEnd);
        int edge = 0, v1 = 0, v2 = 0, loop = 0;
        // From 30 to 390 degrees there are five pieces, and the fifth ends at the first one's
        // start. Both points are compared after the turn and the move.
        if (wire && i + 1 == pieces.size() && SamePoint(pieceEnd, wireStart)) {
            // A whole turn: the last piece closes the wire.
            prMel(body, &edge, &loop, last, first, wire, &curve.curve);
            return dbErrPending() ? 0 : ReturnShellOf(body, wire);
        }
        prMevvl(body, &edge, &v1, &v2, &loop, &curve.curve);
        if (dbErrPending()) return 0;
        prMng(body, loop);
        if (dbErrPending()) return 0;
        if (wire) {
            int joined = 0;
            gmGlueTwoCvShell(body, wire, loop, &joined);
            if (dbErrPending()) return 0;
            loop = joined;
        } else {
            first = v1;
            cvStartPoint(&curve.curve, wireStart);
        }
        // The closing edge runs from this vertex to first, so it must follow the newest piece,
        // just as wire must follow the loop that gluing returns.
        last = v2;
        wire = loop;
    }
    return ReturnShellOf(body, wire);
}

constexpr WordCallback kCallbacks[] = {{"$EllipseArcX1", EllipseArc}};

}  // namespace

std::pair<double, double> NormaliseEllipseAngles(double start, double end)
{
    if (end - start > 2 * kPi) end -= 2 * kPi;
    if (start > end) {
        // From 350 to 10 degrees the start drops to -10, so the arc crosses zero as -10 to 10.
        if (start > 0)
            start -= 2 * kPi;
        else
            end += 2 * kPi;
    }
    if (start < 0 && end < 0) {
        start += 2 * kPi;
        end += 2 * kPi;
    }
    return {start, end};
}

std::vector<EllipsePiece> EllipseQuadrantPieces(double start, double end)
{
    // Finds the first quadrant boundary strictly above the start, counting up from -270 degrees. A
    // start of -10 gives k = 4, boundary 0 and quadrant 4; a start of exactly 0 moves on to
    // quadrant 1.
    int k = 1;
    while (k <= 8 && -2 * kPi + k * kQuarter <= start) ++k;
    if (k > 8) return {};
    double boundary = -2 * kPi + k * kQuarter;
    int quadrant = (k - 1) % 4 + 1;
    auto inside = [](double angle, double low, double high) {
        return angle - low > dbEps0 && high - angle > dbEps0;
    };
    std::vector<EllipsePiece> pieces;
    double from = start;
    while (true) {
        const double low = boundary - kQuarter;
        const double to = end <= boundary ? end : boundary;
        pieces.push_back({quadrant, from, to, inside(from, low, boundary), inside(to, low, boundary)});
        // The tolerance keeps an end just past a boundary from adding a sliver. For -10 to 10 the
        // first pass lays -10 to 0 and the second 0 to 10, then stops.
        if (end <= boundary + dbEps0) break;
        from = boundary;
        boundary += kQuarter;
        quadrant = quadrant % 4 + 1;
    }
    return pieces;
}

std::span<const WordCallback> EllipseArcWordCallbacks()
{
    return kCallbacks;
}
