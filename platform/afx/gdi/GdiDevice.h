// The state behind a device context handle: the image drawn into (or the printer's page a page DC
// draws onto), the selected objects as the DC took them, and the drawing modes. Shared by the files
// that implement CDC; not for callers.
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
    // A page DC has no image: it draws onto the printer's page through this painter while the print
    // job lends it, so that lines, curves and texts reach the printer as drawing calls. pageSize is
    // the page's printable area (empty for other DCs).
    QPainter* page = nullptr;
    QSize pageSize;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    // The selected pen's settings as the DC took them; Pen() builds the painter's pen from them.
    struct PenSettings {
        int style = PS_SOLID;
        int width = 0;
        COLORREF color = 0;
        bool operator==(const PenSettings&) const = default;
    };
    PenSettings penSettings;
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

    // The selected pen as the painter draws with it. Drawing code selects a pen and the one before it back
    // around every figure, so the Qt pen is built when a call draws, and again only when the pen drawn with
    // has other settings than the last one built.
    const QPen& Pen();

    // Whether there is an image or a page to draw on.
    bool CanDraw() const { return page || !image.isNull(); }
    // The image's (or the page's) rectangle in device pixels.
    QRect DeviceRect() const { return pageSize.isEmpty() ? image.rect() : QRect(QPoint(0, 0), pageSize); }
    // The device rectangle cut down by the clip region.
    QRect DrawableRect() const
    {
        const QRect all = DeviceRect();
        return clip ? all & *clip : all;
    }

private:
    QPen m_builtPen;
    std::optional<PenSettings> m_builtPenSettings;   // what m_builtPen was built from
};

// The painter of one drawing call: on the image, or on the page of a page DC, whose painter gets its
// state back when the call ends. It is limited to the clip region, mixes pens and brushes by the
// mode (on an image; a printer has no raster operations) and draws through the world transform.
class DevicePainter {
public:
    DevicePainter(HDC__& device, bool mixed) : m_painter(device.page ? device.page : &m_own)
    {
        if (device.page) {
            m_painter->save();
            m_painter->setClipping(false);
            m_painter->resetTransform();
        } else {
            m_own.begin(&device.image);
            if (mixed && device.rop2 == R2_XORPEN)
                m_own.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        }
        if (device.clip) m_painter->setClipRect(*device.clip);
        const QTransform transform = device.world * device.mapping;
        if (!transform.isIdentity()) m_painter->setTransform(transform);
    }
    ~DevicePainter()
    {
        if (m_painter != &m_own) m_painter->restore();
    }
    DevicePainter(const DevicePainter&) = delete;
    DevicePainter& operator=(const DevicePainter&) = delete;

    QPainter& operator*() { return *m_painter; }
    QPainter* operator->() { return m_painter; }

private:
    QPainter m_own;
    QPainter* m_painter;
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
