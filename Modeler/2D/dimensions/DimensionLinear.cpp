// The builders of the two kinds whose dimension line runs between two measured points: linear and diameter.
#include "AnnotationGeometry.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Text.h"

using namespace annotation;

// Settles all geometry from the inputs, then creates the children from it. The text has to be
// filled early, because its width decides how far the dimension line runs.
int CDR2D_Dimension::CreateStraight(BYTE nKind, Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint,
                                    Geo2dPoint textPoint, const CString& text, double firstAngle, double secondAngle,
                                    int textMode, int startMarkType, int endMarkType, int startPickLine,
                                    int endPickLine, int markPlace)
{
    const double dLegDirection = SumOfAngles(firstAngle, secondAngle);
    Geo2dPoint arrows[2];
    // Nothing is written to the object until the arrow points are known, so a refusal leaves its
    // state alone.
    if (!ArrowPointsFor(p0, p1, linePoint, firstAngle, dLegDirection, arrows)) return 0;

    m_dFirstAngle = firstAngle;
    m_dSecondAngle = secondAngle;
    m_dLegDirection = dLegDirection;
    m_nDimKind = nKind;
    m_nMarkPlace = markPlace;
    m_attr.StartMarkType = startMarkType;
    m_attr.EndMarkType = endMarkType;
    m_attr.StartPickLine = startPickLine;
    m_attr.EndPickLine = endPickLine;
    m_nInnerCount = 2;
    m_nDefPointCount = nKind == kDiameter ? 2 : 3;
    m_nTextMode = textMode;
    m_defPoints[0] = p0;
    m_defPoints[1] = p1;
    m_defPoints[2] = linePoint;
    m_defPoints[3] = textPoint;
    // ModifyDiameter works out both end points again from this centre and the radius, so the two
    // must be stored together here.
    m_origin = nKind == kDiameter ? Midpoint(p0, p1) : p0;
    if (nKind == kDiameter) m_dRadius = Distance(p0, p1) / 2.0;
    m_arrowPoints[0] = arrows[0];
    m_arrowPoints[1] = arrows[1];

    const double dTheta = ReadableAngle(m_dFirstAngle);
    const Geo2dPoint anchor = TextAnchor(textMode, textPoint, arrows[0], arrows[1], dTheta);
    // The anchor replaces the raw text point, since later rebuilds and modifies project this
    // stored point to keep the text in place.
    m_defPoints[3] = anchor;
    auto* pText = new CDR2D_Text(m_pLayer);
    const double dWidth = FillText(pText, text);
    // The mark place must be settled before the marks are created and before the line ends, which
    // drop both tails unless the place is outside.
    SettleStraightMarks(anchor);
    CreateMarks();
    StraightLineEnds(anchor, dTheta, dWidth, false);
    StraightLegs(p0, p1);
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    AdoptInRole(pText, kRoleText);
    CreateDimLine();
    CreateStartLeg();
    CreateEndLeg();
    return 1;
}

int CDR2D_Dimension::CreateLinear(Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint, Geo2dPoint textPoint,
                                  CString text, double firstAngle, double secondAngle, int textMode,
                                  int startMarkType, int endMarkType, int startPickLine, int endPickLine,
                                  int markPlace)
{
    return CreateStraight(kLinear, p0, p1, linePoint, textPoint, text, firstAngle, secondAngle, textMode,
                          startMarkType, endMarkType, startPickLine, endPickLine, markPlace);
}

// Shares the whole build with the linear kind; the kind changes only the origin, the radius and
// the number of definition points.
int CDR2D_Dimension::CreateDiameter(Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint, Geo2dPoint textPoint,
                                    CString text, double firstAngle, double secondAngle, int textMode,
                                    int startMarkType, int endMarkType, int startPickLine, int endPickLine,
                                    int markPlace)
{
    return CreateStraight(kDiameter, p0, p1, linePoint, textPoint, text, firstAngle, secondAngle, textMode,
                          startMarkType, endMarkType, startPickLine, endPickLine, markPlace);
}

// Lays the dimension out again from its stored points and angles, after moving the line along the
// leg direction by the given shift. A shift within kEqual counts as none. Returns 0 before any
// change if the legs no longer meet the line.
int CDR2D_Dimension::RebuildLinear(double shift)
{
    Geo2dPoint linePoint = m_defPoints[2];
    if (std::fabs(shift) > kEqual) linePoint = Polar(linePoint, m_dLegDirection, shift);
    Geo2dPoint arrows[2];
    if (!ArrowPointsFor(m_defPoints[0], m_defPoints[1], linePoint, m_dFirstAngle, m_dLegDirection, arrows)) return 0;
    const CString text = CurrentText();
    m_defPoints[2] = linePoint;
    m_arrowPoints[0] = arrows[0];
    m_arrowPoints[1] = arrows[1];
    // Projecting the stored text point carries the text along with the line: a line moved from y
    // 20 to y 25 takes an anchor at (5,20) to (5,25).
    const Geo2dPoint anchor = Projection(m_defPoints[3], arrows[0], arrows[1]);

    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    // A text the user turned keeps its angle.
    const double dTheta = bMade ? ReadableAngle(m_dFirstAngle) : pText->GetAngle();
    KeepText(pText, bMade);
    const double dWidth = FillText(pText, text);
    RebuildMarks();
    // Marks on the inside need no tails; with outside marks the stored lengths are used as they
    // are.
    if (m_nMarkPlace != 2) m_attr.LeftLength = m_attr.RightLength = 0.0;
    RelayStraight(pText, anchor, dTheta, dWidth);
    return 1;
}

// Last step of both rebuilds. Unlike StraightLineEnds it does not look at where the text lies, but
// trusts the stored tails, which already include any stretch made for the text. Arrow points,
// first angle and tails must be up to date, and the points are computed before the line and legs
// are updated from them.
void CDR2D_Dimension::RelayStraight(CDR2D_Text* pText, const Geo2dPoint& anchor, double dTheta, double dWidth)
{
    m_lineEnds[0] = Polar(m_arrowPoints[0], m_dFirstAngle, -m_attr.LeftLength);
    m_lineEnds[1] = Polar(m_arrowPoints[1], m_dFirstAngle, m_attr.RightLength);
    StraightLegs(m_defPoints[0], m_defPoints[1]);
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    UpdateDimLine();
    UpdateStartLeg();
    UpdateEndLeg();
}

// Takes new angles, line point and text for the same two measured points. Text mode -1 leaves the
// stored mode as it is, and mark place 0 lets the marks be settled again.
int CDR2D_Dimension::ModifyLinear(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, double firstAngle,
                                  double secondAngle, int textMode, int markPlace, double shift)
{
    const double dLegDirection = SumOfAngles(firstAngle, secondAngle);
    // The shift follows the new leg direction, not the stored one.
    if (std::fabs(shift) > kEqual) linePoint = Polar(linePoint, dLegDirection, shift);
    Geo2dPoint arrows[2];
    if (!ArrowPointsFor(m_defPoints[0], m_defPoints[1], linePoint, firstAngle, dLegDirection, arrows)) return 0;

    m_dFirstAngle = firstAngle;
    m_dSecondAngle = secondAngle;
    m_dLegDirection = dLegDirection;
    m_nMarkPlace = markPlace;
    if (textMode >= 0) m_nTextMode = textMode;
    m_defPoints[2] = linePoint;
    m_arrowPoints[0] = arrows[0];
    m_arrowPoints[1] = arrows[1];
    double dTheta = ReadableAngle(m_dFirstAngle);

    Geo2dPoint anchor;
    // A text that was placed by hand stays where it was along the line; with stored mode 0 the
    // call falls through to TextAnchor, which centres it for mode -1.
    if (textMode == -1 && m_nTextMode != 0)
        anchor = Projection(m_defPoints[3], arrows[0], arrows[1]);
    else
        anchor = TextAnchor(textMode, textPoint, arrows[0], arrows[1], dTheta);
    m_defPoints[3] = anchor;

    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    // An existing text keeps its own angle from here on; the readable angle above has served for
    // the side test in TextAnchor.
    if (!bMade) dTheta = pText->GetAngle();
    const double dWidth = FillText(pText, text);
    SettleStraightMarks(anchor);
    RebuildMarks();
    // The tails start from the settings each time, and StraightLineEnds then replaces the one on
    // the text's side if the text lies outside. It therefore has to come after this.
    if (m_nMarkPlace == 2) ResetTailsFromSettings();
    StraightLineEnds(anchor, dTheta, dWidth, true);
    StraightLegs(m_defPoints[0], m_defPoints[1]);
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    KeepText(pText, bMade);
    UpdateDimLine();
    UpdateStartLeg();
    UpdateEndLeg();
    return 1;
}

// Uses the stored arrow points and text point unchanged, so unlike RebuildLinear it has nothing
// that can fail and no shift to apply.
int CDR2D_Dimension::RebuildDiameter()
{
    const CString text = CurrentText();
    const Geo2dPoint anchor = m_defPoints[3];
    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    const double dTheta = bMade ? ReadableAngle(m_dFirstAngle) : pText->GetAngle();
    KeepText(pText, bMade);
    const double dWidth = FillText(pText, text);
    RebuildMarks();
    RelayStraight(pText, anchor, dTheta, dWidth);
    return 1;
}

// Turns the diameter about its centre: the radius stays and the measured points follow the first
// angle. Centre (10,10), radius 5 and angle 0 give (5,10) and (15,10).
int CDR2D_Dimension::ModifyDiameter(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, double firstAngle,
                                    double secondAngle, int textMode, int markPlace)
{
    const double dLegDirection = SumOfAngles(firstAngle, secondAngle);
    const Geo2dPoint p0 = Polar(m_origin, firstAngle, -m_dRadius);
    const Geo2dPoint p1 = Polar(m_origin, firstAngle, m_dRadius);
    Geo2dPoint arrows[2];
    if (!ArrowPointsFor(p0, p1, linePoint, firstAngle, dLegDirection, arrows)) return 0;

    // A text placed by the user keeps its signed distance from the start arrow point, measured on the old layout.
    const bool bKeepDistance = textMode == -1 && m_nTextMode != 0;
    double dAlong = 0.0;
    if (bKeepDistance) {
        const Geo2dPoint foot = Projection(m_defPoints[3], m_arrowPoints[0], m_arrowPoints[1]);
        double dDirection = Direction(m_arrowPoints[0], foot);
        if (dDirection - m_dFirstAngle > kEqual) dDirection -= 2.0 * kPi;
        dAlong = Distance(m_arrowPoints[0], foot);
        // A foot behind the start arrow point counts as negative. On an old line from (0,0) to
        // (10,0) a foot at (-3,0) gives -3; if the new line starts at (5,-5) and runs at 90
        // degrees, the text goes to (5,-8).
        if (!SameAngle(dDirection, m_dFirstAngle)) dAlong = -dAlong;
    }

    m_dFirstAngle = firstAngle;
    m_dSecondAngle = secondAngle;
    m_dLegDirection = dLegDirection;
    m_nMarkPlace = markPlace;
    if (textMode >= 0) m_nTextMode = textMode;
    m_defPoints[0] = p0;
    m_defPoints[1] = p1;
    m_defPoints[2] = linePoint;
    m_arrowPoints[0] = arrows[0];
    m_arrowPoints[1] = arrows[1];
    // The text is turned to the new readable angle even when it already exists, so it follows the
    // diameter as it rotates.
    const double dTheta = ReadableAngle(m_dFirstAngle);
    const Geo2dPoint anchor = bKeepDistance ? Polar(arrows[0], m_dFirstAngle, dAlong)
                                            : TextAnchor(textMode, textPoint, arrows[0], arrows[1], dTheta);
    m_defPoints[3] = anchor;

    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    const double dWidth = FillText(pText, text);
    SettleStraightMarks(anchor);
    RebuildMarks();
    if (m_nMarkPlace == 2) ResetTailsFromSettings();
    StraightLineEnds(anchor, dTheta, dWidth, false);
    StraightLegs(p0, p1);
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    KeepText(pText, bMade);
    UpdateDimLine();
    UpdateStartLeg();
    UpdateEndLeg();
    return 1;
}
