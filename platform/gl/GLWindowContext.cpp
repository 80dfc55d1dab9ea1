#include "GLWindowContext.h"

#include "Wnd.h"
#include "WindowWidget.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QDropEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QSurfaceFormat>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kSwapsKeptAfterDrawOver = 100;

// Keeps the GL surface over the whole framework window, and has the window paint again whenever the
// surface is exposed: the window's painting is what draws the surface.
class SurfaceFollower : public QObject {
public:
    SurfaceFollower(QWidget* parent, QWidget* container, QWindow* surface)
        : QObject(container), m_parent(parent), m_container(container)
    {
        parent->installEventFilter(this);
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_parent && event->type() == QEvent::Resize && m_container) {
            m_container->setGeometry(m_parent->rect());
        } else if (watched != m_parent && event->type() == QEvent::Expose && m_parent) {
            if (CWnd* wnd = CWnd::FromHandle(reinterpret_cast<HWND>(m_parent.data()))) wnd->Invalidate(FALSE);
        }
        return false;
    }

private:
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_container;
};

// The GL surface. The window system hands drags over it to the surface, not to the framework window under
// it that takes its mouse input; they are handed on to that window, at its own points.
class SurfaceWindow : public QWindow {
public:
    explicit SurfaceWindow(QWidget* owner) : m_owner(owner) {}

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (m_owner) return HandOn(*static_cast<QDropEvent*>(event));
            break;
        case QEvent::DragLeave:
            if (m_owner) {
                QDragLeaveEvent leave;
                Deliver(leave);
                return true;
            }
            break;
        default:
            break;
        }
        return QWindow::event(event);
    }

private:
    bool HandOn(QDropEvent& drag)
    {
        const QPointF at = m_owner->mapFromGlobal(mapToGlobal(drag.position()));
        const auto forward = [&](QDropEvent& handed) {
            handed.ignore();
            if (Deliver(handed) && handed.isAccepted()) {
                drag.setDropAction(handed.dropAction());
                drag.accept();
            } else {
                drag.ignore();
            }
            return true;
        };
        switch (drag.type()) {
        case QEvent::DragEnter: {
            QDragEnterEvent enter(at.toPoint(), drag.possibleActions(), drag.mimeData(), drag.buttons(),
                                  drag.modifiers());
            return forward(enter);
        }
        case QEvent::DragMove: {
            QDragMoveEvent move(at.toPoint(), drag.possibleActions(), drag.mimeData(), drag.buttons(),
                                drag.modifiers());
            return forward(move);
        }
        default: {
            QDropEvent drop(at, drag.possibleActions(), drag.mimeData(), drag.buttons(), drag.modifiers());
            return forward(drop);
        }
        }
    }

    // Straight to the framework window's own handling: through Qt's delivery the drag would pass its
    // window container, which hands drags to the surface again.
    bool Deliver(QEvent& event)
    {
        AfxWindowSite* site = AfxSiteOf(AfxHandleOf(m_owner));
        return site && AfxHandleWindowEvent(*site, m_owner, &event);
    }

    QPointer<QWidget> m_owner;
};

}  // namespace

struct CGLWindowContext::Surface {
    std::unique_ptr<QOpenGLContext> context;
    QPointer<QWidget> container;   // owned by the framework window, which may delete it first
    QWindow* window = nullptr;     // owned by the container
    QPointer<QWidget> owner;       // the framework window
    // While the window paints for a grab, the frame it swaps is kept.
    bool keepFrame = false;
    QImage keptFrame;
    // The colours and depths of the frame shown, read at each swap of the hundred after a drawing over the
    // shown frame was last asked for: the frames painted between two picks (a pointer's highlights) are kept
    // too, and a window no longer drawn over reads nothing.
    int swapsToKeep = 0;
    bool shownFrameKept = false;
    int shownWidth = 0;
    int shownHeight = 0;
    std::vector<std::uint32_t> shownColours;
    std::vector<float> shownDepths;

    ~Surface()
    {
        if (AfxWindowSite* site = owner ? AfxSiteOf(AfxHandleOf(owner)) : nullptr) site->shownPicture = nullptr;
        if (context && QOpenGLContext::currentContext() == context.get())
            context->doneCurrent();
        context.reset();
        delete container.data();
    }
};

namespace {

// The framework's window handle is its widget.
QWidget* WidgetOf(HWND__* window) { return reinterpret_cast<QWidget*>(window); }

QSurfaceFormat SurfaceFormat(const GLWindowFormat& wanted)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(1, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(wanted.depthBits);
    format.setStencilBufferSize(wanted.stencilBits);
    format.setSwapBehavior(wanted.doubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    return format;
}

// The colours and depths of the frame in the buffer drawn into, rows bottom-up.
void ReadFrame(int width, int height, std::vector<std::uint32_t>& colours, std::vector<float>& depths)
{
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    colours.resize(pixels);
    depths.resize(pixels);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(GLenum(drawBuffer));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, colours.data());
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    glPopAttrib();
    glPopClientAttrib();
}

// Puts the kept colours and depths back into the buffer drawn into, whatever the drawing state; the state is
// left as it was.
void WriteFrame(int width, int height, const std::vector<std::uint32_t>& colours, const std::vector<float>& depths)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    for (const GLenum capability : {GL_ALPHA_TEST, GL_BLEND, GL_DITHER, GL_FOG, GL_LIGHTING, GL_LOGIC_OP,
                                    GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D,
                                    GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2, GL_CLIP_PLANE3,
                                    GL_CLIP_PLANE4, GL_CLIP_PLANE5})
        glDisable(capability);
    glPixelZoom(1, 1);
    glPixelTransferf(GL_DEPTH_SCALE, 1);
    glPixelTransferf(GL_DEPTH_BIAS, 0);
    for (const GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        glPixelTransferf(scale, 1);
    for (const GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS})
        glPixelTransferf(bias, 0);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2i(-1, -1);
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, colours.data());
    // Depths are written only through a depth test, one that every pixel passes; colours are left alone.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawPixels(width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    glPopClientAttrib();
}

} // namespace

CGLWindowContext::CGLWindowContext(HWND__* window, const GLWindowFormat& format)
    : m_surface(std::make_unique<Surface>())
{
    if (!window) {
        m_error = "no window to draw into";
        return;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_error = "no graphical application object";
        return;
    }
    // The context comes first: a GL surface on a platform without OpenGL cannot be made.
    m_surface->context = std::make_unique<QOpenGLContext>();
    m_surface->context->setFormat(SurfaceFormat(format));
    if (!m_surface->context->create()) {
        m_error = "the platform \"" + QGuiApplication::platformName().toStdString() + "\" offers no OpenGL context";
        m_surface->context.reset();
        return;
    }
    if (m_surface->context->isOpenGLES()) {
        m_error = "the platform offers OpenGL ES only, not the compatibility profile";
        m_surface->context.reset();
        return;
    }
    QWidget* parent = WidgetOf(window);
    auto* surfaceWindow = new SurfaceWindow(parent);
    surfaceWindow->setSurfaceType(QSurface::OpenGLSurface);
    surfaceWindow->setFormat(m_surface->context->format());
    QWidget* container = QWidget::createWindowContainer(surfaceWindow, parent);
    container->setGeometry(parent->rect());
    // Mouse and keys go to the framework window under the surface, moves of the mouse without a button too.
    surfaceWindow->setFlag(Qt::WindowTransparentForInput);
    container->setMouseTracking(true);
    new SurfaceFollower(parent, container, surfaceWindow);
    container->show();
    surfaceWindow->create();
    m_surface->window = surfaceWindow;
    m_surface->container = container;
    m_surface->owner = parent;
    // What the surface shows: the frame the window swaps when it paints again now.
    if (AfxWindowSite* site = AfxSiteOf(window)) {
        site->shownPicture = [surface = m_surface.get()]() -> QImage {
            CWnd* wnd = surface->owner ? CWnd::FromHandle(AfxHandleOf(surface->owner)) : nullptr;
            if (!wnd || !surface->container || !surface->container->isVisible()) return QImage();
            surface->keepFrame = true;
            wnd->InvalidateRect(nullptr, FALSE);
            wnd->UpdateWindow();
            surface->keepFrame = false;
            QImage frame = std::move(surface->keptFrame);
            surface->keptFrame = QImage();
            frame.setDevicePixelRatio(surface->window->devicePixelRatio());
            return frame;
        };
    }
}

CGLWindowContext::~CGLWindowContext() = default;

bool CGLWindowContext::IsValid() const
{
    return m_surface->context && m_surface->container;
}

GLWindowFormat CGLWindowContext::Format() const
{
    GLWindowFormat format;
    if (!m_surface->context)
        return format;
    const QSurfaceFormat actual = m_surface->context->format();
    format.depthBits = actual.depthBufferSize();
    format.stencilBits = actual.stencilBufferSize();
    format.doubleBuffer = actual.swapBehavior() != QSurfaceFormat::SingleBuffer;
    return format;
}

bool CGLWindowContext::MakeCurrent()
{
    if (!IsValid())
        return false;
    // The surface follows the window's client area.
    if (QWidget* parent = m_surface->container->parentWidget())
        m_surface->container->setGeometry(parent->rect());
    if (!m_surface->context->makeCurrent(m_surface->window))
        return false;
    NoteCurrent(this);
    return true;
}

bool CGLWindowContext::IsCurrent() const
{
    return m_surface->context && QOpenGLContext::currentContext() == m_surface->context.get();
}

bool CGLWindowContext::Release()
{
    if (IsCurrent())
        m_surface->context->doneCurrent();
    if (QOpenGLContext::currentContext() != nullptr)
        return false;
    NoteCurrent(nullptr);
    return true;
}

void CGLWindowContext::SwapBuffers()
{
    if (!IsCurrent())
        return;
    if (m_surface->keepFrame) {
        // The back buffer holds the finished frame until the swap; rows come bottom-up.
        QImage frame(Width(), Height(), QImage::Format_RGBA8888);
        if (!frame.isNull()) {
            QOpenGLFunctions* gl = m_surface->context->functions();
            gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
            gl->glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
            m_surface->keptFrame = frame.mirrored().convertToFormat(QImage::Format_RGB32);
        }
    }
    Surface& surface = *m_surface;
    surface.shownFrameKept = surface.swapsToKeep > 0;
    if (surface.shownFrameKept) {
        surface.shownWidth = Width();
        surface.shownHeight = Height();
        ReadFrame(surface.shownWidth, surface.shownHeight, surface.shownColours, surface.shownDepths);
    }
    surface.swapsToKeep = std::max(surface.swapsToKeep - 1, 0);
    surface.context->swapBuffers(surface.window);
}

bool CGLWindowContext::DrawOverShownFrame(const std::function<void()>& draw)
{
    if (!IsValid() || !m_surface->container->isVisible()) return false;
    Surface& surface = *m_surface;
    surface.swapsToKeep = kSwapsKeptAfterDrawOver;
    if (!surface.shownFrameKept || !MakeCurrent() || surface.shownWidth != Width() || surface.shownHeight != Height())
        return false;
    // The buffer drawn into holds nothing of the frame after the swap: the kept one is put back, drawn over and
    // kept again as it is shown.
    WriteFrame(surface.shownWidth, surface.shownHeight, surface.shownColours, surface.shownDepths);
    draw();
    ReadFrame(surface.shownWidth, surface.shownHeight, surface.shownColours, surface.shownDepths);
    surface.context->swapBuffers(surface.window);
    return true;
}

int CGLWindowContext::Width() const
{
    return m_surface->window ? int(m_surface->window->width() * m_surface->window->devicePixelRatio()) : 0;
}

int CGLWindowContext::Height() const
{
    return m_surface->window ? int(m_surface->window->height() * m_surface->window->devicePixelRatio()) : 0;
}

void CGLWindowContext::ShowSurface(bool shown)
{
    if (m_surface->container) m_surface->container->setVisible(shown);
}

bool CGLWindowContext::ShareListsOf(const CGLContext& other)
{
    const auto* master = dynamic_cast<const CGLWindowContext*>(&other);
    if (!master || !IsValid() || !master->IsValid())
        return false;
    const bool wasCurrent = IsCurrent();
    Release();
    auto shared = std::make_unique<QOpenGLContext>();
    shared->setFormat(m_surface->context->format());
    shared->setShareContext(master->m_surface->context.get());
    if (!shared->create() || !shared->shareContext()) {
        if (wasCurrent)
            MakeCurrent();
        return false;
    }
    m_surface->context = std::move(shared);
    JoinListSpace(*master);
    return !wasCurrent || MakeCurrent();
}
