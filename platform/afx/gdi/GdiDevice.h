// The state behind a device context handle: the image drawn into, the selected objects as the DC
// took them, and the drawing modes. Shared by the files that implement CDC; not for callers.
#pragma once

#include "Gdi.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

struct HDC__ {
    CDC* owner = nullptr;
    QImage image;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    QPen qpen;
    QBrush qbrush;
    // The selected font as taken: null until text needs the stock system font.
    std::shared_ptr<const FontInstance> fontInstance;
    LOGFONT logFont{};
    bool verticalFace = false;
    CPoint position;
    int rop2 = R2_COPYPEN;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int stretchMode = COLORONCOLOR;
    UINT printerTextCaps = TC_CR_90 | TC_CR_ANY;   // what a printing DC answers
    int graphicsMode = GM_COMPATIBLE;
    QTransform world;            // the identity but in GM_ADVANCED
    int mapMode = MM_TEXT;
    QTransform mapping;          // logical units to device pixels of the map mode
    std::optional<QRect> clip;   // device pixels, right and bottom edges excluded
    // The path being made (open) or made last, its points in device pixels.
    struct PathPoint {
        double x;
        double y;
        BYTE type;
    };
    bool pathOpen = false;
    bool pathEnded = false;
    std::vector<PathPoint> path;

    // The image rectangle cut down by the clip region.
    QRect DrawableRect() const
    {
        const QRect all = image.rect();
        return clip ? all & *clip : all;
    }

    // A painter on the image, limited to the clip region, mixing pens and brushes by the mode and
    // drawing through the world transform.
    void BeginPaint(QPainter& painter, bool mixed)
    {
        painter.begin(&image);
        if (clip) painter.setClipRect(*clip);
        if (mixed && rop2 == R2_XORPEN) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const QTransform transform = world * mapping;
        if (!transform.isIdentity()) painter.setTransform(transform);
    }
};

// The DIB as an image, top row first; a null image for a DIB the device cannot draw (see Dib.h).
QImage ImageOfDib(const BITMAPINFO& info, const void* bits);
// The brush as the painter fills with it.
QBrush QBrushOf(const CBrush& brush);
// The picture stretched or shrunk to width × height keeping, of the source pixels each target pixel
// takes, the darkest (AND) or, with keepLight, the lightest (OR) of each colour.
QImage CombineScaled(const QImage& source, int width, int height, bool keepLight);

// The stock system font, which a DC draws text with until another font is selected.
CFont& StockSystemFont();
