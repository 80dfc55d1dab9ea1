// The names and dates of generated sheets: the first free file name of a run of sheets in a folder, a property
// name made safe as part of a file name, and the era date of the title line.
#pragma once

#include "AfxString.h"

// The name with "/", "\", ":", "*", "?", '"', "<", ">", "|" and control characters each replaced by "_", so that
// it names a file in the folder and nowhere else.
CString SafeFileStem(const CString& name);

// The first path folder + Format("%s_<kind>_%02d", stem, n) + ".qdw" for n = 1, 2, ... under which no file
// exists; the stem made safe first. The folder ends with a separator or is empty.
CString FirstFreeSheetPath(const CString& folder, const CString& stem, const char* kind);

// "平成%.2d年%.2d月%.2d日" up to 30 April 2019, "令和%.2d年%.2d月%.2d日" from 1 May 2019.
CString EraDateText(int year, int month, int day);
// The era date of today's local date.
CString TodayEraDateText();
