/*
 * Runs the radius, diameter and rounding dimensions of a picked arc. CRegDimArc holds the common
 * steps: the arc, a second argument, for some kinds a line position, the text dialog at
 * DialogStep() and the text position after it. The derived classes supply what differs: AskSecond
 * and TakeSecond for the second argument, the shape of the band, and Make for the finished
 * dimension. TakeSecond computes m_ptCircle from the centre and radius copied at the pick, so it
 * must succeed before the later steps run.
 */
#include "ArcDimensions.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kArc = 51028, kDirection = 51029, kLineEnd = 51030, kLinePosition = 51022, kTextPosition = 51024,
              kDialog = 20843 };

// A negative distance gives the point on the opposite side: centre (0,0), angle 0 and distance -5
// give (-5,0). The diameter uses this for its far end.
CDR2D_DisplayPoint Polar(const Geo2dPoint& centre, double angle, double distance)
{
    return CDR2D_DisplayPoint(centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRegDimArc, CRegDimCommand)
IMPLEMENT_DYNCREATE(CReg_DimRad, CRegDimArc)
IMPLEMENT_DYNCREATE(CReg_DimDia, CRegDimArc)
IMPLEMENT_DYNCREATE(CReg_DimRound, CRegDimArc)

CRegDimArc::~CRegDimArc()
{
    // The command can end while an arc is still held, between the pick and the finished dimension.
    ReleasePrim(m_pArc);
}

void CRegDimArc::Start()
{
    m_nStep = 0;
    // Forgets the saved layer, so a layer still to be put back needs RestoreLayer before this
    // call, as in CreateDimension.
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    AskArc();
}

// Also the way back from the second argument, which is why the layer and the arc held so far are
// given up before a new pick.
void CRegDimArc::AskArc()
{
    RestoreLayer();
    ReleasePrim(m_pArc);
    m_nStep = 0;
    m_selection.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kArc, &m_selection, 0, DR2D_TYPE_ARC, 0));
}

void CRegDimArc::AskLinePosition()
{
    m_nStep = 2;
    EraseBand();
    PlaceBand();
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, DialogKind() == 6 ? kLinePosition : kLineEnd, &m_ptLine,
                                2));
}

// All four points start at the centre, so the band has no extent until the cursor moves it.
void CRegDimArc::PlaceBand()
{
    m_ptFrom = m_ptOffsetFrom = ToScreen(CDR2D_DisplayPoint(m_centre.x, m_centre.y));
    m_ptTo = m_ptOffsetTo = m_ptFrom;
}

std::vector<POINT> CRegDimArc::BandOutline() const
{
    // The order traces one extension line, the dimension line and the other extension line. Where
    // the offset points equal the ends, only a single line remains.
    return {m_ptFrom, m_ptOffsetFrom, m_ptOffsetTo, m_ptTo};
}

void CRegDimArc::AskDimensionText()
{
    m_nStep = DialogStep();
    CDr2dObj::ShowPrompt(kDialog);
    m_strText = Symbol() + ValueText(Measured());
    if (!AskLinearText(UINT(m_nCommandId), m_dLineAngle, kPi / 2, false, &m_strText, &m_options, DialogKind(),
                       SymbolIndex())) {
        // Leaving the dialog without OK goes back to whichever step came before it, which depends
        // on whether this kind asks for a line position.
        EraseBand();
        if (AsksLinePosition())
            AskLinePosition();
        else
            AskSecond();
        return;
    }
    // Set after the dialog has had the options in hand, so that they carry the measured line's
    // angle.
    m_options.lineAngle = m_dLineAngle;
    OnArgumentDone();
}

void CRegDimArc::AskTextPosition()
{
    // Counted from DialogStep() because the number of steps before the dialog differs between
    // kinds; StepBack tests for the same value.
    m_nStep = DialogStep() + 1;
    if (m_options.textPlace == 0) {
        m_ptText = CDR2D_DisplayPoint(0, 0);
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, m_nStep));
}

void CRegDimArc::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    // The arc can be released before Make, which works from the copied centre, radius and points.
    ReleasePrim(m_pArc);
    if (CDr2dDoc* pDoc = ActiveDocument()) {
        pDoc->BeginOperation(UINT(m_nCommandId));
        CDR2D_Dimension* pMade = Make(*pDoc);
        pDoc->EndOperation();
        if (CDr2dView* pView = ActiveView(); pMade && pView) pView->ShowAddedEntity(pMade);
    }
    m_nStep = 0;
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CRegDimArc::OnArgumentDone()
{
    DropArgument();
    if (m_nStep == 0) {
        auto* pPicked = m_selection.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_selection.GetHead());
        m_selection.RemoveAll();
        // The cast also rejects an entity that is not an arc; its state is then reset and the
        // command starts over.
        const auto* pArc = pPicked ? dynamic_cast<const CDR2D_Arc*>(pPicked->GetEntity()) : nullptr;
        if (!pArc) {
            if (pPicked) pPicked->SetState(0);
            Start();
            return;
        }
        m_pArc = pPicked;
        // Centre and radius are copied here, and the later steps do not read the arc entity again.
        pArc->GetCenter(&m_centre);
        m_dRadius = pArc->GetRadius();
        TakeLayerOf(pArc);
        AskSecond();
        return;
    }
    // Has to be tested before DialogStep() - 1: for a kind whose dialog is step 2 both tests
    // match, and the second argument must still pass through TakeSecond.
    if (m_nStep == 1) {
        if (!TakeSecond())
            AskSecond();
        else if (AsksLinePosition())
            AskLinePosition();
        else
            AskDimensionText();
        return;
    }
    if (m_nStep == DialogStep() - 1) {
        AskDimensionText();
        return;
    }
    if (m_nStep == DialogStep()) {
        AskTextPosition();
        return;
    }
    CreateDimension();
}

// From the text position back to the dialog, from the line position back to the second argument,
// and from the second argument back to the arc.
void CRegDimArc::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    if (m_nStep == DialogStep() + 1) {
        AskDimensionText();
    } else if (m_nStep == 2) {
        EraseBand();
        AskSecond();
    } else {
        AskArc();
    }
}

void CRegDimArc::OnMouseMove(UINT, int x, int y)
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!BandFollows() || !pList) return;
    CDR2D_DisplayPoint at;
    pList->ScreenToWorld(x, y, &at);
    EraseBand();
    // MoveBand gets the cursor both in drawing coordinates and in pixels; the radius works with
    // the first, the diameter with the second.
    MoveBand(at, x, y);
    XorBand();
}

void CRegDimArc::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    // Puts the band back to its starting shape, so it follows the cursor again only from the next
    // mouse move.
    PlaceBand();
    XorBand();
}

// ---- radius

void CReg_DimRad::AskSecond()
{
    m_nStep = 1;
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kDirection, &m_dLineAngle,
                                CDR2D_DisplayPoint(m_centre.x, m_centre.y), 1));
}

// Any angle gives a point on the circle, so this step cannot be refused.
bool CReg_DimRad::TakeSecond()
{
    m_ptCircle = Polar(m_centre, m_dLineAngle, m_dRadius);
    return true;
}

// The line from the centre reaches the circle and grows outwards with the cursor.
void CReg_DimRad::MoveBand(const CDR2D_DisplayPoint& cursor, int, int)
{
    Geo2dPoint w{}, circle{}, foot{};
    Geo2dFromDisplayPoint(w, cursor);
    Geo2dFromDisplayPoint(circle, m_ptCircle);
    // Starts at the circle point, which stands if the projection writes nothing.
    foot = circle;
    Geo2dProjectOnLine(w, m_centre, circle, &foot);
    // The foot counts only when the circle point lies between it and the centre. With a radius of
    // 5, a foot 8 out gives an end at 8, while a foot at 3 or on the far side leaves the end on
    // the circle at 5.
    const Geo2dPoint end = Geo2dOnSegment(circle, foot, m_centre) ? foot : circle;
    m_ptTo = m_ptOffsetTo = ToScreen(CDR2D_DisplayPoint(end.x, end.y));
}

CDR2D_Dimension* CReg_DimRad::Make(CDr2dDoc& doc)
{
    return doc.AddRadiusDimension(CDR2D_DisplayPoint(m_centre.x, m_centre.y), m_ptCircle, m_ptLine, m_ptText,
                                  m_strText, m_options.textPlace, m_options.endMarkType, m_options.markSide);
}

// ---- diameter

void CReg_DimDia::AskSecond()
{
    m_nStep = 1;
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kDirection, &m_dLineAngle,
                                CDR2D_DisplayPoint(m_centre.x, m_centre.y), 1));
}

bool CReg_DimDia::TakeSecond()
{
    m_ptCircle = Polar(m_centre, m_dLineAngle, m_dRadius);
    m_ptFarEnd = Polar(m_centre, m_dLineAngle, -m_dRadius);
    return true;
}

// Unlike the base band this starts as the whole diameter, and MoveBand relies on these two ends
// staying in place while it shifts the offset points.
void CReg_DimDia::PlaceBand()
{
    m_ptFrom = m_ptOffsetFrom = ToScreen(m_ptFarEnd);
    m_ptTo = m_ptOffsetTo = ToScreen(m_ptCircle);
}

// The diameter moved along its normal to the cursor's foot: both extension lines and the line beside.
void CReg_DimDia::MoveBand(const CDR2D_DisplayPoint&, int x, int y)
{
    // Worked in pixels. With ends (0,0) and (10,0) and the cursor at (4,6), the normal is (0,10)
    // and t = 60/100 = 0.6, so the offset line runs from (0,6) to (10,6).
    const double sx = m_ptTo.x - m_ptFrom.x, sy = m_ptTo.y - m_ptFrom.y;
    const double nx = -sy, ny = sx;
    const double n2 = nx * nx + ny * ny;
    double fx = m_ptFrom.x, fy = m_ptFrom.y;
    // Both ends can fall on the same pixel when zoomed far out; the normal is then zero, the
    // division is skipped and the line stays where it is.
    if (n2 > 0) {
        const double t = ((x - m_ptFrom.x) * nx + (y - m_ptFrom.y) * ny) / n2;
        fx += t * nx;
        fy += t * ny;
    }
    m_ptOffsetFrom = {LONG(fx), LONG(fy)};
    m_ptOffsetTo = {LONG(fx + sx), LONG(fy + sy)};
}

CDR2D_Dimension* CReg_DimDia::Make(CDr2dDoc& doc)
{
    const LinearDimensionOptions& o = m_options;
    return doc.AddDiameterDimension(m_ptFarEnd, m_ptCircle, m_ptLine, m_ptText, m_strText, m_dLineAngle, o.extAngle,
                                    o.textPlace, o.startMarkType, o.endMarkType, o.startPickLine, o.endPickLine,
                                    o.markSide);
}

// ---- rounding

void CReg_DimRound::AskSecond()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLineEnd, &m_ptLine, CPointArgument::kLine,
                                CDR2D_DisplayPoint(m_centre.x, m_centre.y), 1));
}

// The leader point lies on or outside the circle.
bool CReg_DimRound::TakeSecond()
{
    const double dx = m_ptLine.GetX() - m_centre.x, dy = m_ptLine.GetY() - m_centre.y;
    // With a radius of 5 a point 4 from the centre is refused and OnArgumentDone asks again; a
    // point short of the circle by no more than 1e-6 passes.
    if (m_dRadius - std::hypot(dx, dy) > 1e-6) return false;
    m_dLineAngle = std::atan2(dy, dx);
    // Brings the angle into 0 to 2π: a point straight below the centre gives 270°, not -90°.
    if (m_dLineAngle < 0) m_dLineAngle += 2 * kPi;
    m_ptCircle = Polar(m_centre, m_dLineAngle, m_dRadius);
    return true;
}

// Takes the mark from startMarkType, where the radius dimension takes endMarkType.
CDR2D_Dimension* CReg_DimRound::Make(CDr2dDoc& doc)
{
    return doc.AddRoundingDimension(CDR2D_DisplayPoint(m_centre.x, m_centre.y), m_ptCircle, m_ptLine, m_ptText,
                                    m_strText, m_dLineAngle, m_options.textPlace, m_options.startMarkType,
                                    m_options.markSide);
}
