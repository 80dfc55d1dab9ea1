/*
 * Edits a picked dimension as a chain of steps held in m_nStep: 0 picks it, 1 asks a diameter's
 * direction, 2 the line position, 3 runs the dialog and 4 asks the text position. A step pushes an
 * argument or runs a modal dialog, and OnArgumentDone then leads to the next one. The choices
 * gather in m_options, m_attributes and m_basePoints, while m_bandPoints holds the band that
 * follows the cursor in steps 2 and 3. ApplyEdit hands the result to a document operation and
 * starts again with a new pick.
 */
#include "DimensionEditCommand.h"

#include "AngularDimension.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_PtrArray.h"
#include "CDlg2DDimSeriesText.h"
#include "CDlg2DDimText.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "DimensionOperations.h"
#include "DimensionSymbols.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kDimension = 51031, kDirection = 51029, kLinePosition = 51022, kTextPosition = 51024,
              kDialog = 20843 };

Geo2dPoint Geo(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint p{};
    Geo2dFromDisplayPoint(p, point);
    return p;
}

CDR2D_DisplayPoint Display(const Geo2dPoint& point)
{
    return CDR2D_DisplayPoint(point.x, point.y);
}

Geo2dPoint Polar(const Geo2dPoint& from, double angle, double distance)
{
    Geo2dPoint to{};
    Geo2dPolarPoint(from, angle, distance, &to);
    return to;
}

// The foot starts as the point itself, so that is what comes back if the projection writes no
// result.
Geo2dPoint Foot(const Geo2dPoint& point, const Geo2dPoint line[2])
{
    Geo2dPoint foot = point;
    Geo2dProjectOnLine(point, line[0], line[1], &foot);
    return foot;
}

// Gate for the pick in OnArgumentDone. A kind added here also needs a case in PrepareEdit, or it
// is handled there as a linear dimension, with the legs band and points 0, 1 and 2.
bool IsEditedKind(int kind)
{
    switch (kind) {
    case CDR2D_Dimension::kContinuous:
    case CDR2D_Dimension::kParallel:
    case CDR2D_Dimension::kAngular:
    case CDR2D_Dimension::kDiameter:
    case CDR2D_Dimension::kRadius:
    case CDR2D_Dimension::kLinear:
    case CDR2D_Dimension::kRound:
    case CDR2D_Dimension::kChamfer: return true;
    default: return false;
    }
}

}  // namespace

// The start is tested first and a hit at the end overwrites it, so a text with a symbol at both
// ends reports the one at the end.
int EditedTextSymbol(const CString& text, int* pSymbolAfter)
{
    *pSymbolAfter = 0;
    int symbol = DetectDimensionSymbol(text, 0);
    if (const int atEnd = DetectDimensionSymbol(text, 1)) {
        symbol = atEnd;
        *pSymbolAfter = 1;
    }
    return symbol;
}

IMPLEMENT_DYNCREATE(CReg_DimEdit, CRegDimCommand)

CReg_DimEdit::~CReg_DimEdit()
{
    ReleasePrim(m_pPickedPrim);
}

// Series carry a list of texts instead of one. This test therefore picks the dialog, skips the
// text position step and selects the operation in ApplyEdit.
bool CReg_DimEdit::IsSeries() const
{
    return m_nDimKind == CDR2D_Dimension::kContinuous || m_nDimKind == CDR2D_Dimension::kParallel;
}

// Also runs after each applied edit, so nothing of the previous dimension may survive into the
// next pick. The options are not cleared here, because OnArgumentDone reloads them from the picked
// dimension.
void CReg_DimEdit::Start()
{
    m_pickedPrims.RemoveAll();
    ReleasePrim(m_pPickedPrim);
    m_pDimension = nullptr;
    m_nStep = 0;
    SelectDimension();
}

void CReg_DimEdit::SelectDimension()
{
    m_nStep = 0;
    m_pickedPrims.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kDimension, &m_pickedPrims, 0, DR2D_TYPE_DIMENSION, 0));
}

// Needs m_pDimension and m_nDimKind already set. Fills m_basePoints, where 0 and 1 are the
// reference points and 2 is the starting line position, and chooses the band. StepBack calls it
// again for a diameter, which rereads the points and so drops an earlier turn.
void CReg_DimEdit::PrepareEdit()
{
    const CDR2D_Dimension& d = *m_pDimension;
    auto point = [&d](int i) { return Display(d.GetPointAt(i)); };
    auto takeBases = [&](int first, int second, int third) {
        m_basePoints[0] = point(first);
        m_basePoints[1] = point(second);
        m_basePoints[2] = point(third);
    };
    switch (m_nDimKind) {
    case CDR2D_Dimension::kRadius:
        takeBases(0, 1, 2);
        m_nBandMode = kRadiusBand;
        break;
    case CDR2D_Dimension::kDiameter:
        // The direction step turns them about their middle.
        takeBases(0, 1, 2);
        m_nBandMode = kDiameterBand;
        AskDiameterAngle();
        return;
    // Points 0 and 4 give the two rays and point 3 the starting line position. The ray angles are
    // taken once here, since MoveBand and BandOutline need them on each cursor move.
    case CDR2D_Dimension::kAngular:
        takeBases(0, 4, 3);
        d.GetOriginPoint(&m_centre);
        {
            const Geo2dPoint first = d.GetPointAt(0), last = d.GetPointAt(4);
            m_dFirstRayAngle = Geo2dAngleOfLine(&m_centre, &first);
            m_dLastRayAngle = Geo2dAngleOfLine(&m_centre, &last);
        }
        m_nBandMode = kAngleBand;
        break;
    // Point 1 is used twice: as second reference point and as the starting line position.
    case CDR2D_Dimension::kChamfer:
        takeBases(0, 1, 1);
        m_nBandMode = kChamferBand;
        break;
    // m_basePoints[1] is left as it was, because the rounding band starts from m_basePoints[0] and
    // does not use it.
    case CDR2D_Dimension::kRound:
        m_basePoints[0] = point(0);
        m_basePoints[2] = point(2);
        m_nBandMode = kRoundingBand;
        break;
    default:   // linear and the series
        takeBases(0, 1, 2);
        m_nBandMode = kLegsBand;
        break;
    }
    AskLinePosition();
}

// The angle is measured at the middle of the diameter, so points (0,0) and (10,0) give the centre
// (5,0). The answer goes straight into m_options.lineAngle, which step 1 of OnArgumentDone reads.
void CReg_DimEdit::AskDiameterAngle()
{
    m_nStep = 1;
    const Geo2dPoint a = Geo(m_basePoints[0]), b = Geo(m_basePoints[1]);
    const CDR2D_DisplayPoint centre((a.x + b.x) / 2, (a.y + b.y) / 2);
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kDirection, &m_options.lineAngle, centre, 1));
}

// The old band must go before PlaceBand changes its points, since an XOR drawing is removed by
// drawing the same outline again. m_basePoints[2] is both the starting value and the target of the
// answer, so after a cancelled dialog the prompt begins at the point chosen last.
void CReg_DimEdit::AskLinePosition()
{
    m_nStep = 2;
    EraseBand();
    PlaceBand();
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_basePoints[2], CPointArgument::kNone,
                                m_basePoints[2], 2));
}

void CReg_DimEdit::PlaceBand()
{
    const Geo2dPoint first = Geo(m_basePoints[0]), second = Geo(m_basePoints[1]);
    POINT* p = m_bandPoints;
    switch (m_nBandMode) {
    case kLegsBand:
    case kDiameterBand: {
        // The extension angle is relative to the line angle. With line angle 0 and extension angle
        // pi/2 the leg from (0,0) runs through (0,100); the 100 only supplies a second point for
        // the direction and is not a leg length.
        const double legs = m_options.lineAngle + m_options.extAngle;
        m_lineA[0] = first;
        m_lineA[1] = Polar(first, legs, 100.0);
        m_lineB[0] = second;
        m_lineB[1] = Polar(second, legs, 100.0);
        p[0] = ToScreen(m_basePoints[0]);
        p[1] = ToScreen(m_basePoints[1]);
        // The far corners start on the reference points, so the legs have no length until the
        // cursor moves.
        p[2] = p[1];
        p[3] = p[0];
        break;
    }
    case kRadiusBand:
        m_lineA[0] = m_pDimension->GetPointAt(0);
        m_lineA[1] = m_pDimension->GetPointAt(1);
        p[0] = p[1] = ToScreen(m_basePoints[1]);
        break;
    case kAngleBand:
        p[0] = p[2] = ToScreen(m_basePoints[0]);
        p[1] = p[3] = ToScreen(m_basePoints[1]);
        // A zero radius tells BandOutline that there is no arc to draw yet.
        m_dBandRadius = 0.0;
        break;
    default:   // chamfer and rounding
        m_lineA[0] = m_pDimension->GetPointAt(0);
        m_lineA[1] = m_pDimension->GetPointAt(1);
        p[0] = p[1] = ToScreen(m_basePoints[0]);
        break;
    }
}

// Only recomputes the points. The caller erases the band before and draws it after, and PlaceBand
// must have set the construction lines first.
void CReg_DimEdit::MoveBand(const Geo2dPoint& cursor, int x, int y)
{
    POINT* p = m_bandPoints;
    switch (m_nBandMode) {
    case kLegsBand:
    case kDiameterBand: {
        // The dimension line through the cursor's foot on the first leg, to where it meets the second.
        const Geo2dPoint f1 = Foot(cursor, m_lineA);
        // f2 starts at the second reference point, which it keeps if the intersection writes
        // nothing. Example with references (0,0) and (10,0), line angle 0 and upright legs: a
        // cursor at (3,4) gives f1 (0,4) and f2 (10,4).
        Geo2dPoint f2 = Geo(m_basePoints[1]);
        Geo2dIntersectLines(f1, Polar(f1, m_options.lineAngle, 100.0), m_lineB[0], m_lineB[1], &f2);
        p[2] = ToScreen(Display(f2));
        p[3] = ToScreen(Display(f1));
        break;
    }
    case kRadiusBand: {
        const Geo2dPoint foot = Foot(cursor, m_lineA);
        // A foot outside the segment is replaced by the segment's first point, so the band then
        // spans the whole segment.
        p[1] = ToScreen(Display(Geo2dOnSegment(foot, m_lineA[0], m_lineA[1]) ? foot : m_lineA[0]));
        break;
    }
    case kAngleBand:
        // Only the cursor's distance from the centre counts, not its direction: centre (0,0) and
        // cursor (3,4) give radius 5.
        m_dBandRadius = std::hypot(cursor.x - m_centre.x, cursor.y - m_centre.y);
        p[2] = ToScreen(Display(Polar(m_centre, m_dFirstRayAngle, m_dBandRadius)));
        p[3] = ToScreen(Display(Polar(m_centre, m_dLastRayAngle, m_dBandRadius)));
        break;
    case kChamferBand: p[1] = ToScreen(Display(Foot(cursor, m_lineA))); break;
    // The rounding band ends at the cursor itself, so the screen coordinates are taken without a
    // projection.
    default: p[1] = {x, y}; break;
    }
}

std::vector<POINT> CReg_DimEdit::BandOutline() const
{
    const POINT* p = m_bandPoints;
    switch (m_nBandMode) {
    case kLegsBand: return {p[0], p[1], p[2], p[3], p[0]};
    // An open path of leg, dimension line and leg. Unlike the legs band it draws no line between
    // the two reference points.
    case kDiameterBand: return {p[0], p[3], p[2], p[1]};
    case kAngleBand: {
        if (m_dBandRadius <= 0) return {p[0], p[0]};
        // Along the first leg, the arc counter-clockwise to the second, back along the second leg.
        std::vector<POINT> outline{p[0]};
        const double sweep = AngleBetweenSides(m_dFirstRayAngle, m_dLastRayAngle);
        // Splits the arc into chords of at most 5 degrees, and at least two of them. A sweep of
        // 1.0 radian gives 1.0 / 0.0873 = 11.46, so 12 pieces and 13 arc points.
        const int pieces = std::max(2, int(sweep / (kPi / 36)) + 1);
        for (int i = 0; i <= pieces; ++i)
            outline.push_back(
                ToScreen(Display(Polar(m_centre, m_dFirstRayAngle + sweep * i / pieces, m_dBandRadius))));
        outline.push_back(p[1]);
        return outline;
    }
    default: return {p[0], p[1]};
    }
}

// The dialog is modal and pushes no argument, so a confirmed one calls OnArgumentDone directly to
// move on. A cancelled one goes back to the line position with the earlier choices kept.
void CReg_DimEdit::AskDimensionText()
{
    m_nStep = 3;
    CDr2dObj::ShowPrompt(kDialog);
    BOOL confirmed = FALSE;
    if (IsSeries())
        confirmed = RunSeriesDialog();
    else if (m_nDimKind == CDR2D_Dimension::kAngular)
        confirmed = RunAngleDialog();
    else
        confirmed = RunTextDialog();
    if (!confirmed) {
        EraseBand();
        AskLinePosition();
        return;
    }
    OnArgumentDone();
}

BOOL CReg_DimEdit::RunSeriesDialog()
{
    // The texts keep their member order through the dialog and back, and
    // EditSeriesDimensionOperation receives them in that order.
    CDR2D_PtrArray members;
    m_pDimension->GetTexts(&members);
    CStringArray texts;
    for (int i = 0; i < members.GetSize(); ++i) texts.push_back(members.GetAt(i));
    const LinearDimensionOptions& o = m_options;
    CDlg2DDimSeriesText dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nDimKind, &texts, o.lineAngle, o.extAngle, m_dPitch, o.startMarkType,
                           o.endMarkType, m_nInsideMarkType, o.startPickLine, o.endPickLine,
                           m_nInsidePickLine) != IDOK)
        return FALSE;
    // Nothing is stored before IDOK, so a cancel leaves the state as it was. Pitch, marks and pick
    // lines are written twice: the members seed the next run of the dialog, while m_attributes is
    // what the edit operation receives.
    m_texts.assign(texts.begin(), texts.end());
    m_options.extAngle = dialog.m_dExtAngle;
    m_dPitch = m_attributes.DimPitch = dialog.m_dPitch;
    m_options.startMarkType = m_attributes.StartMarkType = dialog.m_nStartMarkType;
    m_options.endMarkType = m_attributes.EndMarkType = dialog.m_nEndMarkType;
    m_nInsideMarkType = m_attributes.InsideMarkType = dialog.m_nInsideMarkType;
    m_options.startPickLine = m_attributes.StartPickLine = dialog.m_nStartPickLine;
    m_options.endPickLine = m_attributes.EndPickLine = dialog.m_nEndPickLine;
    m_nInsidePickLine = m_attributes.InsidePickLine = dialog.m_nInsidePickLine;
    return TRUE;
}

// A template because the two dialog classes are used only through equal member names. Text place
// and mark side do not go into m_attributes, since EditDimensionOperation takes them as separate
// arguments.
template <class TextDialog>
void CReg_DimEdit::TakeTextAndMarks(const TextDialog& dialog)
{
    LinearDimensionOptions& o = m_options;
    m_strText = dialog.m_strText;
    o.textPlace = dialog.m_nTextPlace;
    o.startMarkType = m_attributes.StartMarkType = dialog.m_nStartMarkType;
    o.endMarkType = m_attributes.EndMarkType = dialog.m_nEndMarkType;
    o.startPickLine = m_attributes.StartPickLine = dialog.m_nStartPickLine;
    o.endPickLine = m_attributes.EndPickLine = dialog.m_nEndPickLine;
    o.markSide = dialog.m_nMarkSide;
}

BOOL CReg_DimEdit::RunAngleDialog()
{
    LinearDimensionOptions& o = m_options;
    CDlg2DDimAngleText dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nDimKind, m_strText, o.symbolAfter, o.symbol, o.textPlace,
                           m_nTextHorizontal, o.startMarkType, o.endMarkType, o.startPickLine, o.endPickLine,
                           o.markSide) != IDOK)
        return FALSE;
    m_nTextHorizontal = dialog.m_bTextHorizontal;
    TakeTextAndMarks(dialog);
    return TRUE;
}

// Serves linear, radius, diameter, rounding and chamfer dimensions, the kinds AskDimensionText
// does not send to the other two dialogs.
BOOL CReg_DimEdit::RunTextDialog()
{
    LinearDimensionOptions& o = m_options;
    CDlg2DDimText dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nDimKind, m_strText, o.symbolAfter, o.symbol, o.lineAngle,
                           o.extAngle, o.textPlace, o.startMarkType, o.endMarkType, o.startPickLine, o.endPickLine,
                           o.markSide) != IDOK)
        return FALSE;
    o.symbolAfter = dialog.m_nSymbolAfter;
    o.symbol = dialog.m_nSymbol;
    // Only a linear dimension's dialog shows the angles; elsewhere they would come back rounded to its decimals.
    if (m_nDimKind == CDR2D_Dimension::kLinear) {
        o.lineAngle = dialog.m_dLineAngle;
        o.extAngle = dialog.m_dExtAngle;
    }
    TakeTextAndMarks(dialog);
    return TRUE;
}

void CReg_DimEdit::AskTextPosition()
{
    m_nStep = 4;
    if (!IsSeries() && m_options.textPlace > 0) {
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, 4));
        return;
    }
    // Without a question the text point is reset, so that a point from an earlier edit is not
    // passed on.
    m_ptText = CDR2D_DisplayPoint(0, 0);
    ApplyEdit();
}

// Only the line point of m_basePoints is passed on. The other two serve the band, and a turned
// diameter reaches the document through lineAngle. Without a view or document nothing is edited,
// but the command still returns to picking.
void CReg_DimEdit::ApplyEdit()
{
    BeginWaitCursor();
    EraseBand();
    ReleasePrim(m_pPickedPrim);
    CDr2dView* pView = ActiveView();
    CDr2dDoc* pDoc = ActiveDocument();
    if (pView && pDoc) {
        const LinearDimensionOptions& o = m_options;
        const UINT id = UINT(m_nCommandId);
        if (IsSeries()) {
            CDR2D_PtrArray texts;
            for (const CString& text : m_texts) texts.Add(text);
            EditSeriesDimensionOperation(*pDoc, id, m_pDimension, m_attributes, m_basePoints[2], o.lineAngle,
                                         o.extAngle, texts, &pView->GetDisplayList());
        } else {
            EditDimensionOperation(*pDoc, id, m_pDimension, m_attributes, m_strText, m_ptText, m_basePoints[2],
                                   o.lineAngle, o.extAngle, o.textPlace, m_nTextHorizontal, o.markSide,
                                   &pView->GetDisplayList());
        }
        pView->Invalidate(FALSE);
    }
    EndWaitCursor();
    // Clears m_pDimension, so the command does not hold on to the old dimension after the edit.
    Start();
}

// Called when an argument has its answer, and by AskDimensionText after a confirmed dialog. Step 0
// loads the state from the picked dimension; the later steps act on the old step number, and the
// Ask methods then set m_nStep themselves.
void CReg_DimEdit::OnArgumentDone()
{
    DropArgument();
    if (m_nStep == 0) {
        m_pPickedPrim = m_pickedPrims.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_pickedPrims.GetHead());
        m_pickedPrims.RemoveAll();
        auto* pDimension = m_pPickedPrim ? dynamic_cast<CDR2D_Dimension*>(m_pPickedPrim->GetEntity()) : nullptr;
        // The end deletes the command: nothing may follow it.
        if (!pDimension || !IsEditedKind(pDimension->GetDimKind())) {
            EndCommand();
            return;
        }
        m_pWorkView = m_pObj->m_pActiveView;
        m_pDimension = pDimension;
        pDimension->GetAttributes(&m_attributes);
        m_nDimKind = pDimension->GetDimKind();
        const CString* pText = pDimension->GetText();
        m_strText = pText ? *pText : CString();
        LinearDimensionOptions& o = m_options;
        o.lineAngle = pDimension->GetFirstAngle();
        o.extAngle = pDimension->GetSecondAngle();
        m_dPitch = m_attributes.DimPitch;
        o.startMarkType = m_attributes.StartMarkType;
        o.endMarkType = m_attributes.EndMarkType;
        m_nInsideMarkType = m_attributes.InsideMarkType;
        o.startPickLine = m_attributes.StartPickLine;
        o.endPickLine = m_attributes.EndPickLine;
        m_nInsidePickLine = m_attributes.InsidePickLine;
        o.markSide = pDimension->GetMarkPlace();
        // Text place and horizontal text start at 0 for each pick and are not read from the
        // dimension, so the text position is asked only if the dialog sets a place.
        o.textPlace = 0;
        m_nTextHorizontal = 0;
        o.symbol = EditedTextSymbol(m_strText, &o.symbolAfter);
        m_nStep = 1;
        PrepareEdit();
        return;
    }
    const int step = m_nStep++;
    switch (step) {
    case 1: {
        // The diameter turned to the given direction about its middle.
        const Geo2dPoint a = Geo(m_basePoints[0]), b = Geo(m_basePoints[1]);
        const Geo2dPoint centre{(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
        // Half the distance keeps the length unchanged. Points (0,0) and (10,0) turned to pi/2
        // give centre (5,0) and half 5, so the second point becomes (5,5) and the first, by the
        // negative distance, (5,-5).
        const double half = std::hypot(b.x - a.x, b.y - a.y) / 2;
        m_basePoints[1] = Display(Polar(centre, m_options.lineAngle, half));
        m_basePoints[0] = Display(Polar(centre, m_options.lineAngle, -half));
        AskLinePosition();
        break;
    }
    case 2: AskDimensionText(); break;
    case 3: AskTextPosition(); break;
    default: ApplyEdit(); break;
    }
}

// From the text position it returns to the dialog, and from a diameter's line position to its
// direction. The other steps release the pick and ask for a new dimension; at the pick itself
// there is nothing to undo.
void CReg_DimEdit::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    if (m_nStep == 4) {
        AskDimensionText();
        return;
    }
    if (m_nStep == 2) {
        EraseBand();
        if (m_nDimKind == CDR2D_Dimension::kDiameter) {
            PrepareEdit();
            return;
        }
    }
    ReleasePrim(m_pPickedPrim);
    SelectDimension();
}

void CReg_DimEdit::EndCommand()
{
    ReleasePrim(m_pPickedPrim);
    EndAndDelete();
}

// Ends the argument only while a dimension is held. During the pick m_pPickedPrim is null, so the
// user can change views and pick there.
void CReg_DimEdit::OnActivateView(BOOL)
{
    if (m_pArgument && m_pPickedPrim) m_pArgument->EndCommand();
}

// The order erase, move, draw must stay: moving the points first would leave the old band on the
// screen.
void CReg_DimEdit::OnMouseMove(UINT, int x, int y)
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!BandFollows() || !pList) return;
    CDR2D_DisplayPoint at;
    pList->ScreenToWorld(x, y, &at);
    EraseBand();
    MoveBand(Geo(at), x, y);
    XorBand();
}

// The view moved under the band: it starts again at the reference points.
void CReg_DimEdit::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    PlaceBand();
    XorBand();
}
