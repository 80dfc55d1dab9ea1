#include "DlgFramesizeSetup.h"

#include "FacadeRun.h"
#include "FramesizeSetupDlg.h"

CDlgFramesizeSetup::~CDlgFramesizeSetup() = default;

void CDlgFramesizeSetup::SetData(const tagFramesizeSetup* setup)
{
    m_setup = *setup;
}

void CDlgFramesizeSetup::GetData(tagFramesizeSetup* setup) const
{
    *setup = m_setup;
}

int CDlgFramesizeSetup::DoModal()
{
    CFramesizeSetupDlg dialog;
    dialog.m_setup = m_setup;
    dialog.m_nUnit = m_nUnit;
    dialog.m_nQuality = m_nQuality;
    dialog.m_bMouseUI = m_bMouseUI;
    dialog.m_bPixelOnly = m_bPixelOnly;
    if (RunLetterpaneDialog(dialog) != IDOK) return IDCANCEL;
    m_setup = dialog.m_setup;
    m_nUnit = dialog.m_nUnit;
    return IDOK;
}
