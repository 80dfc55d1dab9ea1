/*
 * Hosts a single tree sheet, with no small form, in a modeless window. SetCommand comes before
 * Create, because OnInitDialog loads the sheet at once.
 */
#include "LwRender/settings/TreeHolder.h"

#include "LwRender/settings/RenderSettingsTarget.h"

CRenderTreeHolder::CRenderTreeHolder() : CRenderSettingsHolder(1529) {}

void CRenderTreeHolder::SetCommand(ITreePlacementTarget* command)
{
    m_pOwner = command;
    m_sheet.SetOwner(command);
}

BOOL CRenderTreeHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1529, pParent);
}

BOOL CRenderTreeHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    m_sheet.Create(GetDlgItem(8217));
    m_sheet.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    // Loaded while not yet shown by this code, so the sheet appears with its values in place.
    m_sheet.Exchange(FALSE);
    m_sheet.ShowWindow(SW_SHOW);
    return TRUE;
}

void CRenderTreeHolder::UpdateFromTree(BOOL save)
{
    // Makes calls before the window opens, or after it is gone, harmless no-ops.
    if (!m_hWnd || !m_sheet.m_hWnd) return;
    m_sheet.Exchange(save);
    m_sheet.ShowPanel();
}

void CRenderTreeHolder::RedrawPreview()
{
    if (m_sheet.m_hWnd) m_sheet.RepaintPreview(TRUE);
}

void CRenderTreeHolder::RefreshList()
{
    if (m_sheet.m_hWnd) m_sheet.RefreshList();
}

void CRenderTreeHolder::PostNcDestroy()
{
    CRenderSettingsHolder::PostNcDestroy();
    delete this;
}
