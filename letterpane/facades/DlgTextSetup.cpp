#include "DlgTextSetup.h"

#include "FacadeRun.h"
#include "TextSetupDlg.h"

#include <utility>

CDlgTextSetup::~CDlgTextSetup() = default;

void CDlgTextSetup::SetText(CString text)
{
    m_strText = std::move(text);
}

CString CDlgTextSetup::GetText() const
{
    return m_strText;
}

void CDlgTextSetup::SetData(const tagTextSetup* setup)
{
    m_setup = *setup;
}

void CDlgTextSetup::GetData(tagTextSetup* setup) const
{
    *setup = m_setup;
}

int CDlgTextSetup::DoModal()
{
    CTextSetupDlg dialog;
    dialog.m_strText = m_strText;
    dialog.m_setup = m_setup;
    if (RunLetterpaneDialog(dialog) != IDOK) return IDCANCEL;
    m_strText = dialog.m_strText;
    m_setup = dialog.m_setup;
    return IDOK;
}
