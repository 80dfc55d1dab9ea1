// Face names for a writing direction against the installed font families.
#pragma once

#include "AfxString.h"

// "@" in front for vertical writing (1), none otherwise; "@ＭＳ 明朝" or "ＭＳ 明朝" when the
// family is not installed.
CString CheckFaceName(const char* faceName, int writing);
