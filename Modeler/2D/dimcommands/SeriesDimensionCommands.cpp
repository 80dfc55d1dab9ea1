#include "SeriesDimensionCommands.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_PtrArray.h"
#include "CDlg2DDimSeriesText.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "DimensionOperations.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Text.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "SlantDimension.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Layer.h"
#include "CDlg2DDimOrientation.h"
#include "MultiChain.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kFirstPoint = 51020, kNextPoints = 51076, kLinePosition = 51022, kDialog = 20843,
              kLineDirection = 51071, kExtDirection = 51072, kFirstCorner = 20839, kSecondCorner = 20840 };

const char* const kParentPrefix = "親：";

CDR2D_PtrArray ToPtrArray(const CStringArray& texts)
{
    CDR2D_PtrArray array;
    for (const CString& text : texts) array.Add(text);
    return array;
}

}  // namespace

IMPLEMENT_DYNAMIC(CRegDimSeries, CRegDimCommand)
IMPLEMENT_DYNAMIC(CRegDimContinuous, CRegDimSeries)
IMPLEMENT_DYNAMIC(CRegDimParallel, CRegDimSeries)
IMPLEMENT_DYNCREATE(CReg_DimConHor, CRegDimContinuous)
IMPLEMENT_DYNCREATE(CReg_DimConVer, CRegDimContinuous)
IMPLEMENT_DYNCREATE(CReg_DimConComb, CRegDimContinuous)
IMPLEMENT_DYNCREATE(CReg_DimParaHor, CRegDimParallel)
IMPLEMENT_DYNCREATE(CReg_DimParaVer, CRegDimParallel)

double CRegDimSeries::AlongAxis(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b) const
{
    return Vertical() ? std::fabs(a.GetY() - b.GetY()) : std::fabs(a.GetX() - b.GetX());
}

bool CRegDimSeries::RefusesChain() const
{
    return AlongAxis(m_ptFirst, m_ptLast) < 1e-6;
}

void CRegDimSeries::Start()
{
    m_chain.RemoveAll();
    m_texts.RemoveAll();
    m_nStep = 0;
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    AskFirstPoint();
}

void CRegDimSeries::AskFirstPoint()
{
    RestoreLayer();
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPoint, &m_ptFirst, 0));
}

void CRegDimSeries::AskNextPoints()
{
    m_nStep = 1;
    PushArgument(new CArg_Points(m_pObj, this, m_nCommandId, kNextPoints, &m_chain, 1, m_ptLast,
                                 OffersClose() ? 1 : 0, 1));
}

void CRegDimSeries::AskLinePosition()
{
    m_nStep = 2;
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptLastScreen = ToScreen(m_ptLast);
    PlaceBand();
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 2));
}

std::vector<POINT> CRegDimSeries::BandOutline() const
{
    const POINT a = m_ptFirstScreen, b = m_ptLastScreen, c = m_ptCursorScreen;
    if (Vertical()) return {a, b, {c.x, b.y}, {c.x, a.y}, a};
    return {a, b, {b.x, c.y}, {a.x, c.y}, a};
}

double CRegDimSeries::SeriesLineAngle() const
{
    if (Vertical()) return m_ptLast.GetY() > m_ptFirst.GetY() ? kPi / 2 : 3 * kPi / 2;
    return m_ptLast.GetX() > m_ptFirst.GetX() ? 0.0 : kPi;
}

double CRegDimSeries::SeriesExtAngle() const
{
    return kPi / 2;
}

void CRegDimSeries::AskDimensionText()
{
    m_nStep = 3;
    CDr2dObj::ShowPrompt(kDialog);
    m_texts.RemoveAll();
    MakeTexts();
    const tagDimAttr& settings = g_cDr2dObj.GetDimensionSettings();
    SeriesDimensionOptions& o = m_options;
    o.lineAngle = SeriesLineAngle();
    o.extAngle = SeriesExtAngle();
    o.pitch = TakesPitch() ? settings.DimPitch : 0.0;
    o.markTypes[0] = settings.StartMarkType;
    o.markTypes[1] = settings.EndMarkType;
    o.markTypes[2] = TakesPitch() ? 0 : settings.InsideMarkType;
    o.pickLines[0] = settings.StartPickLine;
    o.pickLines[1] = settings.EndPickLine;
    o.pickLines[2] = TakesPitch() ? 0 : settings.InsidePickLine;

    CDlg2DDimSeriesText dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.DoModalWith(DimensionId(), DialogKind(), &m_texts, o.lineAngle, o.extAngle, o.pitch, o.markTypes[0],
                           o.markTypes[1], o.markTypes[2], o.pickLines[0], o.pickLines[1], o.pickLines[2]) != IDOK) {
        EraseBand();
        AskLinePosition();
        return;
    }
    o.extAngle = dialog.m_dExtAngle;
    if (TakesPitch()) o.pitch = dialog.m_dPitch;
    o.markTypes[0] = dialog.m_nStartMarkType;
    o.markTypes[1] = dialog.m_nEndMarkType;
    o.markTypes[2] = dialog.m_nInsideMarkType;
    o.pickLines[0] = dialog.m_nStartPickLine;
    o.pickLines[1] = dialog.m_nEndPickLine;
    o.pickLines[2] = dialog.m_nInsidePickLine;
    OnArgumentDone();
}

void CRegDimSeries::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    if (CDr2dDoc* pDoc = ActiveDocument()) Create(*pDoc);
    m_nStep = 0;
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CRegDimSeries::OnArgumentDone()
{
    if (m_nStep == 0 && TakesLayerAtFirstPoint()) TakeLayerOfSnapped();
    DropArgument();
    switch (++m_nStep) {
    case 1:
        m_chain.Add(m_ptFirst);
        m_ptLast = m_ptFirst;
        AskNextPoints();
        break;
    case 2:
        m_ptLast = m_chain[m_chain.GetSize() - 1];
        if (RefusesChain())
            AskNextPoints();
        else
            AskLinePosition();
        break;
    case 3: AskDimensionText(); break;
    default: CreateDimension(); break;
    }
}

void CRegDimSeries::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    if (m_nStep == 2) {
        EraseBand();
        if (DropsLastOnStepBack() && m_chain.GetSize() > 1) m_chain.RemoveLast();
        m_ptLast = m_chain[m_chain.GetSize() - 1];
        AskNextPoints();
        return;
    }
    m_chain.RemoveAll();
    AskFirstPoint();
}

void CRegDimSeries::OnMouseMove(UINT nFlags, int x, int y)
{
    if (!BandFollows() || !ActiveList()) return;
    EraseBand();
    FollowCursor(nFlags, x, y);
    XorBand();
}

void CRegDimSeries::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptLastScreen = ToScreen(m_ptLast);
    ReplaceBand();
    XorBand();
}

// ---- continuous

void CRegDimContinuous::MakeTexts()
{
    for (int i = 0; i + 1 < m_chain.GetSize(); ++i) m_texts.Add(ValueText(AlongAxis(m_chain[i], m_chain[i + 1])));
    m_texts.Add(CString(kParentPrefix) + ValueText(AlongAxis(m_chain[0], m_chain[m_chain.GetSize() - 1])));
}

void CRegDimContinuous::Create(CDr2dDoc& doc)
{
    const std::vector<CDR2D_Dimension*> made =
        ContinuedDimensionOperation(doc, DimensionId(), m_chain, m_ptLine, ToPtrArray(m_texts), m_options.lineAngle,
                                    m_options.extAngle, m_options.markTypes, m_options.pickLines);
    if (CDr2dView* pView = ActiveView())
        for (CDR2D_Dimension* pMade : made) pView->ShowAddedEntity(pMade);
}

void CReg_DimConComb::Start()
{
    m_nOrientation = kVertical;
    CRegDimContinuous::Start();
}

bool CReg_DimConComb::RefusesChain() const
{
    return std::fabs(m_ptFirst.GetX() - m_ptLast.GetX()) < 1e-6 && std::fabs(m_ptFirst.GetY() - m_ptLast.GetY()) < 1e-6;
}

void CReg_DimConComb::FollowCursor(UINT, int x, int y)
{
    m_nOrientation = CombinedOrientation(m_ptFirstScreen, m_ptLastScreen, x, y) == 0 ? kHorizontal : kVertical;
    m_ptCursorScreen = {x, y};
}

// ---- continuous slant

IMPLEMENT_DYNCREATE(CReg_DimConSlt, CRegDimContinuous)

void CReg_DimConSlt::Start()
{
    if (m_nDirections == 2) {
        CRegDimContinuous::Start();
        return;
    }
    m_chain.RemoveAll();
    m_texts.RemoveAll();
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    AskDirection(0);
}

void CReg_DimConSlt::AskDirection(int index)
{
    if (index == 0) RestoreLayer();
    m_nDirections = index;
    m_nStep = 0;
    m_selection.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, index == 0 ? kLineDirection : kExtDirection,
                                 &m_selection, 0, DR2D_TYPE_LINE | DR2D_TYPE_TEXT, index));
}

void CReg_DimConSlt::OnArgumentDone()
{
    if (m_nDirections == 2) {
        CRegDimContinuous::OnArgumentDone();
        return;
    }
    DropArgument();
    const int index = m_nDirections;
    double angle = 0.0;
    CDR2D_Entity* pPicked = TakePickedDirection(m_selection, ActiveList(), &angle);
    // A direction along the first (either way) gives no crossing: asked again.
    if (!pPicked || (index == 1 && !DirectionsCross(m_dLineAngle, angle))) {
        AskDirection(index);
        return;
    }
    if (index == 0) {
        m_dLineAngle = angle;
        TakeLayerOf(pPicked);
        AskDirection(1);
        return;
    }
    m_dExtAngle = angle;
    m_nDirections = 2;
    CRegDimContinuous::Start();
}

void CReg_DimConSlt::StepBack()
{
    if (m_nDirections == 0) return;
    if (m_nDirections == 1 || m_nStep == 0) {
        if (m_pObj) m_pObj->PopCommand(FALSE);
        DropArgument();
        AskDirection(m_nDirections == 1 ? 0 : 1);
        return;
    }
    CRegDimContinuous::StepBack();
}

bool CReg_DimConSlt::RefusesChain() const
{
    return std::hypot(m_ptLast.GetX() - m_ptFirst.GetX(), m_ptLast.GetY() - m_ptFirst.GetY()) < 1e-6;
}

double CReg_DimConSlt::Between(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b) const
{
    Geo2dPoint pa{}, pb{}, line{}, t{}, u{};
    Geo2dFromDisplayPoint(pa, a);
    Geo2dFromDisplayPoint(pb, b);
    Geo2dFromDisplayPoint(line, m_ptLine);
    if (!MeetOfDirections(pa, m_dExtAngle, line, m_dLineAngle, &t)) return 0.0;
    if (!MeetOfDirections(pb, m_dExtAngle, line, m_dLineAngle, &u)) return 0.0;
    return std::hypot(u.x - t.x, u.y - t.y);
}

void CReg_DimConSlt::MakeTexts()
{
    for (int i = 0; i + 1 < m_chain.GetSize(); ++i) m_texts.Add(ValueText(Between(m_chain[i], m_chain[i + 1])));
    m_texts.Add(CString(kParentPrefix) + ValueText(Between(m_chain[0], m_chain[m_chain.GetSize() - 1])));
}

void CReg_DimConSlt::Create(CDr2dDoc& doc)
{
    const std::vector<CDR2D_Dimension*> made = ContinuedDimensionOperation(
        doc, UINT(m_nCommandId), m_chain, m_ptLine, ToPtrArray(m_texts), m_dLineAngle,
        m_options.extAngle - m_dLineAngle, m_options.markTypes, m_options.pickLines);
    if (CDr2dView* pView = ActiveView())
        for (CDR2D_Dimension* pMade : made) pView->ShowAddedEntity(pMade);
}

void CReg_DimConSlt::PlaceBand()
{
    m_ptFirstFoot = m_ptFirstScreen;
    m_ptLastFoot = m_ptLastScreen;
}

void CReg_DimConSlt::FollowCursor(UINT, int x, int y)
{
    // The view's y axis points down.
    const double lx = std::cos(m_dLineAngle), ly = -std::sin(m_dLineAngle);
    const double ex = std::cos(m_dExtAngle), ey = -std::sin(m_dExtAngle);
    m_ptFirstFoot = MeetOfPixelLines({x, y}, lx, ly, m_ptFirstScreen, ex, ey);
    m_ptLastFoot = MeetOfPixelLines({x, y}, lx, ly, m_ptLastScreen, ex, ey);
    m_ptCursorScreen = {x, y};
}

std::vector<POINT> CReg_DimConSlt::BandOutline() const
{
    return {m_ptFirstScreen, m_ptLastScreen, m_ptLastFoot, m_ptFirstFoot, m_ptFirstScreen};
}

// ---- multiple continuous

IMPLEMENT_DYNCREATE(CReg_DimConMulti, CRegDimContinuous)

CReg_DimConMulti::~CReg_DimConMulti()
{
    ReleasePicked();
}

void CReg_DimConMulti::ReleasePicked()
{
    for (POSITION pos = m_picked.GetHeadPosition(); pos;)
        static_cast<CDR2D_DisplayPrim*>(m_picked.GetNext(pos))->SetState(0);
    if (!m_picked.IsEmpty())
        if (CDR2D_DisplayList* pList = ActiveList()) pList->GetFeedback().RequestRepaint();
    m_picked.RemoveAll();
}

bool CReg_DimConMulti::AskOrientation()
{
    CDr2dObj::ShowPrompt(kDialog);
    CDlg2DDimOrientation dialog;
    dialog.m_nOrientation = m_nOrientation < 0 ? kHorizontal : m_nOrientation;
    if (dialog.DoModal() != IDOK) return false;
    m_nOrientation = dialog.m_nOrientation == kVertical ? kVertical : kHorizontal;
    return true;
}

void CReg_DimConMulti::Start()
{
    ReleasePicked();
    m_collected.clear();
    m_chain.RemoveAll();
    m_texts.RemoveAll();
    m_nStep = 0;
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    m_bLayerAdopted = 0;
    if (m_nOrientation < 0 && !AskOrientation()) {
        EndCommand();
        return;
    }
    AskFirstCorner();
}

void CReg_DimConMulti::AskFirstCorner()
{
    m_nStep = 0;
    const int usable = IsChainUsable(m_collected, Vertical()) ? 1 : 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstCorner, &m_ptCorner1, CPointArgument::kNone,
                                m_ptCorner1, usable, 1));
}

void CReg_DimConMulti::AskSecondCorner()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kSecondCorner, &m_ptCorner2, CPointArgument::kRectangle,
                                m_ptCorner1, 1));
}

void CReg_DimConMulti::CollectWindow()
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!pList) return;
    const Geo2dPoint low{std::min(m_ptCorner1.GetX(), m_ptCorner2.GetX()),
                         std::min(m_ptCorner1.GetY(), m_ptCorner2.GetY()), 0.0};
    const Geo2dPoint high{std::max(m_ptCorner1.GetX(), m_ptCorner2.GetX()),
                          std::max(m_ptCorner1.GetY(), m_ptCorner2.GetY()), 0.0};
    std::vector<CDR2D_Entity*> found;
    pList->CollectInRectangle(CDR2D_DisplayPoint(low.x, low.y), CDR2D_DisplayPoint(high.x, high.y), 0, -1, found, 1);
    for (CDR2D_Entity* pEntity : found) {
        CDR2D_DisplayPrim* pPrim = pEntity->GetDisplayPrim();
        if (!pPrim) continue;
        const int type = pEntity->GetType();
        bool taken = type == DR2D_TYPE_LINE || type == DR2D_TYPE_CURVE;
        if (type == DR2D_TYPE_ARC) taken = static_cast<const CDR2D_Arc*>(pEntity)->IsArc() != 0;
        if (type == DR2D_TYPE_ELLIPSE) taken = static_cast<const CDR2D_Ellipse*>(pEntity)->IsArc() != 0;
        if (!taken) continue;
        Geo2dPoint ends[2]{};
        pEntity->GetStartPoint(&ends[0]);
        pEntity->GetEndPoint(&ends[1]);
        for (const Geo2dPoint& end : ends) {
            if (!AddPointInWindow(m_collected, low, high, end, Vertical())) continue;
            bool held = false;
            for (POSITION pos = m_picked.GetHeadPosition(); pos && !held;) held = m_picked.GetNext(pos) == pPrim;
            if (!held) {
                m_picked.AddTail(pPrim);
                pPrim->SetState(1);
            }
        }
    }
    pList->GetFeedback().RequestRepaint();
}

// The draw layer most of the collected entities lie on becomes current (never layer 0).
void CReg_DimConMulti::AdoptMostUsedLayer()
{
    std::vector<const CDR2D_Entity*> entities;
    for (POSITION pos = m_picked.GetHeadPosition(); pos;)
        entities.push_back(static_cast<CDR2D_DisplayPrim*>(m_picked.GetNext(pos))->GetEntity());
    const int number = MostUsedLayerNumber(entities);
    CDr2dDoc* pDoc = ActiveDocument();
    if (number <= 0 || !pDoc) return;
    if (CDR2D_Layer* pLayer = pDoc->GetKernel().SerchLayer(number)) {
        m_pWorkView = m_pObj->m_pActiveView;
        m_pSavedLayer = pDoc->GetKernel().GetCurrentLayer();
        pDoc->GetKernel().SetCurrentLayer(pLayer);
        m_bLayerAdopted = 1;
    }
}

void CReg_DimConMulti::OnArgumentDone()
{
    if (m_nStep >= 2) {
        CRegDimContinuous::OnArgumentDone();
        return;
    }
    if (m_nStep == 1) {
        DropArgument();
        CollectWindow();
        AskFirstCorner();
        return;
    }
    const auto* pPoint = dynamic_cast<const CArg_Point*>(m_pArgument);
    if (pPoint && pPoint->IsFinishedEmpty()) {
        DropArgument();
        if (!m_bLayerAdopted) AdoptMostUsedLayer();
        m_ptFirst = CDR2D_DisplayPoint(m_collected.front().x, m_collected.front().y);
        m_ptLast = CDR2D_DisplayPoint(m_collected.back().x, m_collected.back().y);
        AskLinePosition();
        return;
    }
    if (!m_bLayerAdopted) {
        TakeLayerOfSnapped();
        m_bLayerAdopted = m_pSavedLayer ? 1 : 0;
    }
    DropArgument();
    AskSecondCorner();
}

void CReg_DimConMulti::StepBack()
{
    if (m_nStep == 0) {
        // The collection starts over, the direction asked again.
        ReleasePicked();
        RestoreLayer();
        m_pSavedLayer = nullptr;
        m_pWorkView = nullptr;
        m_bLayerAdopted = 0;
        m_collected.clear();
        AskOrientation();
    }
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    if (m_nStep == 2) EraseBand();
    AskFirstCorner();
}

void CReg_DimConMulti::OnActivateView(BOOL bActivate)
{
    if (m_pSavedLayer && m_pWorkView && m_pWorkView != m_pObj->m_pActiveView && m_pWorkView->GetSafeHwnd())
        ReleasePicked();
    CRegDimContinuous::OnActivateView(bActivate);
    if (!m_pSavedLayer) m_bLayerAdopted = 0;
}

void CReg_DimConMulti::MakeTexts()
{
    Geo2dPoint line{};
    Geo2dFromDisplayPoint(line, m_ptLine);
    const MultiChain chain =
        BuildMultiChain(m_collected, line, Vertical(), [this](double length) { return ValueText(length); });
    m_chain.RemoveAll();
    for (const Geo2dPoint& point : chain.points) m_chain.Add(CDR2D_DisplayPoint(point.x, point.y));
    for (const CString& text : chain.texts) m_texts.Add(text);
}

void CReg_DimConMulti::Create(CDr2dDoc& doc)
{
    ReleasePicked();
    const std::vector<CDR2D_Dimension*> made =
        ContinuedDimensionOperation(doc, UINT(m_nCommandId), m_chain, m_ptLine, ToPtrArray(m_texts),
                                    m_options.lineAngle, m_options.extAngle, m_options.markTypes,
                                    m_options.pickLines);
    if (CDr2dView* pView = ActiveView())
        for (CDR2D_Dimension* pMade : made) pView->ShowAddedEntity(pMade);
}

// ---- parallel

void CRegDimParallel::MakeTexts()
{
    for (int i = 1; i < m_chain.GetSize(); ++i) m_texts.Add(ValueText(AlongAxis(m_chain[0], m_chain[i])));
}

void CRegDimParallel::Create(CDr2dDoc& doc)
{
    CDR2D_Dimension* pMade =
        ParallelDimensionOperation(doc, DimensionId(), m_chain, m_ptLine, ToPtrArray(m_texts), m_options.lineAngle,
                                   m_options.extAngle, m_options.pitch, m_options.markTypes, m_options.pickLines);
    if (CDr2dView* pView = ActiveView(); pMade && pView) pView->ShowAddedEntity(pMade);
}
