/*
 * Lists the document's layers, one row for each, and writes the user's changes straight into the
 * display list. FillRows makes the rows and stores each layer's number as item data, by which the
 * handlers get from a row back to its layer. A click left of the icon switches visibility or lock,
 * a move of the focus changes the current layer, and the menu commands add or edit a layer.
 * OnUpdate compares the wanted rows with m_shown and refills on a difference. m_bFilling keeps
 * changes made by the filling from being taken for the user's.
 */
#include "shell/LayerView.h"

#include "Archive.h"
#include "Gdi.h"
#include "Lib/DisplayList.h"
#include "MemFile.h"
#include "OleDataSource.h"
#include "PaneMenu.h"
#include "ResourceIds.h"
#include "Screens.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/SheetLayerEdit.h"
#include "widgets/ListFunctions.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CLayerView, CListViewEx)

BEGIN_MESSAGE_MAP(CLayerView, CListViewEx)
    ON_NOTIFY(NM_CLICK, CListView::kListId, OnClick)
    ON_NOTIFY(LVN_ITEMCHANGED, CListView::kListId, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, CListView::kListId, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, CListView::kListId, OnRightClick)
    ON_NOTIFY(LVN_BEGINDRAG, CListView::kListId, OnBeginDrag)
    ON_COMMAND_EX_RANGE(36920, 36922, OnLayerCommand)
    ON_UPDATE_COMMAND_UI_RANGE(36920, 36922, OnUpdateLayerCommand)
END_MESSAGE_MAP()

namespace {

// One state image holds two marks side by side, each kHalf wide: visibility on the left, lock on
// the right. ToggleAt splits a click at the same place.
constexpr int kStateWidth = 36;
constexpr int kHalf = 18;
constexpr int kSwatchInset = 6;
constexpr UINT kMenuId = 161;

}  // namespace

CModelerDoc* CLayerView::GetDocument() const { return dynamic_cast<CModelerDoc*>(CView::GetDocument()); }

CDisplayList* CLayerView::DisplayList() const
{
    CModelerDoc* document = GetDocument();
    return document ? document->GetDisplayList() : nullptr;
}

BOOL CLayerView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= LVS_REPORT | LVS_SHOWSELALWAYS;
    return CListViewEx::PreCreateWindow(cs);
}

// State images count from 1: 1 visible, 2 visible and locked, 3 hidden, 4 hidden and locked.
// ToggleAt decodes the same numbers, so both must change together.
int CLayerView::StateImageOf(const CLayer& layer)
{
    return layer.visible ? (layer.locked ? 2 : 1) : (layer.locked ? 4 : 3);
}

void CLayerView::OnInitialUpdate()
{
    CListViewEx::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    if (!m_states.GetSafeHandle() && m_states.Create(IDB_LAYER_STATES, kStateWidth, 0, RGB(255, 0, 0)))
        list.SetImageList(&m_states, LVSIL_STATE);
    if (list.GetColumnCount() == 0) {
        list.InsertColumn(0, "状態", LVCFMT_LEFT, 38);
        list.InsertColumn(1, "色", LVCFMT_CENTER, 40);
        list.InsertColumn(2, "　名　　称", LVCFMT_LEFT, 200);
    }
    FillRows();
}

CLayerView::~CLayerView()
{
    // The function given to the fold in OnUpdate captures this and must not run once the view is
    // gone.
    CRepaintFold::Forget(this);
}

void CLayerView::OnUpdate(CView*, LPARAM, CObject*)
{
    CRepaintFold::AtEnd(this, [this] {
        // The function runs later than the update that asked for it, so window and columns are
        // checked here and not before.
        if (!GetListCtrl().m_hWnd || GetListCtrl().GetColumnCount() == 0) return;
        int current = 0;
        const std::vector<ShownRow> rows = RowsToShow(&current);
        // AddLayer appends a row without renewing m_shown. If that layer is gone again by the next
        // update, the rows equal m_shown and the item count alone shows that the list is stale.
        if (rows == m_shown && current == m_nShownCurrent && GetListCtrl().GetItemCount() == int(rows.size())) return;
        FillRows();
    });
}

// Walks the layers in the order FillRows does, so an index here is a row there. The current row
// stays 0 when no layer has the current number.
std::vector<CLayerView::ShownRow> CLayerView::RowsToShow(int* currentRow) const
{
    std::vector<ShownRow> rows;
    *currentRow = 0;
    CDisplayList* displayList = DisplayList();
    if (!displayList) return rows;
    CLayerList& layers = displayList->layers;
    for (CLayerList::POSITION position = layers.GetHeadPosition(); position;) {
        const CLayer* layer = layers.GetNext(position);
        if (layer->number == layers.current) *currentRow = int(rows.size());
        rows.push_back({layer->number, static_cast<unsigned long>(layer->attribute.material.color.ToColorRef()),
                        layer->name, StateImageOf(*layer)});
    }
    return rows;
}

int CLayerView::AddLayerRow(const CLayer& layer)
{
    CListCtrl& list = GetListCtrl();
    const int row = ListSetItem(list, list.GetItemCount(), 0, "");
    if (row < 0) return row;
    // The colour travels as hexadecimal text that DrawSubItem parses again: pure red, RGB(255, 0,
    // 0), is stored as "000000ff" because a COLORREF keeps red in its lowest byte.
    ListSetItem(list, row, 1, FormatString("%08lx", static_cast<unsigned long>(layer.attribute.material.color.ToColorRef())).c_str());
    ListSetItem(list, row, 2, layer.name.c_str());
    list.SetItemData(row, DWORD_PTR(layer.number));
    list.SetItemState(row, INDEXTOSTATEIMAGEMASK(UINT(StateImageOf(layer))), LVIS_STATEIMAGEMASK);
    return row;
}

void CLayerView::FillRows()
{
    CDisplayList* displayList = DisplayList();
    if (!displayList) return;
    CListCtrl& list = GetListCtrl();
    // Deleting, inserting and focusing rows sends LVN_ITEMCHANGED. Without the flag OnItemChanged
    // would write a new current layer while the rows are being made.
    m_bFilling = TRUE;
    ++m_nFills;
    list.DeleteAllItems();
    int currentRow = 0;
    CLayerList& layers = displayList->layers;
    for (CLayerList::POSITION position = layers.GetHeadPosition(); position;) {
        const CLayer* layer = layers.GetNext(position);
        const int row = AddLayerRow(*layer);
        if (layer->number == layers.current) currentRow = row;
    }
    if (list.GetItemCount() > 0)
        list.SetItemState(currentRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_shown = RowsToShow(&m_nShownCurrent);
    m_bFilling = FALSE;
}

// Returns FALSE when the point is not on a state image. With the icon starting at x = 36, a click
// at 10 switches visibility and one at 20 the lock.
BOOL CLayerView::ToggleAt(int row, CPoint point)
{
    CListCtrl& list = GetListCtrl();
    CRect icon;
    if (row < 0 || !list.GetItemRect(row, &icon, LVIR_ICON) || point.x >= icon.left) return FALSE;
    // The state image number sits in bits 12 to 15 of the item state.
    const UINT state = (list.GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) >> 12;
    int shown = state == 3 || state == 4 ? 0 : 1;
    int locked = state == 2 || state == 4 ? 1 : 0;
    if (point.x < icon.left - kHalf) shown = !shown;
    else locked = !locked;
    CDisplayList* displayList = DisplayList();
    CLayer* layer = displayList ? displayList->layers.FindByNumber(int(list.GetItemData(row))) : nullptr;
    // The click did hit the state image, so it counts as handled even without a layer behind the
    // row.
    if (!layer) return TRUE;
    layer->visible = shown;
    layer->locked = locked;
    list.SetItemState(row, INDEXTOSTATEIMAGEMASK(UINT(StateImageOf(*layer))), LVIS_STATEIMAGEMASK);
    if (CModelerDoc* document = GetDocument()) document->RedrawViews();
    return TRUE;
}

void CLayerView::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    StartDrag();
}

DROPEFFECT CLayerView::StartDrag()
{
    CDisplayList* displayList = DisplayList();
    const CLayer* current = displayList ? displayList->layers.FindByNumber(displayList->layers.current) : nullptr;
    int selected = 0;
    for (int row = GetListCtrl().GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetListCtrl().GetNextItem(row, LVNI_SELECTED))
        ++selected;
    if (!current || selected == 0) return DROPEFFECT_NONE;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CLayer layer;
        layer.Copy(*current);
        for (int i = 0; i < selected; ++i) layer.Serialize(ar);
        // The archive buffers its output; it has to be closed before the file's length is taken
        // and its bytes are read.
        ar.Close();
    }
    std::vector<BYTE> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    COleDataSource source;
    source.CacheData(LayerFormat(), std::move(bytes));
    return source.DoDragDrop(DROPEFFECT_COPY, &GetListCtrl());
}

void CLayerView::OnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint point;
    GetCursorPos(&point);
    GetListCtrl().ScreenToClient(&point);
    // HitTest gives -1 beside the rows, which ToggleAt turns down.
    ToggleAt(GetListCtrl().HitTest(point), point);
}

void CLayerView::OnItemChanged(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNotify);
    if (m_bFilling || change->iItem < 0 || !(change->uChanged & LVIF_STATE)) return;
    // The current layer follows the focus and not the selection: the row must have just gained the
    // focus.
    if (!(change->uNewState & LVIS_FOCUSED) || (change->uOldState & LVIS_FOCUSED)) return;
    if (CDisplayList* displayList = DisplayList())
        displayList->layers.current = int(GetListCtrl().GetItemData(change->iItem));
}

void CLayerView::DrawSubItem(CDC& dc, int item, int column, const CRect& cell, const CString& text, int justify)
{
    if (column != 1) {
        CListViewEx::DrawSubItem(dc, item, column, cell, text, justify);
        return;
    }
    // The swatch keeps 6 pixels free at the sides and 3 above and below, so a cell of 40 by 18
    // gets a swatch of 28 by 12.
    CRect swatch = cell;
    swatch.DeflateRect(kSwatchInset, kSwatchInset / 2);
    dc.FillSolidRect(swatch, COLORREF(std::strtoul(text.c_str(), nullptr, 16)));
}

// Returns the new row, or -1 when there is no display list, the sheet is not confirmed or the
// layer cannot be added. The number is assigned before the sheet opens.
int CLayerView::AddLayer()
{
    CDisplayList* displayList = DisplayList();
    if (!displayList) return -1;
    CLayerList& layers = displayList->layers;
    CLayer layer;
    layer.number = layers.NextNumber();
    CSheetLayerEdit sheet("追加");
    if (sheet.SetLayer(layer) != IDOK || !layers.AddCopy(layer)) return -1;
    m_bFilling = TRUE;
    const int row = AddLayerRow(layer);
    m_bFilling = FALSE;
    GetListCtrl().EnsureVisible(row, FALSE);
    return row;
}

BOOL CLayerView::ModifyCurrentLayer()
{
    CDisplayList* displayList = DisplayList();
    CLayer* layer = displayList ? displayList->layers.FindByNumber(displayList->layers.current) : nullptr;
    if (!layer) return FALSE;
    CSheetLayerEdit sheet("修正");
    if (sheet.SetLayer(*layer) != IDOK) return FALSE;
    // Filling again also puts selection and focus back on the current layer's row.
    FillRows();
    if (CModelerDoc* document = GetDocument()) document->RedrawViews();
    return TRUE;
}

void CLayerView::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ModifyCurrentLayer();
}

void CLayerView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint cursor;
    GetCursorPos(&cursor);
    CPoint point = cursor;
    GetListCtrl().ScreenToClient(&point);
    if (GetListCtrl().HitTest(point) < 0) return;
    TrackPaneMenu(kMenuId, this);
}

BOOL CLayerView::OnLayerCommand(UINT nID)
{
    // Editing needs a selected row, though the layer edited is the current one.
    if (nID == 36920) AddLayer();
    else if (nID == 36922 && GetListCtrl().GetNextItem(-1, LVNI_SELECTED) >= 0) ModifyCurrentLayer();
    return TRUE;
}

void CLayerView::OnUpdateLayerCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
