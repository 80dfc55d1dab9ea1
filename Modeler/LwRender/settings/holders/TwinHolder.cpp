/*
 * Runs a window that stacks a big and a small page in the same place and shows one at a time.
 * Derived holders supply the pages and their create and exchange steps; opening builds and loads
 * both, and SetPageMode carries edits across and resizes the window.
 */
#include "LwRender/settings/TwinHolder.h"

namespace {

// The page's rectangle in its own client coordinates.
CRect OwnRect(CWnd& page)
{
    CRect rect;
    page.GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

}  // namespace

BOOL CRenderTwinHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    CWnd* place = GetDlgItem(m_nPlaceId);
    for (CPropertyPage* page : {&BigPage(), &SmallPage()}) {
        CreatePage(*page, place);
        page->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
        page->ShowWindow(SW_SHOW);
    }
    GetWindowRect(&m_rcBig);
    ScreenToClient(&m_rcBig);
    m_rcBig.OffsetRect(m_rcBig.left < 0 ? -m_rcBig.left : 0, m_rcBig.top < 0 ? -m_rcBig.top : 0);
    m_rcSmall = m_rcBig;
    // The layouts differ in height alone: with a big page 500 high, a small one 200 and a window
    // bottom of 600, the small layout ends at 300.
    m_rcSmall.bottom += OwnRect(SmallPage()).bottom - OwnRect(BigPage()).bottom;
    m_nMode = 0;
    ExchangePages(FALSE);
    BigPage().ShowWindow(SW_SHOW);
    SmallPage().ShowWindow(SW_HIDE);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, m_rcBig.Width(), m_rcBig.Height(), SWP_NOZORDER);
    return TRUE;
}

void CRenderTwinHolder::ExchangePages(BOOL save)
{
    ExchangePage(SmallPage(), save);
    // On a store the big page writes last, so its value stands where both write the same one.
    ExchangePage(BigPage(), save);
}

void CRenderTwinHolder::SetPageMode(int mode)
{
    if (mode != 0 && mode != 1) return;
    CPropertyPage& shown = mode == 0 ? BigPage() : SmallPage();
    CPropertyPage& hidden = mode == 0 ? SmallPage() : BigPage();
    m_nMode = mode;
    // The page being left stores before the other loads; in reverse order the new page would show
    // values from before the edits.
    ExchangePage(hidden, TRUE);
    ExchangePage(shown, FALSE);
    hidden.ShowWindow(SW_HIDE);
    shown.ShowWindow(SW_SHOW);
    const CRect& layout = mode == 0 ? m_rcBig : m_rcSmall;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, layout.right, layout.bottom, SWP_NOZORDER);
}
