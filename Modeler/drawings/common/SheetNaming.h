// The names and dates of generated sheets: the first free file name of a run of sheets in a folder, a property
// name made safe as part of a file name, and the era date of the title line.
#pragma once

#include "AfxString.h"

// The Japanese era date of the title line: "令和%.2d年%.2d月%.2d日" from 1 May 2019, "平成%.2d年%.2d月%.2d日" before.
CString SheetDateText(int year, int month, int day);
// The local date as SheetDateText writes it.
CString TodaySheetDateText();

// The name with "/", "\", ":", "*", "?", '"', "<", ">", "|" and control characters each replaced by "_", so that
// it names a file in the folder and nowhere else.
CString SafeFileNamePart(const CString& name);
// The first path folder + "<name>_<kind>_%02d.qdw" for n = 1, 2, ... under which no file exists; the name made
// safe first. The folder ends with a separator or is empty.
CString FirstFreeSheetPath(const CString& folder, const CString& name, const char* kind);
