// What the 2D settings sheets add around their pages: the initial-value group "初期値" (4001) with its recall
// (5141) and register (5142) buttons in 9-point "ＭＳ Ｐ ゴシック", the placement by the 2D settings, the caption
// up to its line feed, the OK and Cancel texts (strings 20203, 20204), and the button row: OK and Cancel (and a
// reference button, the Help button 9 renamed) at the bottom left, the group at the bottom right.
#pragma once

#include "Controls.h"
#include "Gdi.h"

class CPropertySheet;

class C2DSheetFrame {
public:
    // After the sheet's window is made.
    void Create(CPropertySheet& sheet);
    void Layout(CPropertySheet& sheet, UINT captionId, const char* referenceText = nullptr);

private:
    CFont m_font;
    CButton m_recall;
    CButton m_register;
    CButton m_group;
};
