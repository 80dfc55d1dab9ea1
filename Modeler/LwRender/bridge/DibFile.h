// CDibFile: a BMP file held as it was read: the 14-byte file header, the 40-byte info header with its
// colour table, and the pixel rows bottom-up, each padded to 4 bytes. The transparency aspect turns
// pictures into masks with it; the colour perspective reads pixels through it.
#pragma once

#include "AfxTypes.h"

#include <vector>

class CDibFile {
public:
    // Reads an uncompressed BMP file of 1, 4, 8, 24 or 32 bits. 0, holding nothing, when the file
    // cannot be read, is no BMP file, or its header sizes, bit count or pixel bytes do not fit it.
    int Load(const char* path);
    // Writes the file header, the info header and table, and the pixels; 0 when nothing is held or
    // the file cannot be written whole.
    int Save(const char* path) const;
    // Every colour-table entry (or, without a table, every 24-bit pixel) equal to the colour becomes
    // black, every other one white; other formats stay. 0 when no pixels are held.
    int MakeKeyMask(COLORREF colour);
    // The colour at (x, y), rows counted from the top; 0 outside the picture or at other depths than
    // 1, 4, 8 and 24 bits.
    COLORREF GetPixel(int x, int y) const;
    void Free();

    int GetWidth() const;
    int GetHeight() const;
    int GetBitCount() const;
    BOOL IsEmpty() const { return m_bits.empty(); }

private:
    int ColourCount() const;
    std::size_t Stride() const;

    std::vector<BYTE> m_fileHeader;
    std::vector<BYTE> m_info;
    std::vector<BYTE> m_bits;
};
