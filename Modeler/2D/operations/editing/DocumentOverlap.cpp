// The overlap clean-up: of two equal lines or arcs one is erased, a line or arc lying within another is erased,
// and lines on one line or arcs on one circle that overlap become one piece. A group that the clean-up empties
// leaves the drawing in the same undo step.
#include "2D/CDr2dDoc.h"
#include "OverlapRun.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "Collections.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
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

// The box of a line, or of an arc's whole circle: x from out[0] to out[1], y from out[2] to out[3]; false for
// other curves, which have none here.
bool CurveBox(const dbCurve* pCurve, double out[4])
{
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
}

constexpr double kBoxMargin = 1e-6;

// Whether two boxes meet within the tolerance; curves whose boxes lie apart can be neither the same nor joined,
// so the comparison stops there without the kit.
bool BoxesMeet(const double a[4], const double b[4])
{
    return a[0] <= b[1] + kBoxMargin && b[0] <= a[1] + kBoxMargin && a[2] <= b[3] + kBoxMargin &&
           b[2] <= a[3] + kBoxMargin;
}

// False when two bounded lines cannot be the same curve: no pairing of their ends lies within twice the
// tolerance of the kit's match or of the reversed-ends test. It spares the kit's sampling for pieces that only
// overlap.
bool MaySameCurve(const dbCurve* pA, const dbCurve* pB)
{
    if (pA->kind != kLineCurve || pB->kind != kLineCurve || pA->bound == 0 || pB->bound == 0) return true;
    const auto& a = *static_cast<const dbCvLine*>(pA->data);
    const auto& b = *static_cast<const dbCvLine*>(pB->data);
    const double reach = 2.0 * std::max(10.0 * dbEps, 1e-6);
    const auto near = [reach](const double p[3], const double q[3]) {
        return std::fabs(p[0] - q[0]) <= reach && std::fabs(p[1] - q[1]) <= reach && std::fabs(p[2] - q[2]) <= reach;
    };
    return (near(a.start, b.start) && near(a.end, b.end)) || (near(a.start, b.end) && near(a.end, b.start));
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

// The entities of the selection's primitives, each once, in selection order. They are told apart by an open
// table of places in the answer, hashed by address, which allocates nothing for each entity.
std::vector<CDR2D_Entity*> EntitiesOnce(CObList& selection)
{
    std::vector<CDR2D_Entity*> entities;
    entities.reserve(std::size_t(selection.GetCount()));
    int bits = 4;
    while (2 * (std::size_t(1) << bits) < 3 * std::size_t(selection.GetCount())) ++bits;
    const std::size_t mask = (std::size_t(1) << bits) - 1;
    std::vector<std::uint32_t> places(mask + 1, 0);  // place in entities + 1, or 0 for a free slot
    for (POSITION position = selection.GetHeadPosition(); position;) {
        auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position));
        CDR2D_Entity* pEntity = pPrim ? pPrim->GetEntity() : nullptr;
        if (!pEntity) continue;
        std::size_t slot = std::size_t((std::uintptr_t(pEntity) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        while (places[slot] != 0 && entities[places[slot] - 1] != pEntity) slot = (slot + 1) & mask;
        if (places[slot] != 0) continue;
        entities.push_back(pEntity);
        places[slot] = std::uint32_t(entities.size());
    }
    return entities;
}

}  // namespace

// The pieces not yet taken up, found by their boxes: the boxes sorted along the axis over which they spread most,
// so that a box finds the ones it meets among its neighbours in that order. Pieces of other curves have no box and
// meet every piece, pieces without a curve meet none.
class COverlapRun::Sweep {
public:
    explicit Sweep(const std::vector<CDR2D_Entity*>& work) : m_work(work), m_boxes(work.size())
    {
        double spread[2][2] = {{HUGE_VAL, -HUGE_VAL}, {HUGE_VAL, -HUGE_VAL}};
        std::vector<std::size_t> boxed;
        boxed.reserve(work.size());
        for (std::size_t i = 0; i < work.size(); ++i) {
            const dbCurve* pCurve = work[i]->GetCurve();
            if (!pCurve) continue;
            if (!CurveBox(pCurve, m_boxes[i].data())) {
                m_boxless.push_back(i);
                continue;
            }
            // A box with a coordinate that is not a number meets none.
            if (std::any_of(m_boxes[i].begin(), m_boxes[i].end(), [](double v) { return std::isnan(v); })) continue;
            boxed.push_back(i);
            for (int axis = 0; axis < 2; ++axis) {
                const double centre = (m_boxes[i][2 * axis] + m_boxes[i][2 * axis + 1]) / 2;
                spread[axis][0] = std::min(spread[axis][0], centre);
                spread[axis][1] = std::max(spread[axis][1], centre);
            }
        }
        m_axis = !boxed.empty() && spread[1][1] - spread[1][0] > spread[0][1] - spread[0][0] ? 1 : 0;
        for (std::size_t i : boxed) m_widest = std::max(m_widest, High(i) - Low(i));
        m_sorted = SortedByLow(boxed);
        m_lows.reserve(m_sorted.size());
        for (std::size_t i : m_sorted) m_lows.push_back(Low(i));
        m_next.resize(m_sorted.size() + 1);
        for (std::size_t k = 0; k < m_next.size(); ++k) m_next[k] = k;
        m_place.resize(work.size(), m_sorted.size());
        for (std::size_t k = 0; k < m_sorted.size(); ++k) m_place[m_sorted[k]] = k;
        m_taken.assign(work.size(), false);
    }

    // The pieces not taken up that the curve's box meets, in work order, valid until the next call; with the
    // number of pieces looked at.
    const std::vector<std::size_t>& Meeting(const dbCurve* pCurve, std::size_t& examined)
    {
        std::vector<std::size_t>& found = m_found;
        found.clear();
        double box[4];
        if (!CurveBox(pCurve, box)) {
            for (std::size_t i = 0; i < m_work.size(); ++i)
                if (!m_taken[i] && m_work[i]->GetCurve()) found.push_back(i);
            examined += found.size();
            return found;
        }
        for (std::size_t i : m_boxless)
            if (!m_taken[i]) found.push_back(i);
        // A box that meets this one starts no further back than the widest box reaches.
        const double low = box[2 * m_axis] - kBoxMargin - m_widest, high = box[2 * m_axis + 1] + kBoxMargin;
        const auto first = std::lower_bound(m_lows.begin(), m_lows.end(), low - kBoxMargin);
        for (std::size_t k = Next(std::size_t(first - m_lows.begin())); k < m_sorted.size() && m_lows[k] <= high;
             k = Next(k + 1)) {
            ++examined;
            if (BoxesMeet(box, m_boxes[m_sorted[k]].data())) found.push_back(m_sorted[k]);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    const std::vector<CDR2D_Entity*>& Work() const { return m_work; }
    bool Taken(std::size_t i) const { return m_taken[i]; }

    void Take(std::size_t i)
    {
        m_taken[i] = true;
        if (m_place[i] < m_sorted.size()) m_next[m_place[i]] = m_place[i] + 1;
    }

private:
    double Low(std::size_t i) const { return m_boxes[i][2 * m_axis]; }
    double High(std::size_t i) const { return m_boxes[i][2 * m_axis + 1]; }

    // The places by the low ends of their boxes, equal ends in the order given (-0 before +0, which no overlap
    // tells apart): sorted by the digits of the ends' bits, which order as the numbers do, a fixed number of
    // passes for any number of boxes.
    std::vector<std::size_t> SortedByLow(const std::vector<std::size_t>& places) const
    {
        struct Keyed {
            std::uint64_t key;
            std::size_t place;
        };
        constexpr int kDigitBits = 8, kDigits = (64 + kDigitBits - 1) / kDigitBits;
        constexpr std::uint64_t kDigitMask = (std::uint64_t(1) << kDigitBits) - 1;
        std::vector<Keyed> keyed(places.size()), spare(places.size());
        std::vector<std::size_t> counts(std::size_t(kDigits) << kDigitBits, 0);
        for (std::size_t k = 0; k < places.size(); ++k) {
            const auto bits = std::bit_cast<std::uint64_t>(Low(places[k]));
            keyed[k] = {bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63), places[k]};
            for (int d = 0; d < kDigits; ++d)
                ++counts[(std::size_t(d) << kDigitBits) + ((keyed[k].key >> (kDigitBits * d)) & kDigitMask)];
        }
        for (int d = 0; d < kDigits && !keyed.empty(); ++d) {
            std::size_t* pCounts = &counts[std::size_t(d) << kDigitBits];
            const auto digit = [d](const Keyed& e) { return std::size_t((e.key >> (kDigitBits * d)) & kDigitMask); };
            // A digit that all the ends share leaves the order as it is.
            if (pCounts[digit(keyed[0])] == keyed.size()) continue;
            std::size_t start = 0;
            for (std::size_t v = 0; v <= kDigitMask; ++v) start += std::exchange(pCounts[v], start);
            for (const Keyed& e : keyed) spare[pCounts[digit(e)]++] = e;
            keyed.swap(spare);
        }
        std::vector<std::size_t> sorted;
        sorted.reserve(keyed.size());
        for (const Keyed& e : keyed) sorted.push_back(e.place);
        return sorted;
    }

    // The first place from k on in the sorted boxes that is not taken up.
    std::size_t Next(std::size_t k)
    {
        while (m_next[k] != k) {
            m_next[k] = m_next[m_next[k]];
            k = m_next[k];
        }
        return k;
    }

    const std::vector<CDR2D_Entity*>& m_work;
    std::vector<std::array<double, 4>> m_boxes;
    std::vector<std::size_t> m_boxless;
    int m_axis = 0;
    std::vector<std::size_t> m_sorted;   // work places by the low end of their box
    std::vector<double> m_lows;
    double m_widest = 0.0;
    std::vector<std::size_t> m_next;     // place in m_sorted -> itself, or a later place when taken up
    std::vector<std::size_t> m_place;    // work place -> place in m_sorted
    std::vector<bool> m_taken;
    std::vector<std::size_t> m_found;
};

COverlapRun::COverlapRun(CDr2dDoc& doc, CDR2D_DisplayList* pList, int nFlags)
    : m_doc(doc), m_pList(pList), m_nFlags(nFlags)
{
}

COverlapRun::~COverlapRun() = default;

void COverlapRun::Run(std::vector<CDR2D_Entity*> work)
{
    Sweep sweep(work);
    // No more changes than pieces: each takes one out.
    m_changes.reserve(work.size());
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (sweep.Taken(i)) continue;
        sweep.Take(i);
        if (work[i]->GetCurve()) Compare(work[i], sweep);
    }
    Apply();
}

// Every piece left whose box meets S, in work order; a joined piece becomes S and starts again from the first.
// A joined line is held as the line it copies and its ends, and made only once it is joined no further; any
// other joined piece is made at once.
void COverlapRun::Compare(CDR2D_Entity* pFirst, Sweep& sweep)
{
    const std::vector<CDR2D_Entity*>& work = sweep.Work();
    CDR2D_Entity* pS = pFirst;                // S, or the line a joined line copies
    bool joined = false;
    std::unique_ptr<CDR2D_Entity> pMadeS;     // S once it is a joined piece other than a line
    dbCvLine joinedEnds {};
    dbCurve joinedLine {kLineCurve, &joinedEnds, 1, {0, 0}};
    std::size_t lastJoin = 0;
    const auto curveOfS = [&] { return joined && !pMadeS ? &joinedLine : pS->GetCurve(); };
    const auto eraseS = [&] { m_changes.push_back({joined ? nullptr : pS, nullptr, pS->GetOwnerGroup()}); };
    const auto eraseO = [&](std::size_t i) {
        sweep.Take(i);
        m_changes.push_back({work[i], nullptr, work[i]->GetOwnerGroup()});
    };
    for (bool again = true; again;) {
        again = false;
        for (const std::size_t i : sweep.Meeting(curveOfS(), m_examined)) {
            CDR2D_Entity* pO = work[i];
            if (!Comparable(pS, pO, m_nFlags)) continue;
            const dbCurve* pSc = curveOfS();
            const dbCurve* pOc = pO->GetCurve();
            if (MaySameCurve(pSc, pOc) && Geo2dSameCurve(pSc, pOc)) {
                if (pS->GetCurveAttribute() != 0) {
                    eraseS();
                    return;
                }
                eraseO(i);
                continue;
            }
            CDR2D_Entity* pNextS = nullptr;
            std::unique_ptr<CDR2D_Entity> pJoined;
            if (pSc->kind == kLineCurve && pOc->kind == kLineCurve) {
                Geo2dPoint ends[2] = {Start(pOc), End(pOc)};
                const Geo2dSegmentJoin join = Geo2dJoinSegments(Start(pSc), End(pSc), ends);
                if (join == Geo2dSegmentJoin::otherLines || join == Geo2dSegmentJoin::apart) continue;
                if (join == Geo2dSegmentJoin::bInsideA) {
                    eraseO(i);
                    continue;
                }
                if (join == Geo2dSegmentJoin::aInsideB) {
                    eraseS();
                    return;
                }
                const int oPen = pO->GetCurveAttribute();
                CDR2D_Entity* pModel = oPen != 0 && oPen != pS->GetCurveAttribute() ? pS : pO;
                if (pModel->GetType() == DR2D_TYPE_LINE) {
                    pNextS = pModel;
                    joinedEnds = dbCvLine {{ends[0].x, ends[0].y, 0.0}, {ends[1].x, ends[1].y, 0.0}};
                } else {
                    pJoined.reset(pModel->Clone());
                    if (!pJoined) continue;
                    pJoined->SetStartPoint(&ends[0], 0);
                    pJoined->SetEndPoint(&ends[1], 0);
                }
            } else if (pSc->kind == kArcCurve && pOc->kind == kArcCurve) {
                const auto& s = *static_cast<const dbCvArc*>(pSc->data);
                const auto& o = *static_cast<const dbCvArc*>(pOc->data);
                if (!OnOneCircle(s, o)) continue;
                if (IsFullCircle(pSc)) {
                    eraseO(i);
                    continue;
                }
                if (IsFullCircle(pOc)) {
                    eraseS();
                    return;
                }
                Geo2dPoint start, end;
                const ArcJoin join = JoinArcs(s, o, &start, &end);
                if (join == ArcJoin::apart) continue;
                if (join == ArcJoin::oInsideS) {
                    eraseO(i);
                    continue;
                }
                if (join == ArcJoin::sInsideO) {
                    eraseS();
                    return;
                }
                pJoined.reset((pS->GetCurveAttribute() != 0 ? pO : pS)->Clone());
                if (!pJoined) continue;
                pJoined->SetStartPoint(&start, 0);
                pJoined->SetEndPoint(&end, 0);
            } else {
                continue;
            }
            sweep.Take(i);
            lastJoin = m_changes.size();
            CDR2D_Group* pTarget = (pJoined ? pJoined.get() : pNextS)->GetOwnerGroup();
            m_changes.push_back({joined ? nullptr : pS, pO, pS->GetOwnerGroup(), pO->GetOwnerGroup(), pTarget});
            pMadeS = std::move(pJoined);
            pS = pMadeS ? pMadeS.get() : pNextS;
            joined = true;
            again = true;
            break;
        }
    }
    if (!joined) return;
    if (!pMadeS) {
        pMadeS.reset(pS->Clone());
        const Geo2dPoint start = Geo2dFromArray(joinedEnds.start), end = Geo2dFromArray(joinedEnds.end);
        pMadeS->SetStartPoint(&start, 0);
        pMadeS->SetEndPoint(&end, 0);
    }
    m_changes[lastJoin].pKept = std::move(pMadeS);
}

// The changes in the order the run decided them. A joined piece that is joined again never enters the drawing;
// its group counts it as held meanwhile, so that the group is not taken for empty while the piece would be in it.
// The erased pieces leave the display list together first, in one pass over it.
void COverlapRun::Apply()
{
    std::size_t erasures = 0;
    for (const Change& change : m_changes) erasures += (change.pS != nullptr) + (change.pO != nullptr);
    if (m_pList) {
        std::vector<CDR2D_DisplayPrim*> leaving;
        leaving.reserve(erasures);
        for (const Change& change : m_changes)
            for (CDR2D_Entity* pErased : {change.pS, change.pO})
                if (pErased && pErased->GetDisplayPrim()) leaving.push_back(pErased->GetDisplayPrim());
        m_pList->RemovePrims(leaving);
    }
    m_doc.GetKernel().ReserveRemovals(erasures);
    for (Change& change : m_changes) {
        if (change.pS)
            m_doc.EraseEntity(change.pS, nullptr);
        else if (change.pSGroup)
            --m_held[change.pSGroup];
        if (!change.pO) {
            EraseEmptied(change.pSGroup);
            continue;
        }
        m_doc.EraseEntity(change.pO, nullptr);
        if (change.pKept) {
            CDR2D_Entity* pJoined = change.pKept.release();
            pJoined->AddToKernel(&m_doc.GetKernel(), 0);
            if (m_pList) pJoined->AddToDisplayList(m_pList);
            if (change.pTarget) change.pTarget->AddChild(pJoined);
        } else if (change.pTarget) {
            ++m_held[change.pTarget];
        }
        EraseEmptied(change.pSGroup);
        if (change.pOGroup != change.pSGroup) EraseEmptied(change.pOGroup);
    }
    m_changes.clear();
}

void COverlapRun::EraseEmptied(CDR2D_Group* pGroup)
{
    while (pGroup && pGroup->GetChildren().empty() && pGroup->GetStore() == &m_doc.GetKernel()) {
        if (const auto held = m_held.find(pGroup); held != m_held.end() && held->second > 0) return;
        CDR2D_Group* pOwner = pGroup->GetOwnerGroup();
        m_doc.EraseEntity(pGroup, m_pList);
        pGroup = pOwner;
    }
}

int CDr2dDoc::Overlap(CObList& selection, int nFlags, CDR2D_DisplayList* pList)
{
    std::vector<CDR2D_Entity*> chosen = EntitiesOnce(selection);
    selection.RemoveAll();
    if (chosen.empty()) return 0;
    COverlapRun(*this, pList, nFlags).Run(std::move(chosen));
    return 1;
}
