// The layout steps that the dimension builders share: arrow points, the text anchor by text mode, the text
// itself, mark placement, line ends around the text and the legs.
#include "AnnotationGeometry.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"

using namespace annotation;

// Tests the two directions alone, with both lines drawn through the origin; the length of 100
// merely gives each line a second point. Angles of 0 and 90 degrees cross, while 0 and 180
// describe the same line and are refused.
bool CDR2D_Dimension::LegsCrossLine(double dFirstAngle, double dLegDirection)
{
    const Geo2dPoint origin;
    Geo2dPoint crossing;
    return Geo2dIntersectLines(origin, Polar(origin, dLegDirection, 100.0), origin, Polar(origin, dFirstAngle, 100.0),
                               &crossing) != 0;
}

// Finds where the leg line through each measured point meets the dimension line. Points (0,0) and
// (10,4) with line point (3,20), first angle 0 and leg direction 90 degrees give (0,20) and
// (10,20). On failure the array may be half filled, which is why callers pass a local one and copy
// it after success.
bool CDR2D_Dimension::ArrowPointsFor(const Geo2dPoint& p0, const Geo2dPoint& p1, const Geo2dPoint& linePoint,
                                     double dFirstAngle, double dLegDirection, Geo2dPoint arrows[2])
{
    const Geo2dPoint lineAhead = Polar(linePoint, dFirstAngle, 100.0);
    const Geo2dPoint measured[2] = {Flat(p0), Flat(p1)};
    for (int i = 0; i < 2; ++i) {
        const Geo2dPoint legAhead = Polar(measured[i], dLegDirection, 100.0);
        if (!Geo2dIntersectLines(measured[i], legAhead, Flat(linePoint), lineAhead, &arrows[i])) return false;
    }
    return true;
}

Geo2dPoint CDR2D_Dimension::TextAnchor(int nMode, const Geo2dPoint& textPoint, const Geo2dPoint& a,
                                       const Geo2dPoint& b, double dTheta)
{
    // Any mode other than 1 and 2, including -1, centres the text between the two points.
    if (nMode != 1 && nMode != 2) return Midpoint(a, b);
    const Geo2dPoint anchor = Projection(textPoint, a, b);
    if (nMode == 2) {
        // Negative when the text point lies to the right of the text's reading direction.
        double dPhi = Direction(anchor, textPoint);
        if (dTheta - dPhi > kEqual) dPhi += 2.0 * kPi;
        double dTurn = dPhi - dTheta;
        if (dTurn - 2.0 * kPi > kEqual) dTurn -= 2.0 * kPi;
        const double dDistance = Distance(textPoint, anchor);
        // Mode 2 also writes the text offset, so this must run before PlaceText reads it. The text
        // point stands square to the line, so the turn is a quarter or three quarters: less pi/2
        // that is about 0 or 3.14, and 1.0 separates the two. A text point below a text read at
        // angle 0 gives a negative offset.
        m_attr.StrOffset = dTurn - kPi / 2.0 > 1.0 ? -dDistance : dDistance;
    }
    return anchor;
}

// A new text belongs to nobody yet; the caller must hand it to KeepText together with the flag.
CDR2D_Text* CDR2D_Dimension::TextChildOrNew(bool* pMade) const
{
    CDR2D_Text* pText = GetTextEntity();
    *pMade = pText == nullptr;
    return pText ? pText : new CDR2D_Text(m_pLayer);
}

// Sets the text at the origin, where the x of its baseline end is its width. Callers that want to
// keep the present angle read it before this call.
double CDR2D_Dimension::FillText(CDR2D_Text* pText, const CString& text) const
{
    const Geo2dPoint origin;
    pText->Set(text, m_attr.StrHeight, m_attr.StrWidth, m_attr.StrPitch, 0.0, 0, m_attr.Bold, m_attr.Italic, &origin,
               m_attr.Font);
    return pText->GetBaselineEnd()->x;
}

// Expects a text fresh from FillText, still at the origin: it is moved to the anchor, turned about
// it, then shifted back by half its width and sideways by the offset. Width 10 and offset 2 shift
// by (-5,2) at angle 0 and by (-2,-5) at 90 degrees.
void CDR2D_Dimension::PlaceText(CDR2D_Text* pText, const Geo2dPoint& anchor, double dTheta, double dWidth,
                                double dOffset, bool bTurn)
{
    const Geo2dVector toAnchor {anchor.x, anchor.y, 0.0};
    pText->Move(&toAnchor);
    if (bTurn) {
        const Geo2dVector zAxis {0.0, 0.0, 1.0};
        pText->Rotate(&anchor, &zAxis, dTheta);
    }
    const double c = std::cos(dTheta), s = std::sin(dTheta);
    const double dx = -dWidth / 2.0, dy = dOffset;
    const Geo2dVector shift {dx * c - dy * s, dx * s + dy * c, 0.0};
    pText->Move(&shift);
}

double CDR2D_Dimension::LayTextAt(const CString& text, const Geo2dPoint& anchor, double dTheta)
{
    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    const double dWidth = FillText(pText, text);
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    KeepText(pText, bMade);
    return dWidth;
}

void CDR2D_Dimension::KeepText(CDR2D_Text* pText, bool bMade)
{
    // A reused text is already a child and must not be adopted a second time.
    if (bMade) AdoptInRole(pText, kRoleText);
}

CString CDR2D_Dimension::CurrentText() const
{
    const CString* pText = GetText();
    return pText ? *pText : CString();
}

// Place 0 means undecided, and becomes outside (2) when the text does not fit on the line between
// the arrow points. Needs the new arrow points and first angle, and has to run before the marks
// are made. At first angle 0 the marks point to 0 and 180 degrees inside, and to 180 and 0
// outside.
void CDR2D_Dimension::SettleStraightMarks(const Geo2dPoint& anchor)
{
    if (m_nMarkPlace == 0 && !Geo2dOnSegment(anchor, m_arrowPoints[0], m_arrowPoints[1])) m_nMarkPlace = 2;
    DecideMarkPlace();
    const bool bOutside = m_nMarkPlace == 2;
    m_markAngles[0] = bOutside ? m_dFirstAngle + kPi : m_dFirstAngle;
    m_markAngles[1] = bOutside ? m_dFirstAngle : m_dFirstAngle + kPi;
}

void CDR2D_Dimension::StraightLineEnds(const Geo2dPoint& anchor, double dTheta, double dWidth, bool bReduce)
{
    const Geo2dPoint& t1 = m_arrowPoints[0];
    const Geo2dPoint& t2 = m_arrowPoints[1];
    const bool bTextOutside = !Geo2dOnSegment(anchor, t1, t2);
    // F: the far end of a text placed beyond an arrow point; the line reaches it.
    Geo2dPoint far;
    bool bBeyondEnd = false;
    double e1 = 0.0, e2 = 0.0;
    if (bTextOutside) {
        double dToAnchor = Direction(t1, anchor);
        if (bReduce && dToAnchor - m_dFirstAngle > kEqual) dToAnchor -= 2.0 * kPi;
        const bool bAlong = SameAngle(dTheta, m_dFirstAngle);
        const Geo2dPoint textStart = Polar(anchor, dTheta, -dWidth / 2.0);
        const Geo2dPoint textEnd = Polar(anchor, dTheta, dWidth / 2.0);
        bBeyondEnd = SameAngle(dToAnchor, m_dFirstAngle);
        if (bBeyondEnd) {
            // The text may read against the line, so its far end depends on both directions. With
            // arrow points at x 0 and 10, an anchor at 16 and width 4, the far end is 18 and the
            // right tail becomes 8.
            far = bAlong ? textEnd : textStart;
            e2 = Distance(t2, far);
        } else {
            far = bAlong ? textStart : textEnd;
            e1 = Distance(t1, far);
        }
    }
    // These are references, so a tail stretched to reach the text is stored in the attributes and
    // stays there for later rebuilds.
    double& dLeft = m_attr.LeftLength;
    double& dRight = m_attr.RightLength;
    if (m_nMarkPlace != 2) dLeft = dRight = 0.0;
    Geo2dPoint& l0 = m_lineEnds[0];
    Geo2dPoint& l1 = m_lineEnds[1];
    if (!bTextOutside) {
        l0 = Polar(t1, m_dFirstAngle, -dLeft);
        l1 = Polar(t2, m_dFirstAngle, dRight);
    } else if (bBeyondEnd) {
        l0 = Polar(t1, m_dFirstAngle, -dLeft);
        dRight = e2;
        l1 = far;
    } else {
        l1 = Polar(t2, m_dFirstAngle, dRight);
        dLeft = e1;
        l0 = far;
    }
}

void CDR2D_Dimension::StraightLegs(const Geo2dPoint& p0, const Geo2dPoint& p1)
{
    const Geo2dPoint measured[2] = {Flat(p0), Flat(p1)};
    for (int i = 0; i < 2; ++i) {
        const Geo2dPoint& p = measured[i];
        const Geo2dPoint& t = m_arrowPoints[i];
        // With no distance between the points there is no direction to compare, so the leg shrinks
        // to nothing.
        if (SamePoint(p, t)) {
            m_legPoints[i] = p;
            m_topPoints[i] = t;
            continue;
        }
        // The leg runs on whichever side of the measured point the dimension line lies.
        const double dSide = SameAngle(Direction(p, t), m_dLegDirection) ? 1.0 : -1.0;
        // The leg starts TopDistance away from the measured point and runs LegDistance past the
        // arrow point. From (0,0) to (0,20) with distances 1 and 2 it goes from (0,1) to (0,22);
        // for a line at y -20 it goes from (0,-1) to (0,-22).
        m_legPoints[i] = Polar(p, m_dLegDirection, dSide * m_attr.TopDistance);
        m_topPoints[i] = Polar(t, m_dLegDirection, dSide * m_attr.LegDistance);
    }
}

// Drops tails that StraightLineEnds stretched around an earlier text position. A setting of 5 at
// scale 2 gives a tail of 10.
void CDR2D_Dimension::ResetTailsFromSettings()
{
    const tagDimAttr settings = Dr2dHost::Current().GetDimensionSettings();
    const double dScale = Dr2dHost::Current().GetActiveScale();
    m_attr.LeftLength = settings.LeftLength * dScale;
    m_attr.RightLength = settings.RightLength * dScale;
}
