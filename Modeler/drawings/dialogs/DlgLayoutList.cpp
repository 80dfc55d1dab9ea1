/*
 * Manages the named sheet layouts of g_cPartsList, each made of nine cells with a view code and a
 * line type. CDlgLayoutList changes the parts list at once when a layout is registered, edited or
 * deleted; CDlgLayoutApply offers the same list for choosing one. CDlgLayoutEdit works on its own
 * name and cells, which the list takes over only after IDOK. m_nSelected is the combo index, and
 * m_cells is what ShowCells paints, so handlers update both before they call it.
 */
#include "DlgLayoutList.h"

#include "DataExchange.h"
#include "panels/DlgRename.h"
#include "Menu.h"
#include "MessageService.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "Screens.h"

#include <memory>

namespace {

constexpr int kCombo = 4501;
constexpr int kRegister = 4230;
constexpr int kEditButton = 4231;
constexpr int kDeleteButton = 4232;
// The ids from here to kPictureButton each begin a run of nine, one per cell row by row: cell i
// has the control id plus i.
constexpr int kViewName = 4001;
constexpr int kLineName = 4011;
constexpr int kViewButton = 4201;
constexpr int kLineButton = 4211;
constexpr int kPictureButton = 4221;
constexpr UINT kNoViewPicture = 12006;
constexpr UINT kViewMenu = 180;
constexpr UINT kLineMenu = 173;
constexpr UINT kFirstLineCommand = 50101;
constexpr UINT kNameCaption = 51115;
constexpr UINT kNameLabel = 51116;

// The state without a selected layout: no cell has a view, and line type 4 is "なし".
LayoutCells EmptyCells()
{
    LayoutCells cells;
    for (auto& cell : cells) cell = {kLayoutNoView, 4};
    return cells;
}

void Show(CWnd* pDialog, int id, bool bShow, bool bEnable = true)
{
    if (CWnd* pItem = pDialog->GetDlgItem(id)) {
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        pItem->EnableWindow(bEnable ? TRUE : FALSE);
    }
}

// Rows refer to a layout by address, not by name, so two layouts of the same name are told apart.
bool LayoutInUse(const CStoneLayout* pLayout)
{
    for (const auto& row : g_cPartsList.m_aRows)
        if (row->m_pLayout == pLayout) return true;
    return false;
}

}  // namespace

// A cell outside the grid gets an empty name through the default.
CString LayoutViewName(int code)
{
    switch (code) {
    case 37604: return "平面図";
    case 37605: return "正面図";
    case 37606: return "左側面図";
    case 37607: return "背面図";
    case 37608: return "下面図";
    case 37609: return "右側面図";
    case 37610: return "アイソメ図";
    case kLayoutNoView: return "出力なし";
    default: return "";
    }
}

// Types outside 0 to 4 mean a continuous line; the editor stores -1 for it.
CString LayoutLineName(int type)
{
    switch (type) {
    case 0: return "点線";
    case 1: return "破線";
    case 2: return "1点鎖線";
    case 3: return "2点鎖線";
    case 4: return "なし";
    default: return "実線";
    }
}

UINT LayoutViewPicture(int code)
{
    switch (code) {
    case 37604: return 12064;
    case 37605: return 12066;
    case 37606: return 12068;
    case 37607: return 12067;
    case 37608: return 12065;
    case 37609: return 12069;
    case 37610: return 12070;
    default: return kNoViewPicture;
    }
}

// The codes form a ring of eight steps: front, back, top, bottom, right, left, isometric, no
// output, then front again. An unknown code enters the ring at no output.
int LayoutNextView(int code)
{
    switch (code) {
    case kLayoutNoView: return 37605;
    case 37605: return 37607;
    case 37607: return 37604;
    case 37604: return 37608;
    case 37608: return 37609;
    case 37609: return 37606;
    case 37606: return 37610;
    default: return kLayoutNoView;
    }
}

BEGIN_MESSAGE_MAP(CDlgLayoutList, CDialog)
    ON_CBN_SELCHANGE(4501, OnComboChange)
    ON_BN_CLICKED(4230, OnRegister)
    ON_BN_CLICKED(4231, OnEdit)
    ON_BN_CLICKED(4232, OnDelete)
END_MESSAGE_MAP()

CDlgLayoutList::CDlgLayoutList(CWnd* pParent) : CDialog(kTemplate, pParent), m_cells(EmptyCells()) {}

void CDlgLayoutList::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kCombo, m_combo);
    for (int i = 0; i < 9; ++i) DDX_Control(pDX, kPictureButton + i, m_pictures[i]);
}

// Takes a combo index as it comes: -1 for no selection gives null, which the callers test. The
// layout stays owned by the parts list.
CStoneLayout* CDlgLayoutList::LayoutAt(int index)
{
    const auto& layouts = g_cPartsList.m_aLayouts;
    return index >= 0 && index < int(layouts.size()) ? layouts[std::size_t(index)].get() : nullptr;
}

BOOL CDlgLayoutList::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Changes here take effect at once, so there is nothing to confirm; OK is hidden and Cancel
    // becomes the closing button.
    Show(this, IDOK, false);
    SetDlgItemText(IDCANCEL, "終 了");
    FillWithLayouts();
    m_nSelected = -1;
    m_combo.SetCurSel(-1);
    ShowCells();
    EnableLayoutButtons();
    return TRUE;
}

// The combo position is used directly as the index into m_aLayouts, so the box must not sort its
// strings. Emptying it also drops the selection, which callers set again afterwards.
void CDlgLayoutList::FillWithLayouts()
{
    m_combo.ResetContent();
    for (const auto& layout : g_cPartsList.m_aLayouts) m_combo.AddString(layout->m_strName.c_str());
}

void CDlgLayoutList::EnableLayoutButtons()
{
    for (int id : {kEditButton, kDeleteButton})
        if (CWnd* pItem = GetDlgItem(id)) pItem->EnableWindow(m_nSelected >= 0 ? TRUE : FALSE);
}

void CDlgLayoutList::ShowCells()
{
    for (int i = 0; i < 9; ++i) {
        const auto& cell = m_cells[std::size_t(i)];
        // Only cells with a real view show their texts and picture; the picture is disabled and
        // the edit buttons are hidden, as this dialog just displays the cells.
        const bool view = cell[0] >= 37604 && cell[0] <= 37610;
        SetDlgItemText(kViewName + i, LayoutViewName(cell[0]).c_str());
        SetDlgItemText(kLineName + i, LayoutLineName(cell[1]).c_str());
        Show(this, kViewName + i, view);
        Show(this, kLineName + i, view);
        m_pictures[i].LoadBitmaps(LayoutViewPicture(cell[0]));
        Show(this, kPictureButton + i, view, false);
        Show(this, kViewButton + i, false);
        Show(this, kLineButton + i, false);
    }
}

void CDlgLayoutList::OnSelectionChange()
{
    m_nSelected = m_combo.GetCurSel();
    const CStoneLayout* pLayout = LayoutAt(m_nSelected);
    // The cells are a copy, so painting never touches the stored layout.
    m_cells = pLayout ? pLayout->m_aPairs : EmptyCells();
    if (CWnd* pOk = GetDlgItem(IDOK)) pOk->EnableWindow(pLayout ? TRUE : FALSE);
    ShowCells();
    EnableLayoutButtons();
}

void CDlgLayoutList::OnRegister()
{
    CDlgLayoutEdit editor(this);
    if (editor.DoModal() != IDOK) return;
    auto layout = std::make_unique<CStoneLayout>();
    layout->m_strName = editor.m_strName;
    layout->m_aPairs = editor.m_cells;
    g_cPartsList.m_aLayouts.push_back(std::move(layout));
    FillWithLayouts();
    // The new layout was appended, so its index is the last one.
    m_nSelected = int(g_cPartsList.m_aLayouts.size()) - 1;
    m_combo.SetCurSel(m_nSelected);
    m_cells = editor.m_cells;
    ShowCells();
    EnableLayoutButtons();
}

void CDlgLayoutList::OnEdit()
{
    CStoneLayout* pLayout = LayoutAt(m_nSelected);
    if (!pLayout) return;
    CDlgLayoutEdit editor(this);
    // Makes the editor keep the cells given here instead of starting with its default grid.
    editor.m_bNew = 0;
    editor.m_strName = pLayout->m_strName;
    editor.m_cells = pLayout->m_aPairs;
    if (editor.DoModal() != IDOK) return;
    // Rows point at this same object, so they get the new cells without being touched.
    pLayout->m_aPairs = m_cells = editor.m_cells;
    // Only a new name needs the combo filled again, and the rows count as changed only if one of
    // them uses the layout.
    if (editor.m_strName != pLayout->m_strName) {
        pLayout->m_strName = editor.m_strName;
        FillWithLayouts();
        m_combo.SetCurSel(m_nSelected);
        if (LayoutInUse(pLayout)) m_bRowsChanged = 1;
    }
    ShowCells();
}

void CDlgLayoutList::OnDelete()
{
    CStoneLayout* pLayout = LayoutAt(m_nSelected);
    if (!pLayout) return;
    // Asked before the question because a layout in use gets a different warning.
    const bool used = LayoutInUse(pLayout);
    const CString question = used ? "[" + pLayout->m_strName + "]は使用中です。　削除しますか？"
                                  : "[" + pLayout->m_strName + "]を削除しますか？";
    if (AfxMessageBox(question.c_str(), MB_YESNO) != IDYES) return;
    // Rows let go of the layout before it is erased; otherwise they would keep a pointer to a
    // destroyed object.
    for (const auto& row : g_cPartsList.m_aRows) {
        if (row->m_pLayout != pLayout) continue;
        row->m_nLayoutKind = 0;
        row->m_pLayout = nullptr;
        m_bRowsChanged = 1;
    }
    auto& layouts = g_cPartsList.m_aLayouts;
    layouts.erase(layouts.begin() + m_nSelected);
    FillWithLayouts();
    if (layouts.empty()) {
        m_nSelected = -1;
        m_cells = EmptyCells();
    } else {
        // The index stays and now means the following layout; past the end it returns to the
        // first. Of three layouts, deleting index 1 selects the former third, and deleting index 2
        // selects index 0.
        if (m_nSelected >= int(layouts.size())) m_nSelected = 0;
        m_cells = layouts[std::size_t(m_nSelected)]->m_aPairs;
    }
    m_combo.SetCurSel(m_nSelected);
    ShowCells();
    EnableLayoutButtons();
}

BOOL CDlgLayoutApply::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    for (int id : {kRegister, kEditButton, kDeleteButton}) Show(this, id, false);
    SetDlgItemText(IDOK, "適  用");
    FillWithLayouts();
    // The selection present when the dialog opens is kept if it names a layout; otherwise it
    // becomes -1 and OK is disabled until one is chosen.
    const CStoneLayout* pLayout = LayoutAt(m_nSelected);
    if (!pLayout) m_nSelected = -1;
    m_combo.SetCurSel(m_nSelected);
    if (pLayout) m_cells = pLayout->m_aPairs;
    if (CWnd* pOk = GetDlgItem(IDOK)) pOk->EnableWindow(pLayout ? TRUE : FALSE);
    ShowCells();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CDlgLayoutEdit, CDlgLayoutList)
    ON_COMMAND_RANGE(4201, 4209, OnViewButton)
    ON_COMMAND_RANGE(4211, 4219, OnLineButton)
    ON_COMMAND_RANGE(37604, 37610, OnViewCommand)
    ON_COMMAND_RANGE(37612, 37612, OnViewCommand)
    ON_COMMAND_RANGE(50101, 50106, OnLineCommand)
    ON_COMMAND_RANGE(4221, 4229, OnPictureButton)
END_MESSAGE_MAP()

CDlgLayoutEdit::CDlgLayoutEdit(CWnd* pParent) : CDlgLayoutList(pParent) {}

// The position encodes the grid as TemplateCells computes it, rows by index / 3 and columns by
// index % 3, so the order of the names must not change.
const char* CDlgLayoutEdit::TemplateName(int index)
{
    static const char* const kNames[9] = {"タテ１ x ヨコ１", "タテ１ x ヨコ２", "タテ１ x ヨコ３",
                                          "タテ２ x ヨコ１", "タテ２ x ヨコ２", "タテ２ x ヨコ３",
                                          "タテ３ x ヨコ１", "タテ３ x ヨコ２", "タテ３ x ヨコ３"};
    return index >= 0 && index < 9 ? kNames[index] : "";
}

// Index 5 gives 2 rows and 3 columns: cells 0 to 5 are inside and 6 to 8 outside. Index 1 leaves
// only cells 0 and 1 inside. Cells keep their place in the 3 × 3 field whatever the grid.
LayoutCells CDlgLayoutEdit::TemplateCells(int index)
{
    const int rows = index / 3 + 1, columns = index % 3 + 1;
    LayoutCells cells;
    for (int k = 0; k < 9; ++k)
        cells[std::size_t(k)] = {k / 3 < rows && k % 3 < columns ? kLayoutNoView : kLayoutOutside, 4};
    return cells;
}

// The last inside cell is the grid's lower right corner, whose number equals the template's index:
// for 2 × 2 that is row 1, column 1, thus 1 × 3 + 1 = 4. With no cell inside the result is -1,
// which leaves the combo without a selection.
int CDlgLayoutEdit::TemplateOf(const LayoutCells& cells)
{
    for (int k = 8; k >= 0; --k)
        if (cells[std::size_t(k)][0] != kLayoutOutside) return k;
    return -1;
}

BOOL CDlgLayoutEdit::OnInitDialog()
{
    // Calls CDialog directly and not the list's version, which would fill the combo with layouts
    // where the editor needs grid templates.
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetWindowText("レイアウト設定");
    for (int id : {kRegister, kEditButton, kDeleteButton}) Show(this, id, false);
    SetDlgItemText(IDOK, "登  録");
    m_combo.ResetContent();
    for (int i = 0; i < 9; ++i) m_combo.AddString(TemplateName(i));
    if (m_bNew) {
        // A new layout starts with template 4, the 2 × 2 grid.
        m_nSelected = 4;
        m_cells = TemplateCells(4);
    } else {
        m_nSelected = TemplateOf(m_cells);
    }
    m_combo.SetCurSel(m_nSelected);
    ShowCells();
    return TRUE;
}

void CDlgLayoutEdit::ShowCells()
{
    for (int i = 0; i < 9; ++i) {
        const auto& cell = m_cells[std::size_t(i)];
        const bool inside = cell[0] != kLayoutOutside;
        const bool view = cell[0] >= 37604 && cell[0] <= 37610;
        Show(this, kViewName + i, false);
        Show(this, kLineName + i, false);
        SetDlgItemText(kViewButton + i, LayoutViewName(cell[0]).c_str());
        SetDlgItemText(kLineButton + i, LayoutLineName(cell[1]).c_str());
        Show(this, kViewButton + i, inside);
        // Without a view there is no line to choose, so the line button is shown but disabled.
        Show(this, kLineButton + i, inside, view);
        m_pictures[i].LoadBitmaps(LayoutViewPicture(cell[0]));
        Show(this, kPictureButton + i, inside);
    }
}

void CDlgLayoutEdit::OnSelectionChange()
{
    m_nSelected = m_combo.GetCurSel();
    // Serves only as a mask of inside and outside; the cells that stay inside keep their view and
    // line type. Going from 2 × 2 to 1 × 2 puts cells 3 and 4 outside, and going back returns them
    // without a view but with their old line type.
    const LayoutCells grid = TemplateCells(m_nSelected);
    for (int k = 0; k < 9; ++k) {
        auto& cell = m_cells[std::size_t(k)];
        if (grid[std::size_t(k)][0] == kLayoutOutside)
            cell[0] = kLayoutOutside;
        else if (cell[0] == kLayoutOutside)
            cell[0] = kLayoutNoView;
    }
    ShowCells();
}

void CDlgLayoutEdit::OnViewButton(UINT nId)
{
    // The menu command that follows carries no cell, so the cell is remembered here for
    // OnViewCommand.
    m_nMenuCell = int(nId) - kViewButton;
    CMenu menu;
    if (!menu.LoadMenu(kViewMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    // The menu's command ids are the view codes themselves, so the cell's code ticks its current
    // entry.
    popup->CheckMenuItem(UINT(m_cells[std::size_t(m_nMenuCell)][0]), MF_CHECKED);
    POINT at {};
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgLayoutEdit::OnLineButton(UINT nId)
{
    m_nMenuCell = int(nId) - kLineButton;
    CMenu menu;
    if (!menu.LoadMenu(kLineMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    // Line types start at -1, so the entry is 50102 plus the type: continuous is 50101 and "なし"
    // with type 4 is 50106.
    popup->CheckMenuItem(UINT(kFirstLineCommand + 1 + m_cells[std::size_t(m_nMenuCell)][1]), MF_CHECKED);
    POINT at {};
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgLayoutEdit::OnViewCommand(UINT nId)
{
    if (m_nMenuCell < 0) return;
    m_cells[std::size_t(m_nMenuCell)][0] = int(nId);
    ShowCells();
}

void CDlgLayoutEdit::OnLineCommand(UINT nId)
{
    if (m_nMenuCell < 0) return;
    // Reverses the offset of OnLineButton: command 50103 gives 50103 - 50101 - 1 = 1, the dashed
    // line. The conversion to int comes before the last subtraction so that the first command
    // yields -1.
    m_cells[std::size_t(m_nMenuCell)][1] = int(nId - kFirstLineCommand) - 1;
    ShowCells();
}

void CDlgLayoutEdit::OnPictureButton(UINT nId)
{
    // ShowCells hides the picture buttons outside the grid, so a click comes from an inside cell
    // and steps it to the next view.
    auto& cell = m_cells[std::size_t(int(nId) - kPictureButton)];
    cell[0] = LayoutNextView(cell[0]);
    ShowCells();
}

void CDlgLayoutEdit::OnOK()
{
    CDlgRename name(this);
    // The name is edited in a copy; if the prompt is cancelled or left empty, m_strName stays and
    // the editor remains open, because CDialog::OnOK is not reached.
    CString text = m_strName;
    if (name.DoModalWith(kNameCaption, kNameLabel, text) != IDOK || text.IsEmpty()) return;
    m_strName = text;
    CDialog::OnOK();
}
