// Bitmaps and the memory DCs that draw from and into them.
#include "Gdi.h"
#include "GdiDevice.h"
#include "Resources.h"

#include <QPainter>

#include <utility>

struct CBitmap::Picture {
    QImage image;
};

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    const AfxBitmapResource* resource = AfxFindBitmapResource(nIDResource);
    if (m_created || !resource) return FALSE;
    QImage image;
    if (!image.loadFromData(resource->encoded.data(), int(resource->encoded.size()))) return FALSE;
    m_picture = std::make_unique<Picture>(Picture{image.convertToFormat(QImage::Format_RGB32)});
    m_created = true;
    return TRUE;
}

BOOL CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_created || !info) return FALSE;
    *info = BITMAP{};
    info->bmWidth = m_picture->image.width();
    info->bmHeight = m_picture->image.height();
    info->bmWidthBytes = LONG(m_picture->image.bytesPerLine());
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    return m_hDC->image.isNull();
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (bitmap && !bitmap->IsCreated()) return nullptr;
    // The picture moves into the DC while the bitmap is selected and back when it is not.
    if (m_bitmap) std::swap(m_hDC->image, m_bitmap->m_picture->image);
    if (bitmap) std::swap(m_hDC->image, bitmap->m_picture->image);
    return std::exchange(m_bitmap, bitmap);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    if (!source || m_hDC->image.isNull() || rop != SRCCOPY) return FALSE;
    const QImage& picture = source->m_hDC->image;
    if (picture.isNull()) return FALSE;
    QPainter painter;
    m_hDC->BeginPaint(painter, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(x, y, width, height), picture, QRect(xSrc, ySrc, width, height));
    return TRUE;
}
