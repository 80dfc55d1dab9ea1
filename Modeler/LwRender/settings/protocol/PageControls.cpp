/*
 * Finds tabs and combo entries by the number stored with them instead of by position, so callers
 * need not know the order. The other helpers place child windows, round values through their
 * displayed text and carry a child's failed check up to its page.
 */
#include "PageControls.h"

#include "DataExchange.h"

#include <cstdio>
#include <cstdlib>

CRect PlaceOf(CWnd* dialog, int id)
{
    CRect place;
    dialog->GetDlgItem(id)->GetWindowRect(&place);
    dialog->ScreenToClient(&place);
    return place;
}

void InsertTab(CTabCtrl& tabs, int index, const char* text, int value)
{
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    item.lParam = value;
    tabs.InsertItem(index, &item);
}

int SelectedValue(CTabCtrl& tabs)
{
    TCITEM read;
    read.mask = TCIF_PARAM;
    // With no tab selected the index is -1 and the read fails.
    if (!tabs.GetItem(tabs.GetCurSel(), &read)) return -1;
    return int(read.lParam);
}

void SelectValue(CTabCtrl& tabs, int value)
{
    int chosen = -1;
    for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
        TCITEM read;
        read.mask = TCIF_PARAM;
        tabs.GetItem(tab, &read);
        if (int(read.lParam) == value) {
            chosen = tab;
            break;
        }
    }
    tabs.SetCurSel(chosen);
}

void SelectData(CComboBox& combo, int value)
{
    // Clearing first leaves nothing selected when no entry matches; among duplicates the last row
    // wins.
    combo.SetCurSel(-1);
    for (int row = 0; row < combo.GetCount(); ++row)
        if (int(combo.GetItemData(row)) == value) combo.SetCurSel(row);
}

int SelectedData(CComboBox& combo)
{
    const int row = combo.GetCurSel();
    return row < 0 ? -1 : int(combo.GetItemData(row));
}

double ShownRounded(double value)
{
    char text[64];
    // Going through text gives the number the box shows: 1.23456 becomes 1.235.
    std::snprintf(text, sizeof text, "%.3lf", value);
    return std::atof(text);
}

void ShowFixed(CDialog& page, int id, double value)
{
    page.SetDlgItemText(id, FormatString("%.3f", value).c_str());
}

void CheckChildData(CDataExchange* pDX, CDialog* child)
{
    if (!pDX->m_bSaveAndValidate || !child || !child->m_hWnd || child->UpdateData(TRUE)) return;
    // The focus stays on the child's field.
    pDX->m_idLastControl = 0;
    // Fail() leaves by an exception in MFC, so the control id has to be cleared before it.
    pDX->Fail();
}
