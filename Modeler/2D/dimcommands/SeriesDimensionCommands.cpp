#include "SeriesDimensionCommands.h"

#include "CDR2D_Dimension.h"
#include "CDR2D_DisplayList.h"
#include "CDR2D_PtrArray.h"
#include "CDlg2DDimSeriesText.h"
#include "CDr2dDoc.h"
#include "CDr2dObj.h"
#include "CDr2dView.h"
#include "DimensionOperations.h"
#include "PointArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kFirstPoint = 51020, kNextPoints = 51076, kLinePosition = 51022, kDialog = 20843 };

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
    m_ptCursorScreen = m_ptLastScreen;
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 2));
}

std::vector<POINT> CRegDimSeries::BandOutline() const
{
    const POINT a = m_ptFirstScreen, b = m_ptLastScreen, c = m_ptCursorScreen;
    if (Vertical()) return {a, b, {c.x, b.y}, {c.x, a.y}, a};
    return {a, b, {b.x, c.y}, {a.x, c.y}, a};
}

void CRegDimSeries::AskDimensionText()
{
    m_nStep = 3;
    CDr2dObj::ShowPrompt(kDialog);
    m_texts.RemoveAll();
    MakeTexts();
    const tagDimAttr& settings = g_cDr2dObj.GetDimensionSettings();
    SeriesDimensionOptions& o = m_options;
    if (Vertical())
        o.lineAngle = m_ptLast.GetY() > m_ptFirst.GetY() ? kPi / 2 : 3 * kPi / 2;
    else
        o.lineAngle = m_ptLast.GetX() > m_ptFirst.GetX() ? 0.0 : kPi;
    o.extAngle = kPi / 2;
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
    if (m_nStep == 0) TakeLayerOfSnapped();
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
    Orient(nFlags, x, y);
    m_ptCursorScreen = {x, y};
    XorBand();
}

void CRegDimSeries::RestoreRubberBand()
{
    if (BandFollows() && !m_bBandShown) XorBand();
}

void CRegDimSeries::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptLastScreen = ToScreen(m_ptLast);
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

void CReg_DimConComb::Orient(UINT, int x, int y)
{
    m_nOrientation = CombinedOrientation(m_ptFirstScreen, m_ptLastScreen, x, y) == 0 ? kHorizontal : kVertical;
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
