#include "panels/ImageComboBox.h"

#include "Gdi.h"

IMPLEMENT_DYNAMIC(CImageComboBox, CComboBox)

namespace {
// Entries from this index on are not drawn.
constexpr int kDrawnEntries = 256;
}  // namespace

BOOL CImageComboBox::SetImageSize(int width, int height, COLORREF background)
{
    m_images.DeleteImageList();
    if (!m_images.Create(width, height, ILC_COLOR24 | ILC_MASK, 0, 1)) return FALSE;
    m_images.SetBkColor(background);
    m_imageWidth = width;
    m_imageHeight = height;
    return TRUE;
}

int CImageComboBox::AddItem(const char* text, CBitmap* bitmap, COLORREF mask)
{
    const int index = AddString(text);
    if (index >= 0 && bitmap && m_images.GetSafeHandle()) m_images.Add(bitmap, mask);
    return index;
}

void CImageComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = UINT(m_imageHeight + 4);
}

void CImageComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int index = int(lpDrawItemStruct->itemID);
    CString text;
    if (index >= 0) GetLBText(index, text);
    CRect inner(lpDrawItemStruct->rcItem);
    inner.DeflateRect(2, 2);
    dc->SetBkMode(TRANSPARENT);
    if (lpDrawItemStruct->itemState & ODS_COMBOBOXEDIT) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->TextOut(inner.left, inner.top, text);
        return;
    }
    if (index < 0 || index >= kDrawnEntries) return;
    const bool focus = (lpDrawItemStruct->itemAction & ODA_FOCUS) != 0;
    dc->FillSolidRect(lpDrawItemStruct->rcItem, GetSysColor(focus ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (m_images.GetSafeHandle() && index < m_images.GetImageCount())
        m_images.Draw(dc, index, POINT{inner.left, inner.top}, ILD_TRANSPARENT);
    dc->SetTextColor(GetSysColor(focus ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->TextOut(inner.left + m_imageWidth + 4, inner.top, text);
}
