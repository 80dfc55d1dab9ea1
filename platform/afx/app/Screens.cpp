#include "Screens.h"

#include "Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <limits>

namespace {

bool HasGuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

RECT ToRect(const QRect& rect) { return RECT{rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()}; }

// Squared distance from a point to a rectangle; 0 inside.
long long DistanceSquared(const QRect& rect, const QPoint& point)
{
    const long long dx = point.x() < rect.left() ? rect.left() - point.x()
                         : point.x() > rect.right() ? point.x() - rect.right() : 0;
    const long long dy = point.y() < rect.top() ? rect.top() - point.y()
                         : point.y() > rect.bottom() ? point.y() - rect.bottom() : 0;
    return dx * dx + dy * dy;
}

// The screen nearest to a point; the primary screen comes first and wins ties.
QScreen* ScreenNearest(const QPoint& point)
{
    QScreen* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const long long distance = DistanceSquared(screen->geometry(), point);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

BOOL WorkAreaOf(QScreen* screen, RECT* area)
{
    if (!screen || !area) return FALSE;
    *area = ToRect(screen->availableGeometry());
    return TRUE;
}

}  // namespace

BOOL AfxGetWorkAreaNearPoint(POINT point, RECT* area)
{
    if (!HasGuiApplication()) return FALSE;
    return WorkAreaOf(ScreenNearest(QPoint(point.x, point.y)), area);
}

BOOL AfxGetWorkAreaNearWindow(const CWnd* window, RECT* area)
{
    if (!HasGuiApplication() || !window) return FALSE;
    RECT outer;
    if (!window->GetWindowRect(&outer)) return FALSE;
    const QRect frame(QPoint(outer.left, outer.top), QPoint(outer.right - 1, outer.bottom - 1));
    QScreen* holder = nullptr;
    long long largest = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const long long size = common.isEmpty() ? 0 : (long long)common.width() * common.height();
        if (size > largest) {
            largest = size;
            holder = screen;
        }
    }
    return WorkAreaOf(holder ? holder : ScreenNearest(frame.center()), area);
}

BOOL GetCursorPos(POINT* point)
{
    if (!HasGuiApplication() || !point) return FALSE;
    const QPoint position = QCursor::pos();
    *point = POINT{position.x(), position.y()};
    return TRUE;
}

int AfxGetCaptionHeight()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

BOOL AfxGetPrimaryDisplay(AfxDisplayInfo* info)
{
    QScreen* screen = HasGuiApplication() ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen || !info) return FALSE;
    const QString model = screen->model().isEmpty() ? screen->name() : screen->manufacturer() + " " + screen->model();
    info->description = model.trimmed().toStdString();
    info->width = screen->geometry().width();
    info->height = screen->geometry().height();
    info->depth = screen->depth();
    return TRUE;
}

int GetSystemMetrics(int index)
{
    QScreen* screen = HasGuiApplication() ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen) return 0;
    switch (index) {
    case SM_CXVSCROLL:
        return qobject_cast<QApplication*>(QCoreApplication::instance())
                   ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                   : 0;
    case SM_CXVIRTUALSCREEN: return screen->virtualGeometry().width();
    case SM_CYVIRTUALSCREEN: return screen->virtualGeometry().height();
    default: return 0;
    }
}
