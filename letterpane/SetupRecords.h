// The setting records that Letterpane's dialogs and their callers exchange: the font of a text
// frame (a logical font with colours, edge and shadow) and its layout.
#pragma once

#include "AfxTypes.h"

constexpr int LF_FACESIZE = 32;

// A logical font, field for field and byte for byte the record the system stores and hands on.
// The face name is UTF-8 and zero-terminated; a leading "@" selects vertical writing.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;     // tenths of a degree; -900 for text running downwards
    LONG lfOrientation;
    LONG lfWeight;         // 400 normal, 700 bold
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 60);

struct tagFontSetup {
    LOGFONT lf;
    COLORREF Color;
    COLORREF EdgeColor;
    COLORREF ShadowColor;
    int Edge;              // 0 or 1
    int Shadow;            // 0 or 1
    int HorzWidth;         // character width as the user sees it, negative pixels
    int HorzHeight;        // character height as the user sees it, negative pixels
};
static_assert(sizeof(tagFontSetup) == 88);

struct tagTextSetup {
    int HorzPosition;      // 0 left, 1 centre, 2 right, 3 even
    int VertPosition;      // 0 top, 1 centre, 2 bottom, 3 even
    int Writing;           // 0 horizontal, 1 vertical (columns right to left)
};
