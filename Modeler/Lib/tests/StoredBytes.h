// Writing a value to a framework archive in memory and reading it back.
#pragma once

#include "testing/ArchiveBytes.h"

#include <cstring>
#include <vector>

// Little-endian doubles and 32-bit integers, as the archive lays them out.
inline Bytes Doubles(std::initializer_list<double> values)
{
    Bytes bytes;
    for (double value : values) {
        unsigned char raw[8];
        std::memcpy(raw, &value, 8);
        bytes.insert(bytes.end(), raw, raw + 8);
    }
    return bytes;
}

inline Bytes Ints(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back((unsigned char)(unsigned(value) >> shift));
    return bytes;
}
