/*
 * Shows a small lit solid in a child window, drawn with a material into a memory surface and then
 * copied to the window through GDI. OnCreate makes the surface and compiles the shape into a
 * display list, OnSize sets the projection and camera distance, and DrawOn renders, reads the
 * pixels back and paints them. When the surface cannot be made, m_pRender stays null, and the
 * window exists but draws nothing.
 */
#include "Lib/GLPreview.h"

#include "DibInfo.h"
#include "Lib/GLRender.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "WindowDC.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CGLPreview, CWnd)

BEGIN_MESSAGE_MAP(CGLPreview, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CGLPreview::CGLPreview(CWnd* parent) : m_pParent(parent)
{
    CRect client;
    parent->GetClientRect(&client);
    // Creating the window runs OnCreate before this call returns.
    Create(nullptr, "CGLPreview", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client, parent, 0);
}

CGLPreview::~CGLPreview()
{
    if (m_pRender && m_nList && m_pRender->MakeCurrent()) {
        glDeleteLists(m_nList, 1);
        m_pRender->RestorePrevious();
    }
}

int CGLPreview::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    auto render = std::make_unique<CGLRender>();
    // Returning 0 lets the window come up without a picture. The sizes are raised to at least 1
    // because the parent's client area may still be empty.
    if (!render->Create(std::max(1, int(client.Width())), std::max(1, int(client.Height())))) return 0;
    render->SetDefaultState();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_nList = glGenLists(1);
    glNewList(m_nList, GL_COMPILE);
    GLUquadric* side = gluNewQuadric();
    gluQuadricDrawStyle(side, GLU_FILL);
    gluCylinder(side, 1.0, 0.7, 1.0, 32, 5);
    gluDeleteQuadric(side);
    // Compiled into the list, so each glCallList moves the modelview matrix one unit up to the
    // lid. DrawOn wraps the call in a push and pop, or the shape would climb with every redraw.
    glTranslated(0, 0, 1);
    GLUquadric* lid = gluNewQuadric();
    gluQuadricDrawStyle(lid, GLU_FILL);
    gluDisk(lid, 0.0, 0.7, 32, 1);
    gluDeleteQuadric(lid);
    glEndList();
    render->RestorePrevious();
    // Handed over only once the list is complete, so the other methods never meet a half-built
    // surface.
    m_pRender = std::move(render);
    return 0;
}

void CGLPreview::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A window of no height keeps its last projection.
    if (!m_pRender || cx <= 0 || cy <= 0) return;
    if (!m_pRender->ResizeSurface(cx, cy) || !m_pRender->MakeCurrent()) return;
    glViewport(0, 0, cx, cy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(30.0, double(cx) / double(cy), 1.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // This modelview matrix stays in the context, and DrawOn builds its rotation on top of it.
    glTranslated(0.0, -0.3, -5.0);
    m_pRender->RestorePrevious();
}

void CGLPreview::DrawOn(CDC& dc)
{
    if (!m_pRender || !m_pRender->MakeCurrent()) return;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_material.ApplyGL();
    glPushMatrix();
    glRotatef(-60.0f, 1.0f, 0.0f, 0.0f);
    glCallList(m_nList);
    glPopMatrix();
    m_pRender->SwapBuffers();
    int width = 0;
    int height = 0;
    m_pRender->GetSurfaceSize(width, height);
    const long long stride = DibRowBytes(width, 24);
    std::vector<BYTE> pixels(std::size_t(stride * height));
    // GL pads each row to a multiple of 4 bytes, as a DIB does: 101 pixels take 303 bytes, padded
    // to 304.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
    // The context is released before the GDI part, which needs the copied pixels alone.
    m_pRender->RestorePrevious();

    CImageBitmap picture;
    if (!picture.SetDib(width, height, std::move(pixels))) return;
    const RECT area{0, 0, width, height};
    picture.Draw(&dc, &area, nullptr);
}

void CGLPreview::OnPaint()
{
    CPaintDC dc(this);
    DrawOn(dc);
}

void CGLPreview::Redraw()
{
    if (!m_hWnd) return;
    CClientDC dc(this);
    DrawOn(dc);
}

void CGLPreview::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The child was created over the parent's client area from its origin, so the point needs no
    // conversion.
    if (m_pParent && m_pParent->m_hWnd)
        m_pParent->PostMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(int(point.x), int(point.y)));
    Default();
}
