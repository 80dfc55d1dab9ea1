/*
 * Lends a window's client image to a device context by swapping it with the context's own, so
 * drawing goes straight into the picture without a copy. The destructor swaps it back and asks the
 * widget to repaint. Between the two, lentTo tells the picture functions where the client image
 * is. A window that has lost its handle by then is left alone.
 */
#include "WindowDC.h"

#include "GdiDevice.h"
#include "WindowWidget.h"

#include <QPainter>

namespace {

AfxWindowSite* SiteOf(CWnd* wnd) { return wnd && wnd->m_hWnd ? AfxSiteOf(wnd->m_hWnd) : nullptr; }

}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (AfxWindowSite* site = SiteOf(pWnd)) {
        AfxFitSurface(*site, AfxWidgetOf(pWnd->m_hWnd));
        std::swap(GetSafeHdc()->image, site->surface);
        site->lentTo = GetSafeHdc();
    }
}

CPaintDC::~CPaintDC()
{
    if (AfxWindowSite* site = SiteOf(m_pWnd)) {
        std::swap(GetSafeHdc()->image, site->surface);
        site->lentTo = nullptr;
        // Ending the paint makes the whole window valid, whatever the handler drew; CClientDC
        // leaves the invalid region as it is.
        site->invalid = QRegion();
        AfxWidgetOf(m_pWnd->m_hWnd)->update();
    }
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (AfxWindowSite* site = SiteOf(pWnd)) {
        AfxFitSurface(*site, AfxWidgetOf(pWnd->m_hWnd));
        std::swap(GetSafeHdc()->image, site->surface);
        site->lentTo = GetSafeHdc();
    }
}

CClientDC::~CClientDC()
{
    if (AfxWindowSite* site = SiteOf(m_pWnd)) {
        std::swap(GetSafeHdc()->image, site->surface);
        site->lentTo = nullptr;
        AfxWidgetOf(m_pWnd->m_hWnd)->update();
    }
}

BOOL AfxShowWindowPixels(HWND window, const unsigned char* rgba, int width, int height)
{
    AfxWindowSite* site = window ? AfxSiteOf(window) : nullptr;
    if (!site || !rgba || width <= 0 || height <= 0) return FALSE;
    // The flip turns bottom-first rows into top-first ones and makes a copy that no longer refers
    // to the caller's bytes.
    const QImage picture = QImage(rgba, width, height, QImage::Format_RGBA8888).mirrored();
    QImage& target = site->lentTo ? site->lentTo->image : site->surface;
    if (target.size() != picture.size()) target = QImage(picture.size(), QImage::Format_RGB32);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    painter.end();
    AfxWidgetOf(window)->update();
    return TRUE;
}

BOOL AfxShowWindowPart(HWND window, const unsigned char* rgba, int width, int height, int left, int bottom, int right,
                       int top)
{
    AfxWindowSite* site = window ? AfxSiteOf(window) : nullptr;
    if (!site || !rgba || left < 0 || bottom < 0 || right < left || top < bottom || right >= width || top >= height)
        return FALSE;
    QImage& target = site->lentTo ? site->lentTo->image : site->surface;
    if (target.size() != QSize(width, height)) return FALSE;
    // Rows change from bottom-counted to top-counted: with height 100, bottom 10 and top 19, the
    // area starts at row 80 and is 10 rows high.
    const QRect area(left, height - 1 - top, right - left + 1, top - bottom + 1);
    const unsigned char* corner = rgba + (std::size_t(bottom) * std::size_t(width) + std::size_t(left)) * 4;
    // The stride stays that of the full picture, so each row of the part skips the columns outside
    // it.
    const QImage part = QImage(corner, area.width(), area.height(), width * 4, QImage::Format_RGBA8888).mirrored();
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), part);
    painter.end();
    AfxWidgetOf(window)->update(area);
    return TRUE;
}
