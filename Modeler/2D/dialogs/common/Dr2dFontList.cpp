/*
 * Fills a font list with the stone form's faces; when no entry begins with the wanted face, the
 * list is left without a selection.
 */
#include "2D/Dr2dFontList.h"

#include "Controls.h"
#include "panels/SheetStoneForm.h"

// The stone form's lists offer the same faces.
std::vector<CString> Dr2dFontFaces(bool shiftJisOnly)
{
    return StoneFormFontFaces(shiftJisOnly);
}

void FillDr2dFontList(CComboBox& list, bool shiftJisOnly, const CString& face)
{
    list.ResetContent();
    for (const CString& name : Dr2dFontFaces(shiftJisOnly)) list.AddString(name.c_str());
    list.SetCurSel(list.FindString(-1, face.c_str()));
}
