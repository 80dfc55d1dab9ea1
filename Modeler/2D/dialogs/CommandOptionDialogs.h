// The option dialogs of the 2D commands: the conditions under which overlapping entities count as the same,
// and how several entities are selected (the switchboard's selection method and window option).
#pragma once

#include "Dialog.h"

class CDlg2DOverlapOptions : public CDialog {
public:
    explicit CDlg2DOverlapOptions(CWnd* pParent = nullptr);

    // Flags: 1 the same layer, 2 the same line pattern, 4 the same width class. 1 on IDOK with the flags
    // rebuilt from the choices (other bits cleared); 0 leaves them.
    int Run(int titleId, int& flags);

    int m_nSameLayer = 0;
    int m_nSamePattern = 0;
    int m_nSameWidth = 0;
    int m_nTitleId = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDlg2DSelectMode : public CDialog {
public:
    explicit CDlg2DSelectMode(CWnd* pParent = nullptr);

    // With enabled 0 the choices are only shown; OK writes them all the same.
    int Run(int titleId, int enabled);

    int m_nTitleId = 0;
    int m_bEnabled = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
