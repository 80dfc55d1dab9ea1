/*
 * Turns view commands into a new centre and visible size on the display list. Most operations read
 * the old values, compute the new ones in drawing units and finish through Changed, which brings
 * the transform up to date. Input that gives no usable view, such as a flat window, a zero divisor
 * or a vanishing factor, is answered with FALSE before the list is altered. The factors and
 * divisors come from the shared settings object, and the kernel may be null.
 */
#include "CDr2dViewTransform.h"

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "KernelTolerance.h"

#include <cmath>

// The transform is rebuilt first, so that the rubber band is shown on the new view.
BOOL CDr2dViewTransform::Changed()
{
    m_list.UpdateTransform();
    if (CComKernel* pCurrent = m_settings.GetCurrent()) pCurrent->ShowRubberBand();
    return TRUE;
}

BOOL CDr2dViewTransform::ZoomToPaper()
{
    const double scale = m_pKernel ? m_pKernel->GetScale() : 1.0;
    const double width = m_pKernel ? m_pKernel->GetPaperWidth() * scale : 0.0;
    const double height = m_pKernel ? m_pKernel->GetPaperHeight() * scale : 0.0;
    // A paper 420 mm wide at scale 50 covers 21000 drawing units; 21420 are made visible, which
    // leaves 210 on either side.
    m_list.SetVisibleSize(width * 1.02, height * 1.02, TRUE);
    m_list.SetCenter(width / 2, height / 2);
    return Changed();
}

BOOL CDr2dViewTransform::ZoomExtents()
{
    return m_list.FitToContents() ? Changed() : FALSE;
}

BOOL CDr2dViewTransform::ZoomPrevious()
{
    return m_list.PopView();
}

// The drawing point under the cursor stays in place.
void CDr2dViewTransform::KeepUnderCursor(double factor, const CDR2D_DisplayPoint* pCursor)
{
    double cx = 0, cy = 0;
    m_list.GetCenter(&cx, &cy);
    // Zooming by factor divides the visible size, so the distance from cursor to centre has to
    // shrink alike. With the cursor at 100, the centre at 200 and factor 2, the new centre is 150.
    m_list.SetCenter(pCursor->GetX() + (cx - pCursor->GetX()) / factor, pCursor->GetY() + (cy - pCursor->GetY()) / factor);
}

BOOL CDr2dViewTransform::Zoom(double factor, const CDR2D_DisplayPoint* pCursor)
{
    if (pCursor && m_settings.m_display.zoomAboutCursor == 1) KeepUnderCursor(factor, pCursor);
    m_list.ZoomBy(factor, TRUE);
    return Changed();
}

BOOL CDr2dViewTransform::ZoomByWheel(int nDelta, int nWheelStep, const CDR2D_DisplayPoint* pCursor, BOOL bPush)
{
    // The division is in integers, so a delta of 60 counts as no notch and gives factor 1. A delta
    // of 240 with step 1 gives 1.2, and -1200 gives 0, which is refused below.
    const double factor = 1.0 + 0.1 * (nDelta / 120) * nWheelStep;
    if (factor <= dbEps) return FALSE;
    if (bPush) m_list.PushView();
    if (pCursor) KeepUnderCursor(factor, pCursor);
    m_list.ZoomBy(factor, FALSE);
    return Changed();
}

BOOL CDr2dViewTransform::ZoomIn(UINT nId, const CDR2D_DisplayPoint* pCursor)
{
    // The settings hold tenths: 15 means 1.5. Despite its name, zoomOutTenths is the second factor
    // for both directions, and ZoomOut inverts whichever it picks.
    const double factor = (nId == 37510 ? m_settings.m_display.zoomOutTenths : m_settings.m_display.zoomInTenths) * 0.1;
    return factor < 1e-6 ? FALSE : Zoom(factor, pCursor);
}

BOOL CDr2dViewTransform::ZoomOut(UINT nId, const CDR2D_DisplayPoint* pCursor)
{
    const double factor = (nId == 37511 ? m_settings.m_display.zoomOutTenths : m_settings.m_display.zoomInTenths) * 0.1;
    return factor < 1e-6 ? FALSE : Zoom(1.0 / factor, pCursor);
}

BOOL CDr2dViewTransform::ScrollView(UINT nId)
{
    if (nId < 37512 || nId > 37519) return FALSE;
    const int divisor = nId <= 37515 ? m_settings.m_display.scrollDivisor : m_settings.m_display.pageScrollDivisor;
    if (divisor == 0) return FALSE;
    double width = 0, height = 0, cx = 0, cy = 0;
    m_list.GetVisibleSize(&width, &height);
    m_list.GetCenter(&cx, &cy);
    m_list.SetVisibleSize(width, height, TRUE);
    // Both groups of four ids share the order of directions: 37517 gives 5 % 4 = 1, a move to the
    // left like 37513.
    switch ((nId - 37512) % 4) {
    case 0: cx += width / divisor; break;
    case 1: cx -= width / divisor; break;
    case 2: cy += height / divisor; break;
    default: cy -= height / divisor; break;
    }
    m_list.SetCenter(cx, cy);
    return Changed();
}

BOOL CDr2dViewTransform::ZoomToRect(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    const double dx = std::fabs(a.GetX() - b.GetX());
    const double dy = std::fabs(a.GetY() - b.GetY());
    // The corners may come in either order, but a window that is flat in one direction is enough
    // to refuse.
    if (dx < 1e-6 || dy < 1e-6) return FALSE;
    m_list.SetVisibleSize(dx, dy, TRUE);
    m_list.SetCenter((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
    return Changed();
}

BOOL CDr2dViewTransform::PanByPoints(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    const double dx = a.GetX() - b.GetX();
    const double dy = a.GetY() - b.GetY();
    if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6) return FALSE;
    double cx = 0, cy = 0;
    m_list.GetCenter(&cx, &cy);
    // Moving the centre by a - b brings the drawing point a to the place where b was. Only a pan
    // without movement in both directions is refused.
    m_list.SetCenter(cx + dx, cy + dy);
    return Changed();
}

double CDr2dViewTransform::LayerRatio() const
{
    const CDR2D_Layer* pLayer = m_pKernel ? m_pKernel->GetCurrentLayer() : nullptr;
    if (!pLayer || pLayer->m_nScaleNumerator <= 0 || pLayer->m_nScaleDenominator <= 0 || !(m_pKernel->GetScale() > 0.0))
        return 1.0;
    // A layer at 1/50 in a drawing of scale 100 gives 50 / 1 / 100 = 0.5, so ScaleToLayer turns 10
    // into 5 and ScaleFromLayer turns 5 back into 10.
    return double(pLayer->m_nScaleDenominator) / double(pLayer->m_nScaleNumerator) / m_pKernel->GetScale();
}

void CDr2dViewTransform::ScaleToLayer(double* pValue) const
{
    *pValue *= LayerRatio();
}

void CDr2dViewTransform::ScaleFromLayer(double* pValue) const
{
    const double value = *pValue / LayerRatio();
    // A result of 1e-6 or less in size is not stored; the caller's value then stays unconverted.
    if (std::fabs(value) > 1e-6) *pValue = value;
}

double CDr2dViewTransform::RulerLabelStep(double e, double m)
{
    const double series[3] = {5, 2, 1};
    double power = 1e7;
    double step = 5e-9;
    for (int i = 0; i < 16; ++i) {
        // With e = 10000 the limit is 2500: 5000 is passed over and 2000 is taken.
        const double candidate = series[i % 3] * power;
        if (candidate < e / 4) {
            step = candidate;
            break;
        }
        if (i % 3 == 2) power /= 10;
    }
    return step < m ? m : step;
}
