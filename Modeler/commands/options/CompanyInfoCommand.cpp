#include "CompanyInfoCommand.h"

#include "framework/CommandManager.h"
#include "DlgCompanyInfoSetup.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"

int CCompanyInfoCommand::OnCommand()
{
    CSystemSettings& s = g_cSystemSettings;
    CDlgCompanyInfoSetup dialog;
    dialog.m_strCompany = s.m_strCompanyName;
    dialog.m_strAddress = s.m_strCompanyAddress;
    dialog.m_strTel = s.m_strCompanyTel;
    dialog.m_strFax = s.m_strCompanyFax;
    dialog.m_strNote1 = s.m_strCompanyNote1;
    dialog.m_strNote2 = s.m_strCompanyNote2;
    ShowPrompt(20843);
    if (dialog.DoModal() == IDOK) {
        s.m_strCompanyName = dialog.m_strCompany;
        s.m_strCompanyAddress = dialog.m_strAddress;
        s.m_strCompanyTel = dialog.m_strTel;
        s.m_strCompanyFax = dialog.m_strFax;
        s.m_strCompanyNote1 = dialog.m_strNote1;
        s.m_strCompanyNote2 = dialog.m_strNote2;
        s.SaveCompanyInfo();
    }
    CCommandManager::EndCommand();
    return 0;
}
