// Device contexts on windows. CPaintDC paints the window's invalid part inside WM_PAINT and marks
// it painted; CClientDC draws into the window at any other time (rubber bands, previews), shown at
// once and kept until the next paint. Both draw into the window's client image.
#pragma once

#include "Gdi.h"
#include "WinMessages.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();

private:
    CWnd* m_pWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC();

private:
    CWnd* m_pWnd;
};

// Shows a picture -- RGBA bytes, bottom row first, as a memory OpenGL context draws them -- as the
// window's client image, in place of what was drawn there; FALSE for a window of no client image.
BOOL AfxShowWindowPixels(HWND window, const unsigned char* rgba, int width, int height);
// Shows the part of such a picture from column left to right and from row bottom up to row top (inclusive, rows
// counted from the bottom) in place of the same part of the picture shown, which has its size; FALSE, showing
// nothing, otherwise.
BOOL AfxShowWindowPart(HWND window, const unsigned char* rgba, int width, int height, int left, int bottom, int right,
                       int top);
