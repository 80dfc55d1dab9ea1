/*
 * Joins arcs into full circles, keeps those in a sorted list without duplicates and formats the
 * list as text. Radii and coordinates count as equal within dbEps in joining, ordering and
 * duplicate removal alike. While arcs are joined, a zero radius marks one already absorbed by an
 * earlier arc.
 */
#include "HoleList.h"

#include <algorithm>
#include <cmath>

#include "KernelTolerance.h"
#include "MouldNumbers.h"

namespace {

bool Same(double a, double b)
{
    return std::fabs(a - b) <= dbEps;
}

bool SamePoint(const double a[3], const double b[3])
{
    return Same(a[0], b[0]) && Same(a[1], b[1]) && Same(a[2], b[2]);
}

bool SameCircle(const CircleRecord& a, const CircleRecord& b)
{
    return Same(a.radius, b.radius) && SamePoint(a.centre, b.centre);
}

bool Closed(const CircleRecord& arc)
{
    // A full circle held by a single arc passes at once, without any joining.
    return SamePoint(arc.start, arc.end);
}

void CopyPoint(const double from[3], double to[3])
{
    std::copy(from, from + 3, to);
}

// One pass joining later arcs onto the arc; whether it joined one.
bool JoinPass(CircleRecord& arc, std::vector<CircleRecord>& arcs, std::size_t after)
{
    bool joined = false;
    for (std::size_t j = after + 1; j < arcs.size() && !Closed(arc); ++j) {
        CircleRecord& other = arcs[j];
        if (other.radius <= dbEps || !SameCircle(arc, other))
            continue;
        if (SamePoint(other.start, arc.end))
            CopyPoint(other.end, arc.end);
        else if (SamePoint(other.end, arc.start))
            CopyPoint(other.start, arc.start);
        else
            continue;
        // The absorbed arc must not be joined again or start a circle of its own; both loops skip
        // this radius.
        other.radius = 0.0;
        joined = true;
    }
    return joined;
}

// -1, 0 or 1 for a sorted before, equal to, or after b; values within the tolerance are equal.
int Compare(double a, double b)
{
    return Same(a, b) ? 0 : a < b ? -1 : 1;
}

int Compare(const CircleRecord& a, const CircleRecord& b)
{
    if (const int c = Compare(a.radius, b.radius))
        return c;
    if (const int c = Compare(a.centre[0], b.centre[0]))
        return c;
    return Compare(a.centre[1], b.centre[1]);
}

}  // namespace

std::vector<CircleRecord> ClosedCircles(std::vector<CircleRecord> arcs)
{
    std::vector<CircleRecord> circles;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        if (arcs[i].radius <= dbEps)
            continue;
        // A pass only looks forward, so arcs out of order need another: from A-B with C-D, B-C
        // listed after it, the first pass reaches C and the second D.
        while (JoinPass(arcs[i], arcs, i)) {
        }
        if (Closed(arcs[i]))
            circles.push_back(arcs[i]);
    }
    return circles;
}

void InsertHole(std::vector<CircleRecord>& holes, const CircleRecord& circle)
{
    auto place = holes.begin();
    while (place != holes.end() && Compare(*place, circle) < 0)
        ++place;
    // The hole listed first stays; centre z is not compared, so circles differing only there count
    // as one.
    if (place != holes.end() && Compare(*place, circle) == 0)
        return;
    holes.insert(place, circle);
}

std::string HoleListText(const std::vector<CircleRecord>& holes)
{
    std::string text;
    for (const CircleRecord& hole : holes)
        text += FixedNumber(hole.radius, 6) + "," + FixedNumber(hole.centre[0], 6) + "," +
                FixedNumber(hole.centre[1], 6) + "\r\n";
    return text;
}
