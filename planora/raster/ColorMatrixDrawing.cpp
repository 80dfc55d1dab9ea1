// How a raster image draws: stretched into its rectangle on the screen and turned by the device's
// world transform; as a tiled pattern; and its colours fitted to a palette.
#include "CADOption.h"
#include "ColorMatrix.h"
#include "EntityDrawing.h"
#include "Gdi.h"
#include "PlanoraMath.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace planora;

// The saved copy of the screen environment is taken after the flush, so restoring it cannot bring
// back the state from before the flush.
int CColorMatrix::Draw(CDC& dc, CCADOption& options)
{
    CScreenEnvironment& screen = options.m_ScreenEnv;
    screen.FlushPolyPoly(dc);
    const CScreenEnvironment saved(screen);
    int result = 0;
    if (CheckMinMax(options) && CheckDisplay(&options.m_LayerDataBase)) {
        SetColor(dc, options);
        screen.m_crBrush = options.m_crRaster;
        result = OnlyDraw(dc, options);
        ResetColor(dc, options);
    }
    // Runs whether or not the image was drawn, and so also takes back the raster brush colour set
    // above.
    screen = saved;
    return result;
}

int CColorMatrix::OnlyDraw(CDC& dc, CCADOption& options)
{
    return OnlyDraw2(dc, options, 0, 0, 0, CPoint(0, 0), CDRect());
}

int CColorMatrix::OnlyDraw2(CDC& dc, CCADOption& options, int mode, int width, int height, CPoint offset,
                            CDRect worldRect)
{
    const BITMAPINFO* info = GetBitmapInfo();
    if (!IsEnableMatrix() || !info) return 0;
    const CScreenEnvironment& screen = options.m_ScreenEnv;
    const LONG sourceWidth = mode == 1 ? width : m_nPixelsH, sourceHeight = mode == 1 ? height : m_nPixelsV;
    SetDocPalette(options);
    // COLORONCOLOR drops the surplus rows and columns when the image shrinks, without blending
    // colours, so palette images keep their own colours.
    const int previousMode = dc.SetStretchBltMode(COLORONCOLOR);
    // In mode 0 this is the rectangle before the turn; the angle comes in only through the world
    // transform below.
    const CDRect world = mode == 0 ? PaperToWorld(CRect(0, 0, m_nPixelsH, m_nPixelsV)) : worldRect;
    const CPoint a = BoundedScreenPoint(screen, world.TopLeft()), b = BoundedScreenPoint(screen, world.BottomRight());
    // World y runs up and screen y down, so the two corners can arrive in either order. They are
    // sorted because a negative width or height would make the stretch mirror the image.
    const CRect corners(a.x, a.y, b.x, b.y);
    // The image stands upright in the rectangle its corners span on the screen.
    CRect target(std::min(corners.left, corners.right), std::min(corners.top, corners.bottom),
                 std::max(corners.left, corners.right), std::max(corners.top, corners.bottom));
    target.OffsetRect(offset.x, offset.y);
    const BYTE* bits = PixelRows();
    if (std::fabs(m_Angle.value) < kTolerance) {
        StretchImage(dc, target.left, target.top, target.Width(), target.Height(), sourceWidth, sourceHeight, bits, info);
    } else {
        // Turned about the origin's screen point by -Angle, which shows counter-clockwise on a
        // screen whose y runs down.
        const CDPoint o = screen.WorldToDScreen(m_Origin) + CDPoint(offset.x, offset.y);
        const double c = std::cos(-m_Angle.value), s = std::sin(-m_Angle.value);
        // GDI maps x to c·x - s·y + dx and y to s·x + c·y + dy; dx and dy are chosen so that o
        // maps to itself. With a quarter turn, c = 0 and s = -1; for o = (100, 200) the shifts are
        // -100 and 300, and the point (150, 200), 50 pixels to the right of o, lands on (100,
        // 150), 50 pixels above it.
        const XFORM turn = {float(c), float(s), float(-s), float(c), float(o.x - (o.x * c - o.y * s)),
                            float(o.y - (o.y * c + o.x * s))};
        // A world transform is accepted only in advanced mode, so the mode must change first.
        dc.SetGraphicsMode(GM_ADVANCED);
        dc.SetWorldTransform(&turn);
        StretchImage(dc, target.left, target.top, target.Width(), target.Height(), sourceWidth, sourceHeight, bits, info);
        // The identity has to be back before the mode changes, since GDI refuses to return to
        // compatible mode under any other transform.
        dc.ModifyWorldTransform(nullptr, MWT_IDENTITY);
        dc.SetGraphicsMode(GM_COMPATIBLE);
    }
    // A previous mode of 0 means that setting the mode failed, so there is nothing to restore.
    if (previousMode != 0) dc.SetStretchBltMode(previousMode);
    return 1;
}

int CColorMatrix::StretchImage(CDC& dc, int x, int y, int width, int height, int sourceWidth, int sourceHeight,
                               const void* bits, const BITMAPINFO* info)
{
    // The source starts at (0, 0), which in a bottom-up bitmap is the lower-left corner; a smaller
    // source size therefore takes the lower-left part.
    return dc.StretchDIBits(x, y, width, height, 0, 0, sourceWidth, sourceHeight, bits, info, DIB_RGB_COLORS, SRCCOPY) != 0;
}

int CColorMatrix::ShowScreenTile(CDC& dc, CRect rect)
{
    if (!GetBitmapInfo()) return 0;
    CBrush brush;
    // The brush takes the packed block as a whole, which works because header, colour table and
    // rows follow one another in it.
    if (!brush.CreateDIBPatternBrushPt(cGetMatrix(), DIB_RGB_COLORS)) return 0;
    CGdiObject* previousPen = dc.SelectStockObject(NULL_PEN);
    CBrush* previousBrush = dc.SelectObject(&brush);
    dc.Rectangle(rect);
    // The brush must leave the device context before its destructor deletes it at the end of this
    // method.
    if (previousBrush) dc.SelectObject(previousBrush);
    if (previousPen) dc.SelectObject(previousPen);
    return 1;
}

HBITMAP CColorMatrix::CreateRawBitmap(HDC dc) const
{
    const BITMAPINFO* info = GetBitmapInfo();
    if (!info) return nullptr;
    return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, PixelRows(), info, DIB_RGB_COLORS);
}

int CColorMatrix::MapColorsToPalette(CPalette* palette)
{
    // Both tests are needed: at 8 bits each pixel is one byte, and with 256 colours every byte
    // value has an entry in the table.
    if (!palette || m_nColorNum != 256 || m_nBitsPixel != 8 || !GetBitmapInfo()) return 0;
    auto* table = reinterpret_cast<RGBQUAD*>(m_matrix.data() + m_nTableOffset);
    BYTE nearest[256];
    // The lookup is filled from the old colours, so it has to be complete before the table is
    // overwritten below. If palette entry 12 is nearest to colour 7, every pixel byte 7 becomes
    // 12.
    for (int i = 0; i < 256; ++i)
        nearest[i] = BYTE(palette->GetNearestPaletteIndex(RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue)));
    BYTE* rows = m_matrix.data() + m_nRowsOffset;
    const std::size_t rowBytes = std::size_t(m_nBytesH);
    // Only the pixels of a row are changed; padding bytes up to the row length stay as they are.
    for (LONG y = 0; y < m_nPixelsV; ++y)
        for (LONG x = 0; x < m_nPixelsH; ++x) rows[std::size_t(y) * rowBytes + std::size_t(x)] = nearest[rows[std::size_t(y) * rowBytes + std::size_t(x)]];
    // A palette of fewer than 256 entries replaces only the front of the table; the entries behind
    // keep their old colours.
    std::vector<PALETTEENTRY> entries(std::min<UINT>(palette->GetEntryCount(), UINT(m_nColorNum)));
    palette->GetPaletteEntries(0, UINT(entries.size()), entries.data());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        table[i].rgbRed = entries[i].peRed;
        table[i].rgbGreen = entries[i].peGreen;
        table[i].rgbBlue = entries[i].peBlue;
    }
    reinterpret_cast<BITMAPINFOHEADER*>(m_matrix.data())->biClrUsed = 256;
    return 1;
}

CPalette* CColorMatrix::CreatePalette() const
{
    const RGBQUAD* table = GetBitmapRBG();
    if (m_nColorNum != 256 || !table) return nullptr;
    std::vector<PALETTEENTRY> entries;
    for (LONG i = 0; i < m_nColorNum; ++i) entries.push_back({table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0});
    // The smart pointer frees the palette if creation fails; on success release hands it to the
    // caller.
    auto palette = std::make_unique<CPalette>();
    if (!palette->CreatePalette(0x300, entries.data(), UINT(entries.size()))) return nullptr;
    return palette.release();
}
