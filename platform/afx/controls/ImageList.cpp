/*
 * Keeps equally sized pictures as ARGB images and draws them by index onto a device context or
 * hands them to widgets as icons. Bitmaps pass through AfxBitmapPixels and AfxAddImagesToList,
 * which cut them into images, while AddDib converts raw rows directly. Each image is appended
 * together with an entry in sources, and the two vectors must stay equally long because one index
 * serves both. AfxIconOfList builds icons on request and caches them in that entry; DrawEx works
 * on a copy, so drawing does not change the list.
 */
#include "ImageList.h"

#include "Gdi.h"
#include "GdiDevice.h"
#include "ImageListImages.h"
#include "Resources.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace {

QColor ColorOf(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

}  // namespace

QImage AfxImageOfList(HIMAGELIST list, int index)
{
    // Also covers a null list and an unset overlay, whose index is -1, so callers need test only
    // for a null image.
    if (!list || index < 0 || std::size_t(index) >= list->images.size()) return QImage();
    return list->images[std::size_t(index)];
}

namespace {

// A resource's picture at twice the size, decoded when the first icon that shows it is drawn and
// shared by the icons of the resource's images.
struct DoubledPicture {
    // A view of the resource's bytes, not a copy: they must stay loaded until the picture has been
    // decoded.
    std::span<const unsigned char> encoded;
    QImage decoded;
    // Set before decoding, so a picture that fails to decode is not tried again by the next icon;
    // it stays a null image.
    bool tried = false;
    const QImage& Image()
    {
        if (!tried) {
            tried = true;
            decoded.loadFromData(encoded.data(), int(encoded.size()));
        }
        return decoded;
    }
};

// An image's icon whose larger picture, the image's part of the doubled picture, joins it on first
// use: menus made at start-up decode no picture until they are shown.
class DoubledIconEngine : public QIconEngine {
public:
    DoubledIconEngine(const QImage& image, std::shared_ptr<DoubledPicture> doubled, QRect part)
        : m_icon(QPixmap::fromImage(image)), m_doubled(std::move(doubled)), m_part(part)
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().addFile(fileName, size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // The engine holds the image itself from the start, so the answer needs no decoding.
    // AfxIconOfList relies on this when it tests whether an icon is already cached.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("AfxImageListIcon"); }
    // The copy shares the doubled picture, so an engine cloned before first use can still join its
    // part without decoding the picture twice.
    QIconEngine* clone() const override { return new DoubledIconEngine(*this); }

private:
    QIcon& Icon()
    {
        if (m_doubled) {
            const QImage& picture = m_doubled->Image();
            // A part that does not fit is left out and the icon keeps its single size; a failed
            // decode has height 0 and ends here too. For 16-pixel images, place 2 covers x 64 to
            // 95, so the picture must be at least 96 wide and exactly twice the list's height.
            if (picture.height() == m_part.height() && picture.width() >= m_part.right() + 1)
                m_icon.addPixmap(QPixmap::fromImage(picture.copy(m_part)));
            // Makes the join happen once for this engine and gives up its share of the picture,
            // which is freed when the last engine lets go.
            m_doubled.reset();
        }
        return m_icon;
    }

    QIcon m_icon;
    std::shared_ptr<DoubledPicture> m_doubled;   // until its part has joined
    QRect m_part;
};

// The icon of one image: the image with its part of the doubled picture where there is one, and in
// their place the theme's icon of the resource's theme name where the theme has it.
QIcon MakeIcon(const AfxImageList& list, std::size_t index, const std::shared_ptr<DoubledPicture>& doubled)
{
    const AfxImageSource& source = list.sources[index];
    // The part is found by the image's place in its own resource, not by its index in the list, as
    // a list may hold images of several bitmaps.
    QIcon icon = doubled ? QIcon(new DoubledIconEngine(list.images[index], doubled,
                                                       QRect(2 * list.cx * source.place, 0, 2 * list.cx, 2 * list.cy)))
                         : QIcon(QPixmap::fromImage(list.images[index]));
    const char* themeName = source.resource ? source.resource->themeIcon : nullptr;
    if (themeName && QIcon::hasThemeIcon(QString::fromUtf8(themeName)))
        icon = QIcon::fromTheme(QString::fromUtf8(themeName), icon);
    return icon;
}

}  // namespace

QIcon AfxIconOfList(HIMAGELIST list, int index)
{
    if (AfxImageOfList(list, index).isNull()) return QIcon();
    AfxImageSource& source = list->sources[std::size_t(index)];
    if (!source.icon.isNull()) return source.icon;
    const AfxBitmapResource* resource = source.resource;
    if (!resource || resource->encodedDouble.empty()) {
        // With no doubled picture there is nothing to share, so only the requested icon is made.
        source.icon = MakeIcon(*list, std::size_t(index), nullptr);
        return source.icon;
    }
    // One doubled picture for every image of its resource still without an icon.
    auto doubled = std::make_shared<DoubledPicture>();
    doubled->encoded = resource->encodedDouble;
    // The loop reaches the requested image as well, which is how source.icon is filled before the
    // return. It adds no entries, so the reference to source stays valid.
    for (std::size_t each = 0; each < list->sources.size(); ++each)
        if (list->sources[each].resource == resource && list->sources[each].icon.isNull())
            list->sources[each].icon = MakeIcon(*list, each, doubled);
    return source.icon;
}

QImage AfxBitmapPixels(CBitmap& bitmap)
{
    CDC dc;
    if (!bitmap.IsCreated() || !dc.CreateCompatibleDC(nullptr)) return QImage();
    CBitmap* previous = dc.SelectObject(&bitmap);
    // A deep copy, taken while the bitmap is still selected, so the result does not depend on the
    // device context or the bitmap afterwards.
    const QImage pixels = dc.GetSafeHdc()->image.copy();
    dc.SelectObject(previous);
    return pixels;
}

int AfxAddImagesToList(AfxImageList& list, const QImage& picture, COLORREF mask, const AfxBitmapResource* source)
{
    if (picture.isNull() || list.cx <= 0 || list.cy <= 0) return -1;
    // Only whole images count: a picture 50 wide cut at 16 gives 3 images, and the last 2 columns
    // are dropped.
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
    // COLORREF keeps red in the lowest byte and QRgb keeps blue there, so the mask is rebuilt:
    // 0x000000FF, red, becomes 0xFFFF0000.
    const QRgb maskPixel = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    // Rows read and written whole: one pixel at a time costs more than the images themselves.
    const QImage source32 = picture.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < count; ++i) {
        QImage image(list.cx, list.cy, QImage::Format_ARGB32);
        // What the loops do not write stays transparent: masked pixels, and the lower rows when
        // the picture is shorter than the list's images. Rows below the list's height are not
        // read.
        image.fill(Qt::transparent);
        for (int y = 0; y < std::min(list.cy, source32.height()); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source32.constScanLine(y)) + i * list.cx;
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < list.cx; ++x) {
                // Alpha is forced to opaque first, so the comparison with the mask depends on
                // colour alone.
                const QRgb pixel = from[x] | 0xFF000000u;
                // CLR_NONE needs its own test, because its three colour bytes would otherwise make
                // white the mask.
                if (mask == CLR_NONE || pixel != maskPixel) to[x] = pixel;
            }
        }
        list.images.push_back(image);
        list.sources.push_back(AfxImageSource{source, i});
    }
    return first;
}

// Defined here because the header only declares AfxImageList, and the unique_ptr needs the
// complete type to delete it.
CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    // A list already held is not replaced; DeleteImageList has to come first. The flags and the
    // growth hints are ignored, since images are stored as ARGB in a growing vector.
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
    // The bitmap's height becomes the height of the images; only the width is the caller's choice.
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
    // Rounds a row up to four bytes: 5 pixels take 15 bytes and a stride of 16, while 16 pixels
    // take 48 and need no padding.
    const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    // Blue, green, red in memory are an opaque ARGB32 pixel's first three bytes: each pixel is read as a word
    // and made opaque; the last of a row on its own, as the last row's last pixel ends the buffer.
    static_assert(std::endian::native == std::endian::little);
    for (int y = 0; y < height; ++y) {
        // The rows come bottom-up, so the image's top row is read from the end of the buffer.
        const BYTE* in = rows + std::size_t(height - 1 - y) * stride;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x + 1 < width; ++x, in += 3) {
            std::uint32_t word;
            std::memcpy(&word, in, sizeof word);
            to[x] = word | 0xFF000000u;
        }
        to[width - 1] = qRgb(in[2], in[1], in[0]);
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
    // Slots 1 to 4 are used and overlays[0] stays unused, so an overlay number indexes the array
    // directly.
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
    // The background is read before DrawEx can test the list, hence the check here. A size of 0 by
    // 0 stands for the whole image.
    return DrawEx(pDC, nImage, pt, SIZE{0, 0}, m_list ? m_list->background : CLR_NONE, CLR_DEFAULT, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF rgbBk, COLORREF rgbFg, UINT nStyle) const
{
    QImage image = AfxImageOfList(m_list.get(), nImage);
    // A null list gives a null image, so this test also guards the uses of m_list below.
    if (image.isNull() || !pDC || !pDC->GetSafeHdc()->CanDraw()) return FALSE;
    const int width = sz.cx > 0 ? sz.cx : m_list->cx;
    const int height = sz.cy > 0 ? sz.cy : m_list->cy;
    // The overlay number sits in bits 8 to 11: style 0x0200 gives overlay 2.
    const UINT overlay = (nStyle & ILD_OVERLAYMASK) >> 8;
    if (overlay >= 1 && overlay <= 4) {
        const QImage over = AfxImageOfList(m_list.get(), m_list->overlays[overlay]);
        // QImage shares its pixels until written to, so painting here detaches a copy and the
        // list's own image stays as it was. The overlay goes on before the blend and is therefore
        // tinted with the image.
        QPainter painter(&image);
        if (!over.isNull()) painter.drawImage(0, 0, over);
    }
    if (nStyle & ILD_BLEND50) {
        const COLORREF blend = rgbFg == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : rgbFg;
        if (blend != CLR_NONE) {
            QPainter painter(&image);
            // SourceAtop keeps the image's own alpha, so the tint does not spread into the
            // transparent pixels.
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.setOpacity(0.5);
            painter.fillRect(image.rect(), ColorOf(blend));
        }
    }
    HDC__& device = *pDC->GetSafeHdc();
    DevicePainter painter(device, false);
    const QRect target(pt.x, pt.y, width, height);
    if (!(nStyle & ILD_TRANSPARENT) && rgbBk != CLR_NONE) painter->fillRect(target, ColorOf(rgbBk));
    // The size crops and does not scale: asking for 10 by 10 of a 16 by 16 image draws its upper
    // left corner.
    painter->drawImage(target.topLeft(), image, QRect(0, 0, width, height));
    return TRUE;
}
