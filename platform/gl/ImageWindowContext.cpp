#include "ImageWindowContext.h"

#include "WindowDC.h"
#include "Wnd.h"

#include <GL/gl.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWidget>

namespace {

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
    if (size.width() != Width() || size.height() != Height()) return Resize(size.width(), size.height());
    return COffscreenContext::MakeCurrent();
}

void CGLImageWindowContext::SwapBuffers()
{
    if (!IsCurrent()) return;
    glFinish();
    if (!m_shown) return;
    AfxShowWindowPixels(m_window, Pixels(), Width(), Height());
}

bool GLWindowContextsAvailable()
{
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
