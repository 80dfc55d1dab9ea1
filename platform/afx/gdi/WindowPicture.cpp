#include "WindowPicture.h"

#include "WindowWidget.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

QWidget* WidgetOf(HWND window) { return reinterpret_cast<QWidget*>(window); }

// Lives as a child of the window it paints over, so it goes with the window. It watches the
// window's paint events: one it caused itself paints the picture over the window's own drawing;
// any other is the window's own paint and drops the picture.
class WindowPicture : public QObject {
public:
    explicit WindowPicture(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    // By run-time type: without its own meta-object, findChild would take any child object for one.
    static WindowPicture* Of(QWidget* window)
    {
        for (QObject* child : window->children())
            if (auto* picture = dynamic_cast<WindowPicture*>(child)) return picture;
        return nullptr;
    }

    void Paint(int width, int height, const BYTE* rgba, size_t stride, const RECT* changed)
    {
        QRect rect(0, 0, width, height);
        if (m_picture.width() != width || m_picture.height() != height) {
            m_picture = QImage(width, height, QImage::Format_RGBX8888);
            m_picture.fill(Qt::black);
        } else if (changed) {
            rect = QRect(QPoint(changed->left, changed->top), QPoint(changed->right, changed->bottom)) & rect;
        }
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            uchar* row = m_picture.scanLine(y) + rect.left() * 4;
            const BYTE* src = rgba + stride * y + rect.left() * 4;
            for (int x = 0; x < rect.width(); ++x, row += 4, src += 4) {
                std::memcpy(row, src, 3);
                row[3] = 255;
            }
        }
        m_shown = true;
        m_painting = true;
        m_window->repaint(rect);
        m_painting = false;
    }

    bool Shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::Paint || m_inOwnPaint) return false;
        if (!m_painting) {
            m_shown = false;
            m_picture = QImage();
            return false;
        }
        // Let the window draw first, then lay the picture over it, inside the same paint event.
        m_inOwnPaint = true;
        QCoreApplication::sendEvent(m_window, event);
        m_inOwnPaint = false;
        QPainter painter(m_window);
        painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        painter.drawImage(0, 0, m_picture);
        return true;
    }

private:
    QPointer<QWidget> m_window;
    QImage m_picture;
    bool m_shown = false;
    bool m_painting = false;
    bool m_inOwnPaint = false;
};

}  // namespace

BOOL AfxIsWindow(HWND window)
{
    if (!window || !qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        !QApplication::allWidgets().contains(WidgetOf(window)))
        return FALSE;
    // A framework window is gone once DestroyWindow ran, though Qt deletes its widget a moment later.
    const auto* site = dynamic_cast<AfxWindowSite*>(WidgetOf(window));
    return !site || site->wnd != nullptr;
}

BOOL AfxPaintWindowPicture(HWND window, int width, int height, const BYTE* rgba, size_t stride, const RECT* changed)
{
    if (!rgba || width < 1 || height < 1 || stride < size_t(width) * 4 || !AfxIsWindow(window)) return FALSE;
    QWidget* widget = WidgetOf(window);
    WindowPicture* picture = WindowPicture::Of(widget);
    if (!picture) picture = new WindowPicture(widget);
    picture->Paint(width, height, rgba, stride, changed);
    return TRUE;
}

BOOL AfxHasWindowPicture(HWND window)
{
    if (!AfxIsWindow(window)) return FALSE;
    const WindowPicture* picture = WindowPicture::Of(WidgetOf(window));
    return picture && picture->Shown();
}
