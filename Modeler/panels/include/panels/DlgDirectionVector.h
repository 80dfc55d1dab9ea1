// CDlgDirectionVector: a direction by its X, Y and Z parts (edits 5437, 5438, 5439; not converted);
// OK needs a part that is not 0. The owner sets the members, runs it and reads them on IDOK.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgDirectionVector : public CDialog {
public:
    explicit CDlgDirectionVector(CWnd* pParent = nullptr);

    CEdit m_editX;
    CEdit m_editY;
    CEdit m_editZ;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 1.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeX();
    void OnChangeY();
    void OnChangeZ();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
