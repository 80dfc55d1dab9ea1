// CTextSetupDlg: the text dialog (template 131): a frame's text, its lines separated by line feeds
// (carriage return and line feed in the edit box), and its layout record as three radio groups.
#pragma once

#include "AfxString.h"
#include "Dialog.h"
#include "SetupRecords.h"

class CTextSetupDlg : public CDialog {
public:
    explicit CTextSetupDlg(CWnd* pParentWnd = nullptr);

    CString m_strText;
    tagTextSetup m_setup = {0, 0, 0};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
