// The display list's view: the requested area fitted to the window, the two matrices, the history.
#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Layer.h"
#include "2D/Geo2d.h"

#include <algorithm>
#include <climits>
#include <cmath>

CDR2D_DisplayList::CDR2D_DisplayList() = default;

void CDR2D_DisplayList::ScreenToWorld(int x, int y, CDR2D_DisplayPoint* pOut) const
{
    // The matrix holds the world step per pixel across in m[0] and m[1], per pixel down in m[4]
    // and m[5], and the world position of pixel 0,0 in m[12] and m[13]. With a 200 by 100 window
    // centred on 0,0 at 0.5 units per pixel, pixel 0,0 gives -50,25 and pixel 200,100 gives
    // 50,-25.
    const double* m = m_worldMatrix.m;
    pOut->Set(x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]);
}

// Stores a request only: the matrices and the visible rectangle keep the previous view until
// UpdateTransform runs. The push comes first so that the history holds the size before the change.
void CDR2D_DisplayList::SetVisibleSize(double dWidth, double dHeight, int bPush)
{
    if (bPush) PushView();
    m_dWidth = dWidth;
    m_dHeight = dHeight;
}

void CDR2D_DisplayList::GetVisibleSize(double* pWidth, double* pHeight) const
{
    *pWidth = m_dWidth;
    *pHeight = m_dHeight;
}

void CDR2D_DisplayList::SetCenter(double x, double y)
{
    m_dCenterX = x;
    m_dCenterY = y;
}

void CDR2D_DisplayList::GetCenter(double* pX, double* pY) const
{
    *pX = m_dCenterX;
    *pY = m_dCenterY;
}

void CDR2D_DisplayList::ZoomBy(double dFactor, int bPush)
{
    if (bPush) PushView();
    // A factor above 1 shrinks the area: width 100 and factor 2 give 50. Each side is tested by
    // itself, and one that would fall to 1e-6 or less keeps its size.
    if (m_dWidth / dFactor > 1e-6) m_dWidth /= dFactor;
    if (m_dHeight / dFactor > 1e-6) m_dHeight /= dFactor;
}

void CDR2D_DisplayList::UpdateTransform()
{
    // Without a window size there is nothing to fit to: the request waits for the first size.
    if (m_nWidth <= 0 || m_nHeight <= 0) {
        m_bViewRequested = true;
        return;
    }
    // The larger ratio wins so that the whole requested area fits. A 100 by 100 area in a 200 by
    // 100 window gives 0.5 and 1.0; with 1.0 BuildMatrices widens the area to 200 by 100.
    double k = m_dWidth / m_nWidth;
    if (m_dHeight / m_nHeight > k) k = m_dHeight / m_nHeight;
    BuildMatrices(k);
}

void CDR2D_DisplayList::SetViewportSize(int nWidth, int nHeight)
{
    const int oldHeight = m_nHeight;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    if (nWidth <= 0 || nHeight <= 0) return;
    if (m_bViewRequested) {
        m_bViewRequested = false;
        UpdateTransform();
        return;
    }
    // The lower left corner must be read with the old height, before BuildMatrices replaces the
    // matrix, because a resize keeps that corner and the scale.
    CDR2D_DisplayPoint lowerLeft;
    ScreenToWorld(0, oldHeight, &lowerLeft);
    const double zoom = GetZoom();
    // Written as a negation so that a NaN zoom is turned away as well as a zero one.
    if (!(std::fabs(zoom) > 1e-12)) return;
    m_dWidth = nWidth / zoom;
    m_dHeight = nHeight / zoom;
    m_dCenterX = lowerLeft.GetX() + m_dWidth / 2;
    m_dCenterY = lowerLeft.GetY() + m_dHeight / 2;
    BuildMatrices(1.0 / zoom);
}

void CDR2D_DisplayList::BuildMatrices(double k)
{
    m_dWidth = m_nWidth * k;
    m_dHeight = m_nHeight * k;
    // The world origin is the upper left corner of the window; y steps by -k because screen y
    // grows downwards.
    const Geo2dPoint origin {m_dCenterX - m_dWidth / 2, m_dCenterY + m_dHeight / 2, 0.0};
    Geo2dMakeMatrix(origin, Geo2dPoint {k, 0, 0}, Geo2dPoint {0, -k, 0}, Geo2dPoint {0, 0, k}, &m_worldMatrix, nullptr);
    const double g = 1.0 / k;
    // The pixel where world 0,0 falls. In a 200 by 100 window with k 0.5 and centre 10,0 it is
    // 80,50, so the centre lands on pixel 100,50.
    const Geo2dPoint screenOrigin {m_nWidth / 2.0 - g * m_dCenterX, m_nHeight / 2.0 + g * m_dCenterY, 0.0};
    Geo2dMakeMatrix(screenOrigin, Geo2dPoint {g, 0, 0}, Geo2dPoint {0, -g, 0}, Geo2dPoint {0, 0, g}, &m_screenMatrix,
                    nullptr);
    BuildVisibleRect();
}

void CDR2D_DisplayList::BuildVisibleRect()
{
    // Far beyond any drawing, the visible area stays within 32 bits.
    const auto whole = [](double value) { return LONG(std::clamp(value, double(INT_MIN), double(INT_MAX))); };
    m_rcVisible = RECT {whole(m_dCenterX - m_dWidth / 2 - 1), whole(m_dCenterY - m_dHeight / 2 - 1),
                        whole(m_dCenterX + m_dWidth / 2 + 1), whole(m_dCenterY + m_dHeight / 2 + 1)};
}

void CDR2D_DisplayList::PushView()
{
    m_history.push_back(View {m_dWidth, m_dHeight, m_dCenterX, m_dCenterY, m_worldMatrix, m_screenMatrix});
}

int CDR2D_DisplayList::PopView()
{
    if (m_history.empty()) return 0;
    const View view = m_history.back();
    m_history.pop_back();
    m_dWidth = view.width;
    m_dHeight = view.height;
    m_dCenterX = view.cx;
    m_dCenterY = view.cy;
    m_worldMatrix = view.worldMatrix;
    m_screenMatrix = view.screenMatrix;
    // The rectangle is not part of a saved view, so it is derived again from the restored centre
    // and size.
    BuildVisibleRect();
    return 1;
}

int CDR2D_DisplayList::FitToContents()
{
    bool found = false;
    RECT box {0, 0, 0, 0};
    for (const CDR2D_DisplayPrim* pPrim : m_prims.Order()) {
        const CDR2D_Entity* pEntity = pPrim->GetEntity();
        const CDR2D_Layer* pLayer = pEntity ? pEntity->GetLayer() : nullptr;
        if (pLayer && pLayer->IsGuideLayer()) continue;
        const RECT& rect = *pPrim->GetRect();
        if (!found) {
            box = rect;
            found = true;
            continue;
        }
        box.left = std::min(box.left, rect.left);
        box.top = std::min(box.top, rect.top);
        box.right = std::max(box.right, rect.right);
        box.bottom = std::max(box.bottom, rect.bottom);
    }
    if (!found) return 0;
    // Pushed only once something was found, so a failed fit leaves no history entry.
    PushView();
    // Widened to double before subtracting, since the span of two LONG values can exceed a LONG.
    m_dWidth = std::fabs(double(box.right) - box.left);
    m_dHeight = std::fabs(double(box.bottom) - box.top);
    m_dCenterX = (double(box.left) + box.right) / 2;
    m_dCenterY = (double(box.top) + box.bottom) / 2;
    return 1;
}

void CDR2D_DisplayList::SetGridReference(double x, double y, double dPitch)
{
    m_dGridX = x;
    m_dGridY = y;
    m_dGridPitch = dPitch;
}

void CDR2D_DisplayList::GetGridReference(double* pX, double* pY, double* pPitch) const
{
    *pX = m_dGridX;
    *pY = m_dGridY;
    *pPitch = m_dGridPitch;
}
