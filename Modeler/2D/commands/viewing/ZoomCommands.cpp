/*
 * Two-point view commands share one base: it asks for two distinct points, passes them to the
 * Apply of the derived command and then ends itself instead of starting again. Both questions
 * write to m_ptInput, and OnArgumentDone copies each accepted point into m_arrPoints.
 */
#include "2D/ZoomCommands.h"

#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/PointArguments.h"

#include <cmath>

namespace {

bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

CDr2dView* ActiveView(const CDr2dObj* pObj)
{
    return pObj ? dynamic_cast<CDr2dView*>(pObj->m_pActiveView) : nullptr;
}

}  // namespace

void CExtTwoPointView::Start()
{
    m_arrPoints.RemoveAll();
    AskFirst();
}

void CExtTwoPointView::AskFirst()
{
    m_nStep = 0;
    PushOwnedArgument(*this, new CArg_ExtPoint(m_pObj, this, m_nCommandId, m_nFirstPrompt, &m_ptInput));
}

// The first point must be stored already, since it anchors the rubber figure.
void CExtTwoPointView::AskSecond()
{
    m_nStep = 1;
    PushOwnedArgument(*this, new CArg_ExtPoint(m_pObj, this, m_nCommandId, m_nSecondPrompt, &m_ptInput,
                                               m_nRubberKind, m_arrPoints[0]));
}

void CExtTwoPointView::OnArgumentDone()
{
    if (!m_pArgument) return;
    delete m_pArgument;
    m_pArgument = nullptr;
    // A point equal to the last stored one is neither stored nor counted, so Apply gets two points
    // that differ by more than 1e-6 on at least one axis.
    if (m_arrPoints.GetSize() > 0 && SamePoint(m_ptInput, m_arrPoints[m_arrPoints.GetSize() - 1])) {
        AskSecond();
        return;
    }
    m_arrPoints.Add(m_ptInput);
    // The count runs from 0 to 1 after the first point and to 2 after the second, which leads to
    // Finish.
    if (++m_nStep < 2) {
        AskSecond();
        return;
    }
    Finish();
}

// Without an active drawing view Apply is skipped, but the command still ends. EndAndDelete stays
// last, so that no member is used after it.
void CExtTwoPointView::Finish()
{
    BeginWaitCursor();
    if (CDr2dView* pView = ActiveView(m_pObj)) Apply(*pView, m_arrPoints[0], m_arrPoints[1]);
    m_arrPoints.RemoveAll();
    m_nStep = 0;
    EndWaitCursor();
    // The command below resumes and shows its band at the new view.
    EndAndDelete();
}

void CExtTwoPointView::StepBack()
{
    if (m_nStep == 0 || !m_pArgument) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    delete m_pArgument;
    m_pArgument = nullptr;
    m_arrPoints.RemoveAll();
    AskFirst();
}

// A rectangle without width or height leaves the view as it is.
void CExt_ZoomWin::Apply(CDr2dView& view, const CDR2D_DisplayPoint& first, const CDR2D_DisplayPoint& second)
{
    view.ZoomToRect(first, second);
}

// A zero move leaves the view as it is.
void CExt_ZoomPan::Apply(CDr2dView& view, const CDR2D_DisplayPoint& first, const CDR2D_DisplayPoint& second)
{
    view.PanByPoints(first, second);
}

void RegisterZoomCommands()
{
    RegisterDrawingCommandClass(37502, &CreateDrawingCommand<CExt_ZoomWin>);
    RegisterDrawingCommandClass(37508, &CreateDrawingCommand<CExt_ZoomPan>);
}
