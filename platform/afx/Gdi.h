// GDI objects and device contexts. So far: pens, solid brushes and a memory DC over an RGB image
// of its own, with lines, polylines, rectangles, ellipses and pixel reads in device pixels. A DC
// can also log its drawing calls with their device points, for tests that check what was drawn
// rather than how it looks.
//
// A DC starts with the stock black cosmetic pen and white brush selected. SelectObject returns
// the object selected before, which the caller selects back before deleting its own. The DC takes
// the object's settings when it is selected, so deleting a selected object leaves the drawing as
// it was; only the pointer SelectObject hands back then refers to a deleted object.
//
//   CDC dc;
//   dc.CreateMemoryDC(64, 64);
//   CPen pen;
//   pen.CreatePen(PS_DASH, 0, RGB(255, 0, 0));
//   CPen* old = dc.SelectObject(&pen);
//   dc.MoveTo(0, 0);
//   dc.LineTo(63, 0);
//   dc.SelectObject(old);
#pragma once

#include "AfxTypes.h"

#include <memory>
#include <vector>

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// What GetPixel returns for a point outside the image.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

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

private:
    friend class CDC;
    COLORREF m_color = 0;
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

// A drawing call as the DC's call log holds it.
struct CDrawCall {
    enum Kind { moveTo, lineTo, polyline, polyPolyline, rectangle, ellipse };
    Kind kind;
    std::vector<CPoint> points;   // in the call's order; a rectangle or ellipse gives its two corners
    std::vector<int> counts;      // polyPolyline: the number of points of each polyline
};

class CDC {
public:
    CDC();
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Gives the DC its own image of width × height pixels, white at first. FALSE for an empty size
    // or a DC that already has an image.
    BOOL CreateMemoryDC(int width, int height);

    // Select the object and return the one selected before; null, selecting nothing, for an
    // object that was not created.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);

    // Drawing calls on a DC without an image draw nothing and return FALSE.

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
    // Fills the rectangle, right and bottom edges excluded, with the colour; pen and brush unused.
    void FillSolidRect(const RECT& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // Copies the source rectangle of a 24-bit DIB (dibWidth × dibHeight, blue-green-red rows padded
    // to 4 bytes, bottom row first) onto the destination rectangle, stretched by dropping or
    // repeating pixels. As in GDI, ySrc counts from the bottom row of the DIB. FALSE for empty
    // rectangles or a DC without an image.
    BOOL StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                       int srcHeight, const BYTE* bits, int dibWidth, int dibHeight);

    COLORREF GetPixel(int x, int y) const;

    // Selects the palette and returns the one selected before (null at first); null, selecting
    // nothing, for a palette not created.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    // Maps the selected palette into the device's colours; a true-colour device changes no entry,
    // so the count of changed entries is 0.
    UINT RealizePalette();

    // While the log is on, every drawing call above is appended to it, with or without an image.
    // Turning it on empties it.
    void EnableCallLog(BOOL on);
    const std::vector<CDrawCall>& GetCallLog() const { return m_callLog; }

private:
    void Log(CDrawCall::Kind kind, std::vector<CPoint> points, std::vector<int> counts = {});

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CPalette* m_palette = nullptr;
    bool m_logging = false;
    std::vector<CDrawCall> m_callLog;
};
