/*
 * Generates the lines of a hatch as families of parallels over the boundary's box and clips them
 * to the boundary. Each family takes a line through the origin, moves it to just before the box
 * and repeats it at a fixed step along x or y until it has passed the box. Brick joints are cut
 * from the crossings of two whole families, so this comes before the clipping. A refusal leaves
 * all families empty.
 */
#include "2D/LineHatch.h"

#include "2D/Geo2d.h"

#include <cmath>
#include <numbers>

namespace {

struct Box {
    double x0, y0, x1, y1;
};

// A family's first line through the origin, its sweep axis and its pitch along that axis.
struct Sweep {
    HatchSegment line;
    // Lines steeper than 45 degrees are moved along x, the others along y.
    bool steep;
    double step;
    double scale;   // a length across the lines times scale is the length along the sweep axis
};

// Choosing the axis by steepness keeps the divisor, sine or cosine, at about 0.7 or more. At 30
// degrees a pitch of 10 across the lines gives a step of 10 / cos 30°, about 11.55, along y.
Sweep StartSweep(double angle, double pitch, const Box& box)
{
    Sweep s {};
    s.steep = std::fabs(std::tan(angle)) > 1.0;
    if (s.steep) {
        const double cot = std::cos(angle) / std::sin(angle);
        s.line = {{box.y0 * cot, box.y0, 0}, {box.y1 * cot, box.y1, 0}};
        // From here on p is the end lower on the sweep axis and q the higher one; PlaceStart and
        // the loop tests rely on it.
        if (s.line.p.x > s.line.q.x) std::swap(s.line.p, s.line.q);
        s.scale = std::fabs(1.0 / std::sin(angle));
    } else {
        const double tan = std::tan(angle);
        s.line = {{box.x0, box.x0 * tan, 0}, {box.x1, box.x1 * tan, 0}};
        if (s.line.p.y > s.line.q.y) std::swap(s.line.p, s.line.q);
        s.scale = std::fabs(1.0 / std::cos(angle));
    }
    s.step = pitch * s.scale;
    return s;
}

double& Along(Geo2dPoint& p, bool steep) { return steep ? p.x : p.y; }
double Along(const Geo2dPoint& p, bool steep) { return steep ? p.x : p.y; }

// The line moved along the sweep axis.
HatchSegment Shifted(const Sweep& s, double u)
{
    HatchSegment line = s.line;
    Along(line.p, s.steep) += u;
    Along(line.q, s.steep) += u;
    return line;
}

// Sets the start so that the line's far end lies before the box: a whole number of steps (of doubled
// steps for the main family) from the origin, minus the shift.
void PlaceStart(Sweep& s, double n, double shift)
{
    // Here n is a length, not a count. The extent r is kept, so the line moves without changing
    // its slope.
    const double r = Along(s.line.q, s.steep) - Along(s.line.p, s.steep);
    Along(s.line.q, s.steep) += n - shift;
    Along(s.line.p, s.steep) = Along(s.line.q, s.steep) - r;
}

bool MainFamily(const Box& box, double a, double b, double c, int kind, LineHatchFamilies* pOut)
{
    Sweep s = StartSweep(c, a, box);
    const double lower = s.steep ? box.x0 : box.y0;
    const double upper = s.steep ? box.x1 : box.y1;
    double o = 0.0;
    // The offset b is measured across the lines, so it is scaled like the pitch.
    if (kind == kHatchTriple || kind == kHatchDouble) o = b * s.scale;
    else if (kind == kHatchAlternate) o = s.step * 0.5;
    // With step 10, the box from 0 and q at 35, n is -1 - 1 = -2; the line moves by -40 and q
    // lands at -5, before the box.
    const double n = -1.0 - std::trunc((Along(s.line.q, s.steep) - lower) / (2 * s.step));
    PlaceStart(s, 2 * n * s.step, kind == kHatchAlternate ? o : 0.0);
    if (!(Along(s.line.p, s.steep) < upper)) return true;

    for (int i = 0;; ++i) {
        // Multiplying afresh keeps rounding errors from adding up over many lines.
        const double t = i * s.step;
        HatchSegment last {};
        auto add = [&](HatchSegments& family, double u) {
            last = Shifted(s, u);
            family.push_back(last);
        };
        // A double hatch has a pair around each step and no line on it: with step 100 and offset
        // 5, lines at 95 and 105. A triple one adds the line at 100.
        if (kind == kHatchTriple || kind == kHatchDouble) add(pOut->main, t - o);
        if (kind != kHatchDouble) add(pOut->main, t);
        if (kind == kHatchTriple || kind == kHatchDouble) add(pOut->main, t + o);
        if (kind == kHatchAlternate) add(pOut->alternate, t + o);
        // Caps the work when the spacing is tiny for the box; the caller then refuses the whole
        // hatch.
        if (pOut->main.size() > std::size_t(kHatchMaxFamilyLines) ||
            pOut->alternate.size() > std::size_t(kHatchMaxFamilyLines))
            return false;
        // Judged by the last line added, so a group is always completed. Lines beyond the box are
        // removed by the clipping.
        if (!(Along(last.p, s.steep) < upper)) return true;
    }
}

bool CrossFamily(const Box& box, double b, double c, int kind, LineHatchFamilies* pOut)
{
    if (kind != kHatchCross && kind != kHatchBrick && kind != kHatchLattice) return true;
    // A lattice mirrors the main angle, π - c, while the other kinds cross at a right angle: c =
    // 30 degrees gives 150 and 120.
    const double d = kind == kHatchLattice ? (std::numbers::pi / 2 - c) + std::numbers::pi / 2
                                           : c + std::numbers::pi / 2;
    Sweep s = StartSweep(d, b, box);
    const double lower = s.steep ? box.x0 : box.y0;
    const double upper = s.steep ? box.x1 : box.y1;
    const double n = std::trunc((lower - Along(s.line.q, s.steep)) / s.step) - 1;
    PlaceStart(s, n * s.step, 0.0);
    // Halved only after the start was placed on a whole step, so two cross lines fall in each step
    // b.
    if (kind == kHatchBrick) s.step /= 2;
    for (int i = 0;; ++i) {
        const HatchSegment line = Shifted(s, i * s.step);
        if (!(Along(line.p, s.steep) < upper)) return true;
        pOut->cross.push_back(line);
        if (pOut->cross.size() > std::size_t(kHatchMaxFamilyLines)) return false;
    }
}

// Each cross line cut into the joints of every other gap between the courses, staggered from line to line.
void BrickJoints(LineHatchFamilies* pFamilies)
{
    HatchSegments joints;
    for (std::size_t j = 0; j < pFamilies->cross.size(); ++j) {
        const HatchSegment& cross = pFamilies->cross[j];
        std::vector<Geo2dPoint> points;
        // Points come in the order of the courses, so neighbours in the list bound one gap. This
        // needs the main family whole and in sweep order.
        for (const HatchSegment& course : pFamilies->main) {
            Geo2dPoint x;
            if (Geo2dIntersectLines(cross.p, cross.q, course.p, course.q, &x)) points.push_back(x);
        }
        for (std::size_t k = j % 2 == 0 ? 1 : 0; k + 1 < points.size(); k += 2) joints.push_back({points[k], points[k + 1]});
    }
    if (!joints.empty()) pFamilies->cross = std::move(joints);
}

void ClipFamily(const HatchBoundary& boundary, HatchSegments* pFamily)
{
    HatchSegments pieces;
    for (const HatchSegment& line : *pFamily) boundary.Clip(line, &pieces);
    *pFamily = std::move(pieces);
}

bool UsableSpacing(double v) { return std::isfinite(v) && v > 0.0; }

}   // namespace

LineHatchResult GenerateLineHatch(const HatchBoundary& boundary, double a, double b, double c, int kind,
                                  LineHatchFamilies* pFamilies)
{
    *pFamilies = {};
    // Single and alternate hatches ignore b, so a b of 0 is accepted for them.
    const bool usesB = kind != kHatchSingle && kind != kHatchAlternate;
    if (kind < kHatchSingle || kind > kHatchLattice || !UsableSpacing(a) || (usesB && !UsableSpacing(b)) ||
        !std::isfinite(c))
        return LineHatchResult::refused;

    Box box {boundary.MinX(), boundary.MinY(), boundary.MaxX(), boundary.MaxY()};
    if (kind == kHatchBrick) {
        const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        const double half = std::hypot(box.x1 - box.x0, box.y1 - box.y0) / 2;
        // The square around the centre reaches half the diagonal each way, enough to hold the box
        // at any angle: 60 by 80 becomes 100 by 100.
        box = {cx - half, cy - half, cx + half, cy + half};
    }
    if (!MainFamily(box, a, b, c, kind, pFamilies) || !CrossFamily(box, b, c, kind, pFamilies)) {
        *pFamilies = {};
        return LineHatchResult::refused;
    }
    if (kind == kHatchBrick) BrickJoints(pFamilies);
    ClipFamily(boundary, &pFamilies->main);
    ClipFamily(boundary, &pFamilies->cross);
    ClipFamily(boundary, &pFamilies->alternate);
    return LineHatchResult::made;
}
