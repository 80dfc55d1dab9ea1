// The plane of the profile handed to the 3D model (template 1359): one radio group, XY, YZ or XZ.
#pragma once

#include "Dialog.h"

class CDlg2DProfileOption : public CDialog {
public:
    explicit CDlg2DProfileOption(CWnd* pParent = nullptr);

    // The modal result; on IDOK the choice is the index of the checked button.
    int Run(int titleId, int& choice);

    int m_nTitleId = 0;
    int m_nChoice = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
