#include "StrokeFontDecoder.h"

#include "File.h"

#include <cstring>

namespace {

constexpr int kIndexBytes = StrokeFontDecoder::kSingleByteCount * 4;

std::int16_t Le16(const std::uint8_t* p)
{
    return std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
}

std::int32_t Le32(const std::uint8_t* p)
{
    return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                        (std::uint32_t(p[3]) << 24));
}

bool InRange(unsigned code, unsigned first, unsigned last)
{
    return code >= first && code <= last;
}

}  // namespace

bool StrokeFontDecoder::ReadIndex(CFile& file)
{
    std::uint8_t header[kHeaderSize];
    std::uint8_t index[kIndexBytes];
    file.Seek(0, 0);
    if (file.Read(header, kHeaderSize) != kHeaderSize)
        return false;
    file.Seek(kIndexOffset, 0);
    if (file.Read(index, kIndexBytes) != kIndexBytes)
        return false;
    const int baseline = Le16(header + 10);
    const int cellHeight = Le16(header + 4) - baseline;
    // Every point is divided by the cell height.
    if (cellHeight <= 0)
        return false;
    std::memcpy(m_header, header, kHeaderSize);
    for (int k = 0; k < kSingleByteCount; ++k)
        m_index[k] = Le32(index + 4 * k);
    m_baseline = baseline;
    m_cellHeight = cellHeight;
    m_nextOffset = 0;
    m_readPosition = -1;
    m_bytesLeft = 0;
    return true;
}

std::int32_t StrokeFontDecoder::SingleByteOffset(unsigned code) const
{
    if (code < kSingleByteFirst || code >= kSingleByteFirst + kSingleByteCount)
        return 0;
    return m_index[code - kSingleByteFirst];
}

int StrokeFontDecoder::FillBuffer(CFile& file, std::int64_t offset)
{
    file.Seek(offset, 0);
    const int read = int(file.Read(m_buffer, kBufferSize));
    if (read >= 2) {
        m_nextOffset = offset + read;
        m_readPosition = 0;
        m_bytesLeft = read;
    }
    return read;
}

bool StrokeFontDecoder::FindGlyph(CFile& file, unsigned code)
{
    m_readPosition = -1;
    m_bytesLeft = 0;
    std::int32_t offset = 0;
    if ((code >> 8) != 0) {
        std::uint8_t entry[4];
        file.Seek(std::int64_t(4) * (code & 0x3FFF), 0);
        if (file.Read(entry, 4) != 4)
            return false;
        offset = Le32(entry);
    } else {
        offset = SingleByteOffset(code);
    }
    if (offset <= 0)
        return false;
    return FillBuffer(file, offset) >= 2;
}

int StrokeFontDecoder::ReadPoint(CFile& file, StrokeFontPoint& point)
{
    if (m_readPosition < 0)
        return 0;
    if (m_bytesLeft < 2 && FillBuffer(file, m_nextOffset) < 2)
        return kLastPoint;
    point = DecodeWord(m_buffer[m_readPosition], m_buffer[m_readPosition + 1], m_baseline);
    m_readPosition += 2;
    m_bytesLeft -= 2;
    return point.flags;
}

StrokeFontPoint StrokeFontDecoder::DecodeWord(std::uint8_t low, std::uint8_t high, int baseline)
{
    StrokeFontPoint point;
    point.x = low & 0x7F;
    point.y = (high & 0x7F) - baseline;
    point.flags = ((low & 0x80) ? kPenUp : 0) | ((high & 0x80) ? kLastPoint : 0);
    return point;
}

void StrokeFontDecoder::FaceShift(int& x, int& y, unsigned code, int cellHeight)
{
    const int c = cellHeight;
    if (InRange(code, 0x8141, 0x8144)) {
        x += c / 4;
        y += (2 * c) / 3;
    } else if (InRange(code, 0x8150, 0x8151) || InRange(code, 0x815B, 0x815D) || InRange(code, 0x8160, 0x8164) ||
               InRange(code, 0x8169, 0x817A) || InRange(code, 0x81A8, 0x81AC)) {
        const int turnedY = c - x;
        x = y;
        y = turnedY;
    }
}
