// Pictures painted into windows from outside their painting, and system bitmaps.
#include "DibBitmap.h"
#include "WindowPicture.h"
#include "Wnd.h"
#include "WindowWidget.h"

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

// The window's widget, filled white wherever nothing else paints.
QWidget* WhiteWidgetOf(CWnd& wnd)
{
    QWidget* widget = WidgetOf(wnd);
    widget->setAutoFillBackground(true);
    widget->setPalette(QPalette(Qt::white));
    return widget;
}

}  // namespace

TEST(WindowPicture, ShowsOverTheWindowUntilTheWindowPaintsItself)
{
    ASSERT_TRUE(AfxWinInit());
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel("picture", RECT{0, 0, 40, 30}));
    QWidget* widget = WhiteWidgetOf(wnd);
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

TEST(WindowPicture, AGrabTakesWhatANativeSurfaceShowsOverAWindow)
{
    // An OpenGL window's picture lies on a native surface, out of the widgets' reach; it hands it out.
    ASSERT_TRUE(AfxWinInit());
    CWnd frame;
    ASSERT_TRUE(frame.CreateTopLevel("frame", RECT{0, 0, 60, 40}));
    QWidget* widget = WhiteWidgetOf(frame);
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, RECT{20, 10, 40, 30}, &frame, 1));
    widget->show();
    QCoreApplication::processEvents();
    QImage shown(20, 20, QImage::Format_RGB32);
    shown.fill(qRgb(0, 0, 255));
    AfxSiteOf(view.m_hWnd)->shownPicture = [&] { return shown; };

    int width = 0, height = 0;
    std::vector<COLORREF> pixels = AfxGrabWindowPixels(frame.m_hWnd, &width, &height);
    ASSERT_EQ(pixels.size(), std::size_t(width * height));
    EXPECT_EQ(pixels[std::size_t(15 * width + 25)], RGB(0, 0, 255)) << "the surface's picture in the child";
    EXPECT_EQ(pixels[std::size_t(5 * width + 5)], RGB(255, 255, 255)) << "the frame's own around it";
    pixels = AfxGrabWindowPixels(view.m_hWnd, &width, &height);
    ASSERT_EQ(width, 20);
    EXPECT_EQ(pixels[0], RGB(0, 0, 255));

    // No picture just now (the surface hidden): the widgets' grab stands.
    shown = QImage();
    pixels = AfxGrabWindowPixels(frame.m_hWnd, &width, &height);
    EXPECT_NE(pixels[std::size_t(15 * width + 25)], RGB(0, 0, 255));
    frame.DestroyWindow();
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
