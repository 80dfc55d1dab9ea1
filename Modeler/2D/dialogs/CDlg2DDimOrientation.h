// CDlg2DDimOrientation: the direction of a multiple continuous dimension (template 1626): 0 horizontal, 1
// vertical, from the radio group at 4401; -1 (nothing checked) until the caller presets it.
#pragma once

#include "Dialog.h"

class CDlg2DDimOrientation : public CDialog {
public:
    explicit CDlg2DDimOrientation(CWnd* pParent = nullptr);

    int m_nOrientation = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
