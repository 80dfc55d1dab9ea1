// Writing a value to a framework archive in memory and reading it back.
#pragma once

#include "Archive.h"
#include "MemFile.h"

#include <cstring>
#include <vector>

using Bytes = std::vector<unsigned char>;

template <typename Action>
Bytes Stored(const Action& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    Bytes bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

template <typename Action>
void Load(Bytes bytes, const Action& read)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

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
