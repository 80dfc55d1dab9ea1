// CDlgHoleTable: the hole table of the multi-hole command: three kinds (plain, counterbored, countersunk), each
// with its own row, the shown kind chosen in combo 5255. A row: size (edit 5253), depth (5254), through (check
// 5251), tip (check 5252) and tip angle (combo 5256: 90 or 120 degrees), and the kind's extra diameter (4101)
// and depth or opening angle (4102). OK needs a row that describes a hole that can be made.
#pragma once

#include "Dialog.h"

struct HoleTableRow {
    double size = 60.6;
    double depth = 60.6;
    int bore = 0;
    int tip = 0;
    int tipAngle = 1;   // 0 for 90 degrees, 1 for 120
    double ext1 = 0.0;
    double ext2 = 0.0;
};

class CDlgHoleTable : public CDialog {
public:
    explicit CDlgHoleTable(CWnd* pParent = nullptr);

    HoleTableRow m_rows[3];
    int m_nKind = 0;

    // Whether the row of the kind describes a hole that can be made.
    static bool IsRowValid(int kind, const HoleTableRow& row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnKindChange();
    void OnChangeEdit(UINT nID);
    void OnBore();
    void OnTip();
    void OnTipAngle();
    void ShowKind();
    void UpdateControls();
    HoleTableRow* Current();

    bool m_bUpdating = false;

    DECLARE_MESSAGE_MAP()
};
