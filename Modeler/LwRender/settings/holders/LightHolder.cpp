/*
 * Shows the light sheet in a big and a small form within one modeless window. The twin base makes
 * and switches the two, and the refresh calls here go to the one on display, doing nothing until
 * it has a window.
 */
#include "LwRender/settings/LightHolder.h"

#include "LwRender/settings/RenderSettingsTarget.h"

CRenderLightHolder::CRenderLightHolder() : CRenderTwinHolder(1453, 6010) {}

// Call before Create, since opening the dialog already exchanges both sheets.
void CRenderLightHolder::SetCommand(ILightSetupTarget* command)
{
    m_pOwner = command;
    m_sheet.SetOwner(command);
    m_small.SetOwner(command);
}

BOOL CRenderLightHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1453, pParent);
}

void CRenderLightHolder::CreatePage(CPropertyPage& page, CWnd* place)
{
    static_cast<CRenderLightSheet&>(page).Create(place);
}

void CRenderLightHolder::ExchangePage(CPropertyPage& page, BOOL save)
{
    auto& sheet = static_cast<CRenderLightSheet&>(page);
    sheet.Exchange(save);
    sheet.ShowPanel();
}

BOOL CRenderLightHolder::OnInitDialog()
{
    SetWindowText("光源詳細設定");
    return CRenderTwinHolder::OnInitDialog();
}

CRenderLightSheet& CRenderLightHolder::Shown()
{
    if (IsCollapsed()) return m_small;
    return m_sheet;
}

void CRenderLightHolder::UpdateFromLight(BOOL save)
{
    CRenderLightSheet& shown = Shown();
    // A store is skipped while collapsed, so this call takes no values from the small sheet;
    // loading into it still works.
    if (!m_hWnd || !shown.m_hWnd || (save && IsCollapsed())) return;
    ExchangePage(shown, save);
}

void CRenderLightHolder::ClearPreview()
{
    if (Shown().m_hWnd) Shown().RepaintPreview(TRUE);
}

void CRenderLightHolder::RefreshList()
{
    if (Shown().m_hWnd) Shown().RefreshList();
}

void CRenderLightHolder::PostNcDestroy()
{
    CRenderTwinHolder::PostNcDestroy();
    delete this;
}
