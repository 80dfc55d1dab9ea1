// CDlgCompanyInfoSetup: the facade of the company information dialog: the six company strings,
// which callers set and read directly. DoModal runs the dialog: 1 after OK, with the strings copied
// back; 2 otherwise, nothing changed.
#pragma once

#include "AfxString.h"
#include "SetupRecords.h"

class CDlgCompanyInfoSetup {
public:
    CDlgCompanyInfoSetup() = default;
    CDlgCompanyInfoSetup(const CDlgCompanyInfoSetup&) = default;
    CDlgCompanyInfoSetup& operator=(const CDlgCompanyInfoSetup&) = default;
    virtual ~CDlgCompanyInfoSetup();

    int DoModal();

    void SetData(const tagCampanyInfo* info);
    void GetData(tagCampanyInfo* info) const;

    CString m_strCompany;
    CString m_strAddress;
    CString m_strTel;
    CString m_strFax;
    CString m_strNote1;
    CString m_strNote2;
};
