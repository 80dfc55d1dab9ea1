/*
 * Loads a BMP file, keeps it both as packed RGB rows and as its stored bytes, and hands out copies
 * of the rows.
 */
#include "BmpFileReader.h"

#include "ImageFiles.h"

#include <cstring>

BOOL CBmpFileReader::Read(const char* path)
{
    // Read into a local first, so a failed read leaves the members of an earlier one as they were.
    BmpFileImage image;
    if (!ReadBmpFile(path, image))
        return FALSE;
    m_width = image.width;
    m_height = image.height;
    m_rgb.resize(size_t(m_width) * m_height * 3);
    for (int y = 0; y < m_height; ++y)
        BmpRowToRgb(image, y, m_rgb.data() + size_t(y) * m_width * 3);
    m_infoAndColours = std::move(image.infoAndColours);
    m_rawPixels = std::move(image.pixels);
    return TRUE;
}

BYTE* CBmpFileReader::GetRGB(int& width, int& height, int& bytesPerPixel) const
{
    // The three outputs are not set in this case.
    if (m_rgb.empty())
        return nullptr;
    width = m_width;
    height = m_height;
    bytesPerPixel = 3;
    BYTE* copy = new BYTE[m_rgb.size()];
    std::memcpy(copy, m_rgb.data(), m_rgb.size());
    return copy;
}
