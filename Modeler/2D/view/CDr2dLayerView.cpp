/*
 * Shows a drawing's layers as rows of a list and turns clicks, menu commands and buttons into
 * changes made through the document. Each row carries a pointer to a layer of the kernel, and
 * RefreshLayers rebuilds the rows at every view update. A click stores its row in m_nClickedRow
 * first, because the command handlers take no argument and find their layer through ClickedLayer.
 * Changes that alter the drawing end in an update of all the document's views, this one included;
 * the others only repaint the list.
 */
#include "2D/CDr2dLayerView.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "ColorDialog.h"
#include "Dialog.h"
#include "FrameWnd.h"
#include "Menu.h"
#include "Screens.h"
#include "CDlg2DLayerProperties.h"
#include "SmallDialogs2D.h"

IMPLEMENT_DYNCREATE(CDr2dLayerView, CFormView)

BEGIN_MESSAGE_MAP(CDr2dLayerView, CFormView)
    ON_WM_SIZE()
    ON_COMMAND(kShowAllButton, OnShowAllLayers)
    ON_COMMAND(kShowCurrentButton, OnShowCurrentLayerOnly)
    ON_NOTIFY(NM_CLICK, kLayerList, OnClickLayer)
    ON_NOTIFY(NM_RCLICK, kLayerList, OnRightClickLayer)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItemMessage)
    ON_COMMAND(50006, OnMakeCurrent)
    ON_COMMAND(50009, OnToggleVisible)
    ON_COMMAND(50017, OnRenameLayer)
    ON_COMMAND(50018, OnLayerScale)
    ON_COMMAND(50019, OnLayerColor)
    ON_COMMAND(50004, OnLayerProperties)
    ON_COMMAND_RANGE(57607, 57609, OnActiveViewCommand)
    ON_COMMAND_RANGE(37640, 37641, OnActiveViewCommand)
END_MESSAGE_MAP()

namespace {

constexpr UINT kLayerMenu = 164;

}  // namespace

CDr2dLayerView::CDr2dLayerView() : CFormView(kTemplateId) {}

CDr2dLayerView::~CDr2dLayerView() = default;

CDr2dDoc* CDr2dLayerView::GetDocument() const
{
    return dynamic_cast<CDr2dDoc*>(m_pDocument);
}

void CDr2dLayerView::BindControls()
{
    AfxSubclassDlgItem(m_list, kLayerList, this);
}

void CDr2dLayerView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    // Without a bound list control there is nothing to set up; the other methods that fill or
    // place the list make the same test.
    if (!m_list.m_hWnd) return;
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // The columns are added only once, so a repeated initial update does not double them. ClickRow
    // switches on these column numbers, so the two must change together.
    if (m_list.GetColumnCount() == 0) {
        m_list.InsertColumn(0, "状態", LVCFMT_LEFT, 50);
        m_list.InsertColumn(1, "No.", LVCFMT_RIGHT, 40);
        m_list.InsertColumn(2, "名称", LVCFMT_LEFT, 100);
        m_list.InsertColumn(3, "スケール", LVCFMT_RIGHT, 60);
        m_list.InsertColumn(4, "色", LVCFMT_CENTER, 20);
    }
    m_list.FitRowHeight();
    CRect client;
    GetClientRect(&client);
    // A size message that arrived before the list was bound had no effect on it, so the layout is
    // done here by a direct call.
    OnSize(0, client.Width(), client.Height());
    RefreshLayers();
}

void CDr2dLayerView::OnUpdate(CView*, LPARAM, CObject*)
{
    RefreshLayers();
}

void CDr2dLayerView::OnSize(UINT, int cx, int cy)
{
    Default();
    CWnd* button = GetDlgItem(kShowAllButton);
    // A minimised window reports a size of 0, and the list then keeps its last place.
    if (cx <= 0 || cy <= 0 || !button || !m_list.m_hWnd) return;
    CRect buttonRect;
    button->GetClientRect(&buttonRect);
    // The list takes what is left below the button and a gap of 2: with a button 20 high in a view
    // of 300, it starts at 22 and is 278 high.
    const int top = buttonRect.Height() + 2;
    m_list.MoveWindow(0, top, cx, cy - top);
}

BOOL CDr2dLayerView::RefreshLayers()
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc || !m_list.m_hWnd) return FALSE;
    m_list.DeleteAllItems();
    int row = 0;
    for (CDR2D_Layer* pLayer : pDoc->GetKernel().GetDrawLayers()) {
        // The text stays empty because the row is drawn by the list from the layer it carries.
        const int at = m_list.InsertItem(row++, "");
        // The row only borrows the layer. After a layer is removed from the kernel the rows must
        // be rebuilt before one is used, or this pointer dangles.
        m_list.SetItemData(at, DWORD_PTR(pLayer));
    }
    m_list.Invalidate();
    return TRUE;
}

LRESULT CDr2dLayerView::OnDrawItemMessage(WPARAM, LPARAM lParam)
{
    CDr2dDoc* pDoc = GetDocument();
    // Owner-draw messages go to the parent of a control, so the view hands them back to the list,
    // together with the kernel if there is one.
    m_list.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam), pDoc ? &pDoc->GetKernel() : nullptr);
    return TRUE;
}

CDR2D_Layer* CDr2dLayerView::ClickedLayer() const
{
    // The row is -1 after a click below the last layer, and it can lie past the end when the list
    // has become shorter since the click.
    if (!GetDocument() || m_nClickedRow < 0 || m_nClickedRow >= m_list.GetItemCount()) return nullptr;
    return reinterpret_cast<CDR2D_Layer*>(m_list.GetItemData(m_nClickedRow));
}

void CDr2dLayerView::UpdateDocumentViews()
{
    if (CDr2dDoc* pDoc = GetDocument()) pDoc->UpdateAllViews(nullptr);
}

void CDr2dLayerView::ClickRow(int nRow, int x)
{
    // Stored before anything else, as ClickedLayer and the handlers called below read it from the
    // member.
    m_nClickedRow = nRow;
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    switch (m_list.ColumnAt(x)) {
    case 0:
        // The state column has two zones: the first makes the layer current, the second shows or
        // hides it, and a click further right does nothing. The current layer is left out of the
        // second zone so that it cannot be hidden there.
        if (x < CLayerListCtrl::kStateCurrentWidth) {
            pDoc->MakeLayerCurrent(pLayer);
            // A layer that becomes current is shown as well, which keeps the current layer
            // visible.
            pDoc->SetLayerVisible(pLayer, 1);
            UpdateDocumentViews();
        } else if (x < CLayerListCtrl::kStateShownWidth && pDoc->GetKernel().GetCurrentLayer() != pLayer) {
            pDoc->SetLayerVisible(pLayer, !pLayer->IsVisible());
            UpdateDocumentViews();
        }
        break;
    // From here on the columns open the same dialogs as the menu entries, working on the row
    // stored above.
    case 2: OnRenameLayer(); break;
    case 3: OnLayerScale(); break;
    case 4: OnLayerColor(); break;
    default: break;
    }
}

void CDr2dLayerView::OnClickLayer(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* record = reinterpret_cast<const NMLISTVIEW*>(pNotify);
    ClickRow(record->iItem, record->ptAction.x);
    *pResult = 0;
}

void CDr2dLayerView::PreparePopup(CMenu& popup, int nRow) const
{
    const CDr2dDoc* pDoc = GetDocument();
    // Checks the row it is given rather than m_nClickedRow, so the menu can be prepared for a row
    // without a click.
    const auto* pLayer = nRow >= 0 && nRow < m_list.GetItemCount()
                             ? reinterpret_cast<const CDR2D_Layer*>(m_list.GetItemData(nRow))
                             : nullptr;
    if (!pDoc || !pLayer) return;
    if (const_cast<CDr2dDoc*>(pDoc)->GetKernel().GetCurrentLayer() == pLayer) {
        popup.CheckMenuItem(50006, MF_BYCOMMAND | MF_CHECKED);
        // Greyed for the same reason as in ClickRow: the current layer stays shown.
        popup.EnableMenuItem(50009, MF_BYCOMMAND | MF_GRAYED);
    }
    if (pLayer->IsVisible()) popup.CheckMenuItem(50009, MF_BYCOMMAND | MF_CHECKED);
}

void CDr2dLayerView::OnRightClickLayer(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 1;
    m_nClickedRow = reinterpret_cast<const NMLISTVIEW*>(pNotify)->iItem;
    // A right click on empty space ends here without a menu.
    if (!ClickedLayer()) return;
    CMenu menu;
    if (!menu.LoadMenu(kLayerMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    PreparePopup(*popup, m_nClickedRow);
    CPoint at;
    // The menu is placed in screen coordinates, which the cursor position already has; the point
    // in the notification is relative to the list.
    GetCursorPos(&at);
    // The chosen entry comes back to this view as a command, and its handler still finds the layer
    // through the row stored above.
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDr2dLayerView::OnMakeCurrent()
{
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    pDoc->MakeLayerCurrent(pLayer);
    pDoc->SetLayerVisible(pLayer, 1);
    UpdateDocumentViews();
}

void CDr2dLayerView::OnToggleVisible()
{
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    pDoc->SetLayerVisible(pLayer, !pLayer->IsVisible());
    UpdateDocumentViews();
}

void CDr2dLayerView::OnRenameLayer()
{
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    CDlg2DLayerName dialog(this);
    dialog.m_strName = pLayer->GetName();
    // On cancel the document is not touched, as the second test is then skipped. A refused name
    // ends here too. A new name shows in the list only, so the other views are not updated.
    if (dialog.DoModal() != IDOK || !pDoc->RenameLayer(pLayer, dialog.m_strName)) return;
    m_list.Invalidate();
    m_list.UpdateWindow();
}

void CDr2dLayerView::OnLayerScale()
{
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    CDlg2DLayerScale dialog(this);
    dialog.m_nNumerator = pLayer->m_nScaleNumerator;
    dialog.m_nDenominator = pLayer->m_nScaleDenominator;
    // The dialog works on copies of the two numbers, so a cancelled or refused scale leaves the
    // layer as it was.
    if (dialog.DoModal() != IDOK || !pDoc->SetLayerScale(pLayer, dialog.m_nNumerator, dialog.m_nDenominator)) return;
    UpdateDocumentViews();
}

void CDr2dLayerView::OnLayerColor()
{
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    CColorDialog dialog(pLayer->GetColor(), 0, this);
    // Choosing the colour the layer already has counts as no change and does not reach the
    // document.
    if (dialog.DoModal() != IDOK || dialog.GetColor() == pLayer->GetColor()) return;
    pDoc->SetLayerColor(pLayer, dialog.GetColor());
    // The colour of a hidden layer appears only in the list, so the drawing need not be redrawn.
    if (pLayer->IsVisible()) UpdateDocumentViews();
    else m_list.Invalidate();
}

// The layer dialog with every field of the layer; the current layer stays shown.
void CDr2dLayerView::OnLayerProperties()
{
    CDr2dDoc* pDoc = GetDocument();
    CDR2D_Layer* pLayer = ClickedLayer();
    if (!pDoc || !pLayer) return;
    CDlg2DLayer dialog(this);
    dialog.m_nCommandId = 37521;
    dialog.SetFromLayer(*pLayer);
    if (dialog.DoModal() != IDOK) return;
    // Overrides an unticked box before the value is applied below.
    if (pLayer == pDoc->GetKernel().GetCurrentLayer()) dialog.m_bShown = 1;
    bool redraw = pDoc->SetLayerScale(pLayer, dialog.m_nScaleNumerator, dialog.m_nScaleDenominator) == TRUE;
    pDoc->SetLayerNumber(pLayer, dialog.m_nNumber);
    pDoc->RenameLayer(pLayer, dialog.m_strName);
    // The call stands to the left of the || so that it runs even when redraw is already true; the
    // other way round, a changed scale would suppress the change of visibility. The colour below
    // follows the same order.
    redraw = pDoc->SetLayerVisible(pLayer, dialog.m_bShown) == TRUE || redraw;
    redraw = pDoc->SetLayerColor(pLayer, dialog.m_color) == TRUE || redraw;
    // This field is written directly instead of through a document method, so the document has to
    // be marked as modified here.
    if (pLayer->m_nFlag != dialog.m_bListed) {
        pLayer->m_nFlag = dialog.m_bListed;
        pDoc->SetModifiedFlag();
    }
    // The update of all views rebuilds this list as well. A new number, name or flag alone needs
    // only the repaint below.
    if (redraw) {
        UpdateDocumentViews();
        return;
    }
    m_list.Invalidate();
    m_list.UpdateWindow();
}

void CDr2dLayerView::OnShowAllLayers()
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return;
    // All layers are changed first and the views updated once at the end, not once for each layer.
    for (CDR2D_Layer* pLayer : pDoc->GetKernel().GetDrawLayers()) pDoc->SetLayerVisible(pLayer, 1);
    UpdateDocumentViews();
}

void CDr2dLayerView::OnShowCurrentLayerOnly()
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return;
    const CDR2D_Layer* pCurrent = pDoc->GetKernel().GetCurrentLayer();
    // The current layer is skipped rather than switched on. With no current layer, every layer is
    // hidden.
    for (CDR2D_Layer* pLayer : pDoc->GetKernel().GetDrawLayers())
        if (pLayer != pCurrent) pDoc->SetLayerVisible(pLayer, 0);
    UpdateDocumentViews();
}

void CDr2dLayerView::OnActiveViewCommand(UINT nId)
{
    // Passes the command on to the drawing view that CChildFrame2D stored last, and drops it when
    // none is stored. The bare id has a zero high word, as a command from a menu has.
    if (auto* pView = dynamic_cast<CDr2dView*>(g_cDr2dObj.m_pActiveView)) pView->SendMessage(WM_COMMAND, nId);
}
