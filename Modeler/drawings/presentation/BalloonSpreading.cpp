// The quarters of the guide oval, the walk along one, and the pass that spreads crowded balloons around the guide
// and uncrosses their leaders.
#include "2D/Geo2d.h"
#include "KitModel.h"
#include "stone/PartsList.h"
#include "2D/CDr2dObj.h"
#include "Cp932.h"
#include "drawings/PresentationDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = kPi / 2;
// Tolerance for deciding that a balloon sits on a side of the guide rectangle.
constexpr double kSide = 0.000001;

double Distance(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Quarters count from 1 and t runs from 0 to 1 counterclockwise, so quarter 2 at t = 0.5 is 135
// degrees. The angle is the ellipse's parameter; it equals the direction from the centre only on
// the axes or when ax and ay are equal.
Geo2dPoint GuideQuarter::At(double t) const
{
    const double angle = (quarter - 1 + t) * kHalfPi;
    return {cx + ax * std::cos(angle), cy + ay * std::sin(angle), 0};
}

// Inverse of At(). Dividing by the radii turns the point into the ellipse's parameter angle, so p
// need not lie on the curve. The result is clamped to 0..1. With ax at 0 both atan2 arguments are
// 0 and no division takes place.
double GuideQuarter::ParameterOf(const Geo2dPoint& p) const
{
    double angle = std::atan2(ax > 0 ? (p.y - cy) / (ay > 0 ? ay : 1) : 0, ax > 0 ? (p.x - cx) / ax : 0);
    if (angle < 0) angle += 2 * kPi;
    if (quarter == 4 && angle < kHalfPi * 0.5) angle += 2 * kPi;   // the end of the last quarter is 2 pi
    return std::clamp(angle / kHalfPi - (quarter - 1), 0.0, 1.0);
}

double GuideQuarter::Length() const
{
    // Sum of chords: close enough for steps along the guide.
    constexpr int kSteps = 64;
    double length = 0;
    Geo2dPoint last = At(0);
    for (int i = 1; i <= kSteps; ++i) {
        const Geo2dPoint p = At(double(i) / kSteps);
        length += Distance(last, p);
        last = p;
    }
    return length;
}

// Scaling by the radii turns the ellipse into the unit circle but leaves the segment parameter t
// unchanged, so the roots apply directly to p and q. The smaller root is tried first; if both cuts
// lie in the quarter, the one nearer p wins. On a circle of radius 10 the line y = 6 cuts at x =
// -8 and x = 8: quarter 1 skips the first and returns the second. *pOut is untouched when 0 is
// returned.
int GuideQuarter::CutSegment(const Geo2dPoint& p, const Geo2dPoint& q, Geo2dPoint* pOut) const
{
    if (ax <= dbEps || ay <= dbEps) return 0;
    // The segment in the unit circle's frame: (u, v) = ((x - cx)/ax, (y - cy)/ay).
    const double u0 = (p.x - cx) / ax, v0 = (p.y - cy) / ay;
    const double du = (q.x - p.x) / ax, dv = (q.y - p.y) / ay;
    const double a = du * du + dv * dv, b = 2 * (u0 * du + v0 * dv), c = u0 * u0 + v0 * v0 - 1;
    if (a <= 1e-18) return 0;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return 0;
    const double root = std::sqrt(disc);
    for (double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
        if (t < -1e-9 || t > 1 + 1e-9) continue;
        const Geo2dPoint cut {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, 0};
        double angle = std::atan2((cut.y - cy) / ay, (cut.x - cx) / ax);
        if (angle < 0) angle += 2 * kPi;
        const double from = (quarter - 1) * kHalfPi, to = quarter * kHalfPi;
        // Angle 0 and 2 pi are the same point, the end of quarter 4 and the start of quarter 1.
        // The two extra tests let either quarter accept it whichever way the angle was rounded.
        const bool inside = (angle >= from - 1e-9 && angle <= to + 1e-9) || (quarter == 4 && angle <= 1e-9) ||
                            (quarter == 1 && angle >= 2 * kPi - 1e-9);
        if (!inside) continue;
        *pOut = cut;
        return 1;
    }
    return 0;
}

int FindPointAlongCurve(const Geo2dPoint& p, Geo2dPoint* pOut, double a, double r, const GuideQuarter& quarter,
                        int bForward)
{
    const double length = quarter.Length();
    // A step that does not advance would walk for ever.
    if (length <= dbEps || !(a > dbEps)) return 0;
    // a is a distance along the curve, converted to a parameter step: a quarter 100 long and a =
    // 21 give 0.21. Later steps are a tenth of that. They are needed because t doesn't run evenly
    // along an ellipse and because r is measured straight from p, which is shorter than the arc.
    double dt = a / length;
    if (!bForward) dt = -dt;
    double t = quarter.ParameterOf(p) + dt;
    Geo2dPoint q = quarter.At(t);
    dt *= 0.1;
    while (t >= 0 && t <= 1) {
        if (Distance(p, q) > r) {
            *pOut = q;
            return 1;
        }
        t += dt;
        q = quarter.At(t);
    }
    // The quarter ended before the distance was reached; *pOut is unchanged and the caller leaves
    // its balloon in place.
    return 0;
}

namespace {

// The spacings of one pass: numbered balloons or leader texts.
struct Spacing {
    bool texts = false;
    double C = 0, A = 0, B = 0;
    // hs and vs are the limits below which two balloons count as crowded; hd and vd, 5 percent
    // larger, are the distances used to move them apart. A radius of 5 gives 10 and 10.5, so a
    // pair just separated no longer counts as crowded.
    double hs = 0, hd = 0, vs = 0, vd = 0;
    void FromText(const CString& text)
    {
        if (!texts) return;
        // A Cp932Length() of 10 with B at 2 gives hs = 12 and hd = 12.6. Both stay in m_s until
        // the next text is measured.
        hs = Cp932Length(text) * B * 0.6;
        hd = 1.05 * hs;
    }
};

// A horizontal or vertical guide line cut with a quarter.
struct GuideLines {
    // bx and by make the cutting line longer than the rectangle, 30 percent of its size at each
    // end, so that it can reach an oval lying outside the rectangle.
    double xL, xR, yB, yT, bx, by;
    int Horizontal(double y, const GuideQuarter& q, Geo2dPoint* pOut) const
    {
        return q.CutSegment({xL - bx, y, 0}, {xR + bx, y, 0}, pOut);
    }
    int Vertical(double x, const GuideQuarter& q, Geo2dPoint* pOut) const
    {
        return q.CutSegment({x, yB - by, 0}, {x, yT + by, 0}, pOut);
    }
};

// Lets one piece of sweep code serve all four quarters. sx and sy are the outward signs, X and Y
// the rectangle's corner in that quarter. other is the neighbour across the horizontal axis, such
// as 4 for 1. forwardToHorizontal tells whether a growing t leads to that axis: false for quarter
// 1, which runs from 0 up to 90 degrees.
struct QuarterRow {
    double sx, sy;
    double X, Y;
    int arc, other;          // 1-based
    bool forwardToHorizontal;
};

// One spreading run that changes the balloon set in place. The set's angles, parts, balloons and
// texts are parallel arrays; Count() goes by angles, so the others need at least as many entries.
class Pass {
public:
    Pass(BalloonSet& set, const Geo2dPoint& V, double xR, double xL, double yT, double yB, const GuideQuarter* arcs)
        : m_set(set), m_V(V), m_arcs(arcs), m_lines {xL, xR, yB, yT, 0.3 * std::abs(xR - xL), 0.3 * std::abs(yT - yB)}
    {
        const CPartsList& list = g_cPartsList;
        m_oval = list.bBalloonOval != 0;
        m_s.texts = list.nBalloonTxt != 0;
        m_s.C = g_cDr2dObj.m_balloon.radius;
        m_s.A = g_cDr2dObj.m_pickup.PickUpStrHight;
        m_s.B = g_cDr2dObj.m_pickup.PickUpStrWidth;
        m_s.hs = 2 * m_s.C;
        m_s.hd = m_s.texts ? 1.05 * m_s.hs : 1.05 * 2 * m_s.C;
        m_s.vs = m_s.texts ? m_s.A : 2 * m_s.C;
        m_s.vd = m_s.texts ? 1.05 * m_s.A : 1.05 * 2 * m_s.C;
        m_rows[0] = {+1, +1, xR, yT, 1, 4, false};
        m_rows[1] = {-1, +1, xL, yT, 2, 3, true};
        m_rows[2] = {-1, -1, xL, yB, 3, 2, false};
        m_rows[3] = {+1, -1, xR, yB, 4, 1, true};
    }

    int Run();

private:
    Geo2dPoint& Q(int i) { return m_set.balloons[std::size_t(i)]; }
    Geo2dPoint& P(int i) { return m_set.parts[std::size_t(i)]; }
    double Angle(int i) const { return m_set.angles[std::size_t(i)]; }
    int Count() const { return int(m_set.angles.size()); }
    const GuideQuarter& Arc(int k) const { return m_arcs[k - 1]; }
    bool Close(int i, int j)
    {
        // Both distances must be small: balloons side by side or one above the other may share a
        // height or an abscissa.
        return std::abs(Q(i).x - Q(j).x) <= m_s.hs && std::abs(Q(i).y - Q(j).y) <= m_s.vs;
    }
    void SortByAngle();
    // A boundary pair moved apart: heights (horizontal) or abscissas (vertical) about the centre.
    void PairAtHeight(int first, int second, int arcFirst, int arcSecond);
    void PairAtAbscissa(int first, int second, double xFirst, double xSecond, int arcFirst, int arcSecond);
    void Quarter(int k, int from, int to);
    void Sweep1(const QuarterRow& row, const std::vector<int>& order);
    void Sweep2(const QuarterRow& row, const std::vector<int>& order);
    void Uncross(const std::vector<int>& order);

    BalloonSet& m_set;
    Geo2dPoint m_V;
    const GuideQuarter* m_arcs;
    GuideLines m_lines;
    bool m_oval = false;
    Spacing m_s;
    QuarterRow m_rows[4];
    bool m_changed = false;
};

// Afterwards each quarter is one contiguous index range, which Run() relies on. All four arrays
// are swapped together so that a part keeps its balloon and text.
void Pass::SortByAngle()
{
    const int n = Count();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Angle(j) < Angle(i)) {
                std::swap(m_set.angles[std::size_t(i)], m_set.angles[std::size_t(j)]);
                std::swap(P(i), P(j));
                std::swap(Q(i), Q(j));
                std::swap(m_set.texts[std::size_t(i)], m_set.texts[std::size_t(j)]);
            }
}

// Puts first above and second below the centre height, vd apart in total: a centre at 100 and vd =
// 10.5 give 105.25 and 94.75. On the oval each balloon moves to its own quarter's cut, or stays
// where it is if there is none.
void Pass::PairAtHeight(int first, int second, int arcFirst, int arcSecond)
{
    m_changed = true;
    const double yFirst = m_V.y + m_s.vd / 2, ySecond = m_V.y - m_s.vd / 2;
    if (!m_oval) {
        Q(first).y = yFirst;
        Q(second).y = ySecond;
        return;
    }
    Geo2dPoint cut;
    if (m_lines.Horizontal(yFirst, Arc(arcFirst), &cut)) Q(first) = cut;
    if (m_lines.Horizontal(ySecond, Arc(arcSecond), &cut)) Q(second) = cut;
}

void Pass::PairAtAbscissa(int first, int second, double xFirst, double xSecond, int arcFirst, int arcSecond)
{
    m_changed = true;
    if (!m_oval) {
        Q(first).x = xFirst;
        Q(second).x = xSecond;
        return;
    }
    Geo2dPoint cut;
    if (m_lines.Vertical(xFirst, Arc(arcFirst), &cut)) Q(first) = cut;
    if (m_lines.Vertical(xSecond, Arc(arcSecond), &cut)) Q(second) = cut;
}

// Goes from the vertical end toward the horizontal one. Balloon j stays put and crowded ones after
// it are pushed on along the guide. In both sweeps the width is taken from the text nearer the
// vertical end, which here is j.
void Pass::Sweep1(const QuarterRow& w, const std::vector<int>& order)
{
    const int m = int(order.size());
    for (int a = 0; a + 1 < m; ++a) {
        const int j = order[std::size_t(a)];
        m_s.FromText(m_set.texts[std::size_t(j)]);
        for (int b = a + 1; b < m; ++b) {
            const int i = order[std::size_t(b)];
            if (m_oval) {
                // Balloons within vd / 2 of the centre height stay, which keeps a pair placed by
                // PairAtHeight() where it is.
                if (!(w.sy * (Q(i).y - m_V.y) > m_s.vd / 2)) continue;
                if (!m_s.texts) {
                    if (Distance(Q(j), Q(i)) <= m_s.hs) {
                        Geo2dPoint found;
                        if (FindPointAlongCurve(Q(j), &found, m_s.hd, m_s.hs, Arc(w.arc), w.forwardToHorizontal)) {
                            Q(i) = found;
                            m_changed = true;
                        }
                    }
                } else if (Close(i, j)) {
                    m_changed = true;
                    Geo2dPoint cut;
                    const double y = Q(j).y - w.sy * m_s.vd;
                    // One row nearer the centre height may lie past the end of this quarter, so
                    // the neighbour across the axis is tried as well.
                    if (m_lines.Horizontal(y, Arc(w.arc), &cut) || m_lines.Horizontal(y, Arc(w.other), &cut)) Q(i) = cut;
                    // Where the oval is flat, one row down can lie far to the side. Then a single
                    // text width beside j is enough and replaces the row step.
                    if (std::abs(Q(j).x - Q(i).x) > m_s.hd && m_lines.Vertical(Q(j).x + w.sx * m_s.hd, Arc(w.arc), &cut))
                        Q(i) = cut;
                }
                continue;
            }
            if (!Close(i, j)) continue;
            if (std::abs(Q(i).y - w.Y) < kSide) {
                const double x = Q(j).x + w.sx * m_s.hd;
                if (w.sx * (x - Q(i).x) > 0) {
                    Q(i).x = x;
                    m_changed = true;
                    // Past the corner the balloon turns onto the vertical side, one row in. With
                    // the corner at (100, 80), both spacings 10.5 and j at x = 95, x would be
                    // 105.5, so the balloon goes to (100, 69.5).
                    if (w.sx * (Q(i).x - w.X) > 0) Q(i) = {w.X, w.Y - w.sy * m_s.vd, 0};
                }
            }
            // 0.51 rather than 0.5 excludes a balloon standing exactly half a row from the centre,
            // where PairAtHeight() puts it.
            if (std::abs(Q(i).x - w.X) < kSide && std::abs(Q(j).y - Q(i).y) < m_s.vd &&
                w.sy * (Q(i).y - m_V.y) > 0.51 * m_s.vd) {
                Q(i).y = Q(j).y - w.sy * m_s.vd;
                m_changed = true;
            }
        }
    }
}

// Works back the other way and relieves the crowding that Sweep1() may have pushed toward the
// horizontal end. Here i is the balloon nearer the vertical end, so its own text is measured,
// inside the inner loop.
void Pass::Sweep2(const QuarterRow& w, const std::vector<int>& order)
{
    // From the horizontal end toward the vertical end.
    std::vector<int> back(order.rbegin(), order.rend());
    const int m = int(back.size());
    for (int a = 0; a + 1 < m; ++a) {
        const int j = back[std::size_t(a)];
        for (int b = a + 1; b < m; ++b) {
            const int i = back[std::size_t(b)];
            m_s.FromText(m_set.texts[std::size_t(i)]);
            if (m_oval) {
                if (!m_s.texts) {
                    if (w.sx * (Q(i).x - m_V.x) > m_s.hd / 2 && Distance(Q(j), Q(i)) <= m_s.hs) {
                        Geo2dPoint found;
                        if (FindPointAlongCurve(Q(j), &found, m_s.hd, m_s.hs, Arc(w.arc), !w.forwardToHorizontal)) {
                            Q(i) = found;
                            m_changed = true;
                        }
                    }
                } else if (Close(i, j)) {
                    const double y = Q(j).y + w.sy * m_s.vd;
                    Geo2dPoint h;
                    int found = 0;
                    // While the next row is still below the corner's height, seen outward, a
                    // horizontal cut is tried; beyond that only a sideways step of hd is left.
                    if (w.sy * (w.Y - y) > 0) {
                        found = m_lines.Horizontal(y, Arc(w.arc), &h);
                        if (found && std::abs(Q(j).x - h.x) > m_s.hd)
                            found = m_lines.Vertical(Q(j).x - w.sx * m_s.hd, Arc(w.arc), &h);
                    } else {
                        found = m_lines.Vertical(Q(j).x - w.sx * m_s.hd, Arc(w.arc), &h);
                    }
                    // The move is dropped if it would bring the balloon no farther out than its
                    // part.
                    if (found && w.sx * (h.x - P(i).x) > 0) {
                        Q(i) = h;
                        m_changed = true;
                    }
                }
                continue;
            }
            if (!Close(i, j)) continue;
            if (std::abs(Q(i).x - w.X) < kSide) {
                const double y = Q(j).y + w.sy * m_s.vd;
                if (w.sy * (y - Q(i).y) > 0) {
                    Q(i).y = y;
                    m_changed = true;
                    // A balloon pushed past the corner is set on it. The test below then sees it
                    // on the horizontal side and can shift it toward the axis in the same pass, so
                    // the order of the two blocks matters.
                    if (w.sy * (Q(i).y - w.Y) > 0) Q(i) = {w.X, w.Y, 0};
                }
            }
            if (std::abs(Q(i).y - w.Y) < kSide && std::abs(Q(j).x - Q(i).x) < m_s.hd) {
                const double x = Q(j).x - w.sx * m_s.hd;
                // Texts may move in until they reach their part's abscissa. Numbered balloons stop
                // about half a spacing from the axis, so a pair set by PairAtAbscissa() holds.
                const bool move = m_s.texts ? w.sx * (x - P(i).x) > 0 : w.sx * (Q(i).x - m_V.x) > 0.51 * m_s.hd;
                if (move) {
                    Q(i).x = x;
                    m_changed = true;
                }
            }
        }
    }
}

// Where two leaders cross, the parts and texts trade places while the balloons stay, so the
// spacing from the sweeps survives.
void Pass::Uncross(const std::vector<int>& order)
{
    const int m = int(order.size());
    // Each swap restarts the inner scan and may create a new crossing, so the budget, 16 for four
    // balloons, guarantees an end.
    int budget = m * m;
    for (int a = 0; a < m && budget >= 0; ++a) {
        const int ia = order[std::size_t(a)];
        for (int b = a + 1; b < m && budget >= 0; ++b) {
            const int ib = order[std::size_t(b)];
            // Leaders ending in the same point would still meet there after a swap.
            if (std::abs(Q(ia).x - Q(ib).x) <= dbEps && std::abs(Q(ia).y - Q(ib).y) <= dbEps) continue;
            Geo2dPoint cross;
            if (!Geo2dIntersectSegments(P(ia), Q(ia), P(ib), Q(ib), &cross)) continue;
            std::swap(P(ia), P(ib));
            std::swap(m_set.texts[std::size_t(ia)], m_set.texts[std::size_t(ib)]);
            m_changed = true;
            --budget;
            b = a;   // the scan of b starts again
        }
    }
}

// Handles indices from up to but not including to. Uncross() comes last because it needs the final
// balloon positions.
void Pass::Quarter(int k, int from, int to)
{
    std::vector<int> order;
    // Quarters 1 and 3 run from the vertical end (higher angles) down; 2 and 4 from the vertical end up.
    if (k == 1 || k == 3)
        for (int i = to - 1; i >= from; --i) order.push_back(i);
    else
        for (int i = from; i < to; ++i) order.push_back(i);
    if (order.size() < 2) return;
    const QuarterRow& row = m_rows[k - 1];
    Sweep1(row, order);
    Sweep2(row, order);
    Uncross(order);
}

int Pass::Run()
{
    SortByAngle();
    const int n = Count();
    auto countWhile = [&](auto test) {
        int c = 0;
        while (c < n && test(Angle(c))) ++c;
        return c;
    };
    // The ends split the sorted list. Angles of 20, 80, 100, 200 and 300 degrees give 2, 3 and 4,
    // so the quarters are [0,2), [2,3), [3,4) and [4,5). An angle equal to 3 * kHalfPi already
    // opens quarter 4, while one equal to kHalfPi or kPi closes the quarter before it.
    const int end1 = countWhile([](double a) { return a <= kHalfPi; });
    const int end2 = countWhile([](double a) { return a <= kPi; });
    const int end3 = countWhile([](double a) { return a < 3 * kHalfPi; });

    // The first and last balloon are neighbours across angle 0. Each such pair at a quarter
    // boundary is parted before the quarter after it is swept, since a sweep only compares
    // balloons within one quarter.
    if (n >= 2 && Angle(n - 1) > kHalfPi) {
        const int F = 0, E = n - 1;
        if (std::abs(Q(E).x - Q(F).x) < m_s.hs && std::abs(Q(E).y - Q(F).y) < m_s.vs) PairAtHeight(F, E, 1, 4);
    }
    if (!m_s.texts && end1 > 0 && end1 < n) {
        const int G = end1 - 1, H = end1;
        if (std::abs(Q(H).x - Q(G).x) < m_s.hs && std::abs(Q(H).y - Q(G).y) < m_s.vs)
            PairAtAbscissa(G, H, m_V.x + m_s.hd / 2, m_V.x - m_s.hd / 2, 1, 2);
    }
    Quarter(1, 0, end1);
    if (end2 > 0 && end2 < n) {
        const int a = end2 - 1, b = end2;
        if (std::abs(Q(b).x - Q(a).x) < m_s.hs && std::abs(Q(b).y - Q(a).y) < m_s.vs) PairAtHeight(a, b, 2, 3);
    }
    Quarter(2, end1, end2);
    if (!m_s.texts && end3 > 0 && end3 < n) {
        const int a = end3 - 1, b = end3;
        if (std::abs(Q(b).x - Q(a).x) < m_s.hs && std::abs(Q(b).y - Q(a).y) < m_s.vs)
            PairAtAbscissa(a, b, m_V.x - m_s.hd / 2, m_V.x + m_s.hd / 2, 3, 4);
    }
    Quarter(3, end2, end3);
    Quarter(4, end3, n);
    if (!m_changed) return 0;
    // The moves leave the angles stale, so they are measured again from the centre; the list is
    // not sorted a second time.
    for (int i = 0; i < n; ++i) m_set.angles[std::size_t(i)] = Geo2dAngleOfLine(&m_V, &Q(i));
    return 1;
}

}  // namespace

// quarters must hold all four in order, quarter 1 first. Returns 1 when something was moved or
// swapped between leaders. Even on 0 the set comes back sorted by angle, so indices taken before
// the call may no longer fit.
int SpreadBalloons(BalloonSet& set, const Geo2dPoint& V, double xR, double xL, double yT, double yB,
                   const GuideQuarter quarters[4])
{
    Pass pass(set, V, xR, xL, yT, yB, quarters);
    return pass.Run();
}
