// The builders of the three kinds with a single dimension line, one mark and no legs: radius, round and
// chamfer.
#include "AnnotationGeometry.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Text.h"

using namespace annotation;

namespace {

// The difference of two directions, folded into [0, pi].
double AngleGap(double a, double b)
{
    // The remainder brings the difference into -pi to pi before the sign is dropped, so 350 and 10
    // degrees are 20 apart and not 340.
    return std::fabs(std::remainder(a - b, 2.0 * kPi));
}

// The line of a radius or round dimension: P is the line point's projection on the line through the centre and
// the arc point; the arc point lies between the centre and P when the line point lies beyond the arc.
struct RadialLine {
    Geo2dPoint foot;
    bool bBeyondArc;
};

// With centre (0,0) and arc point (5,0), the line point (8,3) gives foot (8,0) beyond the arc.
// Line point (2,3) gives foot (2,0), which is not beyond it, and neither is a foot on the far side
// of the centre.
RadialLine RadialLineOf(const Geo2dPoint& centre, const Geo2dPoint& arcPoint, const Geo2dPoint& linePoint)
{
    const Geo2dPoint foot = Projection(linePoint, centre, arcPoint);
    return RadialLine {foot, Geo2dOnSegment(arcPoint, centre, foot) != 0};
}

}  // namespace

// Sets what radius, round and chamfer have in common. First angle, leg direction, mark place and
// mark types are left to the caller. The first definition point, the centre or the chamfer point,
// becomes the origin.
void CDR2D_Dimension::SetSingleLineKind(BYTE nKind, const Geo2dPoint defPoints[4])
{
    m_nDimKind = nKind;
    m_dSecondAngle = kPi / 2.0;
    m_attr.StartPickLine = 0;
    m_attr.EndPickLine = 0;
    m_nDefPointCount = 0;
    m_nInnerCount = 1;
    for (int i = 0; i < 4; ++i) m_defPoints[i] = defPoints[i];
    m_origin = defPoints[0];
}

// Redoes text and marks at the stored text point and leaves the line ends alone. The angle given
// is used only when the text has to be made new; an existing one keeps its own. The flag decides
// whether the marks are rebuilt before or after the text.
void CDR2D_Dimension::RebuildSingleText(double dAngleForNewText, bool bMarksFirst)
{
    const CString text = CurrentText();
    if (bMarksFirst) RebuildMarks();
    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    const double dTheta = bMade ? ReadableAngle(dAngleForNewText) : pText->GetAngle();
    KeepText(pText, bMade);
    const double dWidth = FillText(pText, text);
    PlaceText(pText, m_defPoints[3], dTheta, dWidth, m_attr.StrOffset);
    if (!bMarksFirst) RebuildMarks();
}

// ---- radius

Geo2dPoint CDR2D_Dimension::RadiusLineStart(const Geo2dPoint& centre, const Geo2dPoint& arcPoint,
                                            const Geo2dPoint& linePoint)
{
    // Besides returning the start of the line, this sets the first angle, which runs from the foot
    // to the arc point, and the end arrow point. Centre (0,0), arc point (5,0) and line point
    // (8,3) give start (8,0) and angle 180 degrees; line point (2,3) gives start (0,0) and angle
    // 0.
    const RadialLine line = RadialLineOf(centre, arcPoint, linePoint);
    m_dFirstAngle = Direction(line.foot, arcPoint);
    m_arrowPoints[1] = arcPoint;
    return line.bBeyondArc ? line.foot : Flat(centre);
}

// A text placed beyond the start of the line (on the centre's side) pulls the start out to its far end; a text
// beyond the arc point does not extend the line.
Geo2dPoint CDR2D_Dimension::RadiusStartAroundText(const Geo2dPoint& start, const Geo2dPoint& anchor, double dTheta,
                                                  double dWidth) const
{
    const Geo2dPoint& end = m_arrowPoints[1];
    // From a text beyond the arc point the end lies backwards, a gap of pi, so the start is kept.
    // From a text behind the start the gap is 0 and the line is lengthened.
    if (Geo2dOnSegment(anchor, start, end) || AngleGap(Direction(anchor, end), m_dFirstAngle) >= kPi / 2.0)
        return start;
    // The half width is always taken away from the arc point, whichever way the text reads. An
    // anchor at (-4,0) with width 6 and first angle 0 gives a start at (-7,0).
    return Polar(anchor, dTheta, SameAngle(dTheta, m_dFirstAngle) ? -dWidth / 2.0 : dWidth / 2.0);
}

// RadiusLineStart has to come first, as it sets the first angle that the text angle, the mark and
// the anchor are derived from.
int CDR2D_Dimension::CreateRadius(Geo2dPoint centre, Geo2dPoint arcPoint, Geo2dPoint linePoint, Geo2dPoint textPoint,
                                  CString text, int textMode, int endMarkType, int markPlace)
{
    const Geo2dPoint defPoints[4] = {centre, arcPoint, linePoint, textPoint};
    SetSingleLineKind(kRadius, defPoints);
    // There is no automatic choice for this kind: an undecided place becomes inside.
    m_nMarkPlace = markPlace == 0 ? 1 : markPlace;
    m_attr.StartMarkType = 0;
    m_attr.EndMarkType = endMarkType;
    m_dRadius = Distance(centre, arcPoint);
    m_nTextMode = textMode;
    Geo2dPoint start = RadiusLineStart(centre, arcPoint, linePoint);

    const double dTheta = ReadableAngle(m_dFirstAngle);
    const Geo2dPoint anchor = TextAnchor(textMode, textPoint, start, arcPoint, dTheta);
    m_defPoints[3] = anchor;
    auto* pText = new CDR2D_Text(m_pLayer);
    const double dWidth = FillText(pText, text);
    // The one mark sits at the arc point. Inside it is turned back along the line, and with place
    // 2 it is turned the other way.
    m_markAngles[1] = m_nMarkPlace == 2 ? m_dFirstAngle : m_dFirstAngle + kPi;
    CreateMarks();
    // Mode 0 centres the text on the line itself, so there is nothing to reach for.
    if (textMode != 0) start = RadiusStartAroundText(start, anchor, dTheta, dWidth);
    m_lineEnds[0] = start;
    m_lineEnds[1] = arcPoint;
    m_attr.TopDistance = m_attr.LegDistance = m_attr.LeftLength = m_attr.RightLength = 0.0;
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    AdoptInRole(pText, kRoleText);
    CreateDimLine();
    return 1;
}

int CDR2D_Dimension::RebuildRadius()
{
    // An angle around 0 or below goes in one turn higher, so 0 is passed as 2 pi; this matters
    // only for a text made new.
    RebuildSingleText(m_dFirstAngle < kEqual ? m_dFirstAngle + 2.0 * kPi : m_dFirstAngle, false);
    return 1;
}

// Centre, arc point and radius stay; the line point only decides whether the line starts at the
// centre or comes from beyond the arc.
int CDR2D_Dimension::ModifyRadius(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, int textMode,
                                  int markPlace)
{
    const Geo2dPoint arcPoint = m_defPoints[1];
    m_defPoints[2] = linePoint;
    Geo2dPoint start = RadiusLineStart(m_defPoints[0], arcPoint, linePoint);
    m_nMarkPlace = markPlace == 0 ? 1 : markPlace;
    if (textMode >= 0) m_nTextMode = textMode;
    const double dTheta = ReadableAngle(m_dFirstAngle);
    // Mode -1 keeps a text placed by hand at its old spot, projected on the new line; otherwise
    // TextAnchor chooses.
    const Geo2dPoint anchor = textMode == -1 && m_nTextMode != 0
                                  ? Projection(m_defPoints[3], start, arcPoint)
                                  : TextAnchor(textMode, textPoint, start, arcPoint, dTheta);
    m_defPoints[3] = anchor;
    RebuildMarks();
    const double dWidth = LayTextAt(text, anchor, dTheta);
    if (textMode > 0) start = RadiusStartAroundText(start, anchor, dTheta, dWidth);
    m_lineEnds[0] = start;
    m_lineEnds[1] = arcPoint;
    UpdateDimLine();
    return 1;
}

// ---- round

double CDR2D_Dimension::RoundLine(const Geo2dPoint& centre, const Geo2dPoint& arcPoint, const Geo2dPoint& linePoint,
                                  Geo2dPoint ends[2], Geo2dPoint* pFoot)
{
    // Needs the first angle, leg direction and mark place set beforehand, and returns the text
    // angle. With centre (0,0) and arc point (5,0), a foot at (8,0) gives a line from (0,0) to
    // (8,0), and a foot at (2,0) one from (5,0) to (0,0).
    const RadialLine line = RadialLineOf(centre, arcPoint, linePoint);
    if (line.bBeyondArc) {
        // The half turn is added to the stored value, so both callers first set the leg direction
        // afresh; otherwise the turns would add up from call to call.
        m_dLegDirection += kPi;
        ends[0] = Flat(centre);
        ends[1] = line.foot;
    } else {
        ends[0] = Flat(arcPoint);
        ends[1] = Flat(centre);
    }
    *pFoot = line.foot;
    m_arrowPoints[0] = arcPoint;
    m_markAngles[0] = m_nMarkPlace == 2 ? m_dFirstAngle + kPi : m_dFirstAngle;
    // Brings the sum back into one turn: 270 plus 180 is 450, which becomes 90.
    if (m_dLegDirection - 2.0 * kPi > kEqual) m_dLegDirection -= 2.0 * kPi;
    return ReadableAngle(m_dLegDirection);
}

// The second end: the far end along FirstAngle of a text that lies off the line (or, with bAtEndToo, that
// sits on the end itself), else the end as it is.
Geo2dPoint CDR2D_Dimension::RoundLineEnd(const Geo2dPoint ends[2], const Geo2dPoint& anchor, double dTheta,
                                         double dWidth, bool bAtEndToo) const
{
    // A text on the line leaves the end alone. The flag matters to ModifyRound, where the anchor
    // may be the foot itself and half of the text would stick out past the line.
    if (Geo2dOnSegment(anchor, ends[0], ends[1]) && !(bAtEndToo && SamePoint(anchor, ends[1]))) return ends[1];
    const double dTurned = m_dFirstAngle - dTheta > kEqual ? dTheta + 2.0 * kPi : dTheta;
    // The text angle either matches the first angle or differs by pi, and 1.0 radian separates the
    // two. With first angle 180 degrees and text angle 0, the text angle is raised to 360, the
    // difference is 3.14 and the half width is taken negatively, which again leads along 180.
    return Polar(anchor, dTheta, std::fabs(dTurned - m_dFirstAngle) < 1.0 ? dWidth / 2.0 : -dWidth / 2.0);
}

int CDR2D_Dimension::CreateRound(Geo2dPoint centre, Geo2dPoint arcPoint, Geo2dPoint linePoint, Geo2dPoint textPoint,
                                 CString text, double direction, int textMode, int startMarkType, int markPlace)
{
    const Geo2dPoint defPoints[4] = {centre, arcPoint, linePoint, textPoint};
    SetSingleLineKind(kRound, defPoints);
    m_nMarkPlace = markPlace == 0 ? 1 : markPlace;
    // RoundLine turns only the leg direction; the first angle keeps the direction passed in.
    m_dFirstAngle = m_dLegDirection = direction;
    m_attr.StartMarkType = startMarkType;
    m_attr.EndMarkType = 0;
    m_dRadius = Distance(centre, arcPoint);
    Geo2dPoint ends[2];
    Geo2dPoint foot;
    const double dTheta = RoundLine(centre, arcPoint, linePoint, ends, &foot);
    CreateMarks();

    auto* pText = new CDR2D_Text(m_pLayer);
    const double dWidth = FillText(pText, text);
    Geo2dPoint anchor = foot;
    // The text starts at the foot instead of being centred on it. Foot (8,0), direction 0 and
    // width 6 give an anchor at (11,0), and RoundLineEnd then draws the line on to (14,0).
    if (textMode == 0)
        anchor = Polar(foot, m_dFirstAngle, dWidth / 2.0);
    else if (textMode == 1 || textMode == 2)
        anchor = TextAnchor(textMode, textPoint, ends[0], ends[1], dTheta);
    m_defPoints[3] = anchor;
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    AdoptInRole(pText, kRoleText);
    m_lineEnds[0] = ends[0];
    m_lineEnds[1] = RoundLineEnd(ends, anchor, dTheta, dWidth, false);
    CreateDimLine();
    return 1;
}

int CDR2D_Dimension::RebuildRound()
{
    RebuildSingleText(m_dFirstAngle, true);
    return 1;
}

// The line point sets a new direction from the centre, and the arc point is moved round to it at
// the same radius. With centre (0,0), radius 5 and line point (0,8), the arc point becomes (0,5).
int CDR2D_Dimension::ModifyRound(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, int textMode,
                                 int markPlace)
{
    const Geo2dPoint centre = m_defPoints[0];
    m_defPoints[2] = linePoint;
    m_dFirstAngle = m_dLegDirection = Direction(centre, linePoint);
    const Geo2dPoint arcPoint = Polar(centre, m_dFirstAngle, m_dRadius);
    m_defPoints[1] = arcPoint;
    m_nMarkPlace = markPlace == 0 ? 1 : markPlace;
    Geo2dPoint ends[2];
    Geo2dPoint foot;
    const double dTheta = RoundLine(centre, arcPoint, linePoint, ends, &foot);
    // Unlike in CreateRound, mode 0 leaves the text centred on the foot.
    Geo2dPoint anchor = foot;
    if (textMode == -1 && m_nTextMode != 0)
        anchor = Projection(m_defPoints[3], ends[0], ends[1]);
    else if (textMode == 1 || textMode == 2)
        anchor = TextAnchor(textMode, textPoint, ends[0], ends[1], dTheta);
    m_defPoints[3] = anchor;
    RebuildMarks();
    const double dWidth = LayTextAt(text, anchor, dTheta);
    m_lineEnds[0] = ends[0];
    // With foot (8,0), direction 0 and width 6 the anchor is the end itself, so the line is
    // carried on to (11,0) under the whole text.
    m_lineEnds[1] = RoundLineEnd(ends, anchor, dTheta, dWidth, true);
    UpdateDimLine();
    return 1;
}

// ---- chamfer

// The line runs from the chamfer point to the end point, or on to the far end of a text placed off it.
Geo2dPoint CDR2D_Dimension::ChamferLineEnd(const Geo2dPoint& anchor, double dTheta, double dWidth) const
{
    // Reads the chamfer and end points from the definition points, so these must be current before
    // the call.
    const Geo2dPoint& chamferPoint = m_defPoints[0];
    const Geo2dPoint& endPoint = m_defPoints[1];
    if (Geo2dOnSegment(anchor, chamferPoint, endPoint)) return Flat(endPoint);
    const bool bAlong = SameAngle(dTheta, m_dFirstAngle);
    const bool bBeyondEnd = SameAngle(Direction(chamferPoint, anchor), m_dFirstAngle);
    // The half width is added when text and line run the same way and the text lies past the end,
    // or when neither holds. For a line from (0,0) to (10,0) with width 6 and text angle 0, an
    // anchor at (15,0) gives (18,0) and one at (-5,0) gives (-8,0).
    return Polar(anchor, dTheta, bBeyondEnd == bAlong ? dWidth / 2.0 : -dWidth / 2.0);
}

Geo2dPoint CDR2D_Dimension::ChamferAnchor(int nMode, const Geo2dPoint& textPoint, double dTheta, double dWidth)
{
    if (nMode == 1 || nMode == 2) return TextAnchor(nMode, textPoint, m_defPoints[0], m_defPoints[1], dTheta);
    // Every other mode, -1 included, lets the text finish at the end point: end (10,0) and width 6
    // put the anchor at (7,0) and the text from 4 to 10. The width is needed for this, so the text
    // is filled first.
    return Polar(m_defPoints[1], m_dFirstAngle, -dWidth / 2.0);
}

int CDR2D_Dimension::CreateChamfer(Geo2dPoint chamferPoint, Geo2dPoint endPoint, Geo2dPoint textPoint, CString text,
                                   int textMode, int startMarkType)
{
    // A chamfer has no line point of its own; the end point fills that place as well.
    const Geo2dPoint defPoints[4] = {chamferPoint, endPoint, endPoint, textPoint};
    SetSingleLineKind(kChamfer, defPoints);
    m_dFirstAngle = Direction(chamferPoint, endPoint);
    m_dLegDirection = 0.0;
    m_attr.StartMarkType = startMarkType;
    m_attr.EndMarkType = 0;
    m_nMarkPlace = 1;
    m_arrowPoints[0] = chamferPoint;
    // The mark at the chamfer point looks along the line, and its place is fixed as inside.
    m_markAngles[0] = m_dFirstAngle;
    CreateMarks();

    const double dTheta = ReadableAngle(m_dFirstAngle);
    auto* pText = new CDR2D_Text(m_pLayer);
    const double dWidth = FillText(pText, text);
    const Geo2dPoint anchor = ChamferAnchor(textMode, textPoint, dTheta, dWidth);
    m_defPoints[3] = anchor;
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    AdoptInRole(pText, kRoleText);
    m_lineEnds[0] = Flat(chamferPoint);
    m_lineEnds[1] = ChamferLineEnd(anchor, dTheta, dWidth);
    CreateDimLine();
    return 1;
}

int CDR2D_Dimension::RebuildChamfer()
{
    // Only a clearly negative angle is raised by a turn; 0 stays 0, other than for a radius.
    RebuildSingleText(m_dFirstAngle < -kEqual ? m_dFirstAngle + 2.0 * kPi : m_dFirstAngle, true);
    return 1;
}

int CDR2D_Dimension::ModifyChamfer(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, int textMode)
{
    // The end point slides along the present chamfer line, so the slope is kept and only the
    // length changes. A line from (0,0) to (10,0) with line point (14,5) now ends at (14,0).
    const Geo2dPoint endPoint = Projection(linePoint, m_defPoints[0], m_defPoints[1]);
    m_defPoints[1] = m_defPoints[2] = endPoint;
    // Taken again because the end point may have crossed to the other side of the chamfer point,
    // which turns line and mark by pi. It must be done before RebuildMarks.
    m_dFirstAngle = m_markAngles[0] = Direction(m_defPoints[0], endPoint);
    m_nMarkPlace = 1;
    if (textMode >= 0) m_nTextMode = textMode;
    RebuildMarks();
    bool bMade = false;
    CDR2D_Text* pText = TextChildOrNew(&bMade);
    // Read before FillText, so that a text already there keeps its angle.
    const double dTheta = bMade ? ReadableAngle(m_dFirstAngle) : pText->GetAngle();
    const double dWidth = FillText(pText, text);
    const Geo2dPoint anchor = ChamferAnchor(textMode, textPoint, dTheta, dWidth);
    m_defPoints[3] = anchor;
    PlaceText(pText, anchor, dTheta, dWidth, m_attr.StrOffset);
    KeepText(pText, bMade);
    m_lineEnds[0] = Flat(m_defPoints[0]);
    m_lineEnds[1] = ChamferLineEnd(anchor, dTheta, dWidth);
    UpdateDimLine();
    return 1;
}
