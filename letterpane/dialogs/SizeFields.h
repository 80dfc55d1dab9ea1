// What the dialogs that show sizes share: the unit list, and size edits that show pixels in the
// unit and read typed values back as pixels (SizeUnits.h).
#pragma once

#include "Controls.h"
#include "Dialog.h"

// Fills the list with "ﾋﾟｸｾﾙ", "ﾐﾘ" and "ｲﾝﾁ" (units 0 to 2) and selects the unit; a unit the list
// does not offer (shaku, 3) selects nothing. With pixelOnly the list holds "ﾋﾟｸｾﾙ" alone, the unit
// becomes 0 and the list is disabled.
void FillUnitList(CComboBox& list, int& unit, BOOL pixelOnly);
// The unit of the chosen entry; 0 when none is chosen.
int ChosenUnit(const CComboBox& list);

// Shows the size in the edit, which tells its change as typing does.
void ShowSize(CDialog& dialog, int editId, int pixels, int unit, int quality);
// The pixels the edit's text stands for.
int ReadSize(const CDialog& dialog, int editId, int unit, int quality);

// Size edits take at most this many characters.
constexpr int kSizeEditLimit = 12;
