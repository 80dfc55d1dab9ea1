/*
 * Shows a document's preview in a child window and lets the user turn, zoom and pan its camera
 * with the right mouse button. The document makes the viewport in OnCreate and draws through it
 * into a packed image, which OnPaint copies to the screen. A drag runs from OnRButtonDown through
 * OnMouseMove to OnRButtonUp, sharing the drag state, the mode and the last point.
 */
#include "shell/GLElementWnd.h"

#include "Lib/Camera.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "WindowDC.h"

#include <algorithm>
#include <cmath>

namespace {

// Cursor kinds of the application while the camera is dragged.
constexpr int kCursorPan = 24;
constexpr int kCursorTurn = 25;
constexpr int kCursorZoom = 26;
constexpr int kCursorArrow = 1;

void SetCursorKind(int kind)
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetCursorKind(kind);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGLElementWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CGLElementWnd::CGLElementWnd() = default;
CGLElementWnd::~CGLElementWnd() = default;

BOOL CGLElementWnd::Create(CWnd* parent, const RECT& rect, UINT id)
{
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, id);
}

// The viewport is made only here, so m_pDocument must be set before Create; without it the window
// stays blank and ignores drags. The sides are raised to at least 1 for a window created with no
// area.
int CGLElementWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    if (m_pDocument)
        m_pViewport = m_pDocument->MakePreviewViewport(std::max(1, int(client.Width())), std::max(1, int(client.Height())));
    return 0;
}

void CGLElementWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_pViewport && cx > 0 && cy > 0) m_pViewport->Resize(cx, cy);
}

PackedImage CGLElementWnd::RenderToDib()
{
    return m_pViewport && m_pDocument ? m_pDocument->DrawPreviewImage(*m_pViewport) : PackedImage{};
}

void CGLElementWnd::OnPaint()
{
    // Constructed before the empty test because it validates the update region; otherwise Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    const PackedImage image = RenderToDib();
    if (image.empty()) return;
    const BITMAPINFO info = PackedImageInfo(image);
    const int width = PackedImageWidth(image);
    const int height = PackedImageHeight(image);
    dc.StretchDIBits(0, 0, width, height, 0, 0, width, height, PackedImagePixels(image), &info, DIB_RGB_COLORS,
                     SRCCOPY);
}

// UpdateWindow paints at once instead of waiting for the message queue, so the picture keeps up
// with a drag.
void CGLElementWnd::Refresh()
{
    Invalidate(FALSE);
    UpdateWindow();
}

// Does not repaint; the new target shows at the next Refresh or paint.
void CGLElementWnd::SetLookAt(const CCoord& point)
{
    if (!m_pViewport) return;
    CCamera camera = m_pViewport->GetCamera();
    camera.SetTarget(point);
    m_pViewport->SetCamera(camera);
}

void CGLElementWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_ptLast = m_ptCurrent = point;
    m_nDragState = kDown;
    const UINT keys = nFlags & ~UINT(MK_RBUTTON);
    // The keys must match exactly: Shift alone zooms, Control alone pans, and anything else, such
    // as both together, turns.
    m_nDragMode = keys == MK_SHIFT ? kZoom : keys == MK_CONTROL ? kPan : kTurn;
}

void CGLElementWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!(nFlags & (MK_RBUTTON | MK_MBUTTON)) || m_nDragState == kIdle || !m_pViewport) return;
    m_nDragState = kDragging;
    m_ptCurrent = point;
    CCamera camera = m_pViewport->GetCamera();
    switch (m_nDragMode) {
    case kTurn: {
        SetCursorKind(kCursorTurn);
        if (point == m_ptLast) return;
        int width = 0;
        int height = 0;
        m_pViewport->GetSize(width, height);
        const double side = std::max(1, std::min(width, height));
        double azimuth = 0;
        double elevation = 0;
        double distance = 0;
        camera.GetOrbit(azimuth, elevation, distance);
        // Dragging across the shorter side turns by 180 degrees: in a 300 by 200 window, 50 pixels
        // to the right lower the azimuth by 50 * 180 / 200 = 45.
        azimuth -= (point.x - m_ptLast.x) * 180.0 / side;
        elevation += (point.y - m_ptLast.y) * 180.0 / side;
        camera.SetOrbit(azimuth, elevation, distance);
        break;
    }
    case kZoom: {
        SetCursorKind(kCursorZoom);
        // Only the horizontal direction counts, not the distance: each move event takes a zoom of
        // 2 to 2.2 or 1.8.
        const double factor = point.x > m_ptLast.x ? 1.1 : point.x < m_ptLast.x ? 0.9 : 1.0;
        // A zoom this close to zero is refused, since multiplying could hardly bring it back.
        if (std::fabs(factor * camera.zoom) <= dbEps) {
            m_ptLast = point;
            return;
        }
        camera.zoom *= factor;
        break;
    }
    default: {
        SetCursorKind(kCursorPan);
        const CCoord last = m_pViewport->ScreenToNDC(int(m_ptLast.x), int(m_ptLast.y));
        const CCoord now = m_pViewport->ScreenToNDC(int(point.x), int(point.y));
        // Old point minus new, so the target moves against the drag and the picture follows the
        // cursor.
        camera.SetTarget(m_pViewport->NDCToTargetPlane(last.Minus(now)));
        break;
    }
    }
    camera.ResetView();
    m_pViewport->SetCamera(camera);
    Refresh();
    m_ptLast = point;
}

void CGLElementWnd::OnRButtonUp(UINT, CPoint)
{
    // A click without movement goes to the default handling, which raises the context menu
    // message; a drag must not end in a menu.
    if (m_nDragState == kDragging) SetCursorKind(kCursorArrow);
    else Default();
    m_nDragState = kIdle;
}
