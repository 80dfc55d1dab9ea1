// Pictures painted into windows from outside their painting, and system bitmaps.
#include "DibBitmap.h"
#include "WindowPicture.h"
#include "Wnd.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

QWidget* WidgetOf(const CWnd& wnd) { return reinterpret_cast<QWidget*>(wnd.m_hWnd); }

// The colour the window shows at (x, y), as the screen holds it.
QRgb ShownPixel(QWidget* widget, int x, int y)
{
    return widget->screen()->grabWindow(widget->winId(), x, y, 1, 1).toImage().pixel(0, 0);
}

std::vector<BYTE> Rgba(int width, int height, BYTE r, BYTE g, BYTE b)
{
    std::vector<BYTE> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 0});
    return pixels;
}

}  // namespace

TEST(WindowPicture, ShowsOverTheWindowUntilTheWindowPaintsItself)
{
    ASSERT_TRUE(AfxWinInit());
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("picture", RECT{0, 0, 40, 30}));
    QWidget* widget = WidgetOf(wnd);
    widget->setAutoFillBackground(true);
    widget->setPalette(QPalette(Qt::white));
    widget->show();
    QCoreApplication::processEvents();

    std::vector<BYTE> red = Rgba(8, 4, 255, 0, 0);
    ASSERT_TRUE(AfxPaintWindowPicture(wnd.m_hWnd, 8, 4, red.data(), 32, nullptr));
    EXPECT_TRUE(AfxHasWindowPicture(wnd.m_hWnd));
    EXPECT_EQ(ShownPixel(widget, 2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(ShownPixel(widget, 20, 20), qRgb(255, 255, 255)) << "outside the picture the window shows";

    // A changed row repaints alone, from the new pixels.
    std::vector<BYTE> blue = Rgba(8, 4, 0, 0, 255);
    const RECT row {0, 3, 7, 3};
    ASSERT_TRUE(AfxPaintWindowPicture(wnd.m_hWnd, 8, 4, blue.data(), 32, &row));
    EXPECT_EQ(ShownPixel(widget, 2, 3), qRgb(0, 0, 255));
    EXPECT_EQ(ShownPixel(widget, 2, 1), qRgb(255, 0, 0));

    widget->update();
    QCoreApplication::processEvents();
    EXPECT_FALSE(AfxHasWindowPicture(wnd.m_hWnd));
    EXPECT_EQ(ShownPixel(widget, 2, 1), qRgb(255, 255, 255));

    // Windows that do not exist, and empty pictures, are refused.
    EXPECT_FALSE(AfxPaintWindowPicture(wnd.m_hWnd, 0, 4, red.data(), 32, nullptr));
    EXPECT_FALSE(AfxPaintWindowPicture(reinterpret_cast<HWND>(&wnd), 8, 4, red.data(), 32, nullptr));
    const HWND gone = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_FALSE(AfxIsWindow(gone));
    EXPECT_FALSE(AfxPaintWindowPicture(gone, 8, 4, red.data(), 32, nullptr));
}

TEST(WindowPicture, AWindowWithOtherChildObjectsGetsAPictureOfItsOwn)
{
    // A window that already holds an object of another kind (a rendering context, say).
    ASSERT_TRUE(AfxWinInit());
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("picture", RECT{0, 0, 40, 30}));
    QWidget* widget = WidgetOf(wnd);
    new QObject(widget);
    widget->show();
    QCoreApplication::processEvents();
    std::vector<BYTE> red = Rgba(8, 4, 255, 0, 0);
    ASSERT_TRUE(AfxPaintWindowPicture(wnd.m_hWnd, 8, 4, red.data(), 32, nullptr));
    EXPECT_TRUE(AfxHasWindowPicture(wnd.m_hWnd));
    EXPECT_EQ(ShownPixel(widget, 2, 1), qRgb(255, 0, 0));
    wnd.DestroyWindow();
}

TEST(DibBitmap, KeepsItsRowsUntilDeletedAndRefusesOtherHandles)
{
    const BYTE bits[8] = {1, 2, 3, 4, 5, 6, 0, 0};
    const HBITMAP bitmap = AfxCreateDibBitmap(2, 1, bits);
    ASSERT_NE(bitmap, nullptr);
    int width = 0, height = 0;
    const BYTE* rows = nullptr;
    ASSERT_TRUE(AfxGetDibBitmap(bitmap, &width, &height, &rows));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(std::vector<BYTE>(rows, rows + 8), std::vector<BYTE>(bits, bits + 8));
    EXPECT_EQ(AfxCreateDibBitmap(0, 1, bits), nullptr);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(AfxGetDibBitmap(bitmap, &width, &height, &rows));
}
