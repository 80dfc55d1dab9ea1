/*
 * Each class gathers points through argument objects pushed one after another: when one ends,
 * OnArgumentDone moves m_nStep on and either asks for more or runs Execute. Execute hands the
 * points to the view, clears them and calls Start, so the command goes straight on to the next
 * figure. m_ptInput receives the first point and is also the base passed to the next question, so
 * it has to keep its value between the two. The command number chooses the prompts and tells the
 * view what to create.
 */
#include "LineCommands.h"

#include "2D/CDr2dView.h"
#include "CommandIds.h"
#include "2D/PointArguments.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CReg_Rect, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Line, CReg_Rect)
IMPLEMENT_DYNCREATE(CReg_Lines, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Curve, CReg_Lines)

namespace {

constexpr int kFirstPointPrompt = 20604;
constexpr int kNextPointPrompt = 20605;
constexpr int kFirstCornerPrompt = 51079;
constexpr int kSecondCornerPrompt = 51080;

// The tolerance holds for x and y separately: a gap of 0.0000005 in both counts as the same point,
// a gap of 0.000002 in x alone does not.
bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

}   // namespace

// ---- line and rectangle

void CReg_Rect::Start()
{
    m_arrPoints.RemoveAll();
    AskFirst();
}

void CReg_Rect::AskFirst()
{
    m_nStep = 0;
    const int prompt = m_nCommandId == int(ID_2D_RECTANGLE) ? kFirstCornerPrompt : kFirstPointPrompt;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, prompt, &m_ptInput, m_nStep));
}

void CReg_Rect::AskSecond()
{
    const bool rectangle = m_nCommandId == int(ID_2D_RECTANGLE);
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, rectangle ? kSecondCornerPrompt : kNextPointPrompt,
                                &m_ptInput, rectangle ? CPointArgument::kRectangle : CPointArgument::kLine, m_ptInput,
                                m_nStep));
}

void CReg_Rect::OnArgumentDone()
{
    DropArgument();
    // A second point on top of the first is refused before the step or the array changes, so the
    // same question is simply asked again.
    if (m_nStep > 0 && SamePoint(m_ptInput, m_arrPoints[0])) {
        AskSecond();
        return;
    }
    // The first point takes the step from 0 to 1, the second from 1 to 2, so Execute runs with
    // exactly two points in the array.
    ++m_nStep;
    m_arrPoints.Add(m_ptInput);
    if (m_nStep >= 2)
        Execute();
    else
        AskSecond();
}

void CReg_Rect::Execute()
{
    BeginWaitCursor();
    if (CDr2dView* pView = View()) pView->CreateLineOrRect(UINT(m_nCommandId), m_arrPoints);
    m_arrPoints.RemoveAll();
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Rect::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    m_arrPoints.RemoveAll();
    AskFirst();
}

// ---- polyline and free curve

void CReg_Lines::Start()
{
    m_arrPoints.RemoveAll();
    AskFirstPoint();
}

void CReg_Lines::AskFirstPoint()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPointPrompt, &m_ptInput, m_nStep));
}

void CReg_Lines::AskMorePoints()
{
    PushArgument(new CArg_Points(m_pObj, this, m_nCommandId, kNextPointPrompt, &m_arrPoints, 1, m_ptInput, 1,
                                 m_nStep));
}

void CReg_Lines::OnArgumentDone()
{
    DropArgument();
    // Only the first point is added here. The next argument gets m_arrPoints by address, and
    // Execute reads the whole run from that array.
    const int old = m_nStep++;
    if (old == 0) {
        m_arrPoints.Add(m_ptInput);
        AskMorePoints();
        return;
    }
    Execute();
}

void CReg_Lines::Execute()
{
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        for (int i = 0; i + 1 < m_arrPoints.GetSize(); ++i) {
            // Points A, B, B, C give the segments AB and BC; the pair of equal points is passed
            // over. With fewer than two points the loop makes nothing.
            if (SamePoint(m_arrPoints[i], m_arrPoints[i + 1])) continue;
            CDR2D_DisplayPointArray segment;
            segment.Add(m_arrPoints[i]);
            segment.Add(m_arrPoints[i + 1]);
            pView->CreateLineOrRect(UINT(m_nCommandId), segment);
        }
    m_arrPoints.RemoveAll();
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Curve::Execute()
{
    BeginWaitCursor();
    // Unlike the polyline, the curve gets the array as entered, with equal neighbours left in.
    if (CDr2dView* pView = View()) pView->CreateCurve(UINT(m_nCommandId), m_arrPoints);
    m_arrPoints.RemoveAll();
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Lines::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    m_arrPoints.RemoveAll();
    AskFirstPoint();
}
