#include "HatchCommands.h"

#include "CDr2dView.h"
#include "CSheet2DHatch.h"
#include "PointArguments.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CReg_Hatching1, CDraftCommand)

namespace {

constexpr int kFirstPointPrompt = 20604;
constexpr int kNextPointPrompt = 20608;

bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

}   // namespace

void CReg_Hatching1::Start()
{
    m_arrPoints.RemoveAll();
    AskFirstPoint();
}

void CReg_Hatching1::AskFirstPoint()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPointPrompt, &m_ptInput, m_nStep));
}

void CReg_Hatching1::AskMorePoints()
{
    PushArgument(new CArg_Points(m_pObj, this, m_nCommandId, kNextPointPrompt, &m_arrPoints, 1, m_ptInput, 0, 1));
}

void CReg_Hatching1::OnArgumentDone()
{
    DropArgument();
    if (m_nStep++ == 0) {
        m_arrPoints.Add(m_ptInput);
        AskMorePoints();
        return;
    }
    if (m_arrPoints.GetSize() > 2) Hatch();
    Start();
}

// The boundary stays shown while the sheet is open and goes before the hatch is drawn.
void CReg_Hatching1::Hatch()
{
    std::vector<POINT> outline;
    for (int i = 0; i < m_arrPoints.GetSize(); ++i) outline.push_back(ToScreen(m_arrPoints[i]));
    outline.push_back(outline.front());
    ShowFigure(outline);
    HatchChoice choice;
    CSheet2DHatch sheet{UINT(m_nCommandId)};
    const int result = sheet.EditHatchSettings(choice);
    EraseFigure();
    if (result != 1) return;
    BeginWaitCursor();
    CDR2D_DisplayPointArray boundary;
    for (int i = 0; i < m_arrPoints.GetSize(); ++i) boundary.Add(m_arrPoints[i]);
    if (!SamePoint(boundary[boundary.GetSize() - 1], boundary[0])) boundary.Add(boundary[0]);
    if (CDr2dView* pView = View()) {
        if (choice.page == 1)
            pView->AddPatternHatch(UINT(m_nCommandId), boundary, choice.patternIndex, choice.patternSize);
        else
            pView->AddLineHatch(UINT(m_nCommandId), boundary, choice.spacing1, choice.spacing2, choice.angle,
                                choice.kind, choice.penType);
    }
    EndWaitCursor();
}

void CReg_Hatching1::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    m_arrPoints.RemoveAll();
    AskFirstPoint();
}
