#include "GLWindowContext.h"

#include "Wnd.h"
#include "WindowWidget.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QSurfaceFormat>
#include <QWidget>
#include <QWindow>

namespace {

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
    m_surface->context->swapBuffers(m_surface->window);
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
