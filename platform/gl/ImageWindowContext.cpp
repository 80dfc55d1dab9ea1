/*
 * Draws OpenGL into memory sized to a window and hands the finished picture to that window at each
 * swap. MakeCurrent compares the two sizes first, so the memory follows the window. m_frameShown
 * ties the methods together: a swap that reached the window sets it, a size change clears it, and
 * drawing over a shown frame depends on it.
 */
#include "ImageWindowContext.h"

#include "WindowDC.h"
#include "Wnd.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWidget>

namespace {

// At least 1 by 1, even for a null window, as the base class makes no context for a side of 0.
QSize ClientSize(HWND__* window)
{
    const QWidget* widget = reinterpret_cast<QWidget*>(window);
    return widget ? widget->size().expandedTo(QSize(1, 1)) : QSize(1, 1);
}

}  // namespace

CGLImageWindowContext::CGLImageWindowContext(HWND__* window, int depthBits)
    : COffscreenContext(ClientSize(window).width(), ClientSize(window).height(), depthBits), m_window(window)
{
}

bool CGLImageWindowContext::MakeCurrent()
{
    const QSize size = ClientSize(m_window);
    if (size.width() != Width() || size.height() != Height()) {
        // The frame shown had the old size, and Resize replaces its pixels with zeroed ones.
        m_frameShown = false;
        return Resize(size.width(), size.height());
    }
    return COffscreenContext::MakeCurrent();
}

void CGLImageWindowContext::SwapBuffers()
{
    m_frameShown = false;
    if (!IsCurrent()) return;
    // The pixels are read straight from memory next, so the drawing must have ended.
    glFinish();
    NoteFrameShown();
    if (!m_shown) return;
    m_frameShown = AfxShowWindowPixels(m_window, Pixels(), Width(), Height()) != FALSE;
}

bool CGLImageWindowContext::DrawOverShownFrame(const std::function<void()>& draw)
{
    // MakeCurrent clears m_frameShown when the window has changed size, hence the second test
    // after it.
    if (!m_frameShown || !m_shown || !MakeCurrent() || !m_frameShown) return false;
    const std::size_t row = std::size_t(Width()) * 4;
    m_before.assign(Pixels(), Pixels() + row * std::size_t(Height()));
    const std::vector<unsigned char>& before = m_before;
    draw();
    glFinish();
    // The rectangle around the pixels the drawing changed.
    int bottom = 0, top = Height() - 1;
    // Whole rows are compared to trim the unchanged ones from below and above. If only rows 10 to
    // 20 changed, just those are searched for the left and right edges.
    const auto rowChanged = [&](int y) { return std::memcmp(Pixels() + row * y, before.data() + row * y, row) != 0; };
    while (bottom <= top && !rowChanged(bottom)) ++bottom;
    while (top >= bottom && !rowChanged(top)) --top;
    if (bottom > top) return true;
    int left = Width() - 1, right = 0;
    for (int y = bottom; y <= top; ++y)
        for (int x = 0; x < Width(); ++x)
            if (std::memcmp(Pixels() + row * y + x * 4, before.data() + row * y + x * 4, 4) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    AfxShowWindowPart(m_window, Pixels(), Width(), Height(), left, bottom, right, top);
    return true;
}

bool GLWindowContextsAvailable()
{
    // The first call fixes the answer for the run: made before the application object exists, it
    // stays false.
    static const bool available = [] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        QOpenGLContext probe;
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        probe.setFormat(format);
        return probe.create() && !probe.isOpenGLES();
    }();
    return available;
}
