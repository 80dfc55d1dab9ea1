/*
 * Shared base of the dimension commands: it owns the pending argument, switches the current layer
 * for a while, draws the rubber band and runs the text dialog. A derived command supplies the
 * band's points through BandOutline and tells through BandFollows when a band belongs on screen.
 * TakeLayerOf replaces the layer; RestoreLayer puts it back while the same view is active, and
 * OnActivateView does so when another view takes over. CombinedOrientation stands apart and works
 * only from pixel positions.
 */
#include "2D/DimensionCommand.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Dimension.h"
#include "CDlg2DDimText.h"
#include "DimensionOperations.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/DimensionValueText.h"
#include "KernelTolerance.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <cstdlib>

#include <numbers>

IMPLEMENT_DYNAMIC(CRegDimCommand, CCmdTarget)

BOOL CRegDimCommand::PushArgument(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

void CRegDimCommand::DropArgument()
{
    delete m_pArgument;
    m_pArgument = nullptr;
}

void CRegDimCommand::TakeLayerOfSnapped()
{
    // Reads the pending argument, so it must run before DropArgument. Another kind of argument, or
    // a point that snapped to nothing, leaves the current layer as it is.
    const auto* pPoint = dynamic_cast<const CPointArgument*>(m_pArgument);
    TakeLayerOf(pPoint ? pPoint->m_pSnappedEntity : nullptr);
}

void CRegDimCommand::TakeLayerOf(const CDR2D_Entity* pEntity)
{
    // Any earlier saved layer is forgotten here, so it must have been restored before. With both
    // fields null, RestoreLayer does nothing if the entity has no layer or no document is active.
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    CDR2D_Layer* pLayer = pEntity ? pEntity->GetLayer() : nullptr;
    CDr2dDoc* pDoc = ActiveDocument();
    if (!pLayer || !pDoc) return;
    m_pWorkView = m_pObj->m_pActiveView;
    m_pSavedLayer = pDoc->GetKernel().GetCurrentLayer();
    pDoc->GetKernel().SetCurrentLayer(pLayer);
}

void CRegDimCommand::RestoreLayer()
{
    // Another active view would mean another kernel may be addressed, so the layer is set only
    // while the work view is the active one. The saved fields stay set, and a repeated call sets
    // the same layer again.
    if (!m_pSavedLayer || !m_pWorkView || m_pWorkView != m_pObj->m_pActiveView) return;
    if (CDr2dDoc* pDoc = ActiveDocument()) pDoc->GetKernel().SetCurrentLayer(m_pSavedLayer);
}

CRegDimCommand::~CRegDimCommand()
{
    // Erasing uses the stored outline, so it does not call BandOutline, whose override no longer
    // exists once the derived part is destroyed.
    EraseBand();
    RestoreLayer();
}

// Another view became active: the replaced layer goes back to the command's drawing.
void CRegDimCommand::OnActivateView(BOOL)
{
    // m_pActiveView is compared as the newly active view; if it is still the work view, the layer
    // stays replaced.
    if (!m_pSavedLayer || !m_pWorkView || m_pWorkView == m_pObj->m_pActiveView) return;
    if (m_pWorkView->GetSafeHwnd())
        if (auto* pDoc = dynamic_cast<CDr2dDoc*>(m_pWorkView->GetDocument()))
            pDoc->GetKernel().SetCurrentLayer(m_pSavedLayer);
    // Cleared even if the view's window is gone, so that a later RestoreLayer has nothing to put
    // back.
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
}

CDr2dView* CRegDimCommand::ActiveView() const
{
    return m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
}

CDr2dDoc* CRegDimCommand::ActiveDocument() const
{
    return m_pObj && m_pObj->m_pActiveView ? dynamic_cast<CDr2dDoc*>(m_pObj->m_pActiveView->GetDocument())
                                           : nullptr;
}

CDR2D_DisplayList* CRegDimCommand::ActiveList() const
{
    return m_pObj ? m_pObj->m_pActiveList : nullptr;
}

POINT CRegDimCommand::ToScreen(const CDR2D_DisplayPoint& point) const
{
    const CDR2D_DisplayList* pList = ActiveList();
    return pList ? pList->WorldToScreen(point) : POINT{0, 0};
}

CString CRegDimCommand::ValueText(double length) const
{
    const CDr2dDoc* pDoc = ActiveDocument();
    const double value = pDoc ? DimensionValueInUnit(length, const_cast<CDr2dDoc*>(pDoc)->GetKernel()) : length;
    return DimensionValueText(value, g_cDr2dObj.GetDimensionSettings());
}

void CRegDimCommand::RestoreRubberBand()
{
    // The test for a shown band matters because XorBand toggles and would otherwise remove it.
    if (BandFollows() && !m_bBandShown) XorBand();
}

// The caller's pointer is set to null, so a second release does nothing. The primitive itself is
// not deleted.
void CRegDimCommand::ReleasePrim(CDR2D_DisplayPrim*& pPrim)
{
    if (!pPrim) return;
    pPrim->SetState(0);
    if (CDR2D_DisplayList* pList = ActiveList()) pList->GetFeedback().RequestRepaint();
    pPrim = nullptr;
}

// Drawing the same outline twice with XOR brings the old pixels back. The band is therefore erased
// with the stored m_bandShown, not with BandOutline, which may already give new positions. An
// empty outline draws nothing and leaves the band marked as not shown.
void CRegDimCommand::XorBand()
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!pList) return;
    if (m_bBandShown) {
        pList->GetFeedback().Xor(m_bandShown, g_cDr2dObj.m_display.rubber1);
        m_bandShown.clear();
        m_bBandShown = 0;
        return;
    }
    m_bandShown = BandOutline();
    if (m_bandShown.empty()) return;
    pList->GetFeedback().Xor(m_bandShown, g_cDr2dObj.m_display.rubber1);
    m_bBandShown = 1;
}

void CRegDimCommand::EraseBand()
{
    if (m_bBandShown) XorBand();
}

// Fills the options from the current dimension settings and the given angles, then lets the dialog
// change them. On cancel the text is untouched, but *pOptions has already been reset to these
// starting values.
BOOL CRegDimCommand::AskLinearText(UINT nDimensionId, double lineAngle, double extAngle, bool takeLineAngle,
                                   CString* pText, LinearDimensionOptions* pOptions, int dimKind, int symbol)
{
    const tagDimAttr& settings = g_cDr2dObj.GetDimensionSettings();
    LinearDimensionOptions& o = *pOptions;
    o = LinearDimensionOptions{};
    o.symbol = symbol;
    o.lineAngle = lineAngle;
    o.extAngle = extAngle;
    o.startMarkType = settings.StartMarkType;
    o.endMarkType = settings.EndMarkType;
    o.startPickLine = settings.StartPickLine;
    o.endPickLine = settings.EndPickLine;
    CDlg2DDimText dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.DoModalWith(nDimensionId, dimKind, *pText, o.symbolAfter, o.symbol, o.lineAngle, o.extAngle, o.textPlace,
                           o.startMarkType, o.endMarkType, o.startPickLine, o.endPickLine, o.markSide) != IDOK)
        return FALSE;
    *pText = dialog.m_strText;
    o.symbolAfter = dialog.m_nSymbolAfter;
    o.symbol = dialog.m_nSymbol;
    // With takeLineAngle false the caller's angle stays, whatever the dialog holds.
    if (takeLineAngle) o.lineAngle = dialog.m_dLineAngle;
    o.extAngle = dialog.m_dExtAngle;
    o.textPlace = dialog.m_nTextPlace;
    o.startMarkType = dialog.m_nStartMarkType;
    o.endMarkType = dialog.m_nEndMarkType;
    o.startPickLine = dialog.m_nStartPickLine;
    o.endPickLine = dialog.m_nEndPickLine;
    o.markSide = dialog.m_nMarkSide;
    return TRUE;
}

void CRegDimCommand::MakeLinearDimension(UINT nDimensionId, const CDR2D_DisplayPoint& p0,
                                         const CDR2D_DisplayPoint& p1, const CDR2D_DisplayPoint& linePoint,
                                         const CDR2D_DisplayPoint& textPoint, const CString& text,
                                         const LinearDimensionOptions& o)
{
    CDr2dDoc* pDoc = ActiveDocument();
    if (!pDoc) return;
    CDR2D_Dimension* pMade = LinearDimensionOperation(*pDoc, nDimensionId, p0, p1, linePoint, textPoint, text,
                                                      o.lineAngle, o.extAngle, o.textPlace, o.startMarkType,
                                                      o.endMarkType, o.startPickLine, o.endPickLine, o.markSide);
    // The view is told only if the operation returned a dimension.
    if (CDr2dView* pView = ActiveView(); pMade && pView) pView->ShowAddedEntity(pMade);
}

int CombinedOrientation(POINT a, POINT b, int x, int y)
{
    constexpr double kPi = std::numbers::pi;
    // This test comes first, so two points on the same pixel give 1.
    if (std::abs(b.x - a.x) <= dbEps) return 1;
    if (std::abs(b.y - a.y) <= dbEps) return 0;
    // The direction from the cursor to the middle, the y axis downwards as the pixels run.
    const LONG mx = LONG((a.x + b.x) * 0.5), my = LONG((a.y + b.y) * 0.5);
    double theta = std::atan2(double(my - y), double(mx - x));
    if (theta < 0) theta += 2 * kPi;
    if (std::fabs(theta - 2 * kPi) < 1e-6) theta = 0;
    // The result is 0 when the cursor lies mainly above or below the middle, 1 when mainly to a
    // side or exactly on a diagonal. For a = (0,0) and b = (100,60) the middle is (50,30): a
    // cursor at (50,200) gives 3π/2 and so 0, one at (300,30) gives π and so 1. The two sectors
    // mirror each other, so the downward y axis does not change the outcome.
    return (theta > kPi / 4 && theta < 3 * kPi / 4) || (theta > 5 * kPi / 4 && theta < 7 * kPi / 4) ? 0 : 1;
}
