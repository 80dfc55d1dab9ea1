// A BMP file of 1, 4, 8 or 24 bits turned into RGB rows, bottom-up and packed.
#pragma once

#include "AfxTypes.h"

#include <vector>

class CBmpFileReader {
public:
    CBmpFileReader() = default;
    virtual ~CBmpFileReader() = default;

    // 1 on success, 0 when the file cannot be opened or is not a BMP file read here.
    BOOL Read(const char* path);
    // A new copy of the RGB rows, the caller deletes it with delete[]; null when nothing was read.
    BYTE* GetRGB(int& width, int& height, int& bytesPerPixel) const;

    const std::vector<BYTE>& InfoAndColours() const { return m_infoAndColours; }
    const std::vector<BYTE>& RawPixels() const { return m_rawPixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<BYTE> m_rgb;
    std::vector<BYTE> m_infoAndColours;
    std::vector<BYTE> m_rawPixels;
};
