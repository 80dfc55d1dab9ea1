/*
 * Carries pictures to and from Qt's clipboard, turning bottom-up blue-green-red rows into a
 * top-down RGB image on the way out and giving back tightly packed RGB rows on the way in.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>

BOOL AfxSetClipboardImage(const BYTE* rows, int width, int height)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !rows || width <= 0 || height <= 0) return FALSE;
    // Width 3 has 9 bytes of pixels, rounded up to a stride of 12.
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const BYTE* source = rows + stride * (height - 1 - y);
        uchar* target = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
    }
    clipboard->clear();
    clipboard->setImage(image);
    return TRUE;
}

BOOL AfxGetClipboardImage(std::vector<BYTE>& rgb, int& width, int& height)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return FALSE;
    const QImage image = clipboard->image().convertToFormat(QImage::Format_RGB888);
    if (image.isNull()) return FALSE;
    width = image.width();
    height = image.height();
    rgb.resize(std::size_t(width) * 3 * height);
    // Copied row by row because QImage pads its scan lines to 4 bytes, while the result has no
    // padding.
    for (int y = 0; y < height; ++y)
        std::copy_n(image.constScanLine(y), std::size_t(width) * 3, rgb.data() + std::size_t(width) * 3 * y);
    return TRUE;
}
