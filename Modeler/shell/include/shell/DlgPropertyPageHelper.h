// CDlgPropertyPageHelper: the details of the view mode page's tessellation: the mode code (radios 4401,
// 4402, 4403 for 1, 2 and 4), the count (edit 5222) and the length (edit 5561, "%.2f" in the display unit
// while the panel runs). OK only with 2 <= count <= 20 and length >= 0.01.
#pragma once

#include "Dialog.h"

class CDlgPropertyPageHelper : public CDialog {
public:
    explicit CDlgPropertyPageHelper(CWnd* pParent = nullptr);

    // The length in the display unit while the panel runs, in millimetres before and after.
    INT_PTR DoModalWith();

    int m_nMode = 1;
    int m_nCount = 10;
    double m_dLength = 1.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeCount();
    void OnChangeLength();
    void OnMode(UINT nID);
    void CheckOk();

    DECLARE_MESSAGE_MAP()
};

// The same panel under the name its page knows it by.
using CDlgTessellation = CDlgPropertyPageHelper;
