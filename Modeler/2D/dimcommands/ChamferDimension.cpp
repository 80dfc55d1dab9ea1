/*
 * Runs the chamfer dimension as a chain of steps kept in m_nStep: 0 picks the line, 1 takes the
 * line position, 2 shows the text dialog, 3 takes the text position. The Ask methods push an
 * argument and return; OnArgumentDone later goes on from the step number. The rubber band runs
 * from the chamfer's middle to the cursor's foot on the normal. The picked line's layer stays
 * current from the pick until RestoreLayer, and after a dimension is made the command starts
 * again.
 */
#include "ChamferDimension.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kChamferLine = 51027, kLinePosition = 51022, kTextPosition = 51024, kDialog = 20843 };

// atan2 gives -π to π; negative results are shifted up by a full turn, and values within 1e-6 of
// 2π become 0. From (0,0) to (1,-1) the result is 7π/4, not -π/4.
double DirectionOf(const Geo2dPoint& from, const Geo2dPoint& to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    if (angle < 0) angle += 2 * kPi;
    return std::fabs(angle - 2 * kPi) < 1e-6 ? 0.0 : angle;
}

}  // namespace

IMPLEMENT_DYNCREATE(CReg_DimCham, CRegDimCommand)

CReg_DimCham::~CReg_DimCham()
{
    ReleasePrim(m_pLine);
}

void CReg_DimCham::Start()
{
    // The saved layer is forgotten here, not put back, so a caller that still holds a replaced
    // layer has to call RestoreLayer first, as CreateDimension does.
    m_nStep = 0;
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    AskChamferLine();
}

void CReg_DimCham::AskChamferLine()
{
    RestoreLayer();
    ReleasePrim(m_pLine);
    m_nStep = 0;
    m_selection.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kChamferLine, &m_selection, 0, DR2D_TYPE_LINE, 0));
}

void CReg_DimCham::AskLinePosition()
{
    m_nStep = 1;
    EraseBand();
    // For a line from (0,0) to (10,0) the angles are 0 and π/2, the middle is (5,0) and
    // m_normalPoint (5,100). The 100 only fixes the direction that the cursor is projected on.
    m_dExtAngle = DirectionOf(m_lineStart, m_lineEnd);
    m_dLineAngle = m_dExtAngle + kPi / 2;
    m_middle = {(m_lineStart.x + m_lineEnd.x) / 2, (m_lineStart.y + m_lineEnd.y) / 2, 0.0};
    m_normalPoint = {m_middle.x + 100.0 * std::cos(m_dLineAngle), m_middle.y + 100.0 * std::sin(m_dLineAngle), 0.0};
    m_ptMiddleScreen = m_ptEndScreen = ToScreen(CDR2D_DisplayPoint(m_middle.x, m_middle.y));
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 1));
}

void CReg_DimCham::AskDimensionText()
{
    m_nStep = 2;
    CDr2dObj::ShowPrompt(kDialog);
    const double length = std::hypot(m_lineEnd.x - m_lineStart.x, m_lineEnd.y - m_lineStart.y);
    // The factor is 1/√2, the leg of a 45° chamfer: a line from (0,0) to (10,10) is 14.142 long
    // and gives a leg of 10, before ValueText converts the unit.
    m_strText = "C" + ValueText(length * 0.7071067811865);
    Geo2dPoint line{};
    Geo2dFromDisplayPoint(line, m_ptLine);
    Geo2dPoint foot = m_normalPoint;
    Geo2dProjectOnLine(line, m_middle, m_normalPoint, &foot);
    // From here m_normalPoint is the end of the dimension line, no longer a mere direction. With
    // the middle at (5,0), a pick at (8,-20) gives the foot (5,-20) and turns the line angle to
    // 3π/2.
    m_normalPoint = foot;
    // A position on the chamfer line itself leaves the normal's direction.
    if (std::hypot(foot.x - m_middle.x, foot.y - m_middle.y) > 1e-9) m_dLineAngle = DirectionOf(m_middle, foot);
    // Cancelling returns to the line position, where the angle and the normal point are computed
    // afresh. The line angle is passed as not editable, so the one found from the pick stands.
    if (!AskLinearText(UINT(m_nCommandId), m_dLineAngle, m_dExtAngle, false, &m_strText, &m_options, 8, 7)) {
        EraseBand();
        AskLinePosition();
        return;
    }
    OnArgumentDone();
}

void CReg_DimCham::AskTextPosition()
{
    m_nStep = 3;
    if (m_options.textPlace == 0) {
        m_ptText = CDR2D_DisplayPoint(0, 0);
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, 3));
}

// The band and the selection go before the dimension is added, and RestoreLayer comes after it, so
// the layer of the picked line is current during the operation.
void CReg_DimCham::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    ReleasePrim(m_pLine);
    if (CDr2dDoc* pDoc = ActiveDocument()) {
        Geo2dPoint text{};
        Geo2dFromDisplayPoint(text, m_ptText);
        pDoc->BeginOperation(UINT(m_nCommandId));
        CDR2D_Dimension* pMade = pDoc->AddChamferDimension(m_middle, m_normalPoint, text, m_strText,
                                                           m_options.textPlace, m_options.startMarkType);
        pDoc->EndOperation();
        if (CDr2dView* pView = ActiveView(); pMade && pView) pView->ShowAddedEntity(pMade);
    }
    m_nStep = 0;
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CReg_DimCham::OnArgumentDone()
{
    DropArgument();
    switch (m_nStep) {
    case 0: {
        auto* pPicked = m_selection.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_selection.GetHead());
        m_selection.RemoveAll();
        Geo2dPoint start{}, end{};
        if (pPicked) {
            pPicked->GetEntity()->GetStartPoint(&start);
            pPicked->GetEntity()->GetEndPoint(&end);
        }
        // A line without length has no normal: asked again.
        if (!pPicked || std::hypot(end.x - start.x, end.y - start.y) < 1e-6) {
            // This primitive is not yet in m_pLine, so ReleasePrim would not reach it; its state
            // is reset here.
            if (pPicked) pPicked->SetState(0);
            Start();
            return;
        }
        m_pLine = pPicked;
        m_lineStart = start;
        m_lineEnd = end;
        TakeLayerOf(pPicked->GetEntity());
        AskLinePosition();
        return;
    }
    case 1: AskDimensionText(); return;
    case 2: AskTextPosition(); return;
    default: CreateDimension(); return;
    }
}

// Step 3 returns to the text dialog with the line position kept. Steps 1 and 2 go back to the line
// pick, where AskChamferLine restores the layer and deselects the line.
void CReg_DimCham::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    if (m_nStep == 3) {
        AskDimensionText();
        return;
    }
    EraseBand();
    AskChamferLine();
}

void CReg_DimCham::OnMouseMove(UINT, int x, int y)
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!BandFollows() || !pList) return;
    CDR2D_DisplayPoint at;
    pList->ScreenToWorld(x, y, &at);
    Geo2dPoint w{}, foot = m_middle;
    Geo2dFromDisplayPoint(w, at);
    Geo2dProjectOnLine(w, m_middle, m_normalPoint, &foot);
    // The old band has to go before XorBand is called, because that call toggles: with a band
    // still shown it would erase instead of drawing the new one.
    EraseBand();
    m_ptEndScreen = ToScreen(CDR2D_DisplayPoint(foot.x, foot.y));
    XorBand();
}

void CReg_DimCham::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    m_ptMiddleScreen = m_ptEndScreen = ToScreen(CDR2D_DisplayPoint(m_middle.x, m_middle.y));
    XorBand();
}
