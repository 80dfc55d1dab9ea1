// Test support: stroke-font files (".jvf") built byte by byte from the file layout, so that a test
// states the glyphs it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace strokefont {

// One stroke word: x and y in font units (y before the baseline is subtracted), the pen-up and
// last-point flags.
inline std::uint16_t Word(int x, int y, bool penUp = false, bool last = false)
{
    return std::uint16_t((x & 0x7F) | (penUp ? 0x80 : 0) | ((y & 0x7F) << 8) | (last ? 0x8000 : 0));
}

class FontBytes {
public:
    // A header with the cell top and baseline and an empty index.
    explicit FontBytes(int top = 37, int baseline = 6) : bytes(1024, 0)
    {
        PutLe16(4, top);
        PutLe16(10, baseline);
    }

    // Appends the words at the end of the file; their offset.
    std::int32_t AppendWords(const std::vector<std::uint16_t>& words)
    {
        const auto offset = std::int32_t(bytes.size());
        for (std::uint16_t word : words) {
            bytes.push_back(std::uint8_t(word & 0xFF));
            bytes.push_back(std::uint8_t(word >> 8));
        }
        return offset;
    }

    void SetSingleByteOffset(unsigned code, std::int32_t offset) { PutLe32(128 + 4 * (code - 32), offset); }
    // The double-byte entry lies at 4 × (code & 0x3FFF); the file grows to hold it.
    void SetDoubleByteOffset(unsigned code, std::int32_t offset)
    {
        const std::size_t at = 4 * (code & 0x3FFF);
        if (bytes.size() < at + 4)
            bytes.resize(at + 4, 0);
        PutLe32(at, offset);
    }

    // A glyph appended and entered for code (double-byte when its high byte is not 0).
    void AddGlyph(unsigned code, const std::vector<std::uint16_t>& words)
    {
        if (code >> 8)
            SetDoubleByteOffset(code, 0);   // grow first, so the glyph lies behind the entry
        const std::int32_t offset = AppendWords(words);
        if (code >> 8)
            SetDoubleByteOffset(code, offset);
        else
            SetSingleByteOffset(code, offset);
    }

    std::string AsString() const { return std::string(bytes.begin(), bytes.end()); }

    std::vector<std::uint8_t> bytes;

private:
    void PutLe16(std::size_t at, int value)
    {
        bytes[at] = std::uint8_t(value & 0xFF);
        bytes[at + 1] = std::uint8_t((value >> 8) & 0xFF);
    }
    void PutLe32(std::size_t at, std::int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = std::uint8_t((std::uint32_t(value) >> (8 * i)) & 0xFF);
    }
};

}  // namespace strokefont
