// What the generated sheets share: the date of the title line and the first free file name in a folder.
#pragma once

#include "AfxString.h"

// The Japanese era date of the title line: "令和%.2d年%.2d月%.2d日" from 1 May 2019, "平成%.2d年%.2d月%.2d日" before.
CString SheetDateText(int year, int month, int day);
// The local date as SheetDateText writes it.
CString TodaySheetDateText();

// The property name made fit for a file name: path separators, the characters Windows refuses and control
// characters become "_".
CString SafeFileNamePart(const CString& name);
// folder + "<name>_<kind>_%02d.qdw" for n = 1, 2, ...: the first path at which no file exists.
CString FirstFreeSheetPath(const CString& folder, const CString& name, const char* kind);
