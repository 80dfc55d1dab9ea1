// The overlap clean-up: of two equal lines or arcs one is erased, a line or arc lying within another is erased,
// and lines on one line or arcs on one circle that overlap become one piece. A group that the clean-up empties
// leaves the drawing in the same undo step.
#include "2D/CDr2dDoc.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "Collections.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kLineCurve = 16;
constexpr int kArcCurve = 32;

bool Comparable(CDR2D_Entity* pS, CDR2D_Entity* pO, int nFlags)
{
    if (pS->GetType() != pO->GetType()) return false;
    if ((nFlags & 1) && pS->GetLayer() != pO->GetLayer()) return false;
    if ((nFlags & 2) && pS->GetCurveAttribute() != pO->GetCurveAttribute()) return false;
    if ((nFlags & 4) && pS->GetPenWidth() != pO->GetPenWidth()) return false;
    return pO->GetCurve() != nullptr;
}

// Whether the boxes of two lines or arcs (an arc by its whole circle) meet within the tolerance; curves whose
// boxes lie apart can be neither the same nor joined, so the comparison stops there without the kit.
bool BoxesMeet(const dbCurve* pA, const dbCurve* pB)
{
    const auto box = [](const dbCurve* pCurve, double out[4]) {
        if (pCurve->kind == kLineCurve) {
            const auto& line = *static_cast<const dbCvLine*>(pCurve->data);
            out[0] = std::min(line.start[0], line.end[0]);
            out[1] = std::max(line.start[0], line.end[0]);
            out[2] = std::min(line.start[1], line.end[1]);
            out[3] = std::max(line.start[1], line.end[1]);
            return true;
        }
        if (pCurve->kind == kArcCurve) {
            const auto& arc = *static_cast<const dbCvArc*>(pCurve->data);
            out[0] = arc.centre[0] - arc.radius;
            out[1] = arc.centre[0] + arc.radius;
            out[2] = arc.centre[1] - arc.radius;
            out[3] = arc.centre[1] + arc.radius;
            return true;
        }
        return false;
    };
    double a[4], b[4];
    if (!box(pA, a) || !box(pB, b)) return true;
    constexpr double kMargin = 1e-6;
    return a[0] <= b[1] + kMargin && b[0] <= a[1] + kMargin && a[2] <= b[3] + kMargin && b[2] <= a[3] + kMargin;
}

Geo2dPoint Start(const dbCurve* pCurve)
{
    return pCurve->kind == kLineCurve ? Geo2dFromArray(static_cast<const dbCvLine*>(pCurve->data)->start)
                                      : Geo2dFromArray(static_cast<const dbCvArc*>(pCurve->data)->start);
}

Geo2dPoint End(const dbCurve* pCurve)
{
    return pCurve->kind == kLineCurve ? Geo2dFromArray(static_cast<const dbCvLine*>(pCurve->data)->end)
                                      : Geo2dFromArray(static_cast<const dbCvArc*>(pCurve->data)->end);
}

bool IsFullCircle(const dbCurve* pCurve)
{
    const Geo2dPoint start = Start(pCurve), end = End(pCurve);
    return pCurve->bound == 0 || Geo2dSamePoint(&start, &end);
}

bool OnOneCircle(const dbCvArc& s, const dbCvArc& o)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(s.centre[i] - o.centre[i]) > 1e-6) return false;
    return std::fabs(s.radius - o.radius) <= dbEps;
}

// What joining two arcs of one circle comes to.
enum class ArcJoin { apart, oInsideS, sInsideO, joined };

// The join of S (a to b) and O (c to d) counter-clockwise; the joined arc's start and end points.
ArcJoin JoinArcs(const dbCvArc& s, const dbCvArc& o, Geo2dPoint* pStart, Geo2dPoint* pEnd)
{
    const Geo2dPoint centre = Geo2dFromArray(s.centre);
    const Geo2dPoint sStart = Geo2dFromArray(s.start), sEnd = Geo2dFromArray(s.end);
    const Geo2dPoint oStart = Geo2dFromArray(o.start), oEnd = Geo2dFromArray(o.end);
    double a = Geo2dAngleOfLine(&centre, &sStart), b = Geo2dAngleOfLine(&centre, &sEnd);
    double c = Geo2dAngleOfLine(&centre, &oStart), d = Geo2dAngleOfLine(&centre, &oEnd);
    if (a > b) a -= kTwoPi;
    if (d < c) c -= kTwoPi;
    if (a > c) {
        a -= kTwoPi;
        b -= kTwoPi;
    }
    const double aTurn = a + kTwoPi;
    if (c > b) {
        if (d < aTurn) return ArcJoin::apart;
        if (d > b + kTwoPi) return ArcJoin::sInsideO;
        *pStart = oStart;
        *pEnd = sEnd;
        return ArcJoin::joined;
    }
    if (d > aTurn) {
        *pStart = *pEnd = sStart;
        return ArcJoin::joined;
    }
    if (d <= b) return ArcJoin::oInsideS;
    *pStart = sStart;
    *pEnd = oEnd;
    return ArcJoin::joined;
}

class OverlapRun {
public:
    OverlapRun(CDr2dDoc& doc, CDR2D_DisplayList* pList, int nFlags) : m_doc(doc), m_pList(pList), m_nFlags(nFlags) {}

    void Run(std::vector<CDR2D_Entity*> work)
    {
        m_work = std::move(work);
        while (!m_work.empty()) {
            CDR2D_Entity* pS = m_work.front();
            m_work.erase(m_work.begin());
            if (pS->GetCurve()) Compare(pS);
        }
    }

private:
    // S against every entity left in the work list; a joined piece becomes S and starts again from the head.
    void Compare(CDR2D_Entity* pS)
    {
        std::size_t i = 0;
        while (i < m_work.size()) {
            CDR2D_Entity* pO = m_work[i];
            if (!Comparable(pS, pO, m_nFlags)) {
                ++i;
                continue;
            }
            const dbCurve* pSc = pS->GetCurve();
            const dbCurve* pOc = pO->GetCurve();
            if (!BoxesMeet(pSc, pOc)) {
                ++i;
                continue;
            }
            if (Geo2dSameCurve(pSc, pOc)) {
                if (pS->GetCurveAttribute() != 0) {
                    Erase(pS);
                    return;
                }
                TakeAndErase(i);
                continue;
            }
            CDR2D_Entity* pJoined = nullptr;
            if (pSc->kind == kLineCurve && pOc->kind == kLineCurve) {
                const Geo2dPoint sa = Start(pSc), sb = End(pSc), oa = Start(pOc), ob = End(pOc);
                if (!Geo2dSameLine(sa, sb, oa, ob)) {
                    ++i;
                    continue;
                }
                if (Geo2dSegmentInSegment(sa, sb, oa, ob)) {
                    TakeAndErase(i);
                    continue;
                }
                if (Geo2dSegmentInSegment(oa, ob, sa, sb)) {
                    Erase(pS);
                    return;
                }
                Geo2dPoint joined[2] = {oa, ob};
                if (!Geo2dMergeCollinearSegments(sa, sb, joined)) {
                    ++i;
                    continue;
                }
                const int oPen = pO->GetCurveAttribute();
                CDR2D_Entity* pModel = oPen != 0 && oPen != pS->GetCurveAttribute() ? pS : pO;
                pJoined = pModel->Clone();
                if (!pJoined) {
                    ++i;
                    continue;
                }
                pJoined->SetStartPoint(&joined[0], 0);
                pJoined->SetEndPoint(&joined[1], 0);
            } else if (pSc->kind == kArcCurve && pOc->kind == kArcCurve) {
                const auto& s = *static_cast<const dbCvArc*>(pSc->data);
                const auto& o = *static_cast<const dbCvArc*>(pOc->data);
                if (!OnOneCircle(s, o)) {
                    ++i;
                    continue;
                }
                if (IsFullCircle(pSc)) {
                    TakeAndErase(i);
                    continue;
                }
                if (IsFullCircle(pOc)) {
                    Erase(pS);
                    return;
                }
                Geo2dPoint start, end;
                const ArcJoin join = JoinArcs(s, o, &start, &end);
                if (join == ArcJoin::apart) {
                    ++i;
                    continue;
                }
                if (join == ArcJoin::oInsideS) {
                    TakeAndErase(i);
                    continue;
                }
                if (join == ArcJoin::sInsideO) {
                    Erase(pS);
                    return;
                }
                pJoined = (pS->GetCurveAttribute() != 0 ? pO : pS)->Clone();
                if (!pJoined) {
                    ++i;
                    continue;
                }
                pJoined->SetStartPoint(&start, 0);
                pJoined->SetEndPoint(&end, 0);
            } else {
                ++i;
                continue;
            }
            m_work.erase(m_work.begin() + std::ptrdiff_t(i));
            Replace(pS, pO, pJoined);
            pS = pJoined;
            i = 0;
        }
    }

    void TakeAndErase(std::size_t i)
    {
        CDR2D_Entity* pO = m_work[i];
        m_work.erase(m_work.begin() + std::ptrdiff_t(i));
        Erase(pO);
    }

    // The entity leaves the drawing; the groups it empties leave with it.
    void Erase(CDR2D_Entity* pEntity)
    {
        CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
        m_doc.EraseEntity(pEntity, m_pList);
        EraseEmptied(pOwner);
    }

    // S and O leave, the joined piece takes their place in the group of the entity it copies.
    void Replace(CDR2D_Entity* pS, CDR2D_Entity* pO, CDR2D_Entity* pJoined)
    {
        CDR2D_Group* pSGroup = pS->GetOwnerGroup();
        CDR2D_Group* pOGroup = pO->GetOwnerGroup();
        CDR2D_Group* pTarget = pJoined->GetOwnerGroup();
        m_doc.EraseEntity(pS, m_pList);
        m_doc.EraseEntity(pO, m_pList);
        pJoined->AddToKernel(&m_doc.GetKernel(), 0);
        if (m_pList) pJoined->AddToDisplayList(m_pList);
        if (pTarget) pTarget->AddChild(pJoined);
        EraseEmptied(pSGroup);
        if (pOGroup != pSGroup) EraseEmptied(pOGroup);
    }

    void EraseEmptied(CDR2D_Group* pGroup)
    {
        while (pGroup && pGroup->GetChildren().empty() && pGroup->GetStore() == &m_doc.GetKernel()) {
            CDR2D_Group* pOwner = pGroup->GetOwnerGroup();
            m_doc.EraseEntity(pGroup, m_pList);
            pGroup = pOwner;
        }
    }

    CDr2dDoc& m_doc;
    CDR2D_DisplayList* m_pList;
    int m_nFlags;
    std::vector<CDR2D_Entity*> m_work;
};

}  // namespace

int CDr2dDoc::Overlap(CObList& selection, int nFlags, CDR2D_DisplayList* pList)
{
    std::vector<CDR2D_Entity*> work;
    for (POSITION position = selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position)))
            if (CDR2D_Entity* pEntity = pPrim->GetEntity())
                if (std::find(work.begin(), work.end(), pEntity) == work.end()) work.push_back(pEntity);
    selection.RemoveAll();
    if (work.empty()) return 0;
    OverlapRun(*this, pList, nFlags).Run(std::move(work));
    return 1;
}
