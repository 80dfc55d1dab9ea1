// CDlgOffsetCurve: the distance of an offset curve (4101, shown in the display unit) and the direction it is offset
// along (4102-4104, as typed). OK needs a distance above zero and a direction.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgOffsetCurve : public CDialog {
public:
    explicit CDlgOffsetCurve(CWnd* pParent = nullptr);

    // Runs the panel on the distance (millimetres) and the direction; OK gives them back.
    INT_PTR DoModalWith(double& distance, double vector[3]);

    double m_dDistance = 0.0;
    double m_vector[3] = {0.0, 0.0, 1.0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue(UINT nID);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
