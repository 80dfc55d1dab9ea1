/*
 * Three interactive commands run here as small step machines. An Ask method records the step in
 * m_nStep and pushes an argument that writes the user's input into a member; OnArgumentDone then
 * picks the next question or calls Execute. Execute ends by calling Start, so a command repeats
 * until something else ends it. StepBack withdraws the pending argument and returns to an earlier
 * question. The detail view command also keeps an XOR-drawn preview, whose figures in m_shown must
 * match what is on the screen.
 */
#include "2D/DrawingQueryCommands.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandValueDialogs.h"
#include "EntityArguments.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>
#include <numbers>

namespace {

// kRadius serves both radius questions of the detail view, while kDialog is shown as a plain
// prompt because no argument is pushed for the dialog.
enum Prompt {
    kFirstPoint = 51018, kSecondPoint = 51019, kDetailCentre = 20613, kRadius = 20624, kLeaderPoint = 20607,
    kViewCentre = 20605, kDialog = 20843, kListEntity = 51017
};

constexpr int kCircleSides = 72;

bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) < 1e-6 && std::fabs(a.GetY() - b.GetY()) < 1e-6;
}

}  // namespace

// ---- distance

void CReg_Dist::Start()
{
    m_points.clear();
    AskFirstPoint();
}

void CReg_Dist::AskFirstPoint()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPoint, &m_ptEntered, 0));
}

// Needs one stored point, which anchors the rubber line.
void CReg_Dist::AskSecondPoint()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kSecondPoint, &m_ptEntered, CPointArgument::kLine,
                                m_points.front(), 1));
}

// With no stored point the first question is already open and there is nothing to undo. The
// argument is still pending here, so it is popped as well as dropped.
void CReg_Dist::StepBack()
{
    if (m_points.empty()) return;
    if (m_pArgument) {
        if (m_pObj) m_pObj->PopCommand(FALSE);
        DropArgument();
    }
    m_points.clear();
    AskFirstPoint();
}

void CReg_Dist::OnArgumentDone()
{
    // The view has to be read before DropArgument gives the argument up.
    if (m_pArgument) m_pWorkView = m_pArgument->m_pView;
    DropArgument();
    // A second point equal to the first within 1e-6 on both axes is not stored, and the question
    // is put again.
    if (!m_points.empty() && SamePoint(m_points.back(), m_ptEntered)) {
        AskSecondPoint();
        return;
    }
    m_points.push_back(m_ptEntered);
    if (m_points.size() < 2) {
        AskSecondPoint();
        return;
    }
    Execute();
}

void CReg_Dist::Execute()
{
    if (CDr2dView* pView = ActiveView()) {
        const CDR2D_DisplayPoint points[2] = {m_points[0], m_points[1]};
        pView->BeginWaitCursor();
        pView->ShowDistance(points);
        pView->EndWaitCursor();
    }
    Start();
}

// ---- list

void CReg_List::Start()
{
    m_selection.RemoveAll();
    AskEntity();
}

void CReg_List::AskEntity()
{
    m_nStep = 0;
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kListEntity, &m_selection, 1, 0));
}

void CReg_List::OnArgumentDone()
{
    TakeSelectionArgument();
    Execute();
}

void CReg_List::Execute()
{
    if (CDr2dView* pView = WorkView(); pView && !m_selection.IsEmpty()) {
        pView->BeginWaitCursor();
        // The last selected object is taken out of the list. The cast gives null for an object of
        // another class, and ListEntity is called with that null too.
        auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_selection.RemoveTail());
        pView->ListEntity(pPrim);
        if (pPrim) {
            // The state is reset before the redraw, so that the entity is drawn in state 0.
            pPrim->SetState(0);
            CObList shown;
            shown.AddTail(pPrim);
            pView->DrawEntityList(&shown, 0);
        }
        pView->EndWaitCursor();
    }
    Start();
}

// ---- detail view

CReg_DrawZoom::~CReg_DrawZoom()
{
    ErasePreview();
}

void CReg_DrawZoom::Start()
{
    // A work view left from the previous round is kept; the active view only fills a gap.
    if (!m_pWorkView && m_pObj) m_pWorkView = m_pObj->m_pActiveView;
    AskCentre();
}

void CReg_DrawZoom::AskCentre()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kDetailCentre, &m_ptDetailCentre, 0));
}

void CReg_DrawZoom::AskRadius()
{
    m_nStep = 1;
    PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadius, &m_dDetailRadius, m_ptDetailCentre, 0, 1, 1));
}

void CReg_DrawZoom::AskLeaderPoint()
{
    // The step is set before DrawPreview, which draws nothing below step 2.
    m_nStep = 2;
    DrawPreview();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLeaderPoint, &m_ptLeader, 2));
}

void CReg_DrawZoom::AskDetailCentre()
{
    m_nStep = 3;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kViewCentre, &m_ptViewCentre, CPointArgument::kLine,
                                m_ptLeader, 3));
}

void CReg_DrawZoom::AskDetailRadius()
{
    m_nStep = 4;
    DrawPreview();
    PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadius, &m_dViewRadius, m_ptViewCentre, 0, 4, 1));
}

// The dialog is modal, so no argument exists and OnArgumentDone is called directly; step 5 then
// falls to its default branch and executes. Cancelling returns to the view radius. An accepted
// value stays in m_dGap and is offered by the dialog next time.
void CReg_DrawZoom::AskGap()
{
    m_nStep = 5;
    CDr2dObj::ShowPrompt(kDialog);
    CDlg2DZoomScale dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.Run(m_nCommandId, m_dGap) != IDOK) {
        ErasePreview();
        AskDetailRadius();
        return;
    }
    m_dGap = dialog.m_dFactor;
    OnArgumentDone();
}

void CReg_DrawZoom::OnArgumentDone()
{
    // The points' view is the work view, which only a closed window clears.
    if (m_pArgument) m_pWorkView = m_pArgument->m_pView;
    DropArgument();
    // The old figures go before the step changes, and with m_shown empty the next DrawPreview can
    // build new ones.
    ErasePreview();
    switch (m_nStep) {
    case 0: AskRadius(); break;
    case 1: AskLeaderPoint(); break;
    // AskDetailCentre does not draw, so the circle is drawn here while the step is still 2.
    case 2: DrawPreview(); AskDetailCentre(); break;
    case 3: AskDetailRadius(); break;
    case 4: AskGap(); break;
    default: Execute(); break;
    }
}

void CReg_DrawZoom::Execute()
{
    CDr2dView* pView = ActiveView();
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (pDoc) {
        pView->BeginWaitCursor();
        // The gap is scaled in a local copy, leaving m_dGap as typed. At a layer scale of 1:50 a
        // gap of 2 becomes 100; without a current layer or with a scale term that is not positive
        // it stays 2.
        double gap = m_dGap;
        if (const CDR2D_Layer* pLayer = pDoc->GetKernel().GetCurrentLayer())
            if (pLayer->m_nScaleNumerator > 0 && pLayer->m_nScaleDenominator > 0)
                gap = gap * pLayer->m_nScaleDenominator / pLayer->m_nScaleNumerator;
        // The search area is the square around the detail circle: centre (10, 10) and radius 5
        // give (5, 5) to (15, 15). Its corners lie outside the circle.
        const CDR2D_DisplayPoint a(m_ptDetailCentre.GetX() - m_dDetailRadius, m_ptDetailCentre.GetY() - m_dDetailRadius);
        const CDR2D_DisplayPoint b(m_ptDetailCentre.GetX() + m_dDetailRadius, m_ptDetailCentre.GetY() + m_dDetailRadius);
        std::vector<CDR2D_Entity*> found;
        pView->CollectInRectangle(a, b, 0, -1, found, 1);
        CObList selection;
        for (CDR2D_Entity* pEntity : found)
            if (pEntity->GetDisplayPrim()) selection.AddTail(pEntity->GetDisplayPrim());
        pView->DrawingZoom(UINT(m_nCommandId), selection, m_ptDetailCentre, m_dDetailRadius, m_ptLeader,
                           m_ptViewCentre, m_dViewRadius, gap);
        pView->EndWaitCursor();
    }
    Start();
}

void CReg_DrawZoom::DrawPreview()
{
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    // Drawing while figures are already shown would XOR them off the screen, hence the test of
    // m_shown.
    if (!pList || m_nStep < 2 || !m_shown.empty()) return;
    const POINT centre = pList->WorldToScreen(m_ptDetailCentre);
    const double radius = m_dDetailRadius * pList->GetZoom();
    std::vector<POINT> circle;
    // The last index repeats the first vertex to close the circle: 73 points, 5 degrees apart.
    for (int i = 0; i <= kCircleSides; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kCircleSides;
        circle.push_back(POINT {LONG(std::lround(centre.x + radius * std::cos(angle))),
                                LONG(std::lround(centre.y - radius * std::sin(angle)))});
    }
    m_shown.push_back(circle);
    // The leader line needs the view centre, which has been entered by step 4.
    if (m_nStep == 4) m_shown.push_back({pList->WorldToScreen(m_ptLeader), pList->WorldToScreen(m_ptViewCentre)});
    for (const auto& figure : m_shown) pList->GetFeedback().Xor(figure, g_cDr2dObj.m_display.select);
}

// A second XOR with the same screen points and colour removes the figures, so m_shown holds the
// points exactly as drawn. Calling this with nothing shown is harmless, which lets the destructor
// repeat it after EndCommand.
void CReg_DrawZoom::ErasePreview()
{
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (pList)
        for (const auto& figure : m_shown) pList->GetFeedback().Xor(figure, g_cDr2dObj.m_display.select);
    m_shown.clear();
}

void CReg_DrawZoom::RestoreRubberBand()
{
    ShowRubberBand();
}

// After a change of the view the figures are made again from drawing coordinates.
void CReg_DrawZoom::ShowRubberBand()
{
    ErasePreview();
    DrawPreview();
}

void CReg_DrawZoom::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pArgument) {
        if (m_pObj) m_pObj->PopCommand(FALSE);
        DropArgument();
    }
    ErasePreview();
    switch (m_nStep) {
    case 5: AskDetailRadius(); break;
    case 4: DrawPreview(); AskDetailCentre(); break;
    case 3: AskLeaderPoint(); break;
    case 2: AskRadius(); break;
    default: AskCentre(); break;
    }
}

void CReg_DrawZoom::EndCommand()
{
    ErasePreview();
    EndAndDelete();
}

void RegisterQueryCommands()
{
    RegisterDrawingCommandClass(37603, &CreateDrawingCommand<CReg_Dist>);
    RegisterDrawingCommandClass(37602, &CreateDrawingCommand<CReg_List>);
    RegisterDrawingCommandClass(37652, &CreateDrawingCommand<CReg_DrawZoom>);
}
