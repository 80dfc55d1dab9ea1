// CSceneryBitmap: a small picture (people, plants, cars) pasted on a picture at a rectangle of its
// own, drawn as it is or with one colour left transparent. The item keeps three bitmaps: the picture,
// the picture with the transparent colour turned black, and the mask (white where the picture has
// the transparent colour, black elsewhere); a transparent draw ANDs the mask, then ORs the blackened
// picture, so the target shows through the transparent colour.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Gdi.h"

#include <memory>

class CSceneryBitmap {
public:
    CSceneryBitmap() = default;
    virtual ~CSceneryBitmap();
    CSceneryBitmap(const CSceneryBitmap&) = delete;
    CSceneryBitmap& operator=(const CSceneryBitmap&) = delete;

    void SetPath(const char* path) { m_strPath = path; }
    // The picture for plain drawing; 0 when the file cannot be read, after the message when asked.
    BOOL Load(BOOL showMessage);
    // The blackened picture and the mask for transparent drawing; 0, silently, when the file cannot
    // be read. The DC is not needed: the bitmaps are the layer's 32-bit kind either way.
    BOOL LoadWithMask(CDC* dc);
    void ReleaseBitmaps();

    // At m_rect: copied when the rectangle has the picture's size, else stretched.
    void Draw(CDC* dc) const;
    void DrawTransparent(CDC* dc) const;

    // Nonzero for a picture point inside m_rect (right and bottom edges outside).
    BOOL HitTest(POINT point) const;
    // The top-left corner to (x, y), the size kept.
    void MoveTo(int x, int y);
    // Place, drawing choices and path; not the bitmaps nor the shown and erase flags.
    void CopyFrom(const CSceneryBitmap& other);

    RECT m_rect{};
    BITMAP m_bm{};
    int m_bKeepAspect = 1;
    int m_bTransparent = 1;
    COLORREF m_crTransparent = RGB(255, 255, 255);
    CString m_strPath;
    int m_bValid = 0;
    int m_bErase = 0;

private:
    // One bitmap at m_rect with the raster operation.
    void Blit(CDC* dc, CBitmap& bitmap, DWORD rop) const;

    std::unique_ptr<CBitmap> m_bmpImage;
    std::unique_ptr<CBitmap> m_bmpMasked;
    std::unique_ptr<CBitmap> m_bmpMask;
};
