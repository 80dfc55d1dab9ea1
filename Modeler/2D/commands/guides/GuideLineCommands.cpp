#include "2D/GuideLineCommands.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandValueDialogs.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "GuideLines.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

Geo2dPoint ToGeo(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint p;
    Geo2dFromDisplayPoint(p, point);
    return p;
}

CDR2D_DisplayPoint PolarPoint(const CDR2D_DisplayPoint& from, double angle, double distance)
{
    Geo2dPoint p;
    Geo2dPolarPoint(ToGeo(from), angle, distance, &p);
    return CDR2D_DisplayPoint(p.x, p.y);
}

bool Refused(long long count)
{
    return count < 0 || count > kMostGuideLines;
}

}  // namespace

// ---- what the guide commands share

CExtGuideCommand::~CExtGuideCommand() = default;

BOOL CExtGuideCommand::PushArgument(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

void CExtGuideCommand::DropArgument()
{
    delete m_pArgument;
    m_pArgument = nullptr;
}

void CExtGuideCommand::PopArgument()
{
    if (!m_pArgument) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
}

CDr2dView* CExtGuideCommand::View() const
{
    return m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
}

// ---- lines through a point, pitch lines

void CExt_Guide1::Start()
{
    m_arrPoints.clear();
    AskPoint();
}

void CExt_Guide1::AskPoint()
{
    m_nStep = 0;
    const int prompt = (m_nCommandId == 37533 || m_nCommandId == 37540)   ? 51040
                       : (m_nCommandId == 37534 || m_nCommandId == 37541) ? 51039
                                                                          : 51041;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, prompt, &m_ptInput));
}

void CExt_Guide1::AskPitch()
{
    m_nStep = 1;
    PushArgument(new CArg_RelPoint(m_pObj, this, m_nCommandId, 51045, &m_ptInput, m_arrPoints[0],
                                   m_nCommandId == 37540 ? 0.0 : 1.0, m_nCommandId == 37541 ? 0.0 : 1.0));
}

bool CExt_Guide1::PitchAccepted() const
{
    const double dx = std::fabs(m_ptInput.GetX()), dy = std::fabs(m_ptInput.GetY());
    if ((m_nCommandId != 37541 && dy < 1e-6) || (m_nCommandId != 37540 && dx < 1e-6)) return false;
    const CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    return !pList || !Refused(GuidePitchLineCount(UINT(m_nCommandId), ToGeo(m_arrPoints[0]), ToGeo(m_ptInput),
                                                  ShownArea(*pList)));
}

void CExt_Guide1::OnArgumentDone()
{
    if (!m_pArgument) return;
    DropArgument();
    if (m_nStep == 1 && !PitchAccepted()) {
        AskPitch();
        return;
    }
    m_arrPoints.push_back(m_ptInput);
    const bool bPitch = m_nCommandId >= 37540;
    if (bPitch && m_arrPoints.size() < 2) {
        AskPitch();
        return;
    }
    BeginWaitCursor();
    if (CDr2dView* pView = View()) GuideLinesOperation(*pView, UINT(m_nCommandId), m_arrPoints, 0);
    m_arrPoints.clear();
    EndWaitCursor();
    if (bPitch)
        EndCommand();
    else
        AskPoint();
}

void CExt_Guide1::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    m_arrPoints.clear();
    AskPoint();
}

// ---- lines by two inputs, parallels at a pitch, divisions

CExt_Guide2::~CExt_Guide2()
{
    EraseBand();
}

void CExt_Guide2::Start()
{
    m_arrPoints.clear();
    AskFirst();
}

void CExt_Guide2::AskFirst()
{
    m_nStep = 0;
    const bool bTwoPoints = m_nCommandId == 37537 || m_nCommandId == 37544;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, bTwoPoints ? 51043 : 51041, &m_ptInput));
}

void CExt_Guide2::AskSecond()
{
    m_nStep = 1;
    if (m_nCommandId == 37536 || m_nCommandId == 37543)
        PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, 51042, &m_dAngle, m_arrPoints[0]));
    else
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, 51044, &m_ptInput, CPointArgument::kLine,
                                    m_arrPoints[0]));
}

void CExt_Guide2::AskThird()
{
    m_nStep = 2;
    if (m_nCommandId == 37544) {
        PushArgument(new CArg_Integer(m_pObj, this, m_nCommandId, 20803, &m_nCount));
        return;
    }
    const double normal = m_dAngle + kPi / 2;
    PushArgument(new CArg_RelPoint(m_pObj, this, m_nCommandId, 51045, &m_ptInput, m_arrPoints[0], std::cos(normal),
                                   std::sin(normal)));
}

bool CExt_Guide2::PitchAccepted() const
{
    const double dx = m_ptInput.GetX(), dy = m_ptInput.GetY();
    if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6) return false;
    const double direction = Geo2dAngleOfDisplayPoints(CDR2D_DisplayPoint(0, 0), m_ptInput);
    double difference = std::fmod(std::fabs(direction - m_dAngle), kPi);
    if (difference < 1e-6 || kPi - difference < 1e-6) return false;
    const CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (!pList) return true;
    std::vector<Geo2dPoint> points;
    for (const CDR2D_DisplayPoint& point : m_arrPoints) points.push_back(ToGeo(point));
    points.push_back(ToGeo(m_ptInput));
    return !Refused(GuideParallelCount(points, ShownArea(*pList)));
}

void CExt_Guide2::OnArgumentDone()
{
    if (!m_pArgument) return;
    DropArgument();
    if (m_nStep == 0) {
        m_arrPoints.push_back(m_ptInput);
        AskSecond();
        return;
    }
    if (m_nStep == 1) {
        if (m_nCommandId == 37536 || m_nCommandId == 37543) {
            m_ptInput = PolarPoint(m_arrPoints[0], m_dAngle, 100000.0);
        } else if (Geo2dDistanceDisplayPoints(m_ptInput, m_arrPoints[0]) <= 1e-6) {
            AskSecond();
            return;
        }
        m_arrPoints.push_back(m_ptInput);
        if (m_nCommandId == 37543 || m_nCommandId == 37544)
            AskThird();
        else
            Execute();
        return;
    }
    if (m_nCommandId == 37544) {
        if (m_nCount < 2 || m_nCount > kMostGuideLines + 1) {
            AskThird();
            return;
        }
    } else {
        if (!PitchAccepted()) {
            AskThird();
            return;
        }
        m_arrPoints.push_back(m_ptInput);
    }
    Execute();
}

void CExt_Guide2::Execute()
{
    EraseBand();
    BeginWaitCursor();
    if (CDr2dView* pView = View()) GuideLinesOperation(*pView, UINT(m_nCommandId), m_arrPoints, m_nCount);
    m_arrPoints.clear();
    EndWaitCursor();
    if (m_nCommandId == 37543 || m_nCommandId == 37544)
        EndCommand();
    else
        AskFirst();
}

void CExt_Guide2::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    EraseBand();
    if (m_nStep == 2) {
        m_arrPoints.resize(1);
        AskSecond();
        return;
    }
    m_arrPoints.clear();
    AskFirst();
}

void CExt_Guide2::BandThrough(const CDR2D_DisplayPoint& world)
{
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (!pList) return;
    EraseBand();
    m_ptBand = world;
    Geo2dPoint a = ToGeo(world), b;
    Geo2dPolarPoint(a, m_dAngle, 100000.0, &b);
    const GuideArea area = ShownArea(*pList);
    Geo2dClipLine(&a, &b, area.xmin, area.ymin, area.xmax, area.ymax, 1);
    m_band = {pList->WorldToScreen(CDR2D_DisplayPoint(a.x, a.y)), pList->WorldToScreen(CDR2D_DisplayPoint(b.x, b.y))};
    pList->GetFeedback().Xor(m_band, g_cDr2dObj.m_display.rubber1);
}

void CExt_Guide2::EraseBand()
{
    CDR2D_DisplayList* pList = m_pObj ? m_pObj->m_pActiveList : nullptr;
    if (pList && !m_band.empty()) pList->GetFeedback().Xor(m_band, g_cDr2dObj.m_display.rubber1);
    m_band.clear();
}

void CExt_Guide2::OnMouseMove(UINT, int x, int y)
{
    if (m_nCommandId != 37543 || m_nStep != 2 || !m_pObj || !m_pObj->m_pActiveList) return;
    CDR2D_DisplayPoint world;
    m_pObj->m_pActiveList->ScreenToWorld(x, y, &world);
    BandThrough(world);
}

// After a change of the view the band is placed again through the cursor's drawing point.
void CExt_Guide2::ShowRubberBand()
{
    if (!m_band.empty()) BandThrough(m_ptBand);
}

// ---- lines dividing an angle

void CExt_Guide3::Start()
{
    Ask(0);
}

void CExt_Guide3::Ask(int nStep)
{
    m_nStep = nStep;
    switch (nStep) {
    case 0: PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, 20613, &m_ptCentre)); break;
    case 1: PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, 20883, &m_dStartAngle, m_ptCentre)); break;
    case 2: PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, 20884, &m_dEndAngle, m_ptCentre)); break;
    default: PushArgument(new CArg_Integer(m_pObj, this, m_nCommandId, 20803, &m_nCount)); break;
    }
}

void CExt_Guide3::OnArgumentDone()
{
    if (!m_pArgument) return;
    DropArgument();
    if (m_nStep < 3) {
        Ask(m_nStep + 1);
        return;
    }
    if (m_nCount <= 1 || m_nCount > kMostGuideLines + 1) {
        Ask(3);
        return;
    }
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        GuideRaysOperation(*pView, UINT(m_nCommandId), m_ptCentre, m_dStartAngle, m_dEndAngle, m_nCount);
    EndWaitCursor();
    EndCommand();
}

void CExt_Guide3::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    Ask(m_nStep - 1);
}

// ---- circles

void CExt_GuideCircle::Start()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, 20613, &m_ptCentre));
}

void CExt_GuideCircle::AskRadii()
{
    m_nStep = 1;
    PushArgument(new CArg_DoubleArray(m_pObj, this, m_nCommandId, 20624, &m_ptInput, &m_arrRadii, &m_bTyped,
                                      m_ptCentre, 0));
}

void CExt_GuideCircle::OnArgumentDone()
{
    if (!m_pArgument) return;
    DropArgument();
    if (m_nStep == 0) {
        AskRadii();
        return;
    }
    // A click instead of typed radii gives the circle through it.
    if (m_arrRadii.empty()) m_arrRadii.push_back(Geo2dDistanceDisplayPoints(m_ptCentre, m_ptInput));
    BeginWaitCursor();
    for (double radius : m_arrRadii) {
        radius = std::fabs(radius);
        if (radius > dbEps)
            if (CDr2dView* pView = View()) GuideCircleOperation(*pView, UINT(m_nCommandId), m_ptCentre, radius);
    }
    m_arrRadii.clear();
    EndWaitCursor();
    if (m_nCommandId == 37546)
        AskRadii();
    else
        Start();
}

void CExt_GuideCircle::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    Start();
}

// ---- parallels to a line

void CExt_GuidePara::Start()
{
    m_listPicked.RemoveAll();
    m_pLinePrim = nullptr;
    m_nStep = 0;
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, 51047, &m_listPicked, 0, 2));
}

void CExt_GuidePara::ShowLine(int nState)
{
    if (!m_pLinePrim) return;
    m_pLinePrim->SetState(nState);
    if (CDr2dView* pView = dynamic_cast<CDr2dView*>(m_pWorkView)) pView->GetDisplayList().GetFeedback().RequestRepaint();
}

void CExt_GuidePara::AskDistances()
{
    ShowLine(1);
    m_nStep = 1;
    auto* pArgument = new CArg_DoubleArray(m_pObj, this, m_nCommandId, 51045, &m_ptThrough, &m_arrDistances,
                                           &m_bTyped, m_ptPick, 0);
    pArgument->m_dRefAngle = m_dLineAngle;
    PushArgument(pArgument);
}

void CExt_GuidePara::OnArgumentDone()
{
    if (!m_pArgument) return;
    if (m_nStep == 0) {
        m_pWorkView = m_pArgument->m_pView;
        m_ptPick = static_cast<CComArgment*>(m_pArgument)->m_ptPicked;
        DropArgument();
        m_pLinePrim = m_listPicked.IsEmpty() ? nullptr : dynamic_cast<CDR2D_DisplayPrim*>(m_listPicked.GetHead());
        m_listPicked.RemoveAll();
        if (!m_pLinePrim || !m_pLinePrim->GetEntity()) {
            Start();
            return;
        }
        Geo2dPoint s, e;
        m_pLinePrim->GetEntity()->GetStartPoint(&s);
        m_pLinePrim->GetEntity()->GetEndPoint(&e);
        m_dLineAngle = Geo2dAngleOfLine(&s, &e);
        AskDistances();
        return;
    }
    DropArgument();
    BeginWaitCursor();
    if (CDr2dView* pView = View()) {
        const double nx = std::cos(m_dLineAngle + kPi / 2), ny = std::sin(m_dLineAngle + kPi / 2);
        std::vector<CDR2D_DisplayPoint> throughPoints;
        if (m_arrDistances.empty()) throughPoints.push_back(m_ptThrough);
        for (double d : m_arrDistances)
            throughPoints.emplace_back(m_ptPick.GetX() + d * nx, m_ptPick.GetY() + d * ny);
        for (const CDR2D_DisplayPoint& q : throughPoints)
            GuideLinesOperation(*pView, UINT(m_nCommandId), {q, PolarPoint(q, m_dLineAngle, 1000.0)}, 0);
    }
    m_arrDistances.clear();
    EndWaitCursor();
    AskDistances();
}

void CExt_GuidePara::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    ShowLine(0);
    Start();
}

void CExt_GuidePara::OnSuspend()
{
    ShowLine(0);
}

void CExt_GuidePara::EndCommand()
{
    ShowLine(0);
    EndAndDelete();
}

// ---- grid origin

void CExt_GuideOrigin::Start()
{
    m_nStep = 0;
    PushArgument(new CArg_ExtPoint(m_pObj, this, m_nCommandId, 51046, &m_ptOrigin));
}

void CExt_GuideOrigin::OnArgumentDone()
{
    if (!m_pArgument) return;
    DropArgument();
    BeginWaitCursor();
    if (CDr2dView* pView = View()) SetGridOrigin(*pView, m_ptOrigin);
    EndWaitCursor();
    EndCommand();
}

// ---- erasing

void CExt_GuideErase::Start()
{
    m_listSelected.RemoveAll();
    m_nStep = 0;
    m_pWorkView = m_pObj ? m_pObj->m_pActiveView : nullptr;
    if (m_nCommandId == 37548) {
        PushArgument(new CArg_GuideEntityes(m_pObj, this, m_nCommandId, 51009, &m_listSelected));
        return;
    }
    CDr2dView* pView = View();
    if (pView)
        for (CDR2D_DisplayPrim* pPrim : pView->GetDisplayList().GetPrims())
            if (pPrim->GetEntity() && pPrim->GetEntity()->IsOnGuideLayer()) m_listSelected.AddTail(pPrim);
    if (m_listSelected.IsEmpty()) {
        EndCommand();
        return;
    }
    const auto show = [&](int nState) {
        for (POSITION position = m_listSelected.GetHeadPosition(); position;)
            static_cast<CDR2D_DisplayPrim*>(m_listSelected.GetNext(position))->SetState(nState);
        pView->GetDisplayList().GetFeedback().RequestRepaint();
    };
    show(1);
    const int answer = AfxMessageBox("全ての補助線を消去しますか？", MB_YESNO | MB_ICONQUESTION);
    show(0);
    if (answer == IDYES) {
        BeginWaitCursor();
        EraseGuidesOperation(*pView, UINT(m_nCommandId), m_listSelected);
        EndWaitCursor();
    }
    m_listSelected.RemoveAll();
    EndCommand();
}

void CExt_GuideErase::OnArgumentDone()
{
    if (!m_pArgument) return;
    if (m_pArgument->m_pView) m_pWorkView = m_pArgument->m_pView;
    DropArgument();
    CDr2dView* pView = dynamic_cast<CDr2dView*>(m_pWorkView);
    if (pView && !m_listSelected.IsEmpty()) {
        for (POSITION position = m_listSelected.GetHeadPosition(); position;)
            static_cast<CDR2D_DisplayPrim*>(m_listSelected.GetNext(position))->SetState(0);
        BeginWaitCursor();
        EraseGuidesOperation(*pView, UINT(m_nCommandId), m_listSelected);
        EndWaitCursor();
    }
    Start();
}

void CExt_GuideErase::OnActivateView(BOOL)
{
    if (!m_pArgument) return;
    if (!m_listSelected.IsEmpty() && m_pArgument->m_pView != m_pWorkView) {
        m_pArgument->EndCommand();
        return;
    }
    if (m_listSelected.IsEmpty()) m_pWorkView = m_pArgument->m_pView;
}

// ---- moving and copying

namespace {

enum GuideEditPrompt {
    kGuideMoveSelection = 51003, kGuideMoveBase = 51004, kGuideMoveTarget = 51005, kGuideCopySelection = 51006,
    kGuideCopyBase = 51007, kGuideCopyTarget = 51008, kGuideDialog = 20843
};

}  // namespace

void CExt_GuideMove::Start()
{
    if (IsCopy()) ShowNormal();
    m_listSelected.RemoveAll();
    m_pWorkView = m_pObj ? m_pObj->m_pActiveView : nullptr;
    AskSelection();
}

void CExt_GuideMove::AskSelection()
{
    m_nStep = 0;
    PushArgument(new CArg_GuideEntityes(m_pObj, this, m_nCommandId, IsCopy() ? kGuideCopySelection : kGuideMoveSelection,
                                        &m_listSelected));
}

void CExt_GuideMove::AskTransform()
{
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kGuideDialog);
    CDlg2DScaleAngle dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.Run(m_nCommandId, m_dScale, m_dRotation) != IDOK) {
        StepBack();
        return;
    }
    m_dScale = dialog.m_dScale;
    m_dRotation = dialog.m_dAngle;
    OnArgumentDone();
}

void CExt_GuideMove::AskBase()
{
    m_nStep = 2;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, IsCopy() ? kGuideCopyBase : kGuideMoveBase, &m_ptBase));
}

void CExt_GuideMove::AskTarget()
{
    m_nStep = 3;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, IsCopy() ? kGuideCopyTarget : kGuideMoveTarget,
                                &m_ptTarget, CPointArgument::kLine, m_ptBase, IsCopy(), 0));
}

void CExt_GuideMove::StepBack()
{
    switch (m_nStep) {
    case 0: return;
    case 1:
        ShowNormal();
        m_listSelected.RemoveAll();
        AskSelection();
        return;
    default:
        PopArgument();
        if (m_nStep == 2)
            AskTransform();
        else
            AskBase();
        return;
    }
}

void CExt_GuideMove::OnArgumentDone()
{
    if (m_pArgument) {
        if (m_nStep == 0) {
            CView* pView = m_pArgument->m_pView;
            DropArgument();
            if (m_listSelected.IsEmpty()) {
                AskSelection();
                return;
            }
            if (pView) m_pWorkView = pView;
            AskTransform();
            return;
        }
        const auto* pPoint = dynamic_cast<const CArg_Point*>(m_pArgument);
        const bool bFinished = pPoint && pPoint->IsFinishedEmpty();
        DropArgument();
        if (m_nStep == 3 && bFinished) {
            Start();
            return;
        }
    }
    switch (m_nStep) {
    case 1: AskBase(); break;
    case 2: AskTarget(); break;
    case 3:
        Execute();
        if (IsCopy())
            AskTarget();
        else
            Start();
        break;
    default: break;
    }
}

void CExt_GuideMove::Execute()
{
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView);
    if (!pView) return;
    BeginWaitCursor();
    for (POSITION position = m_listSelected.GetHeadPosition(); position;) {
        const POSITION at = position;
        auto* pPrim = static_cast<CDR2D_DisplayPrim*>(m_listSelected.GetNext(position));
        if (!pPrim->GetEntity() || !pPrim->GetEntity()->IsLive()) m_listSelected.RemoveAt(at);
    }
    if (!m_listSelected.IsEmpty()) {
        if (IsCopy()) {
            // The list goes over to the copies: the originals are shown plain first.
            ShowNormal();
            pView->CopyEntities(UINT(m_nCommandId), m_listSelected, m_dScale, m_dRotation, m_ptBase, m_ptTarget, TRUE);
        } else {
            ShowNormal();
            pView->MoveEntities(UINT(m_nCommandId), m_listSelected, m_dScale, m_dRotation, m_ptBase, m_ptTarget);
        }
    }
    EndWaitCursor();
}

void CExt_GuideMove::ShowNormal()
{
    if (auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView)) pView->DrawEntityList(&m_listSelected, 0);
}

void CExt_GuideMove::OnSuspend()
{
    ShowNormal();
}

void CExt_GuideMove::EndCommand()
{
    ShowNormal();
    EndAndDelete();
}

void CExt_GuideMove::OnActivateView(BOOL)
{
    FollowWorkView(*this, m_pArgument, m_nStep, !m_listSelected.IsEmpty());
}

void RegisterGuideCommands()
{
    for (UINT id : {37533u, 37534u, 37535u, 37540u, 37541u, 37542u})
        RegisterDrawingCommandClass(id, &CreateDrawingCommand<CExt_Guide1>);
    for (UINT id : {37536u, 37537u, 37543u, 37544u}) RegisterDrawingCommandClass(id, &CreateDrawingCommand<CExt_Guide2>);
    RegisterDrawingCommandClass(37545, &CreateDrawingCommand<CExt_Guide3>);
    for (UINT id : {37538u, 37546u}) RegisterDrawingCommandClass(id, &CreateDrawingCommand<CExt_GuideCircle>);
    RegisterDrawingCommandClass(37539, &CreateDrawingCommand<CExt_GuidePara>);
    RegisterDrawingCommandClass(37547, &CreateDrawingCommand<CExt_GuideOrigin>);
    for (UINT id : {37548u, 37549u}) RegisterDrawingCommandClass(id, &CreateDrawingCommand<CExt_GuideErase>);
    RegisterDrawingCommandClass(37550, &CreateDrawingCommand<CExt_GuideMove>);
    RegisterDrawingCommandClass(37551, &CreateDrawingCommand<CExt_GuideCopy>);
}
