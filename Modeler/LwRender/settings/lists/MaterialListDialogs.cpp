/*
 * Runs two owner-drawn list dialogs over the current model's materials: one row per body or shell
 * to assign to, or one row per distinct material to replace. The shared base fills the list from
 * Columns() and CellsOf(), opens the catalogue for the selected rows and hands the choice to
 * Assign(), while the derived dialogs own the rows and keep m_shown, raw pointers in display
 * order. Choices stay in the rows' own copies, marked by changed, and nothing here writes them
 * back to the model. Thumbnails needing a render are drawn one at a time through a posted message.
 */
#include "LwRender/settings/MaterialListDialogs.h"

#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Gdi.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/Loop.h"
#include "MessageService.h"
#include "Lib/MirrorBody.h"
#include "Helper.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "Lib/Shell.h"
#include "LwRender/settings/RenderSettingsTarget.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kList = 4601;
constexpr int kChoose = 4201;
constexpr int kGroups = 4401;
constexpr int kShells = 4402;
constexpr const char* kNoMaterial = "未設定";
const UINT kRenderNextThumbnail = RegisterWindowMessage("MATERIAL_LIST_RENDER_THUMBNAIL");

// Every shell with its loop of the same numbers, of every live body of the current model that has
// shells, in the bodies' and the shells' order.
template <class Visit>
void ForEachShell(CDisplayList& list, Visit visit)
{
    // Body numbers run from 1 to the count inclusive, and a number whose status is not 1 is passed
    // over.
    int bodies = 0;
    rbMBodyNumber(rbMCurrent(), &bodies);
    for (int number = 1; number <= bodies; ++number) {
        if (rbBInStatus(number) != 1) continue;
        const auto* body = dynamic_cast<const CBody*>(list.FindElement(ELEM_BODY, number, 0));
        if (!body || !body->shells.GetCount()) continue;
        // The body itself comes first, with a null shell and loop, so a visitor must test the
        // shell before using it. A body with two shells gives three calls.
        visit(*body, nullptr, nullptr);
        body->shells.ForEach([&](CElement* element) {
            const auto* shell = static_cast<const CShell*>(element);
            // The loop is null when the list has no such element or it is of another type; the
            // visitors check for that.
            visit(*body, shell, dynamic_cast<const CLoop*>(list.FindElement(ELEM_LOOP, number, shell->key)));
        });
    }
}

// The names compared ignoring case, the direction's way: 1 descending, 0 ascending.
bool Before(const CString& a, const CString& b, int direction)
{
    // Equal names give false both ways, the strict order that std::stable_sort requires.
    const int order = a.CompareNoCase(b.c_str());
    return direction ? order > 0 : order < 0;
}

}  // namespace

// ---- what both lists do ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMaterialListDialog, CDialog)
    ON_BN_CLICKED(kChoose, OnChoose)
    ON_NOTIFY(NM_DBLCLK, kList, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, kList, OnRightClick)
    ON_NOTIFY(LVN_COLUMNCLICK, kList, OnColumnClick)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItem)
    ON_REGISTERED_MESSAGE(kRenderNextThumbnail, OnRenderNextThumbnail)
END_MESSAGE_MAP()

CMaterialThumbnails& CMaterialListDialog::Thumbnails()
{
    // Made on first use with the owner of that moment, so m_pOwner has to be set before the first
    // thumbnail is asked for.
    if (!m_pThumbnails) m_pThumbnails = std::make_unique<CMaterialThumbnails>(m_pOwner);
    return *m_pThumbnails;
}

// The derived dialogs call this before building their rows, because FillList needs m_list already
// attached to its control.
BOOL CMaterialListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    AfxSubclassDlgItem(m_list, kList, this);
    PlaceWindowNearCursor(this, -1);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    return TRUE;
}

LRESULT CMaterialListDialog::OnRenderNextThumbnail(WPARAM, LPARAM)
{
    if (m_pThumbnails && m_pThumbnails->RenderNext()) m_list.Invalidate();
    // One render a message, so that the dialog answers the user between them.
    m_bRendering = m_pThumbnails && m_pThumbnails->HasWaiting();
    // Reposts itself until the queue is empty; m_bRendering stays true meanwhile, which keeps
    // OnDrawItem from starting a second chain of messages.
    if (m_bRendering) PostMessage(kRenderNextThumbnail);
    return 0;
}

void CMaterialListDialog::SetThumbnailSize(int size)
{
    m_nThumbnailSize = size;
    // The rows are as high as the thumbnails.
    m_rowHeight.DeleteImageList();
    // No picture is ever added to this list: a report view takes its row height from the small
    // image list, so the empty one only sets the height.
    m_rowHeight.Create(size, size, ILC_COLOR24, 0, 1);
    m_list.SetImageList(&m_rowHeight, LVSIL_SMALL);
}

void CMaterialListDialog::FillList()
{
    SetThumbnailSize(m_nThumbnailSize);
    while (m_list.GetColumnCount() > 0) m_list.DeleteColumn(m_list.GetColumnCount() - 1);
    // A column of width 0 is a thumbnail column and gets the current thumbnail size instead.
    const std::vector<Column> columns = Columns();
    for (int column = 0; column < int(columns.size()); ++column)
        m_list.InsertColumn(column, columns[std::size_t(column)].heading, LVCFMT_LEFT,
                            columns[std::size_t(column)].width ? columns[std::size_t(column)].width : m_nThumbnailSize);
    m_list.DeleteAllItems();
    for (int row = 0; row < RowCount(); ++row) {
        const std::vector<ThumbnailRowCell> cells = CellsOf(row);
        m_list.InsertItem(row, cells.front().text.c_str());
        // The number is stored from 1 so that it is never 0, which OnChoose takes for a row
        // without data. It is the position in m_shown plus one.
        m_list.SetItemData(row, DWORD_PTR(row + 1));
        // A new row's other cells are empty until given a text.
        for (int column = 1; column < int(cells.size()); ++column)
            if (!cells[std::size_t(column)].text.IsEmpty())
                m_list.SetItemText(row, column, cells[std::size_t(column)].text.c_str());
    }
}

LRESULT CMaterialListDialog::OnDrawItem(WPARAM, LPARAM lParam)
{
    auto* draw = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    // FALSE leaves other controls' items undrawn here. The row check also guards CellsOf, which
    // indexes m_shown without a check of its own.
    if (!draw || int(draw->CtlID) != kList || int(draw->itemID) >= RowCount()) return FALSE;
    CDC* dc = CDC::FromHandle(draw->hDC);
    DrawThumbnailRow(*dc, m_list, int(draw->itemID), draw->rcItem, m_nThumbnailSize, CellsOf(int(draw->itemID)));
    // The renders start once rows have been drawn, so that the dialog shows without waiting for them.
    if (!m_bRendering && m_pThumbnails && m_pThumbnails->HasWaiting()) {
        m_bRendering = true;
        PostMessage(kRenderNextThumbnail);
    }
    return TRUE;
}

void CMaterialListDialog::OnChoose()
{
    const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (first < 0 || !m_list.GetItemData(first)) {
        AfxMessageBox(NoSelectionText(), MB_ICONINFORMATION);
        return;
    }
    CRenderMaterialPropertyList* materials = m_pOwner ? m_pOwner->GetMaterialList() : nullptr;
    CRenderCatalogPanel_Material catalogue(this);
    catalogue.m_pOwner = m_pOwner;
    catalogue.m_bHideButtons = 1;
    // The catalogue opens on the first selected row's material; the one chosen there then goes to
    // each selected row.
    catalogue.SetMaterial(StartOf(first), materials);
    if (catalogue.DoModal() != IDOK) {
        if (m_pOwner) m_pOwner->m_strCatalogItem.Empty();
        return;
    }
    // The search resumes after the row just handled, so neither Assign nor RefreshRow may change
    // the selection or the order of the rows.
    for (int row = first; row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        Assign(row, catalogue.GetMaterial());
        RefreshRow(row);
    }
    m_list.Invalidate();
}

// Sets empty texts too, unlike FillList, because the row may still show a text from before the
// assignment.
void CMaterialListDialog::RefreshRow(int row)
{
    const std::vector<ThumbnailRowCell> cells = CellsOf(row);
    for (int column = 0; column < int(cells.size()); ++column)
        m_list.SetItemText(row, column, cells[std::size_t(column)].text.c_str());
}

void CMaterialListDialog::OnDoubleClick(NMHDR*, LRESULT*)
{
    OnChoose();
}

void CMaterialListDialog::OnRightClick(NMHDR*, LRESULT*)
{
    // With nothing selected the list returns to row 0 after the resize.
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    const int kept = selected < 0 ? 0 : selected;
    // The list is scrolled to the top before the row height changes, and the kept row is brought
    // back into view once the new heights and widths are in place.
    m_list.EnsureVisible(0, FALSE);
    SetThumbnailSize(NextThumbnailSize(m_nThumbnailSize));
    const std::vector<Column> columns = Columns();
    for (int column = 0; column < int(columns.size()); ++column)
        if (!columns[std::size_t(column)].width) m_list.SetColumnWidth(column, m_nThumbnailSize);
    m_list.EnsureVisible(kept, FALSE);
}

void CMaterialListDialog::OnColumnClick(NMHDR* header, LRESULT*)
{
    // Sorts with the current direction and flips it afterwards, so a second click reverses the
    // order. The flag is shared by the columns: a click on another column also takes the flipped
    // direction.
    SortBy(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
    m_nSortDirection = m_nSortDirection ? 0 : 1;
    // The sort only reorders m_shown; the list items must be rebuilt for texts and row numbers to
    // agree with it again.
    FillList();
}

// ---- the assignment list ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgMaterialAssign, CMaterialListDialog)
    ON_BN_CLICKED(kGroups, OnGroups)
    ON_BN_CLICKED(kShells, OnShells)
END_MESSAGE_MAP()

BOOL CDlgMaterialAssign::OnInitDialog()
{
    CMaterialListDialog::OnInitDialog();
    CheckRadioButton(kGroups, kShells, m_nMode ? kShells : kGroups);
    // The rows must exist before ShowMode, which only points into them.
    BuildRows();
    ShowMode();
    return TRUE;
}

void CDlgMaterialAssign::BuildRows()
{
    CDisplayList* list = m_pOwner ? m_pOwner->GetDisplayList() : nullptr;
    CRenderMaterialPropertyList* materials = m_pOwner ? m_pOwner->GetMaterialList() : nullptr;
    if (!list) return;
    // The rows of one material share its thumbnail, looked up once rather than compared with every material.
    std::map<const CRenderMaterialProperty*, std::shared_ptr<CImageBitmap>> thumbnails;
    ForEachShell(*list, [&](const CBody& body, const CShell* shell, const CLoop* loop) {
        // A shell without its loop has no material number to read and gets no row. The body's own
        // call, with both null, passes and makes the group row.
        if (shell && !loop) return;
        const int index = shell ? loop->materialNumber : body.renderMaterial;
        // A negative index, a missing material list and a number not found all end as a null
        // material, shown under kNoMaterial.
        const CRenderMaterialProperty* material = index >= 0 && materials ? materials->FindMaterial(index) : nullptr;
        // The reference goes into the map, so the assignment below fills the entry for later rows.
        // Rows without a material share the entry of the null key.
        std::shared_ptr<CImageBitmap>& thumbnail = thumbnails[material];
        if (!thumbnail) thumbnail = Thumbnails().Of(material);
        auto row = std::make_unique<tagMaterialAssignRow>();
        row->group = &body;
        row->shell = shell;
        row->name = material ? material->name : CString(kNoMaterial);
        // The row keeps a copy, so a choice made in the dialog does not touch the material in the
        // list.
        row->material = material ? std::make_unique<CRenderMaterialProperty>(*material)
                                 : std::make_unique<CRenderMaterialProperty>(materials);
        row->thumbnail = thumbnail;
        (shell ? m_shellRows : m_groupRows).push_back(std::move(row));
    });
}

void CDlgMaterialAssign::ShowMode()
{
    // The pointers belong to m_groupRows or m_shellRows, which must not drop rows while they are
    // shown. Rows built as 1, 2, 3 appear as 3, 2, 1, and a switch of mode discards an earlier
    // sort.
    m_shown.clear();
    const auto& rows = m_nMode ? m_shellRows : m_groupRows;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_shown.push_back(row->get());
    FillList();
}

void CDlgMaterialAssign::OnGroups()
{
    m_nMode = 0;
    ShowMode();
}

void CDlgMaterialAssign::OnShells()
{
    m_nMode = 1;
    ShowMode();
}

// The columns must match the cells of CellsOf in number and order for the same mode.
std::vector<CMaterialListDialog::Column> CDlgMaterialAssign::Columns() const
{
    if (m_nMode) return {{"ｸﾞﾙｰﾌﾟ名", 120}, {"部品名称", 120}, {"質感", 0}, {"質感名称", 320}};
    return {{"ｸﾞﾙｰﾌﾟ名", 120}, {"質感", 0}, {"質感名称", 320}};
}

std::vector<ThumbnailRowCell> CDlgMaterialAssign::CellsOf(int index) const
{
    const tagMaterialAssignRow& row = *m_shown[std::size_t(index)];
    std::vector<ThumbnailRowCell> cells{{CString(row.group->GetName()), nullptr}};
    if (m_nMode) cells.push_back({CString(row.shell->GetName()), nullptr});
    cells.push_back({CString(), row.thumbnail.get()});
    cells.push_back({row.name, nullptr});
    return cells;
}

void CDlgMaterialAssign::SortBy(int column)
{
    const auto key = [&](const tagMaterialAssignRow* row) -> CString {
        // The group list lacks the shell column, so its columns from 1 on are shifted to the shell
        // list's numbering: a click on 2, the material name, becomes 3. The thumbnail column sorts
        // by material name as well.
        const int shown = !m_nMode && column >= 1 ? column + 1 : column;
        if (shown == 0) return CString(row->group->GetName());
        if (shown == 1) return row->shell ? CString(row->shell->GetName()) : row->name;
        return row->name;
    };
    if (column > (m_nMode ? 3 : 2)) return;
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](const tagMaterialAssignRow* a, const tagMaterialAssignRow* b) {
        return Before(key(a), key(b), m_nSortDirection);
    });
}

void CDlgMaterialAssign::Assign(int index, const CRenderMaterialProperty& chosen)
{
    tagMaterialAssignRow& row = *m_shown[std::size_t(index)];
    // Choosing the material already there leaves changed as it was. The path is compared too,
    // since two catalogue items can have equal values.
    if (!row.material->IsDifferent(chosen) && row.material->itemPath == chosen.itemPath) return;
    row.material = std::make_unique<CRenderMaterialProperty>(chosen);
    // A new image object rather than a write into the old one, which other rows of the same
    // material still share.
    row.thumbnail = std::make_shared<CImageBitmap>(CatalogueThumbnail(chosen.itemPath));
    row.name = chosen.name;
    row.changed = 1;
}

// ---- the replacement list --------------------------------------------------------------------------------

BOOL CMaterialReplaceDialog::OnInitDialog()
{
    CMaterialListDialog::OnInitDialog();
    for (int id : {kGroups, kShells, 4001}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetWindowText("質感置換");
    CDisplayList* list = m_pOwner ? m_pOwner->GetDisplayList() : nullptr;
    CRenderMaterialPropertyList* materials = m_pOwner ? m_pOwner->GetMaterialList() : nullptr;
    if (list && materials)
        ForEachShell(*list, [&](const CBody&, const CShell* shell, const CLoop* loop) {
            // Skips the calls for bodies, and loops without a material: this list is made from
            // shells alone.
            if (!shell || !loop || loop->materialNumber == -1) return;
            const CRenderMaterialProperty* material = materials->FindMaterial(loop->materialNumber);
            if (!material) return;
            // One row per distinct material, by value and not by number: if loops use 4, 7 and 4,
            // there are two rows, or one if 4 and 7 do not differ.
            for (const auto& row : m_rows)
                if (!row->current->IsDifferent(*material)) return;
            auto row = std::make_unique<tagMaterialChangeRow>();
            row->current = std::make_unique<CRenderMaterialProperty>(*material);
            row->replacement = std::make_unique<CRenderMaterialProperty>(*material);
            // Both cells share one image until a replacement is chosen, so a late render fills
            // both at once.
            row->before = row->after = Thumbnails().Of(material);
            m_rows.push_back(std::move(row));
        });
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row) m_shown.push_back(row->get());
    FillList();
    return TRUE;
}

std::vector<CMaterialListDialog::Column> CMaterialReplaceDialog::Columns() const
{
    return {{"変更前の質感", 0}, {"質感名称", 102}, {"変更後の質感", 0}, {"質感名称", 120}};
}

std::vector<ThumbnailRowCell> CMaterialReplaceDialog::CellsOf(int index) const
{
    const tagMaterialChangeRow& row = *m_shown[std::size_t(index)];
    return {{CString(), row.before.get()}, {row.current->name, nullptr}, {CString(), row.after.get()}, {row.replacement->name, nullptr}};
}

void CMaterialReplaceDialog::SortBy(int column)
{
    if (column > 3) return;
    // Ordered by the catalogue paths, not by the names shown: columns 0 and 1 use the current
    // material's path, 2 and 3 the replacement's.
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](const tagMaterialChangeRow* a, const tagMaterialChangeRow* b) {
        return column < 2 ? Before(a->current->itemPath, b->current->itemPath, m_nSortDirection)
                          : Before(a->replacement->itemPath, b->replacement->itemPath, m_nSortDirection);
    });
}

void CMaterialReplaceDialog::Assign(int index, const CRenderMaterialProperty& chosen)
{
    tagMaterialChangeRow& row = *m_shown[std::size_t(index)];
    if (!row.replacement->IsDifferent(chosen) && row.replacement->itemPath == chosen.itemPath) return;
    row.replacement = std::make_unique<CRenderMaterialProperty>(chosen);
    // Only the after cell gets a new image; before keeps the one it shared with it.
    row.after = std::make_shared<CImageBitmap>(CatalogueThumbnail(chosen.itemPath));
    row.changed = 1;
}

// Finds the row by the material's values and returns a copy of its replacement. A row left
// unchanged gives nullopt, just like a material that has no row.
std::optional<CRenderMaterialProperty> CMaterialReplaceDialog::FindReplacement(const CRenderMaterialProperty& material) const
{
    for (const auto& row : m_rows)
        if (row->changed && !row->current->IsDifferent(material)) return *row->replacement;
    return std::nullopt;
}
