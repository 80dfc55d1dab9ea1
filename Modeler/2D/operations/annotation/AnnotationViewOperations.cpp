// The view's annotation operations and the balloon settings entry: one undo step named by the command around the document's operation, the old
// entities wiped and the new ones shown.
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Text.h"
#include "CDlg2DBalloonSettings.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandIds.h"

namespace {

// The tip's coordinates from the grid origin in the input unit, with the leader settings' decimals.
CString TipCoordinates(const CDr2dView& view, const CDR2D_Kernel& kernel, const CDR2D_DisplayPoint& tip)
{
    // GetDisplayList is not const, so the const view is cast here; the list is only read, for the
    // grid origin.
    CDR2D_DisplayList& list = const_cast<CDr2dView&>(view).GetDisplayList();
    double x = tip.GetX() - list.GetGridOriginX();
    double y = tip.GetY() - list.GetGridOriginY();
    // With a current layer, its scale fraction and the drawing scale take part in the conversion;
    // without one only the unit conversion applies. Both kinds of call change x and y in place.
    if (const CDR2D_Layer* pLayer = kernel.GetCurrentLayer()) {
        g_cDr2dObj.LayerValueToUnit(x, pLayer->m_nScaleNumerator, pLayer->m_nScaleDenominator, kernel.GetScale());
        g_cDr2dObj.LayerValueToUnit(y, pLayer->m_nScaleNumerator, pLayer->m_nScaleDenominator, kernel.GetScale());
    } else {
        g_cDr2dObj.MillimetreToUnit(x);
        g_cDr2dObj.MillimetreToUnit(y);
    }
    const int decimals = g_cDr2dObj.GetPickupDecimals();
    CString text;
    // Each star takes its precision from the int before the value, so the argument order matters:
    // decimals 2 with x 12.5 and y -3 gives "12.50,-3.00".
    text.Format("%.*f,%.*f", decimals, x, decimals, y);
    return text;
}

// Each new entity takes the place of the old one at its index, in one step, the old one wiped and the new one
// shown; lists of different lengths or a missing entity change nothing and make no step (0).
template <class Entity>
int ReplaceEach(CDr2dView& view, UINT nCommandId, const std::vector<Entity*>& olds, const std::vector<Entity*>& news,
                int (CDr2dDoc::*replace)(Entity*, Entity*, CDR2D_DisplayList*))
{
    // The caller's member pointer picks the document's operation, so texts and groups share these
    // checks and this order of steps.
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc || olds.size() != news.size()) return 0;
    // The whole list is tested before BeginOperation, so a null late in it cannot leave the
    // earlier pairs replaced.
    for (std::size_t i = 0; i < olds.size(); ++i)
        if (!olds[i] || !news[i]) return 0;
    pDoc->BeginOperation(nCommandId);
    for (std::size_t i = 0; i < olds.size(); ++i) {
        (pDoc->*replace)(olds[i], news[i], &view.GetDisplayList());
        // The old entity is still handed to the view after the document has replaced it, so the
        // replace function must leave that object alive.
        view.WipeEntity(olds[i]);
        view.ShowAddedEntity(news[i]);
    }
    pDoc->EndOperation();
    return 1;
}

}   // namespace

// Gives 1 when a leader was made and shown, and 0 without a document or when the document made
// none.
int CDr2dView::CreateLeader(UINT nCommandId, const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend,
                            const CDR2D_DisplayPoint& shoulder, const CDR2D_DisplayPoint& textPoint,
                            const CString& text, int endMark)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    CString leaderText = text;
    // The coordinates go behind the text given, so "P" with a tip at 1,2 and no decimals reads
    // "P1,2". The text comes in as a const reference, hence the local copy.
    if (nCommandId == ID_2D_COORDINATE_LEADER) leaderText += TipCoordinates(*this, pDoc->GetKernel(), tip);
    pDoc->BeginOperation(nCommandId);
    CDR2D_Leader* pLeader = pDoc->CreateLeader(tip, bend, shoulder, textPoint, leaderText, endMark);
    // The operation is closed before the result is tested, so the early return below cannot leave
    // it open.
    pDoc->EndOperation();
    if (!pLeader) return 0;
    ShowAddedEntity(pLeader);
    return 1;
}

// Works as CreateLeader does, but passes the text on unchanged for every command.
int CDr2dView::CreateBalloon(UINT nCommandId, const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& centre,
                             double radius, const CString& text, int endMark, int shape)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    CDR2D_Balloon* pBalloon = pDoc->CreateBalloon(tip, centre, radius, text, endMark, shape);
    pDoc->EndOperation();
    if (!pBalloon) return 0;
    ShowAddedEntity(pBalloon);
    return 1;
}

int CDr2dView::ReplaceText(UINT nCommandId, CDR2D_Text* pOld, CDR2D_Text* pNew)
{
    // The single pointers become lists of one, so a null in either reaches the test in ReplaceEach
    // and gives 0.
    return ReplaceTexts(nCommandId, {pOld}, {pNew});
}

int CDr2dView::ReplaceTexts(UINT nCommandId, const std::vector<CDR2D_Text*>& olds,
                            const std::vector<CDR2D_Text*>& news)
{
    return ReplaceEach(*this, nCommandId, olds, news, &CDr2dDoc::ReplaceText);
}

int CDr2dView::ReplaceAnnotation(UINT nCommandId, CDR2D_Group* pOld, CDR2D_Group* pNew)
{
    return ReplaceAnnotations(nCommandId, {pOld}, {pNew});
}

int CDr2dView::ReplaceAnnotations(UINT nCommandId, const std::vector<CDR2D_Group*>& olds,
                                  const std::vector<CDR2D_Group*>& news)
{
    return ReplaceEach(*this, nCommandId, olds, news, &CDr2dDoc::ReplaceAnnotation);
}

// Gives 1 once there is a document and a primitive, whatever the document's explode returns. The
// view is invalidated as a whole, since no list of the resulting entities comes back to be shown
// one by one.
int CDr2dView::ExplodeAnnotation(UINT nCommandId, CDR2D_DisplayPrim* pPrim)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc || !pPrim) return 0;
    pDoc->BeginOperation(nCommandId);
    pDoc->ExplodeAnnotation(pPrim->GetEntity(), &m_displayList);
    pDoc->EndOperation();
    Invalidate();
    return 1;
}

// Returns the dialog's result code. The settings are shared through g_cDr2dObj, so OK stores them
// even when the view has no document; only the layer and balloon work needs one.
int CDr2dView::OnBalloonSettings()
{
    constexpr int kBalloonLayer = 127;
    CDr2dDoc* pDoc = GetDocument();
    // The layer is looked up before the dialog opens, because its colour is the one shown there;
    // the same pointer later decides between recolouring and adding.
    CDR2D_Layer* pLayer = pDoc ? pDoc->GetKernel().SerchLayer(kBalloonLayer) : nullptr;
    CDlg2DBalloonSettings dialog;
    dialog.SetValues(g_cDr2dObj.m_balloon);
    if (pLayer) dialog.m_colour = pLayer->GetColor();
    const int result = int(dialog.DoModal());
    // Leaving here on anything but OK keeps the shared settings and the layer as they were, since
    // the dialog worked on its own values.
    if (result != IDOK) return result;
    dialog.GetValues(g_cDr2dObj.m_balloon);
    if (!pDoc) return result;
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    // An existing layer gets its colour first and the balloons are then rebuilt in one operation;
    // the other branch only adds the layer.
    if (pLayer) {
        pLayer->SetColor(dialog.m_colour);
        pDoc->BeginOperation(ID_2D_BALLOON_SETTINGS);
        pDoc->ApplyBalloonSettings(&m_displayList);
        pDoc->EndOperation();
    } else {
        auto* pNew = new CDR2D_Layer(kBalloonLayer, "バルーン", dialog.m_colour);
        // The new layer takes the drawing's scale fraction, so what is put on it is measured at
        // the same scale.
        pNew->m_nScaleNumerator = kernel.GetScaleNumerator();
        pNew->m_nScaleDenominator = kernel.GetScaleDenominator();
        kernel.AddDrawLayer(pNew, 1);
        RefreshLayerPanes();
    }
    // A recoloured or added layer is a change of the drawing, as the rebuilt balloons are.
    pDoc->SetModifiedFlag(TRUE);
    // Invalidate needs a window, and the settings can be changed while the view has none.
    if (m_hWnd) Invalidate();
    return result;
}
