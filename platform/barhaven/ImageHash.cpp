/*
 * Keeps lists of equally sized button images and a table from command ids to indexes into them.
 * Images enter a list from a bitmap or from a picture file holding them side by side, and can be
 * written back to such a file. The table stores bare indexes, so it stays right only while the
 * images keep their places.
 */
#include "ImageHash.h"

#include "Gdi.h"
#include "ImageListImages.h"

#include <QFileInfo>

#include <QImage>
#include <QPainter>

CImageHash g_ImageHash;

CBCGToolBarImages::CBCGToolBarImages()
{
    m_images.Create(16, 15, ILC_MASK | ILC_COLOR24, 0, 0);
}

CBCGToolBarImages::~CBCGToolBarImages() = default;

void CBCGToolBarImages::SetImageSize(SIZE sizeImage)
{
    // The size can change only while the list is empty; later calls, and sizes of zero or less,
    // are ignored without notice.
    if (GetCount() > 0 || sizeImage.cx <= 0 || sizeImage.cy <= 0) return;
    m_images.DeleteImageList();
    m_images.Create(sizeImage.cx, sizeImage.cy, ILC_MASK | ILC_COLOR24, 0, 0);
}

SIZE CBCGToolBarImages::GetImageSize() const
{
    int cx = 0, cy = 0;
    m_images.GetImageSize(cx, cy);
    return SIZE{cx, cy};
}

int CBCGToolBarImages::AddImage(CBitmap* pBitmap, COLORREF crMask)
{
    return m_images.Add(pBitmap, crMask);
}

int CBCGToolBarImages::GetCount() const
{
    return m_images.GetImageCount();
}

void CBCGToolBarImages::Clear()
{
    // Read the size first: the new list must take it over from the one about to be deleted.
    const SIZE size = GetImageSize();
    m_images.DeleteImageList();
    m_images.Create(size.cx, size.cy, ILC_MASK | ILC_COLOR24, 0, 0);
}

BOOL CBCGToolBarImages::Load(const char* lpszPath)
{
    QImage picture;
    const SIZE size = GetImageSize();
    // Every check comes before Clear, so a refused file leaves the images as they were. With 16 ×
    // 15 images, a picture 48 wide and 15 high gives three; a width of 50 is refused.
    if (!lpszPath || !picture.load(QString::fromUtf8(lpszPath)) || picture.height() != size.cy ||
        picture.width() % size.cx != 0)
        return FALSE;
    Clear();
    AfxAddImagesToList(*m_images.GetSafeHandle(), picture.convertToFormat(QImage::Format_RGB32),
                       GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

BOOL CBCGToolBarImages::Save(const char* lpszPath) const
{
    const SIZE size = GetImageSize();
    const int count = GetCount();
    if (!lpszPath || count == 0) return FALSE;
    // The button face stands for the transparent pixels, as in every bitmap of buttons.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    QImage picture(size.cx * count, size.cy, QImage::Format_RGB32);
    picture.fill(QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    QPainter painter(&picture);
    for (int i = 0; i < count; ++i) painter.drawImage(i * size.cx, 0, AfxImageOfList(m_images.GetSafeHandle(), i));
    // Painting must end before the picture is saved.
    painter.end();
    // The file's extension names its format; BMP without one.
    const QString path = QString::fromUtf8(lpszPath);
    return picture.save(path, QFileInfo(path).suffix().isEmpty() ? "BMP" : nullptr);
}

void CImageHash::Set(UINT uiCmd, int iImage, BOOL bUserImage)
{
    (bUserImage ? m_userImages : m_images)[uiCmd] = iImage;
}

int CImageHash::GetImageOfCommand(UINT uiCmd, BOOL bUserImage) const
{
    // Looking up with find, not with the index operator, keeps a mere question from adding an
    // entry.
    const auto& table = bUserImage ? m_userImages : m_images;
    const auto found = table.find(uiCmd);
    return found == table.end() ? -1 : found->second;
}

void CImageHash::Clear()
{
    m_images.clear();
    m_userImages.clear();
}
