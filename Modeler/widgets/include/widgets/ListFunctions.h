// Two helpers of report-style list controls.
#pragma once

#include "Controls.h"

// Inserts a column twice as wide as its heading's text in the list's font; the column's index, -1 on failure.
int ListInsertColumn(CListCtrl& list, int column, const char* heading, int format = LVCFMT_LEFT);
// Sets a cell's text, and its small image unless image is -1. Sub-item 0 inserts the row (its index is
// returned, -1 on failure); another sub-item changes the existing row (nonzero on success).
int ListSetItem(CListCtrl& list, int row, int subItem, const char* text, int image = -1);
