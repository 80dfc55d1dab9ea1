#include "GLWindowContext.h"

#include "Wnd.h"
#include "WindowWidget.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QDropEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QSurfaceFormat>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>
#include <qopenglcontext_platform.h>

namespace {

constexpr int kSwapsKeptAfterDrawOver = 100;

// Copies a rectangle of a GLX window's back buffer to its front buffer, corner counted from the bottom left.
using CopySubBuffer = void (*)(Display*, unsigned long window, int x, int y, int width, int height);

// The X display and its copy of a back buffer's part.
struct PartCopy {
    Display* display = nullptr;
    CopySubBuffer copy = nullptr;
};

// A part of the frame: pixels x0..x1, rows y0..y1 counted from the bottom, ends excluded.
struct FramePart {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
};

// The frame's pixels and depths, rows bottom-up, as the window's buffer holds them.
struct KeptFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
    std::vector<float> depths;
    // The window points of a drawing over the frame, made at the first drawing and kept for the next ones.
    std::vector<GLfloat> feedback;
};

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
    PartCopy partCopy;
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
    KeptFrame shown;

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

// The copy of a back buffer's part where the context is GLX's and its screen offers one; none elsewhere.
PartCopy FindPartCopy(QOpenGLContext& context)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || !context.nativeInterface<QNativeInterface::QGLXContext>()) return {};
    using QueryContext = int (*)(Display*, GLXContext, int attribute, int* value);
    using QueryExtensions = const char* (*)(Display*, int screen);
    constexpr int kGlxScreen = 0x800C;
    const auto queryContext = reinterpret_cast<QueryContext>(context.getProcAddress("glXQueryContext"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(context.getProcAddress("glXQueryExtensionsString"));
    int screen = 0;
    Display* display = x11->display();
    const GLXContext native = context.nativeInterface<QNativeInterface::QGLXContext>()->nativeContext();
    if (!queryContext || !queryExtensions || queryContext(display, native, kGlxScreen, &screen) != 0) return {};
    const char* extensions = queryExtensions(display, screen);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return {};
    return {display, reinterpret_cast<CopySubBuffer>(context.getProcAddress("glXCopySubBufferMESA"))};
}

// Pixel transfers between the kept frame and the part at its own place in the buffer.
class PixelTransfer {
public:
    explicit PixelTransfer(const KeptFrame& frame, const FramePart& part)
    {
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        for (const auto [alignment, rowLength, skipRows, skipPixels] :
             {std::array<GLenum, 4>{GL_PACK_ALIGNMENT, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS},
              {GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS}}) {
            glPixelStorei(alignment, 4);
            glPixelStorei(rowLength, frame.width);
            glPixelStorei(skipRows, part.y0);
            glPixelStorei(skipPixels, part.x0);
        }
    }
    ~PixelTransfer() { glPopClientAttrib(); }
    PixelTransfer(const PixelTransfer&) = delete;
    PixelTransfer& operator=(const PixelTransfer&) = delete;
};

// Reads the part of the buffer drawn into into the kept frame.
void ReadPart(KeptFrame& frame, const FramePart& part)
{
    const PixelTransfer transfer(frame, part);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(GLenum(drawBuffer));
    const int width = part.x1 - part.x0, height = part.y1 - part.y0;
    glReadPixels(part.x0, part.y0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.colours.data());
    glReadPixels(part.x0, part.y0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, frame.depths.data());
    glPopAttrib();
}

// Runs steps with the raster position at the part's corner and plain pixel writes: no test, blend, texture or
// transfer alters them. The drawing state is left as it was.
template <class Steps>
void AtPartCorner(const KeptFrame& frame, const FramePart& part, Steps steps)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    for (const GLenum capability : {GL_ALPHA_TEST, GL_BLEND, GL_DITHER, GL_FOG, GL_LIGHTING, GL_LOGIC_OP,
                                    GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_DEPTH_TEST,
                                    GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2, GL_CLIP_PLANE3, GL_CLIP_PLANE4,
                                    GL_CLIP_PLANE5})
        glDisable(capability);
    glPixelZoom(1, 1);
    for (const GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE, GL_DEPTH_SCALE})
        glPixelTransferf(scale, 1);
    for (const GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS, GL_DEPTH_BIAS})
        glPixelTransferf(bias, 0);
    glViewport(0, 0, frame.width, frame.height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2i(-1, -1);
    glBitmap(0, 0, 0, 0, GLfloat(part.x0), GLfloat(part.y0), nullptr);
    steps();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

// Puts the kept colours back into the buffer drawn into.
void WriteColours(const KeptFrame& frame, const FramePart& part)
{
    const PixelTransfer transfer(frame, part);
    AtPartCorner(frame, part, [&] {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDrawPixels(part.x1 - part.x0, part.y1 - part.y0, GL_RGBA, GL_UNSIGNED_BYTE, frame.colours.data());
    });
}

// Puts the kept depths back into the buffer drawn into.
void WriteDepths(const KeptFrame& frame, const FramePart& part)
{
    const PixelTransfer transfer(frame, part);
    AtPartCorner(frame, part, [&] {
        // Depths are written only through a depth test, one that every pixel passes; colours are left alone.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDrawPixels(part.x1 - part.x0, part.y1 - part.y0, GL_DEPTH_COMPONENT, GL_FLOAT, frame.depths.data());
    });
}

// The part of the frame the drawing can reach: the window points of what it draws, widened by the widest line
// or point it can draw. Empty when it draws nothing; the whole frame when the drawing writes pixel images, whose
// size is not told, or when the points are too many to hold.
FramePart PartReached(KeptFrame& frame, const std::function<void()>& draw)
{
    const FramePart whole{0, 0, frame.width, frame.height};
    std::vector<GLfloat>& feedback = frame.feedback;
    if (feedback.empty()) feedback.resize(1 << 16);
    glFeedbackBuffer(GLsizei(feedback.size()), GL_3D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint values = glRenderMode(GL_RENDER);
    if (values < 0) return whole;
    float left = float(frame.width), bottom = float(frame.height), right = 0, top = 0;
    const auto vertex = [&](GLint at) {
        left = std::min(left, feedback[std::size_t(at)]);
        right = std::max(right, feedback[std::size_t(at)]);
        bottom = std::min(bottom, feedback[std::size_t(at) + 1]);
        top = std::max(top, feedback[std::size_t(at) + 1]);
    };
    for (GLint at = 0; at < values;) {
        const GLint token = GLint(feedback[std::size_t(at++)]);
        int vertices = 0;
        if (token == GL_POINT_TOKEN) {
            vertices = 1;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            vertices = 2;
        } else if (token == GL_POLYGON_TOKEN) {
            vertices = GLint(feedback[std::size_t(at++)]);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++at;
            continue;
        } else {
            return whole;
        }
        for (int i = 0; i < vertices; ++i, at += 3) vertex(at);
    }
    if (right < left || top < bottom) return FramePart{};
    GLfloat widths[2] = {1, 1}, sizes[2] = {1, 1};
    glGetFloatv(GL_LINE_WIDTH_RANGE, widths);
    glGetFloatv(GL_POINT_SIZE_RANGE, sizes);
    const float margin = std::min(std::max(widths[1], sizes[1]), 64.0f) / 2 + 2;
    return FramePart{std::max(0, int(std::floor(left - margin))), std::max(0, int(std::floor(bottom - margin))),
                     std::min(frame.width, int(std::ceil(right + margin)) + 1),
                     std::min(frame.height, int(std::ceil(top + margin)) + 1)};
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
    if (m_surface->context->format().swapBehavior() != QSurfaceFormat::SingleBuffer)
        m_surface->partCopy = FindPartCopy(*m_surface->context);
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
        KeptFrame& shown = surface.shown;
        shown.width = Width();
        shown.height = Height();
        shown.colours.resize(std::size_t(shown.width) * std::size_t(shown.height));
        shown.depths.resize(shown.colours.size());
        ReadPart(shown, FramePart{0, 0, shown.width, shown.height});
    }
    surface.swapsToKeep = std::max(surface.swapsToKeep - 1, 0);
    surface.context->swapBuffers(surface.window);
}

bool CGLWindowContext::DrawOverShownFrame(const std::function<void()>& draw)
{
    if (!IsValid() || !m_surface->container->isVisible()) return false;
    Surface& surface = *m_surface;
    KeptFrame& shown = surface.shown;
    surface.swapsToKeep = kSwapsKeptAfterDrawOver;
    if (!surface.shownFrameKept || !MakeCurrent() || shown.width != Width() || shown.height != Height()) return false;
    // The back buffer holds nothing of the frame after the swap: the part the drawing reaches is put back, drawn
    // over and kept again as it is shown. Where only that part can be copied to the front buffer, the rest of the
    // back buffer is left as it is; else the colours are put back whole for the swap.
    const FramePart part = PartReached(shown, draw);
    if (part.IsEmpty()) return true;
    const PartCopy& partCopy = surface.partCopy;
    WriteColours(shown, partCopy.copy ? part : FramePart{0, 0, shown.width, shown.height});
    WriteDepths(shown, part);
    draw();
    ReadPart(shown, part);
    if (partCopy.copy)
        partCopy.copy(partCopy.display, static_cast<unsigned long>(surface.window->winId()), part.x0, part.y0,
                      part.x1 - part.x0, part.y1 - part.y0);
    else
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
