#include "GuideLines.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "2D/Geo2d.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kEndless = 1e10;
constexpr double kPi = std::numbers::pi;

// Adds the entity as a guide entity of the open step; false (the entity deleted) when the store refuses it.
bool AddGuide(CDr2dDoc& doc, std::unique_ptr<CDR2D_Entity> pEntity, CDR2D_DisplayList* pList, CObList& made)
{
    if (!pEntity->AddToKernel(&doc.GetKernel(), 0)) return false;
    CDR2D_Entity* pAdded = pEntity.release();
    if (pList) pAdded->AddToDisplayList(pList);
    if (pAdded->GetDisplayPrim()) made.AddTail(pAdded->GetDisplayPrim());
    return true;
}

// The endless line through the two points, in the direction from the first to the second.
bool AddEndlessLine(CDr2dDoc& doc, Geo2dPoint a, Geo2dPoint b, CDR2D_DisplayList* pList, CObList& made)
{
    CDR2D_Layer* pLayer = doc.GetKernel().GetCurrentGuideLayer();
    if (!pLayer || Geo2dSamePoint(&a, &b)) return false;
    Geo2dClipLine(&a, &b, -kEndless, kEndless, kEndless, -kEndless, 1);
    auto pLine = std::make_unique<CDR2D_Line>(pLayer);
    pLine->Set(&a, &b, g_cDr2dObj.m_nGuidePenType, g_cDr2dObj.m_nGuidePenWidth);
    return AddGuide(doc, std::move(pLine), pList, made);
}

bool AddAxisLine(CDr2dDoc& doc, bool bHorizontal, const Geo2dPoint& point, CDR2D_DisplayList* pList, CObList& made)
{
    CDR2D_Layer* pLayer = doc.GetKernel().GetCurrentGuideLayer();
    if (!pLayer) return false;
    const Geo2dPoint a = bHorizontal ? Geo2dPoint {-kEndless, point.y, 0} : Geo2dPoint {point.x, -kEndless, 0};
    const Geo2dPoint b = bHorizontal ? Geo2dPoint {kEndless, point.y, 0} : Geo2dPoint {point.x, kEndless, 0};
    auto pLine = std::make_unique<CDR2D_Line>(pLayer);
    pLine->Set(&a, &b, g_cDr2dObj.m_nGuidePenType, g_cDr2dObj.m_nGuidePenWidth);
    return AddGuide(doc, std::move(pLine), pList, made);
}

CObList* NullWhenEmpty(std::unique_ptr<CObList> pMade)
{
    return pMade->IsEmpty() ? nullptr : pMade.release();
}

// The multiples k of the pitch from the base that fall within [low, high].
void ShownMultiples(double base, double pitch, double low, double high, long long* pFirst, long long* pLast)
{
    *pFirst = static_cast<long long>(std::ceil((low - base) / pitch));
    *pLast = static_cast<long long>(std::floor((high - base) / pitch));
}

double ClampedCount(double first, double last)
{
    return last >= first ? last - first + 1 : 0;
}

// Lines at base + k pitch through the shown multiples: upwards from the base, then downwards.
bool AddPitchFamily(CDr2dDoc& doc, bool bHorizontal, const Geo2dPoint& base, double pitch, double low, double high,
                    CDR2D_DisplayList* pList, CObList& made)
{
    const double b = bHorizontal ? base.y : base.x;
    long long first = 0, last = 0;
    ShownMultiples(b, pitch, low, high, &first, &last);
    const auto add = [&](long long k) {
        Geo2dPoint p = base;
        (bHorizontal ? p.y : p.x) = b + double(k) * pitch;
        return AddAxisLine(doc, bHorizontal, p, pList, made);
    };
    for (long long k = std::max(0LL, first); k <= last; ++k)
        if (!add(k)) return false;
    for (long long k = std::min(-1LL, last); k >= first; --k)
        if (!add(k)) return false;
    return true;
}

// The two corners of the area ahead of and behind the direction.
void AreaCorners(double angle, const GuideArea& area, Geo2dPoint* pAhead, Geo2dPoint* pBehind)
{
    if (angle < kPi / 2) {
        *pAhead = {area.xmax, area.ymax, 0};
        *pBehind = {area.xmin, area.ymin, 0};
    } else if (angle < kPi) {
        *pAhead = {area.xmin, area.ymax, 0};
        *pBehind = {area.xmax, area.ymin, 0};
    } else if (angle < 3 * kPi / 2) {
        *pAhead = {area.xmin, area.ymin, 0};
        *pBehind = {area.xmax, area.ymax, 0};
    } else {
        *pAhead = {area.xmax, area.ymin, 0};
        *pBehind = {area.xmin, area.ymax, 0};
    }
}

struct ParallelSteps {
    Geo2dPoint p1, p2, v;
    long long ahead = 0;
    long long behind = 0;
};

bool ParallelStepsOf(const std::vector<Geo2dPoint>& points, const GuideArea& area, ParallelSteps* pSteps)
{
    if (points.size() < 3 || Geo2dSamePoint(&points[0], &points[1])) return false;
    ParallelSteps& s = *pSteps;
    s.p1 = points[0];
    s.p2 = points[1];
    s.v = points[2];
    const Geo2dPoint e {s.p1.x + s.v.x, s.p1.y + s.v.y, 0};
    Geo2dPoint h = s.p1;
    Geo2dProjectOnLine(e, s.p1, s.p2, &h);
    const double m = Geo2dDistance(&h, &e);
    if (m < 1e-6) return false;
    Geo2dPoint ahead, behind;
    AreaCorners(Geo2dAngleOfLine(&h, &e), area, &ahead, &behind);
    double t = 0.0, d = 0.0;
    Geo2dSegmentDistance(s.p1, s.p2, ahead, &t, &d);
    const double ka = std::floor(d / m);
    Geo2dSegmentDistance(s.p1, s.p2, behind, &t, &d);
    const double kb = std::floor(d / m);
    if (ka + kb + 1 > double(kMostGuideLines)) {
        s.ahead = s.behind = kMostGuideLines;
        return true;
    }
    s.ahead = static_cast<long long>(ka);
    s.behind = static_cast<long long>(kb);
    return true;
}

std::unique_ptr<CObList> NewList()
{
    return std::make_unique<CObList>(10);
}

// The new primitives painted; the list is deleted.
int ShowMade(CDr2dView& view, CObList* pMade)
{
    if (!pMade) return 0;
    for (POSITION position = pMade->GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pMade->GetNext(position))) view.ShowAddedPrimitive(pPrim);
    delete pMade;
    return 1;
}

}  // namespace

GuideArea ShownArea(const CDR2D_DisplayList& list)
{
    double cx = 0, cy = 0, w = 0, h = 0;
    list.GetCenter(&cx, &cy);
    list.GetVisibleSize(&w, &h);
    return GuideArea {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

CObList* AddGuideAxisLines(CDr2dDoc& doc, UINT nId, const Geo2dPoint& point, CDR2D_DisplayList* pList)
{
    auto pMade = NewList();
    if (nId == 37533 || nId == 37535) {
        if (!AddAxisLine(doc, true, point, pList, *pMade)) return nullptr;
    }
    if (nId == 37534 || nId == 37535) AddAxisLine(doc, false, point, pList, *pMade);
    return NullWhenEmpty(std::move(pMade));
}

CObList* AddGuideLineThrough(CDr2dDoc& doc, UINT nId, const std::vector<Geo2dPoint>& points, CDR2D_DisplayList* pList)
{
    if (points.size() < 2 || Geo2dSamePoint(&points[0], &points[1])) return nullptr;
    auto pMade = NewList();
    Geo2dPoint a = points[0], b = points[1];
    if (nId == 37537) {
        const double direction = Geo2dAngleOfLine(&a, &b) + kPi / 2;
        const Geo2dPoint middle {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        a = middle;
        Geo2dPolarPoint(middle, direction, 1000.0, &b);
    }
    AddEndlessLine(doc, a, b, pList, *pMade);
    return NullWhenEmpty(std::move(pMade));
}

long long GuidePitchLineCount(UINT nId, const Geo2dPoint& base, const Geo2dPoint& pitch, const GuideArea& area)
{
    double total = 0;
    const double dx = std::fabs(pitch.x), dy = std::fabs(pitch.y);
    if (nId == 37540 || nId == 37542) {
        if (dy < 1e-6) return -1;
        total += ClampedCount(std::ceil((area.ymin - base.y) / dy), std::floor((area.ymax - base.y) / dy));
    }
    if (nId == 37541 || nId == 37542) {
        if (dx < 1e-6) return -1;
        total += ClampedCount(std::ceil((area.xmin - base.x) / dx), std::floor((area.xmax - base.x) / dx));
    }
    return total > 1e15 ? static_cast<long long>(1e15) : static_cast<long long>(total);
}

CObList* AddGuidePitchLines(CDr2dDoc& doc, UINT nId, const std::vector<Geo2dPoint>& points, CDR2D_DisplayList* pList)
{
    if (points.size() < 2 || !pList || !doc.GetKernel().GetCurrentGuideLayer()) return nullptr;
    const GuideArea area = ShownArea(*pList);
    const long long count = GuidePitchLineCount(nId, points[0], points[1], area);
    if (count < 0 || count > kMostGuideLines) return nullptr;
    auto pMade = NewList();
    const double dx = std::fabs(points[1].x), dy = std::fabs(points[1].y);
    bool bGoOn = true;
    if (nId == 37540 || nId == 37542)
        bGoOn = AddPitchFamily(doc, true, points[0], dy, area.ymin, area.ymax, pList, *pMade);
    if (bGoOn && (nId == 37541 || nId == 37542))
        AddPitchFamily(doc, false, points[0], dx, area.xmin, area.xmax, pList, *pMade);
    return pMade.release();
}

long long GuideParallelCount(const std::vector<Geo2dPoint>& points, const GuideArea& area)
{
    ParallelSteps steps;
    if (!ParallelStepsOf(points, area, &steps)) return -1;
    return steps.ahead + steps.behind + 1;
}

CObList* AddGuideParallels(CDr2dDoc& doc, const std::vector<Geo2dPoint>& points, CDR2D_DisplayList* pList)
{
    ParallelSteps s;
    if (!pList || !ParallelStepsOf(points, ShownArea(*pList), &s)) return nullptr;
    if (s.ahead + s.behind + 1 > kMostGuideLines) return nullptr;
    auto pMade = NewList();
    const auto add = [&](long long k) {
        const Geo2dPoint a {s.p1.x + double(k) * s.v.x, s.p1.y + double(k) * s.v.y, 0};
        const Geo2dPoint b {s.p2.x + double(k) * s.v.x, s.p2.y + double(k) * s.v.y, 0};
        return AddEndlessLine(doc, a, b, pList, *pMade);
    };
    bool bGoOn = true;
    for (long long k = 0; k <= s.ahead && bGoOn; ++k) bGoOn = add(k);
    for (long long k = 1; k <= s.behind && bGoOn; ++k) bGoOn = add(-k);
    return NullWhenEmpty(std::move(pMade));
}

CObList* AddGuideDivisions(CDr2dDoc& doc, const std::vector<Geo2dPoint>& points, int nCount, CDR2D_DisplayList* pList)
{
    if (points.size() < 2 || nCount < 2 || nCount > kMostGuideLines + 1 || Geo2dSamePoint(&points[0], &points[1]))
        return nullptr;
    auto pMade = NewList();
    const double step = Geo2dDistance(&points[0], &points[1]) / nCount;
    const double angle = Geo2dAngleOfLine(&points[0], &points[1]);
    for (int i = 1; i < nCount; ++i) {
        Geo2dPoint q, r;
        Geo2dPolarPoint(points[0], angle, i * step, &q);
        Geo2dPolarPoint(q, angle + kPi / 2, 1000.0, &r);
        if (!AddEndlessLine(doc, q, r, pList, *pMade)) break;
    }
    return NullWhenEmpty(std::move(pMade));
}

CObList* AddGuideCircle(CDr2dDoc& doc, const Geo2dPoint& centre, double radius, CDR2D_DisplayList* pList)
{
    CDR2D_Layer* pLayer = doc.GetKernel().GetCurrentGuideLayer();
    if (!pLayer || !(radius > 0)) return nullptr;
    auto pMade = NewList();
    const Geo2dPoint start {centre.x + radius, centre.y, 0};
    auto pCircle = std::make_unique<CDR2D_Arc>(pLayer);
    pCircle->Set(&centre, &start, &start, g_cDr2dObj.m_nGuidePenType, g_cDr2dObj.m_nGuidePenWidth);
    AddGuide(doc, std::move(pCircle), pList, *pMade);
    return NullWhenEmpty(std::move(pMade));
}

CObList* AddGuideRays(CDr2dDoc& doc, const Geo2dPoint& centre, double startAngle, double endAngle, int nCount,
                      CDR2D_DisplayList* pList)
{
    if (nCount < 2 || nCount > kMostGuideLines + 1) return nullptr;
    auto pMade = NewList();
    Geo2dPoint r0;
    Geo2dPolarPoint(centre, startAngle, 1000.0, &r0);
    double sweep = endAngle >= startAngle ? endAngle - startAngle : endAngle + 2 * kPi - startAngle;
    if (std::fabs(sweep) < 1e-6) sweep = 2 * kPi;
    const double step = sweep / nCount;
    const Geo2dVector axis {0, 0, 1};
    for (int i = 1; i < nCount; ++i) {
        Geo2dPoint r = r0;
        Geo2dRotatePoint(&centre, &axis, i * step, &r);
        if (!AddEndlessLine(doc, centre, r, pList, *pMade)) break;
    }
    return NullWhenEmpty(std::move(pMade));
}

int GuideLinesOperation(CDr2dView& view, UINT nId, const std::vector<CDR2D_DisplayPoint>& displayPoints, int nCount)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc) return 0;
    std::vector<Geo2dPoint> points;
    for (const CDR2D_DisplayPoint& point : displayPoints) {
        Geo2dPoint p;
        Geo2dFromDisplayPoint(p, point);
        points.push_back(p);
    }
    CDR2D_DisplayList* pList = &view.GetDisplayList();
    pDoc->BeginOperation(nId);
    CObList* pMade = nullptr;
    if (nId >= 37533 && nId <= 37535 && !points.empty())
        pMade = AddGuideAxisLines(*pDoc, nId, points[0], pList);
    else if (nId == 37536 || nId == 37537 || nId == 37539)
        pMade = AddGuideLineThrough(*pDoc, nId, points, pList);
    else if (nId >= 37540 && nId <= 37542)
        pMade = AddGuidePitchLines(*pDoc, nId, points, pList);
    else if (nId == 37543)
        pMade = AddGuideParallels(*pDoc, points, pList);
    else if (nId == 37544)
        pMade = AddGuideDivisions(*pDoc, points, nCount, pList);
    pDoc->EndOperation();
    return ShowMade(view, pMade);
}

int GuideCircleOperation(CDr2dView& view, UINT nId, const CDR2D_DisplayPoint& centre, double radius)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc) return 0;
    Geo2dPoint c;
    Geo2dFromDisplayPoint(c, centre);
    pDoc->BeginOperation(nId);
    CObList* pMade = AddGuideCircle(*pDoc, c, radius, &view.GetDisplayList());
    pDoc->EndOperation();
    return ShowMade(view, pMade);
}

int GuideRaysOperation(CDr2dView& view, UINT nId, const CDR2D_DisplayPoint& centre, double startAngle,
                       double endAngle, int nCount)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc) return 0;
    Geo2dPoint c;
    Geo2dFromDisplayPoint(c, centre);
    pDoc->BeginOperation(nId);
    CObList* pMade = AddGuideRays(*pDoc, c, startAngle, endAngle, nCount, &view.GetDisplayList());
    pDoc->EndOperation();
    return ShowMade(view, pMade);
}

int EraseGuidesOperation(CDr2dView& view, UINT nId, const CObList& prims)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc) return 0;
    std::vector<CDR2D_DisplayPrim*> erased;
    pDoc->BeginOperation(nId);
    for (POSITION position = prims.GetHeadPosition(); position;) {
        auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(prims.GetNext(position));
        CDR2D_Entity* pEntity = pPrim ? pPrim->GetEntity() : nullptr;
        if (!pEntity || !pEntity->IsLive() || !pEntity->IsOnGuideLayer()) continue;
        pDoc->EraseEntity(pEntity, &view.GetDisplayList());
        erased.push_back(pPrim);
    }
    pDoc->EndOperation();
    for (CDR2D_DisplayPrim* pPrim : erased) view.RedrawEntity(pPrim);
    return erased.empty() ? 0 : 1;
}

int SetGridOrigin(CDr2dView& view, const CDR2D_DisplayPoint& point)
{
    view.GetDisplayList().SetGridOrigin(point.GetX(), point.GetY());
    if (view.GetSafeHwnd()) view.Invalidate(FALSE);
    return 1;
}
