#include "WindowDC.h"

#include "GdiDevice.h"
#include "WindowWidget.h"

namespace {

AfxWindowSite* SiteOf(CWnd* wnd) { return wnd && wnd->m_hWnd ? AfxSiteOf(wnd->m_hWnd) : nullptr; }

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (AfxWindowSite* site = SiteOf(pWnd)) {
        AfxFitSurface(*site, AfxWidgetOf(pWnd->m_hWnd));
        std::swap(GetSafeHdc()->image, site->surface);
    }
}

CPaintDC::~CPaintDC()
{
    if (AfxWindowSite* site = SiteOf(m_pWnd)) {
        std::swap(GetSafeHdc()->image, site->surface);
        site->invalid = QRegion();
        AfxWidgetOf(m_pWnd->m_hWnd)->update();
    }
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (AfxWindowSite* site = SiteOf(pWnd)) {
        AfxFitSurface(*site, AfxWidgetOf(pWnd->m_hWnd));
        std::swap(GetSafeHdc()->image, site->surface);
    }
}

CClientDC::~CClientDC()
{
    if (AfxWindowSite* site = SiteOf(m_pWnd)) {
        std::swap(GetSafeHdc()->image, site->surface);
        AfxWidgetOf(m_pWnd->m_hWnd)->update();
    }
}
