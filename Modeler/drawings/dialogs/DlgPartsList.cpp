/*
 * Shows the rows of g_cPartsList as a table in which they can be numbered, checked for conflicting
 * numbers, edited, moved, sorted and written to a CSV file. List items hold raw pointers to the
 * rows, while the parts list owns them and its vector gives the order; moving and sorting
 * therefore rearrange that vector and let FillList rebuild the table. Numbers are edited in place
 * in column 0 and are read from the cells by StoreNumbers, on OK and before the CSV is written. An
 * open cell editor is closed first: most commands then stop, and the user gives the command again.
 */
#include "drawings/DlgPartsList.h"

#include "Cp932.h"
#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "panels/DlgStoneAttributeEdit.h"
#include "panels/DlgStoneNumberPanels.h"
#include "drawings/DlgTableColumns.h"
#include "Lib/Element.h"
#include "FileDialog.h"
#include "Lib/Id.h"
#include "Lib/IdArray.h"
#include "KitModel.h"
#include "Menu.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "Screens.h"
#include "Lib/Shell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace {

constexpr int kList = 4601;
constexpr UINT kRowMenu = 177;

struct Column {
    const char* title;
    int width;
    int format;
};
constexpr Column kColumns[7] = {{"番号", 40, LVCFMT_RIGHT},      {"グループ名", 100, LVCFMT_LEFT},
                                {"部材名称", 100, LVCFMT_LEFT},  {"材質", 60, LVCFMT_LEFT},
                                {"磨き・仕上げ（作業）", 120, LVCFMT_LEFT}, {"切数寸法", 120, LVCFMT_LEFT},
                                {"切数", 60, LVCFMT_RIGHT}};

// Volumes are doubles, so differences up to dbEps count as equal.
bool Differ(double a, double b)
{
    return std::abs(a - b) > dbEps;
}

CString SizeLine(bool same)
{
    return same ? "切数寸法 ⇒ 同じです。" : "切数寸法 ⇒ 異なります。";
}

CString CountLine(bool same)
{
    return same ? "切数 ⇒ 同じです。" : "切数 ⇒ 異なります。";
}

// Column 5's exchange rule: the later row comes first in the direction.
bool SizeComesFirst(const CStoneAttr& at, const CStoneAttr& later, bool ascending)
{
    // Equality counts as beyond, so that a tie in one dimension lets the comparison go on to the
    // next; whether the rows really differ is decided on the texts.
    auto beyond = [ascending](double a, double b) { return ascending ? a >= b : a <= b; };
    auto differ = [](const CString& a, const CString& b) { return strcasecmp(a.c_str(), b.c_str()) != 0; };
    // The dimensions are texts; atof reads their leading number and gives 0 for an empty or
    // non-numeric one.
    const double aw = std::atof(at.m_strWidth.c_str()), lw = std::atof(later.m_strWidth.c_str());
    const double ad = std::atof(at.m_strDepth.c_str()), ld = std::atof(later.m_strDepth.c_str());
    const double ah = std::atof(at.m_strHeight.c_str()), lh = std::atof(later.m_strHeight.c_str());
    // Width decides first, depth when the width texts agree, height when the depth texts agree
    // too. Ascending, 600 x 300 against a later 600 x 200 ties on width, then 300 >= 200 with
    // different texts gives true and the rows are exchanged. Against a later width of 700 the
    // first test fails at once. Equal texts in all three give false, so identical sizes are not
    // exchanged.
    return beyond(aw, lw) && (differ(at.m_strWidth, later.m_strWidth) ||
                              (beyond(ad, ld) && (differ(at.m_strDepth, later.m_strDepth) ||
                                                  (beyond(ah, lh) && differ(at.m_strHeight, later.m_strHeight)))));
}

}  // namespace

// Compares the rows pair by pair in two passes: first pairs sharing a number that don't look like
// the same part, then pairs that look like the same part under different numbers. Three
// conflicting rows with one number give three findings, one for each pair. The findings point at
// the rows passed in, so these must outlive them.
std::vector<NumberFinding> FindNumberConflicts(const std::vector<CStoneAttr*>& rows)
{
    std::vector<NumberFinding> findings;
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CStoneAttr& a = *rows[i];
        // Numbers of 0 or less mean a row without a number, and such rows can't clash with each
        // other.
        if (a.m_nNumber <= 0) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const CStoneAttr& b = *rows[j];
            if (b.m_nNumber != a.m_nNumber) continue;
            NumberFinding f {&a, &b};
            const CString second = FormatString("%d 番の 【%s】 と 【%s】 の切数が異なります。", a.m_nNumber,
                                                a.m_strName.c_str(), b.m_strName.c_str());
            // The first difference found picks the message, in the order name, size text, cut
            // volume, volume, group, so a pair gives one finding at most. Later branches rely on
            // the earlier ones: when the cut volumes are compared, name and size are known to
            // agree.
            if (a.m_strName != b.m_strName) {
                f.message = FormatString("【%s】 と 【%s】 に %d 番が設定されています。", a.m_strName.c_str(),
                                         b.m_strName.c_str(), a.m_nNumber);
                f.sameSize = a.m_strSize == b.m_strSize;
                f.sameCount = !Differ(a.m_dCutVolume, b.m_dCutVolume);
            } else if (a.m_strSize != b.m_strSize) {
                f.message = second;
                f.sameSize = false;
                f.sameCount = !Differ(a.m_dCutVolume, b.m_dCutVolume);
            } else if (Differ(a.m_dCutVolume, b.m_dCutVolume)) {
                f.message = second;
                f.sameCount = false;
            } else if (Differ(a.m_dVolume, b.m_dVolume)) {
                f.message = second;
            } else if (GetRowBodyNumber(a) != GetRowBodyNumber(b)) {
                f.message = FormatString("%d 番の 【%s】 と 【%s】 のグループが異なります。", a.m_nNumber,
                                         a.m_strName.c_str(), b.m_strName.c_str());
            } else {
                // Rows that agree in everything may share a number; they are several pieces of one
                // part.
                continue;
            }
            findings.push_back(f);
        }
    }
    for (std::size_t i = 0; n >= 2 && i + 1 < n; ++i) {
        const CStoneAttr& a = *rows[i];
        if (a.m_nNumber <= 0) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const CStoneAttr& b = *rows[j];
            // Group, name and size text all have to agree before two numbers are reported as one
            // part. The cut volume is not a condition; a difference there only shows in sameCount.
            if (b.m_nNumber == a.m_nNumber || GetRowBodyNumber(a) != GetRowBodyNumber(b) ||
                a.m_strName != b.m_strName || a.m_strSize != b.m_strSize)
                continue;
            NumberFinding f {&a, &b};
            f.message = FormatString("%d 番と %d 番の 【%s】 は同一部材です。", a.m_nNumber, b.m_nNumber,
                                     a.m_strName.c_str());
            f.sameSize = true;
            f.sameCount = !Differ(a.m_dCutVolume, b.m_dCutVolume);
            findings.push_back(f);
        }
    }
    return findings;
}

// ---- CDlgCheckResult

CDlgCheckResult::CDlgCheckResult(CWnd* pParent) : CDialog(1619, pParent) {}

// The three texts have to be set before DoModal, since the exchange at start-up copies them into
// the controls.
void CDlgCheckResult::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 4001, m_strMessage);
    DDX_Text(pDX, 4002, m_strSize);
    DDX_Text(pDX, 4003, m_strCount);
}

BOOL CDlgCheckResult::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    return TRUE;
}

// ---- CDlgPartsList

BEGIN_MESSAGE_MAP(CDlgPartsList, CDialog)
    ON_BN_CLICKED(4201, OnCheckNumbers)
    ON_BN_CLICKED(4202, OnAutoNumber)
    ON_BN_CLICKED(4203, OnWriteCsv)
    ON_BN_CLICKED(4204, OnEditAttributes)
    ON_BN_CLICKED(4205, OnUp)
    ON_BN_CLICKED(4206, OnDown)
    ON_NOTIFY(LVN_ITEMCHANGED, kList, OnItemChanged)
    ON_NOTIFY(NM_CLICK, kList, OnListClick)
    ON_NOTIFY(NM_RCLICK, kList, OnListRightClick)
    ON_NOTIFY(LVN_COLUMNCLICK, kList, OnColumnClick)
END_MESSAGE_MAP()

CDlgPartsList::CDlgPartsList(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void CDlgPartsList::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CDlgPartsList::PreTranslateMessage(MSG* pMsg)
{
    // The list sees the keys before the dialog does, so a key meant for the cell editor doesn't
    // act as a dialog key.
    if (m_list.HandleEditKey(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgPartsList::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < 7; ++i) m_list.InsertColumn(i, kColumns[i].title, kColumns[i].format, kColumns[i].width);
    // The number is the editable column, the one StoreNumbers reads back.
    m_list.m_nEditColumn = 0;
    // The order of the next two tests matters: outside mode 37312 the automatic numbering button
    // is hidden first, and m_bNumbering then brings it back. The CSV button depends on
    // m_bNumbering alone.
    if (m_nMode == 37312) SetWindowText("部材番号付与");
    else GetDlgItem(4202)->ShowWindow(SW_HIDE);
    if (m_bNumbering) GetDlgItem(4202)->ShowWindow(SW_SHOW);
    else GetDlgItem(4203)->ShowWindow(SW_HIDE);
    // Edit, up and down start disabled because nothing is selected yet; OnItemChanged switches
    // them with the selection.
    for (int id : {4204, 4205, 4206}) {
        GetDlgItem(id)->ShowWindow(Full() ? SW_SHOW : SW_HIDE);
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    // The option isn't taken for granted in the template, so it is tested for null here and again
    // in OnAutoNumber.
    if (CWnd* pOption = GetDlgItem(4301)) pOption->ShowWindow(m_bNumbering ? SW_SHOW : SW_HIDE);
    FillList();
    return TRUE;
}

// The name comes from the element that stands for the row's body number in m_pMirror. Without a
// mirror or such an element the group is blank, and SortByColumn then treats it as an empty text.
CString CDlgPartsList::GroupName(const CStoneAttr& row) const
{
    const CElement* pBody = m_pMirror ? m_pMirror->FindElement(2, GetRowBodyNumber(row), 0) : nullptr;
    return pBody ? CString(pBody->GetName()) : CString();
}

// The item data is set before RefreshRow, which reads the row through it. The group name is
// written only here, so RefreshRow leaves column 1 as it was.
void CDlgPartsList::AddRow(CStoneAttr& row)
{
    const int item = m_list.InsertItem(m_list.GetItemCount(), "");
    m_list.SetItemData(item, DWORD_PTR(&row));
    m_list.SetItemText(item, 1, GroupName(row).c_str());
    RefreshRow(item);
}

void CDlgPartsList::RefreshRow(int item)
{
    const auto* pRow = reinterpret_cast<const CStoneAttr*>(m_list.GetItemData(item));
    if (!pRow) return;
    // Negative numbers are shown as they are only in the view sorted by number. In mode 37312, or
    // once the rows keep their own order, -1 appears as a blank cell; 0 is always printed.
    const bool plainNumber = m_nMode != 37312 && !m_bListedInOrder;
    m_list.SetItemText(item, 0, pRow->m_nNumber < 0 && !plainNumber ? "" : FormatString("%d", pRow->m_nNumber).c_str());
    m_list.SetItemText(item, 2, pRow->m_strName.c_str());
    m_list.SetItemText(item, 3, pRow->m_strMaterial.c_str());
    m_list.SetItemText(item, 4, pRow->m_strFinish.c_str());
    m_list.SetItemText(item, 5, pRow->m_strSize.c_str());
    m_list.SetItemText(item, 6, FormatStoneLength(pRow->m_dCutVolume, 1).c_str());
}

// In mode 37312 or after a move or sort the rows appear in their stored order. Otherwise
// SortByNumber rearranges the parts list itself and the numbered rows come first, the others
// behind them, so an item's index need not be its row's index in m_aRows.
void CDlgPartsList::FillList()
{
    m_list.DeleteAllItems();
    auto& rows = g_cPartsList.m_aRows;
    if (m_nMode == 37312 || m_bListedInOrder) {
        for (auto& row : rows) AddRow(*row);
        return;
    }
    g_cPartsList.SortByNumber();
    for (auto& row : rows)
        if (row->m_nNumber > 0) AddRow(*row);
    for (auto& row : rows)
        if (row->m_nNumber <= 0) AddRow(*row);
}

// A blank or non-numeric cell gives 0, so a row of number -1 that was shown blank becomes 0;
// FindNumberConflicts skips both alike.
void CDlgPartsList::StoreNumbers()
{
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        if (auto* pRow = reinterpret_cast<CStoneAttr*>(m_list.GetItemData(item)))
            pRow->m_nNumber = std::atoi(m_list.GetItemText(item, 0).c_str());
}

// True means an edit was open and has now been ended with its text kept. Callers return on true,
// so the first press of Enter or of a button only finishes the cell.
bool CDlgPartsList::CloseEditor()
{
    if (!m_list.IsEditing()) return false;
    m_list.EndEdit(TRUE);
    return true;
}

void CDlgPartsList::OnOK()
{
    if (CloseEditor()) return;
    StoreNumbers();
    EndDialog(IDOK);
}

// With a cell open, cancel drops only that edit and the dialog stays. Closing this way doesn't
// call StoreNumbers, so numbers typed into the cells don't reach the rows through it.
void CDlgPartsList::OnCancel()
{
    if (m_list.IsEditing()) {
        m_list.EndEdit(FALSE);
        return;
    }
    EndDialog(IDCANCEL);
}

std::vector<int> CDlgPartsList::SelectedItems() const
{
    std::vector<int> items;
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        items.push_back(item);
    return items;
}

// Finds the item by the row's address, the one thing that stays the same when the list is
// refilled. The result is -1 for a row not listed.
int CDlgPartsList::ItemOf(const CStoneAttr& row) const
{
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        if (reinterpret_cast<const CStoneAttr*>(m_list.GetItemData(item)) == &row) return item;
    return -1;
}

// Takes rows rather than items because FillList gives the rows new positions; the old selection is
// cleared first and rows not listed are passed over.
void CDlgPartsList::Select(const std::vector<CStoneAttr*>& rows)
{
    for (int item = 0; item < m_list.GetItemCount(); ++item) m_list.SetItemState(item, 0, LVIS_SELECTED);
    for (const CStoneAttr* pRow : rows) {
        const int item = ItemOf(*pRow);
        if (item >= 0) m_list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void CDlgPartsList::OnAutoNumber()
{
    if (CloseEditor()) return;
    // A template without the option counts as unchecked.
    g_cPartsList.AutoNumber(GetDlgItem(4301) ? IsDlgButtonChecked(4301) : 0);
    FillList();
}

void CDlgPartsList::OnEditAttributes()
{
    if (CloseEditor()) return;
    const std::vector<int> items = SelectedItems();
    if (items.empty()) return;
    // The rows are kept as pointers beside the item numbers, so they can be written to and
    // selected again after the panel closes.
    std::vector<CStoneAttr*> rows;
    for (int item : items) rows.push_back(reinterpret_cast<CStoneAttr*>(m_list.GetItemData(item)));
    CStoneAttr& first = *rows.front();
    if (m_pMirror) m_pMirror->layers.current = first.m_nLayer;
    // One row takes every field from the panel. For several rows the panel starts with the first
    // row's values, and only the fields whose flag is still set on OK are written to all of them.
    if (rows.size() == 1) {
        CDlgStoneAttributeEdit panel(this);
        panel.m_strName = first.m_strName;
        // The panel starts at 0 for a row without a number, so confirming it unchanged turns -1
        // into 0.
        panel.m_nNumber = std::max(first.m_nNumber, 0);
        panel.m_strMaterial = first.m_strMaterial;
        panel.m_strFinish = first.m_strFinish;
        panel.m_strUser1 = first.m_strUser1;
        panel.m_strUser2 = first.m_strUser2;
        panel.m_nLayer = first.m_nLayer;
        panel.m_pDisplayList = m_pMirror;
        panel.m_bShowSource = 0;   // the list has no element to take attributes from
        if (panel.DoModal() != IDOK) return;
        first.m_strName = panel.m_strName;
        first.m_nNumber = panel.m_nNumber;
        first.m_strMaterial = panel.m_strMaterial;
        first.m_strFinish = panel.m_strFinish;
        first.m_strUser1 = panel.m_strUser1;
        first.m_strUser2 = panel.m_strUser2;
        first.m_nLayer = panel.m_nLayer;
    } else {
        CDlgStoneNumbering panel(this);
        panel.m_strName = first.m_strName;
        panel.m_nNumber = std::max(first.m_nNumber, 0);
        panel.m_strMaterial = first.m_strMaterial;
        panel.m_strFinish = first.m_strFinish;
        panel.m_strUser1 = first.m_strUser1;
        panel.m_strUser2 = first.m_strUser2;
        panel.m_nLayer = first.m_nLayer;
        panel.m_strSize = first.m_strSize;
        panel.m_pDisplayList = m_pMirror;
        panel.m_bShowSource = 0;
        // A field on which the rows disagree has its flag cleared, so OK leaves it alone unless
        // the user sets the flag. The number is compared with the clamped value: for rows of -1
        // the panel holds 0, the test finds a difference and the rows keep -1.
        for (const CStoneAttr* pRow : rows) {
            if (pRow->m_strName != panel.m_strName) panel.m_bName = 0;
            if (pRow->m_nNumber != panel.m_nNumber) panel.m_bNumber = 0;
            if (pRow->m_strMaterial != panel.m_strMaterial) panel.m_bMaterial = 0;
            if (pRow->m_strFinish != panel.m_strFinish) panel.m_bFinish = 0;
            if (pRow->m_strUser1 != panel.m_strUser1) panel.m_bUser1 = 0;
            if (pRow->m_strUser2 != panel.m_strUser2) panel.m_bUser2 = 0;
            if (pRow->m_nLayer != panel.m_nLayer) panel.m_bLayer = 0;
        }
        if (panel.DoModal() != IDOK) return;
        for (CStoneAttr* pRow : rows) {
            if (panel.m_bName) pRow->m_strName = panel.m_strName;
            if (panel.m_bNumber) pRow->m_nNumber = panel.m_nNumber;
            if (panel.m_bMaterial) pRow->m_strMaterial = panel.m_strMaterial;
            if (panel.m_bFinish) pRow->m_strFinish = panel.m_strFinish;
            if (panel.m_bUser1) pRow->m_strUser1 = panel.m_strUser1;
            if (panel.m_bUser2) pRow->m_strUser2 = panel.m_strUser2;
            if (panel.m_bLayer) pRow->m_nLayer = panel.m_nLayer;
        }
    }
    for (int item : items) RefreshRow(item);
    Select(rows);
    // The edit may have broken the sorted order, so the next click on any heading sorts ascending
    // again.
    m_nSort = 0;
}

void CDlgPartsList::MoveSelected(int step)
{
    // The parts list takes the list's order first.
    auto& rows = g_cPartsList.m_aRows;
    // Moving a row out leaves a null pointer in its old place. The second loop collects what is
    // still there, the rows without an item, because assigning ordered to rows would otherwise
    // destroy them. The listed rows come first, so from here on item i is row i.
    std::vector<std::unique_ptr<CStoneAttr>> ordered;
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        auto* pRow = reinterpret_cast<CStoneAttr*>(m_list.GetItemData(item));
        auto found = std::find_if(rows.begin(), rows.end(), [pRow](const auto& r) { return r.get() == pRow; });
        if (found != rows.end()) ordered.push_back(std::move(*found));
    }
    for (auto& row : rows)
        if (row) ordered.push_back(std::move(row));
    rows = std::move(ordered);

    std::vector<CStoneAttr*> moved;
    // The flags travel with the rows through the swaps below, since the items still show the old
    // positions.
    std::vector<char> selected(rows.size(), 0);
    for (int item : SelectedItems())
        if (item < int(selected.size())) {
            selected[std::size_t(item)] = 1;
            moved.push_back(rows[std::size_t(item)].get());
        }
    const int n = int(rows.size());
    if (step < 0) {
        int fixed = 0;   // the selected rows at the top stay
        while (fixed < n && selected[std::size_t(fixed)]) ++fixed;
        // Going down the list means a row just moved up is not met again, so each selected row
        // moves one place. A B C D with B and D selected becomes B A D C; with B and C selected it
        // becomes B C A D and the block stays together.
        for (int i = fixed + 1; i < n; ++i)
            if (selected[std::size_t(i)]) {
                std::swap(rows[std::size_t(i)], rows[std::size_t(i - 1)]);
                std::swap(selected[std::size_t(i)], selected[std::size_t(i - 1)]);
            }
    } else {
        // The mirror image: selected rows at the bottom stay, and the loop runs upwards. A B C D
        // with A and B selected becomes C A B D.
        int fixed = n - 1;
        while (fixed >= 0 && selected[std::size_t(fixed)]) --fixed;
        for (int i = fixed - 1; i >= 0; --i)
            if (selected[std::size_t(i)]) {
                std::swap(rows[std::size_t(i)], rows[std::size_t(i + 1)]);
                std::swap(selected[std::size_t(i)], selected[std::size_t(i + 1)]);
            }
    }
    // Set before FillList, which would otherwise sort by number and undo the move.
    m_bListedInOrder = true;
    FillList();
    Select(moved);
    m_nSort = 0;
}

void CDlgPartsList::OnUp()
{
    if (CloseEditor() || SelectedItems().empty()) return;
    MoveSelected(-1);
}

void CDlgPartsList::OnDown()
{
    if (CloseEditor() || SelectedItems().empty()) return;
    MoveSelected(1);
}

void CDlgPartsList::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    const BOOL any = m_list.GetNextItem(-1, LVNI_SELECTED) >= 0 ? TRUE : FALSE;
    for (int id : {4204, 4205, 4206}) GetDlgItem(id)->EnableWindow(any);
    *pResult = 0;
}

// Highlights the first shell of each selected row in the 3D model. The old hits are removed first,
// so the model shows the current selection only, and rows without a shell are skipped.
void CDlgPartsList::OnListClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (!Full() || !m_pMirror) return;
    CIdArray ids;
    for (int item : SelectedItems()) {
        const auto* pRow = reinterpret_cast<const CStoneAttr*>(m_list.GetItemData(item));
        if (!pRow || pRow->m_aShells.empty() || !pRow->m_aShells.front()) continue;
        CId id;
        pRow->m_aShells.front()->GetId(id);
        ids.ElementAt(ids.GetSize()) = id;
    }
    m_pMirror->RemoveHits(nullptr);
    m_pMirror->AddHits(ids);
    if (m_pDocument) m_pDocument->RedrawViews();
}

void CDlgPartsList::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (CloseEditor() || !Full()) return;
    CMenu menu;
    if (!menu.LoadMenu(kRowMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    POINT at {};
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgPartsList::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (CloseEditor() || !Full()) return;
    SortByColumn(reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iSubItem);
}

void CDlgPartsList::SortByColumn(int column)
{
    // m_nSort holds the column plus one, negative when descending, so that 0 can mean unsorted
    // even though there is a column 0. Column 2 gives 3 on the first click, -3 on the second and 3
    // again on the third.
    const bool ascending = m_nSort != column + 1;
    m_nSort = ascending ? column + 1 : -(column + 1);
    auto& rows = g_cPartsList.m_aRows;
    // Called only for the text columns 1 to 4; the default stands for column 4, as the numeric
    // columns have cases of their own below.
    const auto text = [&](const CStoneAttr& row) -> CString {
        switch (column) {
        case 1: return GroupName(row);
        case 2: return row.m_strName;
        case 3: return row.m_strMaterial;
        default: return row.m_strFinish;
        }
    };
    // Answers whether the later row has to come before the earlier one. Rows equal in number, cut
    // volume or text give false in both directions and are not exchanged with each other.
    const auto first = [&](const CStoneAttr& at, const CStoneAttr& later) {
        switch (column) {
        case 0: return ascending ? later.m_nNumber < at.m_nNumber : later.m_nNumber > at.m_nNumber;
        case 5: return SizeComesFirst(at, later, ascending);
        case 6: return ascending ? later.m_dCutVolume < at.m_dCutVolume : later.m_dCutVolume > at.m_dCutVolume;
        default: {
            const int order = Cp932Compare(text(later), text(at));
            return ascending ? order < 0 : order > 0;
        }
        }
    };
    // A plain exchange sort. std::sort would need a strict ordering, which SizeComesFirst doesn't
    // give: the widths "10" and "10.0" are equal as numbers but differ as texts, so it answers
    // true both ways round. Equal rows can change their order: numbers 2a, 2b, 1 become 1, 2b, 2a.
    for (std::size_t p = 0; p + 1 < rows.size(); ++p)
        for (std::size_t q = p + 1; q < rows.size(); ++q)
            if (first(*rows[p], *rows[q])) std::swap(rows[p], rows[q]);
    m_bListedInOrder = true;
    FillList();
}

// False means the user stopped at this finding, and both rows stay selected so that they can be
// corrected. On OK their selection is taken back before the next finding is shown. A row that
// isn't listed has item -1 and is passed over.
bool CDlgPartsList::ShowFinding(const CStoneAttr& a, const CStoneAttr& b, const CString& message, bool sameSize,
                                bool sameCount)
{
    const int ia = ItemOf(a), ib = ItemOf(b);
    for (int item : {ia, ib})
        if (item >= 0) m_list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    if (ia >= 0) m_list.EnsureVisible(ia, FALSE);
    CDlgCheckResult box(this);
    box.m_strMessage = message;
    box.m_strSize = SizeLine(sameSize);
    box.m_strCount = CountLine(sameCount);
    if (box.DoModal() != IDOK) {
        m_list.SetFocus();
        return false;
    }
    for (int item : {ia, ib})
        if (item >= 0) m_list.SetItemState(item, 0, LVIS_SELECTED);
    return true;
}

void CDlgPartsList::OnCheckNumbers()
{
    if (CloseEditor()) return;
    // Each round collects the rows and findings afresh. The loop ends when nothing is found, when
    // a finding is closed without OK, or when the user declines another round.
    for (;;) {
        std::vector<CStoneAttr*> rows;
        for (auto& row : g_cPartsList.m_aRows) rows.push_back(row.get());
        const std::vector<NumberFinding> findings = FindNumberConflicts(rows);
        if (findings.empty()) {
            AfxMessageBox("エラーは見つかりませんでした。", MB_ICONINFORMATION | MB_OK);
            return;
        }
        for (const NumberFinding& f : findings)
            if (!ShowFinding(*f.first, *f.second, f.message, f.sameSize, f.sameCount)) return;
        if (AfxMessageBox("最後までチェックを行いました。　　　　　　\n\n繰り返しますか？", MB_ICONQUESTION | MB_YESNO) !=
            IDYES)
            return;
    }
}

void CDlgPartsList::OnWriteCsv()
{
    if (CloseEditor()) return;
    CPartsList& list = g_cPartsList;
    CDlgCsvOutput dialog(this);
    dialog.CopyFrom(list);
    if (dialog.DoModal() != IDOK) return;
    // The CSV options are stored before the file is chosen, so they are kept even when the save
    // dialog is cancelled.
    dialog.CopyTo(list);
    CString folder = m_strFolder;
    // The test for an empty folder comes first because back needs at least one character; an empty
    // folder leaves a bare file name. "/jobs" with project "A" proposes "/jobs/A-部材表.csv", and
    // without a project "/jobs/部材表.csv".
    if (!folder.IsEmpty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    const CString proposed = folder + (list.m_strProject.IsEmpty() ? CString("部材表.csv")
                                                                   : CString(list.m_strProject + "-部材表.csv"));
    CFileDialog save(FALSE, "*.csv", proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                     "CSV ファイル(*.csv)|*.csv||", this);
    if (save.DoModal() != IDOK) return;
    // The cells are stored before the sort, which goes by the rows' numbers. The table isn't
    // refilled afterwards, but its items hold row pointers and still match; MoveSelected takes the
    // table's order again before it moves anything.
    StoreNumbers();
    list.SortByNumber();
    if (m_pDocument) list.WritePartsListCsv(save.GetPathName(), *m_pDocument);
}
