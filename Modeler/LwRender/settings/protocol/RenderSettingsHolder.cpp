/*
 * Closes the settings window by one route: confirming first has the owner apply, cancelling does
 * not, and both send WM_CLOSE. OnClose then hides the guides, destroys the window and tells the
 * owner, in that order.
 */
#include "LwRender/settings/RenderSettingsHolder.h"

#include "LwRender/settings/RenderSettingsTarget.h"

BEGIN_MESSAGE_MAP(CRenderSettingsHolder, CDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

void CRenderSettingsHolder::ConfirmAndClose()
{
    if (m_pOwner) m_pOwner->Apply();
    CDialog::OnOK();
    SendMessage(WM_CLOSE);
}

void CRenderSettingsHolder::CancelAndClose()
{
    CDialog::OnCancel();
    SendMessage(WM_CLOSE);
}

BOOL CRenderSettingsHolder::Create(CWnd*)
{
    return TRUE;
}

void CRenderSettingsHolder::UpdateSheet() {}
void CRenderSettingsHolder::RepaintSheetPreview() {}

void CRenderSettingsHolder::OnClose()
{
    // Copied so that no member is read after DestroyWindow.
    IRenderSettingsTarget* owner = m_pOwner;
    if (owner) TakeGuidesOff(*owner);
    DestroyWindow();
    if (owner) owner->OnHolderClosed();
}

void CRenderSettingsHolder::TakeGuidesOff(IRenderSettingsTarget& owner)
{
    owner.HideGuides();
}
