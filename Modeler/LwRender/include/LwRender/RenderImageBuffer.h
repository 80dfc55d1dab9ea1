// The render image buffer: the program's one picture that window renders fill, as 24-bit colour rows
// (red, green, blue) and 8-bit alpha rows, bottom-up: the scan line a render numbers y lands in row
// height - 1 - y. The 3D view and the colour perspective read it after "RENDERING_DONE".
#pragma once

#include "AfxTypes.h"

#include <vector>

class CRenderImageBuffer {
public:
    // Frees the old rows, then makes height rows of width pixels: colour rows of (width × 3 + 3)
    // rounded down to 4 bytes, alpha rows of width bytes. When memory runs out it shows
    // "メモリが不足しています。", holds no rows and returns 0.
    int Allocate(int width, int height);
    // Row i, or null outside the buffer.
    BYTE* GetRow(int i);
    BYTE* GetAlphaRow(int i);
    // Every byte of every colour and alpha row.
    void Fill(BYTE value);

    int GetWidth() const { return m_nWidth; }
    int GetRowCount() const { return m_nRowCount; }
    int GetRowSize() const { return m_nRowSize; }

private:
    int m_nWidth = 0;
    int m_nRowCount = 0;
    int m_nRowSize = 0;
    std::vector<std::vector<BYTE>> m_colourRows;
    std::vector<std::vector<BYTE>> m_alphaRows;
};

// The pixels of a picture handed to the buffer: rows from the top, stride bytes apart, 8, 24 or 32
// bits a pixel.
struct RenderBufferImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    int stride = 0;
    const BYTE* pixels = nullptr;
};

// The number of whole pixels in a padded 24-bit row of the width: one more than the width when the
// row's padding is three bytes.
int RenderBufferWidth(int requestedWidth);

// The application's buffer, made at the kit's start and deleted at its stop.
void CreateRenderBuffer();
void DeleteRenderBuffer();
BOOL HasRenderBuffer();

// Allocates the application's buffer for the requested size (its width by RenderBufferWidth); 0, with
// the message shown, when memory runs out.
int ResizeRenderBuffer(int width, int height);
void FillRenderBuffer(BYTE value);
BYTE* GetRenderImageRow(int i);
BYTE* GetRenderAlphaRow(int i);
// The buffer's width (as RenderBufferWidth gives it) and height; 0, 0 without rows.
void GetRenderBufferSize(int& width, int& height);

// Copies a picture into the colour rows: only when the buffer has the picture's size (its width by
// RenderBufferWidth). Image row i goes to buffer row height - 1 - i; 24 and 32-bit pixels give their
// bytes 0, 1, 2, 8-bit ones their byte and two zeros.
void CopyImageToRenderBuffer(const RenderBufferImage& image);
// The same into the alpha rows, byte 0 of each pixel.
void CopyAlphaToRenderBuffer(const RenderBufferImage& image);
