// The angular dimension: an arc about the vertex from the first leg counter-clockwise to the second, a mark at
// each end, legs out from the measured lines, and the text on the arc turned along it.
#include "AnnotationGeometry.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Text.h"

using namespace annotation;

namespace {

// The arc's span starts at s (the first leg's direction, brought below the second's) and ends at the second
// leg's direction.
double SpanStart(double a1, double a2)
{
    // With legs at 350 and 20 degrees the start becomes -10, so the span is 30 degrees and its
    // middle 5. Without the shift the middle would fall at 185, on the opposite side.
    return a1 - a2 > kEqual ? a1 - 2.0 * kPi : a1;
}

// The counter-clockwise tangent at the anchor's direction, in [0, 2pi].
double TangentAt(double dDirection)
{
    // A direction of 300 degrees gives 390 and so 30. Exactly one turn stays as it is: 270 gives
    // 360, not 0.
    const double dTangent = dDirection + kPi / 2.0;
    return dTangent - 2.0 * kPi > kEqual ? dTangent - 2.0 * kPi : dTangent;
}

}  // namespace

// Past the second leg, the angle is compared with the start one turn further on. With legs at 350
// and 20 degrees, 355 lies beyond 20 but also beyond -10 + 360 = 350, so it is inside; 200 is
// short of 350 and so outside. A direction on a leg counts as inside.
bool CDR2D_Dimension::AngleOutsideSpan(double dPhi) const
{
    const double a2 = m_dLegDirection;
    const double s = SpanStart(m_dSecondAngle, a2);
    if (dPhi - a2 > kEqual) return s + 2.0 * kPi - dPhi > kEqual;
    return s - dPhi > kEqual;
}

// Needs the vertex and both leg directions, and must run before AngularAnchor, which works with
// the radius stored here.
void CDR2D_Dimension::SetAngularArrows(double dRadius)
{
    m_dRadius = dRadius;
    m_defPoints[1] = m_arrowPoints[0] = Polar(m_origin, m_dSecondAngle, dRadius);
    m_defPoints[2] = m_arrowPoints[1] = Polar(m_origin, m_dLegDirection, dRadius);
}

// Modes 1 and 2 take the direction from the text point, any other mode the middle of the span. The
// result always lies on the arc; the distance of the text from it is left to StrOffset.
Geo2dPoint CDR2D_Dimension::AngularAnchor(int nMode, const Geo2dPoint& textPoint, double* pPhi, bool* pTextOutside)
{
    *pTextOutside = false;
    if (nMode != 1 && nMode != 2) {
        *pPhi = (SpanStart(m_dSecondAngle, m_dLegDirection) + m_dLegDirection) / 2.0;
        return Polar(m_origin, *pPhi, m_dRadius);
    }
    *pPhi = Direction(m_origin, textPoint);
    // With radius 50 and a text point 58 from the vertex the offset becomes 8; a point inside the
    // arc gives a negative one.
    if (nMode == 2) m_attr.StrOffset = Distance(m_origin, textPoint) - m_dRadius;
    // Only place 0 is switched to 2 here; another place given by the caller is kept, and the
    // outside flag then stays false.
    if (m_nMarkPlace == 0 && AngleOutsideSpan(*pPhi)) {
        m_nMarkPlace = 2;
        *pTextOutside = true;
    }
    return Polar(m_origin, *pPhi, m_dRadius);
}

void CDR2D_Dimension::SettleAngularMarks()
{
    DecideMarkPlace();
    // Read after DecideMarkPlace, so that the angles follow the place it leaves.
    const bool bOutside = m_nMarkPlace == 2;
    // Inside, the two marks are turned into the span; outside, each is reversed. For a first leg
    // at 30 degrees that is 120 or -60, as the angles are not brought back into one turn.
    m_markAngles[0] = bOutside ? m_dSecondAngle - kPi / 2.0 : m_dSecondAngle + kPi / 2.0;
    m_markAngles[1] = bOutside ? m_dLegDirection + kPi / 2.0 : m_dLegDirection - kPi / 2.0;
}

// Needs the final mark place and the text width. The tail lengths are written back as well as
// used, because RebuildAngular takes the arc ends from them.
void CDR2D_Dimension::AngularArcEnds(double dPhi, bool bTextOutside, double dWidth)
{
    const double a1 = m_dSecondAngle, a2 = m_dLegDirection, r = m_dRadius;
    if (m_nMarkPlace != 2) {
        m_attr.LeftLength = m_attr.RightLength = 0.0;
        m_lineEnds[0] = m_arrowPoints[0];
        m_lineEnds[1] = m_arrowPoints[1];
        return;
    }
    // Tails are lengths along the arc, so dividing by the radius gives radians: 10 at radius 50 is
    // 0.2.
    double e1 = a1 - m_attr.LeftLength / r;
    double e2 = a2 + m_attr.RightLength / r;
    if (bTextOutside) {
        // The arc reaches the far end of a text outside the span, on whichever leg's side it lies.
        const double m = (SpanStart(a1, a2) + a2) / 2.0;
        // Brings the text direction to within one turn below the middle of the span. More than
        // half a turn below means that the text is nearer the second leg. With legs at 30 and 90
        // degrees the middle is 60: a text at 120 becomes -240 and goes to the second leg, one at
        // 10 stays and goes to the first.
        const double dPhiBelow = dPhi - m > kEqual ? dPhi - 2.0 * kPi : dPhi;
        if (m - dPhiBelow - kPi > kEqual) {
            // Half the text width is taken as arc length. In the example above, a half width of 5
            // degrees gives -235, which the next step lifts to 125, so the tail covers 35 degrees
            // past the second leg.
            e2 = dPhiBelow + dWidth / 2.0 / r;
            if (a2 - e2 > kEqual) e2 += 2.0 * kPi;
            m_attr.RightLength = (e2 - a2) * r;
        } else {
            e1 = dPhiBelow - dWidth / 2.0 / r;
            if (e1 - a1 > kEqual) e1 -= 2.0 * kPi;
            m_attr.LeftLength = (a1 - e1) * r;
        }
    }
    m_lineEnds[0] = Polar(m_origin, e1, r);
    m_lineEnds[1] = Polar(m_origin, e2, r);
}

void CDR2D_Dimension::AngularLegs()
{
    const double directions[2] = {m_dSecondAngle, m_dLegDirection};
    const Geo2dPoint measured[2] = {Flat(m_defPoints[0]), Flat(m_defPoints[4])};
    for (int i = 0; i < 2; ++i) {
        // A leg only where the arc lies beyond the picked point; else it runs from the point to the arc.
        if (m_dRadius - (Distance(m_origin, measured[i]) + m_attr.LegDistance) > kEqual) {
            // With the picked point 20 from the vertex, radius 50, TopDistance 1 and LegDistance
            // 2, the leg runs from 21 to 52. A point at 49 fails the test, and its leg runs from
            // 49 to 50 without gap or overshoot.
            m_legPoints[i] = Polar(measured[i], directions[i], m_attr.TopDistance);
            m_topPoints[i] = Polar(m_arrowPoints[i], directions[i], m_attr.LegDistance);
        } else {
            m_legPoints[i] = measured[i];
            m_topPoints[i] = m_arrowPoints[i];
        }
    }
}

void CDR2D_Dimension::AdoptAngularArc()
{
    // Coincident ends leave the dimension without an arc child, which RebuildAngular allows for.
    if (SamePoint(m_lineEnds[0], m_lineEnds[1])) return;
    auto* pArc = new CDR2D_Arc(m_pLayer);
    pArc->Set(&m_origin, &m_lineEnds[0], &m_lineEnds[1], 0, m_nPenWidth);
    AdoptInRole(pArc, kRoleDimLine);
}

int CDR2D_Dimension::CreateAngular(Geo2dPoint vertex, Geo2dPoint firstLegPoint, Geo2dPoint secondLegPoint,
                                   Geo2dPoint arcPoint, Geo2dPoint textPoint, CString text, int textMode,
                                   int keepHorizontal, int startMarkType, int endMarkType, int startPickLine,
                                   int endPickLine, int markPlace)
{
    const double dRadius = Distance(vertex, arcPoint);
    // Refused before any member is changed, since the radius is a divisor later on.
    if (dRadius <= kEqual) return 0;
    m_nDimKind = kAngular;
    m_dSecondAngle = Direction(vertex, firstLegPoint);
    m_dLegDirection = Direction(vertex, secondLegPoint);
    m_nMarkPlace = markPlace;
    m_attr.StartMarkType = startMarkType;
    m_attr.EndMarkType = endMarkType;
    m_attr.StartPickLine = startPickLine;
    m_attr.EndPickLine = endPickLine;
    m_nInnerCount = 2;
    m_nDefPointCount = 5;
    m_nTextMode = textMode;
    // Points 0 and 4 are the measured ones, 1 and 2 the arc ends set by SetAngularArrows. Point 3
    // holds the arc point only until the text anchor replaces it; a rebuild reads it as the
    // anchor.
    m_defPoints[0] = firstLegPoint;
    m_defPoints[3] = arcPoint;
    m_defPoints[4] = secondLegPoint;
    m_origin = vertex;
    SetAngularArrows(dRadius);

    double dPhi = 0.0;
    bool bTextOutside = false;
    const Geo2dPoint anchor = AngularAnchor(textMode, textPoint, &dPhi, &bTextOutside);
    m_defPoints[3] = anchor;
    // Measured anew from the anchor, because dPhi can be negative: legs at 340 and 10 degrees have
    // their middle at -5.
    const double dTangent = TangentAt(Direction(m_origin, anchor));
    // Text along the counter-clockwise tangent has its upper side towards the vertex, so the
    // offset changes sign unless ReadableAngle turned the text. At direction 0 the tangent is 90
    // and stays, and the sign flips; straight above the vertex the tangent is 180, the text is
    // turned to 0 and the sign stays.
    const double dTheta = ReadableAngle(dTangent);
    // A positive offset moves the text away from the vertex, whichever way the text reads.
    const double dOffset = dTheta == dTangent ? -m_attr.StrOffset : m_attr.StrOffset;
    auto* pText = new CDR2D_Text(m_pLayer);
    const double dWidth = FillText(pText, text);
    // The mark place must be settled before the marks are made and before AngularArcEnds, which
    // branches on it.
    SettleAngularMarks();
    CreateMarks();
    AngularArcEnds(dPhi, bTextOutside, dWidth);
    AngularLegs();
    PlaceText(pText, anchor, dTheta, dWidth, dOffset, !keepHorizontal);
    AdoptInRole(pText, kRoleText);
    AdoptAngularArc();
    CreateStartLeg();
    CreateEndLeg();
    return 1;
}

int CDR2D_Dimension::RebuildAngular()
{
    if (m_dRadius <= kEqual) return 0;
    // Taken before the text child is touched, as the string is filled in again below.
    const CString text = CurrentText();
    const Geo2dPoint anchor = m_defPoints[3];
    const double dRho = Direction(m_origin, anchor);
    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    double dTheta = 0.0;
    double dOffset = m_attr.StrOffset;
    if (bMade) {
        const double dTangent = TangentAt(dRho);
        dTheta = ReadableAngle(dTangent);
        if (dTheta == dTangent) dOffset = -dOffset;
    } else {
        // The text runs along the counter-clockwise tangent when it lies a quarter turn past the anchor's
        // direction.
        dTheta = pText->GetAngle();
        const double dRhoAbove = dTheta - dRho > kEqual ? dRho + 2.0 * kPi : dRho;
        // The difference is about pi for text along the tangent and about 0 for text turned the
        // other way, so 1.0 separates the two. Direction 0 with text at 90 gives 360 - 90 - 90 =
        // 180 degrees and flips the sign; direction 90 with text at 0 gives 0 and keeps it.
        if (dRhoAbove - dTheta - kPi / 2.0 > 1.0) dOffset = -dOffset;
    }
    KeepText(pText, bMade);
    const double dWidth = FillText(pText, text);
    PlaceText(pText, anchor, dTheta, dWidth, dOffset);
    RebuildMarks();
    // The stored tails give the ends directly, so an arc once stretched under an outside text
    // keeps its reach. Zero tails put the ends on the arrow points.
    m_lineEnds[0] = Polar(m_origin, m_dSecondAngle - m_attr.LeftLength / m_dRadius, m_dRadius);
    m_lineEnds[1] = Polar(m_origin, m_dLegDirection + m_attr.RightLength / m_dRadius, m_dRadius);
    AngularLegs();
    CDR2D_Entity* pArc = GetDimLine();
    if (SamePoint(m_lineEnds[0], m_lineEnds[1])) {
        if (pArc) DiscardChild(pArc);
    } else if (!pArc) {
        AdoptAngularArc();
    } else if (pArc->GetType() == DR2D_TYPE_ARC) {
        // An existing arc is changed in place. The type test guards the cast; a dimension line of
        // another kind is left alone.
        static_cast<CDR2D_Arc*>(pArc)->Set(&m_origin, &m_lineEnds[0], &m_lineEnds[1], 0, m_nPenWidth);
    }
    UpdateStartLeg();
    UpdateEndLeg();
    return 1;
}

int CDR2D_Dimension::ModifyAngular(Geo2dPoint arcPoint, Geo2dPoint textPoint, CString text, int textMode,
                                   int keepHorizontal, int markPlace)
{
    const double dRadius = Distance(m_origin, arcPoint);
    if (dRadius <= kEqual) return 0;
    m_nMarkPlace = markPlace;
    // A mode of -1 keeps the stored mode and only re-lays the text for the new radius.
    if (textMode >= 0) m_nTextMode = textMode;
    SetAngularArrows(dRadius);

    double dPhi = 0.0;
    bool bTextOutside = false;
    Geo2dPoint anchor;
    bool bKeepTextAngle = false;
    if (textMode == -1) {
        // The stored anchor's direction (or the middle, for a centred text); the text is turned along the arc.
        keepHorizontal = 0;
        if (m_nTextMode != 0) {
            // Must be read before point 3 is overwritten below. The anchor slides along its old
            // ray to the new radius.
            dPhi = Direction(m_origin, m_defPoints[3]);
            anchor = Polar(m_origin, dPhi, m_dRadius);
        } else {
            anchor = AngularAnchor(0, textPoint, &dPhi, &bTextOutside);
        }
        bKeepTextAngle = true;
    } else {
        anchor = AngularAnchor(textMode, textPoint, &dPhi, &bTextOutside);
    }
    m_defPoints[3] = anchor;
    const double dTangent = TangentAt(Direction(m_origin, anchor));
    double dTheta = ReadableAngle(dTangent);
    const double dOffset = dTheta == dTangent ? -m_attr.StrOffset : m_attr.StrOffset;
    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    // A text that already exists keeps its own angle in this case; only a newly made one takes the
    // readable tangent.
    if (bKeepTextAngle && !bMade) dTheta = pText->GetAngle();
    KeepText(pText, bMade);
    const double dWidth = FillText(pText, text);

    // Tested here again because an anchor taken from the stored direction has not passed through
    // AngularAnchor, and because a text outside is flagged whatever the mark place.
    if (AngleOutsideSpan(dPhi)) {
        if (m_nMarkPlace == 0) m_nMarkPlace = 2;
        bTextOutside = true;
    }
    SettleAngularMarks();
    RebuildMarks();
    // The tails may still hold lengths stretched for an earlier text position, so they are reset
    // before AngularArcEnds uses them.
    if (m_nMarkPlace == 2) ResetTailsFromSettings();
    AngularArcEnds(dPhi, bTextOutside, dWidth);
    AngularLegs();
    PlaceText(pText, anchor, dTheta, dWidth, dOffset, !keepHorizontal);
    // The old arc goes first, so that no second one takes the same role; if the ends now coincide,
    // none is left.
    if (CDR2D_Entity* pArc = GetDimLine()) DiscardChild(pArc);
    AdoptAngularArc();
    UpdateStartLeg();
    UpdateEndLeg();
    return 1;
}
