/*
 * Makes a unit's number its index in the list, and passes sizes through FormatSize and ParseSize
 * between pixels and edit text.
 */
#include "SizeFields.h"

#include "SizeUnits.h"

void FillUnitList(CComboBox& list, int& unit, BOOL pixelOnly)
{
    list.ResetContent();
    // The order of adding sets the numbering: ﾋﾟｸｾﾙ is 0, ﾐﾘ 1, ｲﾝﾁ 2.
    list.AddString("ﾋﾟｸｾﾙ");
    if (pixelOnly) {
        unit = 0;
    } else {
        list.AddString("ﾐﾘ");
        list.AddString("ｲﾝﾁ");
    }
    list.SetCurSel(unit);
    list.EnableWindow(!pixelOnly);
}

int ChosenUnit(const CComboBox& list)
{
    const int chosen = list.GetCurSel();
    return chosen == CB_ERR ? 0 : chosen;
}

void ShowSize(CDialog& dialog, int editId, int pixels, int unit, int quality)
{
    dialog.SetDlgItemText(editId, FormatSize(pixels, unit, quality).c_str());
}

int ReadSize(const CDialog& dialog, int editId, int unit, int quality)
{
    CString text;
    dialog.GetDlgItemText(editId, text);
    return ParseSize(text, unit, quality);
}
