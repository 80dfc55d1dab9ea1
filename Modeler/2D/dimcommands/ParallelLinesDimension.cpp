#include "ParallelLinesDimension.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <numbers>

namespace {

enum Prompt { kLinePosition = 51022, kTextPosition = 51024,
              kDialog = 20843 };

Geo2dPoint ToGeo(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint p;
    Geo2dFromDisplayPoint(p, point);
    return p;
}

CDR2D_DisplayPoint ToDisplay(const Geo2dPoint& point)
{
    return CDR2D_DisplayPoint(point.x, point.y);
}

// The foot on the line, and the origin of its extension line: the foot on the segment, else the nearer end
// (the end on a tie).
Geo2dPoint FootAndOrigin(const Geo2dPoint& point, const Geo2dPoint& start, const Geo2dPoint& end, Geo2dPoint* pFoot)
{
    Geo2dPoint foot = start;
    Geo2dProjectOnLine(point, start, end, &foot);
    *pFoot = foot;
    if (Geo2dOnSegment(foot, start, end)) return foot;
    const double toStart = std::hypot(foot.x - start.x, foot.y - start.y);
    const double toEnd = std::hypot(foot.x - end.x, foot.y - end.y);
    return toEnd <= toStart ? end : start;
}

}  // namespace

bool IsMeasurableLine(const Geo2dPoint& start, const Geo2dPoint& end)
{
    return std::hypot(end.x - start.x, end.y - start.y) >= 1e-6;
}

bool AreParallelLines(const Geo2dPoint& a1, const Geo2dPoint& a2, const Geo2dPoint& b1, const Geo2dPoint& b2)
{
    const double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < 1e-6 || lb < 1e-6) return false;
    return std::fabs(ax * by - ay * bx) / (la * lb) < 1e-6;
}

IMPLEMENT_DYNCREATE(CReg_DimAli, CRegTwoLineDimCommand)

void CReg_DimAli::Start()
{
    StartOver();
}

void CReg_DimAli::Feet(const Geo2dPoint& point, Geo2dPoint* pFoot1, Geo2dPoint* pFoot2)
{
    m_ptFirst = ToDisplay(FootAndOrigin(point, m_firstStart, m_firstEnd, pFoot1));
    m_ptSecond = ToDisplay(FootAndOrigin(point, m_secondStart, m_secondEnd, pFoot2));
}

void CReg_DimAli::AskLinePosition()
{
    m_nStep = 2;
    EraseBand();
    m_ptFirst = ToDisplay(m_firstStart);
    Geo2dPoint foot = m_secondStart;
    Geo2dProjectOnLine(m_firstStart, m_secondStart, m_secondEnd, &foot);
    m_ptSecond = ToDisplay(foot);
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    m_ptBandCorner1 = m_ptFirstScreen;
    m_ptBandCorner2 = m_ptSecondScreen;
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 2));
}

std::vector<POINT> CReg_DimAli::BandOutline() const
{
    return {m_ptFirstScreen, m_ptBandCorner1, m_ptBandCorner2, m_ptSecondScreen};
}

void CReg_DimAli::AskDimensionText()
{
    m_nStep = 3;
    CDr2dObj::ShowPrompt(kDialog);
    Geo2dPoint foot1, foot2;
    Feet(ToGeo(m_ptLine), &foot1, &foot2);
    double angle = std::atan2(foot2.y - foot1.y, foot2.x - foot1.x);
    if (angle < 0) angle += 2 * std::numbers::pi;
    m_strText = ValueText(std::hypot(foot2.x - foot1.x, foot2.y - foot1.y));
    if (!AskLinearText(UINT(m_nCommandId), angle, std::numbers::pi / 2, true, &m_strText, &m_options)) {
        EraseBand();
        AskLinePosition();
        return;
    }
    OnArgumentDone();
}

void CReg_DimAli::AskTextPosition()
{
    m_nStep = 4;
    if (m_options.textPlace == 0) {
        m_ptText = CDR2D_DisplayPoint(0, 0);
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, 4));
}

void CReg_DimAli::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    ReleasePrim(m_pFirstLine);
    ReleasePrim(m_pSecondLine);
    MakeLinearDimension(UINT(m_nCommandId), m_ptFirst, m_ptSecond, m_ptLine, m_ptText, m_strText, m_options);
    m_nStep = 0;
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CReg_DimAli::OnArgumentDone()
{
    DropArgument();
    CDR2D_DisplayPrim* pPicked =
        m_selection.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_selection.GetHead());
    m_selection.RemoveAll();
    switch (m_nStep) {
    case 0: {
        Geo2dPoint start{}, end{};
        if (pPicked) {
            pPicked->GetEntity()->GetStartPoint(&start);
            pPicked->GetEntity()->GetEndPoint(&end);
        }
        if (!pPicked || !IsMeasurableLine(start, end)) {
            if (pPicked) pPicked->SetState(0);
            Start();
            return;
        }
        m_pFirstLine = pPicked;
        m_firstStart = start;
        m_firstEnd = end;
        TakeLayerOf(pPicked->GetEntity());
        AskSecondLine();
        return;
    }
    case 1: {
        if (pPicked && pPicked != m_pFirstLine) {
            pPicked->GetEntity()->GetStartPoint(&m_secondStart);
            pPicked->GetEntity()->GetEndPoint(&m_secondEnd);
            if (AreParallelLines(m_firstStart, m_firstEnd, m_secondStart, m_secondEnd)) {
                m_pSecondLine = pPicked;
                AskLinePosition();
                return;
            }
            m_pSecondLine = pPicked;
            ReleasePrim(m_pSecondLine);
        }
        AskSecondLine();
        return;
    }
    case 2: AskDimensionText(); return;
    case 3: AskTextPosition(); return;
    default: CreateDimension(); return;
    }
}

void CReg_DimAli::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    switch (m_nStep) {
    case 4: AskDimensionText(); break;
    case 2:
        EraseBand();
        ReleasePrim(m_pSecondLine);
        AskSecondLine();
        break;
    default:
        ReleasePrim(m_pFirstLine);
        AskFirstLine();
        break;
    }
}

void CReg_DimAli::OnMouseMove(UINT, int x, int y)
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!BandFollows() || !pList) return;
    CDR2D_DisplayPoint at;
    pList->ScreenToWorld(x, y, &at);
    Geo2dPoint foot1, foot2;
    Feet(ToGeo(at), &foot1, &foot2);
    EraseBand();
    m_ptBandCorner1 = ToScreen(ToDisplay(foot1));
    m_ptBandCorner2 = ToScreen(ToDisplay(foot2));
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    XorBand();
}

void CReg_DimAli::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    m_ptBandCorner1 = m_ptFirstScreen;
    m_ptBandCorner2 = m_ptSecondScreen;
    XorBand();
}
