// What the settings pages do with their tab controls and type lists: tabs that carry a value, combo
// entries that carry a type, the places their child windows take, and values as their boxes show them.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "TabCtrl.h"

class CDataExchange;

// The rectangle of the dialog's control in the dialog's client coordinates.
CRect PlaceOf(CWnd* dialog, int id);
void InsertTab(CTabCtrl& tabs, int index, const char* text, int value);
// The selected tab's value, or -1.
int SelectedValue(CTabCtrl& tabs);
// The tab of the value selected; none when no tab has it.
void SelectValue(CTabCtrl& tabs, int value);
// The combo's entry whose data is the value, or none.
void SelectData(CComboBox& combo, int value);
// The selected entry's data, or -1.
int SelectedData(CComboBox& combo);
// The value as the boxes show it: rounded to three decimals.
double ShownRounded(double value);
// The box shows the value with three decimals.
void ShowFixed(CDialog& page, int id, double value);
// Checking the page's data checks the child made inside it as well: a field of the child that does not check
// fails the page's exchange, the field told and focused by the child's own check.
void CheckChildData(CDataExchange* pDX, CDialog* child);
