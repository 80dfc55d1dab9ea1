#include "Wnd.h"

#include <QApplication>
#include <QWidget>

#include <clocale>

namespace {

QWidget* WidgetOf(HWND window) { return reinterpret_cast<QWidget*>(window); }

}  // namespace

CWnd::~CWnd() { DestroyWindow(); }

BOOL CWnd::CreateTopLevel(const char* title, const RECT& rect)
{
    if (m_hWnd || !qobject_cast<QApplication*>(QCoreApplication::instance())) return FALSE;
    auto* widget = new QWidget(nullptr, Qt::Window);
    widget->setWindowTitle(QString::fromUtf8(title ? title : ""));
    widget->move(rect.left, rect.top);
    // The frame is known only once the window is shown; until then the outer size is the inner one.
    widget->resize(rect.right - rect.left, rect.bottom - rect.top);
    m_hWnd = reinterpret_cast<HWND>(widget);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    delete WidgetOf(m_hWnd);
    m_hWnd = nullptr;
    return TRUE;
}

BOOL CWnd::GetWindowRect(RECT* rect) const
{
    if (!m_hWnd || !rect) return FALSE;
    const QRect frame = WidgetOf(m_hWnd)->frameGeometry();
    *rect = RECT{frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPos(const CWnd* /*insertAfter*/, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_hWnd) return FALSE;
    QWidget* widget = WidgetOf(m_hWnd);
    if (!(flags & SWP_NOSIZE)) {
        // cx and cy include the frame; Qt sizes the inner part.
        const QRect frame = widget->frameGeometry();
        const QSize inner = widget->size();
        widget->resize(cx - (frame.width() - inner.width()), cy - (frame.height() - inner.height()));
    }
    if (!(flags & SWP_NOMOVE)) widget->move(x, y);   // a top-level window moves by its outer corner
    return TRUE;
}

BOOL AfxWinInit()
{
    if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    static int argc = 1;
    static char name[] = "kiravel";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: windows and timers may outlast any owner we could give it.
    new QApplication(argc, argv);
    // Qt switches to the user's locale; numbers printed into files and command texts, and scanned
    // back, keep the C form with its decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return TRUE;
}
