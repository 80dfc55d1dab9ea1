/*
 * Loads a BMP file into three byte blocks, edits or samples them in memory and writes them back.
 * Header fields are read by byte offset on demand, so the blocks are the only state and no
 * separate size can drift from them. Load fills all three or leaves them empty, and empty pixels
 * make the other operations return 0.
 */
#include "DibFile.h"

#include "ImageFiles.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Joins the bytes one by one, lowest first, so the address needs no alignment.
DWORD Le32(const BYTE* at)
{
    return DWORD(at[0]) | (DWORD(at[1]) << 8) | (DWORD(at[2]) << 16) | (DWORD(at[3]) << 24);
}

void PutLe32(BYTE* at, DWORD value)
{
    for (int i = 0; i < 4; ++i) at[i] = BYTE(value >> (8 * i));
}

}  // namespace

int CDibFile::Load(const char* path)
{
    // Dropping the old picture first means that a failed load holds nothing.
    Free();
    std::vector<BYTE> bytes;
    // DibStride counts 3 bytes a pixel, so 4/3 of it covers 32-bit rows; the 4096 leaves room for
    // the headers and colour table.
    const std::size_t limit = DibStride(kMaxImageSide) * 4 / 3 * kMaxImageSide + 4096;
    if (!path || !ReadWholeFile(path, bytes, limit)) return 0;
    // Bit fields are not held here: only plain rows.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || Le32(bytes.data() + kFileHeaderSize + 16) != 0)
        return 0;
    BmpFileImage image;
    if (!ParseBmpFile(bytes.data(), bytes.size(), image, TRUE)) return 0;
    m_fileHeader.assign(bytes.begin(), bytes.begin() + kFileHeaderSize);
    m_info = image.infoAndColours;
    // ColourCount and GetPixel expect the colour table right after byte 40, so the stated header
    // size must agree.
    PutLe32(m_info.data(), DWORD(kInfoHeaderSize));
    m_bits = std::move(image.pixels);
    // The image size field may be 0 in an uncompressed file; it gets the real byte count.
    PutLe32(m_info.data() + 20, DWORD(m_bits.size()));
    return 1;
}

int CDibFile::Save(const char* path) const
{
    if (m_bits.empty() || !path) return 0;
    std::vector<BYTE> header = m_fileHeader;
    const std::size_t offset = kFileHeaderSize + m_info.size();
    // Total size and pixel offset are worked out anew. With 256 colours the pixels start at 14 +
    // 40 + 1024 = 1078.
    PutLe32(header.data() + 2, DWORD(offset + m_bits.size()));
    PutLe32(header.data() + 10, DWORD(offset));
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return 0;
    bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    written = written && std::fwrite(m_info.data(), 1, m_info.size(), file) == m_info.size();
    written = written && std::fwrite(m_bits.data(), 1, m_bits.size(), file) == m_bits.size();
    // The file is closed even after a failed write, and the close counts too, since buffered bytes
    // may only reach the disk there.
    written = std::fclose(file) == 0 && written;
    return written ? 1 : 0;
}

int CDibFile::MakeKeyMask(COLORREF colour)
{
    if (m_bits.empty()) return 0;
    const BYTE blue = GetBValue(colour);
    const BYTE green = GetGValue(colour);
    const BYTE red = GetRValue(colour);
    const auto key = [&](BYTE* bgr) {
        const BYTE value = (bgr[0] == blue && bgr[1] == green && bgr[2] == red) ? 0 : 255;
        bgr[0] = bgr[1] = bgr[2] = value;
    };
    if (const int colours = ColourCount(); colours > 0) {
        // Only the table changes; the pixels keep their indices and so take the new colours.
        for (int i = 0; i < colours; ++i) key(m_info.data() + kInfoHeaderSize + std::size_t(i) * 4);
    } else if (GetBitCount() == 24) {
        const std::size_t stride = Stride();
        for (int y = 0; y < GetHeight(); ++y)
            for (int x = 0; x < GetWidth(); ++x) key(m_bits.data() + std::size_t(y) * stride + std::size_t(x) * 3);
    }
    return 1;
}

COLORREF CDibFile::GetPixel(int x, int y) const
{
    if (m_bits.empty() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return 0;
    // Rows are stored bottom-up: y 0 of a 10-row picture is stored row 9.
    const BYTE* row = m_bits.data() + std::size_t(GetHeight() - 1 - y) * Stride();
    int index = 0;
    switch (GetBitCount()) {
    // The leftmost pixel is the highest bit: x 10 is byte 1, shifted by 5.
    case 1: index = (row[x / 8] >> (7 - x % 8)) & 1; break;
    case 4: index = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F; break;
    case 8: index = row[x]; break;
    case 24: return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    default: return 0;
    }
    // A table may be shorter than the bit depth allows, so the index is checked before the entry
    // is read.
    if (index >= ColourCount()) return 0;
    const BYTE* entry = m_info.data() + kInfoHeaderSize + std::size_t(index) * 4;
    return RGB(entry[2], entry[1], entry[0]);
}

void CDibFile::Free()
{
    m_fileHeader.clear();
    m_info.clear();
    m_bits.clear();
}

int CDibFile::GetWidth() const
{
    return m_info.size() >= kInfoHeaderSize ? int(Le32(m_info.data() + 4)) : 0;
}

int CDibFile::GetHeight() const
{
    return m_info.size() >= kInfoHeaderSize ? int(Le32(m_info.data() + 8)) : 0;
}

int CDibFile::GetBitCount() const
{
    return m_info.size() >= kInfoHeaderSize ? int(m_info[14] | (m_info[15] << 8)) : 0;
}

int CDibFile::ColourCount() const
{
    return m_info.size() >= kInfoHeaderSize ? int((m_info.size() - kInfoHeaderSize) / 4) : 0;
}

std::size_t CDibFile::Stride() const
{
    // Rounds the row's bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, giving 16
    // bytes.
    return (std::size_t(GetBitCount()) * std::size_t(GetWidth()) + 31) / 32 * 4;
}
