// CColorMatrix: a raster image placed in a drawing: a device-independent bitmap of 1, 4, 8 or 24
// bits a pixel held as one packed block (header, colour table, rows from the bottom), standing at
// a world origin (its lower-left corner) with a resolution (DPMM, pixels per unit of length), a
// magnification divisor (Scale) and a turn about the origin (Angle). GetRatio, DPMM / Scale, is
// the number of image pixels per world unit.
//
// Pixel (paper) coordinates run from the top-left pixel: pixel (x, y) lies at world
// Origin + (x / c, (H - y) / c) before the turn.
#pragma once

#include "DPoint.h"
#include "DibBitmap.h"
#include "DibInfo.h"
#include "EntityOperators.h"

#include <vector>

class CPalette;
struct HDC__;
using HDC = HDC__*;
class CScreenEnvironment;

class CColorMatrix : public CPrimitive {
    DECLARE_SERIAL(CColorMatrix)
public:
    // No image; a fill attribute of solid pattern.
    CColorMatrix();
    CColorMatrix(const CColorMatrix& other);
    CColorMatrix& operator=(const CColorMatrix& other);
    ~CColorMatrix() override;

    // Record 271 (no prefix): size, pixels H and V, bytes H, DPMM, Scale, Angle, Origin, bits per
    // pixel, colour count, whether the block follows, the block. A block whose sizes, depth,
    // colour count and header do not agree, or that does not fit the record, throws
    // CArchiveException before it costs memory.
    void Serialize(CArchive& ar) override;

    // Turning turns the origin and adds to the angle; scaling by a ratio scales the origin as a
    // point and Scale by its X, by a factor the origin and Scale.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CColorMatrix(*this); }
    // A copy of the image; 0 without an image.
    int Entity(CListData& list) override;
    // OnlyDraw2 with mode 0.
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    // When the image meets the view and its layer is shown: the colours set, the fill colour the
    // options' raster colour, the image drawn; the screen environment restored.
    int Draw(CDC& dc, CCADOption& options) override;
    int GetMinMaxRect(CDRect& rect) override;
    // The turned outline, closed: five points from the origin.
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kRaster; }

    virtual double PaperToWorld(double d) const { return d / GetRatio(); }
    virtual CDPoint PaperToWorld(CDPoint q);
    virtual CDRect PaperToWorld(CDRect r);

    // ---- image storage
    // Frees the image and takes a block of size bytes filled with 0xFF for an image of the given
    // pixels and row bytes; the caller writes header and colour table and calls SetBitmapInfo.
    BOOL AllocateImage(long width, long height, unsigned long size, long bytesPerRow);
    // Takes the depth and the colour count from the header at the block's start and finds the
    // colour table and the pixel rows behind it; they stay unknown (no pixels) while the header,
    // table and rows do not fit the block.
    void SetBitmapInfo();
    void FreeImage();
    // Copies the source's image and placement; whether an image is present afterwards.
    BOOL CopyImage(const CColorMatrix& source);
    // A new image of the pixel rectangle (corners inclusive, clamped to the image), of this one's
    // depth and colours; null without an image or for a rectangle of one column or row; a
    // duplicate for the whole image.
    CColorMatrix* Copy(CRect rect) const;

    // ---- pixels
    // The colour of pixel (x, y); 0 outside the image, past the colour count or without pixels.
    COLORREF GetPixelX(int x, int y) const;
    COLORREF GetPixelX(CPoint p) const { return GetPixelX(p.x, p.y); }
    // Pixels are not written: 0.
    int SetPixelX(int x, int y, unsigned long colour) { return 0; }
    int SetPixelX(CPoint p, unsigned long colour) { return SetPixelX(p.x, p.y, colour); }

    // ---- paper conversions (c = GetRatio; pixel results clamped into the image)
    int WorldToPaper(double d) const;
    double PaperToWorld(int n) const { return n / GetRatio(); }
    CPoint WorldToPaper(CDPoint p) const;
    CDPoint PaperToWorld(CPoint q) const;
    CRect WorldToPaper(CDRect r) const;
    CDRect PaperToWorld(CRect r) const;
    CPoint ScreenToPaper(CPoint q, const CScreenEnvironment& screen) const;
    CRect ScreenToPaper(CRect r, const CScreenEnvironment& screen) const;
    CRect PaperToScreen(CRect r, const CScreenEnvironment& screen) const;
    CPoint PaperToScreen(CPoint q, const CScreenEnvironment& screen) const;

    // ---- drawing
    // Draws the image stretched into its screen rectangle (mode 0) or into worldRect on the screen
    // (mode 1, taking only width × height pixels from its lower-left corner), shifted by offset,
    // turned by the device's world transform; 0 without an image.
    int OnlyDraw2(CDC& dc, CCADOption& options, int mode, int width, int height, CPoint offset, CDRect worldRect);
    // Fills the rectangle with the image repeated as a pattern; 1 (0 without pixels).
    int ShowScreenTile(CDC& dc, CRect rect);
    // One stretch of the whole source into the device rectangle; 1 when drawn.
    int StretchImage(CDC& dc, int x, int y, int width, int height, int sourceWidth, int sourceHeight, const void* bits,
                     const BITMAPINFO* info);
    // A bitmap of the image (its header, colour table and rows), the caller's to delete; null
    // without an image.
    HBITMAP CreateRawBitmap(HDC dc) const;
    // For a 256-colour image: its pixels re-indexed to the palette's nearest entries and its colour
    // table replaced by the palette's; 0 for another image or no palette.
    int MapColorsToPalette(CPalette* palette);
    // For a 256-colour image a new palette of its colours (the caller's); else null.
    CPalette* CreatePalette() const;
    // Nothing to set up: 0.
    int SetDocPalette(CCADOption& options) { return 0; }

    double& DPMM() { return m_dDPMM; }
    double& Scale() { return m_dScale; }
    CDPoint& Origin() { return m_Origin; }
    CDAngle& Angle() { return m_Angle; }
    double GetRatio() const { return m_dDPMM / m_dScale; }
    double GetWorldH() const { return m_nPixelsH / GetRatio(); }
    double GetWorldV() const { return m_nPixelsV / GetRatio(); }
    DWORD GetSize() const { return m_nSize; }
    BYTE* GetMatrix() { return m_matrix.empty() ? nullptr : m_matrix.data(); }
    const BYTE* cGetMatrix() const { return m_matrix.empty() ? nullptr : m_matrix.data(); }
    LONG GetPixelsH() const { return m_nPixelsH; }
    LONG GetPixelsV() const { return m_nPixelsV; }
    LONG SetPixelsH(long width);
    LONG SetPixelsV(long height);
    LONG GetBytesH() const { return m_nBytesH; }
    BOOL IsEnableMatrix() const { return !m_matrix.empty(); }
    LONG GetColorNum() const { return m_nColorNum; }
    const BITMAPINFO* GetBitmapInfo() const;
    const RGBQUAD* GetBitmapRBG() const;
    BYTE GetBitsPixel() const { return m_nBitsPixel; }

private:
    const BYTE* PixelRows() const;

    double m_dDPMM = 100.0;
    double m_dScale = 100.0;
    CDPoint m_Origin;
    CDAngle m_Angle;
    std::vector<BYTE> m_matrix;
    DWORD m_nSize = 0;
    LONG m_nPixelsH = 0;
    LONG m_nPixelsV = 0;
    LONG m_nBytesH = 0;
    LONG m_nColorNum = -1;
    BYTE m_nBitsPixel = 1;
    bool m_bLaidOut = false;           // the colour table and rows lie within the block
    std::size_t m_nTableOffset = 0;
    std::size_t m_nRowsOffset = 0;
};

// The system turns and stretches bitmaps itself: 1, on every device here.
int IsNTPlatform();
int IsWindowsNT();
