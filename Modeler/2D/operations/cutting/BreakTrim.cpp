/*
 * Cuts one entity where another crosses it and puts the pieces in its place: a break keeps them, a
 * trim leaves out the one picked. Both entities are turned into lists of part curves, the
 * crossings are ordered along the entity to cut, the pick is placed among them, and altered copies
 * become the pieces. A first pass keeps to the entity's own extent; only when it yields nothing
 * does a second one use extensions, which can also lengthen the entity. The original is erased
 * only after the pieces are stored.
 */
#include "BreakTrim.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "CuttingPieces.h"
#include "EntityCrossings.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Keeps a pick away from the ends of a part; crossings are compared with the kernel's dbEps
// instead.
constexpr double kTol = 1e-6;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The ordered kit curves an entity is cut or crossed on; copies, freed with the list.
class PartCurves {
public:
    PartCurves() = default;
    // Two lists holding the same curves would free them twice, so copying is barred.
    PartCurves(const PartCurves&) = delete;
    PartCurves& operator=(const PartCurves&) = delete;
    ~PartCurves()
    {
        for (dbCurve& curve : m_curves) Geo2dFreeCurve(&curve);
    }
    void AddCopy(const dbCurve& curve)
    {
        // The copy is initialised first so that it can be freed even after a failed copy. A failed
        // one is left out, so the list may be shorter than expected. After push_back the list owns
        // the curve's data and the local must not be freed.
        dbCurve copy;
        Geo2dInitCurve(&copy);
        if (Geo2dCopyCurve(&curve, &copy))
            m_curves.push_back(copy);
        else
            Geo2dFreeCurve(&copy);
    }
    void AddArc(const Geo2dPoint& centre, double r, const Geo2dPoint& start, const Geo2dPoint& end)
    {
        // The normal points up, so the arc runs counter-clockwise from start to end. The struct
        // lives only in this call, which is enough because AddCopy copies it.
        dbCvArc arc {r, {centre.x, centre.y, 0}, {0, 0, 1}, {start.x, start.y, 0}, {end.x, end.y, 0}};
        AddCopy(Geo2dCurveOver(dbCurveArc, &arc));
    }
    // Four quarter arcs counter-clockwise from the direction given.
    void AddQuarters(const Geo2dPoint& centre, double r, double startAngle)
    {
        // Part i covers the i-th quarter turn: from angle 0, part 1 runs from pi/2 to pi. Part
        // number and parameter together therefore rise steadily around the circle.
        for (int i = 0; i < 4; ++i) {
            Geo2dPoint a, b;
            Geo2dPolarPoint(centre, startAngle + i * kTwoPi / 4, r, &a);
            Geo2dPolarPoint(centre, startAngle + (i + 1) * kTwoPi / 4, r, &b);
            AddArc(centre, r, a, b);
        }
    }
    void AddEllipse(const CDR2D_Ellipse& ellipse)
    {
        for (int i = 0; i < ellipse.GetPieceCount(); ++i) AddCopy(*ellipse.GetPartAt(i));
    }
    int Count() const { return int(m_curves.size()); }
    const dbCurve& operator[](int i) const { return m_curves[size_t(i)]; }

private:
    std::vector<dbCurve> m_curves;
};

// A place on the entity to cut: the part's index, the parameter on that part (0 at its start, 1 at
// its end, outside that on an extension) and the point. Places are ordered by part, then by t.
struct Crossing {
    int part = 0;
    double t = 0.0;
    Geo2dPoint point {};
};

// Only arcs and ellipses can count as closed. A free curve whose ends meet is still treated as
// open and is cut like one.
bool IsClosed(CDR2D_Entity* pEntity)
{
    if (pEntity->GetType() != DR2D_TYPE_ARC && pEntity->GetType() != DR2D_TYPE_ELLIPSE) return false;
    Geo2dPoint s, e;
    pEntity->GetStartPoint(&s);
    pEntity->GetEndPoint(&e);
    return Geo2dSamePoint(&s, &e) != 0;
}

Geo2dPoint CentreOf(CDR2D_Entity* pEntity)
{
    // The point stays at zero for other types, so callers ask only for arcs and ellipses.
    Geo2dPoint centre {};
    if (pEntity->GetType() == DR2D_TYPE_ARC) static_cast<CDR2D_Arc*>(pEntity)->GetCenter(&centre);
    if (pEntity->GetType() == DR2D_TYPE_ELLIPSE) static_cast<CDR2D_Ellipse*>(pEntity)->GetCenter(&centre);
    return centre;
}

// The whole ellipse of an elliptic arc, starting where the arc starts.
std::unique_ptr<CDR2D_Entity> FullEllipseOf(CDR2D_Entity* pEllipse)
{
    std::unique_ptr<CDR2D_Entity> pFull(pEllipse->Clone());
    if (!pFull) return nullptr;
    Geo2dPoint start;
    pFull->GetStartPoint(&start);
    // Moving the end onto the start closes the clone, as a whole ellipse is one whose ends
    // coincide. The entity itself is not touched.
    pFull->SetEndPoint(&start, 0);
    return pFull;
}

// An open arc's two halves, split at its middle.
void AddHalves(CDR2D_Arc& arc, PartCurves& parts)
{
    const Geo2dPoint centre = CentreOf(&arc);
    Geo2dPoint start, middle, end;
    arc.GetStartPoint(&start);
    arc.GetEndPoint(&end);
    // Without a middle no part is added, and such an arc then has no crossings.
    if (!arc.GetMidPoint(&middle)) return;
    parts.AddArc(centre, arc.GetRadius(), start, middle);
    parts.AddArc(centre, arc.GetRadius(), middle, end);
}

// An ellipse's pieces; with bWhole an elliptic arc gives its whole ellipse. True when it was so lengthened.
bool AddEllipseParts(CDR2D_Entity* pEntity, bool bWhole, PartCurves& parts)
{
    if (bWhole && !IsClosed(pEntity)) {
        // The parts are copied from the temporary ellipse, which is deleted right after this
        // statement.
        if (std::unique_ptr<CDR2D_Entity> pFull = FullEllipseOf(pEntity))
            parts.AddEllipse(*static_cast<CDR2D_Ellipse*>(pFull.get()));
        return true;
    }
    parts.AddEllipse(*static_cast<CDR2D_Ellipse*>(pEntity));
    return false;
}

// The parts of the entity to cut; an open arc or elliptic arc of the second pass lengthened to its whole
// circle or ellipse.
void CutParts(CDR2D_Entity* pEntity, bool bSecondPass, PartCurves& parts, bool* pLengthened)
{
    *pLengthened = false;
    switch (pEntity->GetType()) {
    case DR2D_TYPE_ARC: {
        auto* pArc = static_cast<CDR2D_Arc*>(pEntity);
        const Geo2dPoint centre = CentreOf(pEntity);
        Geo2dPoint start;
        pArc->GetStartPoint(&start);
        if (!pArc->IsArc()) {
            // A full circle is numbered from angle 0.
            parts.AddQuarters(centre, pArc->GetRadius(), 0.0);
        } else if (bSecondPass) {
            // The quarters begin at the arc's own start, so that the order of the crossings
            // follows the arc before it goes on past its end.
            parts.AddQuarters(centre, pArc->GetRadius(), Geo2dAngleOfLine(&centre, &start));
            *pLengthened = true;
        } else {
            AddHalves(*pArc, parts);
        }
        break;
    }
    case DR2D_TYPE_ELLIPSE:
        *pLengthened = AddEllipseParts(pEntity, bSecondPass, parts);
        break;
    default:
        // Lines and free curves are a single part, and an entity without a curve adds none.
        if (const dbCurve* pCurve = pEntity->GetCurve()) parts.AddCopy(*pCurve);
    }
}

// The parts of the cutting entity; a circle is one half from its start, asked unbounded so that the whole
// circle counts; the second pass takes an elliptic arc as its whole ellipse.
void CutterParts(CDR2D_Entity* pEntity, bool bSecondPass, PartCurves& parts)
{
    switch (pEntity->GetType()) {
    case DR2D_TYPE_ARC: {
        auto* pArc = static_cast<CDR2D_Arc*>(pEntity);
        if (!pArc->IsArc() || bSecondPass) {
            const Geo2dPoint centre = CentreOf(pEntity);
            Geo2dPoint start, opposite;
            pArc->GetStartPoint(&start);
            // Half a turn on from the start gives the point across the circle, where the half arc
            // ends.
            Geo2dPolarPoint(centre, Geo2dAngleOfLine(&centre, &start) + kTwoPi / 2, pArc->GetRadius(), &opposite);
            parts.AddArc(centre, pArc->GetRadius(), start, opposite);
        } else {
            AddHalves(*pArc, parts);
        }
        break;
    }
    case DR2D_TYPE_ELLIPSE:
        AddEllipseParts(pEntity, bSecondPass, parts);
        break;
    default:
        if (const dbCurve* pCurve = pEntity->GetCurve()) parts.AddCopy(*pCurve);
    }
}

// The part and parameter nearest the pick among positions inside a part; part 0 at 0.5 when none counts.
Crossing PickPosition(const PartCurves& parts, const Geo2dPoint& pick)
{
    // The default stands when no part gives a usable distance, so a choice can still be made.
    Crossing best {0, 0.5, pick};
    double bestDistance = 1e6;
    for (int i = 0; i < parts.Count(); ++i) {
        double t = 0.0, d = 0.0;
        if (!Geo2dCurveDistance(&parts[i], &pick, &t, &d)) continue;
        // A nearest point at the very end of a part is skipped, because it belongs to two
        // neighbouring parts or to the entity's end and does not tell the sides apart.
        if (t < kTol || std::fabs(t - 1.0) < kTol) continue;
        // On equal distances the later part wins; a pick farther off than the starting limit
        // leaves the default.
        if (d <= bestDistance) {
            bestDistance = d;
            best.part = i;
            best.t = t;
        }
    }
    return best;
}

// The crossings on the parts of the entity to cut, at most 16, ordered by part and parameter; none at the
// entity's very start or end (of an open entity also where a lengthened part passes its old ends), none
// repeated where two parts meet.
std::vector<Crossing> FindCrossings(CDR2D_Entity* pEntity, const PartCurves& cut, const PartCurves& cutter, int nMode)
{
    Geo2dPoint start, end;
    pEntity->GetStartPoint(&start);
    pEntity->GetEndPoint(&end);
    const bool bOpen = !IsClosed(pEntity);
    std::vector<Crossing> found;
    for (int i = 0; i < cut.Count(); ++i)
        for (int j = 0; j < cutter.Count(); ++j) {
            ParamList ta {0, nullptr};
            ParamList tb {0, nullptr};
            // The parameters in ta lie on the part to cut and are the ones used; those in tb lie
            // on the cutter and are only freed.
            const int result = crCurveCurve(&cut[i], &cutter[j], &ta, &tb, nMode);
            Geo2dTakeKitError();
            if (result == 1)
                for (int k = 0; k < ta.count && found.size() < size_t(kMostEntityCrossings); ++k)
                    found.push_back(Crossing {i, ta.params[k], {}});
            cr_FreeCvParam(&ta);
            cr_FreeCvParam(&tb);
            Geo2dClearKitError(0);
        }
    // The pairs were taken cutter part by cutter part, so the hits come unordered along the
    // entity. The tests on neighbours below and ChooseCuts both need them sorted.
    std::stable_sort(found.begin(), found.end(),
                     [](const Crossing& a, const Crossing& b) { return a.part != b.part ? a.part < b.part : a.t < b.t; });
    std::vector<Crossing> kept;
    const int last = cut.Count() - 1;
    for (const Crossing& c : found) {
        // A cut at the outer start or end would make a piece without length.
        if (c.part == 0 && std::fabs(c.t) <= dbEps) continue;
        if (c.part == last && std::fabs(c.t - 1.0) <= dbEps) continue;
        if (!kept.empty()) {
            const Crossing& before = kept.back();
            if (before.part == c.part && std::fabs(before.t - c.t) <= dbEps) continue;
            // A crossing on a joint is found on both sides of it: part 0 at t 1 and part 1 at t 0
            // are the same point, and only the first is kept.
            if (before.part + 1 == c.part && before.t >= 1.0 - dbEps && c.t <= dbEps) continue;
        }
        Crossing located = c;
        if (!Geo2dCurvePosition(&cut[c.part], c.t, &located.point)) continue;
        // On a lengthened arc the old end lies somewhere inside a part, so its parameter does not
        // give it away and the points are compared.
        if (bOpen && (Geo2dSamePoint(&located.point, &start) || Geo2dSamePoint(&located.point, &end))) continue;
        kept.push_back(located);
    }
    return kept;
}

// The cuts to use and how many of them count. In a trim, side names what stays: 2 keeps the run up
// to cp1, 1 the run from cp1 on; on a closed entity these are cp2 to cp1 and cp1 to cp2. Side -1
// means both cuts lie beyond the ends of a lengthened arc.
struct CutChoice {
    Crossing cp1;
    Crossing cp2;
    int count = 0;
    int side = 0;
};

CutChoice ChooseCuts(const std::vector<Crossing>& crossings, const Crossing& pick, bool bClosed, bool bLengthened)
{
    CutChoice choice;
    const int n = int(crossings.size());
    // Index of the first crossing behind the pick; it stays -1 when the pick lies past them all.
    int after = -1;
    for (int i = 0; i < n && after < 0; ++i)
        if ((crossings[size_t(i)].part == pick.part && crossings[size_t(i)].t > pick.t) ||
            crossings[size_t(i)].part > pick.part)
            after = i;
    if (after > 0) {
        choice = {crossings[size_t(after - 1)], crossings[size_t(after)], 2, 2};
    } else if (after == 0) {
        // On a closed entity the run picked here passes through its start, so it is bounded by the
        // first and the last crossing.
        if (bClosed && n >= 2)
            choice = {crossings.front(), crossings.back(), 2, 1};
        else if (bLengthened && n >= 2)
            choice = {crossings.front(), crossings.back(), 2, -1};
        else
            choice = {crossings.front(), {}, 1, 1};
    } else if (bClosed && n >= 2) {
        // A pick past the last crossing of a closed entity lies in that same run, so the choice is
        // the same.
        choice = {crossings.front(), crossings.back(), 2, 1};
    } else {
        // Past the last crossing of an open entity one cut is enough, and a trim keeps everything
        // before it.
        choice = {crossings.back(), {}, 1, 2};
    }
    return choice;
}

// A lengthened arc or elliptic arc with two cut points: which of them cut, seen from its own start.
void SettleLengthened(CDR2D_Entity* pEntity, const Geo2dPoint& pick, CutChoice& choice)
{
    // Decides by angles measured counter-clockwise from the arc's start, where the old end is at
    // aE and anything larger lies on the extension.
    const Geo2dPoint centre = CentreOf(pEntity);
    Geo2dPoint s, e;
    pEntity->GetStartPoint(&s);
    pEntity->GetEndPoint(&e);
    const double base = Geo2dAngleOfLine(&centre, &s);
    const auto relative = [&](const Geo2dPoint& p) {
        // The difference is brought into one turn from 0: with the start at 350 degrees, a point
        // at 10 degrees gives -340 and becomes 20.
        double a = Geo2dAngleOfLine(&centre, &p) - base;
        while (a < 0) a += kTwoPi;
        while (a >= kTwoPi) a -= kTwoPi;
        return a;
    };
    const double aE = relative(e);
    double a1 = relative(choice.cp1.point);
    double a2 = relative(choice.cp2.point);
    const double aP = relative(pick);
    // Points and angles are swapped together, so that cp1 is the first one met from the start.
    if (a2 < a1) {
        std::swap(choice.cp1, choice.cp2);
        std::swap(a1, a2);
    }
    if (a2 >= aE && aE <= a1) {
        // Both cuts are past the end. With the end at 90 degrees and cuts at 120 and 300, the arc
        // will grow to run from 300 through its old extent to 120.
        choice.side = -1;
        choice.count = 2;
    } else if (a2 >= aE) {
        // Only cp1 lies on the arc itself, so it cuts alone. With the end at 90, cuts at 40 and
        // 200 and a pick at 60, a trim keeps 0 to 40.
        choice.side = aP >= a1 ? 2 : 1;
        choice.count = 1;
    } else if (aP >= a1) {
        if (aP >= a2) {
            // The pick is behind both cuts, so the nearer one, cp2, becomes the only cut.
            choice.cp1 = choice.cp2;
            choice.count = 1;
        } else {
            choice.count = 2;
        }
        choice.side = 2;
    } else {
        // The pick is before both cuts: only cp1 counts, and a trim keeps what follows it.
        choice.side = 1;
        choice.count = 1;
    }
}

class PieceMaker {
public:
    // The entity is borrowed and only copied. The pieces belong to this object until Take hands
    // them over; those never taken are deleted with it.
    PieceMaker(CDR2D_Entity* pEntity, bool bBreak, int nSide) : m_pEntity(pEntity), m_bBreak(bBreak), m_nSide(nSide) {}
    ~PieceMaker()
    {
        for (CDR2D_Entity* pPiece : m_pieces) delete pPiece;
    }
    // A break wants both sides, a trim only the side chosen.
    bool Wanted(int nSide) const { return m_bBreak || m_nSide == nSide; }
    void Moved(const Geo2dPoint* pStart, const Geo2dPoint* pEnd)
    {
        // A null pointer leaves that end where it is. The zeros only fill the array then, as null
        // is what is passed on.
        const double start[2] = {pStart ? pStart->x : 0.0, pStart ? pStart->y : 0.0};
        const double end[2] = {pEnd ? pEnd->x : 0.0, pEnd ? pEnd->y : 0.0};
        Add(MovedEndsCopy(*m_pEntity, pStart ? start : nullptr, pEnd ? end : nullptr));
    }
    void Add(CDR2D_Entity* pPiece)
    {
        // A piece that could not be made is left out without stopping the others.
        if (pPiece) m_pieces.push_back(pPiece);
    }
    // Pieces A, B and C of a line, arc or elliptic arc cut within.
    void Within(const CutChoice& c)
    {
        // A runs from the start to cp1, B from cp1 to cp2 or the end, C from cp2 to the end. C
        // needs no side test: two cuts come here only with the pick between them, so a trim drops
        // B.
        if (Wanted(2)) Moved(nullptr, &c.cp1.point);
        if (Wanted(1)) Moved(&c.cp1.point, c.count == 2 ? &c.cp2.point : nullptr);
        if (c.count == 2) Moved(&c.cp2.point, nullptr);
    }
    void Closed(const CutChoice& c)
    {
        // Arcs run one way round, so swapping the two cuts gives the other part of the circle or
        // ellipse.
        if (Wanted(2)) Moved(&c.cp2.point, &c.cp1.point);
        if (Wanted(1)) Moved(&c.cp1.point, &c.cp2.point);
    }
    void FreeCurve(const CutChoice& c)
    {
        if (Wanted(2)) Add(Divided(c.cp1.t, 0));
        if (Wanted(1)) {
            CDR2D_Entity* pB = Divided(c.cp1.t, 1);
            if (pB && c.count == 2) {
                double t = 0.0, d = 0.0;
                // The parameter of cp2 counts on the whole curve and no longer fits the copy
                // already shortened at cp1, so it is looked up again from the point. If that or
                // the second division fails, this piece is given up.
                if (!pB->GetCurve() || !Geo2dCurveDistance(pB->GetCurve(), &c.cp2.point, &t, &d) || !pB->Divide(t, 0)) {
                    delete pB;
                    pB = nullptr;
                }
            }
            Add(pB);
        }
        if (c.count == 2) Add(Divided(c.cp2.t, 1));
    }
    std::vector<CDR2D_Entity*> Take()
    {
        std::vector<CDR2D_Entity*> pieces;
        // The swap leaves the member list empty, so the destructor has nothing left to delete.
        pieces.swap(m_pieces);
        return pieces;
    }

private:
    CDR2D_Entity* Divided(double t, int bKeepSecond)
    {
        // Divide changes the object it is called on, so it works on a clone: 0 keeps the stretch
        // before t, 1 the one after it.
        CDR2D_Entity* pCopy = m_pEntity->Clone();
        if (pCopy && !pCopy->Divide(t, bKeepSecond)) {
            delete pCopy;
            return nullptr;
        }
        return pCopy;
    }
    CDR2D_Entity* m_pEntity;
    bool m_bBreak;
    int m_nSide;
    std::vector<CDR2D_Entity*> m_pieces;
};

bool Inside(double t)
{
    return t >= 0.0 && t <= 1.0;
}

// The pieces of the second pass, where the cut points may lie on the extensions.
void SecondPassPieces(CDR2D_Entity* pEntity, bool bClosed, const CutChoice& c, PieceMaker& maker)
{
    if (bClosed) {
        // One cut only opens a closed entity without parting it, so it gives no pieces.
        if (c.count == 2) maker.Closed(c);
        return;
    }
    if (pEntity->GetType() == DR2D_TYPE_CURVE) {
        maker.FreeCurve(c);
        return;
    }
    if (c.side == -1) {
        // The arc grows at both ends: it starts at cp2, passes its old extent and ends at cp1.
        maker.Moved(&c.cp2.point, &c.cp1.point);
        return;
    }
    const double t0 = c.cp1.t;
    if (c.count == 1) {
        // A cut on the entity divides it. One past the end, as t 1.4, draws the end out to it, and
        // one before the start, as t -0.3, draws the start back, which leaves a single longer
        // piece.
        if (Inside(t0))
            maker.Within(c);
        else if (t0 > 1.0)
            maker.Moved(nullptr, &c.cp1.point);
        else
            maker.Moved(&c.cp1.point, nullptr);
        return;
    }
    const double t1 = c.cp2.t;
    if (t1 < 0.0) {
        // Both cuts lie before the start; cp2 is the nearer, as the crossings are sorted.
        maker.Moved(&c.cp2.point, nullptr);
    } else if (t0 > 1.0) {
        // Both lie past the end, so the nearer is cp1.
        maker.Moved(nullptr, &c.cp1.point);
    } else if (t0 < 0.0 && t1 > 1.0) {
        // One cut lies beyond each end, so both ends move out to them.
        maker.Moved(&c.cp1.point, &c.cp2.point);
    } else if (t0 < 0.0) {
        // Only cp2 is on the entity. The pick lies before it, between the cuts, so the sides
        // change places compared with Within: side 2 keeps the run from cp2 to the end.
        if (maker.Wanted(1)) maker.Moved(nullptr, &c.cp2.point);
        if (maker.Wanted(2)) maker.Moved(&c.cp2.point, nullptr);
    } else if (t1 > 1.0) {
        // cp2 lies past the end and is dropped; cp1 cuts alone.
        CutChoice one = c;
        one.count = 1;
        maker.Within(one);
    } else {
        maker.Within(c);
    }
}

std::vector<CDR2D_Entity*> CutPieces(CDR2D_Entity* pCut, CDR2D_Entity* pCutter, const Geo2dPoint& pick, bool bBreak)
{
    const bool bClosed = IsClosed(pCut);
    const bool bFullCircleCutter = pCutter->GetType() == DR2D_TYPE_ARC && IsClosed(pCutter);
    {
        PartCurves cut, cutter;
        bool bLengthened = false;
        CutParts(pCut, false, cut, &bLengthened);
        CutterParts(pCutter, false, cutter);
        const std::vector<Crossing> crossings = FindCrossings(pCut, cut, cutter, bFullCircleCutter ? 1 : 3);
        if (!crossings.empty()) {
            const CutChoice choice = ChooseCuts(crossings, PickPosition(cut, pick), bClosed, false);
            // A closed entity met only once cannot be parted here and goes on to the second pass.
            if (!(bClosed && choice.count == 1)) {
                PieceMaker maker(pCut, bBreak, choice.side);
                if (bClosed)
                    maker.Closed(choice);
                else if (pCut->GetType() == DR2D_TYPE_CURVE)
                    maker.FreeCurve(choice);
                else
                    maker.Within(choice);
                std::vector<CDR2D_Entity*> pieces = maker.Take();
                // An empty result falls through as well; the lists of the first pass are freed
                // when the block ends.
                if (!pieces.empty()) return pieces;
            }
        }
    }
    PartCurves cut, cutter;
    bool bLengthened = false;
    CutParts(pCut, true, cut, &bLengthened);
    CutterParts(pCutter, true, cutter);
    const std::vector<Crossing> crossings = FindCrossings(pCut, cut, cutter, pCut->GetType() == DR2D_TYPE_ARC ? 1 : 0);
    if (crossings.empty()) return {};
    CutChoice choice = ChooseCuts(crossings, PickPosition(cut, pick), bClosed, bLengthened);
    // With one cut the choice already stands; with two, their order along the whole circle does
    // not tell which of them lie on the arc.
    if (bLengthened && choice.count == 2) SettleLengthened(pCut, pick, choice);
    PieceMaker maker(pCut, bBreak, choice.side);
    SecondPassPieces(pCut, bClosed, choice, maker);
    return maker.Take();
}

}  // namespace

// Returns a list the caller owns, or null with the drawing unchanged. An entity is not cut with
// itself.
CObList* BreakOrTrimEntities(CDr2dDoc& doc, CDR2D_Entity* pCut, CDR2D_Entity* pCutter, const Geo2dPoint& pick,
                             CDR2D_DisplayList* pList, int bBreak)
{
    if (!pCut || !pCutter || pCut == pCutter) return nullptr;
    const std::vector<CDR2D_Entity*> pieces = CutPieces(pCut, pCutter, pick, bBreak != 0);
    if (pieces.empty()) return nullptr;
    auto* pResult = new CObList(10);
    // The pieces go into the group the cut entity belonged to, so it is read while that entity is
    // still in place.
    CDR2D_Group* pGroup = pCut->GetOwnerGroup();
    for (CDR2D_Entity* pPiece : pieces) CommitPiece(doc.GetKernel(), pPiece, pGroup, pList, *pResult);
    doc.EraseEntity(pCut, pList);
    return pResult;
}

int BreakOrTrimOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pCut, CDR2D_DisplayPrim* pCutter,
                         double x, double y)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc || !pCut || !pCutter) return 0;
    pDoc->BeginOperation(nCommandId);
    // This command id breaks; any other one trims.
    CObList* pMade = BreakOrTrimEntities(*pDoc, pCut->GetEntity(), pCutter->GetEntity(), Geo2dPoint {x, y, 0.0},
                                         &view.GetDisplayList(), nCommandId == 37592);
    pDoc->EndOperation();
    if (!pMade) return 0;
    // ShowReplacement takes lists, so the one primitive replaced is wrapped in a local list that
    // ends with this call.
    CObList replaced;
    replaced.AddTail(pCut);
    ShowReplacement(view, &replaced, pMade);
    return 1;
}
