// CCompanyInfoDlg: the company information dialog (template 134): the six strings of the company
// record in six edits. Nothing is limited or checked.
#pragma once

#include "Dialog.h"
#include "SetupRecords.h"

class CCompanyInfoDlg : public CDialog {
public:
    explicit CCompanyInfoDlg(CWnd* pParentWnd = nullptr);

    tagCampanyInfo m_info;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
