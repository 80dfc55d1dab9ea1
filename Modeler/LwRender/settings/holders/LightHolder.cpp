#include "LightHolder.h"

#include "LightSetupCommand.h"

CRenderLightHolder::CRenderLightHolder() : CRenderSettingsHolder(1453) {}

void CRenderLightHolder::SetCommand(CLightSetupCommand* command)
{
    m_pOwner = command;
    m_sheet.SetOwner(command);
}

BOOL CRenderLightHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1453, pParent);
}

BOOL CRenderLightHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    SetWindowText("光源詳細設定");
    m_sheet.Create(GetDlgItem(6010));
    m_sheet.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    m_sheet.Exchange(FALSE);
    m_sheet.ShowPanel();
    m_sheet.ShowWindow(SW_SHOW);
    return TRUE;
}

void CRenderLightHolder::UpdateFromLight(BOOL save)
{
    if (!m_hWnd || !m_sheet.m_hWnd) return;
    m_sheet.Exchange(save);
    m_sheet.ShowPanel();
}

void CRenderLightHolder::ClearPreview()
{
    if (m_sheet.m_hWnd) m_sheet.RepaintPreview(TRUE);
}

void CRenderLightHolder::RefreshList()
{
    if (m_sheet.m_hWnd) m_sheet.RefreshList();
}

void CRenderLightHolder::PostNcDestroy()
{
    CRenderSettingsHolder::PostNcDestroy();
    delete this;
}
