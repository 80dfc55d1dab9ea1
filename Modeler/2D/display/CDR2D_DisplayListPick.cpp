// Picking and object snap: the point a click means and the entity under the cursor.
#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Layer.h"
#include "2D/Dr2dHost.h"
#include "EntityCrossings.h"
#include "EntityKinds.h"
#include "2D/Geo2d.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Starting distance of an empty record, larger than a real candidate is expected to have; it also
// serves as the reach of the axis lines in SnapPoint, which run from -1e16 to 1e16.
constexpr double kFar = 1e16;

enum Kind { kNone = 30, kMiddle = 31, kCrossing = 32, kEnd = 33, kGrid = 34, kOnLine = 36 };

struct Candidate {
    double distance = kFar;
    Geo2dPoint point;
    int kind = kNone;
    CDR2D_Entity* pEntity = nullptr;
};

// The curves an entity or an auxiliary line crosses with.
struct Curves {
    const CDR2D_Entity* pEntity = nullptr;   // null for an auxiliary line
    std::vector<dbCurve> curves;
    // Entities compare by pointer. Auxiliary lines have no entity, so two of them are equal when
    // their first curves share the same data address, which holds only while that data stays in
    // place. Two empty records compare unequal.
    bool operator==(const Curves& other) const
    {
        return pEntity == other.pEntity && (pEntity || (!curves.empty() && !other.curves.empty() &&
                                                        curves[0].data == other.curves[0].data));
    }
};

Curves CurvesOf(CDR2D_Entity* pEntity)
{
    return Curves {pEntity, Geo2dCurvesOfEntity(pEntity)};
}

// The search of one SnapPoint: the best and near records, the pair of nearest curves and the best crossing.
class SnapSearch {
public:
    // The cursor position c is in drawing units, and mode holds the same bits as SnapPoint's
    // nMode. Candidates are fed in first and Choose is called last; the order of feeding matters
    // because ties are settled by who came first.
    SnapSearch(Geo2dPoint c, int mode) : m_c(c), m_mode(mode) {}

    // Keeps the smallest distance, and on a tie the earlier candidate. The callers pass the true
    // distance from the cursor to p.
    void Best(const Geo2dPoint& p, double d, int kind, CDR2D_Entity* pEntity)
    {
        if (d < m_best.distance) m_best = Candidate {d, p, kind, OnDrawLayer(pEntity)};
    }
    // Here d may be the distance to the curve rather than to p. A middle or an end also wins a
    // tie: an end at distance 5 replaces an on-line point already recorded at 5, while an on-line
    // point does not replace an end.
    void Near(const Geo2dPoint& p, double d, int kind, CDR2D_Entity* pEntity)
    {
        const bool tieWins = kind == kMiddle || kind == kEnd;
        if (d < m_near.distance || (tieWins && d == m_near.distance)) m_near = Candidate {d, p, kind, OnDrawLayer(pEntity)};
    }
    void Both(const Geo2dPoint& p, int kind, CDR2D_Entity* pEntity)
    {
        const double d = Geo2dDistanceXY(&p, &m_c);
        Best(p, d, kind, pEntity);
        Near(p, d, kind, pEntity);
    }
    // A distance of a curve: the pair of nearest curves, and with crossings the crossing of that pair.
    void Pair(Curves curves, double d)
    {
        // Keeps the two nearest distinct curves. With A at 5, B at 3 and C at 4, B displaces A
        // into second place and then C takes that place from A. A curve that comes again with a
        // smaller distance is updated without being demoted, so it is not paired with itself.
        if (d < m_nearest.second) {
            if (!(curves == m_nearest.first)) m_second = m_nearest;
            m_nearest = {std::move(curves), d};
        } else if (d < m_second.second && !(curves == m_nearest.first)) {
            m_second = {std::move(curves), d};
        } else {
            // The pair is unchanged, so its crossing need not be computed again.
            return;
        }
        if (!(m_mode & 0x100) || m_second.second >= kFar || m_nearest.first.curves.empty() || m_second.first.curves.empty())
            return;
        Geo2dPoint crossing;
        if (!Geo2dNearestCrossingOfCurves(m_nearest.first.curves, m_second.first.curves, m_c, &crossing)) {
            // Empties the second place so that a farther curve can still be tried: with the
            // nearest at 2 and a non-crossing partner at 4, a curve at 9 would otherwise be
            // refused.
            m_second = {Curves(), kFar};
            return;
        }
        const double dc = Geo2dDistanceXY(&crossing, &m_c);
        // The best crossing outlives the pair that gave it, so a later pair replaces it only with
        // a closer one. The entity stays null here and is filled in by Choose.
        if (dc < m_crossing.distance) m_crossing = Candidate {dc, crossing, kCrossing, nullptr};
    }

    // The choice among the records; false when nothing snapped.
    bool Choose(double t, Candidate* pChosen) const
    {
        // The aperture is a square window of half side t around the cursor, borders excluded.
        const auto within = [&](const Geo2dPoint& p) { return std::fabs(p.x - m_c.x) < t && std::fabs(p.y - m_c.y) < t; };
        // A crossing takes precedence over the best record even at equal distance.
        if ((m_mode & 0x100) && m_crossing.distance <= m_best.distance && within(m_crossing.point)) {
            *pChosen = m_crossing;
            pChosen->pEntity = OnDrawLayer(const_cast<CDR2D_Entity*>(m_nearest.first.pEntity));
            return true;
        }
        // A point inside the window is less than about 1.42·t away, so the 2·t limit does not cut
        // real candidates. It turns down the empty record, whose point (0, 0) would pass the
        // window test with the cursor near the origin.
        if (m_best.distance < 2 * t && within(m_best.point)) {
            *pChosen = m_best;
            return true;
        }
        // A middle is accepted outside the window when the curve itself is near. For a line from
        // (0, 0) to (100, 0), cursor (10, 1) and t = 3, the middle (50, 0) was recorded with
        // distance 1, below 6, and is chosen. Modes of exactly 0x100 or 0x101 do not use this
        // record.
        if (m_near.distance < 2 * t && m_mode != 0x100 && m_mode != 0x101 &&
            (((m_mode & 0x10) && m_near.kind == kMiddle) || within(m_near.point))) {
            *pChosen = m_near;
            return true;
        }
        return false;
    }

    const Geo2dPoint& C() const { return m_c; }
    double NearDistance() const { return m_near.distance; }

private:
    // An entity without a layer, or on a layer with a negative number, is withheld from the
    // result; its point can still be snapped to.
    static CDR2D_Entity* OnDrawLayer(CDR2D_Entity* pEntity)
    {
        return pEntity && pEntity->GetLayer() && pEntity->GetLayer()->GetNumber() >= 0 ? pEntity : nullptr;
    }

    Geo2dPoint m_c;
    int m_mode;
    Candidate m_best;
    Candidate m_near;
    Candidate m_crossing;
    std::pair<Curves, double> m_nearest {Curves(), kFar};
    std::pair<Curves, double> m_second {Curves(), kFar};
};

// The grid candidate along one axis: the nearer grid line and the offset to it, in double throughout.
void GridAxis(double value, double reference, double pitch, double* pLine, double* pOffset)
{
    const double d = value - reference;
    const double n = std::trunc(d / pitch);
    const double r = d - n * pitch;
    if (std::fabs(r) > pitch / 2) {
        if (r > 1e-6) {
            *pLine = reference + (n + 1) * pitch;
            *pOffset = pitch - r;
        } else {
            *pLine = reference + (n - 1) * pitch;
            *pOffset = pitch + r;
        }
    } else {
        *pLine = reference + n * pitch;
        *pOffset = r;
    }
}

// Rectangles that merely touch count as meeting. Both need left <= right and top <= bottom, so top
// is the smaller y.
bool Meets(const RECT& a, const RECT& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

LONG Widened(LONG side, double by)
{
    // The sum is clamped while still a double, because converting an out-of-range double to LONG
    // is undefined. The conversion drops the fraction; the extra unit that callers add to the
    // margin makes up for it.
    return LONG(std::clamp(double(side) + by, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

// Gathers candidates from the grid, the origin, the listed primitives and the auxiliary lines into
// one SnapSearch, then lets Choose decide. Returns 1 with the point, entity and kind filled in, or
// 0 with *pOut and *pKind untouched. ppEntity and pKind may be null; pOut may not. The entity can
// be null on success, as for a grid point.
int CDR2D_DisplayList::SnapPoint(int x, int y, int nMode, CDR2D_DisplayPoint* pOut, double dSheetWidth,
                                 double dSheetHeight, CDR2D_Entity** ppEntity, int* pKind) const
{
    if (ppEntity) *ppEntity = nullptr;
    const Dr2dSnapSettings settings = Dr2dHost::Current().GetSnapSettings();
    CDR2D_DisplayPoint cursor;
    ScreenToWorld(x, y, &cursor);
    const Geo2dPoint c {cursor.GetX(), cursor.GetY(), 0.0};
    // The aperture converted to drawing units, the unit of the distances below: an aperture of 8
    // with a matrix element of -0.5 gives 4.
    const double t = settings.aperture * std::fabs(m_worldMatrix.m[0]);
    SnapSearch search(c, nMode);

    // The pitch test also keeps GridAxis from dividing by zero.
    if ((nMode & 0x2) && settings.gridPitch > 1e-6) {
        double gx = 0, gy = 0, ox = 0, oy = 0;
        GridAxis(c.x, m_dGridX, settings.gridPitch, &gx, &ox);
        GridAxis(c.y, m_dGridY, settings.gridPitch, &gy, &oy);
        if (std::fabs(ox) < t && std::fabs(oy) < t) search.Best(Geo2dPoint {gx, gy, 0.0}, std::hypot(ox, oy), kGrid, nullptr);
    }
    // The drawing origin is offered on the strength of the settings alone, whatever nMode says,
    // and is reported with the grid's kind.
    if ((settings.targets & 0x400) && std::fabs(c.x) < t && std::fabs(c.y) < t)
        search.Best(Geo2dPoint {}, std::hypot(c.x, c.y), kGrid, nullptr);

    // Rounded outward with a spare unit, so that the integer box does not cut off anything within
    // t of the cursor.
    const RECT box {LONG(std::floor(c.x - t - 1)), LONG(std::floor(c.y - t - 1)), LONG(std::ceil(c.x + t + 1)),
                    LONG(std::ceil(c.y + t + 1))};
    for (const CDR2D_DisplayPrim* pPrim : m_prims.Order()) {
        CDR2D_Entity* pEntity = pPrim->GetEntity();
        if (!pEntity) continue;
        const int type = pEntity->GetType();
        if (type == DR2D_TYPE_GROUP || type == DR2D_TYPE_DIMENSION) continue;
        const RECT& r = *pPrim->GetRect();
        const RECT widened {Widened(r.left, -t - 1), Widened(r.top, -t - 1), Widened(r.right, t + 1), Widened(r.bottom, t + 1)};
        // A cheap rejection before the distance work. It also means that only curves whose
        // rectangle comes near the cursor take part in the crossing search.
        if (!Meets(widened, box)) continue;
        const CDR2D_DisplayPointArray& points = *pPrim->GetPoints();
        const auto point = [&points](int i) { return Geo2dPoint {points[i].GetX(), points[i].GetY(), 0.0}; };
        const bool curveKind = type == DR2D_TYPE_LINE || type == DR2D_TYPE_ARC || type == DR2D_TYPE_CURVE ||
                               type == DR2D_TYPE_ELLIPSE;
        if (curveKind && (nMode & (0x4 | 0x10 | 0x100 | 0x200))) {
            Geo2dPoint nearest;
            const double d = pEntity->GetDistance(c.x, c.y, &nearest.x, &nearest.y);
            search.Pair(CurvesOf(pEntity), d);
            // Entered before the ends and middles, so that one of those at the same distance
            // replaces it.
            if (nMode & 0x200) search.Near(nearest, d, kOnLine, pEntity);
            Geo2dPoint start, end;
            if ((nMode & 0x4) && pEntity->GetStartPoint(&start) && pEntity->GetEndPoint(&end)) {
                search.Both(start, kEnd, pEntity);
                search.Both(end, kEnd, pEntity);
            }
            // Must follow the ends, since it compares with what they left in the near record; at
            // equal distance the middle wins. The distance recorded is that to the line, which
            // lets the cursor pick the middle from anywhere along it.
            if ((nMode & 0x10) && type == DR2D_TYPE_LINE && !(nMode & 0x200) && d <= search.NearDistance()) {
                const Geo2dPoint a = point(0), b = point(1);
                search.Near(Geo2dPoint {(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0}, d, kMiddle, pEntity);
            }
            // The point offered is the mean of the first two display points. It enters the near
            // record with both the curve's distance and its own, so the smaller counts: near the
            // curve or near the centre, either one brings it up.
            if ((nMode & 0x10) && (type == DR2D_TYPE_ARC || type == DR2D_TYPE_ELLIPSE) && points.GetSize() >= 2) {
                const Geo2dPoint a = point(0), b = point(1);
                const Geo2dPoint centre {(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
                const double dc = Geo2dDistanceXY(&centre, &c);
                search.Best(centre, dc, kMiddle, pEntity);
                if (!(nMode & 0x200)) {
                    search.Near(centre, d, kMiddle, pEntity);
                    search.Near(centre, dc, kMiddle, pEntity);
                }
            }
            continue;
        }
        switch (type) {
        case DR2D_TYPE_POINT:
            if ((nMode & 0x200) && points.GetSize() > 0) search.Both(point(0), kEnd, pEntity);
            break;
        case DR2D_TYPE_TEXT: {
            CDR2D_DisplayPointArray features;
            pEntity->GetFeaturePoints(&features);
            if (nMode & 0x4)
                for (int i = 0; i < features.GetSize(); ++i)
                    search.Both(Geo2dPoint {features[i].GetX(), features[i].GetY(), 0.0}, kEnd, pEntity);
            // The mean of the first four feature points: (0, 0), (8, 0), (8, 4) and (0, 4) give
            // (4, 2). It goes to the best record alone, so the cursor has to be within the window
            // around it.
            if ((nMode & 0x10) && features.GetSize() >= 4) {
                Geo2dPoint mean;
                for (int i = 0; i < 4; ++i) {
                    mean.x += features[i].GetX() / 4;
                    mean.y += features[i].GetY() / 4;
                }
                search.Best(mean, Geo2dDistanceXY(&mean, &c), kMiddle, pEntity);
            }
            break;
        }
        case DR2D_TYPE_SOLID:
            if ((nMode & 0x4) && points.GetSize() > 0) {
                // Only the vertex nearest to the cursor is offered; on a tie the lower index
                // stays.
                int nearest = 0;
                for (int i = 1; i < points.GetSize(); ++i) {
                    const Geo2dPoint a = point(i), b = point(nearest);
                    if (Geo2dDistanceXY(&a, &c) < Geo2dDistanceXY(&b, &c)) nearest = i;
                }
                search.Both(point(nearest), kEnd, pEntity);
            }
            break;
        default: break;
        }
    }

    // The lines through the grid origin and the sheet edges; their curves live as long as the search.
    std::vector<dbCvLine> auxiliary;
    // At most six lines are added, so the vector does not reallocate. The curves held by the
    // search refer to its elements, and their addresses tell auxiliary lines apart; growth would
    // break both.
    auxiliary.reserve(6);
    if (nMode & (0x4 | 0x100 | 0x200)) {
        struct Aux {
            bool on;
            Geo2dPoint a, b;
        };
        const bool axes = (settings.targets & 0x800) && settings.scaleDisp;
        const bool sheet = (settings.targets & 0x1000) && settings.sheetDisp;
        const double W = dSheetWidth, H = dSheetHeight;
        // Two axis lines through the grid origin, then the four sheet edges in a closed round from
        // (0, 0), each starting where the previous one ends.
        Aux lines[6] = {
            {axes, {m_dOriginX, -kFar, 0}, {m_dOriginX, kFar, 0}}, {axes, {-kFar, m_dOriginY, 0}, {kFar, m_dOriginY, 0}},
            {sheet, {0, 0, 0}, {W, 0, 0}}, {sheet, {W, 0, 0}, {W, H, 0}}, {sheet, {W, H, 0}, {0, H, 0}},
            {sheet, {0, H, 0}, {0, 0, 0}},
        };
        for (Aux& line : lines) {
            if (!line.on) continue;
            double param = 0.0, d = 0.0;
            if (!Geo2dSegmentDistance(line.a, line.b, c, &param, &d)) continue;
            Geo2dPoint nearest;
            Geo2dSegmentPosition(line.a, line.b, param, &nearest);
            auxiliary.push_back(dbCvLine {{line.a.x, line.a.y, 0}, {line.b.x, line.b.y, 0}});
            search.Pair(Curves {nullptr, {Geo2dCurveOver(dbCurveLine, &auxiliary.back())}}, d);
            if (nMode & 0x200) search.Near(nearest, d, kOnLine, nullptr);
            if (nMode & 0x4) {
                // For sheet edges these are the corners, each offered by two edges without effect
                // on the result. The axis ends lie about 1e16 away and fail the distance limits in
                // Choose.
                search.Both(line.a, kEnd, nullptr);
                search.Both(line.b, kEnd, nullptr);
            }
        }
    }

    Candidate chosen;
    if (!search.Choose(t, &chosen)) return 0;
    pOut->Set(chosen.point.x, chosen.point.y);
    if (ppEntity) *ppEntity = chosen.pEntity;
    if (pKind) *pKind = chosen.kind;
    return 1;
}

// Writes *pOut in every case: the nearest point on the winner, or the cursor's drawing position
// when nothing is picked. pOut must therefore be valid.
CDR2D_Entity* CDR2D_DisplayList::PickNearestEntity(int x, int y, CDR2D_DisplayPoint* pOut, int nLayerKind) const
{
    ScreenToWorld(x, y, pOut);
    if (m_prims.IsEmpty()) return nullptr;
    const double cx = pOut->GetX(), cy = pOut->GetY();
    CDR2D_Entity* pWinner = nullptr;
    double best = kFar, nx = cx, ny = cy;
    for (const CDR2D_DisplayPrim* pPrim : m_prims.Order()) {
        CDR2D_Entity* pEntity = pPrim->GetEntity();
        const CDR2D_Layer* pLayer = pEntity ? pEntity->GetLayer() : nullptr;
        if (!pLayer || !pLayer->IsVisible() || !Meets(*pPrim->GetRect(), m_rcVisible)) continue;
        // Kind 1 leaves out guide layers, kind 2 keeps nothing else, and other values accept both.
        if ((nLayerKind == 1 && pLayer->IsGuideLayer()) || (nLayerKind == 2 && !pLayer->IsGuideLayer())) continue;
        double px = 0, py = 0;
        const double d = pEntity->GetDistance(cx, cy, &px, &py);
        // On equal distances the primitive earlier in the list's order wins.
        if (d < best) {
            best = d;
            pWinner = pEntity;
            nx = px;
            ny = py;
        }
    }
    const Dr2dSnapSettings settings = Dr2dHost::Current().GetSnapSettings();
    // Testing the aperture once at the end is enough: if the nearest entity is too far, so are the
    // others. A distance equal to the aperture still counts.
    if (!pWinner || best > settings.aperture * std::fabs(m_worldMatrix.m[0])) return nullptr;
    pOut->Set(nx, ny);
    return pWinner;
}

namespace {

bool IsAnnotation(const CDR2D_Entity* pEntity)
{
    const int type = pEntity->GetType();
    return type == DR2D_TYPE_DIMENSION || type == DR2D_TYPE_LEADER || type == DR2D_TYPE_BALLOON;
}

// Climbs the chain of owner groups and returns the entity itself when it has none. The chain must
// not contain a cycle, or the loop would not end.
CDR2D_Entity* TopmostOwner(CDR2D_Entity* pEntity)
{
    CDR2D_Entity* pTop = pEntity;
    while (pTop->GetOwnerGroup()) pTop = pTop->GetOwnerGroup();
    return pTop;
}

}  // namespace

// Appends to found without clearing it, and entities already there are not added again. Returns 0
// only for an empty list; 1 does not mean that something was found.
int CDR2D_DisplayList::CollectInRectangle(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b, int nFlags,
                                          int nTestMode, std::vector<CDR2D_Entity*>& found, int nLayerKind) const
{
    if (m_prims.IsEmpty()) return 0;
    for (const CDR2D_DisplayPrim* pPrim : m_prims.Order()) {
        CDR2D_Entity* pEntity = pPrim->GetEntity();
        const CDR2D_Layer* pLayer = pEntity ? pEntity->GetLayer() : nullptr;
        if (!pLayer || !pLayer->IsVisible()) continue;
        if ((nLayerKind == 1 && pLayer->IsGuideLayer()) || (nLayerKind == 2 && !pLayer->IsGuideLayer())) continue;
        // Flag 0x20 keeps annotations only. Their members are dropped by their own type, and the
        // annotation is found through its own primitive.
        if ((nFlags & 0x20) && !IsAnnotation(pEntity)) continue;
        // Without flags the group itself is passed over and its members are reported one by one.
        if (nFlags == 0 && pEntity->GetType() == DR2D_TYPE_GROUP) continue;
        if ((nFlags & 0x04) && IsAnnotation(pEntity)) continue;
        CDR2D_Entity* pItem = pEntity;
        if (pEntity->GetOwnerGroup()) {
            CDR2D_Entity* pTop = TopmostOwner(pEntity);
            // A member whose topmost owner is an annotation stands for that annotation, unless
            // 0x04 excludes annotations. For other members 0x01 skips them, and is tested before
            // 0x02, which reports the topmost owner instead. With neither flag the member stands
            // for itself.
            if (!(nFlags & 0x04) && IsAnnotation(pTop)) {
                pItem = pTop;
            } else if (nFlags & 0x01) {
                continue;
            } else if (nFlags & 0x02) {
                pItem = pTop;
            }
        }
        // Several members can lead to the same owner, which must be listed once.
        if (std::find(found.begin(), found.end(), pItem) != found.end()) continue;
        const CDR2D_DisplayPrim* pItemPrim = pItem->GetDisplayPrim();
        if (!pItemPrim) continue;
        // The test uses the primitive of the reported item, so for a promoted member the owner's
        // extent decides, not the member's.
        const int r = pItemPrim->TestRectangle(a, b);
        // Mode 1 takes items wholly inside, mode -1 also those that cross the border; another mode
        // adds nothing.
        if ((nTestMode == 1 && r == 1) || (nTestMode == -1 && r != 0)) found.push_back(pItem);
    }
    return 1;
}

// Returns 0 for outside, 1 for wholly inside and 2 for crossing the border. The corners are not
// sorted: a must be the lower left and b the upper right. m_bounds holds min x, max x, min y, max
// y.
int CDR2D_DisplayPrim::TestRectangle(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b) const
{
    const double left = a.GetX(), bottom = a.GetY(), right = b.GetX(), top = b.GetY();
    if (m_bounds[1] < left || m_bounds[0] > right || m_bounds[3] < bottom || m_bounds[2] > top) return 0;
    if (m_bounds[0] >= left && m_bounds[1] <= right && m_bounds[2] >= bottom && m_bounds[3] <= top) return 1;
    if (!m_pEntity || m_pEntity->GetType() == DR2D_TYPE_POINT) return 0;
    // The outline crosses the border when a piece of it lies inside or meets a side.
    CDR2D_DisplayPointArray outline;
    // The display points stand in when the entity supplies no outline of its own.
    if (!m_pEntity->GetEndPoints(&outline) || outline.GetSize() == 0) outline = m_points;
    const auto inside = [&](const CDR2D_DisplayPoint& p) {
        return p.GetX() >= left && p.GetX() <= right && p.GetY() >= bottom && p.GetY() <= top;
    };
    const Geo2dPoint corners[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
    // Each point is tested, then the piece from its predecessor. The outline is taken as open: no
    // piece joins the last point to the first.
    for (int i = 0; i < outline.GetSize(); ++i) {
        if (inside(outline[i])) return 2;
        if (i == 0) continue;
        const Geo2dPoint p {outline[i - 1].GetX(), outline[i - 1].GetY(), 0}, q {outline[i].GetX(), outline[i].GetY(), 0};
        for (int side = 0; side < 4; ++side) {
            Geo2dPoint meeting;
            // Catches a piece that passes through with both ends outside, such as (-5, 5) to (15,
            // 5) across a rectangle from (0, 0) to (10, 10). The modulo pairs the last corner with
            // the first to close the border.
            if (Geo2dIntersectSegments(p, q, corners[side], corners[(side + 1) % 4], &meeting)) return 2;
        }
    }
    // Overlapping bounds are not enough: a rectangle lying in the empty interior of a large circle
    // ends here.
    return 0;
}
