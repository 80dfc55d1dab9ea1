#include "DlgCompanyInfoSetup.h"

#include "CompanyInfoDlg.h"
#include "FacadeRun.h"

CDlgCompanyInfoSetup::~CDlgCompanyInfoSetup() = default;

void CDlgCompanyInfoSetup::SetData(const tagCampanyInfo* info)
{
    m_strCompany = info->strCompany;
    m_strAddress = info->strAddress;
    m_strTel = info->strTel;
    m_strFax = info->strFax;
    m_strNote1 = info->strNote1;
    m_strNote2 = info->strNote2;
}

void CDlgCompanyInfoSetup::GetData(tagCampanyInfo* info) const
{
    info->strCompany = m_strCompany;
    info->strAddress = m_strAddress;
    info->strTel = m_strTel;
    info->strFax = m_strFax;
    info->strNote1 = m_strNote1;
    info->strNote2 = m_strNote2;
}

int CDlgCompanyInfoSetup::DoModal()
{
    CCompanyInfoDlg dialog;
    GetData(&dialog.m_info);
    if (RunLetterpaneDialog(dialog) != IDOK) return IDCANCEL;
    SetData(&dialog.m_info);
    return IDOK;
}
