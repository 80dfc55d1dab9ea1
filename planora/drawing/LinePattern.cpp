/*
 * Draws polylines and arcs in dashed line types. BeginLinePattern or BeginArcLinePattern turns a
 * type into world lengths held in one shared state, the drawing functions then set the phase and
 * walk their points, and EndLinePattern resets the state. The phase is measured from the start of
 * the reference course or from the arc's start angle, not from the first point drawn, so separate
 * pieces of one line keep their dashes aligned. As there is a single state, one pattern can be
 * active at a time, and a new begin call replaces it.
 */
#include "LinePattern.h"

#include "CADOption.h"
#include "DPoints.h"
#include "DRect.h"
#include "Gdi.h"
#include "PlanoraMath.h"
#include "SegmentBatch.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace planora;

namespace {

// Unless continuous is set, a begin call leaves at least one length, each finite and above 0. The
// reference course serves polylines; the centre, start angle and radius serve arcs.
struct DashState {
    std::vector<double> lengths;   // world units, dashes at even indexes
    double total = 0;
    std::size_t current = 0;       // the element being drawn
    double toGo = 0;               // what is left of it
    bool continuous = false;
    std::vector<CDPoint> reference;
    CDPoint centre;
    double startAngle = 0;         // in [0, 2 pi)
    double radius = 0;
};

DashState& State()
{
    static DashState state;
    return state;
}

double NormalisedFullTurn(double angle)
{
    // fmod keeps the sign of the angle, so -pi/2 needs a full turn added to become 3 pi/2. Adding
    // it to a tiny negative angle can round to exactly 2 pi, which the last line turns into 0.
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0) angle += kTwoPi;
    return angle >= kTwoPi ? 0.0 : angle;
}

double ScreenDashPixels(BYTE type, BYTE widthCode, std::size_t index)
{
    // Odd indexes are gaps that widen with the pen: 3 pixels for code 1, 6 for code 2, 9 for the
    // others.
    if (index % 2 == 1) return widthCode == 1 || widthCode == 2 ? 3.0 * widthCode : 9.0;
    if (index == 0 && type != 2) return type == 1 || type == 3 || type == 4 ? 16.0 : 32.0;
    return 3.0;
}

// The phase at distance d from the start of the line.
void SetPhase(double d)
{
    DashState& s = State();
    // Starting with the whole first element covers a distance near 0, a whole number of periods,
    // and a loop that ends without a match.
    s.current = 0;
    s.toGo = s.lengths.front();
    if (d < kTolerance) return;
    double r = std::fmod(d, s.total);
    if (r < kTolerance) return;
    // Subtracts elements until the distance falls inside one. With lengths 4 and 2 and d = 11, r
    // starts at 5, becomes 1, then -1: the gap is current with 1 left.
    for (std::size_t i = 0; i < s.lengths.size(); ++i) {
        r -= s.lengths[i];
        if (r < -kTolerance) {
            s.current = i;
            s.toGo = std::fabs(r);
            return;
        }
        // On a boundary the next element starts whole, wrapping to the first after the last; with
        // lengths 4 and 2, d = 10 starts the gap with 2 to go.
        if (std::fabs(r) < kTolerance) {
            s.current = (i + 1) % s.lengths.size();
            s.toGo = s.lengths[s.current];
            return;
        }
    }
}

// Whether the segment from a to b is passed over: of no length, or the same as the one before.
bool Skipped(const CDPoint& a, const CDPoint& b, const CDPoint* previousA, const CDPoint* previousB)
{
    if (SamePoint(a, b)) return true;
    return previousA && SamePoint(a, *previousA) && SamePoint(b, *previousB);
}

// The distance along the reference course to p.
double DistanceAlongReference(const CDPoint& p)
{
    const std::vector<CDPoint>& course = State().reference;
    double sum = 0;
    const CDPoint* previousA = nullptr;
    const CDPoint* previousB = nullptr;
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const CDPoint& a = course[i];
        const CDPoint& b = course[i + 1];
        if (Skipped(a, b, previousA, previousB)) continue;
        previousA = &a;
        previousB = &b;
        if (a == p) return sum;
        // Tests the segment's bounding rectangle, not the line itself, so p is expected to lie on
        // the course. If no segment matches, the full length is returned; an empty course gives 0.
        if (CDRect(a, b).PtInRect(p)) return sum + a.Distance(p);
        sum += a.Distance(b);
    }
    return sum;
}

// Draws the world points with the current phase.
void DrawSequence(CDC& dc, const std::vector<CDPoint>& points, const CScreenEnvironment& screen)
{
    DashState& s = State();
    SegmentBatch batch;
    const CDPoint* previousA = nullptr;
    const CDPoint* previousB = nullptr;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const CDPoint& a = points[i];
        const CDPoint& b = points[i + 1];
        if (Skipped(a, b, previousA, previousB)) continue;
        previousA = &a;
        previousB = &b;
        if (s.continuous) {
            batch.Add(dc, screen.WorldToScreen(a), screen.WorldToScreen(b));
            continue;
        }
        const double length = a.Distance(b);
        // The phase in the state carries over from segment to segment, so dashes run on around
        // corners. With lengths 4 and 2 and two segments of 5, the first has a dash of 4 and 1 of
        // the gap; the second finishes the gap and draws a dash from 1 to 5.
        double walked = 0;
        while (walked < length) {
            const bool dash = s.current % 2 == 0;
            double stepEnd = walked + s.toGo;
            if (stepEnd > length + kTolerance) {
                // The element reaches past this segment, so its remainder is kept for the next
                // one.
                s.toGo = stepEnd - length;
                stepEnd = length;
            } else {
                s.current = (s.current + 1) % s.lengths.size();
                s.toGo = s.lengths[s.current];
            }
            if (dash) {
                const CPoint from = screen.WorldToScreen(a.Extend(b, walked));
                const CPoint to = screen.WorldToScreen(a.Extend(b, stepEnd));
                dc.MoveTo(from.x, from.y);
                dc.LineTo(to.x, to.y);
            }
            // Far along a segment a short element may no longer move the walk: the rest is skipped.
            if (!(stepEnd > walked)) break;
            walked = stepEnd;
        }
    }
    batch.Flush(dc);
}

// Whether angle s lies in the counter-clockwise sweep from a to b (all in [0, 2 pi)).
bool InSweep(double a, double b, double s)
{
    if (std::fabs(a - b) < kTolerance) return false;
    if (a < b) return a <= s && s <= b;
    // The sweep passes through angle 0: from 6 to 0.5, both 6.1 and 0.2 lie inside and 3 does not.
    return s >= a || s <= b;
}

double DirectionFromCentre(const CDPoint& p)
{
    const CDPoint& c = State().centre;
    return NormalisedFullTurn(DirectionAngle(p.y - c.y, p.x - c.x));
}

void DrawArcPart(CDC& dc, const std::vector<CDPoint>& part, const CScreenEnvironment& screen)
{
    DashState& s = State();
    const double direction = DirectionFromCentre(part.front());
    // A direction a hair before the start angle would normalise to almost a full turn and shift
    // the dashes, so near equality counts as 0.
    const double offset = std::fabs(direction - s.startAngle) < kTolerance ? 0.0
                                                                           : NormalisedFullTurn(direction - s.startAngle);
    // Radius times angle is the arc length: radius 10 and a quarter turn give a phase of about
    // 15.7.
    SetPhase(s.radius * offset);
    DrawSequence(dc, part, screen);
}

}  // namespace

void BeginLinePattern(CDC& dc, BYTE type, BYTE widthCode, const CDPoints& reference, CCADOption& options)
{
    DashState& s = State();
    s.lengths.clear();
    s.total = 0;
    // Stays true when the type is not 1 to 7, or when the list has no pattern of it with elements.
    s.continuous = true;
    const CDrawPattern* pattern = type >= 1 && type <= 7 ? options.m_PatternList.GetAt2(type) : nullptr;
    if (pattern && pattern->m_nCount > 0) {
        const CScreenEnvironment& screen = options.m_ScreenEnv;
        const std::size_t count = std::size_t(std::min(pattern->m_nCount, int(CDrawPattern::kMaxElements)));
        bool underAPixel = false;
        for (std::size_t i = 0; i < count; ++i) {
            double length;
            if (options.m_nPenMode == CCADOption::kSheetPens) {
                length = dSheetToWorld(pattern->m_dElements[i], screen);
                // One element shorter than a pixel is enough to make the whole line continuous.
                underAPixel |= screen.UserToScreen(length) < 1;
            } else {
                // In the other pen modes only the element count comes from the pattern; the
                // lengths are fixed pixel counts converted to world units.
                length = ScreenDashPixels(type, widthCode, i) * screen.cRatioX() * screen.m_dScale;
            }
            s.lengths.push_back(length);
            s.total += length;
        }
        // A length that is no positive number would never let the walk along a segment end.
        const bool usable = std::all_of(s.lengths.begin(), s.lengths.end(),
                                        [](double length) { return std::isfinite(length) && length > 0; }) &&
                            std::isfinite(s.total);
        s.continuous = underAPixel || !usable;
    }
    s.current = 0;
    s.toGo = s.continuous ? 0.0 : s.lengths.front();
    s.reference.clear();
    for (int i = 0; i < reference.GetSize(); ++i) s.reference.push_back(*reference.GetAt(i));
}

void BeginArcLinePattern(CDC& dc, BYTE type, BYTE widthCode, const CDPoint& centre, double startAngle, double radius,
                         CCADOption& options)
{
    DashState& s = State();
    // BeginLinePattern leaves these three fields alone, so they can be set before it; its empty
    // reference clears any earlier polyline course.
    s.centre = centre;
    s.startAngle = NormalisedFullTurn(startAngle);
    s.radius = radius;
    BeginLinePattern(dc, type, widthCode, CDPoints(), options);
}

void DrawPatternPolyline(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen)
{
    if (points.GetSize() < 2) return;
    std::vector<CDPoint> world;
    for (int i = 0; i < points.GetSize(); ++i) world.push_back(*points.GetAt(i));
    // SetPhase needs a non-empty length list, which a continuous line may lack. The walk runs
    // forward from this phase, so the points must follow the direction of the reference course.
    if (!State().continuous) SetPhase(DistanceAlongReference(world.front()));
    DrawSequence(dc, world, screen);
}

void DrawPatternArcPoints(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen)
{
    DashState& s = State();
    std::vector<CDPoint> world;
    // The points are taken in reverse because the sweep test and the phase count angles
    // counter-clockwise.
    for (int i = points.GetSize(); i-- > 0;) world.push_back(screen.DScreenToWorld(*points.GetAt(i)));
    if (world.size() < 2) return;
    if (s.continuous) {
        DrawSequence(dc, world, screen);
        return;
    }
    const double first = DirectionFromCentre(world.front());
    const double last = DirectionFromCentre(world.back());
    // A part that runs through the start angle is cut there because the pattern begins afresh at
    // that angle. If either end lies on it, no cut is needed.
    const bool split = std::fabs(first - s.startAngle) >= kTolerance && std::fabs(last - s.startAngle) >= kTolerance &&
                       InSweep(first, last, s.startAngle);
    if (split) {
        // The first part ends at the first point past the start angle, which also opens the second.
        std::size_t cut = 1;
        while (cut + 1 < world.size() && !InSweep(first, DirectionFromCentre(world[cut]), s.startAngle)) ++cut;
        // Both parts contain the point at cut, so no gap opens between them. With start angle 0
        // and points at 6.0, 6.2, 0.1 and 0.3, cut is 2: the first part ends at 0.1 and the second
        // starts there.
        const std::vector<CDPoint> before(world.begin(), world.begin() + std::ptrdiff_t(cut) + 1);
        const std::vector<CDPoint> after(world.begin() + std::ptrdiff_t(cut), world.end());
        const bool drawBefore = before.size() >= 2, drawAfter = after.size() >= 2;
        if (drawBefore || drawAfter) {
            if (drawBefore) DrawArcPart(dc, before, screen);
            if (drawAfter) DrawArcPart(dc, after, screen);
            return;
        }
    }
    DrawArcPart(dc, world, screen);
}

void EndLinePattern()
{
    // The fresh state has no lengths and is not marked continuous, so a begin call must come
    // before anything is drawn again.
    State() = DashState();
}
