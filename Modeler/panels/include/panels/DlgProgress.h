// CDlgProgress: the progress panel of a long operation (modeless): a message (edit 5355) and a bar
// (static 5354) filled in blue from the left to the fraction done within the present phase's range.
// Show disables the owner until Close. IsCancelled keeps the panel alive -- its own input and paints
// pass, everything else waits until it closes -- and answers whether Esc or Cancel was pressed. The
// first panel made registers itself as the program's progress panel until it is destroyed.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgProgress : public CDialog {
public:
    CDlgProgress();
    ~CDlgProgress() override;

    // On the owner, or the main window when none is given; 0 when it cannot be shown.
    int Show(CWnd* pOwner = nullptr);
    void SetText(const char* text);
    void SetProgress(double fraction);
    int IsCancelled();
    void Close();

    CEdit m_editMessage;
    CStatic m_staticBar;
    CString m_strText;
    int m_bCancel = 0;
    double m_dFraction = 0.0;
    double m_dRangeStart = 0.0;
    double m_dRangeEnd = 1.0;
    int m_bOwnerDisabled = 0;
    CWnd* m_pOwner = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    void OnOK() override {}
    void OnCancel() override { m_bCancel = 1; }

    DECLARE_MESSAGE_MAP()
};

// The program's progress panel, or null.
extern CDlgProgress* g_pDlgProgress;
