/*
 * Makes cursor handles from text-drawn resources or standard shapes and keeps track of the one
 * last set. Both loaders build a cursor on first request and return the same handle afterwards,
 * since their static maps own the objects. SetCursor records the handle and applies it to a
 * widget; GetCursor reads back that record, not the widget's state.
 */
#include "Resources.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <cstring>
#include <map>
#include <memory>

struct AfxCursor {
    QCursor cursor;
};

namespace {

HCURSOR g_current = nullptr;

// The first row sets the width. '#' gives an opaque black pixel, 'o' a white one, and everything
// else stays transparent: "#o." becomes black, white, clear.
QCursor CursorOf(const AfxCursorResource& resource)
{
    const int height = int(resource.rows.size());
    const int width = height ? int(std::strlen(resource.rows[0])) : 0;
    // An empty resource still yields a 1 by 1 image, as a zero size would make a null QImage.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y) {
        const char* row = resource.rows[std::size_t(y)];
        for (int x = 0; x < width && row[x]; ++x) {
            if (row[x] == '#') image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (row[x] == 'o') image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return QCursor(QPixmap::fromImage(image), resource.hotX, resource.hotY);
}

bool HasGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    static std::map<const AfxCursorResource*, std::unique_ptr<AfxCursor>> s_cursors;
    const AfxCursorResource* resource = AfxFindCursorResource(nIDResource);
    // Tested before the map is touched, so a call made before the QApplication exists leaves no
    // entry and a later one can succeed.
    if (!resource || !HasGui()) return nullptr;
    auto& cursor = s_cursors[resource];
    if (!cursor) cursor = std::make_unique<AfxCursor>(AfxCursor{CursorOf(*resource)});
    return cursor.get();
}

HCURSOR CWinApp::LoadStandardCursor(UINT nID) const
{
    static std::map<UINT, std::unique_ptr<AfxCursor>> s_cursors;
    Qt::CursorShape shape;
    switch (nID) {
    case IDC_ARROW: shape = Qt::ArrowCursor; break;
    case IDC_IBEAM: shape = Qt::IBeamCursor; break;
    case IDC_WAIT: shape = Qt::WaitCursor; break;
    case IDC_CROSS: shape = Qt::CrossCursor; break;
    case IDC_SIZEWE: shape = Qt::SplitHCursor; break;
    case IDC_SIZENS: shape = Qt::SplitVCursor; break;
    default: return nullptr;
    }
    if (!HasGui()) return nullptr;
    auto& cursor = s_cursors[nID];
    if (!cursor) cursor = std::make_unique<AfxCursor>(AfxCursor{QCursor(shape)});
    return cursor.get();
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR previous = g_current;
    g_current = cursor;
    if (!HasGui()) return previous;
    // The window asking for its cursor, else the one under the mouse.
    QWidget* widget = nullptr;
    if (const MSG* current = AfxCurrentMessage(); current && current->message == WM_SETCURSOR)
        widget = AfxWidgetOf(current->hwnd);
    if (!widget) widget = QApplication::widgetAt(QCursor::pos());
    // A null handle hides the pointer over the widget by way of the blank shape.
    if (widget) widget->setCursor(cursor ? cursor->cursor : QCursor(Qt::BlankCursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_current;
}
