// CSheetStoneForm: the stone-form settings of the parts table and the processing drawings in three pages:
// number formats and page numbers, the table's columns and balloons, the detail text and dimensions. The pages
// change the sheet's record at once; OK stays off while a page's values are out of range.
#pragma once

#include "PropertySheet.h"
#include "stone/StoneSettings.h"

#include <functional>
#include <memory>

// The drawings' dimension style sheet over a stone-form style, opened by button 4201 of the third page (its
// parent): IDOK when the style took the sheet's values. The drawing side sets it at start-up; while it is
// unset the button is off.
extern std::function<int(CStoneDimStyle& style, CWnd* parent)> g_stoneFormDimensionSheet;

// Copies the fields the stone-form sheet edits.
void CopyStoneForm(const CStoneSettings& from, CStoneSettings& to);

class CSheetStoneForm : public CPropertySheet {
public:
    CSheetStoneForm(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CSheetStoneForm() override;

    // IDOK or IDCANCEL.
    int RunModal();
    // "切" and "才" swapped by nSaisuu in the captions of columns 5, 7 and 10, on page 2 when it is made.
    void ApplyVolumeUnit();

    CStoneSettings m_form;   // the record

private:
    std::unique_ptr<CPropertyPage> m_pages[3];
};

// Every "切" of the text becomes "才" when saisuu is set; every "才" becomes "切" when it is not.
CString WithVolumeWord(CString text, int saisuu);

// The font faces for the lists: TrueType families (Japanese ones only when asked), no vertical "@" forms, each
// once, then the system's stroke font.
std::vector<CString> StoneFormFontFaces(bool japaneseOnly);
