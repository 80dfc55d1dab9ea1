#include "ImageList.h"

#include "Gdi.h"
#include "GdiDevice.h"
#include "ImageListImages.h"
#include "Resources.h"

#include <QPainter>
#include <QPixmap>

namespace {

QColor ColorOf(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

}  // namespace

QImage AfxImageOfList(HIMAGELIST list, int index)
{
    if (!list || index < 0 || std::size_t(index) >= list->images.size()) return QImage();
    return list->images[std::size_t(index)];
}

QIcon AfxIconOfList(HIMAGELIST list, int index)
{
    const QImage image = AfxImageOfList(list, index);
    if (image.isNull()) return QIcon();
    AfxImageSource& source = list->sources[std::size_t(index)];
    if (!source.icon.isNull()) return source.icon;
    QIcon icon(QPixmap::fromImage(image));
    if (source.resource) {
        const std::span<const unsigned char> doubled = source.resource->encodedDouble;
        QImage picture;
        if (!doubled.empty() && picture.loadFromData(doubled.data(), int(doubled.size())) &&
            picture.height() == 2 * list->cy && picture.width() >= 2 * list->cx * (source.place + 1))
            icon.addPixmap(QPixmap::fromImage(picture.copy(2 * list->cx * source.place, 0, 2 * list->cx, 2 * list->cy)));
        const char* themeName = source.resource->themeIcon;
        if (themeName && QIcon::hasThemeIcon(QString::fromUtf8(themeName)))
            icon = QIcon::fromTheme(QString::fromUtf8(themeName), icon);
    }
    source.icon = icon;
    return icon;
}

QImage AfxBitmapPixels(CBitmap& bitmap)
{
    CDC dc;
    if (!bitmap.IsCreated() || !dc.CreateCompatibleDC(nullptr)) return QImage();
    CBitmap* previous = dc.SelectObject(&bitmap);
    const QImage pixels = dc.GetSafeHdc()->image.copy();
    dc.SelectObject(previous);
    return pixels;
}

int AfxAddImagesToList(AfxImageList& list, const QImage& picture, COLORREF mask, const AfxBitmapResource* source)
{
    if (picture.isNull() || list.cx <= 0 || list.cy <= 0) return -1;
    const int count = picture.width() / list.cx;
    if (count <= 0) return -1;
    const int first = int(list.images.size());
    if (mask == CLR_NONE && picture.width() == list.cx && picture.height() == list.cy &&
        picture.format() == QImage::Format_RGB32) {
        // One opaque image of the list's size: taken as it is.
        list.images.push_back(picture.convertToFormat(QImage::Format_ARGB32));
        list.sources.push_back(AfxImageSource{source, 0});
        return first;
    }
    const QRgb maskPixel = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    // Rows read and written whole: one pixel at a time costs more than the images themselves.
    const QImage source32 = picture.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < count; ++i) {
        QImage image(list.cx, list.cy, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < std::min(list.cy, source32.height()); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source32.constScanLine(y)) + i * list.cx;
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < list.cx; ++x) {
                const QRgb pixel = from[x] | 0xFF000000u;
                if (mask == CLR_NONE || pixel != maskPixel) to[x] = pixel;
            }
        }
        list.images.push_back(image);
        list.sources.push_back(AfxImageSource{source, i});
    }
    return first;
}

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (m_list || cx <= 0 || cy <= 0) return FALSE;
    m_list = std::make_unique<AfxImageList>();
    m_list->cx = cx;
    m_list->cy = cy;
    return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap bitmap;
    BITMAP info;
    if (!bitmap.LoadBitmap(nBitmapID) || !bitmap.GetBitmap(&info)) return FALSE;
    if (!Create(cx, info.bmHeight, ILC_MASK | ILC_COLOR24, 0, nGrow)) return FALSE;
    Add(&bitmap, crMask);
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_list) return FALSE;
    m_list.reset();
    return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    if (!m_list || !pbmImage) return -1;
    return AfxAddImagesToList(*m_list, AfxBitmapPixels(*pbmImage), crMask, AfxBitmapSource(*pbmImage));
}

int CImageList::AddDib(int width, int height, const BYTE* rows)
{
    if (!m_list || !rows || width != m_list->cx || height != m_list->cy) return -1;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return -1;
    const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    for (int y = 0; y < height; ++y) {
        const BYTE* in = rows + std::size_t(height - 1 - y) * stride;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3) to[x] = qRgb(in[2], in[1], in[0]);
    }
    m_list->images.push_back(std::move(image));
    m_list->sources.push_back(AfxImageSource{nullptr, 0});
    return int(m_list->images.size()) - 1;
}

int CImageList::GetImageCount() const
{
    return m_list ? int(m_list->images.size()) : 0;
}

BOOL CImageList::GetImageSize(int& cx, int& cy) const
{
    if (!m_list) return FALSE;
    cx = m_list->cx;
    cy = m_list->cy;
    return TRUE;
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay)
{
    if (!m_list || nOverlay < 1 || nOverlay > 4 || nImage < 0 || nImage >= GetImageCount()) return FALSE;
    m_list->overlays[nOverlay] = nImage;
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF cr)
{
    if (!m_list) return CLR_NONE;
    const COLORREF previous = m_list->background;
    m_list->background = cr;
    return previous;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const
{
    return DrawEx(pDC, nImage, pt, SIZE{0, 0}, m_list ? m_list->background : CLR_NONE, CLR_DEFAULT, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF rgbBk, COLORREF rgbFg, UINT nStyle) const
{
    QImage image = AfxImageOfList(m_list.get(), nImage);
    if (image.isNull() || !pDC || pDC->GetSafeHdc()->image.isNull()) return FALSE;
    const int width = sz.cx > 0 ? sz.cx : m_list->cx;
    const int height = sz.cy > 0 ? sz.cy : m_list->cy;
    const UINT overlay = (nStyle & ILD_OVERLAYMASK) >> 8;
    if (overlay >= 1 && overlay <= 4) {
        const QImage over = AfxImageOfList(m_list.get(), m_list->overlays[overlay]);
        QPainter painter(&image);
        if (!over.isNull()) painter.drawImage(0, 0, over);
    }
    if (nStyle & ILD_BLEND50) {
        const COLORREF blend = rgbFg == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : rgbFg;
        if (blend != CLR_NONE) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.setOpacity(0.5);
            painter.fillRect(image.rect(), ColorOf(blend));
        }
    }
    HDC__& device = *pDC->GetSafeHdc();
    QPainter painter;
    device.BeginPaint(painter, false);
    const QRect target(pt.x, pt.y, width, height);
    if (!(nStyle & ILD_TRANSPARENT) && rgbBk != CLR_NONE) painter.fillRect(target, ColorOf(rgbBk));
    painter.drawImage(target.topLeft(), image, QRect(0, 0, width, height));
    return TRUE;
}
