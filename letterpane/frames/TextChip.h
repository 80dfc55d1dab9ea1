// CTextChip: one line of a text frame, a row in horizontal writing or a column in vertical
// writing: its strip of the frame in device coordinates, its text and the distances of its bytes.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

class CDC;

class CTextChip {
public:
    CTextChip();
    // A copy keeps the rectangle and the text and gets fresh zero distances until the next layout.
    CTextChip(const CTextChip& other);
    virtual ~CTextChip();
    virtual CTextChip& operator=(const CTextChip& other);

    // Stores the text (UTF-8) with n + 1 zero distances for its n CP932 bytes, none when empty.
    void SetText(CString text);
    CString GetText() const;
    CRect GetChipRect() const;
    CSize GetChipSize() const;
    void SetChipRect(const RECT& rect);
    void SetChipRect(int left, int top, int right, int bottom);
    // Keeps the top-left corner.
    void SetChipSize(const SIZE& size);
    void SetChipSize(int cx, int cy);

    // The byte distances along the strip's width (a row) or height (a column) for an alignment:
    // 0 start, 1 centre, 2 end, 3 even.
    void UpdateHorzTextPos(CDC* dc, int align);
    void UpdateVertTextPos(CDC* dc, int align);

    // The text in the DC's font and text colour, clipped to the strip; nothing before a layout.
    // Writing 0 starts at the strip's left plus the start offset on its top edge; any other
    // writing hangs the turned text from the strip's right edge, the start offset down.
    void DrawTextA(CDC* dc, int writing);
    void DrawTextA(CDC* dc, CRect rect, int writing);
    // The eight edge copies around the strip, then one in place.
    void DrawTextEdge(CDC* dc, int writing);
    // The shadow moved by (2, 2): with edge, the eight edge copies around that place first.
    void DrawTextShadow(CDC* dc, int writing, int edge);

    // Offsets of the edge copies: each neighbour of a pixel once, from west clockwise.
    static const POINT m_pntEdge[8];

    CRect m_rcChip;
    CString m_strText;
    std::vector<int> m_pnDx;   // start offset, then one distance per CP932 byte

private:
    void UpdateTextPos(CDC* dc, int align, int length);
};
