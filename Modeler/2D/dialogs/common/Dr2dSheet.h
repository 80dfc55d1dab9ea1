// CDr2dSheet: the frame of the 2D settings sheets. It is placed by the 2D dialog-position setting, takes
// its caption from the first line of its caption string, gives OK and Cancel the sheet texts (20203,
// 20204) and has neither Apply nor Help unless a sheet keeps them for jobs of its own.
#pragma once

#include "PropertySheet.h"

class CDr2dSheet : public CPropertySheet {
public:
    CDr2dSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, bool keepApplyAndHelp = false);

    BOOL OnInitDialog() override;

    UINT m_nIDCaption;
};

// The first line of a string (the name of a command's "name\ntooltip").
CString Dr2dFirstLine(UINT nId);
// A length as the 2D dialogs show it: "%.*f" with the display decimals.
CString Dr2dLengthText(double value);
