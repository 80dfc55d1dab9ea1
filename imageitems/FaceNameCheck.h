// Face names for a writing direction against the installed font families.
#pragma once

#include "AfxString.h"
#include "SetupRecords.h"

// "@" in front for vertical writing (1), none otherwise; "@ＭＳ 明朝" or "ＭＳ 明朝" when the
// family is not installed.
CString CheckFaceName(const char* faceName, int writing);

// The face name stored into the font record, cut to the record's 31 bytes at a character boundary.
void StoreFaceName(LOGFONT& font, const char* faceName);

// The character cell of a frame's font from the sizes the user sees: vertical writing swaps them
// (height twice the width, width half the height, truncated).
void DeriveCharacterCell(tagFontSetup& font, int writing);
