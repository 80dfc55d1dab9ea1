// CDlgPartPlaceOptions (1550): the value a placement measured, asked about before it is used: 4001 and 4002 its
// two lines, the warning line 4003 (in red) only when asked for; OK takes the value, 4201 ends the panel with
// IDMEASUREAGAIN to measure again, Cancel drops it.
#pragma once

#include "Dialog.h"

constexpr int IDMEASUREAGAIN = 4;

class CDlgPartPlaceOptions : public CDialog {
public:
    CDlgPartPlaceOptions(const CString& first, const CString& second, int warning, CWnd* parent = nullptr);

    CString m_strFirst;
    CString m_strSecond;
    int m_bWarning = 0;

protected:
    BOOL OnInitDialog() override;
    void OnMeasureAgain() { EndDialog(IDMEASUREAGAIN); }

    DECLARE_MESSAGE_MAP()
};
