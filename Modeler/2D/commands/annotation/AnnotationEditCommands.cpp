#include "AnnotationCommandHelpers.h"
#include "2D/AnnotationCommands.h"

#include "AnnotationDialogs.h"
#include "CDlg2DText.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Cp932.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>

using namespace annotation_commands;

IMPLEMENT_DYNAMIC(CRegAnnotationEdit, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_LeaderEdit, CRegAnnotationEdit)
IMPLEMENT_DYNCREATE(CReg_LeaderExp, CRegAnnotationEdit)
IMPLEMENT_DYNCREATE(CReg_BalloonEdit, CRegAnnotationEdit)

// ---- one picked annotation

void CRegAnnotationEdit::AskAnnotation(int nPrompt, int nTypeMask)
{
    m_nStep = 0;
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, nPrompt, &m_listPicked, 0, nTypeMask));
}

CDR2D_Entity* CRegAnnotationEdit::PickedEntity() const
{
    if (m_listPicked.GetCount() != 1) return nullptr;
    const auto* pPrim = dynamic_cast<const CDR2D_DisplayPrim*>(m_listPicked.GetHead());
    return pPrim ? pPrim->GetEntity() : nullptr;
}

void CRegAnnotationEdit::ShowPickedNormally()
{
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    if (!pView) return;
    for (POSITION position = m_listPicked.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(m_listPicked.GetNext(position))) pPrim->SetState(0);
    pView->DrawEntityList(&m_listPicked, 0);
    pView->Invalidate();
}

void CRegAnnotationEdit::EndCommand()
{
    ShowPickedNormally();
    CDraftCommand::EndCommand();
}

void CRegAnnotationEdit::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pArgument) m_pWorkView = m_pArgument->m_pView;
    PopArgument();
    ShowPickedNormally();
    m_nStep = 0;
    Start();
}

void CRegAnnotationEdit::OnActivateView(BOOL)
{
    if (!m_pArgument) return;
    if (!m_listPicked.IsEmpty())
        m_pArgument->EndCommand();
    else
        m_pWorkView = m_pArgument->m_pView;
}

// ---- text of a leader or balloon

void CReg_LeaderEdit::Start()
{
    m_listPicked.RemoveAll();
    AskAnnotation(kPickAnnotationPrompt);
}

void CReg_LeaderEdit::OnArgumentDone()
{
    if (m_nStep == 0 && m_pArgument) m_pWorkView = m_pArgument->m_pView;
    DropArgument();
    const int old = m_nStep++;
    if (old == 0)
        ShowDialog();
    else
        Execute();
}

void CReg_LeaderEdit::ShowDialog()
{
    CDR2D_Entity* pEntity = PickedEntity();
    m_pBalloon = dynamic_cast<CDR2D_Balloon*>(pEntity);
    m_pLeader = dynamic_cast<CDR2D_Leader*>(pEntity);
    if (m_pBalloon) {
        m_bIsBalloon = 1;
        m_pBalloon->GetAttributes(&m_rec);
        m_nShape = m_pBalloon->GetShape() == CDR2D_Balloon::kCircleToo ? 0 : m_pBalloon->GetShape();
        m_dRadius = m_pBalloon->GetRadius();
        m_strText = m_pBalloon->GetNumber();
    } else if (m_pLeader) {
        m_bIsBalloon = 0;
        m_pLeader->GetAttributes(&m_rec);
        m_strText = m_pLeader->GetLeaderText();
        m_ptText = DisplayOf(m_pLeader->GetTextPoint());
    } else {
        ShowPickedNormally();
        Start();
        return;
    }
    CDr2dObj::ShowPrompt(kDialogPrompt);
    CDlg2DLeaderEdit dialog(m_pView);
    if (dialog.DoModalWith(UINT(m_nCommandId), m_strText, m_bIsBalloon) != IDOK) {
        ShowPickedNormally();
        Start();
        return;
    }
    m_strText = dialog.m_strText;
    m_bFreeText = dialog.m_nLeaderChoice;
    if (m_bIsBalloon) {
        Execute();
        return;
    }
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPointPrompt, &m_ptText, CPointArgument::kNone, m_ptText,
                                m_nStep));
}

CDR2D_DisplayPoint CReg_LeaderEdit::SnapToShoulder(const CDR2D_Leader& leader, const CDR2D_DisplayPoint& point)
{
    const Geo2dPoint p = leader.GetTextPoint();
    Geo2dPoint q {p.x + 1.0, p.y, 0.0};
    const Geo2dVector axis {0.0, 0.0, 1.0};
    Geo2dRotatePoint(&p, &axis, leader.GetShoulderAngle(), &q);
    Geo2dPoint foot;
    Geo2dProjectOnLine(KitOf(point), p, q, &foot);
    return DisplayOf(foot);
}

void CReg_LeaderEdit::Execute()
{
    BeginWaitCursor();
    ShowPickedNormally();
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    if (m_pBalloon && pView) {
        auto* pCopy = static_cast<CDR2D_Balloon*>(m_pBalloon->DeepCopy());
        pCopy->SetAttributes(m_rec);
        pCopy->SetShape(m_nShape);
        pCopy->SetRadius(m_dRadius);
        pCopy->SetText(m_strText);
        pView->ReplaceAnnotation(UINT(m_nCommandId), m_pBalloon, pCopy);
    } else if (m_pLeader && pView) {
        auto* pCopy = static_cast<CDR2D_Leader*>(m_pLeader->DeepCopy());
        pCopy->SetAttributes(m_rec);
        pCopy->SetText(m_strText);
        const CDR2D_DisplayPoint textPoint = m_bFreeText ? m_ptText : SnapToShoulder(*m_pLeader, m_ptText);
        pCopy->SetPoints(m_pLeader->GetTipPoint(), m_pLeader->GetBendPoint(), m_pLeader->GetEndPoint(),
                         KitOf(textPoint));
        pView->ReplaceAnnotation(UINT(m_nCommandId), m_pLeader, pCopy);
    }
    m_pBalloon = nullptr;
    m_pLeader = nullptr;
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

// ---- explode

void CReg_LeaderExp::Start()
{
    m_listPicked.RemoveAll();
    AskAnnotation(kPickAnnotationPrompt);
}

void CReg_LeaderExp::OnArgumentDone()
{
    DropArgument();
    if (m_listPicked.GetCount() == 1)
        if (CDr2dView* pView = View()) {
            BeginWaitCursor();
            ShowPickedNormally();
            pView->ExplodeAnnotation(UINT(m_nCommandId), static_cast<CDR2D_DisplayPrim*>(m_listPicked.GetHead()));
            EndWaitCursor();
        }
    Start();
}

// ---- tip and centre

CReg_BalloonEdit::CReg_BalloonEdit(CDr2dObj* pObj, int nCommandId) : CRegAnnotationEdit(pObj, nCommandId)
{
    if (pObj) m_pWorkView = pObj->m_pActiveView;
    if (CDr2dDoc* pDoc = Document()) m_pReferenceLayer = pDoc->GetKernel().SerchLayer(kReferenceLayer);
    if (!m_pReferenceLayer)
        if (auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView))
            if (CDr2dDoc* pDoc = pView->GetDocument()) m_pReferenceLayer = pDoc->GetKernel().SerchLayer(kReferenceLayer);
    if (m_pReferenceLayer) m_bReferenceWasVisible = m_pReferenceLayer->IsVisible();
}

CReg_BalloonEdit::~CReg_BalloonEdit()
{
    // Only while the layer is still the one of the active drawing.
    const auto* pView = m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (m_pReferenceLayer && pDoc && pDoc->GetKernel().SerchLayer(kReferenceLayer) == m_pReferenceLayer)
        m_pReferenceLayer->SetVisible(m_bReferenceWasVisible);
}

void CReg_BalloonEdit::ShowReferenceLayer(bool bShow)
{
    if (!m_pReferenceLayer) return;
    m_pReferenceLayer->SetVisible(bShow ? 1 : m_bReferenceWasVisible);
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView);
    if (!pView || !pView->GetSafeHwnd()) return;
    pView->Invalidate();
    pView->UpdateWindow();
    if (CDr2dDoc* pDoc = pView->GetDocument())
        for (POSITION position = pDoc->GetFirstViewPosition(); position;)
            if (auto* pPane = dynamic_cast<CDr2dLayerView*>(pDoc->GetNextView(position))) pPane->RefreshLayers();
}

void CReg_BalloonEdit::Start()
{
    m_listPicked.RemoveAll();
    ShowReferenceLayer(true);
    AskAnnotation(kPickBalloonPrompt);
}

CDR2D_DisplayPoint CReg_BalloonEdit::OldTip() const
{
    if (m_pBalloon) return DisplayOf(m_pBalloon->GetTargetPoint());
    return m_pLeader ? DisplayOf(m_pLeader->GetTipPoint()) : CDR2D_DisplayPoint();
}

CDR2D_DisplayPoint CReg_BalloonEdit::OldCenter() const
{
    if (m_pBalloon) return DisplayOf(m_pBalloon->GetCentre());
    return m_pLeader ? DisplayOf(m_pLeader->GetBendPoint()) : CDR2D_DisplayPoint();
}

void CReg_BalloonEdit::AskTip()
{
    m_nStep = 1;
    m_ptNewTip = OldTip();
    m_ptNewCenter = OldCenter();
    if (SamePoint(m_ptNewTip, m_ptNewCenter)) {
        AskCenter();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kNewTipPrompt, &m_ptNewTip, CPointArgument::kLine,
                                m_ptNewCenter, 1, m_nStep));
}

void CReg_BalloonEdit::DrawCircle()
{
    if (m_nScrRadius <= 0) return;
    const POINT east {m_ptScrCircle.x + m_nScrRadius, m_ptScrCircle.y};
    ShowFigure(ScreenArcOutline(m_ptScrCircle, m_nScrRadius, east, east));
}

void CReg_BalloonEdit::AskCenter()
{
    m_nStep = 2;
    m_ptNewCenter = OldCenter();
    m_ptScrCircle = ToScreen(m_ptNewTip);
    DrawCircle();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kNewCentrePrompt, &m_ptNewCenter, CPointArgument::kLine,
                                m_ptNewTip, 1, m_nStep));
}

void CReg_BalloonEdit::OnArgumentDone()
{
    const CArg_Point* pPoint = PointArgument(m_pArgument);
    const bool empty = pPoint && pPoint->IsFinishedEmpty();
    if (m_nStep == 1 && empty) m_ptNewTip = OldTip();
    if (m_nStep == 2 && empty) m_ptNewCenter = OldCenter();
    DropArgument();
    switch (m_nStep) {
    case 0: {
        CDR2D_Entity* pEntity = PickedEntity();
        m_pBalloon = dynamic_cast<CDR2D_Balloon*>(pEntity);
        m_pLeader = dynamic_cast<CDR2D_Leader*>(pEntity);
        if (!m_pBalloon && !m_pLeader) {
            ShowPickedNormally();
            Start();
            return;
        }
        m_dRadius = m_pBalloon ? m_pBalloon->GetRadius() : 0.0;
        const CDR2D_DisplayList* pList = List();
        m_nScrRadius = pList ? int(m_dRadius * pList->GetZoom()) : 0;
        AskTip();
        break;
    }
    case 1: AskCenter(); break;
    default:
        EraseFigure();
        Execute();
        break;
    }
}

void CReg_BalloonEdit::MoveLeader(CDR2D_Leader& leader, const Geo2dPoint& tip, const Geo2dPoint& bend)
{
    const Geo2dPoint oldBend = leader.GetBendPoint();
    double shoulderX = leader.GetEndPoint().x - oldBend.x;
    const double shoulderY = leader.GetEndPoint().y - oldBend.y;
    double textX = leader.GetTextPoint().x - oldBend.x;
    const double textY = leader.GetTextPoint().y - oldBend.y;
    const double angle = Geo2dAngleOfLine(&tip, &bend);
    const bool rightward = angle <= kPi / 2 || angle >= 3 * kPi / 2;
    if ((rightward && shoulderX < 0) || (!rightward && shoulderX > 0)) {
        shoulderX = -shoulderX;
        tagLeaderAttr attr;
        leader.GetAttributes(&attr);
        const double bytes = double(Cp932FromUtf8(leader.GetLeaderText()).size());
        textX = -textX - attr.PickUpStrWidth * bytes / 2.0;
    }
    leader.SetPoints(tip, bend, Geo2dPoint {bend.x + shoulderX, bend.y + shoulderY, 0.0},
                     Geo2dPoint {bend.x + textX, bend.y + textY, 0.0});
}

void CReg_BalloonEdit::Execute()
{
    BeginWaitCursor();
    ShowPickedNormally();
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    if (m_pLeader && pView) {
        auto* pCopy = static_cast<CDR2D_Leader*>(m_pLeader->DeepCopy());
        MoveLeader(*pCopy, KitOf(m_ptNewTip), KitOf(m_ptNewCenter));
        pView->ReplaceAnnotation(UINT(m_nCommandId), m_pLeader, pCopy);
    } else if (m_pBalloon && pView) {
        auto* pCopy = static_cast<CDR2D_Balloon*>(m_pBalloon->DeepCopy());
        pCopy->SetTargetAndCentre(KitOf(m_ptNewTip), KitOf(m_ptNewCenter));
        pView->ReplaceAnnotation(UINT(m_nCommandId), m_pBalloon, pCopy);
    }
    m_pBalloon = nullptr;
    m_pLeader = nullptr;
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_BalloonEdit::StepBack()
{
    if (m_nStep == 0) return;
    EraseFigure();
    PopArgument();
    if (m_nStep == 2) {
        AskTip();
        return;
    }
    ShowPickedNormally();
    m_nStep = 0;
    Start();
}

void CReg_BalloonEdit::OnMouseMove(UINT, int x, int y)
{
    if (m_nStep != 2 || m_nScrRadius <= 0) return;
    m_ptScrCircle = POINT {x, y};
    DrawCircle();
}

void CReg_BalloonEdit::RestoreRubberBand()
{
    if (m_nStep == 2 && !FigureShown()) DrawCircle();
}

void CReg_BalloonEdit::ShowRubberBand()
{
    if (m_nStep != 2) return;
    m_ptScrCircle = ToScreen(m_ptNewCenter);
    if (const CDR2D_DisplayList* pList = List()) m_nScrRadius = int(m_dRadius * pList->GetZoom());
    DrawCircle();
}

void CReg_BalloonEdit::OnActivateView(BOOL bActivate)
{
    if (!bActivate) {
        ShowReferenceLayer(false);
        CRegAnnotationEdit::OnActivateView(FALSE);
        return;
    }
    ShowReferenceLayer(true);
}

void CReg_BalloonEdit::EndCommand()
{
    ShowReferenceLayer(false);
    CRegAnnotationEdit::EndCommand();
}
