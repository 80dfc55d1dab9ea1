/*
 * Cuts one dimension line out of a larger dimension and decides which arrowheads it keeps.
 * DimToDimLin copies the points, then, for kinds 0 and 1, ClassOf reduces the source's marks to
 * classes relative to the overall run from RunOf. PairMarks shares those classes out among the
 * segments, because a mark between two segments belongs to both. The pair for the wanted segment
 * then sets the direction and type of the two new end marks. Kind 2 has two marks of its own per
 * line, so it skips the pairing.
 */
#include "DimensionConversion.h"

#include "DimensionData.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>

using namespace planora;

namespace {

// The kinds whose direction matters to the pairing. Of the kinds 1 to 9, that leaves 1, 2, 7, 8
// and 9 as point marks in ClassOf.
bool IsArrowhead(BYTE kind) { return (kind >= 3 && kind <= 6) || kind == 16; }

BYTE ClassOf(const CMarkData& mark, double run)
{
    const BYTE kind = mark.Kind();
    if (IsArrowhead(kind)) {
        // Bit 0x80 of the type marks a double arrowhead, which has no single direction to compare.
        // Otherwise the sign of the cosine decides: with a run of 0, a direction of pi gives -1
        // and so kAgainstRun.
        if (mark.cType() & 0x80) return kDoubleArrow;
        return std::cos(mark.cDirection().value - run) <= 0 ? kAgainstRun : kAlongRun;
    }
    return kind >= 1 && kind <= 9 ? kPointMark : kNoMark;
}

// The direction from the first mark of a kind to the last; the dimension's angle without two such.
double RunOf(const CDimensionData& src, int marks)
{
    int first = -1, last = -1;
    for (int i = 0; i < marks; ++i) {
        if (src.cMarks(i).Kind() == 0) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0 || first == last) return src.cAngle().value;
    return CDAngle(src.cMarks(first).cCenter(), src.cMarks(last).cCenter()).value;
}

// Copies the point of each list at index from into index to.
void CopyPoints(CDimensionData& dst, int to, const CDimensionData& src, int from)
{
    // Edge points are left out: for kinds 0 and 1 they are the ends of the whole line, not one per
    // point, so the caller sets them.
    dst.SnapPoints(to) = src.cSnapPoints()[from];
    dst.LegPoints(to) = src.cLegPoints()[from];
    dst.TopPoints(to) = src.cTopPoints()[from];
    dst.ArrowPoints(to) = src.cArrowPoints()[from];
}

void CopyLengthsAndAngles(CDimensionData& dst, const CDimensionData& src)
{
    dst.LegDistance() = src.cLegDistance();
    dst.TopDistance() = src.cTopDistance();
    dst.Angle() = src.cAngle();
    dst.LegAngle() = src.cLegAngle();
}

}  // namespace

// Works on its own copy of the classes: a class is set to 0 once used, so that a mark is not given
// out twice. For {1, 3, 2} without extensions the first segment takes 1 and half of the double
// arrowhead, leaving {0, 1, 2}; the next pass pairs the rest, and both segments get (1, 2).
std::vector<std::pair<BYTE, BYTE>> PairMarks(std::vector<BYTE> c, bool extendsLeft, bool extendsRight)
{
    const int m = int(c.size()) - 1;
    std::vector<std::pair<BYTE, BYTE>> pairs(std::size_t(std::max(m, 0)), {0, 0});
    if (m <= 0) return pairs;
    // With an extension on the right only, segments are visited from last to first, so sharing
    // starts at the extended end.
    const bool backward = !extendsLeft && extendsRight;
    auto eachSegment = [&](auto rule) {
        for (int k = 0; k < m; ++k) rule(std::size_t(backward ? m - 1 - k : k));
    };
    auto open = [&](std::size_t s) { return pairs[s] == std::pair<BYTE, BYTE>{0, 0}; };
    // Several passes are needed because splitting a double arrowhead can leave a half for a
    // segment already visited in this pass.
    for (int pass = 0; pass < m; ++pass) {
        eachSegment([&](std::size_t s) {
            if (!open(s)) return;
            // Two single arrowheads that face opposite ways settle a segment at once, before any
            // double one is split.
            if ((c[s] == 1 && c[s + 1] == 2) || (c[s] == 2 && c[s + 1] == 1)) {
                pairs[s] = {c[s], c[s + 1]};
                c[s] = c[s + 1] = 0;
            }
        });
        eachSegment([&](std::size_t s) {
            if (!open(s)) return;
            const BYTE a = c[s], b = c[s + 1];
            if (b == 3 && (a == 1 || a == 2)) {
                // The segment takes the half opposite to its single arrowhead, and the other half,
                // equal to a, stays at the shared mark for the next segment.
                pairs[s] = a == 1 ? std::pair<BYTE, BYTE>{1, 2} : std::pair<BYTE, BYTE>{2, 1};
                c[s] = 0;
                c[s + 1] = a;
            } else if (a == 3 && (b == 1 || b == 2)) {
                pairs[s] = b == 2 ? std::pair<BYTE, BYTE>{1, 2} : std::pair<BYTE, BYTE>{2, 1};
                c[s] = b;
                c[s + 1] = 0;
            }
        });
        eachSegment([&](std::size_t s) {
            if (!open(s)) return;
            const BYTE a = c[s], b = c[s + 1];
            // A point mark fits either way, so the single arrowhead alone decides whether the pair
            // is (1, 2) or (2, 1).
            if ((a == 1 && b == 4) || (a == 4 && b == 2)) pairs[s] = {1, 2};
            else if ((a == 2 && b == 4) || (a == 4 && b == 1)) pairs[s] = {2, 1};
            else return;
            c[s] = c[s + 1] = 0;
        });
        if (std::all_of(c.begin(), c.end(), [](BYTE value) { return value == 0; })) break;
        // Double arrowheads no rule could use serve the segments on either side.
        eachSegment([&](std::size_t s) {
            BYTE& start = pairs[s].first;
            BYTE& end = pairs[s].second;
            const bool startFirst = backward;
            // With an extension on either side the arrowheads point in from outside, else out.
            const bool pointingIn = extendsLeft || backward;
            const BYTE endValue = pointingIn ? 2 : 1, startValue = pointingIn ? 1 : 2;
            auto settleEnd = [&] {
                if (end != 0 || c[s + 1] != 3) return false;
                end = endValue;
                // The two halves are 1 and 2, so 3 minus the used one is what remains for the
                // neighbour. {3, 3, 3} without extensions ends as (2, 1), (2, 1).
                c[s + 1] = BYTE(3 - endValue);
                return true;
            };
            auto settleStart = [&] {
                if (start != 0 || c[s] != 3) return false;
                start = startValue;
                c[s] = BYTE(3 - startValue);
                return true;
            };
            if (startFirst) {
                if (!settleStart()) settleEnd();
            } else if (!settleEnd()) {
                settleStart();
            }
        });
    }
    // Leftover classes go to whichever side is still empty. Clearing them keeps a shared mark on
    // one segment: {4, 4, 4} without extensions gives (4, 4), (0, 4).
    auto fillEnds = [&](std::size_t s) {
        if (pairs[s].second == 0 && (c[s + 1] == 1 || c[s + 1] == 2 || c[s + 1] == 4)) {
            pairs[s].second = c[s + 1];
            c[s + 1] = 0;
        }
    };
    auto fillStarts = [&](std::size_t s) {
        if (pairs[s].first == 0 && (c[s] == 1 || c[s] == 2 || c[s] == 4)) {
            pairs[s].first = c[s];
            c[s] = 0;
        }
    };
    if (backward) {
        eachSegment(fillStarts);
        eachSegment(fillEnds);
    } else {
        eachSegment(fillEnds);
        eachSegment(fillStarts);
    }
    return pairs;
}

// For kinds 0 to 2, src and dst must be different objects: dst is emptied first while references
// into src are still being read.
int DimToDimLin(CDimensionData& src, int index, CDimensionData& dst)
{
    const BYTE kind = src.cType();
    if (kind == 8) {
        dst = src;
        return 1;
    }
    if (kind > 2 || index < 0 || index > src.cCount() - 2) return 0;
    const int e = index + 1;
    const CDPoints &arrows = src.cArrowPoints(), &edges = src.cEdgePoints();
    dst.RemoveAll();
    dst.SetPenAttribute(src.cAttribute());
    // Type and count must be set after RemoveAll, which zeroes the count, and before
    // _AllocateParameter, which sizes the marks and pickups from them.
    dst.Type() = 8;
    dst.Count() = 2;
    if (kind == 2) {
        const CMarkData first = src.cMarks(2 * index), second = src.cMarks(2 * index + 1);
        CDPoint p = first.cCenter();
        // A first mark of type 0 is not used for its centre. The end is then where the first
        // extension line crosses this dimension line, or the stored edge point if they do not
        // cross.
        if (first.cType() == 0 && !LineCrossPoint(p, CDRect(src.cTopPoints()[0], src.cLegPoints()[0]), CDRect(edges[e], arrows[e])))
            p = edges[e];
        dst.ArrowPoints(0) = dst.EdgePoints(0) = p;
        const bool last = src.cCount() == index + 2;
        // Only the last line of the stack takes over the first extension line. For the others top
        // and leg coincide, and CDimensionData draws nothing between equal points.
        dst.TopPoints(0) = last ? src.cTopPoints()[0] : p;
        dst.LegPoints(0) = last ? src.cLegPoints()[0] : p;
        dst.LeftLength() = p.Distance(edges[e]);
        dst.SnapPoints(0) = src.cSnapPoints()[0];
        const CDPoint q = second.cType() == 0 ? arrows[e] : second.cCenter();
        dst.ArrowPoints(1) = dst.EdgePoints(1) = q;
        dst.TopPoints(1) = src.cTopPoints()[e];
        dst.LegPoints(1) = src.cLegPoints()[e];
        dst.SnapPoints(1) = src.cSnapPoints()[e];
        dst.RightLength() = q.Distance(edges[index + src._GetPointCount()]);
        CopyLengthsAndAngles(dst, src);
        dst.Base() = src.cSnapPoints()[0];
        dst._AllocateParameter();
        dst.Marks(0) = first;
        dst.Marks(1) = second;
    } else {
        if (index == 0) {
            CopyPoints(dst, 0, src, 0);
            dst.EdgePoints(0) = arrows[0];
        } else {
            // An inner start gets no extension line, since its top and leg are equal; the piece
            // before it carries that line at its own end.
            dst.ArrowPoints(0) = dst.EdgePoints(0) = dst.LegPoints(0) = dst.TopPoints(0) = arrows[index];
        }
        dst.SnapPoints(0) = src.cSnapPoints()[index];
        // Only the outer ends of the chain extend, so an inner cut gets length 0.
        dst.LeftLength() = index == 0 ? src.cLeftLength() : 0;
        CopyPoints(dst, 1, src, e);
        dst.EdgePoints(1) = arrows[e];
        CopyLengthsAndAngles(dst, src);
        dst.Base() = src.cSnapPoints()[index];
        dst.RightLength() = src.cCount() == index + 2 ? src.cRightLength() : 0;
        dst._AllocateParameter();
        dst.Marks(0) = src.cMarks(index);
        dst.Marks(1) = src.cMarks(e);
        const double run = CDAngle(dst.Marks(0).cCenter(), dst.Marks(1).cCenter()).value;
        const int marks = src._GetMarkCount();
        const double wholeRun = RunOf(src, marks);
        std::vector<BYTE> classes;
        for (int i = 0; i < marks; ++i) classes.push_back(ClassOf(src.cMarks(i), wholeRun));
        const auto pairs = PairMarks(classes, src.cLeftLength() >= kTolerance, src.cRightLength() >= kTolerance);
        const auto [f, g] = std::size_t(index) < pairs.size() ? pairs[std::size_t(index)] : std::pair<BYTE, BYTE>{0, 0};
        // With a run of 0, a pair of (1, 2) turns the start mark to pi and the end mark to 0,
        // while (2, 1) gives 0 and pi.
        const bool outward = f == 1 || g == 2;
        const bool directed = (f != 0 && f != 4) || (g != 0 && g != 4) ||
                              (dst.cLeftLength() >= kTolerance && dst.cRightLength() >= kTolerance);
        const bool startAlongRun = !outward && directed;
        dst.Marks(0).Direction() = CDAngle(startAlongRun ? run : run + kPi);
        dst.Marks(1).Direction() = CDAngle(startAlongRun ? run + kPi : run);
        for (auto [mark, pairClass] : {std::pair{&dst.Marks(0), f}, std::pair{&dst.Marks(1), g}}) {
            // Dropping bit 0x80 makes a double arrowhead single, as its other half belongs to the
            // neighbouring segment. Class 0 means the mark went elsewhere, so its type becomes 0.
            if (pairClass != 0) mark->Type() &= 0x7F;
            else mark->Type() = 0;
        }
    }
    dst.PickUps(0) = src.cPickUps(index);
    return 1;
}

int StartLayerNo(int kind)
{
    return 1;
}
