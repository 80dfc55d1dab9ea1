// Writing a value to a framework archive in memory and reading it back.
#pragma once

#include "testing/ArchiveBytes.h"

#include <cstring>
#include <vector>

// The values' own bytes in order: little-endian on the machines the archive is written on.
template <class Value>
Bytes RawBytes(std::initializer_list<Value> values)
{
    Bytes bytes;
    for (Value value : values) {
        unsigned char raw[sizeof(Value)];
        std::memcpy(raw, &value, sizeof(Value));
        bytes.insert(bytes.end(), raw, raw + sizeof(Value));
    }
    return bytes;
}

// Little-endian doubles, floats and 32-bit integers, as the archive lays them out.
inline Bytes Doubles(std::initializer_list<double> values) { return RawBytes(values); }
inline Bytes Floats(std::initializer_list<float> values) { return RawBytes(values); }

inline Bytes Ints(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back((unsigned char)(unsigned(value) >> shift));
    return bytes;
}
