/*
 * Loads a picture from its file and draws it into a rectangle, either whole or with one colour
 * left transparent. Load fills the bitmap that Draw uses; LoadWithMask fills the pair that
 * DrawTransparent uses. Both loaders record the bitmap's dimensions in m_bm, which Blit takes as
 * the source size. Without the matching bitmaps, drawing does nothing.
 */
#include "SceneryBitmap.h"

#include "BitmapPictures.h"
#include "ImageBitmap.h"
#include "MessageService.h"

#include <vector>

namespace {

constexpr const char* kLoadFailed = "ﾌｧｲﾙの読み込みに失敗しました。\n";

std::unique_ptr<CBitmap> ReadPicture(const CString& path, BITMAP& info)
{
    CImageBitmap picture;
    if (path.IsEmpty() || !picture.LoadImageFile(path.c_str(), 0, 0) || picture.IsEmpty()) return nullptr;
    auto bitmap = std::make_unique<CBitmap>();
    if (!BitmapOfPicture(picture, *bitmap)) return nullptr;
    // The caller's info is written only on success.
    bitmap->GetBitmap(&info);
    return bitmap;
}

}  // namespace

CSceneryBitmap::~CSceneryBitmap() = default;

BOOL CSceneryBitmap::Load(BOOL showMessage)
{
    // The old image goes before the read, so after a failure there is none, while m_bm keeps its
    // earlier values.
    m_bmpImage.reset();
    BITMAP info = m_bm;
    m_bmpImage = ReadPicture(m_strPath, info);
    if (!m_bmpImage) {
        if (showMessage) AfxMessageBox((CString(kLoadFailed) + m_strPath).c_str(), MB_OK);
        return FALSE;
    }
    m_bm = info;
    return TRUE;
}

BOOL CSceneryBitmap::LoadWithMask(CDC*)
{
    m_bmpMasked.reset();
    m_bmpMask.reset();
    BITMAP info = m_bm;
    std::unique_ptr<CBitmap> masked = ReadPicture(m_strPath, info);
    if (!masked) return FALSE;
    m_bm = info;
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    std::vector<BYTE> pixels(size_t(width) * height * 4);
    masked->GetBitmapBits(DWORD(pixels.size()), pixels.data());
    // The mask starts black, meaning opaque; matching pixels turn white below.
    std::vector<BYTE> mask(pixels.size(), 0);
    const BYTE red = GetRValue(m_crTransparent);
    const BYTE green = GetGValue(m_crTransparent);
    const BYTE blue = GetBValue(m_crTransparent);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Rows hold blue, green, red and an unused byte.
        if (pixels[i] != blue || pixels[i + 1] != green || pixels[i + 2] != red) continue;
        mask[i] = mask[i + 1] = mask[i + 2] = 0xFF;
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    }
    masked->SetBitmapBits(DWORD(pixels.size()), pixels.data());
    auto maskBitmap = std::make_unique<CBitmap>();
    if (!maskBitmap->CreateBitmap(width, height, 1, 32, mask.data())) return FALSE;
    // Both members are set together at the end, so a failure never leaves a picture without its
    // mask.
    m_bmpMasked = std::move(masked);
    m_bmpMask = std::move(maskBitmap);
    return TRUE;
}

void CSceneryBitmap::ReleaseBitmaps()
{
    m_bmpImage.reset();
    m_bmpMasked.reset();
    m_bmpMask.reset();
}

void CSceneryBitmap::Blit(CDC* dc, CBitmap& bitmap, DWORD rop) const
{
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    // Stretches only when the rectangle differs from the bitmap's own size.
    if (width == m_bm.bmWidth && height == m_bm.bmHeight)
        dc->BitBlt(m_rect.left, m_rect.top, width, height, &memory, 0, 0, rop);
    else
        dc->StretchBlt(m_rect.left, m_rect.top, width, height, &memory, 0, 0, m_bm.bmWidth, m_bm.bmHeight, rop);
    memory.SelectObject(previous);
}

void CSceneryBitmap::Draw(CDC* dc) const
{
    if (dc && m_bmpImage) Blit(dc, *m_bmpImage, SRCCOPY);
}

void CSceneryBitmap::DrawTransparent(CDC* dc) const
{
    if (!dc || !m_bmpMask || !m_bmpMasked) return;
    // The order matters. AND keeps the background under white mask pixels and blackens it under
    // black ones; OR then adds the picture. A background byte 0x12 stays 0x12 where transparent (&
    // 0xFF, | 0) and becomes the picture's byte elsewhere (& 0, | byte).
    Blit(dc, *m_bmpMask, SRCAND);
    Blit(dc, *m_bmpMasked, SRCPAINT);
}

BOOL CSceneryBitmap::HitTest(POINT point) const
{
    // Right and bottom edges are outside: a rectangle from 10 to 110 is hit from 10 to 109.
    return point.x >= m_rect.left && point.x < m_rect.right && point.y >= m_rect.top && point.y < m_rect.bottom;
}

void CSceneryBitmap::MoveTo(int x, int y)
{
    const LONG width = m_rect.right - m_rect.left;
    const LONG height = m_rect.bottom - m_rect.top;
    m_rect = {x, y, x + width, y + height};
}

// Copies the settings but neither the bitmaps nor m_bm, so the copy has to be loaded before it can
// draw this picture.
void CSceneryBitmap::CopyFrom(const CSceneryBitmap& other)
{
    m_rect = other.m_rect;
    m_bKeepAspect = other.m_bKeepAspect;
    m_bTransparent = other.m_bTransparent;
    m_crTransparent = other.m_crTransparent;
    m_strPath = other.m_strPath;
}
