// Test support: BMP files built byte by byte from the format's layout, for readers to be tried on.
#pragma once

#include "AfxTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bmpbytes {

using Bytes = std::vector<BYTE>;

inline void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = BYTE(v >> (8 * i));
}

struct BmpSpec {
    int32_t width;
    int32_t height;
    int bitCount;
    uint32_t colourCount;   // the header's field
    std::vector<std::array<BYTE, 3>> table;   // red, green, blue entries written
    Bytes pixels;           // stored rows, bottom-up, padded
    uint32_t compression = 0;
};

inline Bytes MakeBmp(const BmpSpec& s)
{
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 10, uint32_t(54 + s.table.size() * 4));
    Put32(b, 14, 40);
    Put32(b, 18, uint32_t(s.width));
    Put32(b, 22, uint32_t(s.height));
    b[26] = 1;
    b[28] = BYTE(s.bitCount);
    Put32(b, 30, s.compression);
    Put32(b, 46, s.colourCount);
    for (const auto& e : s.table)
        b.insert(b.end(), {e[2], e[1], e[0], 0});
    b.insert(b.end(), s.pixels.begin(), s.pixels.end());
    Put32(b, 2, uint32_t(b.size()));
    return b;
}

inline std::vector<std::array<BYTE, 3>> Grades(int count)
{
    std::vector<std::array<BYTE, 3>> table;
    for (int i = 0; i < count; ++i)
        table.push_back({BYTE(i * 10), BYTE(i * 10 + 1), BYTE(i * 10 + 2)});
    return table;
}

}  // namespace bmpbytes
