// CTextFrame: a rectangle on a drawing surface holding a text of one font, split at line feeds
// into chips (rows, or columns right to left in vertical writing) laid out in the inner rectangle
// by two alignments, and drawn with an optional shadow and edge, clipped to the inner rectangle.
// It also draws its own rectangle and an inverting drag outline, and tells which border band a
// point hits.
//
// Callers set a frame up in this order: SetFrameRect, SetFontData, SetTextData, SetText,
// SetTextWriting with the writing of the layout record, GetTextSize and SetFrameSize, then
// UpdateChipsRect. Chip rectangles are in the DC's coordinates, so a frame that moved or changed
// is laid out again before it is drawn. Callers read and write the public members directly; their
// order is part of the interface.
#pragma once

#include "Gdi.h"
#include "SetupRecords.h"
#include "TextChip.h"

#include <memory>
#include <vector>

class CTextFrame {
public:
    CTextFrame();
    // Copies everything; the chips become copies of the other frame's chips.
    CTextFrame(const CTextFrame& other);
    virtual ~CTextFrame();
    virtual CTextFrame& operator=(const CTextFrame& other);

    void GetFontData(tagFontSetup* setup) const;
    void SetFontData(const tagFontSetup* setup);
    void GetTextData(tagTextSetup* setup) const;
    void SetTextData(const tagTextSetup* setup);
    // Stores the text and makes one chip per line: a final line feed makes no empty last chip,
    // two in a row make an empty one; carriage returns stay.
    void SetText(CString text);
    CString GetText() const;
    void RemoveChips();

    // Each sets the outer rectangle and the inner one, the outer deflated by the margins.
    void SetFrameRect(const RECT& rect);
    void SetFrameRect(int x, int y, int cx, int cy);   // position and size
    void SetFramePos(const POINT& point);              // keeps the size
    void SetFramePos(int x, int y);
    void SetFrameSize(const SIZE& size);               // keeps the top-left corner
    void SetFrameSize(int cx, int cy);
    CRect GetFrameRect() const;
    CPoint GetFramePos() const;
    CSize GetFrameSize() const;

    // 0: the font runs horizontally; 1: downwards (escapement and orientation -900). The layout
    // record's Writing is set apart, through SetTextData. Other values change nothing.
    void SetTextWriting(int writing);

    // Lays the chips out: in columns when Writing is not 0, else in rows. A position outside 0 to
    // 3 across the chips keeps each chip where it was.
    void UpdateChipsRect(CDC* dc);
    void UpdateHorzChipsRect(CDC* dc);
    void UpdateVertChipsRect(CDC* dc);
    // The frame size the text needs with the frame's font: the widest line and the sum of the line
    // heights (an empty line measured as a space), swapped when Writing is 1, plus the margins.
    CSize GetTextSize(CDC* dc);
    // Fits the frame to its widest and tallest chip, unless the horizontal position is even.
    void UpdateFrameRect();

    // Shadow, edge and text of each chip in turn, clipped to the inner rectangle. The int is
    // unused.
    void DrawTextA(CDC* dc, int unused);
    void DrawTextA(HDC hdc, int unused);
    // The frame rectangle with its pen and brush, over its drop shadow moved by (8, 8) when
    // m_bShadow is set. The int is unused.
    void DrawFrame(CDC* dc, int unused);
    void DrawFrame(HDC hdc, int unused);
    // The outer rectangle in XOR with a white pen; drawing it twice removes it.
    void DrawRubber(CDC* dc);
    void DrawRubber(HDC hdc);

    // Nonzero when the point lies in the outer rectangle (right and bottom edges outside).
    BOOL HitTest(const POINT& point) const;
    BOOL HitTest(int x, int y) const;
    // 6, 7, 8, 9: the top-left, top-right, bottom-right, bottom-left corner bands; 2, 4, 3, 5: the
    // left, right, top, bottom bands; 1 elsewhere in the frame; 0 outside.
    int HitTestBorder(const POINT& point) const;

    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    int GetData() const { return m_nData; }
    void SetData(int data) { m_nData = data; }
    BOOL IsValidate() const { return m_bValidate; }
    void Validate() { m_bValidate = 1; }
    void Invalidate() { m_bValidate = 0; }
    BOOL IsErase() const { return m_bErase; }
    void SetErase() { m_bErase = 1; }

    LOGPEN m_penFrame;
    LOGBRUSH m_brushFrame;
    LOGPEN m_penShadow;
    LOGBRUSH m_brushShadow;
    int m_bVisible = 0;
    int m_bShadow = 0;         // draw the frame's drop shadow
    CRect m_rcFrame;
    CRect m_rcInner;
    int m_nMarginX = 8;
    int m_nMarginY = 8;
    CString m_strText;
    std::vector<std::unique_ptr<CTextChip>> m_listChips;
    int m_nData = 0;
    int m_bValidate = 0;
    int m_bErase = 0;
    tagFontSetup m_fontSetup;
    tagTextSetup m_textSetup = {0, 0, 0};
};
