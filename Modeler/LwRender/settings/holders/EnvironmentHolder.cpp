/*
 * Hosts the environment sheet in a modeless window sized to its dialog template. OK and the close
 * box both end in OnClose, whose DestroyWindow leads to PostNcDestroy, where the owner is told and
 * the holder frees itself.
 */
#include "LwRender/settings/EnvironmentHolder.h"

#include "LwRender/settings/RenderSettingsTarget.h"

BEGIN_MESSAGE_MAP(CRenderEnvironmentHolder, CRenderSettingsHolder)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CRenderEnvironmentHolder::CRenderEnvironmentHolder() : CRenderSettingsHolder(1467) {}

BOOL CRenderEnvironmentHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1467, pParent);
}

BOOL CRenderEnvironmentHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    m_sheet.m_pOwner = m_pOwner;
    CWnd* place = GetDlgItem(6002);
    m_sheet.Create(place);
    m_sheet.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_sheet.ShowWindow(SW_SHOW);
    GetWindowRect(&m_rcFull);
    ScreenToClient(&m_rcFull);
    // Shifts the rectangle to start at (0,0), so right and bottom become the window's full width
    // and height: (-8,-31,408,309) turns into (0,0,416,340).
    m_rcFull.OffsetRect(m_rcFull.left < 0 ? -m_rcFull.left : 0, m_rcFull.top < 0 ? -m_rcFull.top : 0);
    m_nMode = 0;
    m_sheet.Exchange(FALSE);
    m_sheet.ShowWindow(SW_SHOW);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, m_rcFull.right, m_rcFull.bottom, SWP_NOZORDER);
    return TRUE;
}

void CRenderEnvironmentHolder::UpdateSheet()
{
    m_sheet.UpdateWindow();
}

void CRenderEnvironmentHolder::RepaintSheetPreview()
{
    m_sheet.RepaintPreview(TRUE);
}

void CRenderEnvironmentHolder::SetMode(int compact)
{
    if (compact == m_nMode || compact) return;
    m_nMode = 0;
    m_sheet.Exchange(FALSE);
    m_sheet.ShowWindow(SW_SHOW);
}

void CRenderEnvironmentHolder::OnOK()
{
    // When the sheet's data is refused, nothing is applied and the window stays open.
    if (!m_sheet.UpdateData(TRUE)) return;
    if (m_pOwner) m_pOwner->Apply();
    CDialog::OnOK();
    // Must come last: destroying the window deletes this object, so no member may be touched
    // afterwards.
    OnClose();
}

void CRenderEnvironmentHolder::OnClose()
{
    if (m_pOwner) m_pOwner->HideGuides();
    DestroyWindow();
}

void CRenderEnvironmentHolder::PostNcDestroy()
{
    // Kept in a local so that the notice below does not depend on what the base leaves in
    // m_pOwner.
    IRenderSettingsTarget* owner = m_pOwner;
    CRenderSettingsHolder::PostNcDestroy();
    if (owner) owner->OnHolderClosed();
    delete this;
}
