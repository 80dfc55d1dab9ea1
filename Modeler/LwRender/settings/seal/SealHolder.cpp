#include "SealHolder.h"

#include "Helper.h"
#include "StoneAttributeCommand.h"

namespace {

constexpr UINT kTemplate = 1403;
constexpr int kPagePlace = 6002;
constexpr int kLowerLeftOfWorkArea = 12;

// The page's rectangle in its own client coordinates.
CRect OwnRect(CWnd& page)
{
    CRect rect;
    page.GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

}  // namespace

BEGIN_MESSAGE_MAP(CRenderSealHolder, CRenderSettingsHolder)
END_MESSAGE_MAP()

CRenderSealHolder::CRenderSealHolder() : CRenderSettingsHolder(kTemplate) {}

void CRenderSealHolder::SetOwner(CStoneAttributeCommand* owner)
{
    m_pSealOwner = owner;
    m_pOwner = owner;
}

BOOL CRenderSealHolder::Create(CWnd* pParent)
{
    return CDialog::Create(kTemplate, pParent);
}

BOOL CRenderSealHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    const int previous = SetPlacementMode(kLowerLeftOfWorkArea);
    PlaceWindowNearCursor(this, -1);
    SetPlacementMode(previous);
    CWnd* place = GetDlgItem(kPagePlace);
    for (CRenderSealPage* page : {static_cast<CRenderSealPage*>(&m_big), static_cast<CRenderSealPage*>(&m_small)}) {
        page->SetProperty(m_pSealOwner);
        page->Create(place);
        page->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
        page->ShowWindow(SW_SHOW);
    }
    GetWindowRect(&m_rcBig);
    ScreenToClient(&m_rcBig);
    m_rcBig.OffsetRect(m_rcBig.left < 0 ? -m_rcBig.left : 0, m_rcBig.top < 0 ? -m_rcBig.top : 0);
    m_rcSmall = m_rcBig;
    m_rcSmall.bottom += OwnRect(m_small).bottom - OwnRect(m_big).bottom;
    m_nMode = 0;
    m_small.Exchange(FALSE);
    m_big.Exchange(FALSE);
    m_big.ShowWindow(SW_SHOW);
    m_small.ShowWindow(SW_HIDE);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, m_rcBig.Width(), m_rcBig.Height(), SWP_NOZORDER);
    return TRUE;
}

void CRenderSealHolder::Exchange(BOOL store)
{
    m_small.Exchange(store);
    m_big.Exchange(store);
}

void CRenderSealHolder::RepaintSheetPreview()
{
    if (m_nMode == 0) m_big.RepaintPreview(TRUE);
    else if (m_nMode == 1) m_small.RepaintPreview(TRUE);
}

void CRenderSealHolder::SetPageMode(int mode)
{
    if (mode != 0 && mode != 1) return;
    CRenderSealPage& shown = mode == 0 ? static_cast<CRenderSealPage&>(m_big) : m_small;
    CRenderSealPage& hidden = mode == 0 ? static_cast<CRenderSealPage&>(m_small) : m_big;
    m_nMode = mode;
    hidden.Exchange(TRUE);
    shown.Exchange(FALSE);
    hidden.ShowWindow(SW_HIDE);
    shown.ShowWindow(SW_SHOW);
    const CRect& layout = mode == 0 ? m_rcBig : m_rcSmall;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, layout.right, layout.bottom, SWP_NOZORDER);
}

void CRenderSealHolder::TakeGuidesOff(CStoneCommand& owner)
{
    owner.BeginGuideEdit(0);
}

void CRenderSealHolder::PostNcDestroy()
{
    CRenderSettingsHolder::PostNcDestroy();
    delete this;
}
