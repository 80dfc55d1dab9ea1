// CDlgLoopNet: the loop-net analysis's divide number (edit 4101, 1 to 20: OK only then) and display mode
// (radios 4401 and 4402 for 0 and 1). The owner sets the members, runs it and reads them on IDOK.
#pragma once

#include "Dialog.h"

class CDlgLoopNet : public CDialog {
public:
    explicit CDlgLoopNet(CWnd* pParent = nullptr);

    int m_nDivide = 10;
    int m_nMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeDivide();
    void OnMode(UINT nID);
    void CheckOk();

    DECLARE_MESSAGE_MAP()
};
