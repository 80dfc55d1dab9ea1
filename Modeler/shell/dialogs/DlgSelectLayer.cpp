#include "shell/DlgSelectLayer.h"

#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SheetLayerEdit.h"

BEGIN_MESSAGE_MAP(CDlgSelectLayer, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, 4601, OnRowChanged)
    ON_MESSAGE(WM_LISTCTRL_CLICK, OnListClick)
    ON_BN_CLICKED(5363, OnAddLayer)
    ON_BN_CLICKED(5543, OnModifyLayer)
END_MESSAGE_MAP()

namespace {

// State images: shown 1 (2 locked), hidden 3 (4 locked).
UINT StateImageOf(const CLayer& layer)
{
    return (layer.visible ? 1 : 3) + (layer.locked ? 1 : 0);
}

// The state image lies left of the row's icon; its left half is "shown", its right half "locked".
constexpr int kStateImageWidth = 36;
constexpr int kLockedPart = 18;

}  // namespace

CDlgSelectLayer::CDlgSelectLayer(CWnd* pParent) : CDialog(IDD_SELECT_LAYER, pParent) {}

INT_PTR CDlgSelectLayer::DoModalWith(CDisplayList* displayList)
{
    m_layers.Copy(displayList->layers);
    const INT_PTR result = DoModal();
    if (result == IDOK) displayList->layers.Copy(m_layers);
    return result;
}

bool CDlgSelectLayer::ChooseLayer(CDisplayList* displayList, int& layer)
{
    const int current = displayList->layers.current;
    displayList->layers.current = layer;
    CDlgSelectLayer dialog;
    const bool chosen = dialog.DoModalWith(displayList) == IDOK;
    if (chosen) layer = displayList->layers.current;
    displayList->layers.current = current;
    return chosen;
}

void CDlgSelectLayer::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

BOOL CDlgSelectLayer::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_stateImages.Create(IDB_LAYER_STATES, kStateImageWidth, 1, RGB(255, 0, 0));
    m_list.SetImageList(&m_stateImages, LVSIL_STATE);
    m_list.InsertColumn(0, "状態", LVCFMT_LEFT, 38);
    m_list.InsertColumn(1, "色", LVCFMT_CENTER, 40);
    m_list.InsertColumn(2, "　名　　称", LVCFMT_LEFT, 200);
    int row = 0;
    int currentRow = -1;
    for (CLayerList::POSITION pos = m_layers.GetHeadPosition(); pos;) {
        const CLayer* layer = m_layers.GetNext(pos);
        m_list.SetCell(row, 0, "");
        m_list.SetItemData(row, DWORD_PTR(layer->number));
        ShowLayer(row, *layer);
        if (layer->number == m_layers.current) currentRow = row;
        ++row;
    }
    if (currentRow >= 0) {
        m_list.SetItemState(currentRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.EnsureVisible(currentRow, FALSE);
    }
    return TRUE;
}

CLayer* CDlgSelectLayer::LayerOfRow(int row) const
{
    return row >= 0 ? m_layers.FindByNumber(int(m_list.GetItemData(row))) : nullptr;
}

void CDlgSelectLayer::ShowLayer(int row, const CLayer& layer)
{
    m_list.SetCellText(row, 1, FormatString("%08lx", (unsigned long)layer.attribute.material.color.ToColorRef()).c_str());
    m_list.SetCellText(row, 2, layer.name.c_str());
    ShowState(row, layer);
}

void CDlgSelectLayer::ShowState(int row, const CLayer& layer)
{
    m_list.SetItemState(row, INDEXTOSTATEIMAGEMASK(StateImageOf(layer)), LVIS_STATEIMAGEMASK);
}

void CDlgSelectLayer::OnRowChanged(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    *result = 0;
    if (!(change->uNewState & LVIS_FOCUSED) || (change->uOldState & LVIS_FOCUSED)) return;
    if (const CLayer* layer = LayerOfRow(change->iItem)) m_layers.current = layer->number;
}

LRESULT CDlgSelectLayer::OnListClick(WPARAM wParam, LPARAM lParam)
{
    const int row = short(LOWORD(wParam));
    CLayer* layer = LayerOfRow(row);
    if (!layer) return 0;
    CRect icon;
    m_list.GetItemRect(row, &icon, LVIR_ICON);
    const int x = GET_X_LPARAM(lParam);
    if (x < icon.left - kStateImageWidth || x >= icon.left) return 0;
    if (x <= icon.left - kLockedPart) layer->visible = !layer->visible;
    else layer->locked = !layer->locked;
    ShowState(row, *layer);
    return 0;
}

void CDlgSelectLayer::OnAddLayer()
{
    CLayer layer;
    layer.number = m_layers.NextNumber();
    CSheetLayerEdit sheet("追加", this);
    if (sheet.SetLayer(layer) != IDOK || !m_layers.AddCopy(layer)) return;
    const int row = m_list.SetCell(m_list.GetItemCount(), 0, "");
    if (row < 0) return;
    m_list.SetItemData(row, DWORD_PTR(layer.number));
    ShowLayer(row, layer);
    m_list.EnsureVisible(row, FALSE);
}

void CDlgSelectLayer::OnModifyLayer()
{
    CLayer* layer = m_layers.FindByNumber(m_layers.current);
    if (!layer) return;
    CSheetLayerEdit sheet("修正", this);
    if (sheet.SetLayer(*layer) != IDOK) return;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (int(m_list.GetItemData(row)) == layer->number) ShowLayer(row, *layer);
}
