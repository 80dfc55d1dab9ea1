#include "AnnotationCommands.h"

#include "AnnotationDialogs.h"
#include "CDlg2DText.h"
#include "CDR2D_Text.h"
#include "CDR2D_Balloon.h"
#include "CDR2D_DisplayList.h"
#include "CDR2D_DisplayPrim.h"
#include "CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "CDr2dDoc.h"
#include "CDr2dLayerView.h"
#include "CDr2dObj.h"
#include "CDr2dView.h"
#include "Cp932.h"
#include "EntityArguments.h"
#include "Geo2d.h"
#include "PointArguments.h"
#include "ValueArguments.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CReg_Leader, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Balloon, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_PoliMark, CDraftCommand)
IMPLEMENT_DYNAMIC(CRegAnnotationEdit, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_LeaderEdit, CRegAnnotationEdit)
IMPLEMENT_DYNCREATE(CReg_LeaderExp, CRegAnnotationEdit)
IMPLEMENT_DYNCREATE(CReg_BalloonEdit, CRegAnnotationEdit)
IMPLEMENT_DYNCREATE(CReg_TextEdit, CRegAnnotationEdit)

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kTipPrompt = 20604;
constexpr int kBendPrompt = 20608;
constexpr int kSidePrompt = 20627;
constexpr int kDialogPrompt = 20843;
constexpr int kTextPointPrompt = 20852;
constexpr int kRadiusPrompt = 20624;
constexpr int kPickAnnotationPrompt = 51034;
constexpr int kPickBalloonPrompt = 51068;
constexpr int kPickTextPrompt = 51073;
constexpr int kNewTipPrompt = 51069;
constexpr int kNewCentrePrompt = 51070;
constexpr int kAnnotationMask = 0x3000;
constexpr int kReferenceLayer = 255;
constexpr const char* kMarkFont = "ＭＳ 明朝";

CDR2D_DisplayPoint DisplayOf(const Geo2dPoint& point)
{
    return CDR2D_DisplayPoint(point.x, point.y);
}

Geo2dPoint KitOf(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint kit;
    Geo2dFromDisplayPoint(kit, point);
    return kit;
}

bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

// The text's string and angle, the rest of its definition kept.
void SetTextDefinition(CDR2D_Text& text, const CString& string, double angle)
{
    const Geo2dPoint origin = *text.GetOrigin();
    text.Set(string, text.GetCharHeight(), text.GetCharWidth(), text.GetCharSpacing(), angle, text.IsVertical(),
             text.IsBold(), text.IsItalic(), &origin, text.GetFontName());
}

const CArg_Point* PointArgument(const CComKernel* pArgument)
{
    return dynamic_cast<const CArg_Point*>(pArgument);
}

}   // namespace

// ---- leader

CReg_Leader::CReg_Leader(CDr2dObj* pObj, int nCommandId)
    : CDraftCommand(pObj, nCommandId), m_nEndMark(g_cDr2dObj.m_pickup.PickUpType)
{
}

CDR2D_DisplayPoint CReg_Leader::ShoulderEnd(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend,
                                            double side)
{
    const double d = Geo2dDistanceDisplayPoints(bend, tip);
    const Geo2dPoint centre = KitOf(bend);
    Geo2dPoint end {bend.GetX() + d / 2.0, bend.GetY(), 0.0};
    const Geo2dVector axis {0.0, 0.0, 1.0};
    Geo2dRotatePoint(&centre, &axis, side, &end);
    return DisplayOf(end);
}

void CReg_Leader::Start()
{
    AskTip();
}

void CReg_Leader::AskTip()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTipPrompt, &m_ptTip, CPointArgument::kNone, m_ptTip,
                                m_nStep));
}

void CReg_Leader::AskBend()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kBendPrompt, &m_ptBend, CPointArgument::kLine, m_ptTip,
                                m_nStep));
}

void CReg_Leader::DrawPolyline(bool bShoulder)
{
    std::vector<POINT> outline {ToScreen(m_ptTip), ToScreen(m_ptBend)};
    if (bShoulder) outline.push_back(ToScreen(m_ptShoulder));
    ShowFigure(std::move(outline));
}

void CReg_Leader::AskShoulderSide()
{
    m_nStep = 2;
    DrawPolyline(false);
    auto* pArgument = new CArg_Angle(m_pObj, this, m_nCommandId, kSidePrompt, &m_dSide, m_ptBend, m_nStep);
    pArgument->m_bHorizontal = 1;
    PushArgument(pArgument);
}

void CReg_Leader::ShowTextDialog()
{
    CDr2dObj::ShowPrompt(kDialogPrompt);
    m_nStep = 3;
    m_ptShoulder = ShoulderEnd(m_ptTip, m_ptBend, m_dSide);
    DrawPolyline(true);
    CDlg2DLeader dialog(m_pView);
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nEndMark, m_strText) != IDOK) {
        EraseFigure();
        AskBend();
        return;
    }
    m_nEndMark = dialog.m_nTerminalKind;
    m_strText = dialog.m_strText;
    OnArgumentDone();
}

void CReg_Leader::AskTextPoint()
{
    m_nStep = 4;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPointPrompt, &m_ptTextPoint, CPointArgument::kNone,
                                m_ptTextPoint, 1, m_nStep));
}

void CReg_Leader::OnArgumentDone()
{
    if (m_nStep == 4) {
        const CArg_Point* pPoint = PointArgument(m_pArgument);
        if (pPoint && pPoint->IsFinishedEmpty()) m_ptTextPoint = m_ptBend;
    }
    DropArgument();
    const int old = m_nStep++;
    switch (old) {
    case 0: AskBend(); break;
    case 1: AskShoulderSide(); break;
    case 2:
        EraseFigure();
        ShowTextDialog();
        break;
    case 3: AskTextPoint(); break;
    default: Execute(); break;
    }
}

void CReg_Leader::Execute()
{
    EraseFigure();
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        pView->CreateLeader(UINT(m_nCommandId), m_ptTip, m_ptBend, m_ptShoulder, m_ptTextPoint, m_strText,
                            m_nEndMark);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Leader::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    switch (m_nStep) {
    case 1: AskTip(); break;
    case 2:
        EraseFigure();
        AskBend();
        break;
    case 3: AskShoulderSide(); break;
    default:
        EraseFigure();
        ShowTextDialog();
        break;
    }
}

void CReg_Leader::RestoreRubberBand()
{
    if (m_nStep >= 2 && !FigureShown()) DrawPolyline(m_nStep == 3 || m_nStep == 4);
}

void CReg_Leader::ShowRubberBand()
{
    if (m_nStep >= 2) DrawPolyline(m_nStep == 3);
}

// ---- balloon

CReg_Balloon::CReg_Balloon(CDr2dObj* pObj, int nCommandId)
    : CDraftCommand(pObj, nCommandId), m_nEndMark(g_cDr2dObj.m_pickup.PickUpType)
{
}

void CReg_Balloon::Start()
{
    AskTip();
}

void CReg_Balloon::AskTip()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTipPrompt, &m_ptTip, CPointArgument::kNone, m_ptTip,
                                m_nStep));
}

void CReg_Balloon::AskCenter()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kBendPrompt, &m_ptCenter, CPointArgument::kLine, m_ptTip,
                                m_nStep));
}

void CReg_Balloon::AskRadius()
{
    m_nStep = 2;
    ShowFigure({ToScreen(m_ptTip), ToScreen(m_ptCenter)});
    PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadiusPrompt, &m_dRadius, m_ptCenter, 1, m_nStep, 1));
}

void CReg_Balloon::ShowDialog()
{
    CDr2dObj::ShowPrompt(kDialogPrompt);
    m_nStep = 3;
    CDlg2DBalloon dialog(nullptr);
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nShape, m_nEndMark, m_strText) != IDOK) {
        AskRadius();
        return;
    }
    m_nShape = dialog.m_nFrameKind;
    m_nEndMark = dialog.m_nTerminalKind;
    m_strText = dialog.m_strText;
    OnArgumentDone();
}

void CReg_Balloon::OnArgumentDone()
{
    DropArgument();
    if (m_nStep == 2) EraseFigure();
    const int old = m_nStep++;
    switch (old) {
    case 0: AskCenter(); break;
    case 1: AskRadius(); break;
    case 2: ShowDialog(); break;
    default: Execute(); break;
    }
}

void CReg_Balloon::Execute()
{
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        pView->CreateBalloon(UINT(m_nCommandId), m_ptTip, m_ptCenter, m_dRadius, m_strText, m_nEndMark, m_nShape);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Balloon::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    switch (m_nStep) {
    case 1: AskTip(); break;
    case 2:
        EraseFigure();
        AskCenter();
        break;
    default: AskRadius(); break;
    }
}

void CReg_Balloon::RestoreRubberBand()
{
    if (m_nStep == 2 && !FigureShown()) ShowFigure({ToScreen(m_ptTip), ToScreen(m_ptCenter)});
}

void CReg_Balloon::ShowRubberBand()
{
    if (m_nStep == 2) ShowFigure({ToScreen(m_ptTip), ToScreen(m_ptCenter)});
}

// ---- polygon mark

CString CReg_PoliMark::MarkOf(int nMark)
{
    switch (nMark) {
    case 1: return "☆";
    case 2: return "◆";
    case 3: return "◇";
    case 4: return "▲";
    case 5: return "△";
    case 6: return "●";
    case 7: return "○";
    default: return "★";
    }
}

void CReg_PoliMark::Start()
{
    AskFirstPoint();
}

void CReg_PoliMark::AskFirstPoint()
{
    m_nStep = 0;
    const int prompt = g_cDr2dObj.m_polyMark.leader ? kTipPrompt : kTextPointPrompt;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, prompt, &m_ptFirst, CPointArgument::kNone, m_ptFirst,
                                m_nStep));
}

void CReg_PoliMark::AskSecondPoint()
{
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPointPrompt, &m_ptSecond, CPointArgument::kLine,
                                m_ptFirst, m_nStep));
}

void CReg_PoliMark::OnArgumentDone()
{
    DropArgument();
    const int old = m_nStep++;
    if (g_cDr2dObj.m_polyMark.leader && old == 0)
        AskSecondPoint();
    else
        Execute();
}

void CReg_PoliMark::Execute()
{
    BeginWaitCursor();
    const PolyMarkSettings mark = g_cDr2dObj.m_polyMark;
    const CString text = MarkOf(mark.mark);
    if (CDr2dView* pView = View()) {
        if (mark.leader) {
            const tagLeaderAttr saved = g_cDr2dObj.m_pickup;
            tagLeaderAttr& pickup = g_cDr2dObj.m_pickup;
            pickup.PickUpStrHight = pickup.PickUpStrWidth = mark.size;
            pickup.PickUpStrPitch = pickup.PickUpStrOffset = 0.0;
            pickup.PickUpBold = pickup.PickUpItalic = pickup.PickUpDecimal = 0;
            pickup.PickUpFont = kMarkFont;
            pView->CreateLeader(UINT(m_nCommandId), m_ptFirst, m_ptSecond, m_ptSecond, m_ptSecond, text, 0);
            g_cDr2dObj.m_pickup = saved;
        } else {
            const TextSettings saved = g_cDr2dObj.m_text;
            TextSettings& settings = g_cDr2dObj.m_text;
            settings.vertical = settings.bold = settings.italic = 0;
            settings.font = kMarkFont;
            pView->CreateText(UINT(m_nCommandId), m_ptFirst, mark.size, mark.size, 0.0, text);
            g_cDr2dObj.m_text.vertical = saved.vertical;
            g_cDr2dObj.m_text.bold = saved.bold;
            g_cDr2dObj.m_text.italic = saved.italic;
            g_cDr2dObj.m_text.font = saved.font;
        }
    }
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_PoliMark::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    AskFirstPoint();
}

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

// ---- text edit

CReg_TextEdit::~CReg_TextEdit()
{
    delete m_pCopy;
}

void CReg_TextEdit::Start()
{
    m_listPicked.RemoveAll();
    delete m_pCopy;
    m_pCopy = nullptr;
    AskAnnotation(kPickTextPrompt, DR2D_TYPE_TEXT);
}

void CReg_TextEdit::OnArgumentDone()
{
    if (m_nStep == 0 && m_pArgument) m_pWorkView = m_pArgument->m_pView;
    DropArgument();
    const int old = m_nStep++;
    if (old == 0)
        ShowDialog();
    else if (old == 1 && m_bAngleByMouse)
        AskAngle();
    else
        Execute();
}

void CReg_TextEdit::ShowDialog()
{
    m_pText = dynamic_cast<CDR2D_Text*>(PickedEntity());
    if (!m_pText) {
        ShowPickedNormally();
        Start();
        return;
    }
    if (!m_pCopy) m_pCopy = static_cast<CDR2D_Text*>(m_pText->Clone());
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialogPrompt);
    CDlg2DText dialog(m_pView);
    if (dialog.DoModalWith(UINT(m_nCommandId), *m_pCopy->GetString()) != IDOK) {
        ShowPickedNormally();
        m_pText = nullptr;
        Start();
        return;
    }
    m_dAngle = m_pCopy->GetAngle();
    m_bAngleByMouse = dialog.m_bAngleByMouse;
    SetTextDefinition(*m_pCopy, dialog.m_strText, m_dAngle);
    OnArgumentDone();
}

void CReg_TextEdit::AskAngle()
{
    m_nStep = 2;
    m_ptOrigin = DisplayOf(*m_pCopy->GetOrigin());
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kSidePrompt, &m_dAngle, m_ptOrigin, m_nStep));
}

void CReg_TextEdit::Execute()
{
    BeginWaitCursor();
    ShowPickedNormally();
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    if (pView && m_pText && m_pCopy) {
        SetTextDefinition(*m_pCopy, *m_pCopy->GetString(), m_dAngle);
        if (pView->ReplaceText(UINT(m_nCommandId), m_pText, m_pCopy)) m_pCopy = nullptr;
    }
    m_pText = nullptr;
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_TextEdit::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    if (m_nStep == 2) {
        ShowDialog();
        return;
    }
    ShowPickedNormally();
    Start();
}

void RegisterAnnotationCommands()
{
    RegisterDrawingCommandClass(37629, &CreateDrawingCommand<CReg_TextEdit>);
    RegisterDrawingCommandClass(37580, &CreateDrawingCommand<CReg_Leader>);
    RegisterDrawingCommandClass(37633, &CreateDrawingCommand<CReg_Leader>);
    RegisterDrawingCommandClass(37581, &CreateDrawingCommand<CReg_Balloon>);
    RegisterDrawingCommandClass(37636, &CreateDrawingCommand<CReg_PoliMark>);
    RegisterDrawingCommandClass(37597, &CreateDrawingCommand<CReg_LeaderEdit>);
    RegisterDrawingCommandClass(37599, &CreateDrawingCommand<CReg_LeaderExp>);
    RegisterDrawingCommandClass(37626, &CreateDrawingCommand<CReg_BalloonEdit>);
}
