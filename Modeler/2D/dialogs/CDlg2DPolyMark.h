// CDlg2DPolyMark: the point mark settings: the symbol, its size and whether a leader goes with it, with
// the "PoliMark" section's recall and register. OK and register stay off while the size is not above 0.
#pragma once

#include "Dialog.h"

class CDlg2DPolyMark : public CDialog {
public:
    CDlg2DPolyMark();

    // Runs over the live point mark settings; on IDOK they take the dialog's values.
    int EditCurrentSettings();

    int m_nMarkKind = 0;
    double m_dMarkSize = 8.0;
    int m_bMarkLeader = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void Refresh();
    void EnableConfirmation();
    void OnKind(UINT nId);
    void OnSize();
    void OnLeader();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()

    bool m_bRefreshing = false;
};
