// GDI objects and device contexts: pens, brushes, fonts and rectangular clip regions, and a memory
// DC over an RGB image of its own with lines, polylines, rectangles, ellipses, 3D edges, focus
// rectangles, text and pixel reads, all in device pixels. A DC can also log its line and figure
// calls with their device points, for tests that check what was drawn rather than how it looks.
//
// A DC starts with the stock black cosmetic pen, white brush and system font selected, black text
// on an opaque white background, the copy pen mix and no clip region. SelectObject returns the
// object selected before, which the caller selects back before deleting its own. The DC takes the
// object's settings when it is selected, so deleting a selected object leaves the drawing as it
// was; only the pointer SelectObject hands back then refers to a deleted object.
//
// Text is UTF-8. Its byte rules are those of its CP932 form: ExtTextOut takes one distance per
// CP932 byte and draws each character at the origin of its first byte; a character without a CP932
// form draws as "?". Text is drawn from its reference point at the top left of its cell and never
// wraps. A font's escapement turns the line about the reference point: at -900 (or 2700) text runs
// downwards with its cell hanging left of the point; in an "@" face full-width characters then
// stand upright, in their vertical forms, while single-byte characters lie turned clockwise.
//
//   CDC dc;
//   dc.CreateMemoryDC(64, 64);
//   CPen pen;
//   pen.CreatePen(PS_DASH, 0, RGB(255, 0, 0));
//   CPen* old = dc.SelectObject(&pen);
//   dc.MoveTo(0, 0);
//   dc.LineTo(63, 0);
//   dc.SelectObject(old);
//
//   LOGFONT logFont{};
//   logFont.lfHeight = -24;
//   logFont.lfEscapement = -900;
//   std::strcpy(logFont.lfFaceName, "@ＭＳ 明朝");
//   CFont font;
//   font.CreateFontIndirect(&logFont);
//   CFont* oldFont = dc.SelectObject(&font);
//   dc.SetBkMode(TRANSPARENT);
//   dc.TextOut(40, 0, "縦書き");   // a column from x 16 to 40
//   dc.SelectObject(oldFont);
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "DibBitmap.h"
#include "DibInfo.h"
#include "Font.h"

#include <memory>
#include <vector>

class CDC;
struct HDC__;
using HDC = HDC__*;
class QBrush;
struct AfxBitmapResource;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// Brush styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_DIBPATTERNPT = 6;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;        // "ＭＳ ゴシック", 16-pixel cell
constexpr int DEFAULT_GUI_FONT = 17;   // "ＭＳ Ｐゴシック", 12-pixel em

// Mix modes of pens and brushes (SetROP2).
constexpr int R2_XORPEN = 7;
constexpr int R2_COPYPEN = 13;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// DrawText formats.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// Where the reference point of TextOut and ExtTextOut lies on the line's cell (SetTextAlign): its left,
// right or centre along the line, its top, bottom or baseline across it.
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
// With TA_UPDATECP text starts at the current position, which moves to the end of the text.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;

// Point types of a path (GetPath): a figure starts with a move; PT_CLOSEFIGURE marks its last point.
constexpr BYTE PT_CLOSEFIGURE = 0x01;
constexpr BYTE PT_LINETO = 0x02;
constexpr BYTE PT_BEZIERTO = 0x04;
constexpr BYTE PT_MOVETO = 0x06;

// Polygon fill modes (SetPolyFillMode, CreatePolygonRgn).
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Stretch modes of StretchBlt: BLACKONWHITE keeps a dark pixel of those a shrink drops (AND),
// WHITEONBLACK a light one (OR), COLORONCOLOR the nearest, HALFTONE averages.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Graphics modes and world-transform changes.
constexpr int GM_COMPATIBLE = 1;
constexpr int GM_ADVANCED = 2;
constexpr DWORD MWT_IDENTITY = 1;
constexpr DWORD MWT_LEFTMULTIPLY = 2;
constexpr DWORD MWT_RIGHTMULTIPLY = 3;

// Map modes: MM_TEXT one logical unit a device pixel, y down; MM_LOMETRIC tenths and MM_HIMETRIC
// hundredths of a millimetre, y up from the top edge (points below it have negative y).
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;

// Raster operations of BitBlt and StretchBlt: the source replaces, ANDs into or ORs into the
// destination.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCPAINT = 0x00EE0086;

// Region types SelectClipRgn, IntersectClipRect and CombineRgn return.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// GetDeviceCaps indexes and answers.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int TECHNOLOGY = 2;
constexpr int TEXTCAPS = 34;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;
constexpr UINT TC_CR_90 = 0x0008;
constexpr UINT TC_CR_ANY = 0x0010;

// DrawEdge: the edges, each a one-pixel line, and the sides drawn.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// What GetPixel returns for a point outside the image.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;      // x is the width
    COLORREF lopnColor;
};

// A world transform: x' = x eM11 + y eM21 + eDx, y' = x eM12 + y eM22 + eDy.
struct XFORM {
    float eM11;
    float eM12;
    float eM21;
    float eM22;
    float eDx;
    float eDy;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;    // not used by solid and hollow brushes
};

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // TRUE once a Create call has made the object; only created objects can be selected.
    BOOL IsCreated() const { return m_created; }

protected:
    CGdiObject() = default;
    bool m_created = false;
};

class CPen : public CGdiObject {
public:
    CPen() = default;

    // width is in device pixels; 0 is the cosmetic one-pixel pen. The broken styles are laid only
    // by pens up to one pixel wide; wider ones draw solid. FALSE for an unknown style, a negative
    // width or a pen already created.
    BOOL CreatePen(int style, int width, COLORREF color);
    // The same from a record; the width is lopnWidth.x.
    BOOL CreatePenIndirect(const LOGPEN* logPen);

private:
    friend class CDC;
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;

    // FALSE for a brush already created.
    BOOL CreateSolidBrush(COLORREF color);
    // A solid or a hollow brush (BS_NULL fills nothing) from a record; FALSE for other styles.
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    // A brush that repeats the packed DIB (header, colour table, pixel rows; see Dib.h) from the
    // device's origin. The DIB is copied. FALSE for colours other than RGB values, a DIB the
    // device cannot draw or a brush already created.
    BOOL CreateDIBPatternBrushPt(const void* packedDib, UINT usage);

private:
    friend class CDC;
    friend QBrush QBrushOf(const CBrush& brush);
    UINT m_style = BS_SOLID;
    COLORREF m_color = 0;
    std::vector<BYTE> m_pattern;   // the packed DIB of a pattern brush
};

class FontInstance;

// A logical font (see Font.h for the face names and sizes).
class CFont : public CGdiObject {
public:
    CFont() = default;

    // FALSE for a null record, a font already created or when no font at all is installed.
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* faceName);
    // Copies the record the font was made from; the size of the record, 0 for a font not created.
    int GetLogFont(LOGFONT* logFont) const;
    // A font of nPointSize tenths of a point in the face, its character height taken for the
    // screen's 96 pixels an inch.
    BOOL CreatePointFont(int nPointSize, const char* faceName);

private:
    friend class CDC;
    LOGFONT m_logFont{};
    std::shared_ptr<const FontInstance> m_instance;
    bool m_vertical = false;   // an "@" face
};

// A region: a rectangle, or polygons combined by exclusive-or, each filled by its fill mode (a
// point lies in the region when an odd number of them hold it). Only rectangles clip
// (SelectClipRgn); PaintRgn paints any region.
class CRgn : public CGdiObject {
public:
    CRgn() = default;

    // The rectangle with its corners put in order; FALSE for a region already created.
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    // The inside of the closed polygon by the fill mode: ALTERNATE counts crossings odd-even,
    // WINDING fills what the outline winds round. FALSE for fewer than three points, another mode
    // or a region already created.
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // This region becomes first XOR second (RGN_XOR) or a copy of first (RGN_COPY); the region
    // type, RGN_ERROR for another mode or a source not created.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);

    // Nonzero when some part of the rectangle (right and bottom edges excluded) lies inside the
    // region; FALSE for a region not created.
    BOOL RectInRegion(const RECT* rect) const;
    BOOL PtInRegion(int x, int y) const;

    // One polygon of a region and its fill mode.
    struct Part {
        std::vector<POINT> points;
        int fillMode;
    };

private:
    friend class CDC;
    // The parts of the region: its polygons, or its rectangle as one.
    std::vector<Part> Parts() const;

    RECT m_rect{};
    std::vector<Part> m_parts;   // empty for a rectangle region
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A logical palette kept as its entries. Devices are true colour, so realising one maps nothing.
class CPalette : public CGdiObject {
public:
    CPalette() = default;

    // FALSE for no entries, a version other than 0x300 or a palette already created.
    BOOL CreatePalette(WORD version, const PALETTEENTRY* entries, UINT count);
    UINT GetEntryCount() const { return UINT(m_entries.size()); }
    // Copies up to count entries from start; the number copied.
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
    // The entry nearest to the colour (least sum of squared differences, the first on a tie);
    // CLR_INVALID for a palette not created.
    UINT GetNearestPaletteIndex(COLORREF color) const;

private:
    std::vector<PALETTEENTRY> m_entries;
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

// A picture of 32 bits a pixel (blue, green, red and an unused byte, rows from the top) that a
// memory DC draws from or into once selected; made empty or from a bitmap resource.
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;

    // width × height pixels of 32 bits from bits (rows from the top, 4 bytes a pixel), black when
    // bits is null. FALSE for an empty size, a side above 32768, one plane other than 1, another
    // bit count or a bitmap already made.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A black bitmap of the size for drawing with the DC.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // FALSE when no resource set has the bitmap, its bytes are no picture, or this one is made.
    BOOL LoadBitmap(UINT nIDResource);
    // Width, height, row bytes and 32 bits a pixel; FALSE for a bitmap not made.
    BOOL GetBitmap(BITMAP* info) const;
    // Copies up to count bytes of the pixels, rows from the top, each pixel blue, green, red, 0;
    // the number copied.
    DWORD GetBitmapBits(DWORD count, void* bits) const;
    // Replaces up to count bytes of the pixels from bits, laid out as GetBitmapBits gives them; the
    // number taken.
    DWORD SetBitmapBits(DWORD count, const void* bits);

private:
    friend class CDC;
    friend const AfxBitmapResource* AfxBitmapSource(const CBitmap& bitmap);
    struct Picture;
    std::unique_ptr<Picture> m_picture;
};

// One text of PolyTextOut: n bytes of UTF-8 text at (x, y), placed by the text alignment; the
// other fields are not used.
struct POLYTEXT {
    int x;
    int y;
    UINT n;
    const char* lpstr;
    UINT uiFlags;
    RECT rcl;
    int* pdx;
};

// A drawing call as the DC's call log holds it.
struct CDrawCall {
    enum Kind { moveTo, lineTo, polyline, polyPolyline, rectangle, ellipse, polygon, arc, pixel, stretchDIBits, textOut,
                paintRgn };
    Kind kind;
    // In the call's order. A rectangle or ellipse gives its two corners, an arc its two corners and
    // the start and end points, a stretch the destination's corners (x, y) and (x + width,
    // y + height), a region painted the points of its polygons.
    std::vector<CPoint> points;
    std::vector<int> counts;      // polyPolyline: the number of points of each polyline
    CString text;                 // textOut: what was output at the point
};

class CDC {
public:
    CDC();
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The handle of this DC, valid for its lifetime, and the DC of a handle (null for null).
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hdc);

    // Gives the DC its own image of width × height pixels, white at first. FALSE for an empty size
    // or a DC that already has an image.
    BOOL CreateMemoryDC(int width, int height);
    // A memory DC without an image of its own, drawing into the bitmap selected into it. FALSE for
    // a DC that already has an image.
    BOOL CreateCompatibleDC(CDC* reference);

    // Set on a DC that draws for a printer: drawing code turns text and leaves out what is not
    // printed. A memory DC starts unset.
    BOOL m_bPrinting = FALSE;
    BOOL IsPrinting() const { return m_bPrinting; }
    // A page of a printer: width × height pixels at dotsPerInch, white at first, printing. FALSE for
    // an empty size or a DC that already has an image.
    BOOL CreatePrinterDC(int width, int height, int dotsPerInch);
    // A page of a printer as the print job draws it: width × height pixels at dotsPerInch, printing,
    // with no image of its own; what is drawn reaches the printer as drawing calls (lines, curves,
    // texts) while the job has its page open, and is lost otherwise. FALSE for an empty size or a DC
    // that already has an image.
    BOOL CreatePrinterPageDC(int width, int height, int dotsPerInch);

    // Select the object and return the one selected before; null, selecting nothing, for an
    // object that was not created.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    // The DC draws into the bitmap's picture, which comes back to the bitmap when another one (or
    // null) is selected or the DC goes; returns the bitmap selected before (null at first).
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selects a pen, brush or font given as its base, as the pointer SelectStockObject returns.
    CGdiObject* SelectObject(CGdiObject* object);
    // Selects a stock object and returns the object of its kind selected before; null for an
    // index that names no stock pen, brush or font.
    CGdiObject* SelectStockObject(int index);

    // Pens and brushes draw with this mix: R2_COPYPEN, or R2_XORPEN, which XORs the pen or brush
    // colour into the image so that drawing twice restores it. Returns the previous mode; 0,
    // changing nothing, for other modes.
    int SetROP2(int mode);
    int GetROP2() const;

    // Limits all drawing to the region's rectangle; null removes the limit. The region is copied.
    // Returns SIMPLEREGION, or NULLREGION without a limit; RGN_ERROR for a region not created or
    // not a rectangle.
    int SelectClipRgn(CRgn* region);
    // Narrows the clip region to its intersection with the rectangle.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT& rect) { return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom); }

    COLORREF SetTextColor(COLORREF color);   // each returns the previous value
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);                 // TRANSPARENT or OPAQUE; 0 for other modes
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);           // TA_ flags; TA_LEFT | TA_TOP at first
    UINT GetTextAlign() const;
    int SetPolyFillMode(int mode);           // ALTERNATE (at first) or WINDING; 0 for other modes
    int GetPolyFillMode() const;
    int SetStretchBltMode(int mode);         // COLORONCOLOR at first; 0 for unknown modes
    int GetStretchBltMode() const;

    // The device's capabilities: HORZRES and VERTRES in pixels, HORZSIZE and VERTSIZE in millimetres,
    // LOGPIXELSX and LOGPIXELSY in pixels per inch. A memory DC answers as a true-colour display of 96
    // pixels an inch that turns text to any angle; a printer page at the resolution it was made with. A DC that prints answers as a raster printer, with the text
    // capabilities EmulatePrinter gave (TC_ flags; any angle unless told otherwise).
    int GetDeviceCaps(int index) const;
    // Makes the DC draw for a printer (m_bPrinting) that turns text as textCaps say.
    void EmulatePrinter(UINT textCaps);

    // Drawing calls on a DC without an image draw nothing and return FALSE.

    // The text with the selected font from (x, y), placed by the text alignment, its cell filled
    // with the background colour first in OPAQUE mode.
    BOOL TextOut(int x, int y, const CString& text);
    // The same with options: ETO_OPAQUE fills rect with the background colour first, ETO_CLIPPED
    // limits the text to rect; dx, when given, holds one distance per CP932 byte of the text.
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const CString& text, const int* dx);
    // Each text as TextOut outputs it, in order.
    BOOL PolyTextOut(const POLYTEXT* texts, int count);
    // Advance of the text along its baseline and the font's cell height, whatever the escapement.
    CSize GetTextExtent(const CString& text) const;
    // Lines of the text ("\n" between them) from the top of the rectangle down, one font cell
    // height apart, each at the left edge or, with DT_CENTER, centred between the edges. "&&" draws
    // one "&" and a single "&" is left out, unless DT_NOPREFIX. Returns the height drawn; 0 for
    // a DC without an image.
    int DrawText(const CString& text, const RECT& rect, UINT format);
    // The same; with DT_CALCRECT nothing is drawn and the rectangle's right and bottom are set to
    // hold the text (its widest line, one line with DT_SINGLELINE). 0 for a null rectangle.
    int DrawText(const CString& text, RECT* rect, UINT format);
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // The edges inside the rectangle on the given sides: raised edges light at the top and left and
    // dark at the bottom and right, sunken ones the other way round, the outer edge on the
    // rectangle's border and the inner one a pixel inside. FALSE for no edge or no side.
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
    // Inverts every other pixel of the rectangle's border, so that drawing twice removes it.
    void DrawFocusRect(const RECT* rect);

    // A path: between BeginPath and EndPath text calls add the outlines of their glyphs to the path
    // instead of drawing, each contour one figure of lines and cubic Béziers closed at its last point
    // (other calls draw as usual). BeginPath drops a path made before; EndPath FALSE without an open one.
    BOOL BeginPath();
    BOOL EndPath();
    // The ended path's points (device pixels) and types: with a count of 0 only the number of points;
    // -1 when the buffers are smaller than the path or no path has been ended.
    int GetPath(POINT* points, BYTE* types, int count) const;

    // Sets the current position and returns the previous one.
    CPoint MoveTo(int x, int y);
    // A line with the pen from the current position up to, not including, (x, y), which becomes
    // the current position.
    BOOL LineTo(int x, int y);
    // Outlines the rectangle with the pen, its right and bottom edges one pixel inside, and fills
    // the inside with the brush.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    // Lines with the pen through the points in order, the last point left out; the current position
    // is neither used nor changed. FALSE, drawing nothing, for fewer than two points.
    BOOL Polyline(const POINT* points, int count);
    // Polyline for each of the count polylines, whose point numbers are in counts; the points of
    // all follow one another in points. FALSE, drawing nothing, when a polyline has fewer than
    // two points.
    BOOL PolyPolyline(const POINT* points, const DWORD* counts, int count);
    // The ellipse inside the rectangle, its right and bottom edges one pixel inside, outlined with
    // the pen and filled with the brush.
    BOOL Ellipse(int left, int top, int right, int bottom);
    // The closed polygon filled with the brush by the fill mode and outlined with the pen. FALSE,
    // drawing nothing, for fewer than two points.
    BOOL Polygon(const POINT* points, int count);
    // The arc of the ellipse Ellipse draws in the box, drawn with the pen counter-clockwise from
    // where the ray from the box's centre through (xStart, yStart) meets the ellipse to where the
    // ray through (xEnd, yEnd) does: the whole ellipse when both rays are one. An empty box draws
    // nothing and succeeds.
    BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    // Sets the device pixel to the colour, whatever the mix and the world transform; FALSE outside
    // the image or the clip region.
    BOOL SetPixelV(int x, int y, COLORREF color);
    // Fills the rectangle, right and bottom edges excluded, with the brush; pen and mix unused.
    void FillRect(const RECT* rect, CBrush* brush);
    // Fills the region with the brush, mixed by the mode; FALSE for a region not created.
    BOOL PaintRgn(CRgn* region);
    // Fills the rectangle, right and bottom edges excluded, with the colour; pen and brush unused.
    void FillSolidRect(const RECT& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // Copies the source rectangle of the DIB (info and its pixel rows bits, see Dib.h) onto the
    // destination rectangle, stretched by the stretch mode and turned by the world transform; a
    // negative width or height on one side only mirrors. ySrc counts from the bottom row of a
    // bottom-up DIB. Only SRCCOPY with RGB colours; the number of source rows copied, 0 for empty
    // rectangles, a source rectangle outside the DIB, a DIB the device cannot draw or a DC without
    // an image.
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

    // GM_ADVANCED lets a world transform turn, scale and move the lines, figures and bitmaps drawn
    // (text and single pixels stay in device pixels). Going back to GM_COMPATIBLE needs the
    // identity transform. Each returns the previous mode, 0 refusing the change.
    int SetGraphicsMode(int mode);
    int GetGraphicsMode() const;
    // FALSE in GM_COMPATIBLE.
    BOOL SetWorldTransform(const XFORM* xform);
    // MWT_IDENTITY resets the transform; MWT_LEFTMULTIPLY applies xform before it,
    // MWT_RIGHTMULTIPLY after it. FALSE in GM_COMPATIBLE.
    BOOL ModifyWorldTransform(const XFORM* xform, DWORD mode);
    BOOL GetWorldTransform(XFORM* xform) const;
    // The map mode turns the logical units of lines, figures, bitmaps and clip rectangles into device
    // pixels at the DC's dots per inch, after the world transform. The previous mode, 0 for an unknown one.
    int SetMapMode(int mode);
    int GetMapMode() const;

    COLORREF GetPixel(int x, int y) const;

    // Copies the source DC's picture from (xSrc, ySrc) onto the rectangle at (x, y) with the raster
    // operation (SRCCOPY, SRCAND or SRCPAINT). FALSE for another operation, an empty size or a DC
    // without a picture.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    // The same from a source rectangle of another size, stretched or shrunk by the stretch mode.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);

    // Selects the palette and returns the one selected before (null at first); null, selecting
    // nothing, for a palette not created.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    // Maps the selected palette into the device's colours; a true-colour device changes no entry,
    // so the count of changed entries is 0.
    UINT RealizePalette();

    // While the log is on, every call of MoveTo, LineTo, Polyline, PolyPolyline, Rectangle, Ellipse,
    // Polygon, Arc, SetPixelV, StretchDIBits and PaintRgn is appended to it, and every text output
    // (at its reference point), with or without an image. Turning it on empties it.
    void EnableCallLog(BOOL on);
    const std::vector<CDrawCall>& GetCallLog() const { return m_callLog; }

private:
    void Log(CDrawCall::Kind kind, std::vector<CPoint> points, std::vector<int> counts = {}, CString text = {});

    std::unique_ptr<HDC__> m_device;
    HDC m_hDC = nullptr;
    CPalette* m_palette = nullptr;
    CBitmap* m_bitmap = nullptr;
    bool m_logging = false;
    std::vector<CDrawCall> m_callLog;
    int m_nDotsPerInch = 96;
};

// The colours of the user interface's parts, by the index GetSysColor takes. They are fixed: the
// program's bitmaps are drawn with the button face as their transparent colour.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
// The colour of the part; black for an index that names none.
COLORREF GetSysColor(int index);

// Called once per family with its LOGFONT (face name, charset, pitch; sizes 0), a TEXTMETRIC with
// the same charset, pitch and weight (sizes 0), its font type and the caller's value. Returning 0
// stops the enumeration.
using FONTENUMPROC = int (*)(const LOGFONT* logFont, const TEXTMETRIC* metrics, DWORD fontType, LPARAM lParam);

// Lists the families by their face names, each once: first the system's mapped faces whose family
// is installed, each followed by its "@" form, then the installed families under their own names,
// the "@" form after each one that covers Japanese (charset SHIFTJIS_CHARSET, the others
// ANSI_CHARSET). With a family name, only the entries of that name. The device does not matter;
// hdc may be null. Returns the last value of proc, 0 when nothing was listed.
int EnumFontFamilies(HDC hdc, const char* family, FONTENUMPROC proc, LPARAM lParam);

constexpr DWORD CBM_INIT = 4;

// A bitmap of the header's width and height (24 bits, as AfxCreateDibBitmap makes them; the
// caller deletes it). With CBM_INIT in init its pixels come from the DIB that info and bits describe
// (colours as RGB values; the two sizes meet at the lower-left corner), else it is black. Null for a
// missing header, a size outside 1 to 32768, palette indexes as colours, or pixels to take that are
// no drawable DIB. The device does not matter; dc may be null.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage);
