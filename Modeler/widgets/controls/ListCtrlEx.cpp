/*
 * Fills, draws and handles clicks in a report list whose rows carry a state image. SetCell gives a
 * row its texts and state image, OnLButtonDown turns a press on that image into a message to the
 * parent, and DrawItem paints a row from what the control has stored. Nothing is kept in the class
 * itself, so a change made through the list control's own calls is drawn the same way.
 */
#include "widgets/ListCtrlEx.h"

#include "Gdi.h"
#include "ImageList.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CListCtrlEx, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

int CListCtrlEx::SetCell(int item, int subItem, const char* text, int image)
{
    int row = item;
    if (subItem == 0) {
        // The list may place the row elsewhere than asked, for example when it sorts, so the
        // returned index is used from here on and handed back to the caller.
        row = image == -1 ? InsertItem(item, text) : InsertItem(item, text, image);
        if (row < 0) return row;
    }
    LVITEM cell{};
    cell.mask = LVIF_TEXT | LVIF_STATE | (image == -1 ? 0 : LVIF_IMAGE);
    cell.iItem = row;
    cell.iSubItem = subItem;
    cell.pszText = const_cast<char*>(text);
    cell.iImage = image;
    // State images count from 1 and sit in bits 12 to 15, so 1 is stored as 0x1000. DrawItem
    // shifts it back and subtracts 1 to reach picture 0 of the image list.
    cell.state = INDEXTOSTATEIMAGEMASK(1);
    cell.stateMask = LVIS_STATEIMAGEMASK;
    const BOOL set = SetItem(&cell);
    return subItem == 0 ? row : set;
}

void CListCtrlEx::OnLButtonDown(UINT, CPoint point)
{
    // A press left of a row's icon lies on its state image: the parent is told and the row stays as it is.
    const int row = HitTest(point);
    CRect icon;
    if (row >= 0 && GetItemRect(row, &icon, LVIR_ICON) && point.x < icon.left) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_LISTCTRL_CLICK, WPARAM(WORD(row)), MAKELPARAM(point.x, point.y));
        return;
    }
    // Passes the press on to the system list, which does the selecting.
    Default();
}

namespace {

constexpr int kColourColumn = 1;
constexpr int kTextMargin = 2;

// The text cut to the width: as many leading characters as fit, followed by "...".
CString FittedText(CDC& dc, const CString& text, int width, bool* shortened)
{
    *shortened = dc.GetTextExtent(text).cx > width;
    if (!*shortened) return text;
    // Tries ever shorter beginnings of the text. A byte of the form 10xxxxxx continues a UTF-8
    // character, and cutting in front of it would split that character: a text of two three-byte
    // characters is tried at 3 bytes and then at 0. If nothing fits, the dots are returned alone.
    for (std::size_t end = text.size(); end-- > 0;) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;   // inside a character
        const CString fitted = CString(text.substr(0, end)) + "...";
        if (dc.GetTextExtent(fitted).cx <= width) return fitted;
    }
    return "...";
}

}  // namespace

void CListCtrlEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int row = int(lpDrawItemStruct->itemID);
    const CRect item(lpDrawItemStruct->rcItem);
    LVITEM read{};
    read.mask = LVIF_IMAGE | LVIF_STATE;
    read.iItem = row;
    read.stateMask = 0xFFFFFFFF;
    GetItem(&read);

    const bool focused = CWnd::GetFocus() == this;
    // A selected row is highlighted only while the list has the focus, unless its style keeps the
    // selection visible; a drop target is highlighted in either case.
    const bool highlighted = ((read.state & LVIS_SELECTED) && (focused || (GetStyle() & LVS_SHOWSELALWAYS))) ||
                             (read.state & LVIS_DROPHILITED);
    CRect label;
    GetItemRect(row, &label, LVIR_LABEL);
    // Runs from the label to the row's right end, leaving the state image and icon out of the
    // fill.
    CRect labelArea(label.left, item.top, item.right, item.bottom);
    const COLORREF textColour = highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor();
    const COLORREF background = highlighted ? GetSysColor(COLOR_HIGHLIGHT) : GetTextBkColor();
    dc->FillSolidRect(labelArea, background);

    if (CImageList* states = GetImageList(LVSIL_STATE); states && (read.state & LVIS_STATEIMAGEMASK))
        states->Draw(dc, int((read.state & LVIS_STATEIMAGEMASK) >> 12) - 1, item.TopLeft(), ILD_TRANSPARENT);
    if (CImageList* smalls = GetImageList(LVSIL_SMALL); smalls && read.iImage >= 0) {
        CRect icon;
        GetItemRect(row, &icon, LVIR_ICON);
        const bool blended = (read.state & LVIS_CUT) || highlighted;
        smalls->Draw(dc, read.iImage, icon.TopLeft(), blended ? ILD_BLEND50 : ILD_TRANSPARENT);
    }

    CFont* oldFont = GetFont() ? dc->SelectObject(GetFont()) : nullptr;
    const COLORREF oldText = dc->SetTextColor(textColour);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const int textHeight = dc->GetTextExtent("Ag").cy;
    const int textTop = item.top + (item.Height() - textHeight) / 2;
    bool shortened = false;
    dc->TextOut(label.left + kTextMargin, textTop,
                FittedText(*dc, GetItemText(row, 0), label.Width() - 2 * kTextMargin, &shortened));

    // Cells are placed by adding up the widths from the row's left edge: widths of 100, 50 and 80
    // put columns 1 and 2 at 100 and 150.
    int left = item.left + GetColumnWidth(0);
    for (int column = 1; column < GetColumnCount(); ++column) {
        const int width = GetColumnWidth(column);
        const CRect cell(left, item.top, left + width, item.bottom);
        left += width;
        const CString text = GetItemText(row, column);
        if (column == kColourColumn) {
            // Read as hexadecimal, with red in the lowest byte: 000000FF is pure red. An empty
            // text reads as 0, which is black.
            dc->FillSolidRect(cell, COLORREF(std::strtoul(text.c_str(), nullptr, 16)));
            continue;
        }
        const CString shown = FittedText(*dc, text, width - 2 * kTextMargin, &shortened);
        LVCOLUMN format{};
        format.mask = LVCF_FMT;
        GetColumn(column, &format);
        const int textWidth = dc->GetTextExtent(shown).cx;
        int x = cell.left + kTextMargin;
        // Shortened text stays at the left whatever the column's format. Otherwise, in a cell 100
        // wide, a text of 40 starts at 58 when aligned right and at 30 when centred.
        if (!shortened && (format.fmt & LVCFMT_RIGHT)) x = cell.right - kTextMargin - textWidth;
        else if (!shortened && (format.fmt & LVCFMT_CENTER)) x = cell.left + (width - textWidth) / 2;
        dc->TextOut(x, textTop, shown);
    }
    if ((read.state & LVIS_FOCUSED) && focused) dc->DrawFocusRect(&labelArea);
    // The device context is the caller's, so its mode, colour and font are put back.
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
    if (oldFont) dc->SelectObject(oldFont);
}
